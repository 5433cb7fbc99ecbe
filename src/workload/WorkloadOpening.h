#pragma once
// The checks before the workload window opens: an open scheduling file, teachers, whole-school
// conditions, class data and at least one scheduled class; the question when class data are missing.
namespace workload {

// True when the window may open; a check that fails has shown its message (or the question was not
// answered Yes).
bool WorkloadWindowMayOpen();

} // namespace workload
