#include "engine/rules/scribe_rule.h"

#include <algorithm>
#include <utility>

namespace mq {
namespace {

constexpr std::uint32_t kSourceLineMask = 0x00FFFFFFu;
constexpr std::uint32_t kSourceFileMask = 0x7Fu;
constexpr int kSourceFileShift = 24;

int CompareCodes(std::uint32_t a, std::uint32_t b) { return (a > b) - (a < b); }
int CompareCounts(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }

// The symbol order: code, then parameters.
int CompareSymbols(const Symbol& a, const Symbol& b) {
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

bool SymbolsEqual(const SymbolCollection& a, const SymbolCollection& b) {
  if (a.Count() != b.Count()) return false;
  for (std::int32_t i = 0; i < a.Count(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

// Reads a count and that many symbol records. A count of 0 or less means no
// symbols; a count larger than the image fails at the first missing record,
// so nothing is reserved from it.
bool ReadSymbols(const char* buffer, std::size_t size, std::size_t& cursor, SymbolCollection& into) {
  std::int32_t count;
  if (!ReadInt32(buffer, size, cursor, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    Symbol symbol;
    if (symbol.ReadBinary(buffer, size, cursor) != 0) return false;
    if (into.Sorted()) {
      into.Add(symbol);
    } else {
      into.AddMoved(std::move(symbol));
    }
  }
  return true;
}

void WriteSymbols(std::string& out, const SymbolCollection& symbols) {
  WriteInt32(out, symbols.Count());
  for (std::int32_t i = 0; i < symbols.Count(); ++i) symbols[i].WriteBinary(out);
}

}  // namespace

ScribeRule& ScribeRule::operator=(const ScribeRule& other) {
  if (this != &other) {
    input.Assign(other.input);
    output.Assign(other.output);
    context.Assign(other.context);
    wildcards = other.wildcards;
    head = other.head;
    tail = other.tail;
    sourceLine = other.sourceLine;
    sourceFile = other.sourceFile;
  }
  return *this;
}

bool ScribeRule::operator==(const ScribeRule& other) const {
  return SymbolsEqual(input, other.input) && SymbolsEqual(output, other.output);
}

int ScribeRule::Compare(const ScribeRule& a, const ScribeRule& b) {
  const std::int32_t common_input = std::min(a.input.Count(), b.input.Count());
  for (std::int32_t i = 0; i < common_input; ++i) {
    if (int by_code = CompareCodes(a.input[i].code, b.input[i].code)) return by_code;
  }
  if (int by_length = CompareCounts(a.input.Count(), b.input.Count())) return by_length;
  for (std::int32_t i = 0; i < common_input; ++i) {
    if (int by_params = CompareSymbols(a.input[i], b.input[i])) return by_params;
  }
  const std::int32_t common_output = std::min(a.output.Count(), b.output.Count());
  for (std::int32_t i = 0; i < common_output; ++i) {
    if (int by_symbol = CompareSymbols(a.output[i], b.output[i])) return by_symbol;
  }
  return CompareCounts(a.output.Count(), b.output.Count());
}

int ScribeRule::ReadBinary(const char* buffer, std::size_t size, std::size_t& cursor) {
  input.Clear();
  output.Clear();
  context.Clear();
  std::size_t at = cursor;
  bool read = ReadSymbols(buffer, size, at, input) && ReadSymbols(buffer, size, at, output) &&
              ReadSymbols(buffer, size, at, context) && ReadInt32(buffer, size, at, wildcards) &&
              ReadInt32(buffer, size, at, head) && ReadInt32(buffer, size, at, tail);
  // The search indexes the output and the variant with head and tail, so a
  // record whose runs are not the ones its output holds is as damaged as a
  // cut one: a head run referring past itself would fail every translation
  // that meets the rule. What the rule file gives always agrees with them.
  bool runs_match = false;
  if (read) {
    const std::int32_t stored_head = head;
    const std::int32_t stored_tail = tail;
    ComputeHeadAndTail();
    runs_match = head == stored_head && tail == stored_tail;
  }
  if (!runs_match) {
    input.Clear();
    output.Clear();
    context.Clear();
    wildcards = head = tail = 0;
    return 1;
  }
  cursor = at;
  // The rule's source line and file travel in the carried field of its
  // first input symbol, which nothing else reads, so traces of cached
  // languages still lead to the source: the line in the low 24 bits, the
  // file's number in the 7 above them.
  const std::uint32_t place = input.Count() > 0 ? input[0].aux & 0x7FFFFFFFu : 0;
  sourceLine = static_cast<int>(place & kSourceLineMask);
  sourceFile = static_cast<int>(place >> kSourceFileShift);
  return 0;
}

void ScribeRule::WriteBinary(std::string& out) const {
  if (input.Count() > 0 && sourceLine > 0 && input[0].aux == 0) {
    SymbolCollection tagged(input);
    const auto line = static_cast<std::uint32_t>(sourceLine) & kSourceLineMask;
    const auto file = static_cast<std::uint32_t>(sourceFile) & kSourceFileMask;
    tagged[0].aux = line | (file << kSourceFileShift);
    WriteSymbols(out, tagged);
  } else {
    WriteSymbols(out, input);
  }
  WriteSymbols(out, output);
  WriteSymbols(out, context);
  WriteInt32(out, wildcards);
  WriteInt32(out, head);
  WriteInt32(out, tail);
}

}  // namespace mq
