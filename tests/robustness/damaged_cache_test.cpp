// Compiled caches damaged in ways a cut or a bad count does not show: rule
// records whose runs of back-references do not say what their output says.
// Such a cache is refused as a whole, and the language loads from its text
// files, silently, instead of failing every translation later.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/languages/language_catalog.h"
#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "tests/support/temp_dir.h"
#include "tests/support/result_lines.h"

namespace mq {
namespace {

using testing::Lines;

class DamagedCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A language of a and b: a is А, b is Б, and b after anything (the
    // word's start included) is В.
    dir.Write("english.alf", "a=a\r\n---\r\nb=b\r\n---\r\n");
    dir.Write("english.lin", "[a]=[\xC0]\r\n[b]=[\xC1]\r\n[ ;b]=[#0;\xC2]\r\n");
  }

  // The cache of the text files, with `rule` in place of every rule.
  std::string CacheWith(const ScribeRule& rule) {
    LinearMorvalquine builder(dir.Path().string());
    builder.LoadLanguage("english");
    std::string image(CacheMagic);
    builder.WordAnalyser.WriteCompiled(image);
    image += "tran";
    WriteUInt32(image, 1);
    rule.WriteBinary(image);
    return image;
  }

  Lines Translated(LinearMorvalquine& engine, const std::string& text) {
    platform::StringList results;
    engine.Translate(text, results);
    return testing::ResultLines(results);
  }

  testing::TempDir dir;
};

// [ ;b]=[#0;В] as the text file gives it, then damaged.
ScribeRule AfterAnything() {
  ScribeRule rule;
  rule.ParseInputSide(" ;b");
  rule.ParseOutputSide("#0;\xC2");
  return rule;
}

TEST_F(DamagedCacheTest, TheSoundRuleLoadsFromTheCache) {
  const ScribeRule rule = AfterAnything();
  ASSERT_EQ(rule.head, 1);
  dir.Write("english.bin", CacheWith(rule));
  LinearMorvalquine engine(dir.Path().string());
  EXPECT_EQ(engine.LoadCompiledCache("english"), 0);
  engine.LanguageCode = "english";
  // Only the one rule: a has none, b after a is В.
  EXPECT_EQ(Translated(engine, "ab\r\n"), Lines{"_в\r\n"});
}

TEST_F(DamagedCacheTest, RunsThatDoNotMatchTheOutputAreRefused) {
  struct Case {
    const char* what;
    std::function<void(ScribeRule&)> damage;
  };
  const Case cases[] = {
      {"head run refers past itself", [](ScribeRule& r) { r.output[0].code = SYM_REF + 5; }},
      {"head run starts with no reference", [](ScribeRule& r) { r.output[0].code = 'x'; }},
      {"head longer than its run", [](ScribeRule& r) { r.head = 2; }},
      {"tail over a letter", [](ScribeRule& r) { r.head = 0, r.tail = 1; }},
      {"tail refers before the input", [](ScribeRule& r) { r.output[1].code = SYM_REF + 7, r.head = 0, r.tail = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScribeRule rule = AfterAnything();
    c.damage(rule);
    dir.Write("english.bin", CacheWith(rule));
    LinearMorvalquine cached(dir.Path().string());
    EXPECT_EQ(cached.LoadCompiledCache("english"), 1);
    EXPECT_EQ(cached.RuleEngine.Count(), 0u);

    // The facade goes to the text files without a word.
    LinearMorvalquine engine(dir.Path().string());
    engine.LoadLanguage("english");
    EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
    EXPECT_EQ(engine.State(), LoadState::Loaded);
    EXPECT_EQ(Translated(engine, "ab ba\r\n"), (Lines{"ав ва\r\n"}));  // the word start counts as "anything"
  }
}

TEST(BuiltCacheTest, EveryCacheTheBuildWritesLoadsWhole) {
  // What the cache compiler writes passes every check of the readers: a
  // cache refused here would silently cost every start a text load.
  std::vector<std::string> codes;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(MQ_DATA_DIR)) {
    if (entry.path().extension() == ".bin") codes.push_back(entry.path().stem().string());
  }
  ASSERT_NE(std::find(codes.begin(), codes.end(), "deutsch"), codes.end());
  const LanguageCatalog catalog = LanguageCatalog::Read(MQ_DATA_DIR);
  for (const std::string& code : codes) {
    const LanguageDescription* language = catalog.Find(code);
    ASSERT_NE(language, nullptr) << code;
    LinearMorvalquine engine(MQ_DATA_DIR);
    EXPECT_EQ(engine.LoadCompiledCache(code), 0) << code;
    EXPECT_GT(engine.RuleEngine.Count(), 0u) << code;
    // The cache carries the alphabet and the names of the rules' files.
    EXPECT_EQ(engine.InputPage().Name(), language->input->Name()) << code;
    EXPECT_EQ(engine.RuleEngine.SourceFiles().at(0), code + ".lin") << code;
  }
}

}  // namespace
}  // namespace mq
