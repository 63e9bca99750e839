// Painting takes and frees megabytes at a time, for which the C library's habits are not made.
#pragma once

namespace doors::platform {

/// Lets the threads reuse the memory of their strips, since fresh pages from the system are slow to touch.
void tuneHeap();

/// Gives the system back all memory that has been freed. It takes some milliseconds.
void trimHeap();

}  // namespace doors::platform
