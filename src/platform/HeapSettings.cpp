#include "platform/HeapSettings.h"

#include <malloc.h>

namespace rf {

namespace {
// A block this large or larger is mapped on its own and unmapped when freed. Below a picture
// of a small icon, and far above the many small blocks of a frame, which the heap serves.
constexpr int kOwnPagesFrom = 512 * 1024;
}  // namespace

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Setting it turns off the rise of the threshold as blocks are freed.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

void returnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace rf
