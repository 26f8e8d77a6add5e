// Turns a language's data sources, written by people in UTF-8, into the
// 8-bit files the engine reads: source-language text in the language's input
// code page, Russian text in Windows-1251, CR LF line ends.
//
// The sources allow what people need and the engine's formats do not:
// comment lines and blank lines in rule and exception files, word endings
// written the way they are read, tables in any order. Every built rule line
// carries the number of its source line (" @N" after the closing bracket),
// so a trace can lead back to the line that a person wrote.
//
// What is built is read back with the engine's own readers: a line that the
// engine would refuse, or read otherwise than it is written, stops the
// conversion with its file and line instead of failing at load.
//
// An alphabet entry stands for both cases of its letter when the other case
// is in the input code page and has no entry of its own: the converter
// writes the other case's entry beside it (the capital first) with the same
// code and parameters. Where both cases are listed, each entry is written as
// it is.
//
// Languages that share most of their rules (the romanisations of one
// language) keep the shared part in one file: a line "@include PATH" in a
// rule or exceptions source stands for the lines of that file, PATH being
// relative to the including file's directory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace mq::datac {

// A source that cannot be converted: the message names file and line.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CodePages {
  int source;   // the language's input code page
  int russian;  // Windows-1251
  // The language's own alphabet table, when it has one: it then stands for
  // `source`.
  std::shared_ptr<const platform::CodePage> sourceTable = nullptr;
};

// Reads an included file: given the path as written and the name of the
// including file, its text and the name to use for it in messages and
// traces; nothing when it cannot be read.
struct IncludedFile {
  std::string text;
  std::string name;
};
using IncludeReader = std::function<std::optional<IncludedFile>(const std::string& path, const std::string& from)>;

// Each takes the UTF-8 text of one source file and the file name used in
// messages, and returns the built file's bytes. Rule and exception sources
// may include others through `include`; without a reader an include is an
// error.
std::string ConvertAlphabet(std::string_view utf8, const CodePages& pages, const std::string& fileName);
std::string ConvertRules(std::string_view utf8, const CodePages& pages, const std::string& fileName,
                         const IncludeReader& include = {});
std::string ConvertSyllables(std::string_view utf8, const CodePages& pages, const std::string& fileName);
std::string ConvertExceptions(std::string_view utf8, const CodePages& pages, const std::string& fileName,
                              const IncludeReader& include = {});

// Where a built rule line came from: the line number, and the file when it
// was an included one (empty for the language's own rule file).
struct SourcePlace {
  std::string file;
  int line = 0;
  bool operator==(const SourcePlace&) const = default;
};

// The page the language's own text is written in: its table, or its
// Windows page.
inline const platform::CodePage& SourcePage(const CodePages& pages) {
  return pages.sourceTable != nullptr ? *pages.sourceTable : platform::GetCodePage(pages.source);
}
inline const platform::CodePage& RussianPage(const CodePages& pages) { return platform::GetCodePage(pages.russian); }

}  // namespace mq::datac
