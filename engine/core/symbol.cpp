#include "engine/core/symbol.h"

#include <algorithm>
#include <cstring>

namespace mq {
namespace {

void CopyCut(char* dest, std::size_t dest_size, std::string_view text) {
  std::size_t n = std::min(text.size(), dest_size - 1);
  std::memcpy(dest, text.data(), n);
  std::memset(dest + n, 0, dest_size - n);
}

// Reads a zero-terminated text of at most limit-1 characters into dest.
bool ReadBoundedText(const char* buffer, std::size_t size, std::size_t& cursor, char* dest,
                     std::size_t limit) {
  std::size_t n = 0;
  while (true) {
    if (cursor >= size) return false;
    char c = buffer[cursor++];
    if (c == '\0') break;
    if (n + 1 >= limit) return false;
    dest[n++] = c;
  }
  std::memset(dest + n, 0, limit - n);
  return true;
}

}  // namespace

bool ReadInt32(const char* buffer, std::size_t size, std::size_t& cursor, std::int32_t& value) {
  std::uint32_t raw;
  if (!ReadUInt32(buffer, size, cursor, raw)) return false;
  value = static_cast<std::int32_t>(raw);
  return true;
}

bool ReadUInt32(const char* buffer, std::size_t size, std::size_t& cursor, std::uint32_t& value) {
  if (cursor > size || size - cursor < 4) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(buffer + cursor);
  value = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
          static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  cursor += 4;
  return true;
}

void WriteUInt32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void WriteInt32(std::string& out, std::int32_t value) { WriteUInt32(out, static_cast<std::uint32_t>(value)); }

// --- SmbParams ---

SmbParams::SmbParams(std::string_view name_text, std::string_view value_text) {
  SetName(name_text);
  SetValue(value_text);
}

SmbParams& SmbParams::operator=(const SmbParams& other) {
  std::memcpy(name, other.name, kNameSize);
  std::memcpy(value, other.value, kValueSize);
  return *this;
}

bool SmbParams::operator==(const SmbParams& other) const { return Compare(other) == 0; }
bool SmbParams::operator<(const SmbParams& other) const { return Compare(other) < 0; }
bool SmbParams::operator<=(const SmbParams& other) const { return Compare(other) <= 0; }
bool SmbParams::operator>(const SmbParams& other) const { return Compare(other) > 0; }
bool SmbParams::operator>=(const SmbParams& other) const { return Compare(other) >= 0; }

void SmbParams::SetName(std::string_view text) { CopyCut(name, kNameSize, text); }
void SmbParams::SetValue(std::string_view text) { CopyCut(value, kValueSize, text); }

int SmbParams::ReadBinary(const char* buffer, std::size_t size, std::size_t& cursor) {
  if (!ReadBoundedText(buffer, size, cursor, name, kNameSize)) return 1;
  if (!ReadBoundedText(buffer, size, cursor, value, kValueSize)) return 1;
  return ReadInt32(buffer, size, cursor, extra) ? 0 : 1;
}

void SmbParams::WriteBinary(std::string& out) const {
  out.append(name, std::strlen(name) + 1);
  out.append(value, std::strlen(value) + 1);
  WriteInt32(out, extra);
}

// --- SmbParamCollection ---

void SmbParamCollection::Drop(Block* block) noexcept {
  // The only holder needs no atomic decrement: nobody else can take a
  // reference to the block meanwhile.
  if (block->references.load(std::memory_order_acquire) == 1 ||
      block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    block->~Block();
    ::operator delete(block, std::align_val_t{kBlockAlignment});
  }
}

SmbParamCollection::Block* SmbParamCollection::Own(std::int32_t capacity) {
  Block* const current = block();
  if (current != nullptr && !Borrowed() && current->capacity >= capacity &&
      current->references.load(std::memory_order_acquire) == 1) {
    return current;
  }
  const std::int32_t count = Count();
  // Room for one more than asked: a letter's syllable division adds two
  // parameters in a row.
  const std::int32_t room = std::max(capacity + 1, count);
  void* memory = ::operator new(sizeof(Block) + sizeof(SmbParams) * static_cast<std::size_t>(room),
                                std::align_val_t{kBlockAlignment});
  Block* fresh = ::new (memory) Block;
  fresh->count = count;
  fresh->capacity = room;
  // Byte copies, so that the values stay exactly what they were (extra
  // included), as if they had not moved.
  if (count > 0) {
    std::memcpy(static_cast<void*>(fresh->items()), current->items(),
                sizeof(SmbParams) * static_cast<std::size_t>(count));
  }
  ReleaseOwn();
  SetOwnBlock(fresh);
  return fresh;
}

bool SmbParamCollection::Find(const SmbParams& element, std::int32_t& index) const {
  return collection_detail::BinaryFind(
      Count(), [this](std::int32_t i) -> const SmbParams& { return block()->items()[i]; }, element, Duplicates(),
      index);
}

std::int32_t SmbParamCollection::Add(const SmbParams& element) {
  std::int32_t index = Count();
  if (Sorted() && Find(element, index)) {
    if (Duplicates() == dupIgnore) return -1;
    if (Duplicates() == dupError) collection_detail::ThrowDuplicateError();
  }
  Insert(index, element);
  return index;
}

void SmbParamCollection::Insert(std::int32_t index, const SmbParams& element) {
  // Stored as an assigned copy (extra left 0), taken before the block can
  // move: the element may be one of this collection's own.
  SmbParams value;
  value = element;
  const std::int32_t count = Count();
  SmbParams* items = Own(count + 1)->items();
  if (index < count) {
    std::memmove(static_cast<void*>(items + index + 1), items + index,
                 sizeof(SmbParams) * static_cast<std::size_t>(count - index));
  }
  std::memcpy(static_cast<void*>(items + index), &value, sizeof(SmbParams));
  ++block()->count;
}

void SmbParamCollection::Delete(std::int32_t index) {
  CheckIndex(index);
  const std::int32_t count = Count();
  SmbParams* items = Own(count)->items();
  std::memmove(static_cast<void*>(items + index), items + index + 1,
               sizeof(SmbParams) * static_cast<std::size_t>(count - index - 1));
  --block()->count;
}

std::int32_t SmbParamCollection::IndexOf(const SmbParams& element) const {
  if (Sorted()) {
    std::int32_t index;
    return Find(element, index) ? index : -1;
  }
  for (std::int32_t i = 0; i < Count(); ++i) {
    if ((*this)[i] == element) return i;
  }
  return -1;
}

void SmbParamCollection::Sort() {
  const std::int32_t count = Count();
  if (count < 2) return;
  SmbParams* items = Own(count)->items();
  // The collections' own quicksort, so that equal elements end up in the
  // same order as in any other collection.
  collection_detail::QuickSort(
      0, count - 1, [items](std::int32_t i, std::int32_t p) { return items[i] < items[p]; },
      [items](std::int32_t j, std::int32_t p) { return items[j] > items[p]; },
      [items](std::int32_t i, std::int32_t j) {
        if (i == j) return;
        alignas(SmbParams) unsigned char held[sizeof(SmbParams)];
        std::memcpy(held, static_cast<void*>(items + i), sizeof(SmbParams));
        std::memcpy(static_cast<void*>(items + i), static_cast<void*>(items + j), sizeof(SmbParams));
        std::memcpy(static_cast<void*>(items + j), held, sizeof(SmbParams));
      });
}

bool SmbParamCollection::operator==(const SmbParamCollection& other) const {
  if (Count() != other.Count()) return false;
  for (std::int32_t i = 0; i < Count(); ++i) {
    if (!((*this)[i] == other[i])) return false;
  }
  return true;
}

bool SmbParamCollection::operator<(const SmbParamCollection& other) const {
  if (Count() != other.Count()) return Count() < other.Count();
  for (std::int32_t i = 0; i < Count(); ++i) {
    if ((*this)[i] > other[i]) return false;
    if ((*this)[i] < other[i]) return true;
  }
  return false;
}

// --- inclusion ---

bool Includes(const SmbParamCollection& s, const SmbParamCollection& t) {
  if (s.SharesValues(t)) return true;
  if (s.Count() < t.Count()) return false;
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < t.Count(); ++i) {
    int order = -1;
    while (k < s.Count() && (order = s[k].Compare(t[i])) < 0) ++k;
    if (k == s.Count() || order > 0) return false;
    ++k;
  }
  return true;
}

