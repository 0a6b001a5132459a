// Typed input for the stream front end, from a string.
#pragma once

#include <string>

#include "frontends/stream_frontend.h"

namespace toecalc::testing {

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  int Get() override {
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1;
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

}  // namespace toecalc::testing
