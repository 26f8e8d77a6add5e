// A language's own input alphabet: the table turned into a code page, and
// text going into the engine through it.
#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "platform/text_codec.h"

namespace mq::platform {
namespace {

using Letter = CharacterTable::Letter;
using Same = CharacterTable::Same;

// Every byte of the table a letter, the ASCII letters too.
IsLetterByte AllLetters(const CodePage& page) {
  return [&page](unsigned char b) {
    return b >= 0x80 ? page.ToUnicode(b) != kUndefinedCharacter : (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
  };
}

std::shared_ptr<const CodePage> Azerbaijani() {
  CharacterTable table;
  table.letters = {{U"Ə", U"ə", 1}, {U"I", U"ı", 2}, {U"İ", U"i", 3}, {U"Ş", U"ş", 4}};
  table.same = {{U"Ä", U"Ə", 5}, {U"ä", U"ə", 5}, {U"ș", U"ş", 6}};
  return CodePage::FromTable(table);
}

TEST(CharacterTableTest, LettersTakeBytesFrom128AndCasePairsOverrideAscii) {
  const auto page = Azerbaijani();
  const std::string text = FromUtf8("Əəİiıİ", *page).value();
  ASSERT_EQ(text.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x80);
  EXPECT_EQ(ToUtf8(page->Upper(FromUtf8("əlı işıq", *page).value()), *page), "ƏLI İŞIQ");
  EXPECT_EQ(ToUtf8(page->Lower(FromUtf8("ƏLI İŞIQ", *page).value()), *page), "əlı işıq");
  // Other spellings share the byte of their letter.
  EXPECT_EQ(FromUtf8("Äli ș", *page), FromUtf8("Əli ş", *page));
  EXPECT_EQ(page->Name(), "table");
  EXPECT_EQ(FromUtf8("ü", *page), std::nullopt);
}

TEST(CharacterTableTest, TablesThatCannotWorkNameTheirLine) {
  struct Case {
    const char* what;
    CharacterTable table;
    int line;
  };
  std::vector<Case> cases;
  cases.push_back({"a letter twice", {}, 2});
  cases.back().table.letters = {{U"Ə", U"ə", 1}, {U"ə", U"", 2}};
  cases.push_back({"a second spelling of nothing", {}, 3});
  cases.back().table.letters = {{U"Ə", U"ə", 1}};
  cases.back().table.same = {{U"ä", U"ü", 3}};
  cases.push_back({"ASCII spelled otherwise", {}, 4});
  cases.back().table.letters = {{U"Ə", U"ə", 1}};
  cases.back().table.same = {{U"a", U"ə", 4}};
  cases.push_back({"more letters than bytes", {}, 129});
  for (char32_t c = 0x10A0; c < 0x10A0 + 129; ++c) cases.back().table.letters.push_back({std::u32string(1, c), U"", static_cast<int>(c - 0x10A0 + 1)});
  for (const Case& c : cases) {
    try {
      CodePage::FromTable(c.table);
      ADD_FAILURE() << c.what;
    } catch (const CharacterTableError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.what << ": " << error.what();
    }
  }
}

TEST(CharacterTableTest, ABaseWindowsPageKeepsItsBytesAndGainsSpellings) {
  CharacterTable table;
  table.base = 1250;
  table.same = {{U"ș", U"ş", 1}, {U"Ș", U"Ş", 1}};
  const auto page = CodePage::FromTable(table);
  EXPECT_EQ(FromUtf8("Școală", *page), FromUtf8("Şcoală", 1250));
  EXPECT_EQ(page->Upper(FromUtf8("ş", 1250).value()), FromUtf8("Ş", 1250).value());
}

// A character the base page holds may be read as a letter of the table: ä,
// the older spelling of ə, on top of the Turkish page that has an ä.
TEST(CharacterTableTest, AnOtherSpellingMayRespellACharacterOfTheBasePage) {
  CharacterTable table;
  table.base = 1254;
  table.letters = {{U"Ə", U"ə", 1}};
  table.same = {{U"Ä", U"Ə", 2}, {U"ä", U"ə", 2}};
  const auto page = CodePage::FromTable(table);
  EXPECT_EQ(FromUtf8("Azärbaycan", *page), FromUtf8("Azərbaycan", *page));
  EXPECT_EQ(page->Upper(FromUtf8("ä", *page).value()), FromUtf8("Ə", *page).value());
  table.same.push_back({U"ə", U"Ə", 3});  // a letter of the table is no other spelling
  EXPECT_THROW(CodePage::FromTable(table), CharacterTableError);
}

TEST(CharacterTableTest, SpellingsOfSeveralCharactersAreReadLongestFirst) {
  CharacterTable table;
  table.letters = {{U"N\u0308", U"n\u0308", 1}, {U"ŋ", U"", 2}};
  const auto page = CodePage::FromTable(table);
  const EngineText text = ToEngineText("Ñn\u0308o", *page, AllLetters(*page));
  // ñ is no letter of the table and not spelled n + diaeresis: its nearest
  // letter is n; the sequence n + U+0308 is one letter.
  EXPECT_EQ(text.bytes, "N" + std::string(1, '\x81') + "o");
}

TEST(CharacterTableTest, DecomposingTableReadsHangulAsLetters) {
  CharacterTable table;
  table.normalization = CharacterTable::Normalization::Decomposed;
  table.outside = CharacterTable::Outside::Keep;
  // The conjoining letters of 김 and 서: initial ㄱ, vowel ㅣ, final ㅁ; ㅅ, ㅓ.
  table.letters = {{U"\u1100", U"", 1}, {U"\u1175", U"", 2}, {U"\u11B7", U"", 3}, {U"\u1109", U"", 4}, {U"\u1165", U"", 5}};
  const auto page = CodePage::FromTable(table);
  const EngineText text = ToEngineText("김 서 é", *page, AllLetters(*page));
  EXPECT_EQ(text.bytes, "\x80\x81\x82 \x83\x84 \x01");
  // What the table does not hold comes back exactly as typed.
  EXPECT_EQ(text.heldOut, std::vector<std::string>{"é"});
}

TEST(CharacterTableTest, WhatBecomesOfCharactersOutsideTheTable) {
  for (const auto& [outside, character, expected] :
       std::vector<std::tuple<CharacterTable::Outside, std::u32string, std::string>>{
           {CharacterTable::Outside::Nearest, U"", "ae"},  // ǎ is a with a mark
           {CharacterTable::Outside::Keep, U"", "\x01" "e"},
           {CharacterTable::Outside::Character, U"?", "?e"},
       }) {
    CharacterTable table;
    table.letters = {{U"Ə", U"ə", 1}};
    table.outside = outside;
    table.outsideCharacter = character;
    const auto page = CodePage::FromTable(table);
    EXPECT_EQ(ToEngineText("ǎe", *page, AllLetters(*page)).bytes, expected) << static_cast<int>(outside);
  }
}

}  // namespace
}  // namespace mq::platform
