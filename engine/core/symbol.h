// Symbol and SmbParams: the unit of every word, rule side and alphabet entry,
// and its named parameters.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/code_space.h"
#include "engine/core/collection.h"
#include "engine/core/pooled.h"

namespace mq {

// One named parameter, in fixed buffers: a name of at most 23 bytes and a
// value of at most 11, each zero-terminated.
class SmbParams : public Pooled<SmbParams> {
 public:
  static constexpr std::size_t kNameSize = 24;
  static constexpr std::size_t kValueSize = 12;

  SmbParams() = default;
  SmbParams(std::string_view name, std::string_view value);
  SmbParams(const SmbParams& other) { *this = other; }

  // Copies name and value; `extra` of the target stays as it was.
  SmbParams& operator=(const SmbParams& other);

  bool operator==(const SmbParams& other) const;
  bool operator!=(const SmbParams& other) const { return !(*this == other); }
  bool operator<(const SmbParams& other) const;
  bool operator<=(const SmbParams& other) const;
  bool operator>(const SmbParams& other) const;
  bool operator>=(const SmbParams& other) const;
  // -1, 0 or 1 in the order above, with one pass over the texts.
  int Compare(const SmbParams& other) const {
    const int by_name = CompareText(name, other.name);
    return by_name != 0 ? by_name : CompareText(value, other.value);
  }

  std::string_view Name() const { return name; }
  std::string_view Value() const { return value; }
  // Both cut at the buffer limit.
  void SetName(std::string_view text);
  void SetValue(std::string_view text);

  // Reads a parameter record (name, value, 32-bit extra) from a cache image.
  // Returns 0 on success, 1 when a text is too long or the image ends first.
  int ReadBinary(const char* buffer, std::size_t size, std::size_t& cursor);
  void WriteBinary(std::string& out) const;

  char name[kNameSize] = {};
  char value[kValueSize] = {};
  std::int32_t extra = 0;  // read from caches, never copied or compared

 private:
  // Zero-terminated byte strings in unsigned order, a prefix being less, as
  // strcmp orders them. Names and values are a few bytes long, and the
  // inclusion test compares them by the million: a loop the compiler can
  // inline beats the library call.
  static int CompareText(const char* a, const char* b) {
    for (;; ++a, ++b) {
      const auto x = static_cast<unsigned char>(*a);
      const auto y = static_cast<unsigned char>(*b);
      if (x != y) return x < y ? -1 : 1;
      if (x == 0) return 0;
    }
  }
};

// The parameters of one symbol: the interface of TVelCollection (sorted,
// duplicates accepted by default), but the values lie in one block that
// copies share. The search copies symbols by the million (alphabet entries
// into words, words into variants, variants into their branches) and
// changes the parameters of few of them, so a copy only counts a reference;
// the first change through a shared collection gives it a block of its own.
// The count is atomic because a rule table's symbols may be copied by
// searches on several threads at once.
//
// Mutable element access unshares the block: a reference taken that way
// must not be kept across a copy of the collection.
//
// The block's address and the collection's properties share one word (the
// block is aligned to kBlockAlignment, which leaves its low bits free), so
// that a symbol takes 16 bytes: a long text's symbols then take a third
// less memory to write and read.
class SmbParamCollection {
 public:
  SmbParamCollection() = default;
  explicit SmbParamCollection(bool sorted) : bits_(Flags(sorted, dupAccept)) {}
  SmbParamCollection(const SmbParamCollection& other) noexcept
      : bits_(Address(Retain(other.block())) | (other.Properties() & ~kBorrowedBit)) {}
  SmbParamCollection(SmbParamCollection&& other) noexcept : bits_(other.bits_) {
    other.bits_ = other.Properties() & ~kBorrowedBit;
  }
  SmbParamCollection& operator=(const SmbParamCollection& other) noexcept {
    Assign(other);
    return *this;
  }
  SmbParamCollection& operator=(SmbParamCollection&& other) noexcept {
    if (this != &other) {
      ReleaseOwn();
      bits_ = other.bits_;
      other.bits_ = other.Properties() & ~kBorrowedBit;
    }
    return *this;
  }
  ~SmbParamCollection() { ReleaseOwn(); }

