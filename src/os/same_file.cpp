#include "os/same_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace toecalc {
namespace {

namespace fs = std::filesystem;

// Links at most, as the kernel follows them.
constexpr int kMaxLinks = 40;

FileIdentity FromStat(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.type = st.st_mode & S_IFMT;
  struct stat null {};
  id.null_device = S_ISCHR(st.st_mode) && stat("/dev/null", &null) == 0 &&
                   S_ISCHR(null.st_mode) && null.st_rdev == st.st_rdev;
  return id;
}

// A dangling link creates the file it points to: its links followed to
// the name at their end.
std::string FinalName(const std::string& path) {
  fs::path p = path;
  std::error_code ec;
  for (int i = 0; i < kMaxLinks && fs::is_symlink(fs::symlink_status(p, ec)); ++i) {
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  const fs::path full = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return (ec ? p : full).lexically_normal().string();
}

}  // namespace

FileIdentity IdentityOfPath(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return FromStat(st);
  FileIdentity id;
  id.would_create = FinalName(path);
  return id;
}

FileIdentity IdentityOfDescriptor(int fd) {
  struct stat st {};
  if (fstat(fd, &st) == 0) return FromStat(st);
  return {};
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (a.exists != b.exists) return false;
  if (a.exists) return !a.null_device && a.device == b.device && a.inode == b.inode;
  return !a.would_create.empty() && a.would_create == b.would_create;
}

}  // namespace toecalc
