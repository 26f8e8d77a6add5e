// Loading a language from its text files: the syllable file, the exceptions
// file, and how missing or locked files are handled.

#include <filesystem>
#include <memory>

#include "platform/code_page.h"
#include "tests/words/words_fixture.h"

namespace mq::words_testing {
namespace {

// Two parallel lists as "key=value" entries separated by "|".
std::string Pairs(const platform::StringList& keys, const platform::StringList& values) {
  EXPECT_EQ(keys.Count(), values.Count());
  std::string text;
  for (int i = 0; i < keys.Count() && i < values.Count(); ++i) {
    if (i > 0) text += '|';
    text += keys.Get(i) + "=" + values.Get(i);
  }
  return text;
}

// The exception table in key order as "KEY>TRANSCRIPTION" entries.
std::string Exceptions(const Syllabite& syllabite) {
  std::string text;
  const platform::StringList& keys = syllabite.ExceptionKeys();
  for (int i = 0; i < keys.Count(); ++i) {
    if (i > 0) text += '|';
    text += keys.Get(i) + ">" + syllabite.ExceptionOutputs().Get(static_cast<int>(keys.Tag(i)));
  }
  return text;
}

struct SyllableFileCase {
  const char* name;
  std::string file;
  std::string vowels;
  std::string prefixes;
  std::string suffixes;
};

class SyllableFileTest : public WordsTest,
                         public ::testing::WithParamInterface<SyllableFileCase> {};

TEST_P(SyllableFileTest, ReadsVowelsAndBothTables) {
  const SyllableFileCase& c = GetParam();
  ASSERT_TRUE(LoadLanguage(c.file, ""));
  EXPECT_EQ(syllabite.Vowels(), c.vowels);
  EXPECT_EQ(Pairs(syllabite.PrefixKeys(), syllabite.PrefixValues()), c.prefixes);
  EXPECT_EQ(Pairs(syllabite.SuffixKeys(), syllabite.SuffixValues()), c.suffixes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SyllableFileTest,
    ::testing::Values(
        SyllableFileCase{"Complete", "aeiou\r\nab a-b\r\nbc b=c\r\n\r\nxe e-x\r\n", "aeiou",
                         "ab=a-b|bc=b=c", "xe=e-x"},
        // The language has no syllable division, yet its tables are read.
        SyllableFileCase{"EmptyFirstLine", "\r\nab a-b\r\n\r\nba b-a\r\n", "", "ab=a-b",
                         "ba=b-a"},
        SyllableFileCase{"NoCarriageReturnAtAll", "aeiou ab a-b\n", "aeiou ab a-b\n", "", ""},
        SyllableFileCase{"LineWithoutSpaceIsDropped", "ae\r\nab\r\ncd c-d\r\n\r\n", "ae",
                         "cd=c-d", ""},
        SyllableFileCase{"LastLineWithoutSpaceOrLineEnd", "ae\r\nab a-b\r\n\r\nxy", "ae",
                         "ab=a-b", "xy="},
        SyllableFileCase{"ValueKeepsItsSpaces", "ae\r\nab a b-c d\r\n", "ae", "ab=a b-c d", ""},
        SyllableFileCase{"LeadingSpaceGivesEmptyKey", "ae\r\n x-y\r\ncd c-d\r\n", "ae",
                         "=x-y|cd=c-d", ""},
        SyllableFileCase{"SecondTableRunsToTheEnd", "ae\r\n\r\nba b-a\r\nca c-a", "ae", "",
                         "ba=b-a|ca=c-a"},
        SyllableFileCase{"TablesAfterTheSecondAreIgnored", "ae\r\n\r\nba b-a\r\n\r\nzz z-z\r\n",
                         "ae", "", "ba=b-a"},
        // A file cut after a CR: nothing beyond the buffer is read.
        SyllableFileCase{"EndsInLoneCarriageReturn", "ae\r\nab a-b\r", "ae", "ab=a-b", ""},
        SyllableFileCase{"VowelLineEndsInLoneCarriageReturn", "ae\r", "ae", "", ""},
        // A lone CR ends the line without eating the next line's first byte.
        SyllableFileCase{"LoneCarriageReturnInside", "ae\rab a-b\rcd c-d\r\n", "ae",
                         "ab=a-b|cd=c-d", ""},
        SyllableFileCase{"EmptyFile", "", "", "", ""}),
    [](const ::testing::TestParamInfo<SyllableFileCase>& info) { return info.param.name; });

// The table reader on buffers that end exactly where the text ends, so that
// the address sanitizer sees any read past them.
TEST(ReadAffixTableTest, StopsAtTheEndOfTheBuffer) {
  struct Case {
    std::string text;
    std::string entries;
    std::size_t cursor_after;
  };
  const Case cases[] = {
      {"ab", "ab=", 2},        {"ab ", "ab=", 3},         {"ab c\r", "ab=c", 5},
      {"\r", "", 1},           {"ab\r", "", 3},           {"ab c\r\n\r\nrest", "ab=c", 8},
      {" \r\n", "=", 3},
  };
  for (const Case& c : cases) {
    auto buffer = std::make_unique<char[]>(c.text.size());
    std::copy(c.text.begin(), c.text.end(), buffer.get());
    platform::StringList keys;
    platform::StringList values;
    std::size_t cursor = 0;
    Syllabite::ReadAffixTable(buffer.get(), c.text.size(), cursor, keys, values);
    EXPECT_EQ(Pairs(keys, values), c.entries) << c.text;
    EXPECT_EQ(cursor, c.cursor_after) << c.text;
  }
}

TEST_F(WordsTest, ExceptionLineForms) {
  ASSERT_TRUE(LoadLanguage("",
                           "o;neil;onil\r\n"
                           "  smith ;\t smit  \r\n"
                           "no separator here\r\n"
                           "Mac;mak\n"
                           "MAC;mek\r"
                           "\r\n"
                           "b;bee"));
  // Sorted by key; the two MAC lines are one key with two transcriptions,
  // in file order.
  EXPECT_EQ(Exceptions(syllabite), "B>BEE|MAC>MAK|MAC>MEK|O;NEIL>ONIL|SMITH>SMIT");
  EXPECT_EQ(syllabite.ExceptionOutputs().Count(), 5);
}

TEST_F(WordsTest, ExceptionKeyIsUpperCasedInTheInputPageAndTranscriptionInWindows1251) {
  // Typed in Windows-1252: the key "müller" takes the 1252 capital Ü (0xDC);
  // the transcription "мюллер ля" is Russian whatever the input page, so
  // "я" (0xFF) becomes "Я" (0xDF), not the 1252 capital of ÿ.
  syllabite.SetInputPage(platform::SharedCodePage(1252));
  ASSERT_TRUE(LoadLanguage("", "m\xFCller;\xEC\xFE\xEB\xEB\xE5\xF0 \xEB\xFF\r\n"));
  EXPECT_EQ(Exceptions(syllabite), "M\xDCLLER>\xCC\xDE\xCB\xCB\xC5\xD0 \xCB\xDF");
}

TEST_F(WordsTest, MissingSyllableAndExceptionFilesAreFine) {
  ASSERT_TRUE(LoadLanguage("ae\r\nab a-b\r\n", "x;y\r\n"));
  std::filesystem::remove(dir.File("lang.syl"));
  std::filesystem::remove(dir.File("lang.ex"));
  // A second load replaces everything the first one read.
  EXPECT_TRUE(syllabite.Load(Stem()));
  EXPECT_EQ(syllabite.Vowels(), "");
  EXPECT_EQ(syllabite.PrefixKeys().Count(), 0);
  EXPECT_EQ(syllabite.PrefixValues().Count(), 0);
  EXPECT_EQ(syllabite.ExceptionKeys().Count(), 0);
  EXPECT_EQ(syllabite.ExceptionOutputs().Count(), 0);
  EXPECT_EQ(syllabite.Alphabet().Count(), static_cast<int>(kLatinLetters.size()));
}

// Another program holds one of the files: every attempt is refused.
class LockedFileTest : public WordsTest {
 protected:
  void Lock(const std::string& extension) {
    platform::SetOpenBlockerForTesting([this, extension](const std::string& path) {
      const bool locked = path == Stem() + extension;
      if (locked) ++refused_opens;
      return locked;
    });
    platform::SetRetrySleeperForTesting([this](auto) { ++pauses; });
  }
  int refused_opens = 0;
  int pauses = 0;
};

TEST_F(LockedFileTest, LockedSyllableFileFailsBeforeTheOtherFiles) {
  dir.Write("lang.syl", "ae\r\n");
  dir.Write("lang.ex", "x;y\r\n");
  dir.Write("lang.alf", AlphabetFile("ab"));
  Lock(".syl");
  EXPECT_FALSE(syllabite.Load(Stem()));
  EXPECT_EQ(refused_opens, 5);
  EXPECT_EQ(pauses, 5);
  EXPECT_TRUE(syllabite.Alphabet().Empty());
  EXPECT_EQ(syllabite.ExceptionKeys().Count(), 0);
}

TEST_F(LockedFileTest, LockedExceptionFileFailsWithAnEmptyTable) {
  ASSERT_TRUE(LoadLanguage("ae\r\n", "x;y\r\n", "ab"));
  ASSERT_EQ(syllabite.ExceptionKeys().Count(), 1);
  Lock(".ex");
  EXPECT_FALSE(syllabite.Load(Stem()));
  EXPECT_EQ(refused_opens, 5);
  EXPECT_EQ(pauses, 5);
  EXPECT_EQ(syllabite.ExceptionKeys().Count(), 0);
  EXPECT_EQ(syllabite.ExceptionOutputs().Count(), 0);
  // The syllable file and the alphabet were read before it.
  EXPECT_EQ(syllabite.Vowels(), "ae");
  EXPECT_EQ(syllabite.Alphabet().Count(), 2);
}

}  // namespace
}  // namespace mq::words_testing
