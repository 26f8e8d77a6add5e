#include <gtest/gtest.h>

#include "platform/collation.h"
#include "tests/engine/test_language.h"
#include "tests/support/result_lines.h"

namespace mq {
namespace {

// Translation of 8-bit text with the test language, results read as UTF-8.
class TranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadLanguage("english");
    ASSERT_TRUE(engine.Report().Empty());
  }

  std::vector<std::string> Translated(const std::string& utf8Text) {
    platform::StringList results;
    EXPECT_TRUE(engine.Translate(platform::FromUtf8(utf8Text, 1252).value(), results));
    return testing::ResultLines(results);
  }

  testing::TestLanguage language;
  LinearMorvalquine engine{language.dir.Path().string()};
};

using testing::Lines;

TEST_F(TranslateTest, NothingLoadedOrEmptyText) {
  LinearMorvalquine empty;
  platform::StringList results;
  results.Add("kept");
  EXPECT_FALSE(empty.Translate("Tess\r\n", results));
  EXPECT_FALSE(engine.Translate("", results));
  ASSERT_EQ(results.Count(), 1);
  EXPECT_EQ(results[0], "kept");
}

TEST_F(TranslateTest, CaseIsRestoredFromTheInput) {
  struct Case {
    std::string text;
    Lines lines;
  };
  Case cases[] = {
      {"Tess\r\n", {"Тесс\r\n"}},
      {"TESS\r\n", {"ТЕСС\r\n"}},
      {"tess\r\n", {"тесс\r\n"}},
      {"tESS\r\n", {"тесс\r\n"}},
      {"T\r\n", {"Т\r\n"}},
      {"PARIS paris Paris\r\n", {"ПАРИЖ париж Париж\r\n"}},
      // An uncovered first letter: the gap keeps its place, the rest is small.
      {"Hank\r\n", {"_анк\r\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Translated(c.text), c.lines) << c.text;
}

TEST_F(TranslateTest, SyllablesAndStressDecideVowels) {
  struct Case {
    std::string text;
    Lines lines;
  };
  Case cases[] = {
      // o stressed on the third vowel from the end, unstressed o reads А
      {"Monotony\r\n", {"Манотани\r\n", "Манотаны\r\n"}},
      // e in an open syllable reads И, in a closed one Е
      {"Tess Leni\r\n", {"Тесс Лини\r\n"}},
      // word-start e, and the ending table
      {"easy Tomson\r\n", {"эаси Томсан\r\n", "эасы Томсан\r\n"}},
      {"Macbeth\r\n", {"Макбет_\r\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Translated(c.text), c.lines) << c.text;
}

TEST_F(TranslateTest, ExceptionsMultiplyTheLinesAndAllAreSorted) {
  EXPECT_EQ(Translated("Kate\r\n"), (Lines{"Кейт\r\n", "Кэйт\r\n"}));
  EXPECT_EQ(Translated("Kate, Kate y\r\n"),
            (Lines{"Кейт, Кейт и\r\n", "Кейт, Кейт ы\r\n", "Кейт, Кэйт и\r\n", "Кейт, Кэйт ы\r\n",
                   "Кэйт, Кейт и\r\n", "Кэйт, Кейт ы\r\n", "Кэйт, Кэйт и\r\n", "Кэйт, Кэйт ы\r\n"}));
}

TEST_F(TranslateTest, CapitalsWrittenInsideAnExceptionStay) {
  struct Case {
    std::string text;
    Lines lines;
  };
  Case cases[] = {
      {"Nitta\r\n", {"Улан-Батор\r\n"}},
      {"Rostok\r\n", {"Ростов-на-Дону\r\n"}},
      {"ROSTOK\r\n", {"РОСТОВ-НА-ДОНУ\r\n"}},
      {"rostok Nitta\r\n", {"ростов-на-дону Улан-Батор\r\n"}},
      // Written without inner capitals, the form is capitalised as before.
      {"Paris\r\n", {"Париж\r\n"}},
      // The words after it keep their own case.
      {"Nitta tess Kate\r\n", {"Улан-Батор тесс Кейт\r\n", "Улан-Батор тесс Кэйт\r\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Translated(c.text), c.lines) << c.text;
}

TEST_F(TranslateTest, SeparatorsPassThroughUnchanged) {
  EXPECT_EQ(Translated("  , 1-2!\r\n"), (Lines{"  , 1-2!\r\n"}));
  EXPECT_EQ(Translated(" tess Kate\r\n"), (Lines{" тесс Кейт\r\n", " тесс Кэйт\r\n"}));
  // A typed "<" or ">" is a character, not a word marker.
  EXPECT_EQ(Translated("<Tess> a>b<c\r\n"), (Lines{"<Тесс> а>б<к\r\n"}));
  EXPECT_EQ(Translated("Tess\r\nTess\r\n"), (Lines{"Тесс\r\nТесс\r\n"}));
}

TEST_F(TranslateTest, LinesEqualApartFromCaseAreDroppedAndTheFirstStays) {
  platform::StringList results;
  results.SetCompare(platform::RussianCollation());
  ASSERT_TRUE(engine.Translate("tess\r\n", results));
  ASSERT_TRUE(engine.Translate("TESS\r\n", results));
  ASSERT_TRUE(engine.Translate("Kate\r\n", results));
  ASSERT_EQ(results.Count(), 3);
  EXPECT_EQ(platform::ToUtf8(results[0], 1251), "Кейт\r\n");
  EXPECT_EQ(platform::ToUtf8(results[1], 1251), "Кэйт\r\n");
  EXPECT_EQ(platform::ToUtf8(results[2], 1251), "тесс\r\n");
}

TEST_F(TranslateTest, ManyAmbiguousWordsStopAtTheLimitAndSaySo) {
  std::string text;
  for (int i = 0; i < 14; ++i) text += "y ";  // 2^14 readings
  text += "\r\n";
  platform::StringList results;
  TranslateReport report;
  ASSERT_TRUE(engine.Translate(text, results, &report));
  EXPECT_TRUE(report.truncated);
  EXPECT_LE(results.Count(), kMaxResultLines);
  EXPECT_GT(results.Count(), 0);

  // Words with two listed forms multiply the alternatives before any rule
  // runs; they stop at the limit too.
  std::string kates;
  for (int i = 0; i < 20; ++i) kates += "Kate ";
  platform::StringList cut;
  TranslateReport exceptionsReport;
  ASSERT_TRUE(engine.Translate(kates + "\r\n", cut, &exceptionsReport));
  EXPECT_TRUE(exceptionsReport.truncated);
  EXPECT_LE(cut.Count(), kMaxResultLines);
  EXPECT_GT(cut.Count(), 0);

  TranslateReport small;
  platform::StringList few;
  ASSERT_TRUE(engine.Translate("y y\r\n", few, &small));
  EXPECT_FALSE(small.truncated);
  EXPECT_EQ(few.Count(), 4);
}

}  // namespace
}  // namespace mq
