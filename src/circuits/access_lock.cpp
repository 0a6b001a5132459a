/*
 * Holds the caller in a loop with no limit on tries.
 */
#include "circuits/access_lock.h"

#include "access/access_code.h"
#include "access/code_match.h"
#include "circuits/circuits_texts.h"

namespace toecalc {

void AccessLock(Console& con, const AccessSetting& setting) {
  for (;;) {
    con.BlankLines(3);
    con.InputReal(circuits_texts::equivalent_branch::kLockPrompt);
    std::u32string keys = con.ReadKeys(static_cast<int>(kAccessCodeLength));
    const bool open = AccessCodeMatches(setting, keys);
    // Comes before the return so that matching keys are wiped too, not just wrong ones.
    Wipe(keys);
    if (open) return;
  }
}

}  // namespace toecalc
