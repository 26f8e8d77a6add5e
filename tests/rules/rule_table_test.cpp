#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/collection.h"
#include "tests/rules/rule_test_support.h"

namespace mq {
namespace {

using ::testing::ElementsAre;

class RuleTableTest : public testing::RuleTest {
 protected:
  std::string Section() const {
    std::string image;
    rules.WriteSection(image);
    return image;
  }
};

TEST_F(RuleTableTest, SortedByInputWithFirstCodes) {
  ASSERT_TRUE(Load({"[B]=[b]", "[A;B]=[x]", "[A]=[a]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("A=a", "A B=x", "B=b"));
  EXPECT_EQ(rules.FirstCode(0), 'A');
  EXPECT_EQ(rules.FirstCode(1), 'A');
  EXPECT_EQ(rules.FirstCode(2), 'B');
}

TEST_F(RuleTableTest, SameInputShorterOutputFirst) {
  ASSERT_TRUE(Load({"[A]=[X;Y]", "[A]=[X]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("A=X", "A=X Y"));
}

TEST_F(RuleTableTest, WildcardLedRulesFirst) {
  ASSERT_TRUE(Load({"[\x01]=[a]", "[ ;B]=[#0;b]", "[A]=[a]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("* B=#0 b", "\x01=a", "A=a"));
  EXPECT_EQ(rules.FirstCode(0), SYM_ANY);
}

TEST_F(RuleTableTest, EqualRulesKeepFileOrder) {
  ASSERT_TRUE(Load({"[$0,k=2;A]=[x]", "[$0,k=1;A]=[x]"}));
  ASSERT_EQ(rules.Count(), 2u);
  EXPECT_EQ(testing::ParamOf(rules.Rule(0).context[0], "k"), "2");
  EXPECT_EQ(rules.Rule(0).sourceLine, 1);
}

TEST_F(RuleTableTest, EmptyInputIsLeftOutAndTheTableStillSorts) {
  ASSERT_TRUE(Load({"[B]=[b]", "[]=[x]", "[A]=[a]"}));
  EXPECT_THAT(LoadedRules(), ElementsAre("A=a", "B=b"));
  EXPECT_THAT(Transcribe("< A B >"), ElementsAre("< a b >"));
}

TEST_F(RuleTableTest, RuleNumberOutsideTheTableRaises) {
  ASSERT_TRUE(Load({"[A]=[a]"}));
  EXPECT_THROW(rules.Rule(1), CollectionError);
  EXPECT_THROW(rules.FirstCode(1), CollectionError);
}

TEST_F(RuleTableTest, SectionRoundTrip) {
  ASSERT_TRUE(Load({"[$1,b=2;$0,open=o; ;A,stress=y]=[#0;x,k=1;#1]", "[C;H]=[\xD7]", "[A]=[a]"}));
  std::string image = "head" + Section() + "rest";

  TransCriber read;
  std::size_t cursor = 4;
  ASSERT_EQ(read.ReadSection(image.data(), image.size(), cursor), 0);
  EXPECT_EQ(cursor, image.size() - 4);
  ASSERT_EQ(read.Count(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    const ScribeRule& a = rules.Rule(i);
    const ScribeRule& b = read.Rule(i);
    EXPECT_EQ(testing::RuleText(b), testing::RuleText(a));
    EXPECT_TRUE(a == b && b == a);  // parameters included both ways
    EXPECT_EQ(b.context.Count(), a.context.Count());
    EXPECT_EQ(b.wildcards, a.wildcards);
    EXPECT_EQ(b.head, a.head);
    EXPECT_EQ(b.tail, a.tail);
    EXPECT_EQ(b.sourceLine, a.sourceLine);  // traces of cached languages still find the line
    EXPECT_EQ(read.FirstCode(i), rules.FirstCode(i));
  }
  EXPECT_EQ(testing::ParamOf(read.Rule(0).context[0], "open"), "o");
  // Written again, the section is the same bytes.
  std::string again;
  read.WriteSection(again);
  EXPECT_EQ(again, Section());
}

TEST_F(RuleTableTest, WrongTagLeavesTableAndCursor) {
  ASSERT_TRUE(Load({"[A]=[a]"}));
  std::string image = Section();
  image.replace(0, 4, "TRAN");
  std::size_t cursor = 0;
  EXPECT_EQ(rules.ReadSection(image.data(), image.size(), cursor), 1);
  EXPECT_EQ(cursor, 0u);
  EXPECT_THAT(LoadedRules(), ElementsAre("A=a"));

  std::size_t at_end = image.size() - 2;
  EXPECT_EQ(rules.ReadSection(image.data(), image.size(), at_end), 1);
  EXPECT_EQ(rules.Count(), 1u);
}

TEST_F(RuleTableTest, ZeroRulesGiveAnEmptyTable) {
  ASSERT_TRUE(Load({"[A]=[a]"}));
  std::string image("tran\0\0\0\0", 8);
  std::size_t cursor = 0;
  EXPECT_EQ(rules.ReadSection(image.data(), image.size(), cursor), 0);
  EXPECT_EQ(cursor, 8u);
  EXPECT_EQ(rules.Count(), 0u);
  EXPECT_THAT(Transcribe("< A >"), ElementsAre("< _ >"));
}

TEST_F(RuleTableTest, SectionCutShortAtEveryByteFails) {
  ASSERT_TRUE(Load({"[$0,open=o;A,stress=y]=[#0;x,k=1]", "[B]=[b]"}));
  const std::string image = Section();
  for (std::size_t size = 0; size < image.size(); ++size) {
    TransCriber read;
    std::size_t cursor = 0;
    ASSERT_EQ(read.ReadSection(image.data(), image.size(), cursor), 0);
    cursor = 0;
    EXPECT_EQ(read.ReadSection(image.data(), size, cursor), 1) << size;
    EXPECT_EQ(cursor, 0u) << size;
    // Without a whole tag the section is not there and the table stays;
    // once the tag is read, a cut-short section leaves it empty.
    EXPECT_EQ(read.Count(), size < 4 ? 2u : 0u) << size;
  }
}

TEST_F(RuleTableTest, DamagedRecordEmptiesALoadedTable) {
  ASSERT_TRUE(Load({"[A]=[a]"}));
  std::string image = Section();
  image.resize(image.size() - 1);
  std::size_t cursor = 0;
  EXPECT_EQ(rules.ReadSection(image.data(), image.size(), cursor), 1);
  EXPECT_EQ(rules.Count(), 0u);
}

TEST_F(RuleTableTest, HugeRuleCountFailsWithoutReservingForIt) {
  ASSERT_TRUE(Load({"[A]=[a]"}));
  std::string image = Section();
  std::memset(image.data() + 4, 0xFF, 4);  // 4294967295 rules, one present
  std::size_t cursor = 0;
  EXPECT_EQ(rules.ReadSection(image.data(), image.size(), cursor), 1);
  EXPECT_EQ(rules.Count(), 0u);
}

TEST_F(RuleTableTest, RecordWithoutInputFailsTheSection) {
  std::string image("tran\1\0\0\0", 8);
  ScribeRule no_input;
  ASSERT_EQ(no_input.ParseOutputSide("x"), 0);
  no_input.WriteBinary(image);
  std::size_t cursor = 0;
  EXPECT_EQ(rules.ReadSection(image.data(), image.size(), cursor), 1);
  EXPECT_EQ(rules.Count(), 0u);
}

}  // namespace
}  // namespace mq
