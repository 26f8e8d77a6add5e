// How the matcher chooses among the rules at a position (see
// engine/rules/matching.cpp), as far as it decides which rules can never be
// chosen:
//
// - Rules whose input begins with a concrete symbol are searched by that
//   symbol's code in table order. The search skips the rules that sort
//   before the word, then gives up if the next five all sort after it;
//   otherwise it takes every rule of the code that matches. Among the rules
//   taken, those whose conditions on the written text fail are dropped, and
//   of the rest only the longest inputs with the fewest wildcards stay.
// - Wildcard-led rules are tried only where the position was reached by
//   moving forward (not after a rule that consumed nothing), and only in the
//   main search, never for a back-reference inside another rule's output.
//   Where one matches, the one-symbol rules of the code are not taken; and
//   the choice of the best only happens when the search of the code got as
//   far as taking its rules.
// - A back-reference inside a rule's output is written by the first best
//   rule found at its symbol among those fitting the run of references,
//   with no conditions checked.
//
// A rule is reported only when one of these makes it lose on every word it
// matches. What a word can hold is known only from the rules: a letter
// always has a symbol before it ("<" or a letter) and one after it (">" or a
// letter), and word markers and separators carry no parameters; nothing
// else is assumed.
#include "tools/datac/hidden_rules.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "engine/rules/transcriber.h"

namespace mq::datac {
namespace {

bool IsBareWildcard(const Symbol& symbol) { return symbol.code == SYM_ANY && symbol.params.Count() == 0; }

// A rule symbol that only a letter can match: one that asks for a
// parameter, or for a code that is neither a word marker nor a separator.
bool StandsForLetter(const Symbol& symbol) {
  if (symbol.code == SYM_ANY) return symbol.params.Count() > 0;
  return symbol.code != SYM_WORD_BEGIN && symbol.code != SYM_WORD_END && !IsPassCode(symbol.code) &&
         !IsMarkerCode(symbol.code);
}

// Every word symbol that `narrow` matches, `wide` matches too.
bool Covers(const Symbol& wide, const Symbol& narrow) {
  if (wide.code != SYM_ANY && wide.code != narrow.code) return false;
  return Includes(narrow.params, wide.params);
}

// How many input symbols stand before the position at which the matcher
// finds a rule: a wildcard-led rule's head run is its left context.
std::int32_t Offset(const ScribeRule& rule) { return rule.IsWildcardLed() ? rule.head : 0; }

// The rule's input symbol at the position it is found at, if it has one.
const Symbol* SymbolAtPosition(const ScribeRule& rule) {
  const std::int32_t at = Offset(rule);
  return at < rule.input.Count() ? &rule.input[at] : nullptr;
}

// `wide` matches wherever `narrow` matches, both found at one position.
// Beyond narrow's input wide may only ask for one bare wildcard on each
// side, and only next to a letter, which always has a neighbour there.
bool CoversRule(const ScribeRule& wide, const ScribeRule& narrow) {
  const std::int32_t n = narrow.input.Count();
  const std::int32_t shift = Offset(narrow) - Offset(wide);
  for (std::int32_t k = 0; k < wide.input.Count(); ++k) {
    const std::int32_t t = k + shift;  // the same place in narrow's input
    const Symbol& symbol = wide.input[k];
    if (t >= 0 && t < n) {
      if (!Covers(symbol, narrow.input[t])) return false;
    } else if (!IsBareWildcard(symbol) || !(t == -1 ? StandsForLetter(narrow.input[0])
                                                     : t == n && StandsForLetter(narrow.input[n - 1]))) {
      return false;
    }
  }
  return true;
}

// Every condition of `by` on the written text holds where those of `rule`
// hold: each is implied by one of rule's on the same symbol.
bool ContextImplied(const ScribeRule& by, const ScribeRule& rule) {
  for (std::int32_t i = 0; i < by.context.Count(); ++i) {
    bool implied = false;
    for (std::int32_t j = 0; j < rule.context.Count() && !implied; ++j) {
      implied = rule.context[j].code == by.context[i].code && Includes(rule.context[j].params, by.context[i].params);
    }
    if (!implied) return false;
  }
  return true;
}

// The order of "which rule wins": the longer input, then fewer wildcards.
bool Wins(const ScribeRule& a, const ScribeRule& b) {
  return a.input.Count() > b.input.Count() || (a.input.Count() == b.input.Count() && a.wildcards < b.wildcards);
}

// What the matcher's comparison of `other` gives on every word that `rule`
// matches, both led by the same code: -1 (before the word), 0 (matches),
// 1 (after it), or nothing when it depends on the word. Word codes are
// never the wildcard code.
std::optional<int> SureComparison(const ScribeRule& other, const ScribeRule& rule) {
  const std::int32_t common = std::min(other.input.Count(), rule.input.Count());
  for (std::int32_t i = 0; i < common; ++i) {
    const Symbol& wanted = other.input[i];
    const Symbol& known = rule.input[i];
    if (Covers(wanted, known)) continue;
    // A code other than the word's fails whatever the parameters.
    if (wanted.code == SYM_ANY || known.code == SYM_ANY || wanted.code == known.code) return std::nullopt;
    if (i > 0 && other.input[i - 1].code == SYM_ANY) return -1;
    return wanted.code > known.code ? 1 : -1;
  }
  if (other.input.Count() <= rule.input.Count()) return 0;
  return std::nullopt;
}

struct Finding {
  std::uint32_t by;
  std::string why;
  bool byWildcardLed;  // the rule is beaten only where wildcard-led rules are tried
  std::vector<std::uint32_t> alsoBy;
};

class Finder {
 public:
  explicit Finder(const TransCriber& table) : table_(table), count_(table.Count()) {
    while (wildcardEnd_ < count_ && table.FirstCode(wildcardEnd_) == SYM_ANY) ++wildcardEnd_;
    for (std::uint32_t i = 0; i < count_; ++i) NoteRule(table.Rule(i));
  }

