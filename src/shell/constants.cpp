/*
 * Rounds P to single first, then derives DEG from that rounded value.
 */
#include "shell/constants.h"

#include "numbers/arith.h"

namespace toecalc {

Constants MenuConstants() {
  Constants k;
  k.P = Store(3.14159L);
  k.DEG = Store(Ext(k.P) / 180);
  return k;
}

}  // namespace toecalc
