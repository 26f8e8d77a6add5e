// Reads what the converter builds the way the engine will read it, with the
// engine's own readers. A line that the engine would refuse, or read
// otherwise than it is written, stops the build where it is written; at load
// time it would only show a message, and a rule side that fails to parse
// even makes the loader skip every later rule.
//
// Each check takes built bytes (the sources' text in its code pages) and
// answers nothing when the engine reads them as meant, or what is wrong.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/datac/converter.h"

namespace mq::datac {

// The two sides of one rule line, as the rule loader parses them.
std::optional<std::string> CheckRuleSides(std::string_view input, std::string_view output, const CodePages& pages);

// One alphabet entry as the source means it: the letter, the code the rules
// see, and the parameters in the order written.
struct AlphabetEntry {
  unsigned char letter = 0;
  unsigned char code = 0;
  std::vector<std::pair<std::string, std::string>> params;
};

struct AlphabetMisreading {
  std::size_t entry;  // index into the entries meant
  std::string what;
};

// Loads a built alphabet with the engine's alphabet reader and compares
// every entry it reads with the entry meant. Throws ConversionError when the
// built text cannot be handed to the reader.
std::optional<AlphabetMisreading> CheckAlphabet(std::string_view built, const std::vector<AlphabetEntry>& meant,
                                                const platform::CodePage& sourcePage);

// One built exceptions line, "key;transcription".
std::optional<std::string> CheckExceptionLine(std::string_view built);

}  // namespace mq::datac
