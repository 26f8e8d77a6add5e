#include "platform/code_page.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace mq::platform {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's tables for these pages fill the positions that Windows leaves empty
// with the code point of the same number. In 0x80..0x9F that yields C1
// control characters, which no Windows page contains; the one filler outside
// that range is listed here.
bool IsIcuFiller(int number, unsigned char byte, UChar32 character) {
  if (character >= 0x80 && character <= 0x9F) return true;
  return number == 1253 && byte == 0xAA && character == 0xAA;
}

// The character of one byte, or kUndefinedCharacter.
char32_t DecodeByte(UConverter* converter, int number, unsigned char byte) {
  const char in = static_cast<char>(byte);
  UChar out[2];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter, out, 2, &in, 1, &status);
  ucnv_reset(converter);
  // Every character of these pages is in the Basic Multilingual Plane.
  if (U_FAILURE(status) || length != 1 || U16_IS_SURROGATE(out[0])) return kUndefinedCharacter;
  if (IsIcuFiller(number, byte, out[0])) return kUndefinedCharacter;
  return out[0];
}


}  // namespace

CodePage::CodePage(int number) : number_(number) {
  const std::string name = "windows-" + std::to_string(number);
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) {
    throw std::runtime_error("ICU cannot open code page " + name + ": " + u_errorName(status));
  }
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) {
    throw std::runtime_error("ICU cannot set up code page " + name + ": " + u_errorName(status));
  }

  for (int byte = 0; byte < 256; ++byte) {
    to_unicode_[byte] = DecodeByte(converter.get(), number, static_cast<unsigned char>(byte));
  }
  IndexCharacters();

  // The case tables need the reverse map, so they come last.
  const auto same_page_byte = [this](unsigned char byte, UChar32 mapped) {
    if (to_unicode_[byte] == kUndefinedCharacter) return byte;
    return FromUnicode(static_cast<char32_t>(mapped)).value_or(byte);
  };
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const auto character = static_cast<UChar32>(to_unicode_[b]);
    upper_[b] = same_page_byte(b, u_toupper(character));
    lower_[b] = same_page_byte(b, u_tolower(character));
  }
}

// The reverse map and the UTF-8 spelling of every byte that has a single
// character.
void CodePage::IndexCharacters() {
  from_unicode_.clear();
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = to_unicode_[byte];
    if (character == kUndefinedCharacter) continue;
    if (utf8_[byte].empty()) utf8_[byte] = ToUtf8(std::u32string_view(&character, 1));
    from_unicode_.emplace_back(character, static_cast<unsigned char>(byte));
  }
  // Stable, so that if two bytes ever shared a character the lower byte wins.
  std::stable_sort(from_unicode_.begin(), from_unicode_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::string CodePage::Name() const {
  return IsTable() ? std::string("table") : "windows-" + std::to_string(number_);
}

std::optional<CodePage::SequenceMatch> CodePage::LongestSequence(std::u32string_view text) const {
  for (const auto& [spelling, byte] : sequences_) {
    if (text.substr(0, spelling.size()) == spelling) return SequenceMatch{byte, spelling.size()};
  }
  return std::nullopt;
}

std::optional<unsigned char> CodePage::FromUnicode(char32_t character) const {
  const auto begin = from_unicode_.begin();
  const auto end = from_unicode_.end();
  const auto found = std::lower_bound(begin, end, character,
                                      [](const auto& entry, char32_t c) { return entry.first < c; });
  if (found == end || found->first != character) return std::nullopt;
  return found->second;
}

std::string CodePage::Upper(std::string_view bytes) const {
  std::string result(bytes);
  for (char& c : result) c = static_cast<char>(upper_[static_cast<unsigned char>(c)]);
  return result;
}

std::string CodePage::Lower(std::string_view bytes) const {
  std::string result(bytes);
  for (char& c : result) c = static_cast<char>(lower_[static_cast<unsigned char>(c)]);
  return result;
}

bool IsSupportedCodePage(int number) {
  switch (number) {
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1257:
    case 1258:
      return true;
    default:
      return false;
  }
}

const CodePage& GetCodePage(int number) {
  // One function-local static per page: each table is built on first use,
  // and C++ makes that initialisation thread-safe.
  switch (number) {
    case 1250: { static const CodePage page(1250); return page; }
    case 1251: { static const CodePage page(1251); return page; }
    case 1252: { static const CodePage page(1252); return page; }
    case 1253: { static const CodePage page(1253); return page; }
    case 1254: { static const CodePage page(1254); return page; }
    case 1257: { static const CodePage page(1257); return page; }
    case 1258: { static const CodePage page(1258); return page; }
    default:
      throw std::invalid_argument("unsupported code page " + std::to_string(number));
  }
}

std::shared_ptr<const CodePage> SharedCodePage(int number) {
  // The Windows pages live as long as the program: the pointer owns nothing.
  return std::shared_ptr<const CodePage>(std::shared_ptr<const CodePage>(), &GetCodePage(number));
}

std::string ToUtf8(std::u32string_view characters) {
  std::string out;
  for (char32_t c : characters) {
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
    out.append(buffer, static_cast<size_t>(length));
  }
  return out;
}

std::optional<std::u32string> ToCharacters(std::string_view utf8) {
  std::u32string characters;
  characters.reserve(utf8.size());
  const auto* data = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto size = static_cast<int32_t>(utf8.size());
  int32_t offset = 0;
  while (offset < size) {
    UChar32 character;
    U8_NEXT(data, offset, size, character);
    if (character < 0) return std::nullopt;
    characters.push_back(static_cast<char32_t>(character));
  }
  return characters;
}

std::string ToUtf8(std::string_view bytes, int code_page) { return ToUtf8(bytes, GetCodePage(code_page)); }

std::string ToUtf8(std::string_view bytes, const CodePage& page) {
  std::string utf8;
  utf8.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (page.ToUnicode(byte) == kUndefinedCharacter) {
      utf8 += "\xEF\xBF\xBD";
    } else {
      utf8 += page.Utf8Of(byte);
    }
  }
  return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8, int code_page) {
  return FromUtf8(utf8, GetCodePage(code_page));
}

std::optional<std::string> FromUtf8(std::string_view utf8, const CodePage& page) {
  const std::optional<std::u32string> decoded = ToCharacters(utf8);
  if (!decoded) return std::nullopt;
  const std::u32string& characters = *decoded;
  std::string bytes;
  bytes.reserve(characters.size());
  for (std::size_t i = 0; i < characters.size();) {
    if (page.HasSequences()) {
      if (auto match = page.LongestSequence(std::u32string_view(characters).substr(i))) {
        bytes.push_back(static_cast<char>(match->byte));
        i += match->length;
        continue;
      }
    }
    const auto byte = page.FromUnicode(characters[i]);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    ++i;
  }
  return bytes;
}

std::string LowerCyrillic(std::string_view bytes) { return GetCodePage(1251).Lower(bytes); }
std::string UpperCyrillic(std::string_view bytes) { return GetCodePage(1251).Upper(bytes); }

int CodePage::CompareInsensitive(std::string_view a, std::string_view b) const {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int upper_a = upper_[static_cast<unsigned char>(a[i])];
    const int upper_b = upper_[static_cast<unsigned char>(b[i])];
    if (upper_a != upper_b) return upper_a - upper_b;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareTextInsensitive(std::string_view a, std::string_view b) {
  return GetCodePage(1251).CompareInsensitive(a, b);
}

}  // namespace mq::platform
