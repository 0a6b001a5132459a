/*
 * Fills its entries in turn, a miss overwriting the one filled longest ago; equal bytes at another
 * address take their own entry.
 */
#include "console/decoded_texts.h"

#include "console/utf8.h"

namespace toecalc {

std::u32string_view DecodedTexts::Get(std::string_view utf8) {
  for (const Entry& e : entries_) {
    if (e.data == utf8.data() && e.bytes == utf8) return e.text;
  }
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % kEntries;
  e.data = utf8.data();
  e.bytes.assign(utf8);
  FromUtf8(utf8, e.text);
  return e.text;
}

}  // namespace toecalc
