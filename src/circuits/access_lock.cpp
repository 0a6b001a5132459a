#include "circuits/access_lock.h"

#include "access/access_code.h"
#include "access/code_match.h"

namespace toecalc {

void AccessLock(Console& con, const AccessSetting& setting) {
  for (;;) {
    con.BlankLines(3);
    con.InputReal("                                     ");
    std::u32string keys = con.ReadKeys(static_cast<int>(kAccessCodeLength));
    const bool open = AccessCodeMatches(setting, keys);
    Wipe(keys);
    if (open) return;
  }
}

}  // namespace toecalc
