/*
 * Packs the ticked courses and classes into strings of fixed-width codes, then derives from both
 * the teachers the reports cover and how many there are.
 */
#include "output/state/ReportSelectionSets.h"

#include "core/ClassIndexes.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/state/SelectionSets.h"

#include <algorithm>

using namespace Module1;

namespace output {

void Csbxkcjh(const PrintWindowState& s, PrintViewState& v)
{
    v.mSelectedCourseCodes.clear();
    for (int i = 0; i < s.LstKc.items.size(); ++i) {
        const QString code = s.LstKc.items[i].left(3);
        if ((s.ChkQbkc || s.LstKc.isSelected(i)) && code != QStringLiteral("000"))
            v.mSelectedCourseCodes += code;
    }
}

void Csbjxkjsjh(const ModelValues& m, const PrintWindowState& s, PrintViewState& v)
{
    v.mSelectedClassCodes = HBxbjjh(m, s, v);
    Csbxkcjh(s, v);
    const QString teachers = ClassCourseTeacherCodes(m, v.mSelectedCourseCodes, v.mSelectedClassCodes);
    v.mClassCourseTeacherCodes = teachers;
    // Three characters make one teacher, so "005012" counts 2. The whole school with every course
    // takes the model's teacher count instead, which can differ from the set's size.
    v.mSelectedTeacherCount = s.OptQx && s.ChkQbkc ? m.gTeacherCount : static_cast<int>(teachers.size()) / 3;
}

void Csbjxkjsjh(const PrintWindowState& s, PrintViewState& v)
{
    Csbjxkjsjh(gModel, s, v);
}
} // namespace output
