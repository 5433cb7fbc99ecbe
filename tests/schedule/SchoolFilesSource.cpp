// The benchmarks' reading and writing of a school's files, built into this test program for the tests that
// run "快排" over a generated school.
#include "../../bench/SchoolFiles.cpp"
