/*
 * Sets malloc's limits and returns freed memory on glibc, and does nothing elsewhere.
 */
#include "platform/pictures/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace doors::platform {

void tuneHeap() {
#ifdef __GLIBC__
    constexpr int largestStrip = 2 << 20;
    // Setting this also stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, largestStrip);
    mallopt(M_TRIM_THRESHOLD, largestStrip);
#endif
}

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace doors::platform
