// Text between the front ends (Unicode, UTF-8) and the engine (8-bit bytes).
//
// The engine sees the input in the language's code page and writes results
// in Windows-1251. Whatever it does not transcribe must come out exactly as
// typed: characters the code page cannot hold (Cyrillic in a Latin text, CJK,
// emoji) and non-letters whose byte would read differently in Windows-1251
// are held out of the engine text, replaced by a placeholder byte, and put
// back in place in every result line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::platform {

class CodePage;

// Never a letter of any alphabet; typed occurrences are held out too.
inline constexpr char kHeldOutPlaceholder = '\x01';

struct EngineText {
  std::string bytes;                   // in the input code page, line ends CR LF
  std::vector<std::string> heldOut;    // UTF-8 of each placeholder, in order
};

// Whether a byte of the input code page is a letter of the language.
using IsLetterByte = std::function<bool(unsigned char)>;

// Converts UTF-8 (assumed valid; invalid bytes are held out as they are) to
// the engine's input. A letter that the code page lacks is brought to the
// nearest form the page holds: a documented substitute (Romanian ș ț with a
// comma become ş ţ with a cedilla; typographic apostrophes become ') or its
// base letter with the marks the page can hold, leaving out marks that the
// language does not list as letters (tone marks of a language whose data
// ignores tones); when that gives no letter of the language the character
// is held out. Line ends (LF, CR LF) become CR LF.
//
// A language's own alphabet table may say otherwise: it may decompose text
// (Hangul syllables into their letters), read spellings of several
// characters as one letter, and keep characters outside it as typed or turn
// them into one character of its own.
EngineText ToEngineText(std::string_view utf8, const CodePage& page, const IsLetterByte& isLetter);
EngineText ToEngineText(std::string_view utf8, int codePage, const IsLetterByte& isLetter);

// Turns one engine result line (Windows-1251) back into UTF-8: CR LF becomes
// LF and every placeholder takes back the held-out character.
std::string FromEngineText(std::string_view cp1251, const EngineText& source);

bool IsValidUtf8(std::string_view text);

// Makes what the conversions and the result order take from ICU (its
// normalisers, its character data and the Russian collation), which ICU
// otherwise makes on first use. Called before several threads translate at
// once, each finds them made.
void PrepareTextServices();

}  // namespace mq::platform
