// Texts no one types but anyone can paste: a megabyte, nothing but ambiguous
// words, NUL bytes and lone CRs, words of ten thousand letters. Each comes
// back as lines, in the window's pipeline (TranslateUnicode) as in the
// engine, with the cut said where the forms are too many, and with nothing
// of the text lost.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/unicode_translation.h"
#include "tests/engine/test_language.h"
#include "tests/support/result_lines.h"

namespace mq {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// `unit` repeated, joined by `separator`, to at least `size` bytes.
std::string Repeated(const std::string& unit, const std::string& separator, std::size_t size) {
  std::string text = unit;
  while (text.size() < size) text += separator + unit;
  return text;
}

std::size_t Count(const std::string& text, const std::string& unit, const std::string& separator) {
  return (text.size() + separator.size()) / (unit.size() + separator.size());
}

class HostileTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadLanguage("english");
    ASSERT_EQ(engine.State(), LoadState::Loaded);
  }

  // Every form of a short text, as the window shows them.
  std::set<std::string> Forms(const std::string& utf8) {
    UnicodeTranslation translation = TranslateUnicode(engine, utf8);
    EXPECT_FALSE(translation.truncated) << utf8;
    return {translation.lines.begin(), translation.lines.end()};
  }

  // Every line of `translation` is `count` pieces separated by `separator`,
  // each one of the forms of the unit alone.
  void ExpectEveryPieceIsAForm(const UnicodeTranslation& translation, const std::set<std::string>& forms,
                               char separator, std::size_t count) {
    ASSERT_FALSE(translation.lines.empty());
    ASSERT_LE(translation.lines.size(), static_cast<std::size_t>(kMaxResultLines));
    for (const std::string& line : translation.lines) {
      const std::vector<std::string> pieces = Split(line, separator);
      ASSERT_EQ(pieces.size(), count);
      for (const std::string& piece : pieces) ASSERT_EQ(forms.count(piece), 1u) << piece;
    }
  }

  testing::TestLanguage language;
  LinearMorvalquine engine{language.dir.Path().string()};
};

TEST_F(HostileTextTest, MegabyteOfAmbiguousLinesInTheWindowsPipeline) {
  // Kate has two listed forms, y two readings, Monotony two: 2^3 forms a
  // line, and 2^(3 x 40,000) for the text.
  const std::string unit = "Kate y Monotony, Tess";
  const std::set<std::string> forms = Forms(unit);
  ASSERT_EQ(forms.size(), 8u);
  const std::string text = Repeated(unit, "\n", kMegabyte);

  UnicodeTranslation translation = TranslateUnicode(engine, text);
  EXPECT_TRUE(translation.truncated);
  EXPECT_GT(translation.lines.size(), 0u);
  ExpectEveryPieceIsAForm(translation, forms, '\n', Count(text, unit, "\n"));
  // The lines differ from each other: the cut keeps distinct forms.
  EXPECT_EQ(std::set<std::string>(translation.lines.begin(), translation.lines.end()).size(),
            translation.lines.size());
}

TEST_F(HostileTextTest, MegabyteWithOneReadingComesBackWhole) {
  const std::string unit = "Tess Paris, tess PARIS";
  const std::set<std::string> forms = Forms(unit);
  ASSERT_EQ(forms, (std::set<std::string>{"Тесс Париж, тесс ПАРИЖ"}));
  const std::string text = Repeated(unit, "\n", kMegabyte);

  UnicodeTranslation translation = TranslateUnicode(engine, text);
  EXPECT_FALSE(translation.truncated);
  ASSERT_EQ(translation.lines.size(), 1u);
  EXPECT_EQ(translation.lines[0], Repeated(*forms.begin(), "\n", translation.lines[0].size()));
  EXPECT_EQ(Split(translation.lines[0], '\n').size(), Count(text, unit, "\n"));
}

TEST_F(HostileTextTest, TextMadeOnlyOfAmbiguousWords) {
  // Five hundred words of two readings each: once enough to keep the
  // variant search copying for minutes. Exception words, whose forms
  // multiply before any rule runs, a hundred thousand of them; and both.
  struct Case {
    std::string word;
    std::size_t words;
  };
  const Case cases[] = {{"y", 500}, {"Kate", 100000}, {"Kate y", 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " x " + std::to_string(c.words));
    const std::set<std::string> forms = Forms(c.word);
    ASSERT_GE(forms.size(), 2u);
    std::string text = c.word;
    for (std::size_t i = 1; i < c.words; ++i) text += " " + c.word;
    UnicodeTranslation translation = TranslateUnicode(engine, text);
    EXPECT_TRUE(translation.truncated);
    EXPECT_GT(translation.lines.size(), 1u);
    if (c.word.find(' ') == std::string::npos) {
      ExpectEveryPieceIsAForm(translation, forms, ' ', c.words);
    } else {
      for (const std::string& line : translation.lines) EXPECT_EQ(Split(line, ' ').size(), 2 * c.words);
    }
  }
}

