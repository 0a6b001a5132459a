// The ending signals as the program catches them, each case in a child
// process of its own (a noted signal stays noted for the rest of a process):
// the waits and writes that a signal cuts short, the signal of the
// program's own write that is only a write error, and the restore that a
// second signal gives back by itself before it ends the program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "os/ending_signals.h"
#include "os/fd_io.h"
#include "os/signal_waits.h"

namespace toecalc {
namespace {

using Clock = std::chrono::steady_clock;

// Runs `body` in a child; its wait status. The body's return value is the
// child's exit status.
int InChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Another process sends `sig` to this one after `delay`.
void SignalFromOutside(int sig, std::chrono::milliseconds delay) {
  const pid_t target = getpid();
  if (fork() == 0) {
    std::this_thread::sleep_for(delay);
    kill(target, sig);
    _exit(0);
  }
}

TEST(EndingSignals, EveryListedSignalHasItsName) {
  for (const EndingSignal& s : EndingSignals()) EXPECT_EQ(SignalName(s.number), s.name);
  EXPECT_EQ(SignalName(SIGALRM), "SIGALRM");
  EXPECT_EQ(SignalName(SIGRTMIN + 2), "SIGRTMIN+2");
  EXPECT_EQ(SignalName(SIGSEGV), std::to_string(SIGSEGV));  // a crash is not in the list
}

// A reader that never reads: the write waits for room, and gives up within
// the grace after a signal instead of holding the run.
TEST(EndingSignals, AStalledWriteIsGivenUpAfterASignal) {
  const int status = InChild([] {
    const EndingSignalCatch caught(SignalEnding::kInOrder);
    int fds[2];
    if (pipe(fds) != 0) return 10;
    SignalFromOutside(SIGALRM, std::chrono::milliseconds(100));
    const std::string lots(1 << 20, 'x');
    const auto start = Clock::now();
    const int result = WriteUnlessEnding(fds[1], lots);
    if (result != kWriteAbandoned) return 11;
    if (NotedSignal() != SIGALRM) return 12;
    return Clock::now() - start < std::chrono::seconds(5) ? 0 : 13;
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(EndingSignals, TheWaitForInputEndsAtASignal) {
  const int status = InChild([] {
    const EndingSignalCatch caught(SignalEnding::kInOrder);
    int fds[2];
    if (pipe(fds) != 0) return 10;
    SignalFromOutside(SIGUSR1, std::chrono::milliseconds(50));
    const auto start = Clock::now();
    if (WaitForInputOrSignal(fds[0]) != SIGUSR1) return 11;
    // A signal noted already: the next wait does not begin.
    if (WaitForInputOrSignal(fds[0]) != SIGUSR1) return 12;
    return Clock::now() - start < std::chrono::seconds(5) ? 0 : 13;
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// SIGPIPE for the program's own write is that write's error; one that
// another process sends ends the run as any ending signal.
TEST(EndingSignals, OnlyAnotherProcesssSigpipeEndsTheRun) {
  const int status = InChild([] {
    const EndingSignalCatch caught(SignalEnding::kInOrder);
    int fds[2];
    if (pipe(fds) != 0) return 10;
    close(fds[0]);
    if (WriteUnlessEnding(fds[1], "row\n") != EPIPE) return 11;
    if (NotedSignal() != 0) return 12;
    SignalFromOutside(SIGPIPE, std::chrono::milliseconds(0));
    if (WaitForInputOrSignal(-1, 5000) != SIGPIPE) return 13;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A second signal, or the first when caught at once, writes the armed
// bytes and ends the program by that signal.
TEST(EndingSignals, TheArmedRestoreGoesOutBeforeTheEnd) {
  for (const SignalEnding how : {SignalEnding::kInOrder, SignalEnding::kAtOnce}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int status = InChild([&] {
      close(fds[0]);
      const EndingSignalCatch caught(how);
      ArmRestore(fds[1], nullptr, "\033[?1049l");
      raise(SIGTERM);
      if (how == SignalEnding::kInOrder) raise(SIGHUP);
      return 0;  // not reached
    });
    close(fds[1]);
    char got[16] = {};
    const ssize_t n = read(fds[0], got, sizeof got);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), how == SignalEnding::kInOrder ? SIGHUP : SIGTERM);
    EXPECT_EQ(std::string(got, n > 0 ? n : 0), "\033[?1049l");
  }
}

// nohup and background jobs start with signals ignored: they stay so.
TEST(EndingSignals, AnIgnoredSignalStaysIgnored) {
  const int status = InChild([] {
    signal(SIGHUP, SIG_IGN);
    const EndingSignalCatch caught(SignalEnding::kAtOnce);
    raise(SIGHUP);
    return NotedSignal() == 0 ? 0 : 11;
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace toecalc
