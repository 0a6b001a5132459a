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
  };
  Status status = Status::kMissing;
  std::string text;
  std::string problem;  // for kUnusable: what is wrong, for a message
};

// Reads the file only when it is a regular file of at most kMaxConfigBytes.
// A device, a FIFO, a directory or a socket is opened without waiting and
// left unread, so that no path can make this block, loop or fill memory.
ConfigText ReadConfigFile(const std::string& path);

struct ConfigLine {
  std::string_view key;
  std::string_view value;
};

// "key = value", split at the first "=" (a hash contains "=" itself);
// blanks around key and value do not count. Comment lines (#) and lines
// without "=" have no key.
std::optional<ConfigLine> SplitConfigLine(std::string_view line);

// Replaces the file at `path` with `content`, readable by the user only,
// creating its directory when needed: written beside it and renamed over
// it, so that a failure never leaves half a file. On failure `error` says
// what went wrong.
bool ReplaceConfigFile(const std::string& path, const std::string& content,
                       std::string& error);

}  // namespace toecalc
