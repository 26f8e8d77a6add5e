// Working room that a thread keeps between calls: containers whose room is
// reused from one name to the next instead of being made anew for each.
#pragma once

namespace mq {

// Lends the thread's own T to one caller at a time, for as long as this
// object lives. A call that begins while the thread's T is lent (a callback
// that translates again) works in a T of its own instead. When the loan
// ends, `tidy` readies the T for the next caller: it empties it, and gives
// back room that only a large input needed.
template <class T>
class ThreadScratch {
 public:
  using Tidy = void (*)(T&);

  explicit ThreadScratch(Tidy tidy) : tidy_(tidy), slot_(ThreadSlot()), lent_(!slot_.inUse) {
    if (lent_) slot_.inUse = true;
  }
  ~ThreadScratch() {
    tidy_(Get());
    if (lent_) slot_.inUse = false;
  }
  ThreadScratch(const ThreadScratch&) = delete;
  ThreadScratch& operator=(const ThreadScratch&) = delete;

  T& Get() { return lent_ ? slot_.value : own_; }

 private:
  struct Slot {
    T value;
    bool inUse = false;
  };
  static Slot& ThreadSlot() {
    thread_local Slot slot;
    return slot;
  }

  const Tidy tidy_;
  Slot& slot_;
  const bool lent_;
  T own_;
};

}  // namespace mq
