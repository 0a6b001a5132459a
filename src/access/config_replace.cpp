// ReplaceConfigFile (config_file.h): the user's configuration replaced whole.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "access/config_file.h"
#include "access/config_trust.h"
#include "os/fd_io.h"

namespace toecalc {
namespace {

namespace fs = std::filesystem;

// A named copy lives only from the moment it is whole until it is renamed
// over the file, and carries the number of the process that made it: one
// whose process is gone was left by a killed run.
constexpr std::string_view kTempMark = ".toecalc-new.";

std::string TempName(const std::string& name, pid_t pid) {
  return name + std::string(kTempMark) + std::to_string(pid);
}

// Removes the named copies of `name` in `dir` whose process has ended.
void RemoveStaleCopies(const fs::path& dir, const std::string& name) {
  const std::string prefix = name + std::string(kTempMark);
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string entry = e.path().filename().string();
    if (!entry.starts_with(prefix)) continue;
    const std::string digits = entry.substr(prefix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    if (pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
      fs::remove(e.path(), ec);
    }
  }
}

bool MakeDirectory(const fs::path& dir, std::string& error) {
  std::error_code ec;
  if (fs::exists(dir, ec)) return true;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "не удалось создать каталог " + dir.string() + ": " + ec.message();
    return false;
  }
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

// The content in a file of the user's only, on disk. An unnamed file where
// the file system has them (O_TMPFILE) and `unnamed` allows it: a kill
// before it is linked leaves nothing; else the named copy, from the start.
int WriteCopy(const fs::path& dir, const std::string& temp, const std::string& content,
              bool& unnamed) {
  int fd = unnamed ? open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
  unnamed = fd >= 0;
  if (!unnamed) fd = open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return -1;
  int err = fchmod(fd, S_IRUSR | S_IWUSR) != 0 ? errno : 0;  // whatever the umask
  if (err == 0) err = WriteAll(fd, content);
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (err != 0) {
    close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

// The unnamed file gets its name through /proc, which needs no privilege.
bool NameCopy(int fd, const std::string& temp) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The whole copy under the name `temp`; 0 or the errno of the step that
// failed. An unnamed file that cannot be named (no /proc) is given up for
// a named one.
int WriteNamedCopy(const fs::path& dir, const std::string& temp, const std::string& content,
                   bool unnamed) {
  const int fd = WriteCopy(dir, temp, content, unnamed);
  if (fd < 0) return errno;
  if (unnamed && !NameCopy(fd, temp)) {
    close(fd);
    return WriteNamedCopy(dir, temp, content, false);
  }
  return close(fd) == 0 ? 0 : errno;
}

void SyncDirectory(const fs::path& dir) {
  const UniqueFd d{open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) fsync(d.fd);
}

// The directory and the name of the file `path` leads to.
struct Place {
  fs::path dir;
  std::string name;
};
Place PlaceOf(const std::string& path) {
  // Through a symbolic link: the file it points to is the configuration.
  const fs::path target = LinkTarget(path);
  return {target.has_parent_path() ? target.parent_path() : fs::path("."),
          target.filename().string()};
}

}  // namespace

void RemoveLeftoverCopies(const std::string& path) {
  if (path.empty()) return;
  const Place place = PlaceOf(path);
  RemoveStaleCopies(place.dir, place.name);
}

bool ReplaceConfigFile(const std::string& path, const std::string& content,
                       std::string& error) {
  const Place place = PlaceOf(path);
  const fs::path& dir = place.dir;
  const fs::path target = dir / place.name;
  if (!MakeDirectory(dir, error)) return false;
  RemoveStaleCopies(dir, place.name);
  const std::string temp = (dir / TempName(place.name, getpid())).string();
  int err = WriteNamedCopy(dir, temp, content, true);
  if (err == 0 && std::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(temp.c_str());
    error = "не удалось записать " + target.string() + ": " + std::strerror(err);
    return false;
  }
  SyncDirectory(dir);
  return true;
}

}  // namespace toecalc