  std::optional<Finding> Find(std::uint32_t r) const {
    const ScribeRule& rule = table_.Rule(r);
    const Symbol* here = SymbolAtPosition(rule);
    if (here == nullptr) return std::nullopt;
    // An in-place wildcard-led rule may be applied apart from the choice.
    if (rule.IsWildcardLed() && rule.IsInPlace()) return std::nullopt;
    for (std::uint32_t s = 0; s < count_; ++s) {
      if (s == r) continue;
      if (std::optional<Finding> found = HiddenBy(r, s)) return found;
    }
    if (!rule.IsWildcardLed()) return PassedByTheSearch(r);
    return std::nullopt;
  }

 private:
  struct Lookup {
    std::uint32_t code;  // SYM_ANY when any code may stand there
    std::int32_t run;    // how many input symbols the rule found may span
  };

  // Where the search comes to a position without moving forward (after a
  // rule that consumed nothing, or after in-place rules alone at the
  // position before), and where it looks up a rule for a back-reference.
  void NoteRule(const ScribeRule& rule) {
    auto code_at = [&rule](std::int32_t k) {
      return k >= 0 && k < rule.input.Count() ? rule.input[k].code : SYM_ANY;
    };
    const std::int32_t at = Offset(rule);
    if (rule.Advance() <= 0) NoteNotFresh(code_at(at));
    if (rule.IsInPlace()) NoteNotFresh(code_at(at + 1));
    const std::int32_t end = rule.output.Count() - rule.tail;
    for (std::int32_t k = rule.head; k < end; ++k) {
      if (!IsRefCode(rule.output[k].code)) continue;
      std::int32_t run = 0;
      while (k + run < rule.output.Count() && IsRefCode(rule.output[k + run].code)) ++run;
      lookups_.push_back({code_at(at + static_cast<std::int32_t>(RefNumber(rule.output[k].code))), run});
    }
  }

  void NoteNotFresh(std::uint32_t code) {
    if (code == SYM_ANY) {
      notFreshAnywhere_ = true;
    } else {
      notFresh_.insert(code);
    }
  }

  // A rule led by `code` may be tried where wildcard-led rules are not.
  bool TriedWithoutWildcardRules(std::uint32_t code, std::int32_t length) const {
    return notFreshAnywhere_ || notFresh_.count(code) > 0 || LookedUp(code, length, INT32_MAX);
  }

  // Some back-reference may look a rule up at a symbol of `code` over a run
  // of `least` symbols or more, but fewer than `fewer`.
  bool LookedUp(std::uint32_t code, std::int32_t least, std::int32_t fewer) const {
    return std::any_of(lookups_.begin(), lookups_.end(), [&](const Lookup& lookup) {
      return (lookup.code == SYM_ANY || lookup.code == code) && lookup.run >= least && lookup.run < fewer;
    });
  }

