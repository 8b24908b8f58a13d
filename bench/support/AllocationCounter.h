#pragma once

namespace Velmora::Bench {

// The number of allocations made through operator new since the program started; the allocation-counting
// benchmarks read it around what they measure.
long long AllocationCount();

}  // namespace Velmora::Bench
