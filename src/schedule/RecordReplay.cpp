#include "schedule/RecordReplay.h"

#include "core/CellCoding.h"
#include "core/DateRange.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/TimetableStore.h"

#include <algorithm>

namespace schedule {

using namespace Module1;
using namespace changes;
using platform::Code;

namespace {

constexpr int kTemporaryLayer = 2;

int gradeClasses(int grade)
{
    if (!gClassesPerGrade.inBounds({ grade }))
        return 0;
    return std::min(gClassesPerGrade[grade], gClassTimetable.ubound(5));
}

// The class line of a temporary-change record as it is looked up: a name that begins with a day numeral
// ("一（1）班") is held with a full-width blank in front.
QString classLineOf(const ChangeRecord& record, RecordFileKind kind)
{
    static const QString numerals = QStringLiteral("日一二三四五六七八九十");
    if (kind == RecordFileKind::TemporaryChanges && !record.classLine.isEmpty()
        && numerals.contains(record.classLine.at(0)))
        return QString(platform::kFullBlank) + record.classLine;
    return record.classLine;
}

void skip(ReplayOutcome& out, RecordFileKind kind, const ChangeRecord& record, const QString& reason)
{
    SkippedRecord s;
    s.kind = kind;
    s.number = record.number;
    s.firstLine = record.firstLine;
    s.unreadable = !record.readable;
    s.classLine = record.classLine;
    s.reason = reason;
    s.key = RecordWord(kind) + QLatin1Char('\n') + record.lines.join(QLatin1Char('\n')) + QLatin1Char('\n')
        + reason;
    out.skipped.push_back(std::move(s));
}

// A substitution of a unified lesson ("统一课序号" + its number): applied to the lesson itself, with every
// class that takes it, rather than to one class.
bool replayUnifiedSubstitution(
    TimetableStore& store, RecordFileKind kind, const ChangeRecord& record, ReplayOutcome& out)
{
    if (kind != RecordFileKind::Substitutions) {
        skip(out, kind, record, QStringLiteral("临时调课记录不能指明统一课"));
        return false;
    }
    for (const RecordedLesson& lesson : record.lessons)
        if (QString problem = RecordedLessonProblem(lesson); !problem.isEmpty()
            || !(problem = UnifiedSubstitutionProblem(record.unifiedLessonNumber(), lesson)).isEmpty()) {
            skip(out, kind, record, problem);
            return false;
        }
    for (const RecordedLesson& lesson : record.lessons) {
        QString classes;
        ApplySubstitutedUnifiedLesson(store, record.unifiedLessonNumber(), lesson, &classes);
        ++out.appliedLessons;
        gTempChangedClassList += classes;
    }
    return true;
}

bool replayRecord(TimetableStore& store, RecordFileKind kind, const ChangeRecord& record, ReplayOutcome& out)
{
    gRecordClassName = classLineOf(record, kind);
    if (!RecordConcernsChosenRange(record.startDate, record.endDate))
        return false;
    if (record.isUnifiedLesson())
        return replayUnifiedSubstitution(store, kind, record, out);
    int grade = 0, cls = 0;
    FindClassByName(gRecordClassName, grade, cls);
    if (grade < gFirstGrade || grade > gLastGrade || cls < 1 || cls > gradeClasses(grade)) {
        skip(out, kind, record,
            QStringLiteral("没有名为“") + platform::Trim(gRecordClassName)
                + QStringLiteral("”的班级（该班可能已改名或删除）"));
        return false;
    }
    // A class whose timetable is not finished has no temporary timetable to change.
    if (!gClassScheduled.inBounds({ grade, cls }) || gClassScheduled(grade, cls) <= 0)
        return false;
    // Every lesson is checked before the first is applied, so that a swap is never applied by half.
    for (const RecordedLesson& lesson : record.lessons)
        if (const QString problem = RecordedLessonProblem(lesson); !problem.isEmpty()) {
            skip(out, kind, record, problem);
            return false;
        }
    for (const RecordedLesson& lesson : record.lessons) {
        if (kind == RecordFileKind::TemporaryChanges) {
            ApplyChangedLesson(store, grade, cls, lesson);
        } else if (const QString refused = ApplySubstitutedLesson(store, grade, cls, lesson);
                   !refused.isEmpty()) {
            skip(out, kind, record, refused);
            return false;
        }
        ++out.appliedLessons;
        gTempChangedClassList += Code(grade, 2) + Code(cls, 2);
    }
    return true;
}

void replayFile(TimetableStore& store, RecordFileKind kind, const QString& path, ReplayOutcome& out)
{
    const RecordFile file = ReadRecordFile(path, kind);
    if (!file.readError.isEmpty()) {
        ChangeRecord whole;
        whole.readable = false;
        skip(out, kind, whole, file.readError);
        return;
    }
    for (const ChangeRecord& record : file.records) {
        if (!record.readable) {
            skip(out, kind, record, record.problem);
            continue;
        }
        replayRecord(store, kind, record, out);
    }
}

QString supportText(bool changesFile, bool substitutionsFile)
{
    QString files = gFileBasePath + QStringLiteral(".dat、");
    for (const char16_t* suffix : { u"_Rm.txt", u"_Qxsz.txt", u"_Bjsz.txt", u"_Kb.txt" })
        files += gFileBaseName + QString::fromUtf16(suffix) + QStringLiteral("、");
    if (changesFile)
        files += gFileBaseName + QStringLiteral("_Dk.txt、");
    if (substitutionsFile)
        files += gFileBaseName + QStringLiteral("_Daik.txt、");
    files.chop(1);
    return QStringLiteral("　　如果您无法查出原因，请把《") + QString::fromUtf16(kProductName)
        + QStringLiteral("》在文件夹") + gFileBasePath + QStringLiteral("自动产生的几个数据文件（") + files
        + QStringLiteral("，不要备份文件）传给") + gSupportContact + QStringLiteral("，寻求帮助。");
}

// One message for the records skipped that were not shown before in this run.
void showHints(const ReplayOutcome& out)
{
    QStringList lines;
    bool unreadableChanges = false, unreadableSubstitutions = false;
    for (const SkippedRecord& s : out.skipped) {
        if (gShownRecordHints.contains(s.key))
            continue;
        gShownRecordHints << s.key;
        const QString word = RecordWord(s.kind);
        if (s.number == 0) {
            lines << QStringLiteral("　　") + word + QStringLiteral("文件无法读取：") + s.reason;
        } else if (s.unreadable) {
            lines << QStringLiteral("　　第") + NumberText(s.number) + QStringLiteral("个") + word
                    + QStringLiteral("格式错误！（记录从第") + NumberText(s.firstLine)
                    + QStringLiteral("行开始）") + s.reason + QStringLiteral("。");
        } else {
            lines << QStringLiteral("　　第") + NumberText(s.number) + QStringLiteral("个") + word
                    + QStringLiteral("（") + platform::Trim(s.classLine)
                    + QStringLiteral("）不能用于临时课表：") + s.reason + QStringLiteral("。");
        }
        if (s.unreadable)
            (s.kind == RecordFileKind::TemporaryChanges ? unreadableChanges : unreadableSubstitutions) = true;
    }
    if (lines.isEmpty())
        return;
    lines << QStringLiteral("　　以上记录已跳过，其余记录照常用于临时课表。");
    if (unreadableChanges || unreadableSubstitutions) {
        lines << supportText(unreadableChanges, unreadableSubstitutions);
        ShowError(lines.join(QStringLiteral("\r\n")));
    } else {
        ShowInfo(lines.join(QStringLiteral("\r\n")));
    }
}

void replayTemporaryChanges(TimetableStore& store, ReplayOutcome& out)
{
    gTempChangedClassList.clear();
    replayFile(store, RecordFileKind::TemporaryChanges, gTempChangeRecordsPath, out);
    RemoveDuplicatePackedCodes(gTempChangedClassList, 4);
}

void replaySubstitutions(TimetableStore& store, ReplayOutcome& out)
{
    replayFile(store, RecordFileKind::Substitutions, gSubstitutionRecordsPath, out);
    RemoveDuplicatePackedCodes(gTempChangedClassList, 4);
}

} // namespace

bool RecordConcernsChosenRange(const QString& start, const QString& end)
{
    if (!gRangeStartDate.isEmpty())
        return start <= gRangeEndDate && end >= gRangeStartDate;
    const QString today = DateTextSlashed(platform::today());
    return start <= today && today <= end;
}

void CopyLongTermToTemporaryLayer()
{
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            for (int g = gFirstGrade; g <= gLastGrade; ++g)
                for (int c = 1; c <= gradeClasses(g); ++c)
                    if (gClassTimetable.inBounds({ 1, d, p, g, c }))
                        gClassTimetable(kTemporaryLayer, d, p, g, c) = gClassTimetable(1, d, p, g, c);
            for (int t = 1; t <= gTeacherCount; ++t)
                if (gTeacherTimetable.inBounds({ 1, d, p, t }))
                    gTeacherTimetable(kTemporaryLayer, d, p, t) = gTeacherTimetable(1, d, p, t);
            for (int r = 1; r <= gRoomCount; ++r)
                if (gRoomTimetable.inBounds({ 1, d, p, r }))
                    gRoomTimetable(kTemporaryLayer, d, p, r) = gRoomTimetable(1, d, p, r);
        }
}

