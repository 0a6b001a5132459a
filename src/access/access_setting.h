// Where the access code of operation 7 comes from: the environment variable
// TOECALC_ACCESS_CODE, taken once at start, then the access_code_hash line
// of the user's configuration, then that of the shipped configuration.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace toecalc {

enum class AccessSettingKind {
  kMissing,  // no value anywhere
  kInvalid,  // a value that cannot be used: the operation is not available
  kCode,     // the code itself, given at run time
  kHash,     // a crypto_pwhash_str hash of the code
};

struct AccessSetting {
  AccessSettingKind kind = AccessSettingKind::kMissing;
  std::string value;  // the code (UTF-8) or the hash
  // For Invalid from a file, where it is known: the file and the line that
  // broke it ("/home/u/.config/toecalc/config, строка 3: ...").
  std::string problem;

  AccessSetting() = default;
  AccessSetting(AccessSettingKind k, std::string v) : kind(k), value(std::move(v)) {}
  AccessSetting(const AccessSetting&) = default;
  AccessSetting(AccessSetting&&) = default;
  AccessSetting& operator=(const AccessSetting&) = default;
  AccessSetting& operator=(AccessSetting&&) = default;
  ~AccessSetting();  // wipes the value
};

// A code given at run time: Missing when empty, Invalid when it is not a
// code the lock can be opened with (see CheckCode), else Code.
AccessSetting CodeSetting(std::string_view code);

// TOECALC_ACCESS_CODE as the program received it (`envp` of main), as a
// CodeSetting. The variable is then removed from the environment and its
// text in the process's memory overwritten, so that /proc/PID/environ no
// longer shows it.
AccessSetting TakeAccessCodeFromEnvironment(char** envp);

// The user's configuration file: $XDG_CONFIG_HOME/toecalc/config, or
// ~/.config/toecalc/config when XDG_CONFIG_HOME is unset, empty or relative.
std::string UserConfigPath();

// The configuration that comes with the program: the source tree's copy when
// the running executable lies in the build tree, else the installed one.
std::string ShippedConfigPath();

// The setting: `from_environment` unless it is Missing, else the first
// configuration file, user's then shipped, that is there and holds an
// access_code_hash line. A file that is there but cannot be read (not a
// regular file, larger than 64 KiB, no permission), that another user could
// have written (it or its directory writable by group or others, or owned by
// someone other than the running user or root), that holds a code in the
// clear (access_code = ...) or a hash that is malformed or too costly to
// verify makes the setting Invalid; only a missing file, or one without the
// line, passes on to the next.
AccessSetting ReadAccessSetting(const AccessSetting& from_environment,
                                const std::string& shipped_config = ShippedConfigPath());

// What breaks the keys of a configuration text, with its line number: a
// key of this program written in another case (ACCESS_CODE_HASH), or given
// twice. Empty when nothing does. A file so broken is never passed over for
// the next one.
std::string ConfigKeyProblem(std::string_view config);

// The configuration text with its access-code lines replaced by one hash
// line; every other line is kept as it was.
std::string WithHashLine(std::string_view config, const std::string& hash);

}  // namespace toecalc
