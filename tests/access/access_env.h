// A fixture for the tests that read the access-code setting. It keeps the
// user's real configuration out of them: a fresh XDG_CONFIG_HOME, no
// TOECALC_ACCESS_CODE, and a shipped file of their own, all in a temporary
// directory; both variables are put back afterwards. The tests set
// TOECALC_ACCESS_CODE and hand its value on (Given) as the program does
// with what it takes from its environment at start.
#pragma once

#include <gtest/gtest.h>
#include <sodium.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "access/access_setting.h"

namespace toecalc::testing {

// Codes of the tests' own.
inline const std::string kCode = "k7Q";
inline const std::string kOther = "x2Z";

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AccessEnvTest : public ::testing::Test {
 protected:
  // dir_prefix names the temporary directory, so that a left-over one shows
  // which tests made it.
  explicit AccessEnvTest(std::string dir_prefix) : dir_prefix_(std::move(dir_prefix)) {}

  void SetUp() override {
    ASSERT_GE(sodium_init(), 0);
    std::string tmpl = "/tmp/" + dir_prefix_ + "-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    setenv("XDG_CONFIG_HOME", (dir_ / "xdg").c_str(), 1);
    unsetenv("TOECALC_ACCESS_CODE");
  }
  void TearDown() override {
    Restore("XDG_CONFIG_HOME", saved_xdg_);
    Restore("TOECALC_ACCESS_CODE", saved_code_);
    std::filesystem::remove_all(dir_);
  }

  // A hash at the cheapest cost libsodium allows: the tests make many.
  static std::string FastHash(const std::string& code) {
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(hash, code.data(), code.size(), crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    return hash;
  }
  // The setting the program would have taken from TOECALC_ACCESS_CODE.
  static AccessSetting Given() {
    const char* v = getenv("TOECALC_ACCESS_CODE");
    return CodeSetting(v ? v : "");
  }
  std::filesystem::path user_config() const { return dir_ / "xdg" / "toecalc" / "config"; }
  void WriteUserConfig(const std::string& text) {
    std::filesystem::create_directories(user_config().parent_path());
    std::ofstream(user_config()) << text;
  }
  std::string shipped() const { return (dir_ / "shipped.conf").string(); }
  void WriteShipped(const std::string& text) { std::ofstream(shipped()) << text; }

  // Starts a case afresh: TOECALC_ACCESS_CODE is env (unset for nullptr), and
  // each configuration file holds its text ("" for no file).
  void UseSetting(const char* env, const std::string& user, const std::string& shipped_text) {
    std::filesystem::remove_all(dir_ / "xdg");
    std::filesystem::remove(shipped());
    if (env) setenv("TOECALC_ACCESS_CODE", env, 1); else unsetenv("TOECALC_ACCESS_CODE");
    if (!user.empty()) WriteUserConfig(user);
    if (!shipped_text.empty()) WriteShipped(shipped_text);
  }

  std::filesystem::path dir_;

 private:
  static std::optional<std::string> Env(const char* name) {
    const char* v = getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1); else unsetenv(name);
  }

  std::string dir_prefix_;
  std::optional<std::string> saved_xdg_ = Env("XDG_CONFIG_HOME");
  std::optional<std::string> saved_code_ = Env("TOECALC_ACCESS_CODE");
};

}  // namespace toecalc::testing
