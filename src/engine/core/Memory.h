#pragma once

/// Hands the memory that the process has freed back to the system. The allocator otherwise keeps a big job's scratch
/// space resident: 12 MB, for instance, after a map of 100,000 blocks was built and first drawn.
void ReturnFreedMemory();
