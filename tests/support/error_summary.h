// The spread of the errors a reference test measured, recorded with the
// test's result (--gtest_output=xml shows it) so that figures can be quoted
// without a separate program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace toecalc::testing {

inline void RecordErrorSpread(const std::string& name, std::vector<long double> errors) {
  if (errors.empty()) return;
  std::sort(errors.begin(), errors.end());
  std::ostringstream text;
  text << errors.front() << " / " << errors[errors.size() / 2] << " / " << errors.back();
  ::testing::Test::RecordProperty(name + "_min_median_max", text.str());
}

}  // namespace toecalc::testing
