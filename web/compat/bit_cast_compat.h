// Emscripten's libc++ (clang 14) has no std::bit_cast; the builtin it
// rests on is there. Force-included where a test program needs it.
#pragma once
#include <bit>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
