// The free format and every picture over arbitrary float bits, against the
// independent reference model; non-finite values only must not crash.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbers/formats.h"
#include "support/format_reference.h"

namespace {

void Check(const char* format, float value, const std::string& got, const std::string& want) {
  if (got == want) return;
  std::fprintf(stderr, "%s of %s (bits 0x%08x): got '%s', want '%s'\n", format,
               toecalc::reference::ExactText(value).c_str(),
               std::bit_cast<std::uint32_t>(value), got.c_str(), want.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every 4 bytes are one float.
  for (std::size_t at = 0; at + 4 <= size; at += 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data + at, 4);
    const float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) {
      (void)toecalc::FreeFormat(value);
      for (std::string_view p : toecalc::reference::kPictures) (void)toecalc::PictureFormat(p, value);
      continue;
    }
    Check("free format", value, toecalc::FreeFormat(value), toecalc::reference::Free(value));
    for (std::string_view p : toecalc::reference::kPictures) {
      Check(std::string(p).c_str(), value, toecalc::PictureFormat(p, value),
            toecalc::reference::Picture(p, value));
    }
  }
  return 0;
}
