#include "platform/text_codec.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/code_page.h"
#include "platform/collation.h"

namespace mq::platform {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Substitutes for letters that keyboards produce in a form some code pages
// lack, mapped to the form the language data is written in.
std::optional<char32_t> Substitute(char32_t c) {
  switch (c) {
    case U'\u0218': return U'\u015E';  // Ș -> Ş
    case U'\u0219': return U'\u015F';  // ș -> ş
    case U'\u021A': return U'\u0162';  // Ț -> Ţ
    case U'\u021B': return U'\u0163';  // ț -> ţ
    case U'\u2019':                     // ’
    case U'\u2018':                     // ‘
    case U'\u02BC':                     // ʼ
    case U'\u02BB':                     // ʻ
    case U'\u02BE':                     // ʾ (hamza, in romanised Arabic)
    case U'\u02BF':                     // ʿ (ayin)
    case U'\u00B4':                     // ´
      return U'\'';
    default: return std::nullopt;
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  char buffer[4];
  std::int32_t length = 0;
  UBool error = false;
  U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), length, 4, static_cast<UChar32>(c), error);
  if (error) {
    AppendUtf8(out, kReplacement);
    return;
  }
  out.append(buffer, static_cast<std::size_t>(length));
}

// The character as bytes of the page: itself, or its canonical decomposition
// recomposed as far as the page allows, with marks the page lacks dropped.
// The character as bytes of the page: itself, or its base letter composed
// with as many of its marks as the page has letters for, in any order (ậ is
// a with a dot below and a circumflex: â exists, ạ does not), followed by
// the remaining marks the page holds on their own; other marks are dropped.
std::string NearestForm(char32_t c, const CodePage& page) {
  if (std::optional<unsigned char> byte = page.FromUnicode(c)) return std::string(1, static_cast<char>(*byte));

  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return {};
  icu::UnicodeString decomposed;
  if (!nfd->getDecomposition(static_cast<UChar32>(c), decomposed) || decomposed.isEmpty()) return {};

  UChar32 base = decomposed.char32At(0);
  std::vector<UChar32> marks;
  for (std::int32_t i = decomposed.moveIndex32(0, 1); i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
    marks.push_back(decomposed.char32At(i));
  }
  // Take in every mark that composes with the base into a letter of the
  // page, until none does.
  for (bool composed_one = true; composed_one;) {
    composed_one = false;
    for (std::size_t m = 0; m < marks.size(); ++m) {
      UChar32 composed = nfc->composePair(base, marks[m]);
      if (composed >= 0 && page.FromUnicode(static_cast<char32_t>(composed))) {
        base = composed;
        marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(m));
        composed_one = true;
        break;
      }
    }
  }
  std::optional<unsigned char> letter = page.FromUnicode(static_cast<char32_t>(base));
  if (!letter) return {};
  std::string bytes(1, static_cast<char>(*letter));
  for (UChar32 mark : marks) {
    if (std::optional<unsigned char> byte = page.FromUnicode(static_cast<char32_t>(mark))) bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

// A replacement form is taken only when it spells letters of the language;
// anything else ("=" from "≠", say) would alter what was typed.
bool AllLetters(const std::string& bytes, const IsLetterByte& isLetter) {
  if (bytes.empty()) return false;
  for (char b : bytes) {
    if (b == kHeldOutPlaceholder || !isLetter(static_cast<unsigned char>(b))) return false;
  }
  return true;
}

// The bytes a non-ASCII character enters the engine as, or nothing when it
// is to be held out.
// Drops the combining marks of the page that the language does not list as
// letters (Vietnamese tone marks, when the data ignores tones).
std::string WithoutForeignMarks(const std::string& form, const CodePage& page, const IsLetterByte& isLetter) {
  std::string kept;
  for (char b : form) {
    const auto byte = static_cast<unsigned char>(b);
    const bool mark = u_getCombiningClass(static_cast<UChar32>(page.ToUnicode(byte))) != 0;
    if (!mark || isLetter(byte)) kept.push_back(b);
  }
  return kept;
}

std::optional<std::string> EngineForm(char32_t c, const CodePage& page, const IsLetterByte& isLetter) {
  // A documented substitute comes before taking marks off: ș is ş to the
  // language data, not s.
  if (std::optional<char32_t> substitute = Substitute(c)) {
    std::string form = NearestForm(*substitute, page);
    if (AllLetters(form, isLetter)) return form;
  }
  std::string form = NearestForm(c, page);
  if (AllLetters(form, isLetter)) return form;
  form = WithoutForeignMarks(form, page, isLetter);
  if (AllLetters(form, isLetter)) return form;
  return std::nullopt;
}

}  // namespace

