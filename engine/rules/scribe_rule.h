// One transcription rule: a sequence of input symbols that, under optional
// conditions on what has been written so far, becomes a sequence of output
// symbols.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/symbol.h"

namespace mq {

class ScribeRule {
 public:
  ScribeRule() = default;
  ScribeRule(const ScribeRule& other) { *this = other; }
  ScribeRule(ScribeRule&& other) noexcept = default;
  ~ScribeRule() = default;

  // Deep copy of the three sides with their collection properties.
  ScribeRule& operator=(const ScribeRule& other);
  ScribeRule& operator=(ScribeRule&& other) noexcept = default;

  // Same input and output lengths and every symbol equal by Symbol ==
  // (which is not symmetric); context and counters are not compared.
  bool operator==(const ScribeRule& other) const;
  bool operator!=(const ScribeRule& other) const { return !(*this == other); }

  // The table order: input codes, then input length, then input
  // parameters, then the output symbols and the output length.
  bool operator<(const ScribeRule& other) const { return Compare(*this, other) < 0; }
  bool operator<=(const ScribeRule& other) const { return Compare(*this, other) <= 0; }
  bool operator>(const ScribeRule& other) const { return Compare(*this, other) > 0; }
  bool operator>=(const ScribeRule& other) const { return Compare(*this, other) >= 0; }
  static int Compare(const ScribeRule& a, const ScribeRule& b);

  // Parse one side of a rule line ("A;B,stress=y", "#0;X"). 0 when parsed,
  // 1 when a "$" (input) or "#" (output) lacks its digit; what was parsed
  // before the fault stays in the rule. The input side must be parsed
  // first: the output side sets head and tail from the input's length.
  int ParseInputSide(std::string_view text);
  int ParseOutputSide(std::string_view text);

  // Rule record of a cache image. ReadBinary returns 0, or 1 when the
  // record is cut short by the end of the image or its head and tail are not
  // the runs of back-references its output holds; on failure the rule is
  // left empty and the cursor where it was.
  int ReadBinary(const char* buffer, std::size_t size, std::size_t& cursor);
  void WriteBinary(std::string& out) const;

  // Consumes nothing: the whole input is the head run's left context.
  bool IsInPlace() const { return head == input.Count(); }
  bool IsWildcardLed() const { return input.Count() > 0 && input[0].code == SYM_ANY; }
  // How far the rule moves the position; 0 or less means it consumes
  // nothing.
  std::int64_t Advance() const {
    return static_cast<std::int64_t>(input.Count()) - head - tail;
  }

  SymbolCollection input{false};   // in order; SYM_ANY is a wildcard
  SymbolCollection output{false};  // in order; SYM_REF + d refers to input d
  SymbolCollection context;        // sorted; code d tests the d-th last written symbol
  std::int32_t wildcards = 0;      // wildcards written in the input side
  std::int32_t head = 0;           // length of the "#0;#1;..." run opening the output
  std::int32_t tail = 0;           // length of the back-reference run closing the output
  int sourceLine = 0;              // 1-based line of the rule's source; 0 when unknown
  int sourceFile = 0;              // which source file of the table (TransCriber::SourceFile)

 private:
  void ComputeHeadAndTail();
};

}  // namespace mq
