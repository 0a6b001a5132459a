#include "os/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace toecalc {

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;  // a noted signal; the rest still goes out
    if (put <= 0) return put < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

UniqueFd::~UniqueFd() {
  if (fd >= 0) close(fd);
}

}  // namespace toecalc
