/*
 * Checks how the worked steps of a calculation become text. Numbers are first formatted as TeX,
 * with a power of ten in place of an E exponent, and are bracketed where a formula needs it. A
 * StepGroup then collects notes and steps through chained calls, and the whole group is written as
 * Markdown or as JSON. In both forms the non-empty parts of a step are joined by equals signs.
 */
#include "console/steps.h"

#include <gtest/gtest.h>

#include <string>

#include "console/steps_markdown.h"

namespace toecalc {
namespace {

TEST(StepNumbers, KeepTheDigitsOfTheirFormatInTheLayoutOfAFormula) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {StepPicture("##.#####^^^^", 1.7320513f), "1.73205"},
      {StepPicture("##.#####^^^^", 123.456f), "1.23456 \\cdot 10^{2}"},
      {StepPicture("##.#####^^^^", -0.00125f), "-1.25000 \\cdot 10^{-3}"},
      {StepPicture("####.###", -0.5f), "-0.500"},
      {StepPicture("####.###", 123456.f), "123456.000"},  // too wide: the mark dropped
      {StepValue(0.5f), "0.5000000"},
      {StepValue(-0.25f), "-0.2500000"},
      {StepValue(30.f), "30"},
      {StepValue(1.0000001f), "1.000000"},  // not a whole number, though it rounds to one
      {StepValue(1e7f), "1.000000 \\cdot 10^{7}"},
      {StepValue(12345678.f), "1.234568 \\cdot 10^{7}"},
      {StepValue(0.017453279346227646f), "1.745328 \\cdot 10^{-2}"},
      {StepValue(3e39L), "3.000000 \\cdot 10^{39}"},  // a work value beyond the singles
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // StepFree keeps a seven-digit whole number as it is, where StepValue above turns 1e7 into a
  // power of ten.
  EXPECT_EQ(StepFree(0.5f), "0.5");  // as the screen's free format: no digits added
  EXPECT_EQ(StepFree(-1234567.f), "-1234567");
  // A minus sign or a power of ten calls for brackets, since a square or a product sign next to
  // the bare text would apply to part of it. A plain 2 needs none.
  EXPECT_EQ(Operand("-0.5"), "(-0.5)");
  EXPECT_EQ(Operand("2"), "2");
  EXPECT_EQ(Operand("1.5 \\cdot 10^{-7}"), "(1.5 \\cdot 10^{-7})");
}

TEST(StepsMarkdownTest, AHeadingPerResultAndAFormulaLinePerStep) {
  StepGroup group{1, "F", {}};
  // Note adds a paragraph without a formula. Add takes caption, formula, substituted form and
  // value; the second step leaves two of them empty, and its line must show no stray equals sign.
  group.Note("Число задано в алгебраической форме.")
      .Add("Модуль", "Z = \\sqrt{a^{2} + b^{2}}", "\\sqrt{3^{2} + 4^{2}}", "5")
      .Add("Выбор", "", "", "\\varphi = \\varphi'");
  EXPECT_EQ(StepsMarkdown(group),
            "\n## Операция 1: F\n"
            "\nЧисло задано в алгебраической форме.\n"
            "\nМодуль\n\n$$Z = \\sqrt{a^{2} + b^{2}} = \\sqrt{3^{2} + 4^{2}} = 5$$\n"
            "\nВыбор\n\n$$\\varphi = \\varphi'$$\n");
  EXPECT_EQ(StepsJson(StepGroup{4, "Sh(X)", {{"a \"b\"", "x", "", "1"}}}),
            "{\"operation\":4,\"quantity\":\"Sh(X)\",\"heading\":\"Операция 4: Sh(X)\","
            "\"steps\":[{\"caption\":\"a \\\"b\\\"\","
            "\"formula\":\"x\",\"substituted\":\"\",\"value\":\"1\",\"tex\":\"x = 1\"}]}");
}

}  // namespace
}  // namespace toecalc
