#include "tools/datac/converter.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <deque>
#include <cstdint>
#include <vector>

#include "platform/code_page.h"

namespace mq::datac {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

struct SourceLine {
  int number;  // 1-based
  std::string_view text;
  std::string file;  // an included file's name; empty for the file itself
};

constexpr std::string_view kIncludeDirective = "@include ";
constexpr int kMaxIncludeDepth = 8;

// Splits at LF, dropping a CR before it; a byte-order mark at the start is
// skipped. A final line end adds no empty line.
std::vector<SourceLine> SplitLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({++number, line});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

[[noreturn]] void Fail(const std::string& fileName, int line, const std::string& what) {
  throw ConversionError(fileName + ":" + std::to_string(line) + ": " + what);
}

// The lines of a source with every "@include" replaced by the lines of the
// file it names. The texts of included files are kept alive in `storage`,
// whose elements never move, so the lines' views stay valid.
void ExpandIncludes(std::string_view utf8, const std::string& fileName, const std::string& shownName,
                    const IncludeReader& include, int depth, std::deque<std::string>& storage,
                    std::vector<SourceLine>& out) {
  for (SourceLine line : SplitLines(utf8)) {
    if (line.text.substr(0, kIncludeDirective.size()) != kIncludeDirective) {
      line.file = shownName;
      out.push_back(std::move(line));
      continue;
    }
    if (!include) Fail(fileName, line.number, "includes are not allowed here");
    if (depth >= kMaxIncludeDepth) Fail(fileName, line.number, "includes nested too deeply");
    std::string path(line.text.substr(kIncludeDirective.size()));
    while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
    std::optional<IncludedFile> included = include(path, fileName);
    if (!included) Fail(fileName, line.number, "cannot include \"" + path + "\"");
    storage.push_back(std::move(included->text));
    std::string_view text = storage.back();
    std::vector<SourceLine> nested;
    ExpandIncludes(text, included->name, included->name, include, depth + 1, storage, nested);
    out.insert(out.end(), nested.begin(), nested.end());
  }
}

// Converts UTF-8 text to one code page (or alphabet table), naming the
// first character that it cannot hold.
std::string Encode(std::string_view utf8, const platform::CodePage& page, const std::string& fileName, int line) {
  std::u32string characters;
  std::vector<std::int32_t> starts;
  const auto* data = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = static_cast<std::int32_t>(utf8.size());
  std::int32_t offset = 0;
  while (offset < size) {
    starts.push_back(offset);
    UChar32 c;
    U8_NEXT(data, offset, size, c);
    if (c < 0) Fail(fileName, line, "invalid UTF-8");
    characters.push_back(static_cast<char32_t>(c));
  }
  starts.push_back(size);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < characters.size();) {
    if (page.HasSequences()) {
      if (auto match = page.LongestSequence(std::u32string_view(characters).substr(i))) {
        out.push_back(static_cast<char>(match->byte));
        i += match->length;
        continue;
      }
    }
    std::optional<unsigned char> byte = page.FromUnicode(characters[i]);
    if (!byte || (*byte == 0 && characters[i] != 0)) {
      const auto from = static_cast<std::size_t>(starts[i]);
      const auto to = static_cast<std::size_t>(starts[i + 1]);
      Fail(fileName, line, "\"" + std::string(utf8.substr(from, to - from)) + "\" is not in " +
                               (page.IsTable() ? std::string("the language's alphabet table") : "code page " + std::to_string(page.Number())));
    }
    out.push_back(static_cast<char>(*byte));
    ++i;
  }
  return out;
}

std::string Encode(std::string_view utf8, int codePage, const std::string& fileName, int line) {
  return Encode(utf8, platform::GetCodePage(codePage), fileName, line);
}

// The page the language's own text is written in.
const platform::CodePage& SourcePage(const CodePages& pages) {
  return pages.sourceTable != nullptr ? *pages.sourceTable : platform::GetCodePage(pages.source);
}

bool IsCommentOrBlank(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

// Reverses a UTF-8 text character by character.
std::string ReverseCharacters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  const auto* data = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = static_cast<std::int32_t>(utf8.size());
  std::int32_t offset = 0;
  while (offset < size) {
    std::int32_t start = offset;
    U8_FWD_1(data, offset, size);
    characters.push_back(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
  }
  std::string out;
  out.reserve(utf8.size());
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) out += *it;
  return out;
}

}  // namespace

std::string ConvertAlphabet(std::string_view utf8, const CodePages& pages, const std::string& fileName) {
  std::string out;
  for (const SourceLine& line : SplitLines(utf8)) {
    if (line.text.empty()) Fail(fileName, line.number, "blank line (entries end with a line \"---\")");
    out += Encode(line.text, SourcePage(pages), fileName, line.number);
    out += kLineEnd;
  }
  return out;
}

