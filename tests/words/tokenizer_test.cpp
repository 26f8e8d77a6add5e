// The tokeniser: words, separators, case flags and exception words.

#include <vector>

#include "tests/platform/text_bytes.h"
#include "tests/words/words_fixture.h"

namespace mq::words_testing {
namespace {

// Latin letters, an apostrophe (a letter without case) and the Windows-1251
// letters а А б Б.
const std::string kLetters = kLatinLetters + "'\xE0\xC0\xE1\xC1";

std::vector<std::uint32_t> Flags(const IdCollection& flags) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < flags.Count(); ++i) values.push_back(flags[i]);
  return values;
}

std::vector<std::string> RenderAll(const Symbol2Collection& alternatives) {
  std::vector<std::string> rendered;
  for (int i = 0; i < alternatives.Count(); ++i) rendered.push_back(Render(alternatives[i]));
  return rendered;
}

class TokenizerTest : public WordsTest {
 protected:
  void SetUp() override {
    WordsTest::SetUp();
    ASSERT_TRUE(LoadLanguage("", "smith;smit\r\nmac;mak\r\nMAC;mek\r\n;empty key\r\n", kLetters));
  }
  std::vector<std::string> Alternatives(std::string_view text) {
    Symbol2Collection alternatives(false);
    syllabite.Tokenize(text, alternatives, nullptr);
    return RenderAll(alternatives);
  }
};

TEST_F(TokenizerTest, CaseFlagPerWordPosition) {
  const struct {
    std::string text;
    std::vector<std::uint32_t> flags;
  } cases[] = {
      {"abc", {CaseLower}},
      {"Abc", {CaseCapitalized}},
      {"ABC", {CaseUpper}},
      // A capital letter alone is an initial: capitalised, not capitals.
      {"A", {CaseCapitalized}},
      {"J. R. TOLKIEN", {CaseCapitalized, CaseCapitalized, CaseUpper}},
      {"aBC", {CaseLower}},
      {"", {}},
      {" ,.", {CaseUpper}},
      // The empty word in front of a leading separator takes the first flag.
      {" abc", {CaseUpper, CaseLower}},
      {"Ab cd EF\r\n", {CaseCapitalized, CaseLower, CaseUpper}},
      // A letter without case counts as capital.
      {"'abc", {CaseCapitalized}},
      {"O'NEIL", {CaseUpper}},
      // Case comes from the input code page: А а б.
      {"\xC0\xE0\xE1", {CaseCapitalized}},
      {"\xE0\xC1", {CaseLower}},
  };
  for (const auto& c : cases) {
    IdCollection flags;
    flags.Add(99);  // emptied first
    Symbol2Collection alternatives(false);
    syllabite.Tokenize(c.text, alternatives, &flags);
    EXPECT_EQ(Flags(flags), c.flags) << c.text;
  }
}

TEST_F(TokenizerTest, CollectionsAreEmptiedAndKeptInWordOrder) {
  // Both start sorted and filled; flags must not be sorted by value.
  IdCollection flags;
  flags.Add(5);
  Symbol2Collection alternatives;
  syllabite.Tokenize("Mac", alternatives, &flags);
  syllabite.Tokenize("Ab cd", alternatives, &flags);
  EXPECT_EQ(Flags(flags), (std::vector<std::uint32_t>{CaseCapitalized, CaseLower}));
  EXPECT_EQ(RenderAll(alternatives), std::vector<std::string>{"<Ab>[ ]<cd>"});
}

TEST_F(TokenizerTest, WordsAndSeparators) {
  const struct {
    std::string text;
    std::string symbols;
  } cases[] = {
      {"", ""},
      {"ab, cd\r\n", "<ab>[, ]<cd>[\r\n]"},
      {" ab", "[ ]<ab>"},
      {" ,.", "[ ,.]"},
      {"ab1c", "<ab>[1]<c>"},
      {"x&y", "<x>[&]<y>"},
      // Typed word marks are separators, not markers.
      {"a<b>", "<a>[<]<b>[>]"},
      // Letters are taken as typed, whatever the alphabet's case.
      {"O'Neil", "<O'Neil>"},
  };
  for (const auto& c : cases) EXPECT_EQ(TokenizeOne(c.text), c.symbols) << c.text;
}

