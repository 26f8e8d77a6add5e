// Rule files as people might break them: rules that consume nothing, ten
// thousand rules, and every token malformed. Loading ends with the messages
// the file deserves, and translating with what the file says.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "tests/support/temp_dir.h"
#include "tests/support/result_lines.h"

namespace mq {
namespace {

using namespace std::string_literals;
using testing::Lines;

// A language of the letters a to z, each standing for itself, with the rule
// lines given (written in UTF-8 here, stored in Windows-1251).
class HostileRuleFilesTest : public ::testing::Test {
 protected:
  void Load(const std::string& rulesUtf8) {
    std::string alphabet;
    for (char c = 'a'; c <= 'z'; ++c) alphabet += std::string(1, c) + "=" + c + "\r\n---\r\n";
    dir.Write("english.alf", alphabet);
    dir.Write("english.lin", ToCp1251(rulesUtf8));
    engine.LoadLanguage("english");
  }

  static std::string ToCp1251(const std::string& utf8) {
    // Byte by byte where the text is not valid UTF-8 (a NUL, a stray byte).
    std::optional<std::string> bytes = platform::FromUtf8(utf8, 1251);
    return bytes ? *bytes : utf8;
  }

  Lines Translated(const std::string& text) {
    platform::StringList results;
    EXPECT_TRUE(engine.Translate(text, results));
    return testing::ResultLines(results);
  }