  // The first rule of a code, after the wildcard-led block.
  std::uint32_t FirstOfCode(std::uint32_t code) const {
    std::uint32_t lo = wildcardEnd_;
    std::uint32_t hi = count_;
    while (lo < hi) {
      const std::uint32_t mid = lo + (hi - lo) / 2;
      if (table_.FirstCode(mid) < code) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }

  // The search of the code at a wildcard-led rule's position always gets as
  // far as taking its rules: one of the first five rules of that code
  // matches wherever the wildcard-led rule does.
  bool SearchReachesTheCode(const ScribeRule& rule) const {
    const Symbol* here = SymbolAtPosition(rule);
    if (here == nullptr || here->code == SYM_ANY) return false;
    const std::uint32_t first = FirstOfCode(here->code);
    for (std::uint32_t t = first; t < count_ && t - first < TransCriber::kLookAheadRules; ++t) {
      if (table_.FirstCode(t) == here->code && CoversRule(table_.Rule(t), rule)) return true;
    }
    return false;
  }

  std::optional<Finding> HiddenBy(std::uint32_t r, std::uint32_t s) const {
    const ScribeRule& rule = table_.Rule(r);
    const ScribeRule& by = table_.Rule(s);
    // A rule that consumes nothing is passed over once applied, and then
    // the others of the position take their turn.
    if (by.Advance() <= 0 || SymbolAtPosition(by) == nullptr || !CoversRule(by, rule)) return std::nullopt;
    const bool wins = Wins(by, rule) && ContextImplied(by, rule);
    if (!rule.IsWildcardLed() && !by.IsWildcardLed()) {
      // Both are taken together. For a back-reference whose run is too
      // short for the longer rule, only the shorter one fits.
      if (!wins || LookedUp(rule.input[0].code, rule.input.Count(), by.input.Count())) return std::nullopt;
      return Finding{s, WinsWhy(by, rule), false, {}};
    }
    if (!rule.IsWildcardLed()) {
      if (TriedWithoutWildcardRules(rule.input[0].code, rule.input.Count())) return std::nullopt;
      if (rule.input.Count() == 1) {
        return Finding{s,
                       "that rule begins with a wildcard and matches wherever this one does; "
                       "next to it the one-symbol rules of the letter are not considered",
                       true,
                       {}};
      }
      if (!wins) return std::nullopt;
      return Finding{s, WinsWhy(by, rule), true, {}};
    }
    if (!wins || !SearchReachesTheCode(rule)) return std::nullopt;
    return Finding{s, WinsWhy(by, rule), true, {}};
  }

  static std::string WinsWhy(const ScribeRule& by, const ScribeRule& rule) {
    return by.input.Count() > rule.input.Count()
               ? "that rule matches wherever this one does and has the longer input"
               : "that rule matches wherever this one does and has fewer wildcards";
  }

  // The search of the rule's code gives up before it: on every word the
  // rule matches, the rules of the code before it sort before the word up
  // to five in a row that sort after it.
  std::optional<Finding> PassedByTheSearch(std::uint32_t r) const {
    const ScribeRule& rule = table_.Rule(r);
    std::uint32_t k = FirstOfCode(rule.input[0].code);
    auto sure = [&](std::uint32_t i) { return SureComparison(table_.Rule(i), rule); };
    while (k < r && sure(k) == -1) ++k;
    const auto five = static_cast<std::uint32_t>(TransCriber::kLookAheadRules);
    for (std::uint32_t j = 0; j < five; ++j) {
      if (k + j >= r || sure(k + j) != 1) return std::nullopt;
    }
    Finding finding{k, "", false, {}};
    for (std::uint32_t j = 1; j < five; ++j) finding.alsoBy.push_back(k + j);
    return finding;
  }

  const TransCriber& table_;
  const std::uint32_t count_;
  std::uint32_t wildcardEnd_ = 0;
  std::set<std::uint32_t> notFresh_;
  bool notFreshAnywhere_ = false;
  std::vector<Lookup> lookups_;
};

// A word made from the rule, the position the matcher finds the rule at in
// it, and text written before it that meets the rule's conditions.
struct Witness {
  std::vector<Symbol> word;
  std::uint32_t position = 0;
  SymbolCollection written{false};
};

// Wildcards become `filler`, a letter no rule names; a letter at either
// end gets its word marker beside it.
std::optional<Witness> MakeWitness(const ScribeRule& rule, std::uint32_t filler) {
  Witness witness;
  const std::int32_t n = rule.input.Count();
  const bool before = StandsForLetter(rule.input[0]);
  if (before) witness.word.emplace_back(SYM_WORD_BEGIN);
  for (std::int32_t k = 0; k < n; ++k) {
    Symbol& symbol = witness.word.emplace_back(rule.input[k].code == SYM_ANY ? filler : rule.input[k].code);
    symbol.params = rule.input[k].params;
  }
  if (StandsForLetter(rule.input[n - 1])) witness.word.emplace_back(SYM_WORD_END);
  witness.position = static_cast<std::uint32_t>((before ? 1 : 0) + Offset(rule));
  if (witness.position >= witness.word.size()) return std::nullopt;
  const Symbol* start = witness.word.data() + (before ? 1 : 0);
  if (TransCriber::CompareAt(rule, start, static_cast<std::uint32_t>(n)) != 0) return std::nullopt;

  Symbol begin(SYM_WORD_BEGIN);
  begin.AddParam(kParamBeg, "beg");
  witness.written.Add(begin);
  std::uint32_t deepest = 0;
  for (std::int32_t k = 0; k < rule.context.Count(); ++k) deepest = std::max(deepest, rule.context[k].code + 1);
  if (deepest > 16) return std::nullopt;
  for (std::uint32_t k = 0; k < deepest; ++k) witness.written.AddMoved(Symbol(0xC0));  // А
  const std::int32_t last = witness.written.Count() - 1;
  for (std::int32_t k = 0; k < rule.context.Count(); ++k) {
    const Symbol& condition = rule.context[k];
    Symbol& symbol = witness.written.Get(last - static_cast<std::int32_t>(condition.code));
    for (std::int32_t p = 0; p < condition.params.Count(); ++p) {
      symbol.AddParam(condition.params[p].Name(), condition.params[p].Value());
    }
  }
  return witness;
}

// The matcher, asked at the rule's position in its witness, does not take
// it: where wildcard-led rules are tried, and, when the finding holds there
// too, where they are not.
bool MatcherPassesOver(const TransCriber& table, std::uint32_t r, std::uint32_t filler, bool alsoNotFresh) {
  std::optional<Witness> witness = MakeWitness(table.Rule(r), filler);
  if (!witness) return false;
  const auto length = static_cast<std::uint32_t>(witness->word.size());
  IdCollection found(true);
  for (bool fresh : {true, false}) {
    if (!fresh && !alsoNotFresh) break;
    table.FindRules(witness->word.data(), length, witness->position, length - witness->position, found, fresh,
                    &witness->written);
    for (std::int32_t k = 0; k < found.Count(); ++k) {
      if (found[k] == r) return false;
    }
  }
  return true;
}

// A byte code that no rule's input names, other than the word markers.
std::optional<std::uint32_t> UnnamedLetter(const TransCriber& table) {
  std::vector<bool> named(256, false);
  named[SYM_WORD_BEGIN] = named[SYM_WORD_END] = true;
  for (std::uint32_t i = 0; i < table.Count(); ++i) {
    const ScribeRule& rule = table.Rule(i);
    for (std::int32_t k = 0; k < rule.input.Count(); ++k) {
      if (rule.input[k].code < 256) named[rule.input[k].code] = true;
    }
  }
  for (std::uint32_t code = 33; code < 256; ++code) {
    if (!named[code]) return code;
  }
  return std::nullopt;
}

std::string ShowPlace(const SourcePlace& place) { return place.file + ":" + std::to_string(place.line); }

}  // namespace

std::vector<HiddenRule> FindHiddenRules(std::string_view builtRules, const std::string& fileName) {
  TransCriber table;
  // A line the reader leaves out is the converter's own error to tell.
  table.LoadRuleText(builtRules);
  auto place_of = [&](std::uint32_t i) {
    const ScribeRule& rule = table.Rule(i);
    // The rule file's own rules are named by fileName, included ones by
    // the file their tag names.
    return SourcePlace{rule.sourceFile == 0 ? fileName : table.SourceFile(rule), rule.sourceLine};
  };

  const std::optional<std::uint32_t> filler = UnnamedLetter(table);
  if (!filler) return {};
  const Finder finder(table);
  std::vector<HiddenRule> hidden;
  for (std::uint32_t r = 0; r < table.Count(); ++r) {
    std::optional<Finding> finding = finder.Find(r);
    if (!finding || !MatcherPassesOver(table, r, *filler, !finding->byWildcardLed)) continue;
    HiddenRule found{place_of(r), place_of(finding->by), finding->why};
    if (!finding->alsoBy.empty()) {
      found.why = "that rule and the ones at";
      for (std::size_t k = 0; k < finding->alsoBy.size(); ++k) {
        found.why += (k == 0 ? " " : ", ") + ShowPlace(place_of(finding->alsoBy[k]));
      }
      found.why += " sort after every word this rule matches, and the search of a letter gives up after five such rules";
    }
    hidden.push_back(std::move(found));
  }
  std::sort(hidden.begin(), hidden.end(), [](const HiddenRule& a, const HiddenRule& b) {
    return std::tie(a.rule.file, a.rule.line, a.hiddenBy.file, a.hiddenBy.line) <
           std::tie(b.rule.file, b.rule.line, b.hiddenBy.file, b.hiddenBy.line);
  });
  hidden.erase(std::unique(hidden.begin(), hidden.end(),
                           [](const HiddenRule& a, const HiddenRule& b) { return a.rule == b.rule; }),
               hidden.end());
  return hidden;
}

std::string HiddenRuleWarning(const HiddenRule& hidden) {
  return ShowPlace(hidden.rule) + ": warning: this rule never applies: hidden by the rule at " +
         ShowPlace(hidden.hiddenBy) + " (" + hidden.why + ")";
}

}  // namespace mq::datac
