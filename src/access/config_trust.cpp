#include "access/config_trust.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace toecalc {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel's own limit for a path

#ifndef __EMSCRIPTEN__
std::string UserName() {
  if (const passwd* pw = getpwuid(geteuid()); pw != nullptr && pw->pw_name != nullptr) {
    return pw->pw_name;
  }
  return std::to_string(geteuid());
}

std::string Kind(bool directory) { return directory ? "каталог " : "файл настроек "; }
#endif

// Only a directory, or a regular file, as asked: what is something else is
// no configuration and is refused by the reader anyway.
std::optional<Distrust> UntrustedPath(const std::string& path, bool directory) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  if (directory ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) return std::nullopt;
  return UntrustedEntry(path, st, directory);
}

}  // namespace

std::optional<Distrust> UntrustedEntry(const std::string& path, const struct stat& st,
                                       bool directory) {
#ifdef __EMSCRIPTEN__
  // The page's files are its own: there is no other user.
  (void)path, (void)st, (void)directory;
  return std::nullopt;
#else
  if (st.st_uid != geteuid() && st.st_uid != 0) {
    return Distrust{Kind(directory) + path + " принадлежит другому пользователю",
                    "chown " + UserName() + " " + path};
  }
  // In a sticky directory (/tmp) others may add files but not replace or
  // remove this user's: what they add is theirs, and refused as such.
  const bool sticky = directory && (st.st_mode & S_ISVTX) != 0;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !sticky) {
    return Distrust{Kind(directory) + path + " доступен для записи другим пользователям",
                    "chmod go-w " + path};
  }
  return std::nullopt;
#endif
}

std::string LinkTarget(const std::string& path) {
  fs::path at = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) break;  // no link (or nothing) there
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at.lexically_normal().string();
}

std::optional<Distrust> UntrustedConfig(const std::string& path) {
  const std::string target = LinkTarget(path);
  for (const std::string& dir : {fs::path(path).parent_path().string(),
                                 fs::path(target).parent_path().string()}) {
    if (auto d = UntrustedPath(dir.empty() ? "." : dir, true)) return d;
  }
  return UntrustedPath(target, false);
}

}  // namespace toecalc
