// The configuration files against other users and against a killed run:
// files and directories others could write are refused, a symbolic link is
// written through, a relative XDG_CONFIG_HOME means nothing, a failed write
// says why, and no copy of a hash outlives the run that wrote it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "access/access_env.h"
#include "access/access_setting.h"
#include "access/set_access_code.h"
#include "access/code_match.h"

namespace toecalc {
namespace {

namespace fs = std::filesystem;

using testing::kCode;
using testing::kOther;
using testing::ReadFile;
// The owner that the root-only cases hand a file or directory to. Their chown calls pass -1 for
// the group, which leaves the group as it was.
constexpr uid_t kNobody = 65534;

// Bare names in a set, because directory_iterator gives no fixed order. Hidden files are listed
// too, so a temporary copy under any name spoils a comparison with the expected set.
std::set<std::string> Entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// lstat looks at the path itself, so a symbolic link would give its own mode and not its target's.
// The mask keeps the permission, setuid, setgid and sticky bits and drops the file type. If lstat
// fails, the zeroed st makes the result 0 after the failure is recorded.
mode_t Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// What --set-access-code says and returns for kCode.
struct SetResult {
  int status;
  std::string out, err;
};
// Types the code as the only line of input and collects both output streams as text, so a test can
// check the exit status and the wording together.
SetResult SetCode(const std::string& code = kCode) {
  std::istringstream in(code + "\n");
  std::ostringstream out, err;
  const int status = SetAccessCode(in, out, err);
  return {status, out.str(), err.str()};
}

class ConfigSafetyTest : public testing::AccessEnvTest {
 protected:
  ConfigSafetyTest() : AccessEnvTest("toecalc-safety") {}
  // One configuration line, with its newline so that it can follow other text. libsodium salts
  // each hash at random, so two calls with the same code give different lines; compare saved text
  // with a copy, or ask Opens.
  std::string Line(const std::string& code) { return "access_code_hash = " + FastHash(code) + "\n"; }
  // Widens each byte to one char32_t, which is right only for ASCII codes such as kCode and
  // kOther.
  bool Opens(const AccessSetting& s, const std::string& code) {
    return AccessCodeMatches(s, std::u32string(code.begin(), code.end()));
  }
};

// Each case starts from a sound configuration, spoils one thing, then tries both reading and
// setting the code. Reading must give kInvalid, and setting must fail without touching anything.
TEST_F(ConfigSafetyTest, ConfigurationsOthersCouldWriteAreRefused) {
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    bool needs_root;  // to give a file away
    // Runs after UseSetting has written the files. An ASSERT inside one of these lambdas leaves
    // only the lambda, not the test.
    std::function<void(const fs::path& file, const fs::path& dir)> spoil;
    bool file_is_there;
    bool dir_at_fault;  // else the file
    const char* fix;    // the command the message ends with, before its arguments
  } cases[] = {
      {"file 0666", false, [](auto& f, auto&) { fs::permissions(f, fs::perms(0666)); }, true,
       false, "chmod go-w "},
      {"file 0620", false, [](auto& f, auto&) { fs::permissions(f, fs::perms(0620)); }, true,
       false, "chmod go-w "},
      {"directory 0777", false, [](auto&, auto& d) { fs::permissions(d, fs::perms(0777)); },
       true, true, "chmod go-w "},
      {"directory 0770", false, [](auto&, auto& d) { fs::permissions(d, fs::perms(0770)); },
       true, true, "chmod go-w "},
      {"directory 0777, no file yet", false,
       [](auto& f, auto& d) {
         fs::remove(f);
         fs::permissions(d, fs::perms(0777));
       },
       false, true, "chmod go-w "},
      {"file of another user", true, [](auto& f, auto&) { ASSERT_EQ(chown(f.c_str(), kNobody, -1), 0); },
       true, false, "chown "},
      {"directory of another user", true,
       [](auto&, auto& d) { ASSERT_EQ(chown(d.c_str(), kNobody, -1), 0); }, true, true, "chown "},
  };
  for (const Case& c : cases) {
    // Only root can give a file to another user, so an ordinary run passes over these cases.
    if (c.needs_root && !root) continue;
    // Removes the whole xdg tree first, so the mode or owner set by the last case does not carry
    // over. The shipped file holds a valid hash of another code: falling back to it would show as
    // kHash below.
    UseSetting(nullptr, Line(kCode), Line(kOther));
    const fs::path file = user_config(), dir = file.parent_path();
    c.spoil(file, dir);
    // Taken after spoil, so the comparison below is with the spoiled state: a file made 0666 must
    // still be 0666 after the refusal, not quietly mended.
    const std::string before = c.file_is_there ? ReadFile(file) : "";
    const mode_t mode_before = c.file_is_there ? Mode(file) : 0;

    // Operation 7 calls the setting broken; the shipped code does not step in.
    const AccessSetting s = ReadAccessSetting(Given(), shipped());
    EXPECT_EQ(s.kind, AccessSettingKind::kInvalid) << c.name;

    const SetResult r = SetCode();
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_TRUE(r.out.empty()) << c.name;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    const std::string at_fault = (c.dir_at_fault ? dir : file).string();
    // The line names the path and ends with the command that mends it.
    EXPECT_NE(r.err.find(" " + at_fault + " "), std::string::npos) << c.name << ": " << r.err;
    // For "file 0666" the line has to end "; исправьте: chmod go-w " and the file's path. What
    // stands between "chown " and the path is left open here.
    EXPECT_NE(r.err.find("; исправьте: " + std::string(c.fix)), std::string::npos)
        << c.name << ": " << r.err;
    EXPECT_TRUE(r.err.ends_with(" " + at_fault + "\n")) << c.name << ": " << r.err;
    EXPECT_EQ(fs::exists(file), c.file_is_there) << c.name;
    if (c.file_is_there) {
      EXPECT_EQ(ReadFile(file), before) << c.name;
      EXPECT_EQ(Mode(file), mode_before) << c.name;
    }
    // Just the configuration file, or nothing where there was none: a refused run must leave no
    // temporary copy behind.
    EXPECT_EQ(Entries(dir).size(), c.file_is_there ? 1u : 0u) << c.name;
  }
}

// A sticky directory (/tmp) lets others add files, not touch this user's.
TEST_F(ConfigSafetyTest, AStickyDirectoryIsTrusted) {
  // The two files hold different codes, so opening with kCode proves that the user's file was read
  // and not the shipped one.
  UseSetting(nullptr, Line(kCode), Line(kOther));
  // The same bits as the refused "directory 0777" case plus the sticky bit, which alone makes the
  // difference.
  fs::permissions(user_config().parent_path(), fs::perms(01777));
  const AccessSetting s = ReadAccessSetting(Given(), shipped());
  ASSERT_EQ(s.kind, AccessSettingKind::kHash);
  EXPECT_TRUE(Opens(s, kCode));
}

TEST_F(ConfigSafetyTest, TheShippedConfigurationIsCheckedAgainstItsOwner) {
  struct Case {
    const char* name;
    bool needs_root;
    std::function<void(const fs::path&)> spoil;
    AccessSettingKind kind;
  } cases[] = {
      {"0644", false, [](auto& f) { fs::permissions(f, fs::perms(0644)); }, AccessSettingKind::kHash},
      {"0666", false, [](auto& f) { fs::permissions(f, fs::perms(0666)); },
       AccessSettingKind::kInvalid},
      {"another user's", true, [](auto& f) { ASSERT_EQ(chown(f.c_str(), kNobody, -1), 0); },
       AccessSettingKind::kInvalid},
  };
  for (const Case& c : cases) {
    if (c.needs_root && geteuid() != 0) continue;
    // No user configuration and no environment code, so the result depends on the shipped file.
    // Being readable by others (0644) is accepted; being writable by them (0666) is not.
    UseSetting(nullptr, "", Line(kOther));
    c.spoil(shipped());
    EXPECT_EQ(ReadAccessSetting(Given(), shipped()).kind, c.kind) << c.name;
  }
}

TEST_F(ConfigSafetyTest, ARelativeXdgConfigHomeIsIgnored) {
  // The fixture puts back XDG_CONFIG_HOME but not HOME, so this test has to save and restore HOME
  // itself.
  const std::optional<std::string> saved_home =
      getenv("HOME") ? std::optional<std::string>(getenv("HOME")) : std::nullopt;
  setenv("HOME", (dir_ / "home").c_str(), 1);
  const std::string from_home = (dir_ / "home/.config/toecalc/config").string();
  struct Case {
    const char* xdg;
    std::string path;
  } cases[] = {
      {"rel/dir", from_home},
      {"./here", from_home},
      {"", from_home},
      {"/abs/dir", "/abs/dir/toecalc/config"},
  };
  // The checks in this loop are EXPECT, not ASSERT, so that a failure still reaches the code that
  // restores HOME. Neither directory is created: only the path's text is compared.
  for (const Case& c : cases) {
    setenv("XDG_CONFIG_HOME", c.xdg, 1);
    EXPECT_EQ(UserConfigPath(), c.path) << c.xdg;
  }
  if (saved_home) {
    setenv("HOME", saved_home->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

// The link stays a link; the file it points to gets the new hash, and no
// other file appears beside either of them.
TEST_F(ConfigSafetyTest, SetAccessCodeWritesThroughASymbolicLink) {
  struct Case {
    const char* name;
    bool relative;
    bool target_exists;
  } cases[] = {{"absolute link", false, true},
               {"relative link", true, true},
               {"link to a file not there yet", false, false}};
  for (const Case& c : cases) {
    UseSetting(nullptr, "", "");
    const fs::path real_dir = dir_ / "real";
    // The real file lies outside the xdg tree, and removing a link does not remove its target, so
    // UseSetting would leave the last case's file here.
    fs::remove_all(real_dir);
    fs::create_directories(real_dir);
    const fs::path real = real_dir / "toecalc.conf";
    // The hash of kOther has to be replaced while the unrelated line before it survives at the
    // start of the file.
    if (c.target_exists) std::ofstream(real) << "colour = black\n" << Line(kOther);
    fs::create_directories(user_config().parent_path());
    // A relative link is resolved from the directory that holds it: from xdg/toecalc, "../../real"
    // leads to dir_/real.
    fs::create_symlink(c.relative ? fs::path("../../real/toecalc.conf") : real, user_config());

    const SetResult r = SetCode();
    ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
    EXPECT_TRUE(fs::is_symlink(user_config())) << c.name;
    EXPECT_EQ(Entries(real_dir), std::set<std::string>{"toecalc.conf"}) << c.name;
    EXPECT_EQ(Entries(user_config().parent_path()), std::set<std::string>{"config"}) << c.name;
    // Required of a file that was there before as well as of a new one, whatever mode the stream
    // above gave it.
    EXPECT_EQ(Mode(real), 0600u) << c.name;
    if (c.target_exists) {
      EXPECT_EQ(ReadFile(real).rfind("colour = black\n", 0), 0u) << c.name;
    }
    const AccessSetting s = ReadAccessSetting(Given(), shipped());
    ASSERT_EQ(s.kind, AccessSettingKind::kHash) << c.name;
    EXPECT_TRUE(Opens(s, kCode)) << c.name;
  }
}

// A named copy is left only by a run killed between naming it and renaming
// it; the next run removes those whose process is gone, not another run's.
TEST_F(ConfigSafetyTest, CopiesLeftByAKilledRunAreRemoved) {
  // Makes a process id that is known to be gone. The child leaves by _exit, so it runs none of the
  // test program's exit handlers; waitpid then reaps it, since a zombie would still count as an
  // existing process.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  UseSetting(nullptr, Line(kOther), "");
  const fs::path dir = user_config().parent_path();
  const std::string left = "config.toecalc-new." + std::to_string(dead);
  // The parent of the test is another process that is still running, so its copy must stay.
  const std::string running = "config.toecalc-new." + std::to_string(getppid());
  for (const std::string& name : {left, running}) std::ofstream(dir / name) << Line(kOther);

  const SetResult r = SetCode();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"config", running}));
}

// The reason of a failed write is named: here a file size limit (EFBIG).
TEST_F(ConfigSafetyTest, AFailedWriteSaysWhy) {
  UseSetting(nullptr, Line(kOther), "");
  const std::string before = ReadFile(user_config());
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Sixteen bytes are fewer than a hash line needs. Only the soft limit is lowered; with the hard
  // limit kept, the process may raise it again without privileges.
  const rlimit small{16, saved.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default kills the process. Once it is ignored,
  // the write fails with EFBIG instead.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SetResult r = SetCode();
  // Limit and signal handling are put back before any check, so that a failure message written to
  // a file is not cut off by the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("не удалось записать " + user_config().string() + ": File too large\n"),
            std::string::npos)
      << r.err;
  // The old hash must survive a failed write whole, with no partial copy beside it.
  EXPECT_EQ(ReadFile(user_config()), before);
  EXPECT_EQ(Entries(user_config().parent_path()), std::set<std::string>{"config"});
}

}  // namespace
}  // namespace toecalc
