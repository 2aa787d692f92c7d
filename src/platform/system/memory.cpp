#include "platform/system/memory.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zest {
namespace {

/// Of addresses. Only what is written to takes memory, and the heap may still outgrow it.
constexpr int kReservedBytes = 256 << 20;

}  // namespace

WarmHeap::WarmHeap() {
  mallopt(M_ARENA_MAX, 1);  // Pictures are decoded on one thread and freed on another.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kReservedBytes);
  char* const room = static_cast<char*>(std::malloc(kReservedBytes));
  if (!room) return;
  const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(room) % getpagesize();
  madvise(room - intoPage, kReservedBytes, MADV_HUGEPAGE);
  std::free(room);
}

}  // namespace zest
