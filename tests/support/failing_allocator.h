// Replaces the process's operator new, the module's included.
#pragma once

#include <cstddef>

/// Makes the n-th allocation from now fail, once.
void FailAllocation(std::size_t n);
/// Ends that, and says whether it came to the failure.
bool AllocationFailed();
/// The allocations that have not been freed.
std::ptrdiff_t LiveAllocations();
