// The record files' small school (finished classes, record paths, the chosen range), built into this
// test program as well.
#include "changes/RecordFixture.cpp"
