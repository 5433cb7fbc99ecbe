#pragma once
// The answer of one named rule of the scheduler's choices (the first day of a pass, the half of the day,
// the first candidate period) or of its period search (whether a period may take the lesson): the value it
// chose and which rule chose it, so that a test or a trace can tell why a lesson went where it went.

namespace schedule {

struct RuleVerdict {
    // the day, half (1 morning, 2 afternoon) or period chosen, 0 when the rule chose nothing; for a rule of
    // the period search 1 when it refuses the period, 0 when it lets it pass
    int value = 0;
    const char* rule = ""; // the rule that gave the value, in words
};

} // namespace schedule
