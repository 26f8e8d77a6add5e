#include "tools/datac/engine_check.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/alphabet.h"
#include "engine/rules/scribe_rule.h"
#include "platform/code_page.h"

namespace mq::datac {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(std::string_view bytes, const platform::CodePage& page) { return "\"" + platform::ToUtf8(bytes, page) + "\""; }

// The parsers take the byte behind "$d", "#d" and a number of the output
// side unread, as the "," opening a parameter list or the ";" ending the
// symbol. Anything else there is lost, and what follows it is read as a
// parameter list: "#10" reads as "#1".
//
// `marker` is "$" on the input side, "#" on the output side; `numbers` says
// whether the side's numbers are read the same way (the output side's are).
// Symbols begin the side or follow a ";".
std::optional<std::string> CheckByteBehindDigits(std::string_view side, char marker, bool numbers, const platform::CodePage& page) {
  for (std::size_t start = 0; start < side.size(); ++start) {
    if (start != 0 && side[start - 1] != ';') continue;
    std::size_t end = start;
    if (side[start] == marker && start + 1 < side.size() && IsDigit(side[start + 1])) {
      end = start + 2;
    } else if (numbers && IsDigit(side[start])) {
      while (end < side.size() && IsDigit(side[end])) ++end;
    } else {
      continue;
    }
    if (end < side.size() && side[end] != ';' && side[end] != ',') {
      const std::string token(side.substr(start, end - start));
      return "after \"" + token + "\" comes " + Quoted(side.substr(end, 1), page) + ": " +
             (side[start] == marker ? "\"" + std::string(1, marker) + "\" takes one digit, " : "") +
             "and a \";\" or \",\" follows";
    }
  }
  return std::nullopt;
}

// A name or value longer than its buffer is cut, and a list that does not
// open with "," is read from the wrong byte. Either way a parameter comes
// out that the side does not hold as ",name=value".
std::optional<std::string> CheckParams(const SymbolCollection& symbols, std::string_view side, const platform::CodePage& page) {
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const SmbParamCollection& params = symbols[i].params;
    for (std::int32_t j = 0; j < params.Count(); ++j) {
      const std::string written =
          "," + std::string(params[j].Name()) + "=" + std::string(params[j].Value());
      bool found = false;
      for (std::size_t at = side.find(written); at != std::string_view::npos && !found;
           at = side.find(written, at + 1)) {
        const std::size_t end = at + written.size();
        found = end == side.size() || side[end] == ';' || side[end] == ',';
      }
      if (!found) {
        return "a parameter is read as " + Quoted(written.substr(1), page) +
               ", not as written: a list opens with \",\", names have at most " +
               std::to_string(SmbParams::kNameSize - 1) + " characters, values at most " +
               std::to_string(SmbParams::kValueSize - 1);
      }
    }
  }
  return std::nullopt;
}

using Params = std::vector<std::pair<std::string, std::string>>;

Params SortedParams(const SmbParamCollection& params) {
  Params out;
  for (std::int32_t j = 0; j < params.Count(); ++j) {
    out.emplace_back(std::string(params[j].Name()), std::string(params[j].Value()));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string Describe(unsigned char letter, unsigned char code, const Params& params, const platform::CodePage& page) {
  std::string text = "letter " + Quoted(std::string(1, static_cast<char>(letter)), page) + ", code " +
                     Quoted(std::string(1, static_cast<char>(code)), page);
  for (const auto& [name, value] : params) text += ", " + platform::ToUtf8(name + "=" + value, page);
  return text;
}

// The alphabet reader reads files only. The built text is handed to it as
// an anonymous file in memory, named through /proc, so that nothing is
// written to disk.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : fd_(memfd_create("morvalquine-datac", MFD_CLOEXEC)) {
    if (fd_ < 0) throw ConversionError("cannot read the built alphabet back: no file in memory");
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        ::close(fd_);
        throw ConversionError("cannot read the built alphabet back: writing to memory failed");
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> CheckRuleSides(std::string_view input, std::string_view output, const CodePages& pages) {
  // The loader collects a side up to "]" or a carriage return.
  for (auto [side, name] : {std::pair{input, "input"}, std::pair{output, "output"}}) {
    if (side.find('\r') != std::string_view::npos) return std::string("a carriage return inside the ") + name + " side";
    if (side.find(']') != std::string_view::npos) return std::string("a \"]\" inside the ") + name + " side";
  }
  ScribeRule rule;
  if (rule.ParseInputSide(input) != 0) return "a \"$\" without its digit: a condition is \"$0\" to \"$9\"";
  if (rule.input.Count() == 0) {
    return input.empty() ? "the input side is empty" : "the input side has conditions but no symbol to read";
  }
  if (rule.ParseOutputSide(output) != 0) return "a \"#\" without its digit: a back-reference is \"#0\" to \"#9\"";
  if (auto problem = CheckByteBehindDigits(input, '$', false, SourcePage(pages))) return problem;
  if (auto problem = CheckByteBehindDigits(output, '#', true, RussianPage(pages))) return problem;
  if (auto problem = CheckParams(rule.input, input, SourcePage(pages))) return problem;
  if (auto problem = CheckParams(rule.context, input, SourcePage(pages))) return problem;
  if (auto problem = CheckParams(rule.output, output, RussianPage(pages))) return problem;
  return std::nullopt;
}

std::optional<AlphabetMisreading> CheckAlphabet(std::string_view built, const std::vector<AlphabetEntry>& meant,
                                                const platform::CodePage& sourcePage) {
  MemoryFile file(built);
  Alphabet alphabet;
  const int count = alphabet.LoadFromFile(file.Path());
  if (count < 0) throw ConversionError("cannot read the built alphabet back");

  const std::size_t read = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < std::min(read, meant.size()); ++i) {
    const AlphaRule& entry = alphabet.Entry(static_cast<int>(i));
    const auto letter = static_cast<unsigned char>(entry.letter);
    Params params = SortedParams(entry.symbol.params);
    Params meantParams = meant[i].params;
    std::sort(meantParams.begin(), meantParams.end());
    if (letter != meant[i].letter || entry.symbol.code != meant[i].code || params != meantParams) {
      return AlphabetMisreading{i, "the engine reads this entry as " +
                                       Describe(letter, static_cast<unsigned char>(entry.symbol.code), params,
                                                sourcePage)};
    }
  }
  if (read != meant.size()) {
    const std::size_t at = std::min(read, meant.size() - 1);
    return AlphabetMisreading{at, "the engine reads " + std::to_string(read) + " entries where " +
                                      std::to_string(meant.size()) +
                                      " are written (it counts every \"---\" as the end of an entry)"};
  }
  return std::nullopt;
}

std::optional<std::string> CheckExceptionLine(std::string_view built) {
  // The exceptions loader takes a carriage return for a line end, splits a
  // line at its last ";" and trims the key of blanks and control bytes.
  if (built.find('\r') != std::string_view::npos) return "a carriage return inside the line";
  const std::size_t split = built.rfind(';');
  if (split == std::string_view::npos) return "expected \"word;transcription\"";
  std::string_view key = built.substr(0, split);
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!key.empty() && blank(key.front())) key.remove_prefix(1);
  while (!key.empty() && blank(key.back())) key.remove_suffix(1);
  if (key.empty()) return "the word before \";\" is empty";
  return std::nullopt;
}

}  // namespace mq::datac
