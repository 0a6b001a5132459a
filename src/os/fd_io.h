// Small pieces of POSIX descriptor handling that several front ends and the
// configuration files share.
#pragma once

#include <string_view>

namespace toecalc {

// What WriteAll returns when `give_up` said to stop before all was written.
constexpr int kWriteAbandoned = -1;

// Writes all of `bytes`, going on after short writes and interruptions.
// Returns 0, or the errno of the write that failed (EIO for a write that
// took nothing). When `give_up` is given, it is asked before each write and
// after each interruption: true abandons the rest (kWriteAbandoned).
int WriteAll(int fd, std::string_view bytes, bool (*give_up)() = nullptr);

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