TEST_F(TokenizerTest, HighByteSeparatorKeepsThePassPrefix) {
  // é (0xE9) is no letter of this alphabet.
  Symbol2Collection alternatives(false);
  syllabite.Tokenize("b\xE9", alternatives, nullptr);
  ASSERT_EQ(alternatives.Count(), 1);
  ASSERT_EQ(alternatives[0].Count(), 4);
  EXPECT_EQ(alternatives[0][3].code, 0xEF0000E9u);
}

TEST_F(TokenizerTest, LettersAreTheAlphabetsSymbolsWithoutSyllableParameters) {
  dir.Write("lang.alf", "a=x\r\nkind=v\r\n---\r\nb=y\r\n---\r\n");
  ASSERT_TRUE(syllabite.Load(Stem()));
  Symbol2Collection alternatives(false);
  syllabite.Tokenize("ab", alternatives, nullptr);
  ASSERT_EQ(alternatives.Count(), 1);
  const SymbolCollection& symbols = alternatives[0];
  ASSERT_EQ(Render(symbols), "<xy>");
  ASSERT_EQ(symbols[1].params.Count(), 1);
  EXPECT_EQ(symbols[1].params[0], SmbParams("kind", "v"));
  EXPECT_EQ(symbols[2].params.Count(), 0);
}

TEST_F(TokenizerTest, SingleExceptionIsAFramedWordInAnyCase) {
  // A capitalised word gets its transcription capitalised here already (so
  // that capitals written inside it can stay); the others in capitals, to be
  // cased when the line is assembled.
  EXPECT_EQ(Alternatives("Smith sMITH smith,"),
            std::vector<std::string>{"<{Smit}>[ ]<{SMIT}>[ ]<{SMIT}>[,]"});
}

// Keys are indexed in the case of the analyser's input page; given another
// page, they are cased and indexed again in that page's case. Windows-1250
// has no case for the byte FF (˙), Windows-1252 makes it ÿ, whose capital is
// 9F (Ÿ).
TEST_F(TokenizerTest, ExceptionsAreFoundInTheCaseOfThePageInUse) {
  syllabite.SetInputPage(platform::SharedCodePage(1250));
  ASSERT_TRUE(LoadLanguage("", "\xFF;da\r\n", kLetters + "\xFF\x9F"));
  EXPECT_EQ(Alternatives("\xFF"), std::vector<std::string>{"<{Da}>"});  // a capital standing alone
  syllabite.SetInputPage(platform::SharedCodePage(1252));
  EXPECT_EQ(Alternatives("\xFF \x9F"), std::vector<std::string>{"<{DA}>[ ]<{Da}>"});
}

TEST_F(TokenizerTest, TwoTranscriptionsDoubleTheAlternatives) {
  IdCollection flags(false);
  Symbol2Collection alternatives(false);
  syllabite.Tokenize("ab Mac cd\r\n", alternatives, &flags);
  EXPECT_EQ(RenderAll(alternatives),
            (std::vector<std::string>{"<ab>[ ]{Mak}[ ]<cd>[\r\n]", "<ab>[ ]{Mek}[ ]<cd>[\r\n]"}));
  // The capitalised exception word's forms are final: its group is kept.
  EXPECT_EQ(Flags(flags), (std::vector<std::uint32_t>{CaseLower, CaseUpper, CaseLower}));
}

TEST_F(TokenizerTest, TwoMultiEntryWordsGiveFourAlternativesInBlocks) {
  // Block b of the second word holds copies of both earlier alternatives.
  EXPECT_EQ(Alternatives("mac smith mac."),
            (std::vector<std::string>{"{MAK}[ ]<{SMIT}>[ ]{MAK}[.]", "{MEK}[ ]<{SMIT}>[ ]{MAK}[.]",
                                      "{MAK}[ ]<{SMIT}>[ ]{MEK}[.]",
                                      "{MEK}[ ]<{SMIT}>[ ]{MEK}[.]"}));
}

TEST_F(TokenizerTest, MultiplyingStopsAtTheLimitKeepingTheFirstBlocks) {
  // Thirteen two-form words would make 8192 alternatives.
  std::string text;
  for (int i = 0; i < 13; ++i) text += "mac ";
  Symbol2Collection alternatives(false);
  bool truncated = false;
  syllabite.Tokenize(text, alternatives, nullptr, &truncated);
  EXPECT_TRUE(truncated);
  ASSERT_EQ(alternatives.Count(), kMaxAlternatives);
  // Every alternative that was made is complete: thirteen words, each
  // followed by its separator.
  for (int a = 0; a < alternatives.Count(); ++a) ASSERT_EQ(alternatives[a].Count(), 13 * 4) << a;
  EXPECT_EQ(Render(alternatives[0]).substr(0, 10), "{MAK}[ ]{M");

  Symbol2Collection few(false);
  syllabite.Tokenize("mac mac", few, nullptr, &truncated);
  EXPECT_FALSE(truncated);
  EXPECT_EQ(few.Count(), 4);
}

