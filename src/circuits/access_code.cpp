/*
 * Finds the access code setting, checks typed keys against it and stores a new code as a libsodium
 * hash. Reading goes from the environment to the user's file to the shipped one, and the first
 * source that holds a setting decides, even an invalid one. AccessLock then compares three keys at
 * a time with that setting. Storing runs the other way: a line is read, checked for length, hashed
 * and written into the user's file. Both directions share the strict UTF-8 decoder, the line
 * splitter and the Wipe helpers that clear strings which held a code.
 */
#include "circuits/access_code.h"

#include <sodium.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <pwd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "console/utf8.h"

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

constexpr std::size_t kCodeLength = 3;
constexpr std::string_view kHashKey = "access_code_hash";
constexpr std::string_view kClearKey = "access_code";

// sodium_memzero is used because a compiler may drop a plain memset on memory that is not read
// again. The bytes go before clear(), which sets the size to 0 and would leave nothing to measure.
void Wipe(std::string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
  s.clear();
}
void Wipe(std::u32string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size() * sizeof(char32_t));
  s.clear();
}

// Strict UTF-8: the code must be three real characters, so a broken byte
// sequence is not a character at all.
std::optional<std::u32string> DecodeStrict(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t cp;
    if (b < 0x80) { extra = 0; cp = b; }
    else if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; }
    else return std::nullopt;
    // The last continuation byte must lie inside the text: for a lone 0xC3, i is 0, extra is 1 and
    // the size is 1, so the text is refused before text[1] is read.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
    for (int n = 1; n <= extra; ++n) {
      const unsigned char c = static_cast<unsigned char>(text[i + n]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: C3 A9 starts with 3, and (3 << 6) | 0x29 gives
      // U+00E9.
      cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong, so a character has just one accepted spelling.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Counts code points, not bytes: three Cyrillic letters take six bytes and pass, while a letter
// followed by a combining mark counts as two.
bool IsThreeCharacters(std::string_view code) {
  auto decoded = DecodeStrict(code);
  const bool ok = decoded && decoded->size() == kCodeLength;
  if (decoded) Wipe(*decoded);
  return ok;
}

bool SodiumReady() { return sodium_init() >= 0; }

bool IsValidHash(const std::string& hash) {
  // crypto_pwhash_STRBYTES includes the terminating zero, so a valid hash string is shorter than
  // that.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  // needs_rehash tells a malformed string (-1) from a hash with other
  // parameters (1); verify alone would just never match.
  return crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Both views point into the line given to SplitLine, so they must be used or copied before that
// line is wiped or read over.
struct ConfigLine {
  std::string_view key;
  std::string_view value;
};

// "key = value", split at the first "=" (a hash contains "=" itself);
// comment lines and lines without "=" have no key.
std::optional<ConfigLine> SplitLine(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == '#') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return ConfigLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// The setting one configuration file holds, if any. A clear-text code line
// makes the whole file invalid, wherever it stands.
std::optional<AccessSetting> SettingFromFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream file(path);
  // A file that cannot be opened counts as one without a setting, and ReadAccessSetting goes on to
  // the next source.
  if (!file) return std::nullopt;
  bool clear_text = false;
  std::optional<std::string> hash;
  std::string line;
  while (std::getline(file, line)) {
    if (auto kv = SplitLine(line)) {
      if (kv->key == kClearKey) clear_text = true;
      // The value is copied because the line is wiped below. When several hash lines stand in the
      // file, the last one counts.
      if (kv->key == kHashKey) hash = std::string(kv->value);
    }
    // Done for each line, since any of them may hold a code in clear text.
    Wipe(line);
  }
  if (clear_text) return AccessSetting(AccessSettingKind::Invalid, {});
  if (!hash) return std::nullopt;
  if (!SodiumReady() || !IsValidHash(*hash)) return AccessSetting(AccessSettingKind::Invalid, {});
  return AccessSetting(AccessSettingKind::Hash, std::move(*hash));
}

// An empty HOME is treated like an unset one, and the password database is asked next. An empty
// result means that no home is known; UserConfigPath passes it on as an empty path.
std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

// The terminal state to give back if the user breaks off while echo is off.
termios g_saved_termios;

// With the default action back in place, the raised signal ends the process as that signal, so the
// parent sees the real cause of death.
extern "C" void RestoreTerminalAndDie(int sig) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// One line from the terminal without echo.
bool ReadHiddenLine(const char* prompt, std::string& line) {
  std::cerr << prompt << std::flush;
  termios saved;
  const bool have_termios = tcgetattr(STDIN_FILENO, &saved) == 0;
  if (have_termios) {
    // Filled before the handlers are installed, because RestoreTerminalAndDie gives the terminal
    // whatever this holds.
    g_saved_termios = saved;
    std::signal(SIGINT, RestoreTerminalAndDie);
    std::signal(SIGTERM, RestoreTerminalAndDie);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // ECHONL still echoes the newline with ECHO off, so the next prompt starts on its own row.
    // After a failed read no newline was typed, and the code below prints one.
    quiet.c_lflag |= ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  const bool ok = static_cast<bool>(std::getline(std::cin, line));
  if (have_termios) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
  }
  if (!ok) std::cerr << '\n';
  return ok;
}

// The configuration with its access-code lines replaced by one hash line;
// every other line is kept as it was.
std::string ReplaceHashLine(std::istream& old_config, const std::string& hash) {
  std::ostringstream out;
  const std::string new_line = std::string(kHashKey) + " = " + hash + "\n";
  bool written = false;
  std::string line;
  while (std::getline(old_config, line)) {
    const auto kv = SplitLine(line);
    if (kv && kv->key == kHashKey) {
      // The new line takes the place of the first hash line, and later duplicates are dropped.
      // Without any hash line it is added at the end.
      if (!written) out << new_line;
      written = true;
    } else if (kv && kv->key == kClearKey) {
      // A code in the clear would keep the operation locked and is a secret
      // on disk; the new hash supersedes it.
    } else {
      // getline removed the line end, so it is put back; a last line that had none gains one.
      out << line << '\n';
    }
  }
  if (!written) out << new_line;
  return out.str();
}

int WriteUserConfig(const std::string& hash, std::ostream& out, std::ostream& err) {
  const std::string path = UserConfigPath();
  if (path.empty()) {
    err << "toecalc: не найден домашний каталог для файла настроек\n";
    return 1;
  }
  const fs::path file(path);
  std::error_code ec;
  if (!fs::exists(file.parent_path(), ec)) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      err << "toecalc: не удалось создать каталог " << file.parent_path().string() << ": "
          << ec.message() << '\n';
      return 1;
    }
    // Reached only for a directory created just now; the mode of one that already existed is left
    // alone.
    fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ec);
  }

  std::string content;
  {
    std::ifstream old_config(path);
    std::istringstream empty;
    content = old_config ? ReplaceHashLine(old_config, hash) : ReplaceHashLine(empty, hash);
  }

  // Written beside the old file and renamed over it, so that a failure never
  // leaves a half-written configuration; mkstemp creates it as 0600.
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    err << "toecalc: не удалось записать " << path << '\n';
    return 1;
  }
  bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  std::size_t done = 0;
  while (ok && done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    // write may take only part of the data, so done moves on by what was accepted and the loop
    // sends the rest.
    if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
  }
  // The data is flushed to disk before the rename, so the new name does not get ahead of its
  // content.
  ok = ok && fsync(fd) == 0;
  // close stands first so that it runs even after an earlier failure; with the operands swapped, a
  // failed write would leak the descriptor.
  ok = (close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    err << "toecalc: не удалось записать " << path << '\n';
    return 1;
  }
  out << "Код доступа сохранён в " << path << '\n';
  return 0;
}

