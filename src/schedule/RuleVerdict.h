#pragma once
// The answer of one named rule of the scheduler's choices (the first day of a pass, the half of the day,
// the first candidate period): the value it chose and which rule chose it, so that a test or a trace can
// tell why a lesson went where it went.

namespace schedule {

struct RuleVerdict {
    int value = 0; // the day, half (1 morning, 2 afternoon) or period chosen; 0 when the rule chose nothing
    const char* rule = ""; // the rule that gave the value, in words
};

} // namespace schedule
