// The 8-bit Windows code pages that the engine's text is written in, with
// their letter-case mapping. The engine works on bytes; this is where a byte
// gets its meaning: which character it is, and what its upper-case and
// lower-case bytes are in the same page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq::platform {

// What ToUnicode answers for a byte that the page leaves undefined. Such a
// byte is no letter: it has no case and converts back to nothing.
inline constexpr char32_t kUndefinedCharacter = U'\uFFFD';

// A language's own input alphabet, as its description writes it: the
// letters that get bytes of their own, other spellings of letters, and what
// becomes of a character the table does not hold. Bytes below 128 are ASCII
// as always; the letters take the free bytes from 128 up (or, on a Windows
// page, the bytes the page leaves undefined), in the order written.
struct CharacterTable {
  struct Letter {
    std::u32string upper;  // the capital, or the caseless letter
    std::u32string lower;  // empty for a letter without case
    int line = 0;          // where the description writes it
  };
  // A second spelling read as a letter of the table (ä as ə, ș as ş, a
  // katakana as its hiragana).
  struct Same {
    std::u32string from;
    std::u32string to;
    int line = 0;
  };
  enum class Normalization { Composed, Decomposed };
  enum class Outside { Nearest, Keep, Character };

  int base = 0;  // a Windows page whose bytes are kept, or 0 for ASCII alone
  std::vector<Letter> letters;
  std::vector<Same> same;
  Normalization normalization = Normalization::Composed;
  Outside outside = Outside::Nearest;
  std::u32string outsideCharacter;  // for Outside::Character
};

// A table that cannot be built: what is wrong and the description line.
class CharacterTableError : public std::invalid_argument {
 public:
  CharacterTableError(const std::string& what, int line) : std::invalid_argument(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// One code page: a fixed table per byte. The Windows pages are built once on
// first use; a language with an alphabet table of its own owns its page.
class CodePage {
 public:
  // 0 for a language's own table.
  int Number() const { return number_; }
  // "windows-1252", or "table".
  std::string Name() const;
  bool IsTable() const { return table_ != nullptr; }
  const CharacterTable* Table() const { return table_.get(); }

  // The first character of the byte's spelling (kUndefinedCharacter when
  // the byte has none).
  char32_t ToUnicode(unsigned char byte) const { return to_unicode_[byte]; }
  // The byte's whole spelling in UTF-8 (a table letter may be a sequence).
  const std::string& Utf8Of(unsigned char byte) const { return utf8_[byte]; }
  // Nothing when the page has no byte for the character.
  std::optional<unsigned char> FromUnicode(char32_t character) const;
  // The longest spelling of several characters that `text` begins with: its
  // byte and its length in characters. Nothing when none does.
  struct SequenceMatch {
    unsigned char byte;
    std::size_t length;
  };
  std::optional<SequenceMatch> LongestSequence(std::u32string_view text) const;
  bool HasSequences() const { return !sequences_.empty(); }

  CharacterTable::Normalization Normalization() const { return normalization_; }
  CharacterTable::Outside Outside() const { return outside_; }
  unsigned char OutsideByte() const { return outside_byte_; }

  // Builds a language's own page. Throws CharacterTableError for a table
  // that cannot work: an unsupported base page, a character given twice,
  // more letters than free bytes, an other spelling of nothing in the table
  // or of an ASCII character. A letter already in the page (an ASCII I
  // paired with a dotless ı) keeps its byte and takes the table's case pair.
  static std::shared_ptr<const CodePage> FromTable(const CharacterTable& table);

  // Simple, locale-independent case mapping. A byte keeps its value when it
  // has no case, when it is undefined, or when its other-case form is not in
  // this page (ß, or ÿ in a page without Ÿ). Strings keep their length.
  unsigned char Upper(unsigned char byte) const { return upper_[byte]; }
  unsigned char Lower(unsigned char byte) const { return lower_[byte]; }
  std::string Upper(std::string_view bytes) const;
  std::string Lower(std::string_view bytes) const;

  // Compares the upper-cased bytes as unsigned values; a proper prefix is
  // less. Negative, zero or positive like strcmp.
  int CompareInsensitive(std::string_view a, std::string_view b) const;

 private:
  explicit CodePage(int number);
  CodePage() = default;
  friend const CodePage& GetCodePage(int number);
  void IndexCharacters();
  void AddSpelling(const std::u32string& spelling, unsigned char byte, int line);

  int number_ = 0;
  std::shared_ptr<const CharacterTable> table_;
  std::array<char32_t, 256> to_unicode_{};
  std::array<std::string, 256> utf8_{};
  std::array<unsigned char, 256> upper_{};
  std::array<unsigned char, 256> lower_{};
  // (character, byte) for every single-character spelling, ordered by
  // character; several characters may share a byte.
  std::vector<std::pair<char32_t, unsigned char>> from_unicode_;
  // Spellings of several characters, longest first.
  std::vector<std::pair<std::u32string, unsigned char>> sequences_;
  CharacterTable::Normalization normalization_ = CharacterTable::Normalization::Composed;
  CharacterTable::Outside outside_ = CharacterTable::Outside::Nearest;
  unsigned char outside_byte_ = 0;
};

// Windows-1250, 1251, 1252, 1253, 1254, 1257 and 1258.
bool IsSupportedCodePage(int number);
// Throws std::invalid_argument for a page that IsSupportedCodePage rejects.
const CodePage& GetCodePage(int number);
// The same page, shared with whoever holds a language's own page.
std::shared_ptr<const CodePage> SharedCodePage(int number);

// Characters written in UTF-8.
std::string ToUtf8(std::u32string_view characters);
// The characters of UTF-8 text; nothing when it is malformed.
std::optional<std::u32string> ToCharacters(std::string_view utf8);

// Undefined bytes become U+FFFD.
std::string ToUtf8(std::string_view bytes, int code_page);
std::string ToUtf8(std::string_view bytes, const CodePage& page);
// Nothing when the UTF-8 is malformed or a character is not in the page.
std::optional<std::string> FromUtf8(std::string_view utf8, int code_page);
std::optional<std::string> FromUtf8(std::string_view utf8, const CodePage& page);


// Results and ready-made transcriptions are Cyrillic, so they are cased in
// Windows-1251 whatever the input code page is.
std::string LowerCyrillic(std::string_view bytes);
std::string UpperCyrillic(std::string_view bytes);

// CompareInsensitive of Windows-1251, the page of the engine's own texts.
int CompareTextInsensitive(std::string_view a, std::string_view b);

}  // namespace mq::platform
