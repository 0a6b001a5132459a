// Whether a configuration can be trusted: a file, or the directory that
// holds it, that another user could have written could hold the hash of a
// code of theirs.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace toecalc {

struct Distrust {
  std::string problem;  // names the path and what is wrong with it
  std::string fix;      // the command that mends it
};

// The file or directory `st` describes (at `path`) is trusted when its owner
// is the running user or root and neither group nor others may write it
// (a sticky directory aside).
std::optional<Distrust> UntrustedEntry(const std::string& path, const struct stat& st,
                                       bool directory);

// The configuration file at `path` (followed through symbolic links) and the
// directories that hold the link and its target: the first that cannot be
// trusted. What is not there is not looked at.
std::optional<Distrust> UntrustedConfig(const std::string& path);

// `path` with its symbolic links followed to the file they end at (which
// need not exist); `path` itself when it is no link. At most 40 links.
std::string LinkTarget(const std::string& path);

}  // namespace toecalc