QString RecordedLessonProblem(const RecordedLesson& l)
{
    if (l.weekday < gFirstWeekday || l.weekday > gLastWeekday || l.period < 1 || l.period > gPeriodsPerDay)
        return QStringLiteral("星期") + Code(l.weekday, 2) + QStringLiteral("第") + Code(l.period, 2)
            + QStringLiteral("节不在现在的课表中（每周天数或每天节数已改变）");
    for (const int teacher : { l.oldTeacher, l.newTeacher })
        if (teacher < 0 || teacher > gTeacherCount)
            return QStringLiteral("教师代码") + Code(teacher, 3)
                + QStringLiteral("超出了现有教师的代码（该教师可能已删除）");
    for (const int room : { l.oldRoom, l.newRoom })
        if (room < 0 || room > gRoomCount)
            return QStringLiteral("专用教室代码") + Code(room, 3)
                + QStringLiteral("超出了现有专用教室的代码（该教室可能已删除）");
    for (const int course : { l.oldCourse, l.newCourse })
        if (course < 0 || course > gCourseCount - 1)
            return QStringLiteral("课程代码") + Code(course, 3)
                + QStringLiteral("超出了现有课程的代码（该课程可能已删除）");
    return {};
}

void ApplyChangedLesson(TimetableStore& store, int grade, int cls, const RecordedLesson& l)
{
    QString& cell = gClassTimetable(kTemporaryLayer, l.weekday, l.period, grade, cls);
    const ClassCell before = ParseClassCell(cell);
    // The lesson there now leaves the teacher and room timetables; so does the lesson the record names,
    // where a teacher or room cell still holds it. The store only empties cells that hold that lesson.
    if (!before.isFree())
        store.Qrbjshibyjk(
            before.teacher, l.weekday, l.period, before.course, before.room, grade, cls, kTemporaryLayer);
    if (before.isFree() || before.teacher != l.oldTeacher || before.course != l.oldCourse
        || before.room != l.oldRoom)
        store.Qrbjshibyjk(
            l.oldTeacher, l.weekday, l.period, l.oldCourse, l.oldRoom, grade, cls, kTemporaryLayer);
    cell = ClassCellText(l.newCourse, l.newTeacher, l.newRoom, kKindOrdinary);
    store.Sjjrbjshib(l.newTeacher, l.weekday, l.period, l.newCourse, l.newRoom, grade, cls, kTemporaryLayer);
}

