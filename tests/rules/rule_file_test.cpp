#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/rule_test_support.h"

namespace mq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string MissingOpen(int line) { return std::to_string(line) + ": Отсутствует [ в начале правила"; }
std::string MissingArrow(int line) {
  return std::to_string(line) + ": Отсутствует ]=[ или ошибка описания параметров";
}
std::string BadSide(int line) {
  return std::to_string(line) + ": Ошибка при чтении правила: после «$» во входной части и после «#» в выходной нужна цифра";
}

class RuleFileTest : public testing::RuleTest {};

TEST_F(RuleFileTest, EveryTokenFormOfAWellFormedLine) {
  struct Case {
    const char* line;
    const char* rule;
  };
  const Case cases[] = {
      {"[A;B]=[X;Y]", "A B=X Y"},
      {"[C;H]=[\xD7]", "C H=\xD7"},
      {"[ ;E,stress=y]=[#0;\xDD]", "* E=#0 \xDD"},
      {"[A;B]=[#1]", "A B=#1"},
      {"[$0,open=o;E]=[\xE5]", "E=\xE5"},
      {"[A]=[]", "A="},
      {"[224]=[224]", "\xE0=\xE0"},
      {"[A;]=[X]", "A ;=X"},
      {"[A;;B]=[X]", "A ; B=X"},
      {"[A]=[a] a comment, even [B]=[b]", "A=a"},
      {"[A]=[a", "A=a"},  // the output side may run to the line end
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Load({c.line})) << c.line;
    EXPECT_THAT(LoadedRules(), ElementsAre(c.rule)) << c.line;
    EXPECT_THAT(Messages(), IsEmpty()) << c.line;
  }
}

TEST_F(RuleFileTest, LineEndsOfEveryKind) {
  struct Case {
    const char* text;
    std::vector<std::string> rules;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"[A;B]=[X;Y]\r\n", {"A B=X Y"}, {}},
      {"[A;B]=[X;Y]", {"A B=X Y"}, {}},  // no final CR LF
      {"[A]=[a]\n[B]=[b]\n", {"A=a", "B=b"}, {}},
      // A lone CR ends a line: the loader steps past it instead of stalling.
      {"[A]=[a]\r[B]=[b]\r\n", {"A=a", "B=b"}, {}},
      {"[A]=[a]\r", {"A=a"}, {}},
      {"\r", {}, {MissingOpen(1)}},
      {"[A]=[a]\r\n\r[B]=[b]", {"A=a", "B=b"}, {MissingOpen(2)}},
      {"[A\r]=[a]\r\n", {}, {MissingArrow(1), MissingOpen(2)}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadText(c.text));
    EXPECT_EQ(LoadedRules(), c.rules) << ::testing::PrintToString(std::string(c.text));
    EXPECT_EQ(Messages(), c.messages) << ::testing::PrintToString(std::string(c.text));
  }
}

