#pragma once
// The choice of periods on the print window's first page, collected into the view state that every table
// builder reads: what "全天", the half-day boxes or the period list choose, with the blank periods added
// after the day. (The weekdays are output::Bxxq of the views.)
#include "core/QuickFind.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

namespace output {

// The print window's quick finds: the teacher box refuses half-width letters and a lone blank, searches
// trailing blanks and a blank in second place as "　"; the course box refuses half-width letters and
// searches trailing blanks as one "　". A code ends either search; names are compared over what was typed.
inline constexpr Module1::QuickFindRules kPrintWindowTeacherFindRules {
    Module1::QuickFindRefusal::LetterRangeOrBlank, Module1::QuickFindBlanks::TrailingAndSecond, true, true
};
inline constexpr Module1::QuickFindRules kPrintWindowCourseFindRules { Module1::QuickFindRefusal::LetterRange,
    Module1::QuickFindBlanks::Trailing, true, true };

// The chosen periods by half-day (morning, afternoon, evening, each in period order), read from the
// period boxes by the option handlers and afresh by every view: from the period list when something is
// selected there, else from "全天" and the half-day boxes (a day without a morning always collects its
// afternoon, one whose evening counts as the morning its morning); the blank periods of CmbZjkkjs, up to
// the last period the period tables hold, are added to the last half-day the school has whatever was
// chosen. Sets the codes, their count, each half-day's count, first and last period, the counts as text
// and the last period.
void collectPeriods(const PrintWindowState& state, PrintViewState& view);

} // namespace output