std::string ConvertRules(std::string_view utf8, const CodePages& pages, const std::string& fileName,
                         const IncludeReader& include) {
  std::string out;
  std::deque<std::string> storage;
  std::vector<SourceLine> lines;
  ExpandIncludes(utf8, fileName, "", include, 0, storage, lines);
  for (const SourceLine& line : lines) {
    const std::string& where = line.file.empty() ? fileName : line.file;
    if (IsCommentOrBlank(line.text)) continue;
    std::string_view text = line.text;
    if (text.front() != '[') Fail(where, line.number, "a rule line begins with \"[\"; comments begin with \"#\"");
    std::size_t inputEnd = text.find(']');
    if (inputEnd == std::string_view::npos || text.substr(inputEnd, 3) != "]=[") {
      Fail(where, line.number, "expected [input]=[output]");
    }
    std::size_t outputEnd = text.find(']', inputEnd + 3);
    if (outputEnd == std::string_view::npos) Fail(where, line.number, "the output side has no closing \"]\"");
    out += '[';
    out += Encode(text.substr(1, inputEnd - 1), SourcePage(pages), where, line.number);
    out += "]=[";
    out += Encode(text.substr(inputEnd + 3, outputEnd - inputEnd - 3), pages.russian, where, line.number);
    out += "] @" + (line.file.empty() ? "" : line.file + ":") + std::to_string(line.number);
    out += kLineEnd;
  }
  return out;
}

std::string ConvertSyllables(std::string_view utf8, const CodePages& pages, const std::string& fileName) {
  std::vector<SourceLine> lines = SplitLines(utf8);
  if (lines.empty()) return {};

  struct Entry {
    std::string key;
    std::string value;
  };
  std::vector<Entry> tables[2];
  int table = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    if (line.text.empty()) {
      if (++table > 1) Fail(fileName, line.number, "only two tables: word starts, a blank line, word ends");
      continue;
    }
    if (line.text.front() == '#') continue;
    std::size_t space = line.text.find(' ');
    if (space == 0 || space == std::string_view::npos) Fail(fileName, line.number, "expected \"key value\"");
    std::string_view key = line.text.substr(0, space);
    std::string_view value = line.text.substr(space + 1);
    if (table == 1) {
      // Word ends are matched on the reversed word: store them reversed.
      tables[1].push_back({Encode(ReverseCharacters(key), SourcePage(pages), fileName, line.number),
                           Encode(ReverseCharacters(value), SourcePage(pages), fileName, line.number)});
    } else {
      tables[0].push_back({Encode(key, SourcePage(pages), fileName, line.number),
                           Encode(value, SourcePage(pages), fileName, line.number)});
    }
  }

  std::string out = Encode(lines[0].text, SourcePage(pages), fileName, lines[0].number);
  out += kLineEnd;
  for (int t = 0; t < 2; ++t) {
    // The engine scans keys by ascending first byte; keys that share a first
    // byte are tried in the order written.
    std::stable_sort(tables[t].begin(), tables[t].end(), [](const Entry& a, const Entry& b) {
      return static_cast<unsigned char>(a.key[0]) < static_cast<unsigned char>(b.key[0]);
    });
    for (const Entry& entry : tables[t]) out += entry.key + " " + entry.value + std::string(kLineEnd);
    if (t == 0) out += kLineEnd;
  }
  return out;
}

std::string ConvertExceptions(std::string_view utf8, const CodePages& pages, const std::string& fileName,
                              const IncludeReader& include) {
  std::string out;
  std::deque<std::string> storage;
  std::vector<SourceLine> lines;
  ExpandIncludes(utf8, fileName, "", include, 0, storage, lines);
  for (const SourceLine& line : lines) {
    const std::string& where = line.file.empty() ? fileName : line.file;
    if (IsCommentOrBlank(line.text)) continue;
    std::size_t separator = line.text.rfind(';');
    if (separator == std::string_view::npos) Fail(where, line.number, "expected \"word;transcription\"");
    out += Encode(line.text.substr(0, separator), SourcePage(pages), where, line.number);
    out += ';';
    out += Encode(line.text.substr(separator + 1), pages.russian, where, line.number);
    out += kLineEnd;
  }
  return out;
}

std::optional<SourcePlace> SourceLineOfBuiltRule(std::string_view builtLine) {
  std::size_t at = builtLine.rfind(" @");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view tag = builtLine.substr(at + 2);
  while (!tag.empty() && (tag.back() == '\r' || tag.back() == '\n')) tag.remove_suffix(1);
  SourcePlace place;
  std::size_t colon = tag.rfind(':');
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

}  // namespace mq::datac
