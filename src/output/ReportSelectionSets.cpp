/*
 * Turns the selected courses and classes of the print window into packed code strings: three
 * characters per course or teacher, four per class. Csbjxkjsjh runs Csbxkcjh first because it
 * looks teachers up by class and course.
 */
#include "output/ReportSelectionSets.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "output/SelectionSets.h"

using namespace Module1;

namespace output {

void Csbxkcjh(const PrintWindowState& s, PrintViewState& v)
{
    v.mSelectedCourseCodes.clear();
    for (int i = 0; i < s.LstKc.items.size(); ++i) {
        // Code 000 is left out even when all courses are chosen.
        const QString code = s.LstKc.items[i].left(3);
        if ((s.ChkQbkc || s.LstKc.isSelected(i)) && code != QStringLiteral("000"))
            v.mSelectedCourseCodes += code;
    }
}

void Csbjxkjsjh(const PrintWindowState& s, PrintViewState& v)
{
    v.mSelectedClassCodes = HBxbjjh(s, v);
    Csbxkcjh(s, v);
    QString teachers;
    const QStringList classes = PackedItems(v.mSelectedClassCodes, 4);
    for (const QString& course : PackedItems(v.mSelectedCourseCodes, 3))
        for (const QString& cls : classes)
            teachers += gClassCourseTeacherIndex(cls.left(2).toInt(), cls.mid(2).toInt(), course.toInt());
    // Must precede the count: 001002001 becomes two codes, six characters, so 2 teachers.
    RemoveDuplicatePackedCodes(teachers, 3);
    v.mClassCourseTeacherCodes = teachers;
    v.mSelectedTeacherCount = s.OptQx && s.ChkQbkc ? gTeacherCount : static_cast<int>(teachers.size()) / 3;
}

} // namespace output
