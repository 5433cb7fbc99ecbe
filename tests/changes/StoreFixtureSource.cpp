// The small school of the timetable store tests, built into this test program as well.
#include "schedule/StoreFixture.cpp"
