// Helpers for the rule engine's tests: a rule table built from rule lines
// written to a real .lin file, symbol sequences from a compact notation, and
// variants rendered back into that notation.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/transcriber.h"
#include "platform/file_read.h"
#include "engine/core/load_report.h"
#include "tests/support/temp_dir.h"

namespace mq::testing {

// Symbols from blank-separated tokens:
//   "A"            the character A (one byte; "<" and ">" are the word markers)
//   "A,stress=y"   the same with parameters, written as in a rule file
//   "~32"          a separator passed through: SYM_PASS + 32
//   "+a"           ready-made exception text: SYM_PASS_FIXED + 'a'
inline std::vector<Symbol> Word(std::string_view notation) {
  std::vector<Symbol> symbols;
  std::size_t pos = 0;
  while (pos < notation.size()) {
    if (notation[pos] == ' ') {
      ++pos;
      continue;
    }
    std::size_t end = notation.find(' ', pos);
    if (end == std::string_view::npos) end = notation.size();
    std::string_view token = notation.substr(pos, end - pos);
    pos = end;

    Symbol symbol;
    std::size_t params_at = 1;
    if (token.size() > 1 && token[0] == '~') {
      symbol.code = SYM_PASS + static_cast<std::uint32_t>(std::stoul(std::string(token.substr(1))));
      params_at = token.size();
    } else if (token.size() > 1 && token[0] == '+') {
      symbol.code = SYM_PASS_FIXED + static_cast<unsigned char>(token[1]);
      params_at = 2;
    } else {
      symbol.code = static_cast<unsigned char>(token[0]);
    }
    std::string_view params = token.substr(params_at);
    while (!params.empty() && params[0] == ',') {
      params.remove_prefix(1);
      std::size_t comma = params.find(',');
      std::string_view item = params.substr(0, comma);
      std::size_t equals = item.find('=');
      symbol.AddParam(item.substr(0, equals), equals == std::string_view::npos ? "" : item.substr(equals + 1));
      params = comma == std::string_view::npos ? std::string_view() : params.substr(comma);
    }
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

// One symbol in the notation above, without its parameters; "*" for a
// wildcard, "#d" for a back-reference, "NR" for an unresolved one.
inline std::string Render(const Symbol& symbol) {
  const std::uint32_t code = symbol.code;
  if (code == SYM_ANY) return "*";
  if (code < 256) return std::string(1, static_cast<char>(code));
  if (code == SYM_NO_RULE) return "NR";
  if (IsRefCode(code)) return "#" + std::to_string(RefNumber(code));
  if (IsPassCode(code) && IsFixedCode(code)) return std::string("+") + static_cast<char>(code & 0xFF);
  if (IsPassCode(code)) return "~" + std::to_string(code & 0xFF);
  return "code" + std::to_string(code);
}

inline std::string Render(const SymbolCollection& symbols) {
  std::string text;
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    if (i > 0) text += ' ';
    text += Render(symbols[i]);
  }
  return text;
}

inline std::vector<std::string> Render(const TranscribeResult& result) {
  std::vector<std::string> lines;
  for (const SymbolCollection& variant : result.variants) lines.push_back(Render(variant));
  return lines;
}

// "A B=x y": a rule's input and output in the notation above.
inline std::string RuleText(const ScribeRule& rule) { return Render(rule.input) + "=" + Render(rule.output); }

// The value of a symbol's parameter, or "(none)".
inline std::string ParamOf(const Symbol& symbol, std::string_view name) {
  const SmbParams* param = symbol.FindParam(name);
  return param == nullptr ? "(none)" : std::string(param->Value());
}

// A fixture owning a rule engine loaded from rule lines, with the report of
// its last load.
class RuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetRetrySleeperForTesting([](std::chrono::milliseconds) {});
  }
  void TearDown() override { platform::SetRetrySleeperForTesting(nullptr); }

  // Writes the bytes as they are to a rule file and loads it.
  bool LoadText(std::string_view bytes) {
    report.Clear();
    return rules.LoadRuleFile(dir.Write("rules.lin", bytes), &report);
  }

  // One line per rule, each ended by CR LF as in the real files.
  bool Load(const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::string_view line : lines) {
      text += line;
      text += "\r\n";
    }
    return LoadText(text);
  }

  std::vector<std::string> LoadedRules() const {
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < rules.Count(); ++i) texts.push_back(RuleText(rules.Rule(i)));
    return texts;
  }

  // The problems of the last load, each as "line: message".
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const LoadProblem& problem : report.Problems()) texts.push_back(std::to_string(problem.line) + ": " + problem.message);
    return texts;
  }

  TranscribeResult Run(std::string_view notation, TraceSink* trace = nullptr) const {
    std::vector<Symbol> word = Word(notation);
    return rules.Transcribe(word.data(), static_cast<std::uint32_t>(word.size()), trace);
  }
  std::vector<std::string> Transcribe(std::string_view notation) const { return Render(Run(notation)); }

  TempDir dir;
  LoadReport report;
  TransCriber rules;
};

}  // namespace mq::testing
