#include "console/result_record.h"

#include <algorithm>

#include "numbers/formats.h"

namespace toecalc {

ResultRecord PartsResult(int operation, std::string quantity, float re, float im) {
  ResultRecord r;
  r.operation = operation;
  r.quantity = std::move(quantity);
  r.re = re;
  r.im = im;
  return r;
}

ResultRecord ComplexResult(int operation, std::string quantity, float re, float im,
                           float modulus, float angle_deg) {
  ResultRecord r = PartsResult(operation, std::move(quantity), re, im);
  r.modulus = modulus;
  r.angle_deg = angle_deg;
  return r;
}

ResultText& ResultText::Text(std::string_view text) {
  text_ += text;
  return *this;
}

ResultText& ResultText::Picture(std::string_view picture, float value) {
  text_ += PictureFormat(picture, value);
  return *this;
}

ResultText& ResultText::Free(float value) {
  text_ += FreeFormat(value);
  return *this;
}

std::string ResultText::Trimmed() const {
  const std::size_t first = text_.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text_.substr(first, text_.find_last_not_of(' ') - first + 1);
}

std::string AlgebraicText(std::string_view picture, float re, std::string_view joiner,
                          float im_shown) {
  return ResultText().Picture(picture, re).Text(joiner).Picture(picture, im_shown).Trimmed();
}

std::string ResultText::Name() const {
  std::string name = text_;
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

}  // namespace toecalc