namespace {

// Text typed or pasted in decomposed form (letters followed by combining
// marks, as some systems write it) is composed first, so that a letter and
// its marks are one character. Nothing when it is composed already.
std::optional<std::string> Composed(std::string_view utf8) {
  // Plain ASCII is composed as it stands; most names are, and the check
  // costs far less than handing them to the normaliser.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  if (nfc->isNormalized(text, status) || U_FAILURE(status)) return std::nullopt;
  status = U_ZERO_ERROR;
  icu::UnicodeString normalized = nfc->normalize(text, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  normalized.toUTF8String(out);
  return out;
}

}  // namespace

namespace {

// The bytes of a typed character that a decomposing table reads as letters:
// its canonical decomposition (a Hangul syllable becomes its letters), each
// part a letter or a spelling of several parts; nothing when a part is not.
std::optional<std::string> DecomposedLetters(char32_t c, const CodePage& page, const IsLetterByte& isLetter) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString decomposed;
  if (!nfd->getDecomposition(static_cast<UChar32>(c), decomposed) || decomposed.isEmpty()) return std::nullopt;
  std::u32string parts;
  for (std::int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
    parts.push_back(static_cast<char32_t>(decomposed.char32At(i)));
  }
  std::string bytes;
  for (std::size_t i = 0; i < parts.size();) {
    std::optional<unsigned char> byte;
    std::size_t length = 1;
    if (auto match = page.LongestSequence(std::u32string_view(parts).substr(i))) {
      byte = match->byte;
      length = match->length;
    } else {
      byte = page.FromUnicode(parts[i]);
    }
    if (!byte || !isLetter(*byte)) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    i += length;
  }
  return bytes;
}

// A character that is no letter of a table that does not look for the
// nearest letter: its own byte when that is a letter, the table's byte for
// characters outside it, or nothing (held out).
std::optional<std::string> TableForm(char32_t c, const CodePage& page, const IsLetterByte& isLetter) {
  if (std::optional<unsigned char> byte = page.FromUnicode(c); byte && isLetter(*byte)) {
    return std::string(1, static_cast<char>(*byte));
  }
  if (page.Outside() == CharacterTable::Outside::Character && !page.FromUnicode(c)) {
    const unsigned char byte = page.OutsideByte();
    if (byte < 0x80 || isLetter(byte)) return std::string(1, static_cast<char>(byte));
  }
  return std::nullopt;
}

}  // namespace

EngineText ToEngineText(std::string_view typed, int codePage, const IsLetterByte& isLetter) {
  return ToEngineText(typed, GetCodePage(codePage), isLetter);
}

EngineText ToEngineText(std::string_view typed, const CodePage& page, const IsLetterByte& isLetter) {
  const bool decomposing = page.Normalization() == CharacterTable::Normalization::Decomposed;
  // A decomposing table takes each typed character apart on its own, so
  // that what it holds out comes back exactly as typed.
  const std::optional<std::string> composed =
      !decomposing && IsValidUtf8(typed) ? Composed(typed) : std::nullopt;
  const std::string_view utf8 = composed ? std::string_view(*composed) : typed;
  EngineText text;
  text.bytes.reserve(utf8.size() + 2);
  const auto* data = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = static_cast<std::int32_t>(utf8.size());
  std::int32_t offset = 0;
  while (offset < size) {
    const std::int32_t start = offset;
    UChar32 c;
    U8_NEXT(data, offset, size, c);
    const std::string_view original = utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start));
    if (c == '\n') {
      text.bytes += "\r\n";
      continue;
    }
    if (c == '\r' && offset < size && data[offset] == '\n') continue;  // the LF writes the line end
    if (c >= 0 && c != kHeldOutPlaceholder && page.HasSequences() && !decomposing) {
      // A spelling of several characters, the longest first.
      std::u32string ahead;
      std::int32_t at = start;
      std::vector<std::int32_t> ends;
      for (int n = 0; n < 8 && at < size; ++n) {
        UChar32 next;
        U8_NEXT(data, at, size, next);
        if (next < 0) break;
        ahead.push_back(static_cast<char32_t>(next));
        ends.push_back(at);
      }
      if (auto match = page.LongestSequence(ahead); match && isLetter(match->byte)) {
        text.bytes.push_back(static_cast<char>(match->byte));
        offset = ends[match->length - 1];
        continue;
      }
    }
    if (c >= 0 && c < 0x80 && c != kHeldOutPlaceholder) {
      text.bytes.push_back(static_cast<char>(c));
      continue;
    }
    std::optional<std::string> form;
    if (c >= 0) {
      if (decomposing) form = DecomposedLetters(static_cast<char32_t>(c), page, isLetter);
      if (!form) {
        form = page.Outside() == CharacterTable::Outside::Nearest
                   ? EngineForm(static_cast<char32_t>(c), page, isLetter)
                   : TableForm(static_cast<char32_t>(c), page, isLetter);
      }
    }
    if (form) {
      text.bytes += *form;
    } else {
      text.bytes.push_back(kHeldOutPlaceholder);
      text.heldOut.emplace_back(original);
    }
  }
  return text;
}

std::string FromEngineText(std::string_view cp1251, const EngineText& source) {
  const CodePage& page = GetCodePage(1251);
  std::string out;
  out.reserve(cp1251.size() * 2);
  std::size_t nextHeldOut = 0;
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    const char b = cp1251[i];
    if (b == kHeldOutPlaceholder) {
      if (nextHeldOut < source.heldOut.size()) {
        out += source.heldOut[nextHeldOut++];
      } else {
        AppendUtf8(out, kReplacement);
      }
    } else if (b == '\r' && i + 1 < cp1251.size() && cp1251[i + 1] == '\n') {
      // the LF that follows writes the line end
    } else {
      AppendUtf8(out, page.ToUnicode(static_cast<unsigned char>(b)));
    }
  }
  return out;
}

void PrepareTextServices() {
  UErrorCode status = U_ZERO_ERROR;
  icu::Normalizer2::getNFCInstance(status);
  icu::Normalizer2::getNFDInstance(status);
  u_getCombiningClass(0x0301);
  RussianCollation();
}

bool IsValidUtf8(std::string_view text) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto size = static_cast<std::int32_t>(text.size());
  std::int32_t offset = 0;
  while (offset < size) {
    UChar32 c;
    U8_NEXT(data, offset, size, c);
    if (c < 0) return false;
  }
  return true;
}

}  // namespace mq::platform
