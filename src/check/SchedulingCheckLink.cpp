/*
 * Holds the single shared host, created on the first call.
 */
#include "check/SchedulingCheckLink.h"

namespace check {

SchedulingCheckHost& schedulingCheckHost()
{
    static SchedulingCheckHost host;
    return host;
}

} // namespace check
