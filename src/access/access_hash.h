// The Argon2id hash (libsodium crypto_pwhash_str) under which the access code
// is kept on disk: checking a stored one, making a new one, and the one
// verification the lock needs.
#pragma once

#include <string>
#include <string_view>

namespace toecalc {

// A well-formed Argon2id string whose memory and operations costs stay
// within libsodium's moderate limits: a verification of it is bounded.
bool IsUsableHash(const std::string& hash);

// Whether the memory one verification of a usable hash needs can be had
// now: after a failed verification it tells "no memory" from "wrong code".
bool HashMemoryAvailable(const std::string& hash);

// A new hash of the code at the interactive cost; false when libsodium
// could not be set up or memory is lacking.
bool HashNewCode(std::string_view code, std::string& hash);

enum class HashVerdict {
  kMatch,
  kNoMatch,
  kNoMemory,  // the verification could not get its memory: no verdict
};

// The lock's one verification: the typed code (UTF-8) against `hash`.
HashVerdict VerifyCode(const std::string& hash, std::string_view typed);

}  // namespace toecalc