// --- Symbol ---

bool Symbol::operator==(const Symbol& other) const {
  return code == other.code && Includes(params, other.params);
}

bool Symbol::operator<(const Symbol& other) const {
  return code < other.code || (code == other.code && CompareParams(other) < 0);
}

bool Symbol::operator<=(const Symbol& other) const {
  return code < other.code || (code == other.code && CompareParams(other) <= 0);
}

bool Symbol::operator>(const Symbol& other) const {
  return code > other.code || (code == other.code && CompareParams(other) > 0);
}

bool Symbol::operator>=(const Symbol& other) const {
  return code > other.code || (code == other.code && CompareParams(other) >= 0);
}

int Symbol::CompareParams(const Symbol& other) const {
  const SmbParamCollection& a = params;
  const SmbParamCollection& b = other.params;
  if (a.SharesValues(b)) return 0;
  bool a_includes_b = Includes(a, b);
  bool b_includes_a = Includes(b, a);
  if (a_includes_b && b_includes_a) return 0;
  if (a_includes_b) return 1;
  if (b_includes_a) return -1;
  if (a.Count() > b.Count()) return 1;
  if (a.Count() < b.Count()) return -1;
  for (std::int32_t i = 0; i < a.Count(); ++i) {
    if (a[i] > b[i]) return 1;
    if (a[i] < b[i]) return -1;
  }
  return 0;
}

void Symbol::AddParam(std::string_view name, std::string_view value) { params.Add(SmbParams(name, value)); }

const SmbParams* Symbol::FindParam(std::string_view name) const {
  for (std::int32_t i = 0; i < params.Count(); ++i) {
    if (params[i].Name() == name) return &params[i];
  }
  return nullptr;
}

int Symbol::ReadBinary(const char* buffer, std::size_t size, std::size_t& cursor) {
  params.Clear();
  std::int32_t param_count;
  if (!ReadUInt32(buffer, size, cursor, code) || !ReadUInt32(buffer, size, cursor, aux) ||
      !ReadInt32(buffer, size, cursor, param_count)) {
    return 1;
  }
  for (std::int32_t i = 0; i < param_count; ++i) {
    SmbParams scratch;
    if (scratch.ReadBinary(buffer, size, cursor) != 0) {
      params.Clear();
      return 1;
    }
    params.Add(scratch);
  }
  return 0;
}

void Symbol::WriteBinary(std::string& out) const {
  WriteUInt32(out, code);
  WriteUInt32(out, aux);
  WriteInt32(out, params.Count());
  for (std::int32_t i = 0; i < params.Count(); ++i) params[i].WriteBinary(out);
}

}  // namespace mq
