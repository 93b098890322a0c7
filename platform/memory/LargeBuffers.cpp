#include "platform/memory/LargeBuffers.h"

// Any C library header says whether the library is glibc.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBuffersWhenFreed()
{
#if defined(__GLIBC__)
    // Well below one sheet and well above what the encoders allocate per row.
    constexpr int kLargeBuffer = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}
