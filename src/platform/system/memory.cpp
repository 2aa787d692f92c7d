#include "platform/system/memory.h"

#include <cstdlib>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zest {
namespace {

/// Of addresses. Only what is written to takes memory, and the heap may still outgrow it.
constexpr int kReservedBytes = 256 << 20;

/// Makes the heap end in that much free room, and gives the page on which it starts.
std::uintptr_t Reserve() {
  void* volatile const room = std::malloc(kReservedBytes);  // Or the compiler drops the pair of calls.
  const auto address = reinterpret_cast<std::uintptr_t>(room);
  std::free(room);
  return address / getpagesize() * getpagesize();
}

}  // namespace

WarmHeap::WarmHeap() {
  mallopt(M_ARENA_MAX, 1);  // Pictures are decoded on one thread and freed on another.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kReservedBytes);
  start = Reserve();
  SetLoading(true);
}

void WarmHeap::SetLoading(bool loading) {
  if (std::exchange(isLoading, loading) == loading || !start) return;
  // With huge pages left on, the kernel would by and by fill the gaps again.
  // NOLINTNEXTLINE(performance-no-int-to-ptr): an address for the kernel, never read through.
  madvise(reinterpret_cast<void*>(start), kReservedBytes, loading ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
  if (loading) return;
  // The end of the heap is cut off with the gaps, and reserved anew.
  malloc_trim(0);
  Reserve();
}

}  // namespace zest
