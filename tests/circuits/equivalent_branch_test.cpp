// Operation 7: the example networks on the answer screen, the refused branch
// counts, the fault stops, the lock and the two configuration messages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "access/access_env.h"
#include "circuits/equivalent_branch.h"
#include "support/dialog_harness.h"

namespace toecalc {
namespace {

using testing::RowsContaining;
using testing::RunDialogWithInput;
using testing::RunResult;

// A code of the tests' own; the lock is opened with it through the
// environment or through a hash in a configuration file.
const std::string kCode = "k7Q";

const std::string kLockPrompt(37, ' ');
const std::string kCountPrompt = "                  ЧИСЛО ПАРАЛЛЕЛЬНЫХ ВЕТВЕЙ:  N = ";
const std::string kBadCount =
    "           Н Е К О Р Р Е К Т Н Ы Й  ВВОД ! ЧИСЛО ВЕТВЕЙ  1 - 10 !";
const std::string kNotSet = "           Код доступа не задан: операция недоступна.";
const std::string kBadSetting = "           Код доступа задан неверно: операция недоступна.";

class EquivalentBranchTest : public testing::AccessEnvTest {
 protected:
  EquivalentBranchTest() : AccessEnvTest("toecalc-op7") {}

  RunResult Run(const std::string& input) {
    const std::string path = shipped();
    return RunDialogWithInput(input, [&path](Console& con, const Constants& k) {
      EquivalentBranchDialogWith(con, k, Given(), path);
    });
  }

