// The engine's two collection templates.
//
// TVelCollection<T> is a growable array of pointers to T that can own its
// elements (Storing), keep them sorted and searched by halving (Sorted), and
// says what happens to an equal element added to a sorted collection
// (Duplicates). TVelLittleCollection<T> is the same for plain values.
//
// The variant search builds, copies and throws away collections at a high
// rate, so both stay minimal: one slot array grown in steps, block moves on
// insertion and deletion, nothing allocated while empty.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace mq {

enum TDuplicates : std::uint8_t { dupIgnore = 0, dupAccept = 1, dupError = 2 };

// Misuse of a collection. The message is the user-facing Russian text.
class CollectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace collection_detail {

[[noreturn]] inline void ThrowIndexError(long long index) {
  throw CollectionError("Неверный Индекс " + std::to_string(index));
}
[[noreturn]] inline void ThrowStoringError() {
  throw CollectionError("Нельзя изменять свойство Storing для не пустой коллекции");
}
[[noreturn]] inline void ThrowDuplicateError() {
  throw CollectionError("Попытка вставить дуплицированные строки");
}

// Capacity step: a quarter above 64 slots, 16 above 8, else 4.
inline std::int32_t GrowthStep(std::int32_t capacity) {
  if (capacity > 64) return capacity / 4;
  if (capacity > 8) return 16;
  return 4;
}

// Resizes a slot array of trivially copyable slots; frees it when n is 0.
template <class Slot>
Slot* ResizeSlots(Slot* slots, std::int32_t n) {
  static_assert(std::is_trivially_copyable_v<Slot>);
  if (n == 0) {
    std::free(slots);
    return nullptr;
  }
  void* grown = std::realloc(slots, sizeof(Slot) * static_cast<std::size_t>(n));
  if (grown == nullptr) throw std::bad_alloc();
  return static_cast<Slot*>(grown);
}

// The collections' quicksort: the pivot is tracked by position, and the right
// part is handled by the loop instead of a second recursive call.
template <class Less, class Greater, class Swap>
void QuickSort(std::int32_t left, std::int32_t right, Less less_than_pivot,
               Greater greater_than_pivot, Swap swap) {
  while (true) {
    std::int32_t i = left;
    std::int32_t j = right;
    std::int32_t p = (left + right) / 2;
    do {
      while (less_than_pivot(i, p)) ++i;
      while (greater_than_pivot(j, p)) --j;
      if (i <= j) {
        swap(i, j);
        if (p == i) {
          p = j;
        } else if (p == j) {
          p = i;
        }
        ++i;
        --j;
      }
    } while (i <= j);
    if (left < j) QuickSort(left, j, less_than_pivot, greater_than_pivot, swap);
    if (i >= right) return;
    left = i;
  }
}

// Binary search shared by both templates: whether an element equal to
// `element` is present, and in `index` where it belongs. With dupAccept the
// index is the first position not less than the element; otherwise the
// search stops at the first equal element it probes.
template <class At, class T>
bool BinaryFind(std::int32_t count, At at, const T& element, TDuplicates duplicates, std::int32_t& index) {
  std::int32_t lo = 0;
  std::int32_t hi = count - 1;
  bool found = false;
  while (lo <= hi) {
    std::int32_t mid = (lo + hi) / 2;
    if (at(mid) < element) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (at(mid) == element) {
        found = true;
        if (duplicates != dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

}  // namespace collection_detail

template <class T>
class TVelCollection {
 public:
  TVelCollection() = default;
  explicit TVelCollection(bool sorted, bool storing = true) : storing_(storing), sorted_(sorted) {}

  TVelCollection(const TVelCollection& other) { Assign(other); }
  TVelCollection(TVelCollection&& other) noexcept { Steal(other); }
  TVelCollection& operator=(const TVelCollection& other) {
    if (this != &other) Assign(other);
    return *this;
  }
  TVelCollection& operator=(TVelCollection&& other) noexcept {
    if (this != &other) {
      Release();
      Steal(other);
    }
    return *this;
  }
  ~TVelCollection() { Release(); }

  std::int32_t Count() const { return count_; }
  std::int32_t Capacity() const { return capacity_; }
  bool Storing() const { return storing_; }
  bool Sorted() const { return sorted_; }
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }

  // Checked access to the stored object.
  T& Get(std::int32_t index) const {
    CheckIndex(index);
    return *items_[index];
  }
  // Unchecked access, for loops that already stay inside Count().
  T& operator[](std::int32_t index) const { return *items_[index]; }

  // Binary search of a sorted collection: whether an equal element is
  // present, and in `index` where the element belongs. With dupAccept the
  // index is the first position not less than the element.
  bool Find(const T& element, std::int32_t& index) const {
    return collection_detail::BinaryFind(
        count_, [this](std::int32_t i) -> const T& { return *items_[i]; }, element, duplicates_, index);
  }

  // Returns the index of the stored element, or -1 when dupIgnore dropped it.
  std::int32_t Add(const T& element) {
    std::int32_t index = count_;
    if (sorted_ && Find(element, index)) {
      if (duplicates_ == dupIgnore) return -1;
      if (duplicates_ == dupError) collection_detail::ThrowDuplicateError();
    }
    Insert(index, element);
    return index;
  }

  // Stores a copy when Storing; otherwise stores the address of the element
  // itself, which the caller keeps alive.
  void Insert(std::int32_t index, const T& element) {
    T* slot = storing_ ? new T() : const_cast<T*>(&element);
    if (storing_) {
      try {
        *slot = element;
      } catch (...) {
        delete slot;
        throw;
      }
    }
    InsertSlot(index, slot);
  }

  // Appends a default-constructed owned element and returns it. Only for
  // owning collections in insertion order.
  T& AddNew() {
    T* slot = new T();
    InsertSlot(count_, slot);
    return *slot;
  }

  // Appends an owned element built by moving from `element`. Only for owning
  // collections in insertion order.
  T& AddMoved(T&& element) {
    T* slot = new T(std::move(element));
    InsertSlot(count_, slot);
    return *slot;
  }

  void Delete(std::int32_t index) {
    CheckIndex(index);
    if (storing_) delete items_[index];
    --count_;
    std::memmove(items_ + index, items_ + index + 1,
                 sizeof(T*) * static_cast<std::size_t>(count_ - index));
  }

  std::int32_t IndexOf(const T& element) const {
    if (sorted_) {
      std::int32_t index;
      return Find(element, index) ? index : -1;
    }
    for (std::int32_t i = 0; i < count_; ++i) {
      if (*items_[i] == element) return i;
    }
    return -1;
  }

  void Clear() {
    if (count_ == 0) return;
    DestroyElements();
    SetCapacity(0);
  }

  void Assign(const TVelCollection& source) {
    Clear();
    storing_ = source.storing_;
    sorted_ = source.sorted_;
    duplicates_ = source.duplicates_;
    SetCapacity(source.capacity_);
    for (std::int32_t i = 0; i < source.count_; ++i) {
      if (storing_) {
        items_[i] = new T();
        count_ = i + 1;  // owned from here on, even if the assignment throws
        *items_[i] = *source.items_[i];
      } else {
        items_[i] = source.items_[i];
        count_ = i + 1;
      }
    }
  }

  void SetStoring(bool value) {
    if (count_ != 0) collection_detail::ThrowStoringError();
    storing_ = value;
  }

  void SetSorted(bool value) {
    if (value == sorted_) return;
    if (value) Sort();
    sorted_ = value;
  }

  void SetCapacity(std::int32_t n) {
    items_ = collection_detail::ResizeSlots(items_, n);
    capacity_ = n;
  }

  void Grow() { SetCapacity(capacity_ + collection_detail::GrowthStep(capacity_)); }

  void Sort() {
    if (count_ < 2) return;
    collection_detail::QuickSort(
        0, count_ - 1, [this](std::int32_t i, std::int32_t p) { return *items_[i] < *items_[p]; },
        [this](std::int32_t j, std::int32_t p) { return *items_[j] > *items_[p]; },
        [this](std::int32_t i, std::int32_t j) { std::swap(items_[i], items_[j]); });
  }

  // Collections as elements: equal when of the same length and equal
  // element by element; ordered by length first, then by the first
  // differing element.
  bool operator==(const TVelCollection& other) const {
    if (count_ != other.count_) return false;
    for (std::int32_t i = 0; i < count_; ++i) {
      if (!(*items_[i] == *other.items_[i])) return false;
    }
    return true;
  }
  bool operator!=(const TVelCollection& other) const { return !(*this == other); }
  bool operator<(const TVelCollection& other) const {
    if (count_ != other.count_) return count_ < other.count_;
    for (std::int32_t i = 0; i < count_; ++i) {
      if (*items_[i] > *other.items_[i]) return false;
      if (*items_[i] < *other.items_[i]) return true;
    }
    return false;
  }
  bool operator>(const TVelCollection& other) const {
    if (count_ != other.count_) return count_ > other.count_;
    for (std::int32_t i = 0; i < count_; ++i) {
      if (*items_[i] < *other.items_[i]) return false;
      if (*items_[i] > *other.items_[i]) return true;
    }
    return false;
  }

 private:
  void CheckIndex(std::int32_t index) const {
    if (index < 0 || index >= count_) collection_detail::ThrowIndexError(index);
  }

  void InsertSlot(std::int32_t index, T* slot) {
    if (count_ == capacity_) {
      try {
        Grow();
      } catch (...) {
        if (storing_) delete slot;
        throw;
      }
    }
    if (index < count_) {
      std::memmove(items_ + index + 1, items_ + index,
                   sizeof(T*) * static_cast<std::size_t>(count_ - index));
    }
    items_[index] = slot;
    ++count_;
  }

  void DestroyElements() {
    if (storing_) {
      // Last first: the symbol pool hands out the most recently freed
      // memory first, so the elements made next take this memory in
      // ascending order, and walks over a long collection keep moving
      // forward through memory.
      for (std::int32_t i = count_ - 1; i >= 0; --i) delete items_[i];
    }
    count_ = 0;
  }

  void Release() {
    if (items_ != nullptr) {
      DestroyElements();
      SetCapacity(0);
    }
    count_ = 0;
    capacity_ = 0;
  }

  void Steal(TVelCollection& other) noexcept {
    items_ = std::exchange(other.items_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    storing_ = other.storing_;
    sorted_ = other.sorted_;
    duplicates_ = other.duplicates_;
  }

  T** items_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
  bool storing_ = true;
  bool sorted_ = true;
  TDuplicates duplicates_ = dupAccept;
};

// The same design for plain values, which live in the slot array itself.
template <class T>
class TVelLittleCollection {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TVelLittleCollection() = default;
  explicit TVelLittleCollection(bool sorted) : sorted_(sorted) {}

  TVelLittleCollection(const TVelLittleCollection& other) { Assign(other); }
  TVelLittleCollection(TVelLittleCollection&& other) noexcept { Steal(other); }
  TVelLittleCollection& operator=(const TVelLittleCollection& other) {
    if (this != &other) Assign(other);
    return *this;
  }
  TVelLittleCollection& operator=(TVelLittleCollection&& other) noexcept {
    if (this != &other) {
      SetCapacity(0);
      Steal(other);
    }
    return *this;
  }
  ~TVelLittleCollection() { SetCapacity(0); }

  std::int32_t Count() const { return count_; }
  std::int32_t Capacity() const { return capacity_; }
  bool Sorted() const { return sorted_; }
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }

  // Checked access; callers overwrite values through the reference.
  T& Get(std::int32_t index) {
    CheckIndex(index);
    return items_[index];
  }
  T GetValue(std::int32_t index) const {
    CheckIndex(index);
    return items_[index];
  }
  T operator[](std::int32_t index) const { return items_[index]; }

  bool Find(T value, std::int32_t& index) const {
    return collection_detail::BinaryFind(
        count_, [this](std::int32_t i) { return items_[i]; }, value, duplicates_, index);
  }

  std::int32_t Add(T value) {
    std::int32_t index = count_;
    if (sorted_ && Find(value, index)) {
      if (duplicates_ == dupIgnore) return -1;
      if (duplicates_ == dupError) collection_detail::ThrowDuplicateError();
    }
    Insert(index, value);
    return index;
  }

  void Insert(std::int32_t index, T value) {
    if (count_ == capacity_) Grow();
    if (index < count_) {
      std::memmove(items_ + index + 1, items_ + index,
                   sizeof(T) * static_cast<std::size_t>(count_ - index));
    }
    items_[index] = value;
    ++count_;
  }

  void Clear() {
    if (count_ == 0) return;
    count_ = 0;
    SetCapacity(0);
  }

  // Keeps the first `count` values (all when there are fewer) and every
  // slot, unlike Clear: for a collection that is filled and emptied again
  // and again, as the rule matcher's results are at every position.
  void Truncate(std::int32_t count) {
    if (count >= 0 && count < count_) count_ = count;
  }

  void Assign(const TVelLittleCollection& source) {
    Clear();
    sorted_ = source.sorted_;
    duplicates_ = source.duplicates_;
    SetCapacity(source.capacity_);
    if (source.count_ > 0) {
      std::memcpy(items_, source.items_, sizeof(T) * static_cast<std::size_t>(source.count_));
    }
    count_ = source.count_;
  }

  void SetSorted(bool value) {
    if (value == sorted_) return;
    if (value) Sort();
    sorted_ = value;
  }

  void SetCapacity(std::int32_t n) {
    items_ = collection_detail::ResizeSlots(items_, n);
    capacity_ = n;
  }

  void Grow() { SetCapacity(capacity_ + collection_detail::GrowthStep(capacity_)); }

  void Sort() {
    if (count_ < 2) return;
    collection_detail::QuickSort(
        0, count_ - 1, [this](std::int32_t i, std::int32_t p) { return items_[i] < items_[p]; },
        [this](std::int32_t j, std::int32_t p) { return items_[j] > items_[p]; },
        [this](std::int32_t i, std::int32_t j) { std::swap(items_[i], items_[j]); });
  }

 private:
  void CheckIndex(std::int32_t index) const {
    if (index < 0 || index >= count_) collection_detail::ThrowIndexError(index);
  }

  void Steal(TVelLittleCollection& other) noexcept {
    items_ = std::exchange(other.items_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    sorted_ = other.sorted_;
    duplicates_ = other.duplicates_;
  }

  T* items_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
  bool sorted_ = true;
  TDuplicates duplicates_ = dupAccept;
};

}  // namespace mq
