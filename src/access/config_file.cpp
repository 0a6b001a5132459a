#include "access/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "access/config_trust.h"
#include "os/fd_io.h"

namespace toecalc {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

ConfigText Unusable(std::string problem) {
  ConfigText result;
  result.status = ConfigText::Status::kUnusable;
  result.problem = std::move(problem);
  return result;
}

std::string SystemError(const char* what, int err) {
  return std::string(what) + ": " + std::strerror(err);
}

ConfigText Untrusted(const Distrust& why) {
  ConfigText result = Unusable(why.problem);
  result.status = ConfigText::Status::kUntrusted;
  result.fix = why.fix;
  return result;
}

}  // namespace

ConfigText ReadConfigFile(const std::string& path) {
  if (path.empty()) return {};
  if (auto why = UntrustedConfig(path)) return Untrusted(*why);
  // O_NONBLOCK: opening a FIFO or a serial line must not wait for the other
  // end; nothing but a regular file is read below.
  const UniqueFd file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    if (errno == ENOENT) return {};
    return Unusable(SystemError("не открывается", errno));
  }
  struct stat st {};
  if (fstat(file.fd, &st) != 0) return Unusable(SystemError("не читается", errno));
  if (!S_ISREG(st.st_mode)) return Unusable("это не обычный файл");
  // The file opened, which may have been swapped since it was looked at.
  if (auto why = UntrustedEntry(path, st, false)) return Untrusted(*why);
  if (st.st_size > static_cast<off_t>(kMaxConfigBytes)) return Unusable("он больше 64 КиБ");

  ConfigText result;
  result.status = ConfigText::Status::kRead;
  // One byte more than allowed tells a file that grew since fstat.
  result.text.resize(kMaxConfigBytes + 1);
  std::size_t got = 0;
  while (got < result.text.size()) {
    const ssize_t n = read(file.fd, result.text.data() + got, result.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unusable(SystemError("не читается", errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMaxConfigBytes) return Unusable("он больше 64 КиБ");
  result.text.resize(got);
  // A byte-order mark, as Notepad writes it, is no part of the first line.
  if (result.text.starts_with(kByteOrderMark)) result.text.erase(0, kByteOrderMark.size());
  return result;
}

std::optional<ConfigLine> SplitConfigLine(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == '#') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return ConfigLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

}  // namespace toecalc