QString ApplySubstitutedLesson(TimetableStore& store, int grade, int cls, const RecordedLesson& l)
{
    QString& cell = gClassTimetable(kTemporaryLayer, l.weekday, l.period, grade, cls);
    const ClassCell before = ParseClassCell(cell);
    // A unified lesson is shared by several classes: its substitution goes to the lesson and every class
    // that takes it (a record written for one of its classes gives the same as one written for the lesson).
    if (before.isUnified()) {
        if (QString problem = UnifiedSubstitutionProblem(before.unifiedLesson, l); !problem.isEmpty())
            return problem;
        ApplySubstitutedUnifiedLesson(store, before.unifiedLesson, l);
        return {};
    }
    // The lesson's room is the one of the absent teacher's long-term lesson then (none without a lesson).
    const QString& absent = gTeacherTimetable(1, l.weekday, l.period, l.oldTeacher);
    const int room = absent.size() > 1 ? platform::ValInt(absent.right(3)) : 0;
    // Whatever the class cell holds now gives way (a free cell stays free): the substitute takes the
    // absent teacher's place there and in the teacher and room timetables.
    if (!before.isFree()) {
        store.Qrbjshibyjk(
            before.teacher, l.weekday, l.period, before.course, before.room, grade, cls, kTemporaryLayer);
        cell = ClassCellText(l.newCourse, l.newTeacher, room, before.kind)
            + QString(before.joinMarks, kJoinMark);
    }
    const QString& held = gTeacherTimetable(kTemporaryLayer, l.weekday, l.period, l.oldTeacher);
    if (cells::isClassLessonForm(held) && cells::lessonGrade(held) == grade
        && cells::lessonClass(held) == cls)
        store.Qrbjshibyjk(l.oldTeacher, l.weekday, l.period, cells::field(held, 0, 3),
            cells::field(held, 7, 3), grade, cls, kTemporaryLayer);
    store.Sjjrbjshib(l.newTeacher, l.weekday, l.period, l.newCourse, room, grade, cls, kTemporaryLayer);
    return {};
}

