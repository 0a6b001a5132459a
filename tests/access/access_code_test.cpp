// The access-code setting: where it is looked up and in which order, what
// counts as a broken setting, and `toecalc --set-access-code`.
#include "access/access_code.h"
#include "access/code_match.h"
#include "access/access_setting.h"
#include "access/set_access_code.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "access/access_env.h"
#include "console/utf8.h"

namespace toecalc {
namespace {

namespace fs = std::filesystem;

using testing::kCode;
using testing::kOther;
using testing::ReadFile;

class AccessCodeTest : public testing::AccessEnvTest {
 protected:
  AccessCodeTest() : AccessEnvTest("toecalc-code") {}

  // Which code opens the lock with the setting found now ("" for none).
  std::string Opener(const AccessSetting& s) {
    for (const std::string* c : {&kCode, &kOther}) {
      if (AccessCodeMatches(s, FromCode(*c))) return *c;
    }
    return "";
  }
  static std::u32string FromCode(const std::string& c) { return {c.begin(), c.end()}; }
};

TEST_F(AccessCodeTest, LookupOrder) {
  struct Case {
    const char* name;
    const char* env;      // nullptr: unset
    std::string user;     // "" : no file
    std::string shipped;  // "" : no file
    AccessSettingKind kind;
    std::string opener;
  } cases[] = {
      {"env_first", "k7Q", "access_code_hash = " + FastHash(kOther) + "\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::kCode, kCode},
      {"empty_env_is_unset", "", "access_code_hash = " + FastHash(kCode) + "\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::kHash, kCode},
      {"user_before_shipped", nullptr, "access_code_hash = " + FastHash(kCode) + "\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::kHash, kCode},
      {"user_without_hash_line", nullptr, "# only a comment\ncolour = black\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::kHash, kOther},
      {"shipped_only", nullptr, "", "access_code_hash = " + FastHash(kOther) + "\n",
       AccessSettingKind::kHash, kOther},
      {"blanks_and_comments", nullptr,
       "# access_code = abc\n\n  \taccess_code_hash\t=   " + FastHash(kCode) + "  \r\n", "",
       AccessSettingKind::kHash, kCode},
      {"nothing", nullptr, "", "", AccessSettingKind::kMissing, ""},
      {"env_too_short", "k7", "", "", AccessSettingKind::kInvalid, ""},
      {"env_too_long", "k7Qz", "", "", AccessSettingKind::kInvalid, ""},
      {"env_broken_utf8", "k\xD0", "", "", AccessSettingKind::kInvalid, ""},
      {"env_untypable", "k\t7", "", "", AccessSettingKind::kInvalid, ""},
      {"clear_text_in_user", nullptr, "access_code = k7Q\n",
       "access_code_hash = " + FastHash(kOther) + "\n", AccessSettingKind::kInvalid, ""},
      {"clear_text_beside_hash", nullptr,
       "access_code_hash = " + FastHash(kCode) + "\naccess_code = k7Q\n", "",
       AccessSettingKind::kInvalid, ""},
      {"clear_text_in_shipped", nullptr, "", "access_code = k7Q\n", AccessSettingKind::kInvalid,
       ""},
      {"not_a_hash", nullptr, "access_code_hash = k7Q\n", "", AccessSettingKind::kInvalid, ""},
      {"empty_hash", nullptr, "access_code_hash =\n", "", AccessSettingKind::kInvalid, ""},
      {"damaged_hash", nullptr, "access_code_hash = $argon2id$v=19$m=65536,t=2,p=1$xx\n", "",
       AccessSettingKind::kInvalid, ""},
  };
  for (const auto& c : cases) {
    UseSetting(c.env, c.user, c.shipped);
    const AccessSetting s = ReadAccessSetting(Given(), shipped());
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(Opener(s), c.opener) << c.name;
  }
}

TEST_F(AccessCodeTest, ComparisonIsExact) {
  setenv("TOECALC_ACCESS_CODE", "жЖ9", 1);
  const AccessSetting env = ReadAccessSetting(Given(), shipped());
  WriteUserConfig("access_code_hash = " + FastHash("жЖ9") + "\n");
  unsetenv("TOECALC_ACCESS_CODE");
  const AccessSetting hash = ReadAccessSetting(Given(), shipped());
  ASSERT_EQ(env.kind, AccessSettingKind::kCode);
  ASSERT_EQ(hash.kind, AccessSettingKind::kHash);
  for (const AccessSetting* s : {&env, &hash}) {
    EXPECT_TRUE(AccessCodeMatches(*s, U"жЖ9"));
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
  ASSERT_TRUE(fs::exists(path)) << path;
  EXPECT_EQ(ReadAccessSetting({}, path).kind, AccessSettingKind::kHash);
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
  EXPECT_EQ(text.rfind("access_code_hash = $argon2id$", 0), 0u) << text;
  struct stat st {};
  ASSERT_EQ(stat(user_config().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const AccessSetting s = ReadAccessSetting(Given(), shipped());
  EXPECT_EQ(s.kind, AccessSettingKind::kHash);
  EXPECT_EQ(Opener(s), kCode);
}

TEST_F(AccessCodeTest, SetAccessCodeReplacesTheOldHashAndKeepsOtherLines) {
  WriteUserConfig("# my settings\naccess_code_hash = " + FastHash(kOther) +
                  "\ncolour = black\naccess_code = x2Z\n");
  std::istringstream in("жЖ9\r\n");
  std::ostringstream out, err;
  ASSERT_EQ(SetAccessCode(in, out, err), 0) << err.str();
  const std::string text = ReadFile(user_config());
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> got;
  while (std::getline(lines, line)) got.push_back(line.rfind("access_code_hash = ", 0) == 0
                                                      ? "access_code_hash = ..."
                                                      : line);
  const std::vector<std::string> expected = {"# my settings", "access_code_hash = ...",
                                             "colour = black"};
  EXPECT_EQ(got, expected);
  const AccessSetting s = ReadAccessSetting(Given(), shipped());
  ASSERT_EQ(s.kind, AccessSettingKind::kHash);
  EXPECT_TRUE(AccessCodeMatches(s, U"жЖ9"));
  EXPECT_FALSE(AccessCodeMatches(s, FromCode(kOther)));
}

// Codes no key of the terminal can type would keep the lock shut for good.
TEST_F(AccessCodeTest, SetAccessCodeRefusesCodesTheLockCannotTake) {
  using namespace std::string_literals;
  for (const std::string& bad :
       {""s, "\n"s, "k7\n"s, "k7Qz\n"s, "жЖ\n"s, "k\xD0\xD0\n"s,
        // control characters: Tab, ESC, NUL, CR
        "k\t7\n"s, "k\x1bQ\n"s, "k\0Q\n"s, "k\rQ\n"s,
        // a decomposed é (e and a combining acute) is two characters; a
        // zero-width space shows as none
        "e\xCC\x81x\n"s, "k\xE2\x80\x8BQ\n"s,
        // blanks at either end
        " k7\n"s, "k7 \n"s, "\xC2\xA0k7\n"s}) {
    std::istringstream in(bad);
    std::ostringstream out, err;
    EXPECT_NE(SetAccessCode(in, out, err), 0) << bad;
    EXPECT_FALSE(err.str().empty()) << bad;
    EXPECT_TRUE(out.str().empty()) << bad;
    EXPECT_FALSE(fs::exists(user_config())) << bad;
  }
}

// A code is typed blind: each of its characters must show. Categories C
// and Z (the space aside), the default-ignorables and U+FFFD do not.
TEST(AccessCodeRules, OnlyVisibleCharacters) {
  struct Case {
    const char* name;
    std::u32string code;
    CodeProblem problem;
  } cases[] = {
      {"soft hyphen", U"a\u00ADb", CodeProblem::kInvisible},
      {"Hangul choseong filler", U"\u115Fab", CodeProblem::kInvisible},
      {"Hangul filler", U"a\u3164b", CodeProblem::kInvisible},
      {"replacement character", U"ab\uFFFD", CodeProblem::kInvisible},
      {"no-break space inside", U"a\u00A0b", CodeProblem::kInvisible},
      {"ideographic space", U"a\u3000b", CodeProblem::kInvisible},
      {"line separator", U"a\u2028b", CodeProblem::kInvisible},
      {"zero-width joiner", U"a\u200Db", CodeProblem::kInvisible},
      {"variation selector", U"a\uFE0Fb", CodeProblem::kInvisible},
      {"tag character", U"a\U000E0041b", CodeProblem::kInvisible},
      {"private use", U"a\uE000b", CodeProblem::kInvisible},
      {"unassigned", U"a\u0378b", CodeProblem::kInvisible},
      {"Tab", U"a\tb", CodeProblem::kInvisible},
      {"combining mark", U"e\u0301x", CodeProblem::kUntypable},
      {"Cyrillic and a digit", U"жЖ9", CodeProblem::kNone},
      {"symbols", U"€$%", CodeProblem::kNone},
      {"a space inside", U"k Q", CodeProblem::kNone},
      {"Hangul syllable", U"a\uAC00b", CodeProblem::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCode(ToUtf8(c.code)), c.problem) << c.name;
  }
}

TEST_F(AccessCodeTest, SetAccessCodeTakesAnyThreeTypableCharacters) {
  for (const char* good : {"k Q", "\xC3\xA9" "ab", "€$%"}) {
    UseSetting(nullptr, "", "");
    std::istringstream in(std::string(good) + "\n");
    std::ostringstream out, err;
    ASSERT_EQ(SetAccessCode(in, out, err), 0) << good << ": " << err.str();
    const AccessSetting s = ReadAccessSetting(Given(), shipped());
    EXPECT_TRUE(AccessCodeMatches(s, FromUtf8(good))) << good;
  }
}

// An input without end is not read into memory: at most a line's worth.
TEST_F(AccessCodeTest, SetAccessCodeReadsABoundedLine) {
  struct Endless : std::streambuf {
    std::size_t taken = 0;
    int_type underflow() override {
      ch = 'a';
      setg(&ch, &ch, &ch + 1);
      ++taken;
      return ch;
    }
    char ch;
  } endless;
  std::istream in(&endless);
  std::ostringstream out, err;
  EXPECT_EQ(SetAccessCode(in, out, err), 1);
  EXPECT_NE(err.str().find("ровно из трёх символов"), std::string::npos) << err.str();
  EXPECT_LE(endless.taken, 100u);
  EXPECT_FALSE(fs::exists(user_config()));
}

// Costs above libsodium's moderate limits would be paid at every attempt.
TEST_F(AccessCodeTest, CostlyHashesAreInvalid) {
  const std::string cheap = FastHash(kCode);  // m=8,t=1
  ASSERT_NE(cheap.find("$m=8,t=1,p=1$"), std::string::npos) << cheap;
  struct Case {
    const char* costs;
    AccessSettingKind kind;
  } cases[] = {
      {"m=262144,t=3", AccessSettingKind::kHash},  // the moderate limits themselves
      {"m=262145,t=3", AccessSettingKind::kInvalid},
      {"m=262144,t=4", AccessSettingKind::kInvalid},
      {"m=4194304,t=2", AccessSettingKind::kInvalid},
      {"m=99999999999999999999,t=2", AccessSettingKind::kInvalid},
  };
  for (const auto& c : cases) {
    std::string hash = cheap;
    hash.replace(hash.find("m=8,t=1"), 7, c.costs);
    UseSetting(nullptr, "access_code_hash = " + hash + "\n", "");
    EXPECT_EQ(ReadAccessSetting(Given(), shipped()).kind, c.kind) << c.costs;
  }
}

// A file that is there but cannot be read is a broken setting, never a
// reason to fall back to the shipped code; nor is it read when it could
// make the program block or fill its memory.
TEST_F(AccessCodeTest, FilesThatCannotBeReadAreInvalid) {
  const std::string line = "access_code_hash = " + FastHash(kCode) + "\n";
  const std::string other = "access_code_hash = " + FastHash(kOther) + "\n";
  const fs::path special = dir_ / "special";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // puts something at the path
    AccessSettingKind kind;
    std::string opener;
  } cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directories(p); },
       AccessSettingKind::kInvalid, ""},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       AccessSettingKind::kInvalid, ""},
      {"dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       AccessSettingKind::kInvalid, ""},
      {"over_64_KiB",
       [&](const fs::path& p) { std::ofstream(p) << std::string(64 * 1024, '#') << '\n' << line; },
       AccessSettingKind::kInvalid, ""},
      {"exactly_64_KiB",
       [&](const fs::path& p) {
         std::ofstream(p) << std::string(64 * 1024 - line.size() - 1, '#') << '\n' << line;
       },
       AccessSettingKind::kHash, kCode},
      {"dangling_link_is_missing",
       [&](const fs::path& p) { fs::create_symlink(dir_ / "nowhere", p); },
       AccessSettingKind::kHash, kOther},
      {"no_permission",
       [&](const fs::path& p) {
         std::ofstream(p) << line;
         fs::permissions(p, fs::perms::none);
       },
       // root reads it all the same
       geteuid() == 0 ? AccessSettingKind::kHash : AccessSettingKind::kInvalid,
       geteuid() == 0 ? kCode : ""},
  };
  for (const auto& c : cases) {
    // As the user's file, with the shipped one behind it.
    UseSetting(nullptr, "", other);
    fs::create_directories(user_config().parent_path());
    c.make(user_config());
    AccessSetting s = ReadAccessSetting(Given(), shipped());
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(Opener(s), c.opener) << c.name;
    // As the shipped file, alone; a missing one is no setting at all.
    UseSetting(nullptr, "", "");
    fs::remove_all(special);
    c.make(special);
    s = ReadAccessSetting(Given(), special.string());
    EXPECT_EQ(s.kind, c.opener == kOther ? AccessSettingKind::kMissing : c.kind) << c.name;
    fs::remove_all(special);
  }
}

// --set-access-code keeps the other lines of the user's file, so a file it
// cannot read is refused before anything is asked, and left as it is.
TEST_F(AccessCodeTest, SetAccessCodeRefusesAConfigurationItCannotRead) {
  for (const std::string kind : {"directory", "fifo", "big"}) {
    UseSetting(nullptr, "", "");
    fs::create_directories(user_config().parent_path());
    if (kind == "directory") fs::create_directories(user_config());
    if (kind == "fifo") mkfifo(user_config().c_str(), 0600);
    if (kind == "big") std::ofstream(user_config()) << std::string(1 << 20, '#');
    const auto before = fs::status(user_config()).type();
    std::istringstream in(kCode + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(SetAccessCode(in, out, err), 1) << kind;
    EXPECT_NE(err.str().find(user_config().string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("задан неверно"), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty()) << kind;
    EXPECT_EQ(fs::status(user_config()).type(), before) << kind;
    EXPECT_EQ(in.tellg(), 0) << kind << ": the code was read for nothing";
  }
}

// A byte-order mark (as Notepad saves the file) is no part of the first
// line; a key of the program written in another case or given twice breaks
// the file, which then names its line, and the shipped code is not used.
TEST_F(AccessCodeTest, KeysOfTheConfigurationAreExact) {
  const std::string line = "access_code_hash = " + FastHash(kCode) + "\n";
  const std::string other = "access_code_hash = " + FastHash(kOther) + "\n";
  struct Case {
    const char* name;
    std::string user;
    std::string problem;  // "" : the user's hash is used
  } cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF" + line, ""},
      {"mark before a comment", "\xEF\xBB\xBF# mine\n" + line, ""},
      {"key in capitals", "# mine\nACCESS_CODE_HASH = " + line.substr(19),
       "строка 2: ключ ACCESS_CODE_HASH нужно писать так: access_code_hash"},
      {"key given twice", line + "\n" + line, "строка 3: ключ access_code_hash уже задан в строке 1"},
      {"clear key in another case", line + "Access_Code = k7Q\n",
       "строка 2: ключ Access_Code нужно писать так: access_code"},
  };
  for (const Case& c : cases) {
    UseSetting(nullptr, c.user, other);
    const AccessSetting s = ReadAccessSetting(Given(), shipped());
    if (c.problem.empty()) {
      EXPECT_EQ(Opener(s), kCode) << c.name;
      continue;
    }
    EXPECT_EQ(s.kind, AccessSettingKind::kInvalid) << c.name;
    EXPECT_EQ(s.problem, user_config().string() + ", " + c.problem) << c.name;
    // --set-access-code refuses it with the same words and leaves it alone.
    std::istringstream in(kCode + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(SetAccessCode(in, out, err), 1) << c.name;
    EXPECT_EQ(err.str(), "toecalc: файл настроек " + user_config().string() + " задан неверно (" +
                             c.problem + "), код доступа не изменён\n");
    EXPECT_EQ(ReadFile(user_config()), c.user) << c.name;
  }
}

// The program takes the code from the environment it was started with, and
// no trace of it stays there.
TEST_F(AccessCodeTest, TheEnvironmentsCodeIsTakenOnce) {
  char entry[] = "TOECALC_ACCESS_CODE=k7Q";
  char unrelated[] = "COLOUR=black";
  char* envp[] = {unrelated, entry, nullptr};
  setenv("TOECALC_ACCESS_CODE", "k7Q", 1);
  const AccessSetting s = TakeAccessCodeFromEnvironment(envp);
  EXPECT_EQ(s.kind, AccessSettingKind::kCode);
  EXPECT_EQ(Opener(s), kCode);
  EXPECT_EQ(getenv("TOECALC_ACCESS_CODE"), nullptr);
  EXPECT_EQ(std::string(entry, sizeof entry - 1), std::string(sizeof entry - 1, '\0'));
  EXPECT_STREQ(unrelated, "COLOUR=black");

  char* none[] = {unrelated, nullptr};
  EXPECT_EQ(TakeAccessCodeFromEnvironment(none).kind, AccessSettingKind::kMissing);
}

}  // namespace
}  // namespace toecalc
