// The CSV row and the page's JSON of a result: quoting, the 9 digits that
// read back as the stored single, empty fields and nulls for parts a result
// has not, and no row for an operand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "console/result_record.h"
#include "console/results_csv.h"

namespace toecalc {
namespace {

// Works on its own copy of the record, so the result of ComplexResult or PartsResult can be given
// a quantity inside one expression.
ResultRecord Named(ResultRecord r, std::string quantity) {
  r.quantity = std::move(quantity);
  return r;
}

// The operation is fixed at 3, so each row built here starts with "3,". NumbersReadBackAsTheSingle
// counts on that prefix when it cuts out a field.
ResultRecord Complex(std::string quantity, float re, float im, float mod, float angle) {
  return Named(ComplexResult(3, re, im, mod, angle), std::move(quantity));
}

TEST(ResultsCsv, Rows) {
  ResultRecord real;
  real.operation = 2;
  real.quantity = "X(12)";
  // No modulus or angle is set and im stays unset too, so three empty fields follow 2.5 in the
  // expected row.
  real.re = 2.5f;
  // PartsResult has only the two parts, so modulus and angle come out as empty fields, not as
  // zeros.
  ResultRecord impedance = Named(PartsResult(7, 3.60655737f, -0.327868849f), "Zэ");
  const struct {
    ResultRecord record;
    std::string row;
  } cases[] = {
      {real, "2,X(12),2.5,,,\n"},
      {Complex("F", 3, -4, 5, -53.1301422f), "3,F,3,-4,5,-53.1301422\n"},
      {Complex("X(1)", 0.1f, -0.0f, 1e-45f, 90), "3,X(1),0.100000001,-0,1.40129846e-45,90\n"},
      {Complex("F", std::numeric_limits<float>::max(), 0, 0, 0),
       "3,F,3.40282347e+38,0,0,0\n"},
      {impedance, "7,Zэ,3.60655737,-0.327868849,,\n"},
      {Complex("a,b", 1, 1, 1, 1), "3,\"a,b\",1,1,1,1\n"},
      {Complex("say \"j\"", 1, 1, 1, 1), "3,\"say \"\"j\"\"\",1,1,1,1\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvRow(c.record), c.row) << c.row;
}

// Each number of a row reads back as exactly the single it came from.
TEST(ResultsCsv, NumbersReadBackAsTheSingle) {
  // The literals are rounded to singles first: 16777217 is 2^24 + 1, which a single cannot hold,
  // and 1e-45f is the smallest subnormal.
  for (float v : {0.1f, 1.0f / 3, -53.1301422f, 1e-38f, 1e-45f, 16777217.0f, 3.4e38f}) {
    const std::string row = CsvRow(Complex("F", v, 0, 0, 0));
    // "3,F," takes indices 0 to 3, so re starts at 4 and runs to the next comma. For 0.1f that
    // comma is at 15, which gives the 11 characters of 0.100000001.
    const std::string field = row.substr(4, row.find(',', 4) - 4);
    EXPECT_EQ(std::strtof(field.c_str(), nullptr), v) << field;
  }
}

TEST(ResultsCsv, OperandsHaveNoRow) {
  ResultRecord operand = Named(PartsResult(1, 1, 2), "Z1");
  operand.operand = true;
  EXPECT_EQ(CsvRow(operand), "");
  struct Text : ByteSink {
    void Write(std::string_view bytes) override { text += bytes; }
    std::string text;
  } out;
  CsvResults csv(out);
  // Start writes the heading row, so it has to come before the first Add.
  csv.Start();
  csv.Add(operand);
  csv.Add(Complex("F", 1, 2, 3, 4));
  // The sink is read with no flush or close in between, so a row must have reached it by the time
  // Add returns.
  EXPECT_EQ(out.text, "operation,quantity,re,im,modulus,angle_deg\n3,F,1,2,3,4\n");
}

TEST(ResultsJson, Objects) {
  ResultRecord f = Named(ComplexResult(1, 1.5f, -2, 2.5f, -53.1301422f), "F");
  f.algebraic = "1.50000E+00 - j  2.00000E+00";
  f.exponential = "2.50000E+00 e^j -53.130";
  EXPECT_EQ(ResultJson(f),
            "{\"operation\":1,\"quantity\":\"F\",\"re\":1.5,\"im\":-2,\"modulus\":2.5,"
            "\"angle_deg\":-53.1301422,\"algebraic\":\"1.50000E+00 - j  2.00000E+00\","
            "\"exponential\":\"2.50000E+00 e^j -53.130\",\"operand\":false,"
            "\"csv\":\"1,F,1.5,-2,2.5,-53.1301422\\n\"}");
  // A quote and a backslash in the name must each gain a backslash, or the object would not parse.
  ResultRecord operand = Named(PartsResult(1, 0, 1), "Z\"1\\");
  operand.operand = true;
  EXPECT_EQ(ResultJson(operand),
            "{\"operation\":1,\"quantity\":\"Z\\\"1\\\\\",\"re\":0,\"im\":1,\"modulus\":null,"
            "\"angle_deg\":null,\"algebraic\":\"\",\"exponential\":\"\",\"operand\":true,"
            "\"csv\":\"\"}");
}

}  // namespace
}  // namespace toecalc
