// Which rules apply at a position of a word. The table is sorted, so the
// scan starts at the first rule of the word symbol's code (found through the
// first-code index without touching the rules) and stops at the first rule
// that stands after the word.
#include <algorithm>
#include <vector>

#include "engine/rules/transcriber.h"

namespace mq {
namespace {

// The d-th last symbol written must carry the condition's parameters; the
// condition's code only says which symbol (a Matches test with the code
// taken as a wildcard, which is the inclusion test of the parameters).
bool ContextHolds(const ScribeRule& rule, const SymbolCollection& variant) {
  const auto last = static_cast<std::uint32_t>(variant.Count() - 1);
  for (std::int32_t k = 0; k < rule.context.Count(); ++k) {
    const Symbol& condition = rule.context[k];
    if (condition.code > last) return false;
    const Symbol& written = variant[static_cast<std::int32_t>(last - condition.code)];
    if (!Includes(written.params, condition.params)) return false;
  }
  return true;
}

// CompareAt on an input of n symbols, input(i) giving symbol i.
template <class InputAt>
[[gnu::always_inline]] inline int CompareInput(InputAt input, std::uint32_t n, const Symbol* symbols,
                                               std::uint32_t span) {
  std::uint32_t i = 0;
  while (i < span && i < n) {
    const Symbol& wanted = input(i);
    if (wanted.Matches(symbols[i])) {
      ++i;
      continue;
    }
    // After a wildcard the order says nothing about where the rule stands.
    if (i > 0 && input(i - 1).code == SYM_ANY) return -1;
    // The symbol order (code, then parameters), asked once: a rule neither
    // before nor after the symbol cannot happen with that order and is
    // treated as "after".
    const Symbol& subject = symbols[i];
    if (wanted.code != subject.code) return wanted.code > subject.code ? 1 : -1;
    return wanted.CompareParams(subject) < 0 ? -1 : 1;
  }
  return i == n ? 0 : 1;
}

}  // namespace

int TransCriber::CompareAt(const ScribeRule& rule, const Symbol* symbols, std::uint32_t span) {
  return CompareInput([&rule](std::uint32_t i) -> const Symbol& { return rule.input[static_cast<std::int32_t>(i)]; },
                      static_cast<std::uint32_t>(rule.input.Count()), symbols, span);
}

// Inlined into the matcher's loops: it is called some ten times per
// position, and the call itself cost a good part of each comparison.
[[gnu::always_inline]] inline int TransCriber::CompareIndexed(std::uint32_t index, const Symbol* symbols,
                                                              std::uint32_t span) const {
  const Symbol* input = inputs_.data() + inputBegin_[index];
  return CompareInput([input](std::uint32_t i) -> const Symbol& { return input[i]; },
                      inputBegin_[index + 1] - inputBegin_[index], symbols, span);
}

void TransCriber::FindRules(const Symbol* word, std::uint32_t length, std::uint32_t position,
                            std::uint32_t span, IdCollection& results, bool fresh,
                            const SymbolCollection* variant,
                            const std::vector<std::uint32_t>* passedOver) const {
  results.Truncate(0);
  results.SetSorted(true);
  if (position >= length) return;
  span = std::min(span, length - position);
  const std::uint32_t count = Count();
  const Symbol* here = word + position;
  const std::uint32_t code = here->code;

  // Wildcard-led rules at the front of the table. Their first `head` input
  // symbols lie before the position: they are left context. The in-place
  // ones at the very front are kept apart and never filtered.
  IdCollection in_place(true);
  std::uint32_t i = 0;
  auto passed_over = [passedOver](std::uint32_t index) {
    return passedOver != nullptr && std::find(passedOver->begin(), passedOver->end(), index) != passedOver->end();
  };
  // The input symbols at the position and after it decide most
  // wildcard-led rules by their codes alone, before any parameter is
  // compared.
  const std::uint32_t next_code = span >= 2 ? here[1].code : SYM_ANY;
  auto wildcard_rule_matches = [&](std::uint32_t index) {
    const WildcardHead& rule = wildcardHeads_[index];
    const std::uint32_t head = rule.head;
    if (head > position) return false;
    if (rule.here != SYM_ANY && code != SYM_ANY && rule.here != code) return false;
    if (rule.symbols > head + 1) {
      if (span < 2) return false;
      if (rule.next != SYM_ANY && next_code != SYM_ANY && rule.next != next_code) return false;
    }
    return CompareIndexed(index, here - head, head + span) == 0 && !passed_over(index);
  };
  if (fresh) {
    // Only the wildcard-led rules that can match the symbol here, visited in
    // table order: those indexed under its code and those that match any
    // code.
    auto visit = [&](std::uint32_t index) {
      if (!wildcard_rule_matches(index)) return;
      if (index < inPlacePrefixEnd_) {
        in_place.Add(index);
      } else {
        results.Insert(results.Count(), index);
      }
    };
    if (code == SYM_ANY) {
      for (std::uint32_t index = 0; index < wildcardEnd_; ++index) visit(index);
    } else if (code < wildcardByByte_.size()) {
      for (std::uint32_t index : wildcardByByte_[code]) visit(index);
    } else {
      auto found = wildcardByCode_.find(code);
      const std::vector<std::uint32_t> none;
      const std::vector<std::uint32_t>& by_code = found != wildcardByCode_.end() ? found->second : none;
      std::size_t a = 0;
      std::size_t b = 0;
      while (a < by_code.size() || b < wildcardAnyCode_.size()) {
        if (b == wildcardAnyCode_.size() || (a < by_code.size() && by_code[a] < wildcardAnyCode_[b])) {
          visit(by_code[a++]);
        } else {
          visit(wildcardAnyCode_[b++]);
        }
      }
    }
  }
  i = wildcardEnd_;
  const bool wildcard_matches = results.Count() > 0;

  auto compare = [&](std::uint32_t index) { return CompareIndexed(index, here, span); };
  // A byte code whose next symbol is not a wildcard has its rules listed
  // by the second code: only those can match.
  const bool by_second =
      code != SYM_ANY && std::size_t{code} + 1 < firstOfByte_.size() && (span < 2 || next_code != SYM_ANY);
  // The first codes ascend after the wildcard-led block: the table or
  // halving finds the first rule of this code where a walk would read every
  // smaller one.
  if (by_second) {
    i = firstOfByte_[code];
    // The walk would step over the rules whose plain first symbol matches
    // and whose second code is smaller than the word's: they stand before
    // it. Where they end is found by halving.
    if (span >= 2) {
      i = static_cast<std::uint32_t>(std::lower_bound(secondCodeReached_.begin() + i,
                                                      secondCodeReached_.begin() + firstOfByte_[code + 1],
                                                      next_code) -
                                     secondCodeReached_.begin());
    }
  } else {
    i = static_cast<std::uint32_t>(std::lower_bound(firstCodes_.begin() + i, firstCodes_.end(), code) -
                                   firstCodes_.begin());
  }
  int r = 1;
  while (i < count && (r = compare(i)) == -1) ++i;

  bool reached_collection = false;
  if (i < count) {
    // Look-ahead: a few rules that stand after the word may hide a match.
    int passed = 0;
    while (r == 1 && passed < kLookAheadRules && i < count) {
      r = compare(i);
      if (r != 1) break;
      ++i;
      ++passed;
    }
    reached_collection = i < count && passed < kLookAheadRules;
  }

  // Rules of this code come in ascending order, after every wildcard-led
  // rule found. Next to a wildcard match, a bare one-symbol rule would only
  // repeat what the wildcard rule already says.
  auto collect = [&](std::uint32_t index) {
    const bool one_symbol = inputBegin_[index + 1] - inputBegin_[index] == 1;
    if (!(wildcard_matches && one_symbol) && !passed_over(index)) results.Insert(results.Count(), index);
  };
  if (reached_collection && by_second) {
    // The walk below compares every rule of this code from here on and
    // takes those that match. A rule whose second input symbol has another
    // code than the word's next symbol cannot match, so only the candidates
    // need the comparison.
    const auto [first, last] = Candidates(code, next_code);
    const std::uint32_t* k = std::lower_bound(first, last, i);
    // Rule i was just compared: 0 or -1.
    if (k != last && *k == i) {
      if (r == 0) collect(i);
      ++k;
    }
    for (; k != last; ++k) {
      if (compare(*k) == 0) collect(*k);
    }
  } else if (reached_collection) {
    do {
      while (i < count && (r = compare(i)) == -1) ++i;
      if (r == 0) {
        for (; i < count && compare(i) == 0; ++i) collect(i);
      }
      while (i < count && firstCodes_[i] == code && (r = compare(i)) == 1) ++i;
    } while (i < count && r != 1);
  }
  if (reached_collection && results.Count() > 0) {
    if (variant != nullptr) CheckContext(results, *variant);
    SelectBest(results);
  }
  for (std::int32_t k = 0; k < in_place.Count(); ++k) results.Add(in_place[k]);
}

void TransCriber::CheckContext(IdCollection& candidates, const SymbolCollection& variant) const {
  if (variant.Count() == 0) return;
  // Filtered in place: the order stays, and nothing is allocated.
  std::int32_t passed = 0;
  for (std::int32_t k = 0; k < candidates.Count(); ++k) {
    const std::uint32_t index = candidates[k];
    if (!shapes_.at(index).hasContext || ContextHolds(rules_[index], variant)) candidates.Get(passed++) = index;
  }
  candidates.Truncate(passed);
}

void TransCriber::SelectBest(IdCollection& candidates) const {
  if (candidates.Count() < 2) return;
  std::int32_t longest = 0;
  for (std::int32_t k = 0; k < candidates.Count(); ++k) {
    longest = std::max(longest, shapes_.at(candidates[k]).inputCount);
  }
  std::int32_t fewest_wildcards = 0;
  bool first = true;
  for (std::int32_t k = 0; k < candidates.Count(); ++k) {
    const RuleShape& rule = shapes_[candidates[k]];
    if (rule.inputCount != longest) continue;
    if (first || rule.wildcards < fewest_wildcards) fewest_wildcards = rule.wildcards;
    first = false;
  }
  std::int32_t kept = 0;
  for (std::int32_t k = 0; k < candidates.Count(); ++k) {
    const RuleShape& rule = shapes_[candidates[k]];
    if (rule.inputCount == longest && rule.wildcards == fewest_wildcards) candidates.Get(kept++) = candidates[k];
  }
  candidates.Truncate(kept);
}

}  // namespace mq
