#include "engine/core/input_section.h"

#include <cstring>
#include <unicode/utf8.h>

#include "engine/core/symbol.h"

namespace mq {
namespace {

constexpr char kSectionTag[4] = {'i', 'n', 'p', 't'};
constexpr std::uint8_t kWindowsPage = 0;
constexpr std::uint8_t kOwnTable = 1;
// Larger counts mark a damaged section.
constexpr std::int32_t kMaxEntries = 4096;
constexpr std::int32_t kMaxSpelling = 64;

void WriteSpelling(std::string& out, const std::u32string& spelling) {
  WriteInt32(out, static_cast<std::int32_t>(spelling.size()));
  for (char32_t c : spelling) WriteInt32(out, static_cast<std::int32_t>(c));
}

bool ReadSpelling(const char* image, std::size_t size, std::size_t& at, std::u32string& spelling) {
  std::int32_t length;
  if (!ReadInt32(image, size, at, length) || length < 0 || length > kMaxSpelling) return false;
  spelling.clear();
  for (std::int32_t i = 0; i < length; ++i) {
    std::int32_t c;
    if (!ReadInt32(image, size, at, c) || c < 0 || c > 0x10FFFF) return false;
    spelling.push_back(static_cast<char32_t>(c));
  }
  return true;
}

bool ReadByte(const char* image, std::size_t size, std::size_t& at, std::uint8_t& value) {
  if (at >= size) return false;
  value = static_cast<std::uint8_t>(image[at++]);
  return true;
}

}  // namespace

void WriteInputSection(std::string& out, const platform::CodePage& page) {
  out.append(kSectionTag, sizeof kSectionTag);
  const platform::CharacterTable* table = page.Table();
  if (table == nullptr) {
    out.push_back(static_cast<char>(kWindowsPage));
    WriteInt32(out, page.Number());
    return;
  }
  out.push_back(static_cast<char>(kOwnTable));
  WriteInt32(out, table->base);
  out.push_back(static_cast<char>(table->normalization));
  out.push_back(static_cast<char>(table->outside));
  WriteSpelling(out, table->outsideCharacter);
  WriteInt32(out, static_cast<std::int32_t>(table->letters.size()));
  for (const platform::CharacterTable::Letter& letter : table->letters) {
    WriteSpelling(out, letter.upper);
    WriteSpelling(out, letter.lower);
  }
  WriteInt32(out, static_cast<std::int32_t>(table->same.size()));
  for (const platform::CharacterTable::Same& same : table->same) {
    WriteSpelling(out, same.from);
    WriteSpelling(out, same.to);
  }
}

std::shared_ptr<const platform::CodePage> ReadInputSection(const char* image, std::size_t size, std::size_t& cursor) {
  if (cursor > size || size - cursor < sizeof kSectionTag ||
      std::memcmp(image + cursor, kSectionTag, sizeof kSectionTag) != 0) {
    return nullptr;
  }
  std::size_t at = cursor + sizeof kSectionTag;
  std::uint8_t kind;
  if (!ReadByte(image, size, at, kind)) return nullptr;
  if (kind == kWindowsPage) {
    std::int32_t number;
    if (!ReadInt32(image, size, at, number) || !platform::IsSupportedCodePage(number)) return nullptr;
    cursor = at;
    return platform::SharedCodePage(number);
  }
  if (kind != kOwnTable) return nullptr;
  platform::CharacterTable table;
  std::uint8_t normalization;
  std::uint8_t outside;
  std::int32_t count;
  if (!ReadInt32(image, size, at, table.base) || !ReadByte(image, size, at, normalization) ||
      !ReadByte(image, size, at, outside) || normalization > 1 || outside > 2 ||
      !ReadSpelling(image, size, at, table.outsideCharacter) || !ReadInt32(image, size, at, count) || count < 0 ||
      count > kMaxEntries) {
    return nullptr;
  }
  table.normalization = static_cast<platform::CharacterTable::Normalization>(normalization);
  table.outside = static_cast<platform::CharacterTable::Outside>(outside);
  for (std::int32_t i = 0; i < count; ++i) {
    platform::CharacterTable::Letter letter;
    if (!ReadSpelling(image, size, at, letter.upper) || !ReadSpelling(image, size, at, letter.lower)) return nullptr;
    table.letters.push_back(std::move(letter));
  }
  if (!ReadInt32(image, size, at, count) || count < 0 || count > kMaxEntries) return nullptr;
  for (std::int32_t i = 0; i < count; ++i) {
    platform::CharacterTable::Same same;
    if (!ReadSpelling(image, size, at, same.from) || !ReadSpelling(image, size, at, same.to)) return nullptr;
    table.same.push_back(std::move(same));
  }
  try {
    std::shared_ptr<const platform::CodePage> page = platform::CodePage::FromTable(table);
    cursor = at;
    return page;
  } catch (const platform::CharacterTableError&) {
    return nullptr;
  }
}

}  // namespace mq
