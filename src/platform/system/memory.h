// Makes memory quick to come by while a scene loads, and gives back what is left over.
#pragma once

#include <cstdint>

namespace zest {

/// Getting fresh pages from the system takes longer than decoding a picture into them, several times longer
/// in a virtual machine. So during loading nothing that is freed is given back, and the heap grows in huge
/// pages.
class WarmHeap {
 public:
  /// Starts out loading.
  WarmHeap();

  void SetLoading(bool loading);

 private:
  std::uintptr_t start = 0;
  bool isLoading = false;
};

}  // namespace zest
