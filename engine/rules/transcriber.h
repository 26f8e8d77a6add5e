// The rule engine of one language: the sorted rule table, the matcher that
// finds the rules applying at a position, and the breadth-first variant
// search that turns a sequence of symbols into every transcription the
// table allows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/load_report.h"
#include "engine/core/symbol.h"
#include "engine/rules/scribe_rule.h"

namespace mq {

// Told about every rule the search applies, for tracing which rule lines
// produced which output.
class TraceSink {
 public:
  virtual ~TraceSink();
  // `position` is the input position the rule was found at; `subRule` is
  // true for a rule used to resolve a back-reference inside another rule's
  // output.
  virtual void RuleApplied(std::uint32_t position, std::uint32_t ruleNumber, const ScribeRule& rule,
                           bool subRule) = 0;
};

struct TranscribeResult {
  std::vector<SymbolCollection> variants;  // in generation order
  bool truncated = false;                  // the variant cap dropped some readings
};

class TransCriber {
 public:
  // No generation of the search holds more partial variants than this; the
  // later ones in generation order are dropped and the result is marked
  // truncated.
  static constexpr std::size_t kMaxPartialVariants = 4096;
  // Nor more than this many symbols' worth of them, counted by the length of
  // the input: a long text keeps fewer partial variants (at least one), so
  // that the memory a search holds does not grow with the text times the
  // variants. Inputs up to 256 symbols keep all kMaxPartialVariants.
  static constexpr std::size_t kMaxGenerationSymbols = std::size_t{1} << 20;
  // Every branch copies the variant written so far. Once the search has
  // copied this many symbols, each partial variant goes on with the first
  // of its rules only and the result is marked truncated: otherwise a long
  // text of ambiguous words, its generation full, would copy its ever longer
  // variants again at every word. A search whose readings all fit in one
  // generation copies about as many symbols as that generation holds, well
  // below this.
  static constexpr std::size_t kMaxCopiedSymbols = std::size_t{1} << 22;
  // The matcher gives up after this many rules that stand after the word.
  static constexpr int kLookAheadRules = 5;

  TransCriber() = default;
  TransCriber(const TransCriber&) = delete;
  TransCriber& operator=(const TransCriber&) = delete;
  TransCriber(TransCriber&&) noexcept = default;
  TransCriber& operator=(TransCriber&&) noexcept = default;

  // --- the table ---

  // Reads a rule file. False, with an empty table, when the file is missing
  // or cannot be opened or read; true otherwise, whatever its lines caused
  // to be shown. The table is emptied before the file is looked at.
  // Every line that cannot be read is left out and added to `report`, when
  // given, with its line; the lines after it are read as usual.
  bool LoadRuleFile(const std::string& path, LoadReport* report = nullptr);
  // Reads the bytes of a rule file as LoadRuleFile does once it has them:
  // the same lines, the same problems, the same order. `name` names the
  // rules' own source file, `path` the file in the problems.
  void LoadRuleText(std::string_view text, const std::string& name = "rules.lin", const std::string& path = "rules.lin",
                    LoadReport* report = nullptr);

  // Reads the "tran" section of a cache image at the cursor. 0 on success,
  // the cursor behind the section. 1 on failure, the cursor unmoved: a wrong
  // tag leaves the table as it was; a damaged or cut-short section leaves it
  // empty.
  int ReadSection(const char* image, std::size_t size, std::size_t& cursor);
  // Writes the section in the form ReadSection reads.
  void WriteSection(std::string& out) const;

  // The names of the files the rules were written in: the rule file's own
  // source first ("deutsch.lin"), then the shared files it includes
  // ("common/japanese-kana.lin"). A cache carries them in a "srcf" section
  // after "tran"; without one, the table's rules name `fallback`.
  const std::string& SourceFile(const ScribeRule& rule) const;
  const std::vector<std::string>& SourceFiles() const { return sourceFiles_; }
  void SetSourceFiles(std::vector<std::string> names) { sourceFiles_ = std::move(names); }
  // 0 and the cursor behind the section; 1 and the cursor unmoved when the
  // image holds no such section there.
  int ReadSourceSection(const char* image, std::size_t size, std::size_t& cursor);
  void WriteSourceSection(std::string& out) const;

  // Puts the table in rule order and rebuilds the first-code index. A rule
  // with an empty input side cannot be indexed: the collection's index error
  // ("Неверный Индекс 0") is raised and the table is left empty.
  void SortRules();

  void Clear();
  std::uint32_t Count() const { return static_cast<std::uint32_t>(rules_.size()); }
  // Checked: a bad number raises the collection's index error.
  const ScribeRule& Rule(std::uint32_t i) const;
  std::uint32_t FirstCode(std::uint32_t i) const;
  // Whether a rule's output holds a code of ready-made text (only a damaged
  // or hand-made cache can give one).
  bool WritesFixedCodes() const { return writesFixedCodes_; }

  // --- matching ---

  // Compares a rule's input with `symbols`, looking at no more than `span`
  // of them: 0 when the whole input matches, 1 when the rule stands after
  // them (or needs more than `span`), -1 when it stands before.
  static int CompareAt(const ScribeRule& rule, const Symbol* symbols, std::uint32_t span);

