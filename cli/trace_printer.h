// --trace: which rule lines of the language's files produced which output.
#pragma once

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/rules/transcriber.h"
#include "platform/code_page.h"

namespace mq::cli {

class TracePrinter : public TraceSink {
 public:
  // `rules` names each rule's source file and line; `inputPage` spells the
  // input side's letters.
  TracePrinter(std::ostream& out, const platform::CodePage& inputPage, const TransCriber& rules);

  void RuleApplied(std::uint32_t position, std::uint32_t ruleNumber, const ScribeRule& rule, bool subRule) override;

  // Starts the trace of a new input.
  void Reset() { seen_.clear(); }

  // The rule as it is written in a rule file, in UTF-8.
  std::string RuleText(const ScribeRule& rule) const;

 private:
  std::string SymbolText(const Symbol& symbol, const platform::CodePage& page, bool outputSide) const;

  std::ostream& out_;
  const platform::CodePage& inputPage_;
  const TransCriber& rules_;
  std::set<std::tuple<std::uint32_t, std::uint32_t, bool>> seen_;  // each step once, not once per variant
};

}  // namespace mq::cli
