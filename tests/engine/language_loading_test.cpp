#include <gtest/gtest.h>

#include "tests/engine/test_language.h"
#include "tests/support/result_lines.h"

namespace mq {
namespace {


class LanguageLoadingTest : public ::testing::Test {
 protected:
  std::vector<std::string> TranslateBytes(LinearMorvalquine& engine, const std::string& text) {
    platform::StringList results;
    engine.Translate(text, results);
    return testing::ResultLines(results);
  }

  testing::TestLanguage language;
};

TEST_F(LanguageLoadingTest, FromTextFiles) {
  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
  EXPECT_EQ(engine.LanguageCode, "english");
  EXPECT_EQ(engine.State(), LoadState::Loaded);
  EXPECT_EQ(TranslateBytes(engine, "Tess\r\n"), (std::vector<std::string>{"Тесс\r\n"}));
}

TEST_F(LanguageLoadingTest, FromCacheWithoutOpeningTextFiles) {
  std::string image;
  {
    LinearMorvalquine builder(language.dir.Path().string());
    builder.LoadLanguage("english");
    image = builder.CompiledImage();
  }
  language.dir.Write("english.bin", image);
  // The cache wins even over a changed rule file, and no text file is read.
  language.dir.Write("english.lin", "[t]=[Ф]\r\n");
  std::vector<std::string> opened;
  platform::SetOpenBlockerForTesting([&](const std::string& path) {
    opened.push_back(path);
    return false;
  });

  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  platform::SetOpenBlockerForTesting(nullptr);
  EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], language.File(".bin"));
  EXPECT_EQ(engine.State(), LoadState::Loaded);
  EXPECT_EQ(TranslateBytes(engine, "Tess Kate\r\n"),
            (std::vector<std::string>{"Тесс Кейт\r\n", "Тесс Кэйт\r\n"}));
}

TEST_F(LanguageLoadingTest, DamagedCachesFallBackToTheTextFilesSilently) {
  std::string good;
  {
    LinearMorvalquine builder(language.dir.Path().string());
    builder.LoadLanguage("english");
    good = builder.CompiledImage();
  }
  std::string wrongMagic = good;
  wrongMagic[5] = 'X';
  std::string damagedSyllables = good;
  damagedSyllables.replace(damagedSyllables.find("syla"), 4, "SYLA");
  // Cut inside the rule section: the sections after it are optional.
  const std::string cutRules = good.substr(0, good.find("inpt") - 3);
  for (const std::string& image : {std::string(), good.substr(0, 20), wrongMagic, damagedSyllables, cutRules}) {
    language.dir.Write("english.bin", image);
    LinearMorvalquine engine(language.dir.Path().string());
    EXPECT_NE(engine.LoadCompiledCache("english"), 0);
    engine.LoadLanguage("english");
    EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
    EXPECT_EQ(engine.State(), LoadState::Loaded);
    EXPECT_EQ(TranslateBytes(engine, "Tess\r\n"), (std::vector<std::string>{"Тесс\r\n"}));
  }
}

TEST_F(LanguageLoadingTest, CacheResultCodes) {
  LinearMorvalquine engine(language.dir.Path().string());
  EXPECT_EQ(engine.LoadCompiledCache("english"), -1);
  language.dir.Write("english.bin", "morvalquine binary 1.1 i");
  EXPECT_EQ(engine.LoadCompiledCache("english"), -2);
  language.dir.Write("english.bin", "morvalquine binary 1.1 inalfa");
  EXPECT_EQ(engine.LoadCompiledCache("english"), 1);
}