// Takes the code by reference so that it can wipe the caller's own string, which it does on each
// path before returning.
int StoreCode(std::string& code, std::ostream& out, std::ostream& err) {
  if (!IsThreeCharacters(code)) {
    Wipe(code);
    err << "toecalc: код доступа должен состоять ровно из трёх символов\n";
    return 1;
  }
  if (!SodiumReady()) {
    Wipe(code);
    err << "toecalc: библиотека libsodium не инициализирована\n";
    return 1;
  }
  char hash[crypto_pwhash_STRBYTES];
  const int rc = crypto_pwhash_str(hash, code.data(), code.size(),
                                   crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_MEMLIMIT_INTERACTIVE);
  Wipe(code);
  if (rc != 0) {
    err << "toecalc: не хватает памяти для хеширования кода\n";
    return 1;
  }
  return WriteUserConfig(hash, out, err);
}

void StripLineEnd(std::string& line) {
  // getline leaves the "\r" of a CRLF line, which would make a three-character code count as four.
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

AccessSetting::~AccessSetting() { Wipe(value); }

std::string UserConfigPath() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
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
      // Tells a program run from the build tree from an installed one. With the build in /b,
      // /b/src/toecalc gives "src/toecalc" and takes the source configuration; /usr/bin/toecalc
      // gives a path that starts with ".." and goes on.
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

AccessSetting ReadAccessSetting(const std::string& shipped_config) {
  if (const char* env = std::getenv("TOECALC_ACCESS_CODE"); env && *env) {
    // A malformed value ends the search here as Invalid, so the files are not consulted; an empty
    // variable counts as unset.
    if (!IsThreeCharacters(env)) return AccessSetting(AccessSettingKind::Invalid, {});
    return AccessSetting(AccessSettingKind::Code, env);
  }
  if (auto user = SettingFromFile(UserConfigPath())) return std::move(*user);
  if (auto shipped = SettingFromFile(shipped_config)) return std::move(*shipped);
  return {};
}

bool AccessCodeMatches(const AccessSetting& setting, const std::u32string& keys) {
  // Also keeps the comparison below within bounds, as it reads keys.size() characters from both
  // strings.
  if (keys.size() != kCodeLength) return false;
  switch (setting.kind) {
    case AccessSettingKind::Code: {
      auto code = DecodeStrict(setting.value);
      const bool ok = code && code->size() == keys.size() &&
                      sodium_memcmp(code->data(), keys.data(),
                                    keys.size() * sizeof(char32_t)) == 0;
      if (code) Wipe(*code);
      return ok;
    }
    case AccessSettingKind::Hash: {
      if (!SodiumReady()) return false;
      // The hash was made from the code's UTF-8 bytes, so the keys must be turned into the same
      // form before they are verified.
      std::string typed = ToUtf8(keys);
      const bool ok =
          crypto_pwhash_str_verify(setting.value.c_str(), typed.data(), typed.size()) == 0;
      Wipe(typed);
      return ok;
    }
    default:
      // Settings without a usable code match no keys, which keeps AccessLock asking.
      return false;
  }
}

void AccessLock(Console& con, const AccessSetting& setting) {
  // Has no limit on tries and gives no message: wrong keys bring the prompt again, and only a
  // match returns.
  for (;;) {
    con.BlankLines(3);
    con.InputReal("                                     ");
    std::u32string keys = con.ReadKeys(3);
    const bool open = AccessCodeMatches(setting, keys);
    Wipe(keys);
    if (open) return;
  }
}

int SetAccessCode(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string code;
  if (!std::getline(in, code)) {
    err << "toecalc: код доступа не введён\n";
    return 1;
  }
  StripLineEnd(code);
  return StoreCode(code, out, err);
}

int SetAccessCodeCommand() {
  if (!isatty(STDIN_FILENO)) return SetAccessCode(std::cin, std::cout, std::cerr);
  std::string first;
  std::string second;
  // If the first read fails, || skips the second prompt; both strings are wiped either way, as one
  // may already hold a code.
  if (!ReadHiddenLine("Новый код доступа (3 символа): ", first) ||
      !ReadHiddenLine("Повторите код доступа: ", second)) {
    Wipe(first);
    Wipe(second);
    std::cerr << "toecalc: код доступа не введён\n";
    return 1;
  }
  StripLineEnd(first);
  StripLineEnd(second);
  const bool same = first == second;
  Wipe(second);
  if (!same) {
    Wipe(first);
    std::cerr << "toecalc: коды не совпадают, код доступа не изменён\n";
    return 1;
  }
  return StoreCode(first, std::cout, std::cerr);
}

}  // namespace toecalc
