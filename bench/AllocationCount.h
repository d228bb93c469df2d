#pragma once
// How many times the program has asked for memory with `new` so far (all threads): the
// benchmarks tell the allocations a frame makes from two readings.
namespace bench {
long Allocations();
}
