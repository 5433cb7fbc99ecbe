/*
 * Turns choices of the settings window into display values and stored texts, and tells whether
 * closing the scheduling window would lose work. The watched-course functions share one line
 * format: watchedCourseLines puts a 3-digit code in front of each course name, and the other two
 * read that code back from the first three characters.
 */
#include "shell/SettingsRules.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableStore.h"

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace shell {

int timetableFontSize(int index)
{
    return index == 0 ? 8 : index == 1 ? 9 : 2 * index + 6;
}

int classCourseChars(int index)
{
    return index == 0 ? 1 : 2 * index;
}

int okWidthRatio(int listIndex, double teacherFontSize, int classFontSize, int courseChars)
{
    const int ratio = listIndex + 1;
    // Equal widths are kept only when the teacher font is at least as large as the class font and
    // one character is shown per course.
    if (ratio == 1 && (teacherFontSize < classFontSize || courseChars > 1))
        return 2;
    return ratio;
}

QString courseCharsWarning(int longestCourseName, int chosenChars)
{
    // Lengths are taken up to the next even number: a longest name of 3 fits a choice of 4, while
    // 6 draws the message. Names of one character or of more than six never draw it.
    const bool tooMany = (longestCourseName == 2 && chosenChars >= 4)
        || ((longestCourseName == 3 || longestCourseName == 4) && chosenChars >= 6)
        || ((longestCourseName == 5 || longestCourseName == 6) && chosenChars >= 8);
    if (longestCourseName <= 0 || !tooMany)
        return {};
    return QStringLiteral("因为课程名字数为") + NumberText(longestCourseName) + QStringLiteral("，小于")
        + NumberText(chosenChars) + QStringLiteral("，所以班级课表格内字数不能选“") + NumberText(chosenChars)
        + QStringLiteral("”！");
}

int offsetMillimetres(const QString& text)
{
    const double v = platform::Val(text);
    if (!std::isfinite(v))
        return 0;
    // Clamped before the cast because converting a double outside the int range is undefined.
    // Halves go to the even number: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::clamp(std::nearbyint(v), -1e6, 1e6));
}

QStringList watchedCourseLines()
{
    if (gCourseCount < 1)
        return { QStringLiteral("读入全校条件后"), QStringLiteral("本框才会有内容") };
    QStringList lines;
    for (int code = 0; code < gCourseCount && code <= gCourseNames.ubound(); ++code)
        lines << NumberZeroPadded(3, code) + platform::TrimRight(gCourseNames[code]);
    return lines;
}

QList<int> watchedCourseRows(const QStringList& lines)
{
    const QStringList watched = PackedItems(gWatchedCourses, 3);
    QList<int> rows;
    for (int i = 0; i < lines.size(); ++i)
        if (watched.contains(lines[i].left(3)))
            rows << i;
    return rows;
}

QString watchedCoursesFrom(const QStringList& lines, const QList<int>& chosenRows)
{
    QList<int> rows = chosenRows;
    // Sorting makes the result independent of the order of selection: rows 5 and 1 of the full
    // list give "001005".
    std::sort(rows.begin(), rows.end());
    QString codes;
    // While no course is known the lines are placeholder text, and the count test keeps their
    // first characters out of the result.
    for (int row : rows)
        if (row >= 0 && row < lines.size() && gCourseCount >= 1)
            codes += lines[row].left(3);
    return codes;
}

bool schedulingWorkWouldBeLost(schedule::TimetableStore& store)
{
    if (!store.session().mConflictCells.isEmpty())
        return true;
    // Reached only when no conflict is open; the engine is built just to look through the parking
    // places.
    schedule::SwapEngine engine(store);
    return schedule::ParkingPlaces(engine).anyLessonParked();
}

QString schedulingWindowKeptText()
{
    return QStringLiteral("　　“排课调课”窗体中还有“暂时存放”的课程或尚未解决的冲突，所以没有关闭它。"
                          "新的显示设置在下次打开“排课调课”窗体时生效。");
}

} // namespace shell