TEST_F(HostileTextTest, NulBytesAndLoneCarriageReturnsStayInPlace) {
  using testing::Lines;
  const std::string nul(1, '\0');
  // The engine's own bytes: NUL and CR are separators like any other.
  platform::StringList results;
  ASSERT_TRUE(engine.Translate("Tess" + nul + "Kate\rParis\r\r\n" + nul, results));
  EXPECT_EQ(testing::ResultLines(results), (Lines{"Тесс" + nul + "Кейт\rПариж\r\r\n" + nul, "Тесс" + nul + "Кэйт\rПариж\r\r\n" + nul}));

  // The window's text: the same characters come back where they were.
  UnicodeTranslation translation = TranslateUnicode(engine, nul + "Tess\r" + nul + nul + "\rParis" + nul);
  EXPECT_EQ(translation.lines, (Lines{nul + "Тесс\r" + nul + nul + "\rПариж" + nul}));
  EXPECT_EQ(TranslateUnicode(engine, std::string(1000, '\0')).lines, Lines{std::string(1000, '\0')});
  EXPECT_EQ(TranslateUnicode(engine, std::string(1000, '\r')).lines, Lines{std::string(1000, '\r')});
}

TEST_F(HostileTextTest, WordsOfTenThousandLetters) {
  std::string tata;
  for (int i = 0; i < 5000; ++i) tata += "ta";
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += "та";
  EXPECT_EQ(TranslateUnicode(engine, tata).lines, std::vector<std::string>{expected});
  tata[0] = 'T';
  expected.replace(0, 2, "Т");
  EXPECT_EQ(TranslateUnicode(engine, tata + " " + tata).lines, std::vector<std::string>{expected + " " + expected});

  // Ten thousand letters of two readings each.
  UnicodeTranslation ys = TranslateUnicode(engine, std::string(10000, 'y'));
  EXPECT_TRUE(ys.truncated);
  ASSERT_FALSE(ys.lines.empty());
  for (const std::string& line : ys.lines) {
    std::string rest = line;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < rest.size(); at += 2, ++letters) {
      const std::string letter = rest.substr(at, 2);
      ASSERT_TRUE(letter == "и" || letter == "ы") << letter;
    }
    EXPECT_EQ(letters, 10000u);
  }
}

// The same texts with a real language, from its built data.
class HostileGermanTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadLanguage("deutsch");
    ASSERT_EQ(engine.State(), LoadState::Loaded);
    ASSERT_TRUE(engine.Report().Empty());
  }
  LinearMorvalquine engine{MQ_DATA_DIR};
};

TEST_F(HostileGermanTextTest, MegabyteOfNamesAndAWordOfTenThousandLetters) {
  const std::string unit = "Schwarzenegger Straße, Müller Würzburg";
  UnicodeTranslation one = TranslateUnicode(engine, unit);
  ASSERT_EQ(one.lines.size(), 1u);
  const std::string text = Repeated(unit, "\n", kMegabyte);
  UnicodeTranslation translation = TranslateUnicode(engine, text);
  EXPECT_FALSE(translation.truncated);
  ASSERT_EQ(translation.lines.size(), 1u);
  EXPECT_EQ(translation.lines[0], Repeated(one.lines[0], "\n", translation.lines[0].size()));

  // Goethe has two admissible forms: a megabyte of it is cut and says so.
  const std::set<std::string> forms = [&] {
    UnicodeTranslation goethe = TranslateUnicode(engine, "Goethe");
    return std::set<std::string>(goethe.lines.begin(), goethe.lines.end());
  }();
  ASSERT_EQ(forms.size(), 2u);
  const std::string goethes = Repeated("Goethe", " ", kMegabyte);
  UnicodeTranslation cut = TranslateUnicode(engine, goethes);
  EXPECT_TRUE(cut.truncated);
  ASSERT_FALSE(cut.lines.empty());
  for (const std::string& line : cut.lines) {
    const std::vector<std::string> words = Split(line, ' ');
    ASSERT_EQ(words.size(), Count(goethes, "Goethe", " "));
    for (const std::string& word : words) ASSERT_EQ(forms.count(word), 1u) << word;
  }

  std::string long_word;
  while (long_word.size() < 10000) long_word += "schwarzenegger";
  UnicodeTranslation word = TranslateUnicode(engine, long_word);
  ASSERT_EQ(word.lines.size(), 1u);
  EXPECT_FALSE(word.truncated);
  EXPECT_GT(word.lines[0].size(), long_word.size());  // two bytes a Cyrillic letter
  EXPECT_EQ(word.lines[0].find_first_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos);
}

}  // namespace
}  // namespace mq