  std::int32_t Count() const { return block() != nullptr ? block()->count : 0; }
  std::int32_t Capacity() const { return block() != nullptr ? block()->capacity : 0; }
  bool Storing() const { return true; }
  bool Sorted() const { return (bits_ & kSortedBit) != 0; }
  TDuplicates Duplicates() const { return static_cast<TDuplicates>((bits_ & kDuplicatesBits) >> kDuplicatesShift); }
  void SetDuplicates(TDuplicates value) {
    bits_ = (bits_ & ~kDuplicatesBits) | (static_cast<std::uintptr_t>(value) << kDuplicatesShift);
  }

  const SmbParams& Get(std::int32_t index) const {
    CheckIndex(index);
    return block()->items()[index];
  }
  SmbParams& Get(std::int32_t index) {
    CheckIndex(index);
    return Own(Count())->items()[index];
  }
  const SmbParams& operator[](std::int32_t index) const { return block()->items()[index]; }
  SmbParams& operator[](std::int32_t index) { return Own(Count())->items()[index]; }

  bool Find(const SmbParams& element, std::int32_t& index) const;
  // Returns the index of the stored element, or -1 when dupIgnore dropped it.
  std::int32_t Add(const SmbParams& element);
  void Insert(std::int32_t index, const SmbParams& element);
  void Delete(std::int32_t index);
  std::int32_t IndexOf(const SmbParams& element) const;
  void Clear() {
    ReleaseOwn();
    bits_ = Properties() & ~kBorrowedBit;
  }
  // Shares the source's values and takes its properties.
  void Assign(const SmbParamCollection& source) noexcept {
    if (block() != source.block()) {
      ReleaseOwn();
      bits_ = Address(Retain(source.block()));
    } else {
      bits_ &= ~kFlagBits | kBorrowedBit;
    }
    bits_ |= source.Properties() & ~kBorrowedBit;
  }
  // Shares the owner's values without counting a reference, and takes its
  // properties. The owner must outlive this collection and keep its values
  // meanwhile; copies made from this collection count their references as
  // usual, and the first change gives it values of its own. For the many
  // symbols that live only while their owner stands still (the letters of
  // a text being translated, which share their alphabet entries'
  // parameters), this spares the count its two atomic steps per symbol.
  void Borrow(const SmbParamCollection& owner) noexcept {
    ReleaseOwn();
    bits_ = (owner.bits_ & ~kBorrowedBit) | (owner.block() != nullptr ? kBorrowedBit : 0);
  }
  void SetSorted(bool value) {
    if (value == Sorted()) return;
    if (value) Sort();
    bits_ = value ? bits_ | kSortedBit : bits_ & ~kSortedBit;
  }
  void Sort();

  // True when both hold the very same values (or are both empty) without
  // comparing them.
  bool SharesValues(const SmbParamCollection& other) const { return block() == other.block(); }

  // As TVelCollection: length first, then the first differing element.
  bool operator==(const SmbParamCollection& other) const;
  bool operator!=(const SmbParamCollection& other) const { return !(*this == other); }
  bool operator<(const SmbParamCollection& other) const;
  bool operator>(const SmbParamCollection& other) const { return other < *this; }

 private:
  struct alignas(16) Block {
    std::atomic<std::int32_t> references{1};
    std::int32_t count = 0;
    std::int32_t capacity = 0;
    SmbParams* items() { return reinterpret_cast<SmbParams*>(this + 1); }
  };
  static_assert(sizeof(Block) % alignof(SmbParams) == 0);
  static constexpr std::size_t kBlockAlignment = alignof(Block);

  // The low bits of bits_: sorted, borrowed (the block is shared without a
  // reference counted), and the duplicates setting.
  static constexpr std::uintptr_t kSortedBit = 1;
  static constexpr std::uintptr_t kBorrowedBit = 2;
  static constexpr unsigned kDuplicatesShift = 2;
  static constexpr std::uintptr_t kDuplicatesBits = 3u << kDuplicatesShift;
  static constexpr std::uintptr_t kFlagBits = kSortedBit | kBorrowedBit | kDuplicatesBits;
  static_assert(kFlagBits < kBlockAlignment);

