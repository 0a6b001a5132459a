#include "access/code_match.h"

#include <sodium.h>

#include <source_location>

#include "access/access_code.h"
#include "access/access_hash.h"
#include "console/utf8.h"
#include "numbers/fault.h"

namespace toecalc {

bool AccessCodeMatches(const AccessSetting& setting, const std::u32string& keys) {
  if (keys.size() != kAccessCodeLength) return false;
  switch (setting.kind) {
    case AccessSettingKind::kCode: {
      auto code = DecodeStrict(setting.value);
      const bool ok = code && code->size() == keys.size() &&
                      sodium_memcmp(code->data(), keys.data(),
                                    keys.size() * sizeof(char32_t)) == 0;
      if (code) Wipe(*code);
      return ok;
    }
    case AccessSettingKind::kHash: {
      std::string typed = ToUtf8(keys);
      const HashVerdict verdict = VerifyCode(setting.value, typed);
      Wipe(typed);
      // A lock that can never open for want of memory must say so: the
      // Out of memory fault, which nothing typed caused.
      if (verdict == HashVerdict::kNoMemory) {
        Fault fault = MakeFault(FaultKind::kOutOfMemory, std::source_location::current());
        fault.input_caused = false;
        throw fault;
      }
      return verdict == HashVerdict::kMatch;
    }
    default:
      return false;
  }
}

}  // namespace toecalc