QString UnifiedSubstitutionProblem(int lessonNumber, const RecordedLesson& l)
{
    const QString number = Code(lessonNumber, 3);
    if (lessonNumber < 1 || lessonNumber > gUnifiedLessonCount
        || !gUnifiedLessons.inBounds({ 3, lessonNumber }))
        return QStringLiteral("没有序号为") + number + QStringLiteral("的统一课（该统一课可能已删除）");
    if (!PackedListContains(gUnifiedLessons(3, lessonNumber), Code(l.weekday, 2) + Code(l.period, 2), 4))
        return QStringLiteral("序号为") + number + QStringLiteral("的统一课不在")
            + DayPeriodText(l.weekday, l.period) + QStringLiteral("（该统一课的星期节次已改变）");
    return {};
}

void ApplySubstitutedUnifiedLesson(
    TimetableStore& /*store*/, int n, const RecordedLesson& l, QString* changedClasses)
{
    // The lesson's room is the one of the absent teacher's long-term lesson then, as for a class's lesson.
    const QString& longTerm = gTeacherTimetable(1, l.weekday, l.period, l.oldTeacher);
    const int room = longTerm.size() > 1 ? platform::ValInt(longTerm.right(3)) : 0;
    // The absent teacher gives the lesson up where he holds it on layer 2; the substitute takes it with
    // his course. The rooms keep the lesson: it is held where it was.
    QString& absent = gTeacherTimetable(kTemporaryLayer, l.weekday, l.period, l.oldTeacher);
    if (const TeacherCell held = ParseTeacherCell(absent);
        held.form == TeacherCell::Form::Unified && held.unifiedLesson == n)
        absent.clear();
    gTeacherTimetable(kTemporaryLayer, l.weekday, l.period, l.newTeacher)
        = TeacherUnifiedCellText(l.newCourse, n, room);
    // A grade's or some classes' lesson: each of its classes shows the course given. A lesson of the whole
    // school keeps its class cells.
    const QString kind = gUnifiedLessons(1, n);
    if (kind != u"7" && kind != u"8")
        return;
    auto change = [&](int g, int c) {
        if (!gClassTimetable.inBounds({ kTemporaryLayer, l.weekday, l.period, g, c }))
            return;
        QString& cell = gClassTimetable(kTemporaryLayer, l.weekday, l.period, g, c);
        const ClassCell held = ParseClassCell(cell);
        if (!held.isUnified() || held.unifiedLesson != n)
            return;
        cell.replace(0, 3, Code(l.newCourse, 3));
        if (changedClasses)
            *changedClasses += Code(g, 2) + Code(c, 2);
    };
    for (const QString& code : PackedItems(gUnifiedLessons(2, n), 4)) {
        const int g = platform::ValInt(code.left(2));
        const int c = platform::ValInt(code.mid(2, 2));
        if (c != 0)
            change(g, c);
        else // a whole grade
            for (int k = 1; k <= gradeClasses(g); ++k)
                change(g, k);
    }
}

ReplayOutcome ApplyTemporaryChangeRecords(TimetableStore& store)
{
    ReplayOutcome out;
    replayTemporaryChanges(store, out);
    showHints(out);
    return out;
}

ReplayOutcome ApplySubstitutionRecords(TimetableStore& store)
{
    ReplayOutcome out;
    replaySubstitutions(store, out);
    showHints(out);
    return out;
}

ReplayOutcome RebuildTemporaryLayer(TimetableStore& store)
{
    ReplayOutcome out;
    CopyLongTermToTemporaryLayer();
    replayTemporaryChanges(store, out);
    replaySubstitutions(store, out);
    showHints(out);
    return out;
}

} // namespace schedule