TEST_F(TokenizerTest, EmptyLeadingWordIsNeverAnException) {
  // The file lists an empty key; the gap before a leading space must not
  // take its transcription.
  EXPECT_EQ(TokenizeOne(" ab"), "[ ]<ab>");
}

TEST_F(TokenizerTest, RomanNumeralsInCapitalsAreKeptAsTyped) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Henry VIII", "<Henry>[ ]<{VIII}>"},
      {"II IV IX XIV XXXIX", "<{II}>[ ]<{IV}>[ ]<{IX}>[ ]<{XIV}>[ ]<{XXXIX}>"},
      // Not numerals: one letter (an initial), small letters, ill-formed
      // runs, numerals past XXXIX, or a word that only starts like one.
      {"George V", "<George>[ ]<V>"},
      {"vi Vi", "<vi>[ ]<Vi>"},
      {"IIII VV IVX XXXX", "<IIII>[ ]<VV>[ ]<IVX>[ ]<XXXX>"},
      {"XL MIX", "<XL>[ ]<MIX>"},
      {"XIVA", "<XIVA>"},
  };
  for (const auto& c : cases) EXPECT_EQ(TokenizeOne(c.text), c.expected) << c.text;
}

// Keys of several words: names written apart that Russian writes as one.
class PhraseTest : public WordsTest {
 protected:
  void SetUp() override {
    WordsTest::SetUp();
    ASSERT_TRUE(LoadLanguage("",
                             "tel aviv;Tel-Aviv\r\n"
                             "sharm el-sheikh;Sharm-esh-Sheikh\r\n"
                             "port;Porto\r\n"
                             "port  said;Port-Said\r\n"
                             "port said city;Port-Said-City\r\n"
                             "ho chi minh;Ho Shi Min\r\n"
                             "ho chi minh;Hoshimin\r\n"
                             "mieszko i;Meshko I\r\n",
                             kLatinLetters + "\xE0"));
  }
  std::string One(std::string_view text, std::vector<std::uint32_t>* flags = nullptr) {
    IdCollection caseFlags(false);
    Symbol2Collection alternatives(false);
    syllabite.Tokenize(text, alternatives, &caseFlags);
    if (flags != nullptr) *flags = Flags(caseFlags);
    return alternatives.Count() == 1 ? Render(alternatives[0]) : "alternatives: " + std::to_string(alternatives.Count());
  }
};

TEST_F(PhraseTest, SpannedWordsAreOneWordPosition) {
  std::vector<std::uint32_t> flags;
  // The capitalised phrase takes its form as written; one flag for it.
  EXPECT_EQ(One("in Tel Aviv, ok", &flags), "<in>[ ]<{Tel-Aviv}>[, ]<ok>");
  EXPECT_EQ(flags, (std::vector<std::uint32_t>{CaseLower, CaseUpper, CaseLower}));
  EXPECT_EQ(One("tel aviv", &flags), "<{TEL-AVIV}>");
  EXPECT_EQ(flags, (std::vector<std::uint32_t>{CaseLower}));
}

TEST_F(PhraseTest, WhatTheTextMustHoldBetweenTheWords) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      // Any run of spaces, tabs and no-break spaces on one line stands for
      // the key's space (the key's own run of spaces counts as one).
      {"Tel  Aviv", "<{Tel-Aviv}>"},
      {"Tel\tAviv", "<{Tel-Aviv}>"},
      {"Tel\xA0" "Aviv", "<{Tel-Aviv}>"},
      {"Port   Said", "<{Port-Said}>"},
      // Not a line break, nor another character.
      {"Tel\r\nAviv", "<Tel>[\r\n]<Aviv>"},
      {"Tel-Aviv", "<Tel>[-]<Aviv>"},
      // The hyphen of the key is needed: a space does not stand for it.
      {"Sharm el-Sheikh", "<{Sharm-esh-Sheikh}>"},
      {"Sharm el Sheikh", "<Sharm>[ ]<el>[ ]<Sheikh>"},
      // The last word must end where the key does.
      {"Tel Avivim", "<Tel>[ ]<Avivim>"},
      {"Tel Aviv2", "<{Tel-Aviv}>[2]"},
      // The first word too: the phrase starts only at a word's start.
      {"Hotel Aviv", "<Hotel>[ ]<Aviv>"},
      // A one-letter last word, and a text that ends inside the key.
      {"Mieszko I", "<{Meshko I}>"},
      {"Mieszko Ia", "<Mieszko>[ ]<Ia>"},
      {"Tel ", "<Tel>[ ]"},
      {"Tel", "<Tel>"},
  };
  for (const auto& c : cases) EXPECT_EQ(One(c.text), c.expected) << c.text;
}

