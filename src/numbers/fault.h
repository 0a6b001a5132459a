// Faults end the program through the fault stop; they travel to the top of
// the program as exceptions and no dialog catches them.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace toecalc {

enum class FaultKind {
  kDivisionByZero,
  kOverflow,
  kIllegalFunctionCall,
  kSubscriptOutOfRange,
  kOutOfMemory,
};

// The English message of the report row.
std::string_view FaultMessage(FaultKind kind);

// The same in Russian, for the line on standard error after the terminal is
// given back ("деление на нуль").
std::string_view FaultMeaning(FaultKind kind);

struct Fault {
  FaultKind kind;
  // The code location of the failing step: shown as SSSS:OOOO in the report.
  std::uint16_t segment;
  std::uint16_t offset;
  // The typed data led to it (most faults): the line on standard error
  // then says to check them.
  bool input_caused = true;
};

// Builds the fault for the failing step at `where` (file and line decide the
// code location, so the same step always reports the same address).
Fault MakeFault(FaultKind kind, std::source_location where);

[[noreturn]] void RaiseFault(FaultKind kind, std::source_location where);

// "hhhh:hhhh", upper-case hexadecimal.
std::string FaultAddress(const Fault& fault);

}  // namespace toecalc
