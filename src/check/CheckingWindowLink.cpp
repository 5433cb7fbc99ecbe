/*
 * Keeps one program-wide set of window calls, empty until filled in.
 */
#include "check/CheckingWindowLink.h"

namespace check {

CheckingWindowCalls& checkingWindow()
{
    static CheckingWindowCalls calls;
    return calls;
}

} // namespace check
