#include "os/same_file.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace toecalc {
namespace {

namespace fs = std::filesystem;

// Links at most, as the kernel follows them.
constexpr int kMaxLinks = 40;

// /dev/tty stands for the controlling terminal, whatever its own number:
// the terminal's number is the seventh field of /proc/self/stat.
dev_t ControllingTerminal(dev_t otherwise) {
  std::ifstream in("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t after_name = text.rfind(')');
  if (after_name == std::string::npos) return otherwise;
  std::istringstream fields(text.substr(after_name + 1));
  std::string state;
  long parent = 0, group = 0, session = 0;
  unsigned long tty = 0;
  if (!(fields >> state >> parent >> group >> session >> tty) || tty == 0) return otherwise;
  return makedev((tty >> 8) & 0xFFF, (tty & 0xFF) | ((tty >> 12) & 0xFFF00));
}

FileIdentity FromStat(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.type = st.st_mode & S_IFMT;
  if (!S_ISCHR(st.st_mode)) {
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  // A device is the same device under any name: its number counts.
  id.device = st.st_rdev == makedev(5, 0) ? ControllingTerminal(st.st_rdev) : st.st_rdev;
  struct stat null {};
  id.null_device = stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
                   null.st_rdev == id.device;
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
  if (a.exists) {
    return !a.null_device && a.type == b.type && a.device == b.device && a.inode == b.inode;
  }
  return !a.would_create.empty() && a.would_create == b.would_create;
}

}  // namespace toecalc
