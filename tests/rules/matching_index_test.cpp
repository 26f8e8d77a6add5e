// The matcher goes straight to the rules that can match a position (by the
// codes of the symbol there and the one after it) instead of walking every
// rule of the symbol's code. These tests hold it to the walk itself: on
// random tables and words, both must find the same rules in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/rules/rule_test_support.h"

namespace mq {
namespace {

// The rules at a position as the plain walk over the sorted table finds
// them: the wildcard-led rules at the front tried one by one, then from the
// first rule of the symbol's code every rule compared, with the look-ahead
// giving up after kLookAheadRules rules that stand after the word.
std::vector<std::uint32_t> WalkTheTable(const TransCriber& table, const std::vector<Symbol>& word,
                                        std::uint32_t position, std::uint32_t span, bool fresh,
                                        const SymbolCollection* variant) {
  std::vector<std::uint32_t> none;
  if (position >= word.size()) return none;
  span = std::min<std::uint32_t>(span, static_cast<std::uint32_t>(word.size()) - position);
  const Symbol* here = word.data() + position;
  const std::uint32_t count = table.Count();

  std::uint32_t in_place_end = 0;
  while (in_place_end < count && table.FirstCode(in_place_end) == SYM_ANY && table.Rule(in_place_end).IsInPlace()) {
    ++in_place_end;
  }
  std::uint32_t i = 0;
  IdCollection results(true);
  std::vector<std::uint32_t> in_place;
  for (; i < count && table.FirstCode(i) == SYM_ANY; ++i) {
    const ScribeRule& rule = table.Rule(i);
    const auto head = static_cast<std::uint32_t>(rule.head);
    if (!fresh || head > position || TransCriber::CompareAt(rule, here - head, head + span) != 0) continue;
    if (i < in_place_end) {
      in_place.push_back(i);
    } else {
      results.Add(i);
    }
  }
  const bool wildcard_matches = results.Count() > 0;
  auto compare = [&](std::uint32_t k) { return TransCriber::CompareAt(table.Rule(k), here, span); };
  while (i < count && table.FirstCode(i) < here->code) ++i;
  int r = 1;
  while (i < count && (r = compare(i)) == -1) ++i;
  bool reached = false;
  if (i < count) {
    int passed = 0;
    while (r == 1 && passed < TransCriber::kLookAheadRules && i < count) {
      r = compare(i);
      if (r != 1) break;
      ++i;
      ++passed;
    }
    reached = i < count && passed < TransCriber::kLookAheadRules;
  }
  if (reached) {
    do {
      while (i < count && (r = compare(i)) == -1) ++i;
      if (r == 0) {
        for (; i < count && compare(i) == 0; ++i) {
          if (!(wildcard_matches && table.Rule(i).input.Count() == 1)) results.Add(i);
        }
      }
      while (i < count && table.FirstCode(i) == here->code && (r = compare(i)) == 1) ++i;
    } while (i < count && r != 1);
    if (results.Count() > 0) {
      if (variant != nullptr) table.CheckContext(results, *variant);
      table.SelectBest(results);
    }
  }
  std::vector<std::uint32_t> found;
  for (std::int32_t k = 0; k < results.Count(); ++k) found.push_back(results[k]);
  found.insert(found.end(), in_place.begin(), in_place.end());
  return found;
}

class MatchingIndexTest : public testing::RuleTest {
 protected:
  // A symbol of rule or word notation: one of few letters, sometimes with
  // a parameter, so that rules share codes and differ in parameters.
  std::string Letter(bool allow_markers) {
    static const char* const kLetters[] = {"A", "B", "C", "<", ">"};
    std::string text = kLetters[Pick(allow_markers ? 5 : 3)];
    if (Pick(4) == 0) text += Pick(2) == 0 ? ",z=1" : ",z=2";
    return text;
  }

