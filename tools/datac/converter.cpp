#include "tools/datac/converter.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <deque>
#include <cstdint>
#include <vector>

#include "engine/core/symbol.h"
#include "platform/code_page.h"
#include "tools/datac/engine_check.h"
#include "tools/datac/named_symbols.h"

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
    lines.push_back({++number, line, {}});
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

// Converts UTF-8 text to one code page, naming the first character that the
// page cannot hold.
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

// One side of a rule line in its code page, its named symbols written as
// the numbers the engine reads.
std::string EncodeSide(std::string_view utf8, RuleSide which, const platform::CodePage& page, const std::string& fileName,
                       int line) {
  std::string expanded;
  std::string problem;
  if (!ExpandNamedSymbols(utf8, which, page, expanded, problem)) Fail(fileName, line, problem);
  return Encode(expanded, page, fileName, line);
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

constexpr std::string_view kEntryEnd = "---";
constexpr std::size_t kNameLimit = SmbParams::kNameSize - 1;
constexpr std::size_t kValueLimit = SmbParams::kValueSize - 1;

// One entry of an alphabet source: the built lines (letter line, parameter
// lines, "---") and what they mean.
struct SourceEntry {
  int line = 0;  // of the letter line
  std::vector<std::string> lines;
  AlphabetEntry meant;
};

// The letter line "letter=code" of an entry, already in the source page. A
// letter may be written "#" and its decimal number.
void ReadLetterLine(const std::string& built, std::string_view source, const std::string& fileName, int line,
                    AlphabetEntry& entry) {
  std::size_t at = 0;
  if (built.size() > 1 && built[0] == '#' && built[1] >= '0' && built[1] <= '9') {
    unsigned number = 0;
    for (at = 1; at < built.size() && built[at] >= '0' && built[at] <= '9'; ++at) {
      number = number * 10 + static_cast<unsigned>(built[at] - '0');
      if (number > 255) Fail(fileName, line, "a letter written as a number is a byte, at most #255");
    }
    entry.letter = static_cast<unsigned char>(number);
  } else if (built[0] == '#') {
    Fail(fileName, line, "a \"#\" opens a byte number: write the letter \"#\" as \"#35\"");
  } else {
    entry.letter = static_cast<unsigned char>(built[0]);
    at = 1;
  }
  if (at >= built.size() || built[at] != '=') {
    Fail(fileName, line,
         source.find('=') == std::string_view::npos
             ? "expected \"letter=code\""
             : "the letter before \"=\" is one character (or \"#\" and its number)");
  }
  const std::size_t codes = built.size() - at - 1;
  if (codes != 1) {
    Fail(fileName, line, codes == 0 ? "no code after \"=\"" : "the code after \"=\" is one character");
  }
  entry.code = static_cast<unsigned char>(built[at + 1]);
}

// A parameter line "name=value" of an entry, already in the source page.
void ReadParamLine(const std::string& built, const std::string& fileName, int line, AlphabetEntry& entry) {
  if (built[0] == '-') Fail(fileName, line, "a line that begins with \"-\" ends the entry: write it \"---\"");
  const std::size_t equals = built.find('=');
  if (equals == std::string::npos) Fail(fileName, line, "expected a parameter \"name=value\" or \"---\"");
  if (equals == 0) Fail(fileName, line, "a parameter without its name");
  if (equals > kNameLimit) {
    Fail(fileName, line, "a parameter name has at most " + std::to_string(kNameLimit) + " characters");
  }
  if (built.size() - equals - 1 > kValueLimit) {
    Fail(fileName, line, "a parameter value has at most " + std::to_string(kValueLimit) + " characters");
  }
  entry.params.emplace_back(built.substr(0, equals), built.substr(equals + 1));
}

std::vector<SourceEntry> ReadAlphabetSource(std::string_view utf8, const CodePages& pages,
                                            const std::string& fileName) {
  std::vector<SourceEntry> entries;
  bool inEntry = false;
  for (const SourceLine& line : SplitLines(utf8)) {
    if (line.text.empty()) Fail(fileName, line.number, "blank line (entries end with a line \"---\")");
    std::string built = Encode(line.text, SourcePage(pages), fileName, line.number);
    // The reader takes a carriage return for a line end, and counts the
    // entries by every "---" it finds.
    if (built.find('\r') != std::string::npos) Fail(fileName, line.number, "a carriage return inside the line");
    if (built == kEntryEnd && !inEntry) Fail(fileName, line.number, "an entry without its letter line");
    if (built != kEntryEnd && built.find(kEntryEnd) != std::string::npos) {
      Fail(fileName, line.number, "\"---\" inside a line reads as the end of an entry");
    }
    if (!inEntry) {
      entries.push_back({line.number, {}, {}});
      ReadLetterLine(built, line.text, fileName, line.number, entries.back().meant);
      inEntry = true;
    } else if (built == kEntryEnd) {
      inEntry = false;
    } else {
      ReadParamLine(built, fileName, line.number, entries.back().meant);
    }
    entries.back().lines.push_back(std::move(built));
  }
  if (inEntry) Fail(fileName, entries.back().line, "the entry has no line \"---\" to end it");
  return entries;
}

}  // namespace