  static constexpr std::uintptr_t Flags(bool sorted, TDuplicates duplicates) {
    return (sorted ? kSortedBit : 0) | (static_cast<std::uintptr_t>(duplicates) << kDuplicatesShift);
  }
  static std::uintptr_t Address(Block* block) { return reinterpret_cast<std::uintptr_t>(block); }
  Block* block() const { return reinterpret_cast<Block*>(bits_ & ~kFlagBits); }
  bool Borrowed() const { return (bits_ & kBorrowedBit) != 0; }
  // Sorted and duplicates (and the borrowed bit, which callers clear when
  // the block is not taken along).
  std::uintptr_t Properties() const { return bits_ & kFlagBits; }
  // A new block for this collection, its properties kept.
  void SetOwnBlock(Block* block) { bits_ = Address(block) | (bits_ & (kFlagBits & ~kBorrowedBit)); }

  static Block* Retain(Block* block) noexcept {
    if (block != nullptr) block->references.fetch_add(1, std::memory_order_relaxed);
    return block;
  }
  static void Release(Block* block) noexcept {
    if (block != nullptr) Drop(block);
  }
  void ReleaseOwn() noexcept {
    if (!Borrowed()) Release(block());
  }
  // Gives up a reference; the last one frees the block.
  static void Drop(Block* block) noexcept;
  // The block, made this collection's own and with room for `capacity`
  // values.
  Block* Own(std::int32_t capacity);
  void CheckIndex(std::int32_t index) const {
    if (index < 0 || index >= Count()) collection_detail::ThrowIndexError(index);
  }

  std::uintptr_t bits_ = Flags(true, dupAccept);
};

// True when every element of `t` is present in `s` (as many times as in t).
// Both collections must be sorted.
bool Includes(const SmbParamCollection& s, const SmbParamCollection& t);

class Symbol : public Pooled<Symbol> {
 public:
  Symbol() = default;
  explicit Symbol(std::uint32_t code_value) : code(code_value) {}
  Symbol(const Symbol& other) = default;
  Symbol(Symbol&& other) noexcept = default;
  Symbol& operator=(const Symbol& other) {
    code = other.code;
    params.Assign(other.params);
    aux = other.aux;
    return *this;
  }
  Symbol& operator=(Symbol&& other) noexcept = default;

  // Not symmetric: a == b when the codes are equal and a's parameters
  // include b's.
  bool operator==(const Symbol& other) const;
  bool operator!=(const Symbol& other) const { return !(*this == other); }
  bool operator<(const Symbol& other) const;
  bool operator<=(const Symbol& other) const;
  bool operator>(const Symbol& other) const;
  bool operator>=(const Symbol& other) const;

  // -1, 0 or 1: inclusion first, then the number of parameters, then the
  // first differing pair.
  int CompareParams(const Symbol& other) const;

  // Pattern test, called on a rule's symbol with a word's symbol: the codes
  // agree (either may be SYM_ANY) and the subject carries every parameter of
  // the pattern.
  bool Matches(const Symbol& subject) const {
    if (code != SYM_ANY && subject.code != SYM_ANY && code != subject.code) return false;
    // Most patterns carry no parameters; those need no call.
    return params.Count() == 0 || Includes(subject.params, params);
  }

  // Adds a parameter (kept in sorted order).
  void AddParam(std::string_view name, std::string_view value);
  // The value of the first parameter with this name, or nothing.
  const SmbParams* FindParam(std::string_view name) const;

  // Symbol record: code, aux, parameter count, parameter records.
  int ReadBinary(const char* buffer, std::size_t size, std::size_t& cursor);
  void WriteBinary(std::string& out) const;

  std::uint32_t code = SYM_BLANK;
  std::uint32_t aux = 0;
  SmbParamCollection params;
};

using SymbolCollection = TVelCollection<Symbol>;
using Symbol2Collection = TVelCollection<SymbolCollection>;
using IdCollection = TVelLittleCollection<std::uint32_t>;
using FlagCollection = TVelLittleCollection<bool>;

// Little-endian integers of cache images, bounded by the image's size.
bool ReadInt32(const char* buffer, std::size_t size, std::size_t& cursor, std::int32_t& value);
bool ReadUInt32(const char* buffer, std::size_t size, std::size_t& cursor, std::uint32_t& value);
void WriteInt32(std::string& out, std::int32_t value);
void WriteUInt32(std::string& out, std::uint32_t value);

}  // namespace mq
