// The text rule file: one rule per line, "[input]=[output]" followed by an
// optional comment. Problems with single lines are shown to the user and the
// load goes on.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/text_readers.h"
#include "engine/rules/transcriber.h"
#include "platform/code_page.h"
#include "platform/file_read.h"
#include "platform/messages.h"

namespace mq {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr int kRuleFileCodePage = 1251;

constexpr char kMissingOpen[] = "Отсутствует [, правило ";
constexpr char kMissingArrow[] = "Отсутствует ]=[ или ошибка описания параметров, правило ";
constexpr char kLineCaption[] = "Ошибка в правиле";
constexpr char kBadSidePrefix[] = "В правиле ";
constexpr char kBadSideNumber[] = " - правило номер ";
constexpr char kBadSideCaption[] = "Ошибка при чтении правил транскрипции";
constexpr char kMismatch[] = "Несовпадение";
constexpr char kMismatchCaption[] = "Ошибка";

// A line ends at CR LF, at a lone LF, or at a lone CR. The lone CR counts
// too, so that the loader can always step past it (SkipLine alone would
// stop on it) and the line count agrees with the lines the loader reads.
bool IsLineEndAt(std::string_view text, std::size_t i) {
  if (text[i] == kLF) return true;
  return text[i] == kCR && (i + 1 >= text.size() || text[i + 1] != kLF);
}

std::size_t CountLineEnds(std::string_view text, std::size_t from, std::size_t to) {
  std::size_t ends = 0;
  for (std::size_t i = from; i < to; ++i) ends += IsLineEndAt(text, i) ? 1 : 0;
  return ends;
}

std::size_t CountLines(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t lines = CountLineEnds(text, 0, text.size());
  if (!IsLineEndAt(text, text.size() - 1)) ++lines;  // a last line without its line end
  return lines;
}

// Moves to the start of the next line. SkipLine stops on a lone CR ending
// the line; it is stepped over here.
void NextLine(std::string_view text, std::size_t& cursor) {
  std::size_t line_end = cursor;
  while (line_end < text.size() && text[line_end] != kCR && text[line_end] != kLF) ++line_end;
  SkipLine(text.data(), cursor, text.size());
  if (cursor == line_end && cursor < text.size()) ++cursor;
}

// The bytes of one side: up to "]", CR or the end of the file.
std::string_view CollectSide(std::string_view text, std::size_t& cursor) {
  std::size_t start = cursor;
  while (cursor < text.size() && text[cursor] != ']' && text[cursor] != kCR) ++cursor;
  return text.substr(start, cursor - start);
}

class RuleFileReader {
 public:
  explicit RuleFileReader(std::string_view text) : text_(text) {}

  std::vector<ScribeRule> ReadAll() {
    const std::size_t lines = CountLines(text_);
    rules_.reserve(lines);
    while (cursor_ < text_.size()) ReadLine();
    if (lines != rules_.size() + rejected_) platform::ShowMessage(kMismatch, kMismatchCaption);
    return std::move(rules_);
  }

 private:
  // Each line is read into a fresh rule: what a rejected line parsed before
  // its fault is dropped with it and never leaks into the next rule.
  void ReadLine() {
    line_number_ += CountLineEnds(text_, counted_to_, cursor_);
    counted_to_ = cursor_;

    if (text_[cursor_] != '[') {
      RejectLine(kMissingOpen);
      return;
    }
    ++cursor_;
    ScribeRule rule;
    rule.sourceLine = static_cast<int>(line_number_);
    if (rule.ParseInputSide(CollectSide(text_, cursor_)) != 0) {
      ReportSideError(rule);
      return;
    }
    if (text_.compare(cursor_, 3, "]=[") != 0) {
      RejectLine(kMissingArrow);
      return;
    }
    cursor_ += 3;
    if (rule.ParseOutputSide(CollectSide(text_, cursor_)) != 0) {
      ReportSideError(rule);
      return;
    }
    rules_.push_back(std::move(rule));
    NextLine(text_, cursor_);  // the rest of the line is a comment
  }

  // The number shown is the 0-based number of the line among the lines
  // accounted for so far.
  void RejectLine(const char* message) {
    platform::ShowMessage(message + std::to_string(rules_.size() + rejected_), kLineCaption);
    ++rejected_;
    NextLine(text_, cursor_);
  }

  // A side that failed to parse: the reading resumes after the next "---",
  // wherever it stands, and the lines passed over are lost (the line count
  // then disagrees, which the final mismatch message tells).
  void ReportSideError(const ScribeRule& rule) {
    std::size_t marker = text_.find("---", cursor_);
    cursor_ = marker == std::string_view::npos ? text_.size() : marker;
    NextLine(text_, cursor_);

    std::string characters;
    for (std::int32_t i = 0; i < rule.input.Count(); ++i) {
      std::uint32_t code = rule.input[i].code;
      characters.push_back(code == SYM_ANY ? ' ' : static_cast<char>(OutputChar(code)));
      characters.push_back(';');
    }
    platform::ShowMessage(kBadSidePrefix + platform::ToUtf8(characters, kRuleFileCodePage) + kBadSideNumber +
                              std::to_string(rules_.size() + 1),
                          kBadSideCaption);
  }

  std::string_view text_;
  std::size_t cursor_ = 0;
  std::size_t counted_to_ = 0;   // line ends before here are in line_number_
  std::size_t line_number_ = 1;  // 1-based line of the cursor
  std::size_t rejected_ = 0;
  std::vector<ScribeRule> rules_;
};

}  // namespace

bool TransCriber::LoadRuleFile(const std::string& path) {
  Clear();
  if (!platform::FileExists(path)) return false;
  std::optional<std::string> file = platform::ReadWholeFile(path);
  if (!file) return false;
  LoadRuleText(*file);
  return true;
}

void TransCriber::LoadRuleText(std::string_view text) {
  Clear();
  rules_ = RuleFileReader(text).ReadAll();
  SortRules();
}

}  // namespace mq
