// The lock's one verification, alone in its file: a build that verifies
// the hash elsewhere replaces just this.
#include <sodium.h>

#include "circuits/access_hash.h"

namespace toecalc {

bool CodeMatchesHash(const std::string& hash, std::string_view typed) {
  return sodium_init() >= 0 &&
         crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace toecalc
