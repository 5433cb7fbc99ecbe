#include "schedule/TimetableStore.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/VbArray.h"
#include "platform/VbString.h"
#include "schedule/CellFields.h"

#include <algorithm>
#include <cstddef>

namespace schedule {

using namespace Module1;

namespace {

const QString kEdgeBlockMark = QStringLiteral("3");
const QString kPairBlock = QStringLiteral("4");

// The cell of a teacher or room timetable at the same place on layer 2 as `longTerm` on layer 1: one
// layer's worth of cells further on in the storage, when the table has a layer 2.
QString& temporaryCellOf(
    platform::VbArray<QString, 4>& table, QString& longTerm, int weekday, int period, int code)
{
    const auto& b = table.bounds();
    if (b[0].contains(2))
        return (&longTerm)[std::size_t(b[1].size()) * std::size_t(b[2].size()) * std::size_t(b[3].size())];
    return table(2, weekday, period, code); // raises error 9
}

// Writes the text into a teacher or room cell on the layer and, on layer 1, on layer 2 as well.
void setCellOnLayers(
    platform::VbArray<QString, 4>& table, int layer, int weekday, int period, int code, const QString& text)
{
    QString& cell = table(layer, weekday, period, code);
    cell = text;
    if (layer == 1)
        temporaryCellOf(table, cell, weekday, period, code) = text;
}

// A derived block written on a layer; the temporary layer follows a long-term block only where it holds no
// lesson of this week.
void setDerivedBlockCell(int layer, int weekday, int period, int teacher, const QString& text)
{
    QString& cell = gTeacherTimetable(layer, weekday, period, teacher);
    cell = text;
    if (layer == 1) {
        QString& temporary = temporaryCellOf(gTeacherTimetable, cell, weekday, period, teacher);
        if (temporary.isEmpty() || cells::isDerivedBlock(temporary))
            temporary = text;
    }
}

// Classes of a grade that the class timetable holds.
int classCountOf(int grade)
{
    if (!gClassesPerGrade.inBounds({ grade }))
        return 0;
    return std::min(gClassesPerGrade[grade], gClassTimetable.ubound(5));
}

// The pair partner of the teacher in row `pair` of a pair table, 0 when the teacher is not in that row.
int partnerIn(const IntArray2& table, int pair, int teacher)
{
    const int first = table(1, pair);
    const int second = table(2, pair);
    if (first == second)
        return 0;
    return teacher == first ? second : teacher == second ? first : 0;
}

int pairRows(const IntArray2& table, int pairs)
{
    return std::min(pairs, table.ubound(2));
}

// True when the teacher is named in some joint-teaching row, so that lessons of other teachers can put
// the teacher's cell to use.
bool teachesJointly(int teacher)
{
    const int rows = std::min(gJointTeachingCount, gJointTeaching.ubound(2));
    for (int r = 1; r <= rows; ++r)
        if (gJointTeaching(4, r) == teacher)
            return true;
    return false;
}

// The class cells of a grade at one time, class 1 first: they lie side by side in the storage. Null when
// the grade has no class there.
const QString* gradeRow(int layer, int weekday, int period, int grade, int classes)
{
    return classes >= 1 ? &gClassTimetable(layer, weekday, period, grade, 1) : nullptr;
}

bool takesPartInRule(int course, int type)
{
    if (!gCourseRuleCodes.inBounds({ course }))
        return false;
    const QString& codes = gCourseRuleCodes[course];
    return codes.size() >= type && codes.at(type - 1) > u'0';
}

// The period that teacher rule list 1 or 2 pairs with `period`, where the list's teachers are not to
// teach both: the list's other period when `period` is one of its two, 0 when it is neither or when the
// two do not both lie in the day's periods. List 1 holds the last morning and the first afternoon period,
// list 2 the last afternoon and the first evening period; when the earlier parts fill the day there is
// no later period to block.
int otherPeriodOfRuleList(int list, int period)
{
    const int first = list == 1 ? gMorningPeriods : gMorningPeriods + gAfternoonPeriods;
    const int second = first + 1;
    if (first < 1 || second > kMaxPeriodIndex)
        return 0;
    return period == first ? second : period == second ? first : 0;
}

} // namespace

TimetableStore::TimetableStore(SchedulingSession& session, TimetableView& view)
    : m_session(session)
    , m_view(view)
{
}

// ---- Codes, rules and cells -------------------------------------------------------------------------------

bool TimetableStore::inRuleList(int list, int teacher)
{
    const int count = gTeacherRuleCounts[list];
    if (count <= 0)
        return false;
    if (count == gTeacherCount)
        return true; // the list is the whole staff
    const int last = std::min(count, gTeacherRuleMembers.ubound(2));
    if (last < 1)
        return false;
    // The members of a list lie side by side in the storage: read from its first one.
    const int* members = &gTeacherRuleMembers(list, 1);
    if (!gTeacherRuleMembers.inBounds({ list, last }))
        members = nullptr;
    for (int i = 1; i <= last; ++i)
        if ((members ? members[i - 1] : gTeacherRuleMembers(list, i)) == teacher)
            return true;
    return false;
}

void TimetableStore::setTeacherCell(int layer, int weekday, int period, int teacher, const QString& text)
{
    setCellOnLayers(gTeacherTimetable, layer, weekday, period, teacher, text);
}

void TimetableStore::setRoomCell(int layer, int weekday, int period, int room, const QString& text)
{
    setCellOnLayers(gRoomTimetable, layer, weekday, period, room, text);
}

void TimetableStore::showInGridsOf(int code, int weekday, int period, const QString& text)
{
    for (int grid = 1; grid < m_session.mGridCount; ++grid)
        if (code > 0 && m_view.grids().gridTeacher(grid) == code)
            m_view.grids().Xskmrs(grid, weekday, period, text);
}

void TimetableStore::countSamePeriod(int Kch, int Nj, int Xq, int Jc, int delta)
{
    if (Kch < 0)
        return;
    // Most courses are items of neither rule: their lists are empty, and the rule codes need no reading.
    const auto course = std::size_t(Kch);
    const auto& gradeItems = m_session.gradeRuleItemsOfCourse;
    const auto& schoolItems = m_session.schoolRuleItemsOfCourse;
    if (course < gradeItems.size() && !gradeItems[course].empty() && takesPartInRule(Kch, 5))
        for (const int item : gradeItems[course])
            m_session.mGradeSamePeriodClasses(item, Nj, Xq, Jc) += delta;
    if (course < schoolItems.size() && !schoolItems[course].empty() && takesPartInRule(Kch, 6))
        for (const int item : schoolItems[course])
            m_session.mSchoolSamePeriodClasses(item, Xq, Jc) += delta;
}

QString TimetableStore::buildClassText(int course, int teacher, int room, int kind)
{
    return ClassCellText(course, teacher, room, QChar(char16_t(kind)));
}

// ---- Joint teaching ---------------------------------------------------------------------------------------

void TimetableStore::Sxhjrh(int Nj, int Bj, int Kch, int& Hjrh)
{
    if (gJointTeachingCount <= 0)
        return;
    const int rows = std::min(gJointTeachingCount, gJointTeaching.ubound(2));
    for (int r = 1; r <= rows; ++r) {
        if (gJointTeaching(1, r) == Nj && gJointTeaching(2, r) == Bj && gJointTeaching(3, r) == Kch) {
            Hjrh = gJointTeaching(4, r);
            return;
        }
        Hjrh = 0;
    }
}

int TimetableStore::jointTeacher(int Nj, int Bj, int Kch)
{
    int teacher = 0;
    Sxhjrh(Nj, Bj, Kch, teacher);
    return teacher;
}

// ---- Writing and erasing one lesson -----------------------------------------------------------------------

void TimetableStore::Sjjrbjshib(
    int Jsh, int Xq, int Jc, int Kch, int Jshih, int Nj, int Bj, int Cqls, Kept kept)
{
    if (Cqls == 1)
        m_session.noteClassWritten(Nj, Bj);
    if (isTeacher(Jsh)) {
        const QString lesson = teacherCellText(Kch, Nj, Bj, Jshih);
        // A teacher kept busy with another lesson still teaches this one: the blocks it implies go into
        // the free partner cells, as entering the class anew gives them.
        if (!kept.teacher)
            setTeacherCell(Cqls, Xq, Jc, Jsh, lesson);
        addBlocksAround(Cqls, Xq, Jc, Jsh, true);
        if (gJointTeachingCount > 0 && !kept.joint) {
            const int joint = jointTeacher(Nj, Bj, Kch);
            if (isTeacher(joint))
                setTeacherCell(Cqls, Xq, Jc, joint, lesson); // no blocks follow from a joint lesson
        }
    }
    // The room is taken whatever the course, "空课" included, as the load and the consistency check see it.
    if (Nj > 0 && Bj > 0 && isRoom(Jshih) && !kept.room)
        setRoomCell(Cqls, Xq, Jc, Jshih, roomCellText(Kch, Nj, Bj, Jsh));
    if (Cqls == 1 && Jc <= gRegularLastPeriod)
        countSamePeriod(Kch, Nj, Xq, Jc, 1);
}

void TimetableStore::Qrbjshibyjk(int Jsh, int Xq, int Jc, int Kch, int Jshih, int Nj, int Bj, int Cqls)
{
    const Erased erased { Xq, Jc, Nj, Bj, Kch };
    if (Cqls == 1)
        m_session.noteClassWritten(Nj, Bj);
    if (isTeacher(Jsh)) {
        releaseTeacherCell(Cqls, Jsh, erased);
        refreshAround(Cqls, Xq, Jc, Jsh, &erased);
    }
    if (gJointTeachingCount > 0) {
        const int joint = jointTeacher(Nj, Bj, Kch);
        if (isTeacher(joint) && joint != Jsh) {
            releaseTeacherCell(Cqls, joint, erased);
            refreshBlockCell(Cqls, Xq, Jc, joint, &erased);
        }
    }
    // Each layer's room cell is released where it holds this lesson, from that layer's class timetable.
    if (Nj > 0 && Bj > 0 && isRoom(Jshih))
        for (int layer = Cqls; layer <= (Cqls == 1 ? 2 : Cqls); ++layer)
            if (cells::holdsLesson(gRoomTimetable(layer, Xq, Jc, Jshih), Kch, Nj, Bj))
                gRoomTimetable(layer, Xq, Jc, Jshih) = lessonInRoom(layer, Xq, Jc, Jshih, &erased);
    if (Cqls == 1 && Jc <= gRegularLastPeriod)
        countSamePeriod(Kch, Nj, Xq, Jc, -1);
}

void TimetableStore::releaseTeacherCell(int layer, int teacher, const Erased& erased)
{
    // A unified lesson, a block or another class's lesson booked over this one stays where it is. An
    // erasure on the long-term layer reaches the temporary layer's cell only where that cell holds the
    // same lesson, and derives it from the temporary layer's class timetable: a lesson of this week
    // alone stays.
    for (int at = layer; at <= (layer == 1 ? 2 : layer); ++at) {
        QString& cell = gTeacherTimetable(at, erased.weekday, erased.period, teacher);
        if (cells::holdsLesson(cell, erased.course, erased.grade, erased.cls))
            cell = lessonOfTeacher(at, erased.weekday, erased.period, teacher, &erased);
    }
}

void TimetableStore::refreshTeacherBlocks(int layer, int weekday, int period, int teacher)
{
    if (isTeacher(teacher))
        refreshAround(layer, weekday, period, teacher, nullptr);
}

// ---- Derived blocks ---------------------------------------------------------------------------------------

void TimetableStore::addBlocksAround(int layer, int weekday, int period, int teacher, bool show)
{
    for (int list = 1; list <= 2; ++list) {
        const int other = otherPeriodOfRuleList(list, period);
        if (other == 0 || !inRuleList(list, teacher))
            continue;
        if (!gTeacherTimetable(layer, weekday, other, teacher).isEmpty())
            continue;
        setDerivedBlockCell(layer, weekday, other, teacher, kEdgeBlockMark);
        if (show && gCurrentGridIndex > 0)
            m_view.grids().Xskmrs(gCurrentGridIndex, weekday, other, QStringLiteral("■"));
    }
    const auto blockPartners = [&](const IntArray2& table, int pairs) {
        for (int pair = 1; pair <= pairRows(table, pairs); ++pair) {
            const int partner = partnerIn(table, pair, teacher);
            if (!isTeacher(partner) || !gTeacherTimetable(layer, weekday, period, partner).isEmpty())
                continue;
            setDerivedBlockCell(layer, weekday, period, partner, kPairBlock);
            if (show)
                showInGridsOf(partner, weekday, period, QStringLiteral("◆"));
        }
    };
    if (period == gMorningPeriods)
        blockPartners(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast);
    blockPartners(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod);
}

void TimetableStore::refreshAround(int layer, int weekday, int period, int teacher, const Erased* erased)
{
    refreshBlockCell(layer, weekday, period, teacher, erased);
    for (int list = 1; list <= 2; ++list) {
        const int other = otherPeriodOfRuleList(list, period);
        if (other != 0 && inRuleList(list, teacher))
            refreshBlockCell(layer, weekday, other, teacher, erased);
    }
    const auto refreshPartners = [&](const IntArray2& table, int pairs) {
        for (int pair = 1; pair <= pairRows(table, pairs); ++pair) {
            const int partner = partnerIn(table, pair, teacher);
            if (isTeacher(partner))
                refreshBlockCell(layer, weekday, period, partner, erased);
        }
    };
    if (period == gMorningPeriods)
        refreshPartners(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast);
    refreshPartners(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod);
}

QString TimetableStore::derivedBlock(int layer, int weekday, int period, int teacher) const
{
    return derivedBlockOf(layer, weekday, period, teacher, nullptr);
}

bool TimetableStore::hasDerivedBlock(int layer, int weekday, int period, int teacher) const
{
    const bool nearEdge = otherPeriodOfRuleList(1, period) != 0 || otherPeriodOfRuleList(2, period) != 0;
    const bool anyPair = (period == gMorningPeriods
                             && pairRows(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast) >= 1)
        || pairRows(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod) >= 1;
    if (!nearEdge && !anyPair)
        return false;
    return edgeRuleHolds(layer, weekday, period, teacher, nullptr)
        || pairRuleHolds(layer, weekday, period, teacher, nullptr);
}

bool TimetableStore::edgeRuleHolds(
    int layer, int weekday, int period, int teacher, const Erased* erased) const
{
    for (int list = 1; list <= 2; ++list) {
        const int other = otherPeriodOfRuleList(list, period);
        if (other != 0 && inRuleList(list, teacher)
            && teachesOwnLesson(layer, weekday, other, teacher, erased))
            return true;
    }
    return false;
}

bool TimetableStore::pairRuleHolds(
    int layer, int weekday, int period, int teacher, const Erased* erased) const
{
    const auto partnerTeaches = [&](const IntArray2& table, int pairs) {
        for (int pair = 1; pair <= pairRows(table, pairs); ++pair) {
            const int partner = partnerIn(table, pair, teacher);
            if (isTeacher(partner) && teachesOwnLesson(layer, weekday, period, partner, erased))
                return true;
        }
        return false;
    };
    return (period == gMorningPeriods
               && partnerTeaches(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast))
        || partnerTeaches(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod);
}

QString TimetableStore::derivedBlockOf(
    int layer, int weekday, int period, int teacher, const Erased* erased, const QString& current) const
{
    const bool edge = edgeRuleHolds(layer, weekday, period, teacher, erased);
    if (edge && current == kEdgeBlockMark)
        return current;
    const bool pair = pairRuleHolds(layer, weekday, period, teacher, erased);
    if (pair && current == kPairBlock)
        return current;
    // When both rules hold, the teacher's own rule comes first, as when the blocks are written.
    return edge ? kEdgeBlockMark : pair ? kPairBlock : QString();
}

void TimetableStore::refreshBlockCell(int layer, int weekday, int period, int teacher, const Erased* erased)
{
    const QString current = gTeacherTimetable(layer, weekday, period, teacher);
    if (!current.isEmpty() && !cells::isDerivedBlock(current))
        return; // a lesson, a unified lesson or a block of the teacher's requirements
    // A block that still holds keeps its digit.
    const QString wanted = derivedBlockOf(layer, weekday, period, teacher, erased, current);
    if (wanted == current)
        return;
    setDerivedBlockCell(layer, weekday, period, teacher, wanted);
    showInGridsOf(teacher, weekday, period, TeacherBlockGlyph(wanted));
}

// ---- What the class timetable gives -----------------------------------------------------------------------

bool TimetableStore::Erased::covers(
    int atWeekday, int atPeriod, int atGrade, int atClass, const QString& cell) const
{
    return atWeekday == weekday && atPeriod == period && atGrade == grade && atClass == cls
        && cells::classCourse(cell) == course;
}

bool TimetableStore::teachesOwnLesson(
    int layer, int weekday, int period, int teacher, const Erased* erased) const
{
    const auto ownLesson = [&](int grade, int cls) {
        const QString& cell = gClassTimetable(layer, weekday, period, grade, cls);
        return cells::isClassLesson(cell) && cells::classTeacher(cell) == teacher
            && !(erased && erased->covers(weekday, period, grade, cls, cell));
    };
    // Mostly the teacher's own cell names the class.
    const QString& held = gTeacherTimetable(layer, weekday, period, teacher);
    if (cells::isClassLessonForm(held)) {
        const int grade = cells::lessonGrade(held);
        const int cls = cells::lessonClass(held);
        if (grade >= gFirstGrade && grade <= gLastGrade && cls >= 1 && cls <= classCountOf(grade)
            && ownLesson(grade, cls))
            return true;
    }
    const cells::FieldDigits digits(teacher);
    for (int grade = gFirstGrade; grade <= gLastGrade; ++grade) {
        const int classes = classCountOf(grade);
        const QString* row = gradeRow(layer, weekday, period, grade, classes);
        for (int cls = 1; cls <= classes; ++cls) {
            const QString& cell = row[cls - 1];
            if (cells::classTeacherIs(cell, digits) && cells::isClassLesson(cell)
                && !(erased && erased->covers(weekday, period, grade, cls, cell)))
                return true;
        }
    }
    return false;
}

QString TimetableStore::lessonOfTeacher(
    int layer, int weekday, int period, int teacher, const Erased* erased) const
{
    const bool joint = gJointTeachingCount > 0 && teachesJointly(teacher);
    // Without joint teaching only the teacher's own lessons name him: their teacher field is compared first.
    const cells::FieldDigits digits(teacher);
    for (int grade = gLastGrade; grade >= gFirstGrade; --grade) {
        const int classes = classCountOf(grade);
        const QString* row = gradeRow(layer, weekday, period, grade, classes);
        for (int cls = classes; cls >= 1; --cls) {
            const QString& cell = row[cls - 1];
            if ((!joint && !cells::classTeacherIs(cell, digits)) || !cells::isClassLesson(cell))
                continue;
            // Only a lesson of the teacher's own, or with joint teaching any lesson, can name the teacher.
            const int own = cells::classTeacher(cell);
            if (!isTeacher(own) || (own != teacher && !joint))
                continue;
            if (erased && erased->covers(weekday, period, grade, cls, cell))
                continue;
            const int course = cells::classCourse(cell);
            if (own == teacher || (joint && jointTeacher(grade, cls, course) == teacher))
                return TeacherLessonCellText(course, grade, cls, cells::classRoom(cell));
        }
    }
    return {};
}

QString TimetableStore::lessonInRoom(int layer, int weekday, int period, int room, const Erased* erased) const
{
    for (int grade = gLastGrade; grade >= gFirstGrade; --grade) {
        const int classes = classCountOf(grade);
        const QString* row = gradeRow(layer, weekday, period, grade, classes);
        for (int cls = classes; cls >= 1; --cls) {
            const QString& cell = row[cls - 1];
            if (!cells::isClassLesson(cell) || cells::classRoom(cell) != room)
                continue;
            if (erased && erased->covers(weekday, period, grade, cls, cell))
                continue;
            return RoomLessonCellText(cells::classCourse(cell), grade, cls, cells::classTeacher(cell));
        }
    }
    return {};
}

} // namespace schedule
