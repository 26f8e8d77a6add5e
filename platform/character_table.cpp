// A language's own input alphabet turned into a code page: every letter of
// the table gets a byte, other spellings share the byte of their letter, and
// the case pairs of the table are the page's case mapping.
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <set>

#include "platform/code_page.h"

namespace mq::platform {
namespace {

std::string Shown(const std::u32string& characters) { return "\"" + ToUtf8(characters) + "\""; }

// The bytes a table may give to its letters: from 128 up, those the base
// page leaves undefined (all of them without a base).
std::vector<unsigned char> FreeBytes(const std::array<char32_t, 256>& toUnicode) {
  std::vector<unsigned char> free;
  for (int byte = 0x80; byte < 256; ++byte) {
    if (toUnicode[byte] == kUndefinedCharacter) free.push_back(static_cast<unsigned char>(byte));
  }
  return free;
}

}  // namespace

void CodePage::AddSpelling(const std::u32string& spelling, unsigned char byte, int line) {
  if (spelling.size() == 1) {
    if (FromUnicode(spelling[0])) throw CharacterTableError(Shown(spelling) + " is given twice", line);
    from_unicode_.insert(std::upper_bound(from_unicode_.begin(), from_unicode_.end(), spelling[0],
                                          [](char32_t c, const auto& entry) { return c < entry.first; }),
                         {spelling[0], byte});
    return;
  }
  for (const auto& [other, otherByte] : sequences_) {
    if (other == spelling) throw CharacterTableError(Shown(spelling) + " is given twice", line);
  }
  sequences_.emplace_back(spelling, byte);
  // Longest first, so that the first match is the longest one.
  std::stable_sort(sequences_.begin(), sequences_.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::shared_ptr<const CodePage> CodePage::FromTable(const CharacterTable& table) {
  std::shared_ptr<CodePage> page(new CodePage());
  page->table_ = std::make_shared<const CharacterTable>(table);
  page->normalization_ = table.normalization;
  page->outside_ = table.outside;

  if (table.base != 0) {
    if (!IsSupportedCodePage(table.base)) {
      throw CharacterTableError("code page " + std::to_string(table.base) + " is not supported", 0);
    }
    const CodePage& base = GetCodePage(table.base);
    page->to_unicode_ = base.to_unicode_;
    page->upper_ = base.upper_;
    page->lower_ = base.lower_;
  } else {
    page->to_unicode_.fill(kUndefinedCharacter);
    for (int byte = 0; byte < 256; ++byte) {
      const auto b = static_cast<unsigned char>(byte);
      page->upper_[b] = b;
      page->lower_[b] = b;
      if (byte < 0x80) {
        page->to_unicode_[b] = static_cast<char32_t>(byte);
        if (byte >= 'a' && byte <= 'z') page->upper_[b] = static_cast<unsigned char>(byte - 'a' + 'A');
        if (byte >= 'A' && byte <= 'Z') page->lower_[b] = static_cast<unsigned char>(byte - 'A' + 'a');
      }
    }
  }
  page->IndexCharacters();

  const std::vector<unsigned char> free = FreeBytes(page->to_unicode_);
  std::size_t nextFree = 0;
  // A side of a letter already in the page (an ASCII I beside a dotless ı)
  // keeps its byte and only gains the case pair; a new one takes a byte.
  auto byteOf = [&](const std::u32string& spelling, int line) -> unsigned char {
    if (spelling.size() == 1) {
      if (std::optional<unsigned char> known = page->FromUnicode(spelling[0])) return *known;
    }
    if (spelling.empty()) throw CharacterTableError("a letter without characters", line);
    if (nextFree >= free.size()) {
      throw CharacterTableError("more letters than the " + std::to_string(free.size()) + " free bytes", line);
    }
    const unsigned char byte = free[nextFree++];
    page->to_unicode_[byte] = spelling[0];
    page->utf8_[byte] = ToUtf8(spelling);
    page->AddSpelling(spelling, byte, line);
    return byte;
  };

  std::set<std::u32string> written;
  for (const CharacterTable::Letter& letter : table.letters) {
    for (const std::u32string* side : {&letter.upper, &letter.lower}) {
      if (side->empty()) continue;
      if (!written.insert(*side).second) throw CharacterTableError(Shown(*side) + " is given twice", letter.line);
    }
    const unsigned char upper = byteOf(letter.upper, letter.line);
    if (letter.lower.empty()) continue;
    const unsigned char lower = byteOf(letter.lower, letter.line);
    if (upper == lower) throw CharacterTableError(Shown(letter.upper) + " is given twice", letter.line);
    page->upper_[lower] = upper;
    page->upper_[upper] = upper;
    page->lower_[upper] = lower;
    page->lower_[lower] = lower;
  }

  for (const CharacterTable::Same& same : table.same) {
    if (same.from.empty()) throw CharacterTableError("an empty spelling", same.line);
    if (same.from.size() == 1 && same.from[0] < 0x80) {
      throw CharacterTableError(Shown(same.from) + " is ASCII, which always stands for itself", same.line);
    }
    // A character of the base page may be spelled anew (ä read as ə on top
    // of a page that holds ä); one the table itself names may not.
    if (!written.insert(same.from).second) throw CharacterTableError(Shown(same.from) + " is given twice", same.line);
    if (same.from.size() == 1) {
      const auto at = std::find_if(page->from_unicode_.begin(), page->from_unicode_.end(),
                                   [&](const auto& entry) { return entry.first == same.from[0]; });
      if (at != page->from_unicode_.end()) page->from_unicode_.erase(at);
    }
    std::optional<unsigned char> target;
    if (same.to.size() == 1) target = page->FromUnicode(same.to[0]);
    if (!target) {
      if (auto match = page->LongestSequence(same.to); match && match->length == same.to.size()) target = match->byte;
    }
    if (!target) throw CharacterTableError(Shown(same.to) + " is no letter of the table", same.line);
    page->AddSpelling(same.from, *target, same.line);
  }

  if (table.outside == CharacterTable::Outside::Character) {
    std::optional<unsigned char> byte;
    if (table.outsideCharacter.size() == 1) byte = page->FromUnicode(table.outsideCharacter[0]);
    if (!byte) throw CharacterTableError(Shown(table.outsideCharacter) + " is no character of the table", 0);
    page->outside_byte_ = *byte;
  }
  return page;
}

}  // namespace mq::platform
