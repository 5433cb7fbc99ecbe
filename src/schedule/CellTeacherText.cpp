// The teacher part of a class-grid cell, by the display option for teachers in class timetables, and the
// whole cell text made from the course text.
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/SwapEngine.h"

namespace schedule {

using namespace Module1;

namespace {

// Field 0 full name, 1 one-character, 2 two-character abbreviation, 3 the first three characters.
QString teacherField(int field, int teacher)
{
    return gTeacherNames.inBounds({ field, teacher }) ? gTeacherNames(field, teacher) : QString();
}

// The teachers of a unified lesson by its teacher field: "班主任" the class's head teacher, "000" none,
// else packed 3-digit codes.
QString unifiedTeacherText(int lesson, int nj, int bj, int display)
{
    if (!gUnifiedLessons.inBounds({ 5, lesson }))
        return {};
    const QString& teachers = gUnifiedLessons(5, lesson);
    if (teachers == u"班主任")
        return teacherField(2, gHeadTeacher.inBounds({ nj, bj }) ? gHeadTeacher(nj, bj) : 0);
    if (teachers == u"000")
        return QStringLiteral("　　");
    const int n = int(teachers.size() / 3);
    if (n >= 1 && n == gTeacherCount)
        return QStringLiteral("全体");
    if (n == 1) {
        const int t = cells::field(teachers, 0, 3);
        // Under the full-name option the one teacher is named in full, as an ordinary lesson's teacher is.
        switch (display) {
        case 1:
            return teacherField(1, t);
        case 2:
            return teacherField(2, t);
        case 3:
        case 4:
            return teacherField(0, t);
        default:
            return {};
        }
    }
    if (n == 2)
        return teacherField(1, cells::field(teachers, 0, 3)) + teacherField(1, cells::field(teachers, 3, 3));
    if (n >= 3)
        return DigitsToFullWidth(QString::number(n)) + QStringLiteral("人");
    return {};
}

} // namespace

QString HRkjsm(int nj, int bj, int xq, int jc)
{
    const QString& cell = gClassTimetable(gTimetableLayer, xq, jc, nj, bj);
    const QChar kindChar = cells::classKind(cell);
    const int kind = kindChar.isDigit() ? kindChar.digitValue() : 0;
    const int display = gClassTimetableTeacherDisplay;
    if (kind > 4)
        return unifiedTeacherText(cells::field(cell, 3, 3), nj, bj, display);

    const int t = cells::classTeacher(cell);
    QString text = teacherField(display >= 1 && display <= 3 ? display : 0, t);
    const int jt = TimetableStore::jointTeacher(nj, bj, cells::classCourse(cell));
    if (jt == 0)
        return text;
    const QString join = QStringLiteral("＆");
    switch (display) {
    case 1:
        return QStringLiteral("２");
    case 2:
        return teacherField(1, t) + teacherField(1, jt);
    case 3:
        return teacherField(1, t) + join + teacherField(1, jt);
    case 4:
        switch (gPrintTeacherNameWidth) {
        case 3:
            return teacherField(1, t) + join + teacherField(1, jt);
        case 4:
            return teacherField(2, t) + teacherField(2, jt);
        case 6:
            return teacherField(3, t) + teacherField(3, jt);
        default:
            return teacherField(2, t) + join + teacherField(2, jt);
        }
    default:
        return text;
    }
}

void Bjkbnfjs(const SchedulingSession& session, QString& ming, int xq, int jc, int nj, int bj)
{
    if (gClassTimetableTeacherDisplay <= 0)
        return;
    const QChar shown = session.mClassGridStyle.isEmpty() ? QChar() : session.mClassGridStyle.back();
    if (ming.endsWith(platform::kFullBlank) && gCourseShortNameLength == 1 && shown == u'1')
        ming = ming.left(1);
    else if ((gCourseNameWidth == 5 && shown == u'6') || (gCourseNameWidth == 3 && shown == u'4'))
        ming += platform::kFullBlank;
    ming += HRkjsm(nj, bj, xq, jc);
}

} // namespace schedule