TEST_F(PhraseTest, TheLongestKeyWinsOverShorterOnesAndOneWordKeys) {
  EXPECT_EQ(One("Port Said City"), "<{Port-Said-City}>");
  EXPECT_EQ(One("Port Said Town"), "<{Port-Said}>[ ]<Town>");
  EXPECT_EQ(One("Port Louis"), "<{Porto}>[ ]<Louis>");
}

TEST_F(PhraseTest, SeveralTranscriptionsOfAPhraseMultiplyTheAlternatives) {
  IdCollection flags(false);
  Symbol2Collection alternatives(false);
  syllabite.Tokenize("Ho Chi Minh City", alternatives, &flags);
  EXPECT_EQ(RenderAll(alternatives),
            (std::vector<std::string>{"{Ho Shi Min}[ ]<City>", "{Hoshimin}[ ]<City>"}));
  EXPECT_EQ(Flags(flags), (std::vector<std::uint32_t>{CaseUpper, CaseCapitalized}));
}

TEST_F(PhraseTest, PhrasesComeFromTheCacheAsFromTheTextFiles) {
  std::string image;
  syllabite.WriteCompiled(image);
  Syllabite cached;
  std::size_t cursor = 0;
  ASSERT_EQ(cached.LoadCompiled(image.data(), image.size(), cursor), 0);
  Symbol2Collection alternatives(false);
  cached.Tokenize("a Tel Aviv", alternatives, nullptr);
  ASSERT_EQ(alternatives.Count(), 1);
  EXPECT_EQ(Render(alternatives[0]), "<a>[ ]<{Tel-Aviv}>");
}

TEST_F(PhraseTest, ALoadWithoutPhrasesForgetsThem) {
  ASSERT_TRUE(LoadLanguage("", "tel;T\r\n", kLatinLetters));
  EXPECT_EQ(One("Tel Aviv"), "<{T}>[ ]<Aviv>");
}

TEST_F(PhraseTest, ManyKeysOfOneFirstWordAndOverlongKeys) {
  // Keys that share their first word and differ only at their end, and a
  // key too long to be a name (left out): a long text of that first word
  // is matched word by word, each in a few steps.
  std::string exceptions;
  for (int i = 0; i < 2000; ++i) exceptions += "a a a a a a a a x" + std::to_string(i) + ";F\r\n";
  std::string overlong = "a";
  while (overlong.size() <= kMaxPhraseKeyBytes) overlong += " a";
  exceptions += overlong + ";LONG\r\n";
  exceptions += "a a;Pair\r\n";
  ASSERT_TRUE(LoadLanguage("", exceptions, kLatinLetters + "0123456789"));

  std::string text;
  for (int i = 0; i < 100000; ++i) text += "a ";
  Symbol2Collection alternatives(false);
  syllabite.Tokenize(text, alternatives, nullptr);
  ASSERT_EQ(alternatives.Count(), 1);
  std::string expected;
  for (int i = 0; i < 50000; ++i) expected += "<{PAIR}>[ ]";
  EXPECT_EQ(Render(alternatives[0]), expected);
  EXPECT_EQ(One("a a a a a a a a x17"), "<{F}>");
}

TEST(TokenizerBeforeLoadTest, WholeTextIsOneSeparator) {
  Syllabite syllabite;
  IdCollection flags(false);
  Symbol2Collection alternatives(false);
  syllabite.Tokenize("ab c", alternatives, &flags);
  EXPECT_EQ(RenderAll(alternatives), std::vector<std::string>{"[ab c]"});
  EXPECT_EQ(Flags(flags), std::vector<std::uint32_t>{CaseUpper});
}

}  // namespace
}  // namespace mq::words_testing
