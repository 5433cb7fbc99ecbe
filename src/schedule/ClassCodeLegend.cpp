/*
 * Builds the text explaining how the grade and class codes in teacher timetable cells are read.
 * The conditions run from most to least specific: single characters first, then two-digit class
 * numbers, then one-digit ones. Only the character legend is kept between calls; the other two are
 * put together each time and end with the hint on cell text size.
 */
#include "schedule/ClassCodeLegend.h"

#include "core/Model.h"
#include "schedule/LessonRemoval.h"

#include <QStringList>

namespace schedule {

using namespace Module1;

QString ClassCodeLegend()
{
    const QString settings
        = QStringLiteral("\r\n　　如果希望改变课表每格内字的大小和个数，请在主菜单按“设置”按钮。");
    // The bounds test must come first, since element 0 may not exist. More than 9 grades selects
    // the character legend even with 3-digit codes or small grades.
    const bool manyGrades = gConditionsReadState.inBounds({ 0 }) && gConditionsReadState[0] > 9;
    if ((gMaxClassesPerGrade > 9 && gClassCodeDigits == 2) || manyGrades) {
        // The legend of the class characters is made once for the code settings it depends on: "快排"
        // shows it after every class.
        struct Made {
            int maxClasses = -1, digits = -1;
            QString text;
        };
        // Starts at -1 with empty text, so the first call builds the legend; a change in either
        // setting rebuilds it.
        static Made made;
        if (made.maxClasses == gMaxClassesPerGrade && made.digits == gClassCodeDigits && !made.text.isEmpty())
            return made.text;
        auto pairs = [](int from, int to) {
            QStringList items;
            for (int n = from; n <= to; ++n)
                items << HJbdm(n) + QString::number(n);
            return items.join(QStringLiteral("，"));
        };
        made.text = QStringLiteral("　　教师课表年级班级代码 ") + pairs(10, 16) + QStringLiteral("，...，")
            + pairs(19, 40)
            + QStringLiteral("，a41，...，z66，A67，...，Z92。例如：3$表示第3个年级第14个班。");
        made.maxClasses = gMaxClassesPerGrade;
        made.digits = gClassCodeDigits;
        return made.text;
    }
    if (gMaxClassesPerGrade > 9 && gClassCodeDigits == 3)
        return QStringLiteral(
                   "　　教师课表中每格内前1位为级代码，后2位为班代码。例如“112”表示第1个年级第12个班。")
            + settings;
    if (gMaxClassesPerGrade <= 9)
        return QStringLiteral(
                   "　　教师课表中每格内前1位为级代码，后1位为班代码。例如“15”表示第1个年级第5个班。")
            + settings;
    // Reached with over 9 classes, at most 9 grades and a digit count other than 2 or 3.
    return {};
}

} // namespace schedule
