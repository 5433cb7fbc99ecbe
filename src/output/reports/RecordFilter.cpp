/*
 * Decides whether a record passes the filter chosen in the print window and counts the teachers of
 * those that pass. Pdsfbx picks the test by s.OptXzjlfs: the class and date tests read the
 * record's fields in v, the others compare a code from the lesson. The chosen items come as one
 * string of fixed-width codes, four digits for a class and three otherwise, so the caller must
 * fill v to suit the option first.
 */
#include "output/reports/RecordFilter.h"

#include "core/ModelValues.h"
#include "platform/VbString.h"

using namespace Module1;

namespace output {

namespace {

QString filterWithoutFullBlanks(QString text)
{
    return text.remove(QChar(0x3000));
}

bool filterClassOptionMatches(const ModelValues& m, const PrintWindowState& s, const PrintViewState& v)
{
    const QString line = filterWithoutFullBlanks(v.mRecordClassLine);
    // "0712" is grade 7, class 12; an incomplete code at the end is ignored. Names are compared
    // because the record holds its class as text.
    for (qsizetype i = 0; i + 4 <= v.mRecordFilterCodes.size(); i += 4) {
        // Inside the loop, so even this option matches nothing when no class code is given.
        if (s.OptQx == 1)
            return true;
        const int grade = platform::ValInt(v.mRecordFilterCodes.mid(i, 2));
        const int cls = platform::ValInt(v.mRecordFilterCodes.mid(i + 2, 2));
        if (filterWithoutFullBlanks(recordFilterClassName(m, grade, cls)) == line)
            return true;
    }
    return false;
}

bool filterCodeOptionMatches(const PrintViewState& v, int code)
{
    // Without chosen codes, only a record whose code is 0 matches.
    if (v.mRecordFilterCodes.isEmpty())
        return code == 0;
    for (qsizetype i = 0; i + 3 <= v.mRecordFilterCodes.size(); i += 3)
        if (platform::ValInt(v.mRecordFilterCodes.mid(i, 3)) == code)
            return true;
    return false;
}

void filterCountTeacher(std::array<int, 1000>& counts, int teacher)
{
    // Codes outside 0 to 999 have no counter and are skipped.
    if (teacher >= 0 && teacher < static_cast<int>(counts.size()))
        ++counts[static_cast<std::size_t>(teacher)];
}

} // namespace

QString recordFilterClassName(const ModelValues& m, int grade, int cls)
{
    // The grade is checked first, so gClassesPerGrade is never read for a grade out of range.
    if (grade < m.gFirstGrade || grade > m.gLastGrade || cls < 1 || cls > m.gClassesPerGrade(grade))
        return QStringLiteral("已删班");
    return m.gClassNames(grade, cls);
}

bool Pdsfbx(
    const ModelValues& m, const PrintWindowState& s, PrintViewState& v, const RecordLessonCodes& lesson)
{
    bool match = false;
    switch (s.OptXzjlfs) {
    case 0:
        match = filterClassOptionMatches(m, s, v);
        break;
    case 1:
        match = m.gRangeStartDate <= v.mRecordArrangedDate && v.mRecordArrangedDate <= m.gRangeEndDate;
        break;
    case 2:
        // Both ends must lie in the range: for days 1 to 10, a record from 8 to 12 fails.
        match = m.gRangeStartDate <= v.mRecordStartDate && v.mRecordStartDate <= m.gRangeEndDate
            && m.gRangeStartDate <= v.mRecordEndDate && v.mRecordEndDate <= m.gRangeEndDate;
        break;
    case 3:
        match = filterCodeOptionMatches(v, lesson.oldCourse);
        break;
    case 4:
        match = filterCodeOptionMatches(v, lesson.oldTeacher);
        break;
    case 5:
        match = filterCodeOptionMatches(v, lesson.oldRoom);
        break;
    case 6:
        match = filterCodeOptionMatches(v, lesson.newCourse);
        break;
    case 7:
        match = filterCodeOptionMatches(v, lesson.newTeacher);
        break;
    default: // none of 0 to 7 chosen: "按新教室"
        match = filterCodeOptionMatches(v, lesson.newRoom);
        break;
    }
    if (match) {
        // The counts add up over calls and are not reset here, so testing a record twice counts it
        // twice.
        filterCountTeacher(v.mRecordOldTeacherCounts, lesson.oldTeacher);
        filterCountTeacher(v.mRecordNewTeacherCounts, lesson.newTeacher);
    }
    return match;
}

} // namespace output
