#pragma once

namespace Velmora::Bench {

// The number of allocations made through operator new since the program started; the fight flow
// benchmarks read it around what they measure.
long long AllocationCount();

}  // namespace Velmora::Bench