  std::string RandomRule() {
    std::vector<std::string> input;
    const std::uint32_t lead = Pick(5) == 0 ? 1 + Pick(2) : 0;  // left context: wildcards
    for (std::uint32_t k = 0; k < lead; ++k) input.push_back(Pick(2) == 0 ? " " : " ,z=1");
    const std::uint32_t letters = 1 + Pick(3);
    for (std::uint32_t k = 0; k < letters; ++k) input.push_back(Pick(8) == 0 ? " " : Letter(true));
    const bool trail = Pick(6) == 0;  // right context: a wildcard
    if (trail) input.push_back(" ,z=2");
    std::string text = "[";
    if (Pick(10) == 0) text += Pick(2) == 0 ? "$0,z=1;" : "$1,z=2;";
    for (std::size_t k = 0; k < input.size(); ++k) text += (k > 0 ? ";" : "") + input[k];
    text += "]=[";
    for (std::uint32_t k = 0; k < lead; ++k) text += "#" + std::to_string(k) + ";";
    text += "x";
    if (trail) text += ";#" + std::to_string(input.size() - 1);
    return text + "]";
  }

  std::vector<Symbol> RandomWord() {
    std::string notation = "<";
    const std::uint32_t letters = 1 + Pick(5);
    for (std::uint32_t k = 0; k < letters; ++k) notation += " " + Letter(false);
    return testing::Word(notation + " >");
  }

  std::uint32_t Pick(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random_); }

  std::mt19937 random_{20261215};
};

TEST_F(MatchingIndexTest, FindsWhatTheWalkFindsOnRandomTables) {
  SymbolCollection written(false);
  for (const Symbol& symbol : testing::Word("x,z=1 y x,z=2")) written.Add(symbol);
  for (int table = 0; table < 300; ++table) {
    const std::uint32_t rule_count = 3 + Pick(40);
    std::string text;
    for (std::uint32_t k = 0; k < rule_count; ++k) text += RandomRule() + "\r\n";
    ASSERT_TRUE(LoadText(text));
    for (int w = 0; w < 20; ++w) {
      const std::vector<Symbol> word = RandomWord();
      const auto length = static_cast<std::uint32_t>(word.size());
      for (std::uint32_t position = 0; position < length; ++position) {
        for (std::uint32_t span : {1u, 2u, 3u, length}) {
          for (bool fresh : {true, false}) {
            for (const SymbolCollection* variant : {static_cast<const SymbolCollection*>(nullptr),
                                                    static_cast<const SymbolCollection*>(&written)}) {
              IdCollection results(true);
              rules.FindRules(word.data(), length, position, span, results, fresh, variant);
              std::vector<std::uint32_t> found;
              for (std::int32_t k = 0; k < results.Count(); ++k) found.push_back(results[k]);
              ASSERT_EQ(found, WalkTheTable(rules, word, position, span, fresh, variant))
                  << "table:\n" << text << "word: " << testing::Render([&] {
                       SymbolCollection symbols(false);
                       for (const Symbol& symbol : word) symbols.Add(symbol);
                       return symbols;
                     }()) << ", position " << position << ", span " << span << ", fresh " << fresh;
            }
          }
        }
      }
    }
  }
}

// A symbol that is no letter of the alphabet has a code beyond the byte
// codes: no rule matches it, and the rules of the letters around it are
// still found.
TEST_F(MatchingIndexTest, SymbolsOutsideTheByteCodes) {
  ASSERT_TRUE(Load({"[A]=[a]", "[A;B]=[b]", "[ ;A]=[#0;y]"}));
  std::vector<Symbol> word = testing::Word("A A B");
  word.insert(word.begin() + 1, Symbol(SYM_UNKNOWN));
  const auto length = static_cast<std::uint32_t>(word.size());
  std::vector<std::string> found;
  for (std::uint32_t position = 0; position < length; ++position) {
    IdCollection results(true);
    rules.FindRules(word.data(), length, position, length, results, true, nullptr);
    std::string rules_here;
    for (std::int32_t k = 0; k < results.Count(); ++k) rules_here += testing::RuleText(rules.Rule(results[k])) + " ";
    found.push_back(rules_here);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"A=a ", "", "A B=b ", ""}));
}

}  // namespace
}  // namespace mq
