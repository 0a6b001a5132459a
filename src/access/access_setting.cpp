#include "access/access_setting.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "access/access_code.h"
#include "access/access_hash.h"
#include "access/config_file.h"

#ifndef TOECALC_SOURCE_CONFIG
#error "TOECALC_SOURCE_CONFIG must name config/toecalc.conf of the source tree"
#endif
#ifndef TOECALC_SYSTEM_CONFIG
#error "TOECALC_SYSTEM_CONFIG must name the installed toecalc.conf"
#endif
#ifndef TOECALC_BINARY_DIR
#error "TOECALC_BINARY_DIR must name the build tree"
#endif

namespace toecalc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHashKey = "access_code_hash";
constexpr std::string_view kClearKey = "access_code";
constexpr std::string_view kEnvironmentEntry = "TOECALC_ACCESS_CODE=";

AccessSetting InvalidSetting(std::string problem = {}) {
  AccessSetting setting(AccessSettingKind::kInvalid, {});
  setting.problem = std::move(problem);
  return setting;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Calls `f` with each line of `text`.
template <typename F>
void ForEachLine(std::string_view text, F f) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    f(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// The setting one configuration file holds; nothing when the file is not
// there or has no hash line. A clear-text code line makes the whole file
// invalid, wherever it stands.
std::optional<AccessSetting> SettingFromFile(const std::string& path) {
  const ConfigText file = ReadConfigFile(path);
  if (file.status == ConfigText::Status::kMissing) return std::nullopt;
  if (file.status != ConfigText::Status::kRead) return InvalidSetting(path + ": " + file.problem);
  if (std::string problem = ConfigKeyProblem(file.text); !problem.empty()) {
    return InvalidSetting(path + ", " + problem);
  }
  bool clear_text = false;
  std::optional<std::string> hash;
  ForEachLine(file.text, [&](std::string_view line) {
    if (auto kv = SplitConfigLine(line)) {
      if (kv->key == kClearKey) clear_text = true;
      if (kv->key == kHashKey) hash = std::string(kv->value);
    }
  });
  if (clear_text) return InvalidSetting();
  if (!hash) return std::nullopt;
  if (!IsUsableHash(*hash)) return InvalidSetting();
  return AccessSetting(AccessSettingKind::kHash, std::move(*hash));
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

AccessSetting::~AccessSetting() { Wipe(value); }

AccessSetting CodeSetting(std::string_view code) {
  if (code.empty()) return {};
  if (CheckCode(code) != CodeProblem::kNone) return InvalidSetting();
  return AccessSetting(AccessSettingKind::kCode, std::string(code));
}

AccessSetting TakeAccessCodeFromEnvironment(char** envp) {
  std::vector<char*> entries;
  for (char** e = envp; e != nullptr && *e != nullptr; ++e) {
    if (std::strncmp(*e, kEnvironmentEntry.data(), kEnvironmentEntry.size()) == 0) {
      entries.push_back(*e);
    }
  }
  // getenv takes the first of several.
  AccessSetting setting =
      entries.empty() ? AccessSetting() : CodeSetting(entries.front() + kEnvironmentEntry.size());
  unsetenv("TOECALC_ACCESS_CODE");
  // No longer in the environment, so the strings are the program's own.
  for (char* entry : entries) std::memset(entry, 0, std::strlen(entry));
  return setting;
}

std::string UserConfigPath() {
  // A relative value means nothing, as the XDG base directory rules say: it
  // would name a different file in every working directory.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/toecalc/config";
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  return home + "/.config/toecalc/config";
}

std::string ShippedConfigPath() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path build = fs::weakly_canonical(TOECALC_BINARY_DIR, ec);
    if (!ec) {
      const fs::path rel = exe.lexically_relative(build);
      if (!rel.empty() && *rel.begin() != "..") return TOECALC_SOURCE_CONFIG;
    }
    // Installed under another prefix than the configured one: the file lies
    // beside the program, in <prefix>/etc.
    const fs::path beside = exe.parent_path().parent_path() / "etc/toecalc/toecalc.conf";
    if (fs::exists(beside, ec)) return beside.string();
  }
  return TOECALC_SYSTEM_CONFIG;
}

AccessSetting ReadAccessSetting(const AccessSetting& from_environment,
                                const std::string& shipped_config) {
  if (from_environment.kind != AccessSettingKind::kMissing) return from_environment;
  if (auto user = SettingFromFile(UserConfigPath())) return std::move(*user);
  if (auto shipped = SettingFromFile(shipped_config)) return std::move(*shipped);
  return {};
}

std::string ConfigKeyProblem(std::string_view config) {
  int number = 0;
  int first_seen[2] = {0, 0};  // line numbers of the hash and the clear-text key
  std::string problem;
  ForEachLine(config, [&](std::string_view line) {
    ++number;
    const auto kv = SplitConfigLine(line);
    if (!problem.empty() || !kv) return;
    const std::string_view keys[2] = {kHashKey, kClearKey};
    for (int k = 0; k < 2; ++k) {
      if (!SameIgnoringCase(kv->key, keys[k])) continue;
      const std::string where = "строка " + std::to_string(number) + ": ";
      if (kv->key != keys[k]) {
        problem = where + "ключ " + std::string(kv->key) + " нужно писать так: " +
                  std::string(keys[k]);
      } else if (first_seen[k] != 0) {
        problem = where + "ключ " + std::string(keys[k]) + " уже задан в строке " +
                  std::to_string(first_seen[k]);
      } else {
        first_seen[k] = number;
      }
    }
  });
  return problem;
}

std::string WithHashLine(std::string_view config, const std::string& hash) {
  std::string out;
  const std::string new_line = std::string(kHashKey) + " = " + hash + "\n";
  bool written = false;
  ForEachLine(config, [&](std::string_view line) {
    const auto kv = SplitConfigLine(line);
    if (kv && kv->key == kHashKey) {
      if (!written) out += new_line;
      written = true;
    } else if (kv && kv->key == kClearKey) {
      // A code in the clear would keep the operation locked and is a secret
      // on disk; the new hash supersedes it.
    } else {
      out.append(line);
      out += '\n';
    }
  });
  if (!written) out += new_line;
  return out;
}

}  // namespace toecalc
