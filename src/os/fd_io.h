// Small pieces of POSIX descriptor handling that several front ends and the
// configuration files share.
#pragma once

#include <string_view>

namespace toecalc {

// What a write returns that gave up the rest after an ending signal
// (signal_waits.h).
constexpr int kWriteAbandoned = -1;

// Writes all of `bytes`, going on after short writes and interruptions.
// Returns 0, or the errno of the write that failed (EIO for a write that
// took nothing).
int WriteAll(int fd, std::string_view bytes);

// Closes the descriptor on every way out; -1 holds none.
struct UniqueFd {
  int fd = -1;
  UniqueFd() = default;
  explicit UniqueFd(int opened) : fd(opened) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();
};

}  // namespace toecalc
