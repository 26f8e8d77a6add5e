#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/text_bytes.h"

namespace mq::platform {
namespace {

using testutil::Bytes;

const std::vector<int> kPages = {1250, 1251, 1252, 1253, 1254, 1257, 1258};

// The positions that Windows leaves empty in each page.
std::set<int> UndefinedBytes(int page) {
  switch (page) {
    case 1250: return {0x81, 0x83, 0x88, 0x90, 0x98};
    case 1251: return {0x98};
    case 1252: return {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    case 1253: return {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                       0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};
    case 1254: return {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E};
    case 1257: return {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5};
    case 1258: return {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E};
    default: return {};
  }
}

TEST(CodePageTest, SupportsExactlyTheSevenWindowsPages) {
  for (int page : kPages) {
    EXPECT_TRUE(IsSupportedCodePage(page)) << page;
    EXPECT_EQ(GetCodePage(page).Number(), page);
  }
  for (int page : {0, 1255, 1256, 866, 65001, -1251}) {
    EXPECT_FALSE(IsSupportedCodePage(page)) << page;
    EXPECT_THROW(GetCodePage(page), std::invalid_argument) << page;
  }
}

TEST(CodePageTest, EveryDefinedByteRoundTripsAndOnlyTheWindowsGapsAreUndefined) {
  for (int number : kPages) {
    const CodePage& page = GetCodePage(number);
    const std::set<int> undefined = UndefinedBytes(number);
    std::set<char32_t> seen;
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t character = page.ToUnicode(static_cast<unsigned char>(byte));
      if (undefined.count(byte)) {
        EXPECT_EQ(character, kUndefinedCharacter) << number << " byte " << byte;
        continue;
      }
      ASSERT_NE(character, kUndefinedCharacter) << number << " byte " << byte;
      EXPECT_TRUE(seen.insert(character).second) << number << " byte " << byte << " repeats a character";
      EXPECT_EQ(page.FromUnicode(character), static_cast<unsigned char>(byte)) << number << " byte " << byte;
    }
    EXPECT_EQ(page.FromUnicode(kUndefinedCharacter), std::nullopt) << number;
  }
}

TEST(CodePageTest, AsciiIsTheSameInEveryPage) {
  for (int number : kPages) {
    for (int byte = 0; byte < 0x80; ++byte) {
      ASSERT_EQ(GetCodePage(number).ToUnicode(static_cast<unsigned char>(byte)), static_cast<char32_t>(byte))
          << number;
    }
  }
}

TEST(CodePageTest, LettersOfEachPageSitWhereWindowsPutsThem) {
  struct Case {
    int page;
    char32_t character;
    unsigned char byte;
  };
  const std::vector<Case> cases = {
      {1250, U'ř', 0xF8}, {1250, U'š', 0x9A}, {1250, U'ž', 0x9E}, {1250, U'ő', 0xF5},
      {1250, U'ű', 0xFB}, {1250, U'ţ', 0xFE}, {1250, U'ş', 0xBA}, {1250, U'Ł', 0xA3},
      {1251, U'А', 0xC0}, {1251, U'я', 0xFF}, {1251, U'Ё', 0xA8}, {1251, U'ё', 0xB8},
      {1251, U'Ў', 0xA1}, {1251, U'і', 0xB3}, {1251, U'€', 0x88}, {1251, U'№', 0xB9},
      {1252, U'ß', 0xDF}, {1252, U'ÿ', 0xFF}, {1252, U'Ÿ', 0x9F}, {1252, U'é', 0xE9},
      {1252, U'ñ', 0xF1}, {1252, U'ç', 0xE7}, {1252, U'€', 0x80}, {1252, U'œ', 0x9C},
      {1253, U'ά', 0xDC}, {1253, U'Ω', 0xD9}, {1253, U'σ', 0xF3}, {1253, U'ς', 0xF2},
      {1253, U'Ά', 0xA2}, {1253, U'ΐ', 0xC0},
      {1254, U'ğ', 0xF0}, {1254, U'Ğ', 0xD0}, {1254, U'ş', 0xFE}, {1254, U'ı', 0xFD},
      {1254, U'İ', 0xDD},
      {1257, U'ā', 0xE2}, {1257, U'ē', 0xE7}, {1257, U'ķ', 0xED}, {1257, U'ļ', 0xEF},
      {1257, U'ņ', 0xF2}, {1257, U'ū', 0xFB}, {1257, U'ž', 0xFE}, {1257, U'Ø', 0xA8},
      {1258, U'ư', 0xFD}, {1258, U'ơ', 0xF5}, {1258, U'đ', 0xF0}, {1258, U'Đ', 0xD0},
      {1258, U'\u0300', 0xCC},  // combining grave accent, a tone mark
  };
  for (const Case& c : cases) {
    const CodePage& page = GetCodePage(c.page);
    EXPECT_EQ(page.ToUnicode(c.byte), c.character) << c.page << " byte " << int{c.byte};
    EXPECT_EQ(page.FromUnicode(c.character), c.byte) << c.page << " U+" << std::hex << unsigned{c.character};
  }
}

TEST(CodePageTest, CharactersOutsideThePageHaveNoByte) {
  EXPECT_EQ(GetCodePage(1251).FromUnicode(U'ü'), std::nullopt);
  EXPECT_EQ(GetCodePage(1252).FromUnicode(U'Ж'), std::nullopt);
  EXPECT_EQ(GetCodePage(1250).FromUnicode(U'ß'), 0xDF);
  EXPECT_EQ(GetCodePage(1258).FromUnicode(U'ế'), std::nullopt);  // only decomposed
  EXPECT_EQ(GetCodePage(1253).FromUnicode(U'\u0081'), std::nullopt);
}

TEST(CodePageTest, CyrillicCaseInWindows1251) {
  const CodePage& page = GetCodePage(1251);
  for (int small = 0xE0; small <= 0xFF; ++small) {
    const auto capital = static_cast<unsigned char>(small - 0x20);
    EXPECT_EQ(page.Upper(static_cast<unsigned char>(small)), capital) << small;
    EXPECT_EQ(page.Lower(capital), small) << small;
    EXPECT_EQ(page.Upper(capital), capital) << small;
    EXPECT_EQ(page.Lower(static_cast<unsigned char>(small)), small) << small;
  }
  EXPECT_EQ(page.Upper(Bytes("ёжик шварценеггер, jager")), Bytes("ЁЖИК ШВАРЦЕНЕГГЕР, JAGER"));
  EXPECT_EQ(page.Lower(Bytes("ЁЛКА Ўсць Ї")), Bytes("ёлка ўсць ї"));
}

TEST(CodePageTest, LatinCaseInWindows1252) {
  const CodePage& page = GetCodePage(1252);
  EXPECT_EQ(page.Upper(Bytes("straße ÿ éñç œš àz", 1252)), Bytes("STRAßE Ÿ ÉÑÇ ŒŠ ÀZ", 1252));
  EXPECT_EQ(page.Lower(Bytes("ÉÑÇ Ÿ ŒŠŽ ÀZ", 1252)), Bytes("éñç ÿ œšž àz", 1252));
}

TEST(CodePageTest, CaseInTheOtherPages) {
  struct Case {
    int page;
    std::string small;
    std::string capital;
  };
  const std::vector<Case> cases = {
      {1250, "řšžőűţşł", "ŘŠŽŐŰŢŞŁ"},
      {1253, "άωσ", "ΆΩΣ"},
      {1254, "ğşöüç", "ĞŞÖÜÇ"},
      {1257, "āēķļņūž", "ĀĒĶĻŅŪŽ"},
      {1258, "ươđâ", "ƯƠĐÂ"},
  };
  for (const Case& c : cases) {
    const CodePage& page = GetCodePage(c.page);
    const std::string small = Bytes(c.small, c.page);
    const std::string capital = Bytes(c.capital, c.page);
    EXPECT_EQ(page.Upper(small), capital) << c.page;
    EXPECT_EQ(page.Lower(capital), small) << c.page;
  }
}

TEST(CodePageTest, UnusualCaseMappings) {
  struct Case {
    int page;
    const char* from;
    const char* upper;
    const char* lower;
  };
  const std::vector<Case> cases = {
      // No capital ß in the page: it stays.
      {1252, "ß", "ß", "ß"},
      // The final sigma has the ordinary capital sigma.
      {1253, "ς", "Σ", "ς"},
      // Simple mappings, independent of the Turkish locale.
      {1254, "ı", "I", "ı"},
      {1254, "İ", "İ", "i"},
      {1254, "i", "I", "i"},
      {1254, "I", "I", "i"},
      // ƒ has a capital, but not in Windows-1252.
      {1252, "ƒ", "ƒ", "ƒ"},
  };
  for (const Case& c : cases) {
    const CodePage& page = GetCodePage(c.page);
    EXPECT_EQ(page.Upper(Bytes(c.from, c.page)), Bytes(c.upper, c.page)) << c.page << " " << c.from;
    EXPECT_EQ(page.Lower(Bytes(c.from, c.page)), Bytes(c.lower, c.page)) << c.page << " " << c.from;
  }
}

TEST(CodePageTest, BytesWithoutCaseStayThemselves) {
  // Digits, punctuation, controls, symbols, and undefined bytes.
  const char raw[] = "09 .,;'&_<>\r\n\t\0\x98\x88\xB9\xAB\xA7";
  const std::string caseless(raw, sizeof raw - 1);
  const CodePage& cyrillic = GetCodePage(1251);
  EXPECT_EQ(cyrillic.Upper(caseless), caseless);
  EXPECT_EQ(cyrillic.Lower(caseless), caseless);
  const CodePage& latin = GetCodePage(1252);
  for (unsigned char byte : {0x81, 0x8D, 0xD7, 0xF7, 0xAA, 0xBA}) {
    EXPECT_EQ(latin.Upper(byte), byte) << int{byte};
    EXPECT_EQ(latin.Lower(byte), byte) << int{byte};
  }
}

TEST(CodePageTest, Utf8ConversionRoundTrips) {
  EXPECT_EQ(ToUtf8(Bytes("Шварценеггер"), 1251), "Шварценеггер");
  EXPECT_EQ(FromUtf8("Ålesund", 1252), std::string("\xC5lesund"));
  EXPECT_EQ(FromUtf8("", 1251), std::string());
  EXPECT_EQ(ToUtf8("", 1251), "");
  for (int number : kPages) {
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) {
      if (!UndefinedBytes(number).count(byte)) every_byte.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(FromUtf8(ToUtf8(every_byte, number), number), every_byte) << number;
  }
}

TEST(CodePageTest, UndefinedBytesBecomeTheReplacementCharacter) {
  EXPECT_EQ(ToUtf8("a\x98z", 1251), "a\xEF\xBF\xBDz");
  EXPECT_EQ(ToUtf8("\x81", 1252), "\xEF\xBF\xBD");
}

TEST(CodePageTest, FromUtf8FailsOnMissingCharactersAndMalformedText) {
  EXPECT_EQ(FromUtf8("Müller", 1251), std::nullopt);
  EXPECT_EQ(FromUtf8("Жук", 1252), std::nullopt);
  EXPECT_EQ(FromUtf8("\xEF\xBF\xBD", 1251), std::nullopt);
  const std::vector<std::string> malformed = {
      "abc\xC3",          // cut short
      "\xFF",             // never valid
      "\x80",             // lone continuation byte
      "\xC0\xAF",         // overlong '/'
      "\xED\xA0\x80",     // surrogate
      "\xF4\x90\x80\x80"  // beyond U+10FFFF
  };
  for (const std::string& text : malformed) {
    EXPECT_EQ(FromUtf8(text, 1252), std::nullopt) << ::testing::PrintToString(text);
  }
}

TEST(CodePageTest, ConversionRejectsUnsupportedPages) {
  EXPECT_THROW(ToUtf8("a", 1255), std::invalid_argument);
  EXPECT_THROW(FromUtf8("a", 65001), std::invalid_argument);
}

TEST(CodePageTest, CaseFollowsThePage) {
  EXPECT_EQ(GetCodePage(1251).Upper("\xFF"), "\xDF");  // я -> Я
  EXPECT_EQ(GetCodePage(1252).Upper("\xFF"), "\x9F");  // ÿ -> Ÿ
  EXPECT_EQ(GetCodePage(1254).Upper(Bytes("ışığı", 1254)), Bytes("IŞIĞI", 1254));
}

TEST(CodePageTest, CyrillicCaseIsAlwaysWindows1251) {
  // In Windows-1252 these bytes would be Latin capitals with accents.
  EXPECT_EQ(LowerCyrillic(Bytes("ЁЖИК-ШТРАУС")), Bytes("ёжик-штраус"));
  EXPECT_EQ(UpperCyrillic(Bytes("ёжик-штраус ля")), Bytes("ЁЖИК-ШТРАУС ЛЯ"));
}

TEST(CodePageTest, CompareTextInsensitive) {
  struct Case {
    std::string a;
    std::string b;
    int sign;
  };
  const std::vector<Case> cases = {
      {"abc", "ABC", 0},
      {"", "", 0},
      {Bytes("Шварц"), Bytes("шВАРЦ"), 0},
      {Bytes("ёж"), Bytes("ЁЖ"), 0},
      {"a", "b", -1},
      {"B", "a", 1},
      {"", "a", -1},
      {"ab", "a", 1},
      {"ABC", "abd", -1},
      // Unsigned: every Cyrillic byte comes after ASCII.
      {"z", Bytes("а"), -1},
      {Bytes("я"), "Z", 1},
      // Compared as upper case: '_' (0x5F) sorts after 'A'..'Z' but before 'a'..'z'.
      {"_", "a", 1},
  };
  for (const Case& c : cases) {
    const int result = CompareTextInsensitive(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << ::testing::PrintToString(c.a) << " vs "
                                                  << ::testing::PrintToString(c.b);
    const int reverse = CompareTextInsensitive(c.b, c.a);
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign);
  }
}

}  // namespace
}  // namespace mq::platform
