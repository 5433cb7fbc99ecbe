// The school generator of the benchmarks, built into this test program for the tests that run "快排" over
// a generated school.
#include "../../bench/SchoolGenerator.cpp"
