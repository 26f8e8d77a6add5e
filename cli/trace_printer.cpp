#include "cli/trace_printer.h"

#include "platform/code_page.h"

namespace mq::cli {
namespace {

constexpr int kRussianCodePage = 1251;

}  // namespace

TracePrinter::TracePrinter(std::ostream& out, const platform::CodePage& inputPage, const TransCriber& rules)
    : out_(out), inputPage_(inputPage), rules_(rules) {}

std::string TracePrinter::SymbolText(const Symbol& symbol, const platform::CodePage& page, bool outputSide) const {
  std::string text;
  if (outputSide && IsRefCode(symbol.code)) {
    text = "#" + std::to_string(RefNumber(symbol.code));
  } else if (symbol.code == SYM_ANY && !outputSide) {
    text = " ";
  } else if (symbol.code < 256) {
    text = platform::ToUtf8(std::string(1, static_cast<char>(symbol.code)), page);
  } else {
    text = std::to_string(symbol.code);
  }
  for (std::int32_t i = 0; i < symbol.params.Count(); ++i) {
    text += ",";
    text += symbol.params[i].Name();
    text += "=";
    text += symbol.params[i].Value();
  }
  return text;
}

std::string TracePrinter::RuleText(const ScribeRule& rule) const {
  std::string text = "[";
  for (std::int32_t i = 0; i < rule.context.Count(); ++i) {
    text += "$" + std::to_string(rule.context[i].code);
    for (std::int32_t p = 0; p < rule.context[i].params.Count(); ++p) {
      text += ",";
      text += rule.context[i].params[p].Name();
      text += "=";
      text += rule.context[i].params[p].Value();
    }
    text += ";";
  }
  for (std::int32_t i = 0; i < rule.input.Count(); ++i) {
    if (i > 0) text += ";";
    text += SymbolText(rule.input[i], inputPage_, false);
  }
  text += "]=[";
  for (std::int32_t i = 0; i < rule.output.Count(); ++i) {
    if (i > 0) text += ";";
    text += SymbolText(rule.output[i], platform::GetCodePage(kRussianCodePage), true);
  }
  return text + "]";
}

void TracePrinter::RuleApplied(std::uint32_t position, std::uint32_t ruleNumber, const ScribeRule& rule,
                               bool subRule) {
  if (!seen_.insert({position, ruleNumber, subRule}).second) return;
  out_ << "  " << position << (subRule ? "  (for a back-reference) " : "  ") << RuleText(rule);
  if (rule.sourceLine > 0) out_ << "  " << rules_.SourceFile(rule) << ":" << rule.sourceLine;
  out_ << "\n";
}

}  // namespace mq::cli
