#include "tools/datac/named_symbols.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <optional>

#include "engine/core/code_space.h"
#include "platform/code_page.h"

namespace mq::datac {
namespace {

constexpr std::string_view kCharName = "{char:";
constexpr std::string_view kSepName = "{sep:";
constexpr std::string_view kNames = "the names are {space}, {hyphen}, {sep:C} and {char:C}";

// The length of the UTF-8 character that opens `text` (1 for a stray byte).
std::size_t CharacterLength(std::string_view text) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  std::int32_t offset = 0;
  U8_FWD_1(data, offset, static_cast<std::int32_t>(text.size()));
  return static_cast<std::size_t>(offset);
}

// The length of a "{char:" or "{sep:" at `at`, 0 when neither stands there.
std::size_t CharacterNamePrefix(std::string_view text, std::size_t at) {
  for (std::string_view prefix : {kCharName, kSepName}) {
    if (text.substr(at, prefix.size()) == prefix) return prefix.size();
  }
  return 0;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::size_t FindSideEnd(std::string_view line, std::size_t from) {
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == ']') return i;
    const std::size_t prefix = CharacterNamePrefix(line, i);
    if (prefix != 0 && i + prefix < line.size()) i += prefix + CharacterLength(line.substr(i + prefix)) - 1;
  }
  return std::string_view::npos;
}

bool ExpandNamedSymbols(std::string_view side, RuleSide which, const platform::CodePage& page, std::string& out,
                        std::string& problem) {
  out.clear();
  std::size_t i = 0;
  while (i < side.size()) {
    if (side[i] != '{') {
      out += side[i++];
      continue;
    }
    std::uint32_t code = 0;
    bool separator = false;
    std::size_t end = 0;  // behind the closing "}"
    if (const std::size_t prefix = CharacterNamePrefix(side, i); prefix != 0) {
      const std::size_t at = i + prefix;
      const std::size_t length = at < side.size() ? CharacterLength(side.substr(at)) : 0;
      if (length == 0 || at + length >= side.size() || side[at + length] != '}') {
        problem = Quoted(side.substr(i, at + length - i)) + " takes one character and a closing \"}\"";
        return false;
      }
      const std::string_view character = side.substr(at, length);
      const std::optional<std::string> byte = platform::FromUtf8(character, page);
      if (!byte || byte->size() != 1) {
        problem = Quoted(character) + " is not in " + (page.IsTable() ? std::string("the language's alphabet table") : "code page " + std::to_string(page.Number()));
        return false;
      }
      separator = prefix == kSepName.size();
      code = static_cast<unsigned char>((*byte)[0]) + (separator ? SYM_PASS : 0);
      end = at + length + 1;
    } else {
      const std::size_t close = side.find('}', i);
      if (close == std::string_view::npos) {
        problem = "a \"{\" without its \"}\": " + std::string(kNames);
        return false;
      }
      const std::string_view name = side.substr(i + 1, close - i - 1);
      if (name == "space") {
        code = SYM_PASS + ' ';
      } else if (name == "hyphen") {
        code = SYM_PASS + '-';
      } else {
        problem = "unknown name " + Quoted(side.substr(i, close + 1 - i)) + ": " + std::string(kNames);
        return false;
      }
      separator = true;
      end = close + 1;
    }
    const std::string_view written = side.substr(i, end - i);
    if (separator && which == RuleSide::kOutput) {
      problem = Quoted(written) + " is a character between words, which only the input side reads";
      return false;
    }
    if ((i != 0 && side[i - 1] != ';') || (end < side.size() && side[end] != ';' && side[end] != ',')) {
      problem = Quoted(written) + " stands for a whole symbol: it opens the side or follows \";\", "
                                  "and \";\" or \",\" follows it";
      return false;
    }
    out += std::to_string(code);
    i = end;
  }
  return true;
}

}  // namespace mq::datac
