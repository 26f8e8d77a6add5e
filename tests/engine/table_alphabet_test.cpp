// A language whose input alphabet is a table of its own, end to end: its
// UTF-8 sources through the data converter, its description and compiled
// cache, the facade and the Unicode translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/languages/language_catalog.h"
#include "engine/linear_morvalquine.h"
#include "engine/unicode_translation.h"
#include "tests/support/temp_dir.h"

namespace mq {
namespace {

using Lines = std::vector<std::string>;

struct Case {
  const char* typed;
  Lines forms;
};

// Georgian letters, a case pair of the table, the Azerbaijani I/ı and İ/i
// pairs over the ASCII letters, ä as ə, and what the table does not hold.
const Case kCases[] = {
    {"თბილისი", {"Тбилиси"}},
    {"Əli", {"Эли"}},
    {"əli", {"эли"}},
    {"ƏLİ", {"ЭЛИ"}},
    {"Äli", {"Эли"}},       // the older spelling
    {"Islam", {"Ыслам"}},   // the capital of ı is I
    {"İsmail", {"Исмаил"}},  // and that of i is İ
    {"თბილისი 日本 «Əli»", {"Тбилиси 日本 «Эли»"}},
    {"ǅ", {"ǅ"}},  // outside the table: kept as typed
};

class TableAlphabetTest : public ::testing::TestWithParam<bool> {
 protected:
  // The built language, with or without its compiled cache.
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(MQ_TABLE_LANGUAGE_DIR)) {
      if (GetParam() || entry.path().extension() != ".bin") {
        std::filesystem::copy_file(entry.path(), dir.Path() / entry.path().filename());
      }
    }
  }
  testing::TempDir dir;
};

TEST_P(TableAlphabetTest, TranscribesLettersNoCodePageHolds) {
  LinearMorvalquine engine(dir.Path().string());
  const LoadReport& report = engine.LoadLanguage("scripted");
  ASSERT_TRUE(report.Empty()) << report.Problems()[0].Text();
  ASSERT_EQ(engine.State(), LoadState::Loaded);
  EXPECT_TRUE(engine.InputPage().IsTable());
  for (const Case& c : kCases) EXPECT_EQ(TranslateUnicode(engine, c.typed).lines, c.forms) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(FromTextAndCache, TableAlphabetTest, ::testing::Bool());

// The alphabet belongs to the facade: two languages of different alphabets
// live in one process and translate at once.
TEST(TableAlphabetTogetherTest, TwoFacadesWithTheirOwnAlphabetsTranslateAtOnce) {
  LinearMorvalquine table(MQ_TABLE_LANGUAGE_DIR);
  LinearMorvalquine latin(MQ_TEST_LANGUAGE_DIR);
  ASSERT_EQ(table.LoadLanguage("scripted").Problems().size(), 0u);
  ASSERT_EQ(latin.LoadLanguage("english").Problems().size(), 0u);
  Lines tables;
  Lines latins;
  std::thread first([&] {
    for (int i = 0; i < 200; ++i) tables = TranslateUnicode(table, "Əli თბილისი").lines;
  });
  std::thread second([&] {
    for (int i = 0; i < 200; ++i) latins = TranslateUnicode(latin, "Tess").lines;
  });
  first.join();
  second.join();
  EXPECT_EQ(tables, Lines{"Эли Тбилиси"});
  EXPECT_EQ(latins, Lines{"Тесс"});
}

// The catalog reads the description: name, alias and a table alphabet.
TEST(TableAlphabetTogetherTest, TheCatalogOffersItByCodeAndAlias) {
  const LanguageCatalog catalog = LanguageCatalog::Read(MQ_TABLE_LANGUAGE_DIR);
  const LanguageDescription* language = catalog.Find("TEST-TABLE");
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->code, "scripted");
  EXPECT_EQ(language->group, "другие");
  EXPECT_EQ(language->input->Name(), "table");
}

}  // namespace
}  // namespace mq
