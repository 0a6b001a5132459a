// Every finite float through a format, production against the reference.
// The 2^32 bit patterns are split into COUNT equal ranges; this run checks
// range INDEX, so COUNT processes can share the cores (see
// fuzz/formats_exhaustive.sh).
//
//   formats_exhaustive FORMAT INDEX COUNT
//     FORMAT: free, one of the five pictures, or all
//
// Prints the floats checked, the mismatches (the first few in full), and how
// many floats would format differently if the rounding started from the
// exact expansion rather than from its 16 significant digits.
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numbers/formats.h"
#include "support/format_reference.h"

namespace ref = toecalc::reference;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FORMAT INDEX COUNT\n", argv[0]);
    return 64;
  }
  const std::string format = argv[1];
  const std::uint64_t index = std::strtoull(argv[2], nullptr, 10);
  const std::uint64_t count = std::strtoull(argv[3], nullptr, 10);
  if (count == 0 || index >= count) {
    std::fprintf(stderr, "INDEX must lie in 0..COUNT-1\n");
    return 64;
  }
  std::vector<std::string> formats;
  if (format == "all") {
    formats.push_back("free");
    for (std::string_view p : ref::kPictures) formats.emplace_back(p);
  } else {
    bool known = format == "free";
    for (std::string_view p : ref::kPictures) known = known || format == p;
    if (!known) {
      std::fprintf(stderr, "unknown format '%s'\n", format.c_str());
      return 64;
    }
    formats.push_back(format);
  }

  const std::uint64_t total = std::uint64_t{1} << 32;
  const std::uint64_t begin = total / count * index;
  const std::uint64_t end = index + 1 == count ? total : total / count * (index + 1);
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t checked = 0, mismatches = 0, basis_differs = 0;
  for (std::uint64_t b = begin; b < end; ++b) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(b));
    if (!std::isfinite(value)) continue;
    ++checked;
    for (const std::string& f : formats) {
      const bool free = f == "free";
      const std::string got = free ? toecalc::FreeFormat(value) : toecalc::PictureFormat(f, value);
      const std::string want = free ? ref::Free(value) : ref::Picture(f, value);
      if (got != want) {
        if (++mismatches <= 10)
          std::printf("MISMATCH %s bits 0x%08" PRIx64 " (%s): got '%s', want '%s'\n", f.c_str(),
                      b, ref::ExactText(value).c_str(), got.c_str(), want.c_str());
      }
      const std::string exact = free ? ref::Free(value, ref::Basis::kExact)
                                     : ref::Picture(f, value, ref::Basis::kExact);
      if (exact != want) {
        if (++basis_differs <= 10)
          std::printf("BASIS %s bits 0x%08" PRIx64 " (%s): 16 digits '%s', exact '%s'\n",
                      f.c_str(), b, ref::ExactText(value).c_str(), want.c_str(), exact.c_str());
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("range %" PRIu64 "/%" PRIu64 " [0x%08" PRIx64 ", 0x%09" PRIx64 "): %" PRIu64
              " floats, %" PRIu64 " mismatches, %" PRIu64 " basis differences, %.1f s\n",
              index, count, begin, end, checked, mismatches, basis_differs, seconds);
  return mismatches == 0 ? 0 : 1;
}