  testing::TempDir dir;
  LinearMorvalquine engine{dir.Path().string()};
};

TEST_F(HostileRuleFilesTest, RulesThatConsumeNothing) {
  struct Case {
    const char* what;
    std::string rules;
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      // Writes and stays: applied once at its place, then passed over.
      {"only rule writes and stays", "[a]=[Х;#0]\r\n", "a\r\n", {"х_\r\n"}},
      {"beside a consuming rule", "[a]=[Х;#0]\r\n[a]=[А]\r\n", "a\r\n", {"а\r\n", "ха\r\n"}},
      {"left and right context only", "[ ;a]=[#0;Х;#1]\r\n[a]=[А]\r\n[b]=[Б]\r\n", "ba\r\n", {"бха\r\n"}},
      // Passes parameters on and writes nothing: the position moves on.
      {"in place", "[a]=[#0]\r\n[b]=[Б]\r\n", "ab\r\n", {"б\r\n"}},
      {"in place after a wildcard", "[ ;a]=[#0;#1]\r\n[a]=[А]\r\n[b]=[Б]\r\n", "ba\r\n", {"ба\r\n"}},
      {"runs overlapping", "[a;b]=[#0;#1;#0;#1]\r\n[a]=[А]\r\n[b]=[Б]\r\n", "ab\r\n", {"б\r\n"}},
      // Refers to input that is not there.
      // The unresolved reference is written as its code, whose low byte is ы.
      {"reference past the word", "[a]=[#9;Х]\r\n", "a\r\n", {"ых\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.rules);
    EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
    EXPECT_EQ(engine.State(), LoadState::Loaded);
    EXPECT_EQ(Translated(c.text), c.lines);
  }
}

TEST_F(HostileRuleFilesTest, TenThousandRules) {
  // Every three-letter input from aaa on, ten thousand of them, beside a
  // rule for each single letter.
  std::string rules;
  for (char c = 'a'; c <= 'z'; ++c) rules += std::string("[") + c + "]=[А]\r\n";
  for (int i = 0; i < 10000; ++i) {
    rules += std::string("[") + static_cast<char>('a' + i / 676) + ";" + static_cast<char>('a' + i / 26 % 26) + ";" +
             static_cast<char>('a' + i % 26) + "]=[Б]\r\n";
  }
  Load(rules);
  EXPECT_TRUE(engine.Report().Empty()) << engine.Report().Problems()[0].Text();
  EXPECT_EQ(engine.RuleEngine.Count(), 10026u);
  // nzz is rule 9463, ova (10010) and zzz (17575) are not in the file.
  EXPECT_EQ(Translated("aaa nzz ova zzz\r\n"), Lines{"б б ааа ааа\r\n"});
}

TEST_F(HostileRuleFilesTest, EveryTokenMalformed) {
  // Every problem names the rule file and the line that holds it.
  const std::string bad_side = "2: Ошибка при чтении правила: после «$» во входной части и после «#» в выходной нужна цифра";
  const std::string no_open = "2: Отсутствует [ в начале правила";
  const std::string no_arrow = "2: Отсутствует ]=[ или ошибка описания параметров";
  struct Case {
    std::string line;  // between the rules for a and for b
    std::vector<std::string> messages;
    Lines lines;       // "ab"
  };
  const Case cases[] = {
      // A broken line costs that line alone: the rule for b still works.
      {"[$x]=[Х]", {bad_side}, {"аб\r\n"}},
      {"[b;$]=[Х]", {bad_side}, {"аб\r\n"}},
      {"[a]=[#x]", {bad_side}, {"аб\r\n"}},
      {"[a]=[Х;#]", {bad_side}, {"аб\r\n"}},
      {"[a]Х", {no_arrow}, {"аб\r\n"}},
      {"[a", {no_arrow}, {"аб\r\n"}},
      {"[a]=", {no_arrow}, {"аб\r\n"}},
      {"a]=[Х]", {no_open}, {"аб\r\n"}},
      {"", {no_open}, {"аб\r\n"}},
      {" [a]=[Х]", {no_open}, {"аб\r\n"}},
      // Odd but readable: no message, and the rule means what it says.
      {"[a]=[Х", {}, {"аб\r\n", "хб\r\n"}},
      {"[;;;]=[;]", {}, {"аб\r\n"}},
      {"[,]=[,,,]", {}, {"аб\r\n"}},
      {"[99999999999999999999]=[4294967296]", {}, {"аб\r\n"}},
      {"[a,stress]=[Х,=,=]", {}, {"аб\r\n"}},
      {"[a,=,=,=]=[Х]", {}, {"аб\r\n"}},
      {"[a;" + std::string(100000, 'a') + "]=[Х]", {}, {"аб\r\n"}},
      {"[a]=[" + std::string(100000, 'x') + "]", {}, {"аб\r\n", std::string(100000, 'x') + "б\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    Load("[a]=[А]\r\n" + c.line + "\r\n[b]=[Б]\r\n");
    std::vector<std::string> messages;
    for (const LoadProblem& problem : engine.Report().Problems()) {
      EXPECT_EQ(problem.file, dir.File("english.lin"));
      messages.push_back(std::to_string(problem.line) + ": " + problem.message);
    }
    EXPECT_EQ(messages, c.messages);
    // A language that had to leave a line out is not loaded whole.
    EXPECT_EQ(engine.State(), c.messages.empty() ? LoadState::Loaded : LoadState::PartlyLoaded);
    EXPECT_EQ(Translated("ab\r\n"), c.lines);
  }
}

TEST_F(HostileRuleFilesTest, LineEndsAndBytesNoRuleFileHolds) {
  struct Case {
    const char* what;
    std::string rules;
    Lines lines;  // "ab"
    LoadState state = LoadState::Loaded;
  };
  const Case cases[] = {
      {"lone CR ends a line", "[a]=[А]\r[b]=[Б]\r", {"аб\r\n"}},
      {"lone LF ends a line", "[a]=[А]\n[b]=[Б]", {"аб\r\n"}},
      // The CR ends a line, and the CR LF an empty one: told, and left out.
      {"CR CR LF", "[a]=[А]\r\r\n[b]=[Б]\r\n", {"аб\r\n"}, LoadState::PartlyLoaded},
      // A NUL is the code 0, which matches any symbol, the word's start and
      // end included, and wins over the single letters as a wildcard does.
      {"NUL as the input", "[a]=[А]\r\n[b]=[Б]\r\n[\0]=[Х]\r\n"s, {"хххх\r\n"}},
      {"NUL in the output", "[a]=[\0]\r\n[b]=[Б]\r\n"s, {"\0б\r\n"s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.rules);
    EXPECT_EQ(engine.State(), c.state);
    EXPECT_EQ(Translated("ab\r\n"), c.lines);
  }
}

// A rule without input could be neither sorted nor matched: its line is
// left out and told, and every other rule works.
TEST_F(HostileRuleFilesTest, RuleWithoutInputCostsItsLineAlone) {
  for (const std::string line : {"[]=[Х]", "[$0]=[Х]", "[$1,open=o]=[Х]"}) {
    SCOPED_TRACE(line);
    Load("[a]=[А]\r\n" + line + "\r\n[b]=[Б]\r\n");
    ASSERT_EQ(engine.Report().Problems().size(), 1u);
    EXPECT_EQ(engine.Report().Problems()[0].line, 2);
    EXPECT_EQ(engine.Report().Problems()[0].message, "Пустая входная часть правила");
    EXPECT_EQ(engine.RuleEngine.Count(), 2u);
    EXPECT_EQ(Translated("ab\r\n"), Lines{"аб\r\n"});
  }
}

}  // namespace
}  // namespace mq
