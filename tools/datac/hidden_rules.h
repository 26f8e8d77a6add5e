// Rules that can never apply. A rule file may hold a rule that the matcher
// never chooses: another rule matches wherever it does and wins, or the
// search of its letter gives up before it reaches it. Nothing shows such a
// rule at run time (the word simply comes out by the other rule), so the
// converter warns about it.
//
// Only what holds for every text is reported, judged from the rules alone
// (the alphabet may give a letter any parameters): a rule that applies to
// some word, however rare, is never named. Each finding is also tried on a
// word made from the rule, through the engine's own matcher, and dropped if
// the matcher chooses the rule there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/datac/converter.h"

namespace mq::datac {

struct HiddenRule {
  SourcePlace rule;      // the rule that never applies
  SourcePlace hiddenBy;  // the rule that hides it
  std::string why;       // how, in a few words
};

// The rules of a built rule file (the bytes ConvertRules gives) that never
// apply, ordered by their places. Places name `fileName` for the lines of
// the language's own file and the included file otherwise; a line without
// its source tag is placed by its line in `builtRules`.
std::vector<HiddenRule> FindHiddenRules(std::string_view builtRules, const std::string& fileName);

// "FILE:LINE: warning: this rule never applies: hidden by the rule at
// FILE:LINE (why)".
std::string HiddenRuleWarning(const HiddenRule& hidden);

}  // namespace mq::datac
