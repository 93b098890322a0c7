#pragma once
// How the C library's allocator treats the large buffers of a generation (sheets of 2 MB each,
// allocated and freed by several threads at once). By default glibc raises its threshold for
// mapping a buffer directly each time such a buffer is freed, so that later ones come from the
// heaps of the threads instead, which keep what they once held: the memory of a long run then grows
// with the number of sheets. Fixing the threshold gives every large buffer back when it is freed.
// Process-wide; call it before the threads start. Does nothing where the allocator is not glibc's.

void ReturnLargeBuffersWhenFreed();
