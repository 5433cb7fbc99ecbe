// The record tests' school (record paths, room names, finished classes), built into this test program as
// well.
#include "changes/RecordFixture.cpp"
