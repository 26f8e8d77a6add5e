// Fast allocation for the small objects the variant search makes and drops
// by the million (symbols and their parameters): freed objects go to a
// per-thread free list and are handed out again, instead of going through
// the general allocator each time. Memory is kept for reuse, never returned,
// also when its thread ends.
// Builds with AddressSanitizer use the general allocator, so that it still
// sees every use after free.
#pragma once

#include <atomic>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MQ_POOLED_ALLOCATION 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MQ_POOLED_ALLOCATION 0
#endif
#endif
#ifndef MQ_POOLED_ALLOCATION
#define MQ_POOLED_ALLOCATION 1
#endif

namespace mq {

template <class T>
class Pooled {
 public:
#if MQ_POOLED_ALLOCATION
  static void* operator new(std::size_t size) {
    if (size != sizeof(T)) return ::operator new(size);
    Pool& pool = ThreadPool();
    if (pool.free == nullptr) pool.Refill();
    Node* node = pool.free;
    pool.free = node->next;
    return node;
  }

  static void operator delete(void* pointer, std::size_t size) noexcept {
    if (pointer == nullptr) return;
    if (size != sizeof(T)) {
      ::operator delete(pointer);
      return;
    }
    Pool& pool = ThreadPool();
    Node* node = static_cast<Node*>(pointer);
    node->next = pool.free;
    pool.free = node;
  }

 private:
  union Node {
    Node* next;
    alignas(T) unsigned char storage[sizeof(T)];
  };

  // Never destroyed: objects that live in static storage may be freed after
  // the thread's own storage would have been torn down.
  struct Pool {
    static constexpr std::size_t kBlock = 256;
    Node* free = nullptr;
    // The newest block; the first node of each block holds the block before.
    // Everything handed out points inside a block, so without this chain a
    // leak checker (valgrind) would take every block for possibly lost.
    Node* blocks = nullptr;
    Pool* older = nullptr;  // the pool of the thread that started before

    void Refill() {
      Node* block = static_cast<Node*>(::operator new(sizeof(Node) * kBlock));
      block[0].next = blocks;
      blocks = block;
      // Linked in address order, so that objects made one after another
      // (the symbols of a long text) lie one after another in memory.
      for (std::size_t i = kBlock - 1; i >= 1; --i) {
        block[i].next = free;
        free = &block[i];
      }
    }
  };

  static Pool& ThreadPool() {
    thread_local Pool* pool = Register(new Pool);
    return *pool;
  }

  // Every thread's pool stays reachable from here, so that a leak checker
  // takes the blocks of a thread that has ended for memory still held, as
  // it is, not for lost.
  static Pool* Register(Pool* pool) {
    static std::atomic<Pool*> newest{nullptr};
    pool->older = newest.load(std::memory_order_relaxed);
    while (!newest.compare_exchange_weak(pool->older, pool, std::memory_order_release, std::memory_order_relaxed)) {
    }
    return pool;
  }
#endif
};

}  // namespace mq
