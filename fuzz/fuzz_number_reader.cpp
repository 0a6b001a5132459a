// The number reader of InputReal, fed arbitrary bytes as a typed line, is
// checked against the C library's correctly rounded strtof on the same text
// with the blanks taken out: same verdict, same float.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbers/number_reader.h"
#include "console/utf8.h"

namespace {

[[noreturn]] void Fail(const std::string& line, const char* what, float got, float want) {
  std::fprintf(stderr, "number reader: %s for line '%s': got %a, want %a\n", what,
               line.c_str(), double(got), double(want));
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The accepted form, blanks already removed: sign, digits with at most one
// point (at least one digit), optional E/D exponent with sign and digits.
bool WellFormed(const std::u32string& s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == U'+' || s[i] == U'-')) ++i;
  bool digit = false;
  bool point = false;
  for (; i < n; ++i) {
    if (s[i] == U'.' && !point) {
      point = true;
    } else if (s[i] < 128 && IsDigit(static_cast<char>(s[i]))) {
      digit = true;
    } else {
      break;
    }
  }
  if (!digit) return false;
  if (i == n) return true;
  if (s[i] != U'E' && s[i] != U'e' && s[i] != U'D' && s[i] != U'd') return false;
  ++i;
  if (i < n && (s[i] == U'+' || s[i] == U'-')) ++i;
  if (i == n) return false;
  for (; i < n; ++i) {
    if (!(s[i] < 128 && IsDigit(static_cast<char>(s[i])))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u32string line = toecalc::FromUtf8(bytes);
  const toecalc::ReadResult got = toecalc::ReadNumber(line);

  std::u32string s;
  for (char32_t c : line) {
    if (c != U' ' && c != U'\t') s.push_back(c);
  }
  if (s.empty()) {
    if (got.status != toecalc::ReadStatus::kOk || got.value != 0 || std::signbit(got.value))
      Fail(bytes, "blank line must read +0", got.value, 0);
    return 0;
  }
  if (!WellFormed(s)) {
    if (got.status != toecalc::ReadStatus::kRedo) Fail(bytes, "accepted a malformed line", got.value, 0);
    return 0;
  }
  std::string ascii;
  for (char32_t c : s) ascii.push_back(c == U'D' || c == U'd' ? 'e' : static_cast<char>(c));
  errno = 0;
  char* end = nullptr;
  const float want = std::strtof(ascii.c_str(), &end);
  const bool overflow = std::isinf(want);
  if (overflow) {
    if (got.status != toecalc::ReadStatus::kOverflow) Fail(bytes, "missed an overflow", got.value, want);
    return 0;
  }
  if (got.status != toecalc::ReadStatus::kOk) Fail(bytes, "refused a number", got.value, want);
  if (std::memcmp(&got.value, &want, sizeof want) != 0) Fail(bytes, "wrong value", got.value, want);
  return 0;
}
