// The lock's one verification, alone in its file: a build that verifies
// the hash elsewhere replaces just this.
#include <sodium.h>

#include "circuits/access_hash.h"

namespace toecalc {

HashVerdict VerifyCode(const std::string& hash, std::string_view typed) {
  if (sodium_init() >= 0 &&
      crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0) {
    return HashVerdict::kMatch;
  }
  // libsodium answers a failed allocation as it answers a wrong code.
  return HashMemoryAvailable(hash) ? HashVerdict::kNoMatch : HashVerdict::kNoMemory;
}

}  // namespace toecalc
