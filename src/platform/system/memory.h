// Makes memory quick to come by, so that a new scene does not stutter.
#pragma once

namespace zest {

/// Getting fresh pages from the system takes longer than decoding a picture into them, several times longer
/// in a virtual machine. From this on, what one scene frees is kept for the next, and the heap grows in huge
/// pages.
struct WarmHeap {
  WarmHeap();
};

}  // namespace zest