TEST_F(LanguageLoadingTest, MissingFilesAndTheirMessages) {
  struct Case {
    std::vector<std::string> removed;
    std::string message;
    LoadState state;
  };
  Case cases[] = {
      {{".alf"}, "Не могу найти файл с информацией об алфавите!", LoadState::WithoutLanguage},
      {{".alf", ".lin"}, "Не могу найти файл с информацией об алфавите!", LoadState::WithoutLanguage},
      {{".lin"}, "Не могу найти файл с правилами транскрипции!", LoadState::WithoutLanguage},
  };
  for (const Case& c : cases) {
    testing::TestLanguage fresh;
    for (const std::string& ext : c.removed) fresh.Remove(ext);
    LinearMorvalquine engine(fresh.dir.Path().string());
    engine.LoadLanguage("english");
    EXPECT_EQ(testing::Messages(engine.Report()), std::vector<std::string>{c.message});
    EXPECT_EQ(engine.LanguageCode, "");
    EXPECT_EQ(engine.State(), c.state);
    platform::StringList results;
    EXPECT_FALSE(engine.Translate("Tess\r\n", results));
    EXPECT_EQ(results.Count(), 0);
  }
}

TEST_F(LanguageLoadingTest, OptionalFilesMayBeMissing) {
  language.Remove(".syl");
  language.Remove(".ex");
  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
  EXPECT_EQ(engine.State(), LoadState::Loaded);
  // Without syllable data the e carries no "open" parameter, which both of
  // its rules ask for, so it shows as a gap.
  EXPECT_EQ(TranslateBytes(engine, "Tess\r\n"), (std::vector<std::string>{"Т_сс\r\n"}));
}

TEST_F(LanguageLoadingTest, LockedFilesGiveTheAccessMessages) {
  struct Case {
    std::string locked;
    std::string message;
  };
  Case cases[] = {
      {".syl", "Невозможно получить доступ к файлам исключений или слогоделения! Повторите попытку позднее."},
      {".ex", "Невозможно получить доступ к файлам исключений или слогоделения! Повторите попытку позднее."},
      {".lin", "Невозможно получить доступ к файлам правил передачи! Повторите попытку позднее."},
  };
  for (const Case& c : cases) {
    const std::string lockedPath = language.File(c.locked);
    int attempts = 0;
    platform::SetOpenBlockerForTesting([&](const std::string& path) {
      if (path != lockedPath) return false;
      ++attempts;
      return true;
    });
    LinearMorvalquine engine(language.dir.Path().string());
    engine.LoadLanguage("english");
    platform::SetOpenBlockerForTesting(nullptr);
    EXPECT_EQ(testing::Messages(engine.Report()), std::vector<std::string>{c.message}) << c.locked;
    EXPECT_EQ(attempts, 5) << c.locked;
    EXPECT_EQ(engine.LanguageCode, "english");
    EXPECT_EQ(engine.State(), LoadState::PartlyLoaded);
  }
}

TEST_F(LanguageLoadingTest, LockedSyllableFileLeavesTheRuleFileUnread) {
  std::vector<std::string> opened;
  platform::SetOpenBlockerForTesting([&](const std::string& path) {
    opened.push_back(path);
    return path == language.File(".syl");
  });
  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  platform::SetOpenBlockerForTesting(nullptr);
  EXPECT_EQ(std::count(opened.begin(), opened.end(), language.File(".lin")), 0);
  EXPECT_EQ(engine.RuleEngine.Count(), 0u);
}

TEST_F(LanguageLoadingTest, LoadingTwiceReplacesTheFirstLanguage) {
  testing::TempDir other;
  other.Write("english.alf", "q=q\r\n---\r\n");
  other.Write("english.lin", "[q]=[\xD9]\r\n");  // Щ in Windows-1251
  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  ASSERT_EQ(TranslateBytes(engine, "Paris\r\n"), (std::vector<std::string>{"Париж\r\n"}));

  // A language whose only letter is q replaces the test language entirely.
  std::filesystem::copy_file(other.File("english.alf"), language.File(".alf"),
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(other.File("english.lin"), language.File(".lin"),
                             std::filesystem::copy_options::overwrite_existing);
  language.Remove(".syl");
  language.Remove(".ex");
  engine.LoadLanguage("english");
  EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
  EXPECT_EQ(TranslateBytes(engine, "Paris q\r\n"), (std::vector<std::string>{"Paris щ\r\n"}));
}

}  // namespace
}  // namespace mq