  // The numbers of the rules that apply at `position` of `word`, ascending,
  // into `results` (cleared first). `fresh` lets wildcard-led rules be
  // tried; `variant`, when given, is what has been written so far, against
  // which context conditions are checked. Rules listed in `passedOver` are
  // treated as not matching.
  void FindRules(const Symbol* word, std::uint32_t length, std::uint32_t position, std::uint32_t span,
                 IdCollection& results, bool fresh, const SymbolCollection* variant,
                 const std::vector<std::uint32_t>* passedOver = nullptr) const;
  // Drops the candidates whose context conditions fail on `variant`.
  void CheckContext(IdCollection& candidates, const SymbolCollection& variant) const;
  // Keeps the candidates of longest input and, among them, fewest wildcards.
  void SelectBest(IdCollection& candidates) const;

  // --- the variant search ---

  // Every transcription of `word` that the table allows. An empty word
  // gives no variants. A head-run reference that reaches before the start
  // of the variant passes its parameters nowhere. The variants' symbols
  // borrow the parameters of the table's rules (see
  // SmbParamCollection::Borrow): they must not outlive the table, nor be
  // kept across another load of it.
  TranscribeResult Transcribe(const Symbol* word, std::uint32_t length, TraceSink* trace = nullptr) const;

  // Overwrites the value of target's first parameter of the same name, or
  // adds a copy, for every parameter of source in order.
  static void MergeParams(SmbParamCollection& target, const SmbParamCollection& source);

 private:
  // Wildcard-led rules by the code of the input symbol that stands at the
  // matching position (the one after their left context), so that a
  // position tries only the rules that can match its symbol. Rules whose
  // symbol there is a wildcard, or that have none, are tried everywhere.
  void IndexWildcardRules();
  // Copies every rule's input into inputs_.
  void IndexInputs();
  // CompareAt on rule `index`, read from inputs_.
  int CompareIndexed(std::uint32_t index, const Symbol* symbols, std::uint32_t span) const;
  // Where each byte code's rules begin and end in the table, and which of
  // them can match after a given second symbol (see ByFirstCode).
  void IndexByFirstCode();
  // The rules of first code `code` (below 256) that can match a word whose
  // next symbol has code `second` (SYM_ANY when the word ends here): those
  // of one input symbol, those whose second input symbol is a wildcard, and
  // those whose second input symbol has that code. Ascending.
  std::pair<const std::uint32_t*, const std::uint32_t*> Candidates(std::uint32_t code, std::uint32_t second) const {
    const ByFirstCode& entry = byFirst_[code];
    const std::uint32_t* list = candidates_.data();
    if (second != SYM_ANY) {
      for (std::uint32_t k = entry.secondsBegin; k < entry.secondsEnd && seconds_[k].code <= second; ++k) {
        if (seconds_[k].code == second) return {list + seconds_[k].begin, list + seconds_[k].end};
      }
    }
    return {list + entry.otherBegin, list + entry.otherEnd};
  }

  std::vector<ScribeRule> rules_;
  std::vector<std::string> sourceFiles_;
  std::vector<std::uint32_t> firstCodes_;  // code of each rule's first input symbol
  std::uint32_t inPlacePrefixEnd_ = 0;     // in-place rules at the very front end here
  std::uint32_t wildcardEnd_ = 0;          // wildcard-led rules end here
  // For byte codes, without hashing: the rules indexed under the code and
  // those that match any code, merged in table order.
  std::vector<std::vector<std::uint32_t>> wildcardByByte_;
  // For the codes beyond the bytes, only the rules indexed under the code.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> wildcardByCode_;
  // The rules of each byte code as the first input symbol: firstOfByte_[c]
  // to firstOfByte_[c + 1] (the wildcard-led block excluded).
  std::vector<std::uint32_t> firstOfByte_;
  // Per byte code: the second codes its rules name, ascending, each with
  // its list of candidates in candidates_; and the list for any other code.
  struct SecondCode {
    std::uint32_t code;
    std::uint32_t begin, end;  // into candidates_
  };
  struct ByFirstCode {
    std::uint32_t secondsBegin = 0, secondsEnd = 0;  // into seconds_
    std::uint32_t otherBegin = 0, otherEnd = 0;      // into candidates_
  };
  std::vector<ByFirstCode> byFirst_;
  // For the rules of a byte code, in table order: the largest second code
  // among this rule and the ones before it of the same first code, counting
  // only rules whose first input symbol carries no parameters and whose
  // second is not a wildcard (any other rule counts as the largest code).
  // A rule before the first one whose value reaches the word's second code
  // stands before the word by its second code alone.
  std::vector<std::uint32_t> secondCodeReached_;
  std::vector<SecondCode> seconds_;
  std::vector<std::uint32_t> candidates_;
  std::vector<std::uint32_t> wildcardAnyCode_;
  // What the matcher asks of a wildcard-led rule before comparing it: how
  // many input symbols stand before the position, and the codes of those at
  // the position and after it (SYM_ANY when a wildcard or none stands
  // there; `symbols` says how many there are).
  struct WildcardHead {
    std::uint32_t head;
    std::uint32_t symbols;
    std::uint32_t here;
    std::uint32_t next;
  };
  std::vector<WildcardHead> wildcardHeads_;
  // The input symbols of all rules side by side, in table order: the
  // matcher reads rule after rule, and each symbol of a rule's own input
  // lies in an allocation of its own. Rule i's input is inputs_[k] for
  // inputBegin_[i] <= k < inputBegin_[i + 1]. The copies share the rules'
  // parameters.
  std::vector<Symbol> inputs_;
  std::vector<std::uint32_t> inputBegin_{0};
  // Per rule, what the context and best-rule filters ask of it.
  struct RuleShape {
    std::int32_t inputCount;
    std::int32_t wildcards;
    bool hasContext;
  };
  std::vector<RuleShape> shapes_;
  bool writesFixedCodes_ = false;
};

}  // namespace mq
