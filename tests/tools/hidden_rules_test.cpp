// The converter's warning about rules that can never apply: small rule
// files, built as the converter builds them, with the rules each must name
// and, as much, the ones it must leave alone.
#include "tools/datac/hidden_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules/transcriber.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"
#include "tools/datac/converter.h"

namespace mq::datac {
namespace {

const CodePages kLatin{1252, 1251};

// Hidden line and the line hiding it, in the rule file "t.lin".
using Pair = std::pair<int, int>;

std::vector<Pair> Hidden(std::string_view source) {
  std::vector<Pair> pairs;
  for (const HiddenRule& hidden : FindHiddenRules(ConvertRules(source, kLatin, "t.lin"), "t.lin")) {
    EXPECT_EQ(hidden.rule.file, "t.lin");
    EXPECT_EQ(hidden.hiddenBy.file, "t.lin");
    EXPECT_FALSE(hidden.why.empty());
    pairs.emplace_back(hidden.rule.line, hidden.hiddenBy.line);
  }
  return pairs;
}

struct Case {
  const char* what;
  const char* rules;
  std::vector<Pair> hidden;
};

TEST(HiddenRulesTest, NamesTheRulesThatCanNeverApply) {
  const Case cases[] = {
      {"a longer rule that asks for any letter after it", "[o]=[O]\n[o; ]=[P;#1]\n", {{1, 2}}},
      {"a longer rule without the parameter condition",
       "[a,p=1;b]=[X]\n# the same, and any letter after\n[a;b; ]=[Y;#2]\n",
       {{1, 3}}},
      {"one more letter of left context, for any letter",
       "[a]=[Z]\n[ ,p=1;a]=[#0;X]\n[ ; ,p=1;a]=[#0;#1;Y]\n",
       {{2, 3}}},
      {"a longer rule whose conditions on the written text are weaker",
       "[$0,p=1,q=1;a]=[X]\n[$0,p=1;a; ]=[Y;#1]\n",
       {{1, 2}}},
      {"a longer wildcard-led rule", "[a;b]=[X]\n[ ;a;b]=[#0;Y]\n", {{1, 2}}},
      {"a wildcard-led rule matches wherever the one-symbol rule does",
       "[o]=[O]\n[ ;o]=[#0;Q]\n",
       {{1, 2}}},
      {"the one-symbol rule is passed over even where the wildcard-led rule's condition fails",
       "[o,p=1]=[O]\n[$0,q=1; ;o]=[#0;Q]\n",
       {{1, 2}}},
      {"rules that sort before the word are skipped before the five are counted",
       "[<; ;a]=[H]\n[<; ;b;c]=[F]\n[<; ;b;d]=[F]\n[<; ;b;e]=[F]\n[<; ;b;f]=[F]\n[<; ;b;g]=[F]\n[<;a;b;a]=[G]\n",
       {{7, 2}}},
      {"the search of < gives up after five rules that sort after the word",
       "[<; ;b;c]=[F]\n[<; ;b;d]=[F]\n[<; ;b;e]=[F]\n[<; ;b;f]=[F]\n[<; ;b;g]=[F]\n[<;a;b;a]=[G]\n",
       {{6, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Hidden(c.rules), c.hidden) << c.what;
}

TEST(HiddenRulesTest, LeavesAloneTheRulesThatApplySomewhere) {
  const Case cases[] = {
      {"equal rules give two forms", "[y]=[Y]\n[y]=[I]\n", {}},
      {"the very same rule twice", "[y]=[I]\n[y]=[I]\n", {}},
      {"a parameter condition is no more specific", "[e]=[E]\n[e,stress=y]=[U]\n", {}},
      {"complementary parameter conditions", "[e,stress=y]=[U]\n[e,stress=n]=[E]\n", {}},
      {"a longer rule with right context", "[c]=[K]\n[c;e]=[C;#1]\n", {}},
      {"a longer rule with a condition on the written text", "[e]=[E]\n[$0,beg=beg;e; ]=[U;#1]\n", {}},
      {"the wildcard-led rule asks for a parameter", "[e]=[E]\n[ ,kind=v;e]=[#0;U]\n", {}},
      {"four rules that sort after the word", "[<; ;b;c]=[F]\n[<; ;b;d]=[F]\n[<; ;b;e]=[F]\n[<; ;b;f]=[F]\n[<;a;b;a]=[G]\n",
       {}},
      {"a rule that matches the word comes before the five",
       "[<; ;b]=[H]\n[<; ;b;c]=[F]\n[<; ;b;d]=[F]\n[<; ;b;e]=[F]\n[<; ;b;f]=[F]\n[<; ;b;g]=[F]\n[<;a;b;a]=[G]\n",
       {}},
      {"a wildcard before the first difference says nothing of the order",
       "[<; ; ;c]=[F]\n[<; ; ;d]=[F]\n[<; ; ;e]=[F]\n[<; ; ;f]=[F]\n[<; ; ;g]=[F]\n[<;a;b;a]=[G]\n",
       {}},
      {"parameters decide where the search stops",
       "[<;a,p=1;c]=[F]\n[<;a,p=1;d]=[F]\n[<;a,p=1;e]=[F]\n[<;a,p=1;f]=[F]\n[<;a,p=1;g]=[F]\n[<;a;h]=[G]\n",
       {}},
      {"the first letter of a word has only < before it", "[a]=[Z]\n[ ;o]=[#0;O]\n[ ; ;o]=[#0;#1;Q]\n", {}},
      {"the word end may end the text", "[a;>]=[X;#1]\n[a;>; ]=[Y;#1;#2]\n", {}},
      {"the letter has no rule of its own, so the wildcard-led rules are not weighed",
       "[ ,p=1;a]=[#0;X]\n[ ; ,p=1;a]=[#0;#1;Y]\n",
       {}},
      {"the longer rule consumes nothing and is passed over once applied", "[o]=[O]\n[o; ]=[P;#0;#1]\n", {}},
      {"a back-reference is written by the shorter rule", "[o]=[O]\n[o; ]=[P;#1]\n[x;o;k]=[K;#1;Z]\n", {}},
      {"a wildcard-led rule is not tried for a back-reference", "[o]=[O]\n[ ;o]=[#0;Q]\n[x; ;k]=[K;#1;Z]\n", {}},
      {"nor after a rule that consumed nothing", "[o]=[O]\n[ ;o]=[#0;Q]\n[o;k]=[X;#0;#1]\n", {}},
      {"nor after in-place rules alone", "[o]=[O]\n[ ;o]=[#0;Q]\n[x]=[#0]\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Hidden(c.rules), c.hidden) << c.what;
}

// What the warnings say is what the matcher does: a word that a hidden
// rule matches comes out by the other rule.
TEST(HiddenRulesTest, TheMatcherAgrees) {
  const std::string built = ConvertRules("[o]=[O]\n[o; ]=[P;#1]\n", kLatin, "t.lin");
  ASSERT_EQ(FindHiddenRules(built, "t.lin").size(), 1u);
  TransCriber table;
  table.LoadRuleText(built);
  const std::vector<Symbol> word = {Symbol(SYM_WORD_BEGIN), Symbol('o'), Symbol(SYM_WORD_END)};
  TranscribeResult result = table.Transcribe(word.data(), static_cast<std::uint32_t>(word.size()));
  ASSERT_EQ(result.variants.size(), 1u);
  std::string written;
  for (std::int32_t k = 0; k < result.variants[0].Count(); ++k) {
    const std::uint32_t code = result.variants[0][k].code;
    if (code != SYM_WORD_BEGIN && code != SYM_WORD_END) written += static_cast<char>(OutputChar(code));
  }
  EXPECT_EQ(written, "P");
}

TEST(HiddenRulesTest, PlacesNameTheIncludedFileAndTheLine) {
  const std::string built = "[o]=[O] @common/kana.lin:7\r\n[o; ]=[P;#1] @12\r\n[a]=[A]\r\n[a; ]=[B;#1]\r\n";
  std::vector<HiddenRule> hidden = FindHiddenRules(built, "/src/japan.lin");
  ASSERT_EQ(hidden.size(), 2u);
  EXPECT_EQ(hidden[0].rule, (SourcePlace{"/src/japan.lin", 3}));  // untagged: its built line
  EXPECT_EQ(hidden[0].hiddenBy, (SourcePlace{"/src/japan.lin", 4}));
  EXPECT_EQ(hidden[1].rule, (SourcePlace{"common/kana.lin", 7}));
  EXPECT_EQ(hidden[1].hiddenBy, (SourcePlace{"/src/japan.lin", 12}));
  EXPECT_EQ(HiddenRuleWarning(hidden[1]).rfind(
                "common/kana.lin:7: warning: this rule never applies: hidden by the rule at /src/japan.lin:12 (", 0),
            0u)
      << HiddenRuleWarning(hidden[1]);
}

// A line the engine leaves out (the converter refuses it before) costs that
// line alone: the others are still judged.
TEST(HiddenRulesTest, ALineTheEngineLeavesOutHidesNothing) {
  const std::vector<HiddenRule> hidden = FindHiddenRules("[]=[A] @1\r\n[o]=[O] @2\r\n[o; ]=[P;#1] @3\r\n", "t.lin");
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].rule, (SourcePlace{"t.lin", 2}));
  EXPECT_EQ(hidden[0].hiddenBy, (SourcePlace{"t.lin", 3}));
}

TEST(HiddenRulesTest, TheConverterWarnsAndBuildsTheLanguage) {
  testing::TempDir root;
  std::filesystem::create_directories(root.Path() / "data" / "japan");
  root.Write("data/japan/language.toml", "name = \"Японский\"\ngroup = \"Восточная Азия\"\n[alphabet]\ncode-page = 1252\n");
  root.Write("data/japan/japan.alf", "o=o\n---\n");
  root.Write("data/japan/japan.lin", "# o\n[o]=[О]\n[ ;o]=[#0;О]\n");
  testing::ProcessResult r =
      testing::RunProcess(MQ_DATAC_PATH, {"japan", root.File("data/japan"), root.File("out")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("japan.lin:2: warning: this rule never applies: hidden by the rule at "), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("japan.lin:3 ("), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(root.File("out/japan.lin")));
}

}  // namespace
}  // namespace mq::datac
