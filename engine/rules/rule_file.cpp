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
#include "engine/core/load_report.h"
#include "platform/file_read.h"

namespace mq {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

constexpr char kMissingOpen[] = "Отсутствует [ в начале правила";
constexpr char kMissingArrow[] = "Отсутствует ]=[ или ошибка описания параметров";
constexpr char kBadSide[] = "Ошибка при чтении правила: после «$» во входной части и после «#» в выходной нужна цифра";
constexpr char kEmptyInput[] = "Пустая входная часть правила";
constexpr char kMismatch[] = "Несовпадение числа строк и правил";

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

// Where the converter says a built rule line came from: " @N" or
// " @FILE:N" after the closing bracket of the output side.
struct SourceTag {
  std::string file;  // empty: the rule file's own source
  int line = 0;
};

std::optional<SourceTag> ReadSourceTag(std::string_view rest) {
  const std::size_t at = rest.rfind(" @");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view tag = rest.substr(at + 2);
  SourceTag place;
  const std::size_t colon = tag.rfind(':');
  if (colon != std::string_view::npos) {
    place.file = std::string(tag.substr(0, colon));
    tag.remove_prefix(colon + 1);
  }
  if (tag.empty() || tag.size() > 8) return std::nullopt;
  for (char c : tag) {
    if (c < '0' || c > '9') return std::nullopt;
    place.line = place.line * 10 + (c - '0');
  }
  return place;
}

// The bytes from the cursor to the end of its line.
std::string_view RestOfLine(std::string_view text, std::size_t cursor) {
  std::size_t end = cursor;
  while (end < text.size() && text[end] != kCR && text[end] != kLF) ++end;
  return text.substr(cursor, end - cursor);
}

class RuleFileReader {
 public:
  RuleFileReader(std::string_view text, std::string path, std::vector<std::string>& sourceFiles,
                 LoadReport* report)
      : text_(text), path_(std::move(path)), source_files_(sourceFiles), report_(report) {}

  std::vector<ScribeRule> ReadAll() {
    const std::size_t lines = CountLines(text_);
    rules_.reserve(lines);
    while (cursor_ < text_.size()) ReadLine();
    if (lines != rules_.size() + rejected_) Report(0, kMismatch);
    return std::move(rules_);
  }

 private:
  // Each line is read into a fresh rule: what a rejected line parsed before
  // its fault is dropped with it and never leaks into the next rule. A
  // rejected line costs that line alone.
  void ReadLine() {
    line_number_ += CountLineEnds(text_, counted_to_, cursor_);
    counted_to_ = cursor_;

    if (text_[cursor_] != '[') {
      RejectLine(kMissingOpen);
      return;
    }
    ++cursor_;
    ScribeRule rule;
    if (rule.ParseInputSide(CollectSide(text_, cursor_)) != 0) {
      RejectLine(kBadSide);
      return;
    }
    if (text_.compare(cursor_, 3, "]=[") != 0) {
      RejectLine(kMissingArrow);
      return;
    }
    cursor_ += 3;
    if (rule.ParseOutputSide(CollectSide(text_, cursor_)) != 0) {
      RejectLine(kBadSide);
      return;
    }
    // A rule without input could be neither sorted nor matched.
    if (rule.input.Count() == 0) {
      RejectLine(kEmptyInput);
      return;
    }
    const std::optional<SourceTag> tag = ReadSourceTag(RestOfLine(text_, cursor_));
    if (tag) {
      rule.sourceLine = tag->line;
      rule.sourceFile = SourceFileIndex(tag->file);
    } else {
      rule.sourceLine = static_cast<int>(line_number_);
    }
    rules_.push_back(std::move(rule));
    NextLine(text_, cursor_);  // the rest of the line is a comment
  }

  void RejectLine(const char* message) {
    std::string text = message;
    const std::size_t line_start = counted_to_;
    if (const std::optional<SourceTag> tag = ReadSourceTag(RestOfLine(text_, line_start))) {
      const std::string& source = tag->file.empty() ? source_files_[0] : tag->file;
      text += " (исходная строка " + source + ":" + std::to_string(tag->line) + ")";
    }
    Report(static_cast<int>(line_number_), text);
    ++rejected_;
    NextLine(text_, cursor_);
  }

  void Report(int line, const std::string& message) {
    if (report_ != nullptr) report_->Add(path_, line, message);
  }

  int SourceFileIndex(const std::string& file) {
    if (file.empty()) return 0;
    for (std::size_t i = 1; i < source_files_.size(); ++i) {
      if (source_files_[i] == file) return static_cast<int>(i);
    }
    source_files_.push_back(file);
    return static_cast<int>(source_files_.size() - 1);
  }

  std::string_view text_;
  std::string path_;
  std::vector<std::string>& source_files_;
  LoadReport* report_;
  std::size_t cursor_ = 0;
  std::size_t counted_to_ = 0;   // line ends before here are in line_number_
  std::size_t line_number_ = 1;  // 1-based line of the cursor
  std::size_t rejected_ = 0;
  std::vector<ScribeRule> rules_;
};

}  // namespace

bool TransCriber::LoadRuleFile(const std::string& path, LoadReport* report) {
  Clear();
  if (!platform::FileExists(path)) return false;
  std::optional<std::string> file = platform::ReadWholeFile(path);
  if (!file) return false;
  // The rules of the file itself are named by its name; included ones by
  // the names their tags give.
  const std::size_t slash = path.find_last_of('/');
  LoadRuleText(*file, slash == std::string::npos ? path : path.substr(slash + 1), path, report);
  return true;
}

void TransCriber::LoadRuleText(std::string_view text, const std::string& name, const std::string& path,
                               LoadReport* report) {
  Clear();
  sourceFiles_.assign(1, name);
  rules_ = RuleFileReader(text, path, sourceFiles_, report).ReadAll();
  SortRules();
}

}  // namespace mq
