// Whether two names lead to one file: the program's outputs must not write
// into each other or over its own input.
#pragma once

#include <sys/types.h>

#include <string>

namespace toecalc {

// What a path or a descriptor leads to: an existing file (device and inode,
// after following links; for a device file its device number, /dev/tty
// standing for the controlling terminal), or, for a path that names nothing
// yet, the absolute name of the file that opening it would create.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t type = 0;  // S_IFREG, S_IFIFO, ...
  bool null_device = false;  // /dev/null: any number may write to it
  std::string would_create;
};

FileIdentity IdentityOfPath(const std::string& path);

// For a descriptor that is not open: nothing, which is no file.
FileIdentity IdentityOfDescriptor(int fd);

// One file, written twice over: the null device never counts.
bool SameFile(const FileIdentity& a, const FileIdentity& b);

}  // namespace toecalc
