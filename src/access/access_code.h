// The access code that guards operation 7, as a text: what makes a code
// usable, and wiping it from memory. The code is a secret: it is never
// shown, never written anywhere in the clear, and where it is kept on disk
// only its Argon2id hash is stored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toecalc {

constexpr std::size_t kAccessCodeLength = 3;

// Why a code cannot be typed at the lock.
enum class CodeProblem {
  kNone,
  kNotUtf8,     // a broken byte sequence is no character at all
  kUntypable,   // a combining mark or another character that no key types by itself
  kInvisible,   // a character that shows nothing (visible_char.h)
  kBlankAtEnd,  // a blank first or last: too easily lost or added
  kLength,      // not exactly three characters
};

// The code is UTF-8; each character must be one that a key of the terminal
// types by itself.
CodeProblem CheckCode(std::string_view code);

// The characters of strict UTF-8 text, or nothing for broken text.
std::optional<std::u32string> DecodeStrict(std::string_view text);

// Overwrites the characters before letting go of them.
void Wipe(std::string& s);
void Wipe(std::u32string& s);

}  // namespace toecalc
