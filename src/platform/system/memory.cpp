#include "platform/system/memory.h"

#include <malloc.h>

namespace zest {

void KeepLargeBlocksApart() {
  constexpr int kLargeBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace zest
