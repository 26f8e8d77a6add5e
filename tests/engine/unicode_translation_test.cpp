#include "engine/unicode_translation.h"

#include <gtest/gtest.h>

#include "tests/engine/test_language.h"

namespace mq {
namespace {

class UnicodeTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.LoadLanguage("english"); }

  testing::TestLanguage language;
  LinearMorvalquine engine{language.dir.Path().string()};
};

TEST_F(UnicodeTranslationTest, EverythingNotTranscribedComesBackAsTyped) {
  UnicodeTranslation result = TranslateUnicode(engine, "Tess — «Привет» 😀 日本 ½\nKate");
  EXPECT_EQ(result.lines, (std::vector<std::string>{"Тесс — «Привет» 😀 日本 ½\nКейт",
                                                    "Тесс — «Привет» 😀 日本 ½\nКэйт"}));
  EXPECT_FALSE(result.truncated);
}

TEST_F(UnicodeTranslationTest, EmptyTextGivesOneEmptyLine) {
  UnicodeTranslation result = TranslateUnicode(engine, "");
  EXPECT_EQ(result.lines, (std::vector<std::string>{""}));
}

TEST_F(UnicodeTranslationTest, NoLanguageGivesNoLines) {
  LinearMorvalquine empty;
  EXPECT_TRUE(TranslateUnicode(empty, "Tess").lines.empty());
}

}  // namespace
}  // namespace mq