TEST_F(RuleFileTest, BlankLineIsReportedOnceAndBothRulesLoad) {
  ASSERT_TRUE(Load({"[A]=[a]", "", "[B]=[b]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("A=a", "B=b"));
  EXPECT_THAT(Messages(), ElementsAre(MissingOpen(2)));
}

TEST_F(RuleFileTest, MissingArrowRejectsTheLine) {
  ASSERT_TRUE(Load({"[A]X", "[B]=[b]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("B=b"));
  EXPECT_THAT(Messages(), ElementsAre(MissingArrow(1)));
}

TEST_F(RuleFileTest, LineEndingInsideTheInputSide) {
  ASSERT_TRUE(Load({"[A;B", "[C]=[c]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("C=c"));
  EXPECT_THAT(Messages(), ElementsAre(MissingArrow(1)));
}

TEST_F(RuleFileTest, RejectedLineLeavesNothingInTheNextRule) {
  // The context condition of the rejected line must not condition C.
  ASSERT_TRUE(Load({"[$0,open=o;A]X", "[C]=[c]"}));
  ASSERT_EQ(rules.Count(), 1u);
  EXPECT_EQ(rules.Rule(0).context.Count(), 0);
  EXPECT_THAT(Messages(), ElementsAre(MissingArrow(1)));
}

// A broken line costs that line alone, wherever the next "---" stands.
TEST_F(RuleFileTest, ABadSideCostsItsLineAlone) {
  struct Case {
    std::vector<std::string_view> lines;
    std::vector<std::string> rules;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {{"[$x]=[A]", "[B]=[b]"}, {"B=b"}, {BadSide(1)}},
      {{"[A;$x]=[a]", "[B]=[b]", "--- section", "[C]=[c]"}, {"B=b", "C=c"}, {BadSide(1), MissingOpen(3)}},
      {{"[A]=[#x] ---", "[C]=[c]"}, {"C=c"}, {BadSide(1)}},
      {{"[A]=[a]", "[B]=[b]", "xyz", "[C]=[c]", "[ ;\xC0;D]=[#z]"}, {"A=a", "B=b", "C=c"}, {MissingOpen(3), BadSide(5)}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Load(c.lines));
    EXPECT_EQ(LoadedRules(), c.rules) << c.lines[0];
    EXPECT_EQ(Messages(), c.messages) << c.lines[0];
  }
}

// Rules without input could be neither sorted nor matched: such a line is
// left out like any broken one, and the table keeps the others.
TEST_F(RuleFileTest, EmptyInputSideIsRejectedAlone) {
  ASSERT_TRUE(Load({"[A]=[a]", "[]=[x]", "[B]=[b]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("A=a", "B=b"));
  EXPECT_THAT(Messages(), ElementsAre("2: Пустая входная часть правила"));
}

// The converter tags every built line with the line (and the shared file)
// it was written on; the rule keeps them, and a broken line's message names
// them beside the built file's own line.
TEST_F(RuleFileTest, SourceTagsNameTheLineAPersonWrote) {
  ASSERT_TRUE(Load({"[A]=[a] @206", "[B]=[b] @common/shared.lin:12", "[C]=[c] a comment", "[$x;D]=[d] @40",
                    "[E]=[e] @x", "[F]=[f] @"}));
  ASSERT_EQ(rules.Count(), 5u);
  std::vector<std::string> places;
  for (std::uint32_t i = 0; i < rules.Count(); ++i) {
    places.push_back(rules.SourceFile(rules.Rule(i)) + ":" + std::to_string(rules.Rule(i).sourceLine));
  }
  // A comment that is no tag leaves the built file's own line.
  EXPECT_THAT(places, ElementsAre("rules.lin:206", "common/shared.lin:12", "rules.lin:3", "rules.lin:5", "rules.lin:6"));
  EXPECT_THAT(Messages(), ElementsAre(BadSide(4) + " (исходная строка rules.lin:40)"));
  EXPECT_EQ(report.Problems()[0].file, dir.File("rules.lin"));
}

TEST_F(RuleFileTest, EmptyFileLoadsNoRules) {
  ASSERT_TRUE(LoadText(""));
  EXPECT_EQ(rules.Count(), 0u);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(RuleFileTest, UnreadableFileEmptiesALoadedTable) {
  ASSERT_TRUE(Load({"[A]=[a]"}));
  EXPECT_FALSE(rules.LoadRuleFile(dir.File("missing.lin")));
  EXPECT_EQ(rules.Count(), 0u);

  ASSERT_TRUE(Load({"[A]=[a]"}));
  EXPECT_FALSE(rules.LoadRuleFile(dir.Path().string()));  // exists, cannot be read
  EXPECT_EQ(rules.Count(), 0u);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(RuleFileTest, SecondLoadReplacesTheTable) {
  ASSERT_TRUE(Load({"[A]=[a]", "[B]=[b]"}));
  ASSERT_TRUE(Load({"[C]=[c]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("C=c"));
}

TEST_F(RuleFileTest, RulesRememberTheirLine) {
  ASSERT_TRUE(LoadText("[C]=[c]\r\n\r\n[$x]=[q]\r\n[kept]=[k]\r\n---\r\n[B]=[b]\n[A]=[a]\r[D]=[d]\r\n"));
  ASSERT_THAT(LoadedRules(), ElementsAre("A=a", "B=b", "C=c", "D=d", "k e p t=k"));
  EXPECT_EQ(rules.Rule(0).sourceLine, 7);
  EXPECT_EQ(rules.Rule(1).sourceLine, 6);
  EXPECT_EQ(rules.Rule(2).sourceLine, 1);
  EXPECT_EQ(rules.Rule(3).sourceLine, 8);
  EXPECT_EQ(rules.Rule(4).sourceLine, 4);
  EXPECT_THAT(Messages(), ElementsAre(MissingOpen(2), BadSide(3), MissingOpen(5)));
}

}  // namespace
}  // namespace mq
