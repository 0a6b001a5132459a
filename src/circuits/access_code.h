// The access code that guards operation 7. The code is a secret: it is never
// shown, never written anywhere in the clear, and where it is kept on disk
// only its Argon2id hash is stored.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>

#include "console/console.h"

namespace toecalc {

enum class AccessSettingKind {
  Missing,  // no value anywhere
  Invalid,  // a value that cannot be used: the operation is not available
  Code,     // the code itself, given at run time
  Hash,     // a crypto_pwhash_str hash of the code
};

struct AccessSetting {
  AccessSettingKind kind = AccessSettingKind::Missing;
  std::string value;  // the code (UTF-8) or the hash

  AccessSetting() = default;
  AccessSetting(AccessSettingKind k, std::string v) : kind(k), value(std::move(v)) {}
  AccessSetting(const AccessSetting&) = default;
  AccessSetting(AccessSetting&&) = default;
  AccessSetting& operator=(const AccessSetting&) = default;
  AccessSetting& operator=(AccessSetting&&) = default;
  ~AccessSetting();  // wipes the value
};

// The user's configuration file: $XDG_CONFIG_HOME/toecalc/config, or
// ~/.config/toecalc/config when XDG_CONFIG_HOME is unset or empty.
std::string UserConfigPath();

// The configuration that comes with the program: the source tree's copy when
// the running executable lies in the build tree, else the installed one.
std::string ShippedConfigPath();

// The setting, looked up in this order: the environment variable
// TOECALC_ACCESS_CODE (empty counts as unset), the access_code_hash line of
// the user's configuration, the same line of the shipped configuration.
// A file that holds a code in the clear (access_code = ...), a code that is
// not exactly three characters or a string that is not a valid hash make the
// setting Invalid.
AccessSetting ReadAccessSetting(const std::string& shipped_config = ShippedConfigPath());

// Case-sensitive comparison of three typed keys with the setting.
bool AccessCodeMatches(const AccessSetting& setting, const std::u32string& keys);

// The lock of operation 7: a blank prompt, then three keys read without echo,
// until they match. The setting must be Code or Hash.
void AccessLock(Console& con, const AccessSetting& setting);

// `toecalc --set-access-code`: reads a new code from standard input (without
// echo and twice when it is a terminal) and stores its hash in the user's
// configuration. Returns the exit status.
int SetAccessCodeCommand();

// The same with explicit streams, for tests: `in` is read as non-terminal
// input (the first line is the code).
int SetAccessCode(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace toecalc
