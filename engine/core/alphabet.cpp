#include "engine/core/alphabet.h"

#include <cstring>
#include <utility>

#include "engine/core/text_readers.h"
#include "platform/file_read.h"

namespace mq {
namespace {

constexpr char kSectionTag[4] = {'a', 'l', 'f', 'a'};
constexpr std::size_t kLetterPadding = 7;  // characters allowed between letter and "="

// Entries are counted by the "---" groups of the file, without overlap.
std::size_t CountSeparatorGroups(const std::string& text) {
  std::size_t groups = 0;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '-' && text[i + 1] == '-' && text[i + 2] == '-') {
      ++groups;
      i += 2;
    }
  }
  return groups;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one entry: the letter line, then the parameter lines and the
// separator line.
void ReadEntry(const char* data, std::size_t& cursor, std::size_t size, AlphaRule& entry) {
  if (data[cursor] == '#') {
    ++cursor;
    unsigned letter = 0;
    while (cursor < size && IsDigit(data[cursor])) {
      letter = (letter * 10 + static_cast<unsigned>(data[cursor] - '0')) & 0xFFu;
      ++cursor;
    }
    entry.letter = static_cast<signed char>(letter);
  } else {
    entry.letter = static_cast<signed char>(data[cursor]);
    ++cursor;
  }
  char scratch[kLetterPadding + 1];
  ReadToken(data, cursor, size, scratch, '=', kLetterPadding);
  if (cursor < size) ++cursor;  // the "="
  if (cursor < size) {
    entry.symbol.code = static_cast<unsigned char>(data[cursor]);
    ++cursor;
  }
  SkipLine(data, cursor, size);
  ReadParamLines(data, cursor, size, entry.symbol.params);
}

}  // namespace

bool AlphaRule::operator==(const AlphaRule& other) const {
  return letter == other.letter && symbol == other.symbol;
}
bool AlphaRule::operator<(const AlphaRule& other) const {
  return letter < other.letter || (letter == other.letter && symbol < other.symbol);
}
bool AlphaRule::operator<=(const AlphaRule& other) const {
  return letter < other.letter || (letter == other.letter && !(symbol > other.symbol));
}
bool AlphaRule::operator>(const AlphaRule& other) const {
  return letter > other.letter || (letter == other.letter && symbol > other.symbol);
}
bool AlphaRule::operator>=(const AlphaRule& other) const {
  return letter > other.letter || (letter == other.letter && !(symbol < other.symbol));
}

int Alphabet::LoadFromFile(const std::string& path) {
  Clear();
  if (!platform::FileExists(path)) return -1;
  std::optional<std::string> file = platform::ReadWholeFile(path);
  if (!file) return -1;

  const char* data = file->data();
  const std::size_t size = file->size();
  rules_.resize(CountSeparatorGroups(*file));

  // An entry without its separator line still counts: the table grows
  // rather than dropping it.
  std::size_t cursor = 0;
  for (std::size_t j = 0; cursor < size; ++j) {
    if (j == rules_.size()) rules_.emplace_back();
    ReadEntry(data, cursor, size, rules_[j]);
  }
  Reindex();
  return Count();
}

int Alphabet::ReadSection(const char* buffer, std::size_t size, std::size_t& cursor) {
  if (cursor > size || size - cursor < sizeof kSectionTag ||
      std::memcmp(buffer + cursor, kSectionTag, sizeof kSectionTag) != 0) {
    return 1;
  }
  cursor += sizeof kSectionTag;
  Clear();
  std::int32_t count;
  if (!ReadInt32(buffer, size, cursor, count)) return 1;
  for (std::int32_t i = 0; i < count; ++i) {
    // Each entry needs at least 13 bytes; a count beyond the image fails
    // here instead of reserving memory for entries that cannot exist.
    AlphaRule entry;
    if (cursor >= size) {
      Clear();
      return 1;
    }
    entry.letter = static_cast<signed char>(buffer[cursor++]);
    if (entry.symbol.ReadBinary(buffer, size, cursor) != 0) {
      Clear();
      return 1;
    }
    rules_.push_back(std::move(entry));
  }
  Reindex();
  return 0;
}

void Alphabet::WriteSection(std::string& out) const {
  out.append(kSectionTag, sizeof kSectionTag);
  WriteInt32(out, Count());
  for (const AlphaRule& entry : rules_) {
    out.push_back(static_cast<char>(entry.letter));
    entry.symbol.WriteBinary(out);
  }
}

void Alphabet::Sort() {
  const int count = Count();
  if (count == 0) return;
  std::vector<int> p(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) p[static_cast<std::size_t>(i)] = i;
  auto letter_at = [&](int position) { return rules_[static_cast<std::size_t>(p[static_cast<std::size_t>(position)])].letter; };
  auto exchange = [&](int a, int b) { std::swap(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)]); };

  // Max-heap by sifting up.
  for (int i = 1; i < count; ++i) {
    int c = i;
    while (c != 0) {
      int q = (c - 1) / 2;
      if (letter_at(q) < letter_at(c)) {
        exchange(q, c);
        c = q;
      } else {
        break;
      }
    }
  }
  // Take the maximum off and sift down.
  for (int i = count - 2; i >= 0; --i) {
    exchange(i + 1, 0);
    int c = 0;
    while (true) {
      int h = 2 * c + 1;
      if (h > i) break;
      if (h < i && letter_at(h + 1) > letter_at(h)) ++h;
      if (letter_at(c) < letter_at(h)) {
        exchange(c, h);
        c = h;
      } else {
        break;
      }
    }
  }

  std::vector<AlphaRule> sorted;
  sorted.reserve(rules_.size());
  for (int position : p) sorted.push_back(std::move(rules_[static_cast<std::size_t>(position)]));
  rules_ = std::move(sorted);
  Reindex();
}

int Alphabet::IndexOf(char letter) const { return index_[static_cast<unsigned char>(letter)]; }

void Alphabet::Reindex() {
  for (int byte = 0; byte < 256; ++byte) {
    index_[static_cast<std::size_t>(byte)] = Search(static_cast<char>(byte));
  }
}

int Alphabet::Search(char letter) const {
  if (rules_.empty()) return -1;
  int lo = 0;
  int hi = Count();
  int mid = (lo + hi) / 2;
  while (true) {
    const AlphaRule& entry = rules_[static_cast<std::size_t>(mid)];
    if (entry == letter) return mid;
    if (lo + 1 == hi) return -1;
    if (entry > letter) {
      hi = mid;
    } else {
      lo = mid;
    }
    mid = (lo + hi) / 2;
  }
}

int Alphabet::ToSymbols(std::string_view text, std::vector<Symbol>& out) const {
  return FillSymbols(text, out, false);
}

int Alphabet::ToBorrowingSymbols(std::string_view text, std::vector<Symbol>& out) const {
  return FillSymbols(text, out, true);
}

int Alphabet::FillSymbols(std::string_view text, std::vector<Symbol>& out, bool borrow) const {
  out.clear();
  out.resize(text.size());
  int found = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int index = IndexOf(text[i]);
    if (index < 0) {
      out[i].code = SYM_UNKNOWN;
      continue;
    }
    const Symbol& entry = rules_[static_cast<std::size_t>(index)].symbol;
    if (borrow) {
      out[i].code = entry.code;
      out[i].aux = entry.aux;
      out[i].params.Borrow(entry.params);
    } else {
      out[i] = entry;
    }
    ++found;
  }
  return found;
}

}  // namespace mq
