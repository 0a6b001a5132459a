// The configuration files: reading one without trusting what lies at its
// path, their "key = value" lines, and replacing the user's file whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toecalc {

// Larger than any configuration this program writes by far.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

struct ConfigText {
  enum class Status {
    kRead,
    kMissing,   // nothing at the path
    kUnusable,  // there, but not a readable regular file of at most 64 KiB
    kUntrusted, // the file or its directory may have been written by another
                // user (config_trust.h); also when the file is not there yet
  };
  Status status = Status::kMissing;
  std::string text;
  std::string problem;  // for kUnusable and kUntrusted: what is wrong, for a message
  std::string fix;      // for kUntrusted: the command that mends it
};

// Reads the file only when it is a regular file of at most kMaxConfigBytes
// that it can trust. A device, a FIFO, a directory or a socket is opened
// without waiting and left unread, so that no path can make this block,
// loop or fill memory.
ConfigText ReadConfigFile(const std::string& path);

struct ConfigLine {
  std::string_view key;
  std::string_view value;
};

// "key = value", split at the first "=" (a hash contains "=" itself);
// blanks around key and value do not count. Comment lines (#) and lines
// without "=" have no key.
std::optional<ConfigLine> SplitConfigLine(std::string_view line);

// Replaces the file at `path` (or, for a symbolic link, the file it points
// to) with `content`, readable by the user only, creating its directory when
// needed: written beside it as an unnamed file, given a name only once it is
// whole and renamed over it, so that neither a failure nor a kill leaves half
// a file or a stray copy of the hash; a copy a killed run still left behind
// is removed by the next. On failure `error` says what went wrong and why.
bool ReplaceConfigFile(const std::string& path, const std::string& content,
                       std::string& error);

// Removes the named copies of the file at `path` that a killed replacement
// left behind (their process is gone); every run does it at its start.
void RemoveLeftoverCopies(const std::string& path);

}  // namespace toecalc