  // The answer rows, in order, as the transcript shows them.
  static std::vector<std::string> AnswerRows(const RunResult& r) {
    std::vector<std::string> rows;
    for (const char* label : {"Eэ = ", "Aэ = ", "Rэ = ", "Xэ = "}) {
      for (const auto& row : RowsContaining(r, label)) {
        if (row.find("(эдс") == std::string::npos) rows.push_back(row);
      }
    }
    return rows;
  }
  static std::vector<std::string> Answer(const char* e, const char* a, const char* rr,
                                         const char* x) {
    return {"                             Eэ = " + std::string(e) + " Вольт,",
            "                 АРГУМЕНТ КОМПЛЕКСА ЭКВИВАЛЕНТНОЙ ЭДС: Aэ = " + std::string(a) +
                " Град.",
            "                ЭКВИВАЛЕНТНОЕ АКТИВНОЕ СОПРОТИВЛЕНИЕ:  Rэ = " + std::string(rr) +
                " Ом,",
            "               ЭКВИВАЛЕНТНОЕ РЕАКТИВНОЕ СОПРОТИВЛЕНИЕ: Xэ = " + std::string(x) +
                " Ом."};
  }
  static int Count(const RunResult& r, const std::string& row) {
    return static_cast<int>(std::count(r.rows.begin(), r.rows.end(), row));
  }
};

std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

struct NetworkCase {
  const char* name;
  std::string data;  // N, the EMFs, the current sources, the impedances
  std::vector<const char*> answer;
};

// E and its phase (asked only for a non-zero E), J and its phase, R and X.
const NetworkCase kNetworks[] = {
    {"one_emf", "1\n10\n0\n0\n5\n0\n", {"  10.000", "   0.00", "    5.000", "    0.000"}},
    {"emf_and_reactance",
     "2\n10\n0\n0\n0\n0\n5\n0\n0\n10\n",
     {"   8.944", "  26.57", "    4.000", "    2.000"}},
    {"current_source", "1\n0\n2\n0\n5\n0\n", {"  10.000", "   0.00", "    5.000", "    0.000"}},
    {"no_sources", "1\n0\n0\n3\n4\n", {"   0.000", "  90.00", "    3.000", "    4.000"}},
    {"three_branches",
     "3\n100\n30\n50\n-60\n-20\n0\n0\n1\n90\n0\n10\n10\n20\n-20\n5\n0\n",
     {"  17.082", " -10.65", "    3.607", "    0.328"}},
    // An admittance whose squared modulus is beyond the single range.
    {"tiny_resistance", "1\n1\n0\n0\n1e-20\n0\n", {"   1.000", "   0.00", "    0.000", "    0.000"}},
    // E Y of 1E+40, beyond the single range, is kept in extended precision
    // for the sums (it once stopped with Overflow): Eэ is the EMF itself.
    {"emf_admittance_product_beyond_range", "1\n1e30\n0\n0\n1e-10\n0\n",
     {"% 100.000E+28", "   0.00", "    0.000", "    0.000"}},
    // Eэ = J Z = 1E-7 - j1 lies right of the negative imaginary axis, at
    // -90.00006 degrees (P is not pi); -1E-7 - j1 left of it, at 270.00003.
    {"angle_right_of_minus_90", "1\n0\n1\n0\n1e-7\n-1\n",
     {"   1.000", " -90.00", "    0.000", "   -1.000"}},
    {"angle_left_of_minus_90", "1\n0\n1\n0\n-1e-7\n-1\n",
     {"   1.000", " 270.00", "   -0.000", "   -1.000"}},
    // Phases of a turn and more act as their remainder modulo 360.
    {"phase_turns", "1\n10\n370\n0\n5\n0\n", {"  10.000", "  10.00", "    5.000", "    0.000"}},
    {"phases_many_turns",
     "2\n10\n-725\n2\n3600.5\n0\n0\n3\n4\n1e-30\n2e-30\n",
     {"   2.000", "   0.50", "    0.000", "    0.000"}},
    // A fractional count acts as its whole part.
    {"count_2_5",
     "2.5\n10\n0\n0\n0\n0\n5\n0\n0\n10\n",
     {"   8.944", "  26.57", "    4.000", "    2.000"}},
    // The largest count the tables hold.
    {"count_10_9",
     "10.9\n" + Repeat("0\n", 10) + Repeat("0\n", 10) + Repeat("1\n0\n", 10),
     {"   0.000", "  90.00", "    0.100", "    0.000"}},
};

class EquivalentBranchNetworks : public EquivalentBranchTest,
                                 public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(EquivalentBranchNetworks, ShowsTheAnswer) {
  const NetworkCase& c = GetParam();
  setenv("TOECALC_ACCESS_CODE", kCode.c_str(), 1);
  const RunResult r = Run("\n" + kCode + "\n" + c.data + "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(AnswerRows(r), Answer(c.answer[0], c.answer[1], c.answer[2], c.answer[3]));
}

INSTANTIATE_TEST_SUITE_P(Examples, EquivalentBranchNetworks, ::testing::ValuesIn(kNetworks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquivalentBranchTest, PromptsOfOneBranch) {
  setenv("TOECALC_ACCESS_CODE", kCode.c_str(), 1);
  const RunResult r = Run("\n" + kCode + "\n1\n-10\n45\n2\n30\n5\n-1\n\n");
  ASSERT_EQ(r.status, 0);
  const std::vector<std::string> expected = {
      "                      Введите исходные данные:",
      "",
      kCountPrompt + "? 1",
      "",
      "                  Комплексы действующих значений ЭДС ветвей:",
      "     [модуль комплекса ввести со знаком <плюс>, если ЭДС напpавлена от",
      "      узла <b> (нижний узел) к узлу <a> (верхний узел) ветви, cо знаком",
      "      <минус> - от узла <a> к узлу <b>]",
      "",
      "",
      "                Модуль ЭДС   1  -й ветви : E( 1 ) = ? -10",
      "",
      "    Аpгумент (начальную фазу) в Гpад. ЭДС   1  -й ветви : Фe( 1 ) = ? 45",
      "",
      "",
      "",
      "      Модуль тока ИСТОЧНИКА ТОКА   1  -й ветви :      J( 1 ) = ? 2",
      "",
      "      Аpгумент (начальную фазу) в Гpад. тока ИСТОЧНИКА ТОКА  1  -й ветви :",
      "      Фj( 1 ) = ? 30",
      "",
      "",
      "           Активное сопpотивление   1  -й ветви :  R( 1 ) = ? 5",
      "   Реактивное сопpотивление (с учетом знака)  1  -й ветви :  X( 1 ) = ? -1",
      // The two empty rows after it are cleared away by the answer screen.
      "\f",
  };
  auto at = std::find(r.rows.begin(), r.rows.end(), expected[0]);
  ASSERT_NE(at, r.rows.end());
  ASSERT_GE(r.rows.end() - at, static_cast<long>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(at, at + expected.size()), expected);
}

TEST_F(EquivalentBranchTest, RefusesCountsOutsideOneToTen) {
  setenv("TOECALC_ACCESS_CODE", kCode.c_str(), 1);
  const RunResult r = Run("\n" + kCode + "\n0\n-3\n0.5\n11\n250\n1\n10\n0\n0\n5\n0\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Count(r, kBadCount), 5);
  // Each refusal: the message, an empty row, the same prompt again.
  for (const char* typed : {"0", "-3", "0.5", "11", "250"}) {
    auto at = std::find(r.rows.begin(), r.rows.end(), kCountPrompt + "? " + typed);
    ASSERT_NE(at, r.rows.end()) << typed;
    ASSERT_GE(r.rows.end() - at, 3) << typed;
    EXPECT_EQ(*(at + 1), kBadCount) << typed;
    EXPECT_EQ(*(at + 2), "") << typed;
    EXPECT_EQ((at + 3)->rfind(kCountPrompt + "? ", 0), 0u) << typed;
  }
  EXPECT_EQ(AnswerRows(r), Answer("  10.000", "   0.00", "    5.000", "    0.000"));
}

TEST_F(EquivalentBranchTest, FaultStopsAfterTheLastInput) {
  setenv("TOECALC_ACCESS_CODE", kCode.c_str(), 1);
  struct Case {
    const char* name;
    std::string data;
  } cases[] = {
      {"zero_impedance", "1\n10\n0\n0\n0\n0\n"},
      // Two opposite reactances: the total admittance is zero.
      {"zero_admittance", "2\n0\n0\n0\n0\n0\n10\n0\n-10\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = Run("\n" + kCode + "\n" + c.data);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_NE(r.fault.find(" in module QUNDRAL  at address "), std::string::npos) << c.name;
    EXPECT_TRUE(AnswerRows(r).empty()) << c.name;
  }
}

TEST_F(EquivalentBranchTest, LockAsksAgainUntilTheCodeMatches) {
  struct Case {
    const char* name;
    std::string setting;  // "env" or "hash"
    std::vector<std::string> attempts;  // each answers one lock prompt
    int prompts;                        // lock prompts shown
  } cases[] = {
      {"right_code", "env", {kCode}, 1},
      {"wrong_code", "env", {"abc", kCode}, 2},
      {"wrong_case", "env", {"K7q", "K7Q", kCode}, 3},
      {"wrong_order", "env", {"Q7k", kCode}, 2},
      {"hash_right_code", "hash", {kCode}, 1},
      {"hash_wrong_case", "hash", {"K7Q", kCode}, 2},
  };
  for (const auto& c : cases) {
    if (c.setting == "env") {
      setenv("TOECALC_ACCESS_CODE", kCode.c_str(), 1);
    } else {
      unsetenv("TOECALC_ACCESS_CODE");
      WriteUserConfig("access_code_hash = " + FastHash(kCode) + "\n");
    }
    std::string input;
    for (const auto& a : c.attempts) input += "\n" + a + "\n";
    const RunResult r = Run(input + "1\n10\n0\n0\n5\n0\n\n");
    EXPECT_EQ(r.status, 0) << c.name;
    // The lock's blank prompt and FinishRun's look alike: one more.
    EXPECT_EQ(Count(r, kLockPrompt + "?"), c.prompts + 1) << c.name;
    EXPECT_EQ(RowsContaining(r, kCountPrompt).size(), 1u) << c.name;
    EXPECT_EQ(r.transcript.find(kCode), std::string::npos) << c.name << ": code shown";
  }
}

TEST_F(EquivalentBranchTest, RightCodeNeedsNoEnter) {
  setenv("TOECALC_ACCESS_CODE", kCode.c_str(), 1);
  // The three keys, and at once the number of branches on the same line.
  const RunResult r = Run("\n" + kCode + "1\n10\n0\n0\n5\n0\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Count(r, kCountPrompt + "? 1"), 1);
  EXPECT_EQ(AnswerRows(r), Answer("  10.000", "   0.00", "    5.000", "    0.000"));
}

TEST_F(EquivalentBranchTest, CyrillicCodeCountsCharacters) {
  setenv("TOECALC_ACCESS_CODE", "жЖ9", 1);
  const RunResult r = Run("\nжж9\n\nжЖ9\n1\n10\n0\n0\n5\n0\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Count(r, kLockPrompt + "?"), 3);
  EXPECT_EQ(AnswerRows(r).size(), 4u);
}

TEST_F(EquivalentBranchTest, ConfigurationMessagesEndTheOperation) {
  struct Case {
    const char* name;
    const char* env;  // nullptr: unset
    std::string user;
    std::string shipped;
    const std::string* message;
    // Where a configuration file broke the setting, the row below the
    // message names it: the file's name and these words (nullptr: no row).
    const char* where;
  } cases[] = {
      {"nothing_anywhere", nullptr, "", "", &kNotSet, nullptr},
      {"empty_env_counts_as_unset", "", "", "# nothing here\n", &kNotSet, nullptr},
      {"env_too_short", "ab", "", "", &kBadSetting, nullptr},
      {"env_too_long", "abcd", "", "", &kBadSetting, nullptr},
      {"clear_text_line", nullptr, "access_code = k7Q\n", "", &kBadSetting, nullptr},
      {"bad_hash", nullptr, "access_code_hash = k7Q\n", "", &kBadSetting, nullptr},
      {"clear_text_shipped", nullptr, "", "access_code = k7Q\n", &kBadSetting, nullptr},
      {"key_in_another_case", nullptr, "# mine\nAccess_Code_Hash = x\n", "", &kBadSetting,
       ", строка 2: ключ Access_Code_Hash нужно писать так: access_code_hash"},
      {"key_twice", nullptr, "access_code_hash = x\n\naccess_code_hash = y\n", "", &kBadSetting,
       ", строка 3: ключ access_code_hash уже задан в строке 1"},
  };
  for (const auto& c : cases) {
    UseSetting(c.env, c.user, c.shipped);
    const RunResult r = Run("\n");
    EXPECT_EQ(r.status, 0) << c.name;
    const std::vector<std::string> expected = {
        "      ПРЕОБРАЗОВАНИЕ СХЕМЫ С ПАРАЛЛЕЛЬНЫМ СОЕДИНЕНИЕМ  N  ВЕТВЕЙ С ИСТОЧНИКАМИ",
        "      СИНУСОИДАЛЬНЫХ ЭДС И ТОКА И КОМПЛЕКСНЫМИ СОПРОТИВЛЕНИЯМИ В ЭКВИВАЛЕНТНУЮ",
        "                            СХЕМУ С ОДНОЙ ВЕТВЬЮ",
        "",
        *c.message,
    };
    auto at = std::find(r.rows.begin(), r.rows.end(), expected[0]);
    ASSERT_NE(at, r.rows.end()) << c.name;
    ASSERT_GE(r.rows.end() - at, static_cast<long>(expected.size())) << c.name;
    EXPECT_EQ(std::vector<std::string>(at, at + expected.size()), expected) << c.name;
    at += static_cast<long>(expected.size());
    // The file's problem, wrapped at the screen's edge like any long line.
    std::string where;
    while (at != r.rows.end() && !at->empty()) where += *at++;
    EXPECT_EQ(where, c.where == nullptr ? "" : "           " + user_config().string() + c.where)
        << c.name;
    const std::vector<std::string> finish = {"", "", "", "", kLockPrompt + "?"};  // FinishRun
    ASSERT_GE(r.rows.end() - at, static_cast<long>(finish.size())) << c.name;
    EXPECT_EQ(std::vector<std::string>(at, at + finish.size()), finish) << c.name;
    EXPECT_TRUE(RowsContaining(r, kCountPrompt).empty()) << c.name;
  }
}

}  // namespace
}  // namespace toecalc
