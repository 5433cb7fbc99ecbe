#pragma once
// Find and temporary replace in the preview ("查找和临时替换"): the occurrences of the sought text found
// once, left to right, in the unchanged text; replaced one by one, all at once, or (class timetables) the
// first ones of every table; the text keeps its length; the report of what was done. The scheduling data
// never changes.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <vector>

namespace output {

struct FindOutcome {
    bool ran = false; // false: refused with a message, or nothing to look for
    bool textChanged = false; // the preview takes `text`
    QString text;
    std::vector<int> coloured; // starts (from 0) of the occurrences to show in red, mFindLength long
    QString report; // shown when the search is complete; empty otherwise
};

// CmdCz_Click on the preview text: the checks and their messages, the preparation of the pair, then the
// mode of OptCz (0 "逐个", 1 "全部", 2 "部分").
FindOutcome findAndReplace(const PrintWindowState& s, PrintViewState& v, const QString& previewText);

// "部分": the weekly count of the sought course is the same in every class of mSelectedClasses.
bool equalWeeklyCounts(const QString& courseName, const QString& classes);

} // namespace output
