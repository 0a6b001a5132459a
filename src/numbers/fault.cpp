/*
 * Turns a fault kind and a source location into a thrown Fault, and supplies the texts that
 * describe it. RaiseFault throws what MakeFault builds, and FaultAddress later formats the two
 * numbers carried by the exception.
 */
#include "numbers/fault.h"

#include <cstdio>

namespace toecalc {

std::string_view FaultMessage(FaultKind kind) {
  switch (kind) {
    case FaultKind::kDivisionByZero: return "Division by zero";
    case FaultKind::kOverflow: return "Overflow";
    case FaultKind::kIllegalFunctionCall: return "Illegal function call";
    case FaultKind::kSubscriptOutOfRange: return "Subscript out of range";
    case FaultKind::kOutOfMemory: return "Out of memory";
  }
  // Each enumerator returns above, so this serves just a value outside the enumeration.
  return "Overflow";
}

std::string_view FaultMeaning(FaultKind kind) {
  switch (kind) {
    case FaultKind::kDivisionByZero: return "деление на нуль";
    case FaultKind::kOverflow: return "переполнение";
    case FaultKind::kIllegalFunctionCall: return "недопустимый вызов функции";
    case FaultKind::kSubscriptOutOfRange: return "индекс вне допустимых границ";
    case FaultKind::kOutOfMemory: return "не хватает памяти";
  }
  return "переполнение";
}

Fault MakeFault(FaultKind kind, std::source_location where) {
  // The segment names the source file, the offset its line: stable across
  // runs, and enough to find the failing step.
  std::uint32_t hash = 2166136261u;
  for (const char* p = where.file_name(); *p != '\0'; ++p) {
    // The cast keeps bytes above 127 from being sign-extended into the hash.
    hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
  }
  // Folds the upper half into the lower before the cast drops it: 0x12345678 gives 0x444C.
  const auto segment = static_cast<std::uint16_t>(hash ^ (hash >> 16));
  const auto offset = static_cast<std::uint16_t>(where.line());
  return Fault{kind, segment, offset};
}

void RaiseFault(FaultKind kind, std::source_location where) {
  throw MakeFault(kind, where);
}

std::string FaultAddress(const Fault& fault) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", unsigned{fault.segment},
                unsigned{fault.offset});
  return text;
}

}  // namespace toecalc
