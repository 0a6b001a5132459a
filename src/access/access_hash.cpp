#include "access/access_hash.h"

#include <sodium.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace toecalc {
namespace {

struct HashCost {
  std::uint64_t memory_kib;
  std::uint64_t ops;
};

bool SodiumReady() { return sodium_init() >= 0; }

// Reads "<key><number><end>" at the front of `s` and moves past it.
bool TakeField(std::string_view& s, std::string_view key, char end, std::uint64_t& value) {
  if (s.substr(0, key.size()) != key) return false;
  s.remove_prefix(key.size());
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || ptr == s.data() || ptr == s.data() + s.size() || *ptr != end) {
    return false;
  }
  s.remove_prefix(static_cast<std::size_t>(ptr - s.data()) + 1);
  return true;
}

// The costs written in "$argon2id$v=19$m=65536,t=2,p=1$salt$hash".
std::optional<HashCost> CostOf(std::string_view hash) {
  std::uint64_t version, memory, ops, lanes;
  std::string_view s = hash;
  if (!TakeField(s, "$argon2id$v=", '$', version) || !TakeField(s, "m=", ',', memory) ||
      !TakeField(s, "t=", ',', ops) || !TakeField(s, "p=", '$', lanes)) {
    return std::nullopt;
  }
  return HashCost{memory, ops};
}

}  // namespace

bool IsUsableHash(const std::string& hash) {
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || !SodiumReady()) return false;
  // needs_rehash tells a malformed string (-1) from a hash with other
  // parameters (1); verify alone would just never match.
  if (crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE) == -1) {
    return false;
  }
  // Every attempt at the lock pays the cost the string asks for.
  const std::optional<HashCost> cost = CostOf(hash);
  return cost && cost->memory_kib <= crypto_pwhash_MEMLIMIT_MODERATE / 1024 &&
         cost->ops <= crypto_pwhash_OPSLIMIT_MODERATE;
}

bool HashMemoryAvailable(const std::string& hash) {
  const std::optional<HashCost> cost = CostOf(hash);
  if (!cost || cost->memory_kib > crypto_pwhash_MEMLIMIT_MODERATE / 1024) return false;
  // Called through a volatile pointer, so that the pair is not optimised away.
  void* (*volatile allocate)(std::size_t) = std::malloc;
  void* block = allocate(static_cast<std::size_t>(cost->memory_kib) * 1024);
  std::free(block);
  return block != nullptr;
}

bool HashNewCode(std::string_view code, std::string& hash) {
  if (!SodiumReady()) return false;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return false;
  }
  hash = out;
  return true;
}

HashVerdict VerifyCode(const std::string& hash, std::string_view typed) {
  if (SodiumReady() &&
      crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0) {
    return HashVerdict::kMatch;
  }
  // libsodium answers a failed allocation as it answers a wrong code.
  return HashMemoryAvailable(hash) ? HashVerdict::kNoMatch : HashVerdict::kNoMemory;
}

}  // namespace toecalc
