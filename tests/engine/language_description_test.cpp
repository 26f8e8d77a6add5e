// Language descriptions as a data writer edits them, and the catalog of a
// data directory.
#include "engine/languages/language_description.h"

#include <gtest/gtest.h>

#include "engine/languages/language_catalog.h"
#include "tests/support/temp_dir.h"

namespace mq {
namespace {

constexpr const char* kGerman = R"(name = "Немецкий"
aliases = ["de", "german"]
group = "Западная Европа"
keyboard = { layout = "de", locale = 1031 }
panel = { column = 1, row = 7, button = "SpeedButton7Click" }

[alphabet]
code-page = 1252
)";

TEST(LanguageDescriptionTest, ReadsEveryField) {
  LoadReport report;
  std::optional<LanguageDescription> language = ParseLanguageDescription(kGerman, "deutsch", "deutsch.toml", report);
  ASSERT_TRUE(language) << report.Problems()[0].Text();
  EXPECT_EQ(language->name, "Немецкий");
  EXPECT_EQ(language->aliases, (std::vector<std::string>{"de", "german"}));
  EXPECT_EQ(language->group, "Западная Европа");
  EXPECT_EQ(language->codePage, 1252);
  EXPECT_EQ(language->input->Name(), "windows-1252");
  EXPECT_EQ(language->xkbLayout, "de");
  EXPECT_EQ(language->localeId, 1031u);
  ASSERT_TRUE(language->panel);
  EXPECT_EQ(language->panel->column, 1);
  EXPECT_EQ(language->panel->row, 7);
}

// Every mistake is told with the line that holds it, and the description
// is not used.
TEST(LanguageDescriptionTest, MistakesAreToldWithTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"group = \"другие\"\n[alphabet]\ncode-page = 1252\n", 1, "«name»"},
      {"name = \"X\"\ngroup = \"Атлантида\"\n[alphabet]\ncode-page = 1252\n", 2, "неизвестная группа"},
      {"name = \"X\"\nnmae = \"Y\"\ngroup = \"другие\"\n[alphabet]\ncode-page = 1252\n", 2, "«nmae»"},
      {"name = \"X\"\ngroup = \"другие\n[alphabet]\n", 2, "не читается"},
      {"name = \"X\"\ngroup = \"другие\"\n[alphabet]\ncode-page = 1255\n", 4, "1255"},
      {"name = \"X\"\ngroup = \"другие\"\n\n[alphabet]\ncode-page = 1252\nletters = [\"Ə ə\"]\n", 4, "либо"},
      {"name = \"X\"\ngroup = \"другие\"\n[alphabet]\nletters = [\"Ə ə\",\n  \"ə\"]\n", 5, "twice"},
      {"name = \"X\"\ngroup = \"другие\"\n[alphabet]\nletters = [\"Ə ə\"]\nsame = { \"ä\" = \"ü\" }\n", 5, "ü"},
      {"name = \"X\"\ngroup = \"другие\"\n[alphabet]\nletters = [\"A B C\"]\n", 4, "буква"},
      {"name = \"X\"\ngroup = \"другие\"\npanel = { column = 4, row = 1 }\n[alphabet]\ncode-page = 1252\n", 3, "панели"},
      {"name = \"X\"\ngroup = \"другие\"\n", 1, "[alphabet]"},
  };
  for (const Case& c : cases) {
    LoadReport report;
    EXPECT_FALSE(ParseLanguageDescription(c.text, "xx", "xx.toml", report)) << c.text;
    ASSERT_FALSE(report.Empty()) << c.text;
    EXPECT_EQ(report.Problems()[0].file, "xx.toml");
    EXPECT_EQ(report.Problems()[0].line, c.line) << c.text << report.Problems()[0].message;
    EXPECT_NE(report.Problems()[0].message.find(c.says), std::string::npos) << report.Problems()[0].message;
  }
}

TEST(LanguageDescriptionTest, ACodeIsNeverAPath) {
  for (const char* code : {"", "..", "../deutsch", "a/b", "Deutsch", "de utsch", "x\\y"}) {
    EXPECT_FALSE(IsLanguageCode(code)) << code;
    LoadReport report;
    EXPECT_FALSE(ParseLanguageDescription(kGerman, code, "x.toml", report)) << code;
  }
  EXPECT_TRUE(IsLanguageCode("pt-br_2"));
}

class LanguageCatalogTest : public ::testing::Test {
 protected:
  void Write(const std::string& code, const std::string& text) { dir.Write(code + ".toml", text); }
  testing::TempDir dir;
};

TEST_F(LanguageCatalogTest, FindsByCodeOrAliasAndSuggestsTheNearest) {
  Write("deutsch", kGerman);
  Write("francais", "name = \"Французский\"\naliases = [\"fr\"]\ngroup = \"Западная Европа\"\n[alphabet]\ncode-page = 1252\n");
  const LanguageCatalog catalog = LanguageCatalog::Read(dir.Path().string());
  ASSERT_EQ(catalog.Languages().size(), 2u);
  EXPECT_EQ(catalog.Find("GERMAN")->code, "deutsch");
  EXPECT_EQ(catalog.Find("fr")->code, "francais");
  EXPECT_EQ(catalog.Find("klingon"), nullptr);
  EXPECT_EQ(catalog.Nearest("deutch").at(0), "deutsch");
  EXPECT_EQ(catalog.Nearest("franc").at(0), "francais");
}

// A copied description offers the copy under its folder's code at once: the
// names and the panel place it repeats stay with the language that has
// them, and the copy is told about them.
TEST_F(LanguageCatalogTest, ACopiedDescriptionIsOfferedUnderItsOwnCode) {
  Write("deutsch", kGerman);
  Write("schwaebisch", kGerman);
  LoadReport report;
  const LanguageCatalog catalog = LanguageCatalog::Read(dir.Path().string(), &report);
  ASSERT_EQ(catalog.Languages().size(), 2u);
  EXPECT_EQ(catalog.Find("de")->code, "deutsch");
  const LanguageDescription* copy = catalog.Find("schwaebisch");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->aliases.empty());
  EXPECT_FALSE(copy->panel);
  EXPECT_EQ(report.Problems().size(), 3u);  // two names and the panel place
  for (const LoadProblem& problem : report.Problems()) EXPECT_EQ(problem.file, dir.File("schwaebisch.toml"));
}

TEST_F(LanguageCatalogTest, ABrokenDescriptionIsToldAndLeftOut) {
  Write("deutsch", kGerman);
  Write("broken", "name = \"X\"\n");
  LoadReport report;
  const LanguageCatalog catalog = LanguageCatalog::Read(dir.Path().string(), &report);
  ASSERT_EQ(catalog.Languages().size(), 1u);
  ASSERT_FALSE(report.Empty());
  EXPECT_EQ(report.Problems()[0].file, dir.File("broken.toml"));
}

}  // namespace
}  // namespace mq