std::string ConvertAlphabet(std::string_view utf8, const CodePages& pages, const std::string& fileName) {
  std::vector<SourceEntry> entries = ReadAlphabetSource(utf8, pages, fileName);
  auto shown = [&pages](unsigned char letter) {
    return "\"" + platform::ToUtf8(std::string(1, static_cast<char>(letter)), SourcePage(pages)) + "\"";
  };
  // The reader finds one entry of a letter; which one, the sort decides.
  std::array<int, 256> lineOfLetter{};
  for (const SourceEntry& entry : entries) {
    int& first = lineOfLetter[entry.meant.letter];
    if (first != 0) {
      Fail(fileName, entry.line,
           "the letter " + shown(entry.meant.letter) + " has an entry already, at line " + std::to_string(first));
    }
    first = entry.line;
  }

  // An entry stands for both cases of its letter when the other case is in
  // the code page and has no entry of its own. Two entries cannot stand for
  // one letter (Turkish i and ı both have the capital I).
  const platform::CodePage& page = SourcePage(pages);
  std::vector<std::optional<unsigned char>> otherCase(entries.size());
  std::array<std::size_t, 256> claimedBy;
  claimedBy.fill(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const unsigned char letter = entries[i].meant.letter;
    const unsigned char other = page.Upper(letter) != letter ? page.Upper(letter) : page.Lower(letter);
    if (other == letter || lineOfLetter[other] != 0) continue;
    if (claimedBy[other] != entries.size()) {
      const SourceEntry& first = entries[claimedBy[other]];
      Fail(fileName, entries[i].line,
           shown(letter) + " and " + shown(first.meant.letter) + " (line " + std::to_string(first.line) +
               ") would both stand for " + shown(other) + ": give " + shown(other) + " an entry of its own");
    }
    claimedBy[other] = i;
    otherCase[i] = other;
  }

  // The entries in the order written; an entry that stands for both cases
  // is written twice, the capital first.
  std::string out;
  std::vector<AlphabetEntry> meant;
  std::vector<int> lineOfEntry;
  auto write = [&](const SourceEntry& entry, std::optional<unsigned char> letter) {
    AlphabetEntry written = entry.meant;
    if (letter) {
      written.letter = *letter;
      out += static_cast<char>(*letter);
      out += '=';
      out += static_cast<char>(written.code);
      out += kLineEnd;
      for (std::size_t k = 1; k < entry.lines.size(); ++k) out += entry.lines[k] + std::string(kLineEnd);
    } else {
      for (const std::string& line : entry.lines) out += line + std::string(kLineEnd);
    }
    meant.push_back(std::move(written));
    lineOfEntry.push_back(entry.line);
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool small = otherCase[i] && page.Upper(entries[i].meant.letter) == *otherCase[i];
    if (small) write(entries[i], otherCase[i]);
    write(entries[i], std::nullopt);
    if (otherCase[i] && !small) write(entries[i], otherCase[i]);
  }
  if (std::optional<AlphabetMisreading> misread = CheckAlphabet(out, meant, SourcePage(pages))) {
    Fail(fileName, misread->entry < lineOfEntry.size() ? lineOfEntry[misread->entry] : 1, misread->what);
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
    std::size_t inputEnd = FindSideEnd(text, 1);
    if (inputEnd == std::string_view::npos || text.substr(inputEnd, 3) != "]=[") {
      Fail(where, line.number, "expected [input]=[output]");
    }
    std::size_t outputEnd = FindSideEnd(text, inputEnd + 3);
    if (outputEnd == std::string_view::npos) Fail(where, line.number, "the output side has no closing \"]\"");
    const std::string input = EncodeSide(text.substr(1, inputEnd - 1), RuleSide::kInput, SourcePage(pages), where,
                                         line.number);
    const std::string output = EncodeSide(text.substr(inputEnd + 3, outputEnd - inputEnd - 3), RuleSide::kOutput,
                                          RussianPage(pages), where, line.number);
    if (std::optional<std::string> problem = CheckRuleSides(input, output, pages)) Fail(where, line.number, *problem);
    out += '[' + input + "]=[" + output;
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
    const std::string built = Encode(line.text.substr(0, separator), SourcePage(pages), where, line.number) + ';' +
                              Encode(line.text.substr(separator + 1), RussianPage(pages), where, line.number);
    if (std::optional<std::string> problem = CheckExceptionLine(built)) Fail(where, line.number, *problem);
    out += built;
    out += kLineEnd;
  }
  return out;
}


}  // namespace mq::datac
