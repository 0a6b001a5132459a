// The access-code setting: where it is looked up and in which order, what
// counts as a broken setting, and `toecalc --set-access-code`.
#include "circuits/access_lock.h"
#include "circuits/access_setting.h"
#include "circuits/set_access_code.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "circuits/access_env.h"

namespace toecalc {
namespace {

namespace fs = std::filesystem;

// Codes of the tests' own.
const std::string kCode = "k7Q";
const std::string kOther = "x2Z";

// An absent file reads as "": the stream does not open and nothing is copied. A search for text
// that must not occur would then pass, so callers first assert that the file exists or check how
// its text begins.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AccessCodeTest : public testing::AccessEnvTest {
 protected:
  AccessCodeTest() : AccessEnvTest("toecalc-code") {}

  // Which code opens the lock with the setting found now ("" for none).
  std::string Opener(const AccessSetting& s) {
    // Missing and Invalid settings must match neither code, so they give "" as well. The kind has
    // to be checked separately to tell them apart.
    for (const std::string* c : {&kCode, &kOther}) {
      if (AccessCodeMatches(s, FromCode(*c))) return *c;
    }
    return "";
  }
  // Widens char by char, which is right for ASCII codes only. A code such as "жЖ9" would become
  // five elements, one per UTF-8 byte, so the tests with Cyrillic codes pass U"" literals instead.
  static std::u32string FromCode(const std::string& c) { return {c.begin(), c.end()}; }
};

// The variable outranks the user's file, and that outranks the shipped one. A source that sets
// nothing is passed over, but a broken one ends the search: in "clear_text_in_user" the shipped
// hash is valid, yet the result is Invalid.
TEST_F(AccessCodeTest, LookupOrder) {
  struct Case {
    const char* name;
    const char* env;      // nullptr: unset
    std::string user;     // "" : no file
    std::string shipped;  // "" : no file
    // Code when the variable supplied the setting, Hash when a file did.
    AccessSettingKind kind;
    std::string opener;
  } cases[] = {
      {"env_first", "k7Q", "access_code_hash = " + FastHash(kOther) + "\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::Code, kCode},
      {"empty_env_is_unset", "", "access_code_hash = " + FastHash(kCode) + "\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::Hash, kCode},
      {"user_before_shipped", nullptr, "access_code_hash = " + FastHash(kCode) + "\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::Hash, kCode},
      {"user_without_hash_line", nullptr, "# only a comment\ncolour = black\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::Hash, kOther},
      {"shipped_only", nullptr, "", "access_code_hash = " + FastHash(kOther) + "\n",
       AccessSettingKind::Hash, kOther},
      {"blanks_and_comments", nullptr,
       "# access_code = abc\n\n  \taccess_code_hash\t=   " + FastHash(kCode) + "  \r\n", "",
       AccessSettingKind::Hash, kCode},
      {"nothing", nullptr, "", "", AccessSettingKind::Missing, ""},
      {"env_too_short", "k7", "", "", AccessSettingKind::Invalid, ""},
      {"env_too_long", "k7Qz", "", "", AccessSettingKind::Invalid, ""},
      {"env_broken_utf8", "k\xD0", "", "", AccessSettingKind::Invalid, ""},
      {"clear_text_in_user", nullptr, "access_code = k7Q\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::Invalid, ""},
      {"clear_text_beside_hash", nullptr,
       "access_code_hash = " + FastHash(kCode) + "\naccess_code = k7Q\n", "",
       AccessSettingKind::Invalid, ""},
      {"clear_text_in_shipped", nullptr, "", "access_code = k7Q\n", AccessSettingKind::Invalid,
       ""},
      {"not_a_hash", nullptr, "access_code_hash = k7Q\n", "", AccessSettingKind::Invalid, ""},
      {"empty_hash", nullptr, "access_code_hash =\n", "", AccessSettingKind::Invalid, ""},
      {"damaged_hash", nullptr, "access_code_hash = $argon2id$v=19$m=65536,t=2,p=1$xx\n", "",
       AccessSettingKind::Invalid, ""},
  };
  for (const auto& c : cases) {
    // Sets all three sources for each row, so a row does not depend on the one before it.
    UseSetting(c.env, c.user, c.shipped);
    const AccessSetting s = ReadAccessSetting(Given(), shipped());
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(Opener(s), c.opener) << c.name;
  }
}

// Reads the same code once as clear text from the variable and once as a hash from the file; both
// must accept and refuse the same input.
TEST_F(AccessCodeTest, ComparisonIsExact) {
  setenv("TOECALC_ACCESS_CODE", "жЖ9", 1);
  const AccessSetting env = ReadAccessSetting(Given(), shipped());
  WriteUserConfig("access_code_hash = " + FastHash("жЖ9") + "\n");
  // The variable outranks the file just written, so while it was set the second read would give
  // Code again.
  unsetenv("TOECALC_ACCESS_CODE");
  const AccessSetting hash = ReadAccessSetting(Given(), shipped());
  ASSERT_EQ(env.kind, AccessSettingKind::Code);
  ASSERT_EQ(hash.kind, AccessSettingKind::Hash);
  for (const AccessSetting* s : {&env, &hash}) {
    EXPECT_TRUE(AccessCodeMatches(*s, U"жЖ9"));
    // Both letters' cases swapped, each swapped alone, another order, one character short, and one
    // blank too many.
    for (const char32_t* wrong : {U"ЖЖ9", U"жж9", U"Жж9", U"9жЖ", U"жЖ", U"жЖ9 "}) {
      EXPECT_FALSE(AccessCodeMatches(*s, wrong));
    }
  }
}

// The configuration that comes with the program holds a valid hash, found
// from the build tree.
TEST_F(AccessCodeTest, ShippedConfigurationHoldsAHash) {
  const std::string path = ShippedConfigPath();
  EXPECT_EQ(fs::path(path).filename(), "toecalc.conf");
  EXPECT_EQ(fs::path(path).parent_path().filename(), "config");
  // Stops here if the file is absent, as the search for a clear-text line below would succeed on
  // empty text.
  ASSERT_TRUE(fs::exists(path)) << path;
  EXPECT_EQ(ReadAccessSetting({}, path).kind, AccessSettingKind::Hash);
  // A hash line does not trip this search, since "_hash" stands between "access_code" and the
  // blank.
  EXPECT_EQ(ReadFile(path).find("access_code ="), std::string::npos);
}

TEST_F(AccessCodeTest, SetAccessCodeWritesOnlyTheHash) {
  std::istringstream in(kCode + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(SetAccessCode(in, out, err), 0) << err.str();
  EXPECT_TRUE(err.str().empty());
  EXPECT_EQ(out.str().find(kCode), std::string::npos);

  const std::string text = ReadFile(user_config());
  EXPECT_EQ(text.find(kCode), std::string::npos);
  // rfind from position 0 tests only the start of the text, so the hash line must open the new
  // file.
  EXPECT_EQ(text.rfind("access_code_hash = $argon2id$", 0), 0u) << text;
  // The keyword struct is needed because the function stat hides the type of the same name.
  struct stat st {};
  ASSERT_EQ(stat(user_config().c_str(), &st), 0);
  // The mask drops the file-type bits; what remains must be read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Reads the written file back through the normal lookup, proving that the stored hash opens with
  // the code typed in.
  const AccessSetting s = ReadAccessSetting(Given(), shipped());
  EXPECT_EQ(s.kind, AccessSettingKind::Hash);
  EXPECT_EQ(Opener(s), kCode);
}

TEST_F(AccessCodeTest, SetAccessCodeReplacesTheOldHashAndKeepsOtherLines) {
  // Two hash lines and a clear-text line: the first hash line is to be replaced where it stands,
  // the later one and the clear text removed.
  WriteUserConfig("# my settings\naccess_code_hash = " + FastHash(kOther) +
                  "\ncolour = black\naccess_code = x2Z\naccess_code_hash = junk\n");
  // The code is three characters in five bytes, and the carriage return before the line feed must
  // not count as a fourth.
  std::istringstream in("жЖ9\r\n");
  std::ostringstream out, err;
  ASSERT_EQ(SetAccessCode(in, out, err), 0) << err.str();
  const std::string text = ReadFile(user_config());
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> got;
  // The hash text is not known beforehand, so its value is masked and only the line's place and
  // number are compared.
  while (std::getline(lines, line)) got.push_back(line.rfind("access_code_hash = ", 0) == 0
                                                      ? "access_code_hash = ..."
                                                      : line);
  const std::vector<std::string> expected = {"# my settings", "access_code_hash = ...",
                                             "colour = black"};
  EXPECT_EQ(got, expected);
  const AccessSetting s = ReadAccessSetting(Given(), shipped());
  ASSERT_EQ(s.kind, AccessSettingKind::Hash);
  EXPECT_TRUE(AccessCodeMatches(s, U"жЖ9"));
  EXPECT_FALSE(AccessCodeMatches(s, FromCode(kOther)));
}

TEST_F(AccessCodeTest, SetAccessCodeRefusesWrongLengths) {
  // No line at all, an empty line, two characters, four, two Cyrillic letters that fill four
  // bytes, and three bytes that are not valid UTF-8 because 0xD0 needs a continuation byte after
  // it.
  for (const char* bad : {"", "\n", "k7\n", "k7Qz\n", "жЖ\n", "k\xD0\xD0\n"}) {
    std::istringstream in(bad);
    std::ostringstream out, err;
    EXPECT_NE(SetAccessCode(in, out, err), 0) << bad;
    EXPECT_FALSE(err.str().empty()) << bad;
    EXPECT_TRUE(out.str().empty()) << bad;
    // A refusal must leave no file behind, which also lets the next input start without one.
    EXPECT_FALSE(fs::exists(user_config())) << bad;
  }
}

}  // namespace
}  // namespace toecalc
