// Page ⑦'s unified lessons without widgets, and the save that rewrites the timetable file after they
// changed.
#include "setup/ConditionsUnified.h"

#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/FilePairSave.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "core/UnifiedLessonPlacement.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/TimetableView.h"
#include "setup/ConditionsWindow.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace setup {

using namespace Module1;

namespace {

// Class codes are two digits of grade and two of class; this one stands for the whole school in
// the class and scope fields.
const QString kWholeSchool = QStringLiteral("0000");
// Fills a teacher or room field that names no one, so that the field is not left empty.
const QString kNobody = QStringLiteral("000");

// Sorts, drops duplicates and codes below 1, and joins the rest at fixed width: 12, 3, 3 at width
// 3 give "003012". The same selection thus gives the same text in whatever order it was made; with
// nothing left the result is empty.
QString packedCodes(QList<int> codes, int width)
{
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    QString packed;
    for (int c : codes)
        if (c > 0)
            packed += NumberZeroPadded(width, c);
    return packed;
}

// The reverse of packedCodes, except that a code 0 is kept, so callers that want real codes must
// filter it.
QList<int> codesOf(const QString& packed, int width)
{
    QList<int> codes;
    for (const QString& code : PackedItems(packed, width))
        codes << platform::ValInt(code);
    return codes;
}

// The range test comes before the index, so a grade outside the school counts as having no
// classes.
int classCountOfGrade(int g)
{
    return g >= gFirstGrade && g <= gLastGrade ? gClassesPerGrade[g] : 0;
}

std::vector<ClassCode> allClassesOfSchool()
{
    std::vector<ClassCode> out;
    // The test g >= 1 ends the loop at once while the first grade is still 0.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
        for (int c = 1; c <= classCountOfGrade(g); ++c)
            out.push_back({ g, c });
    return out;
}

// The classes of a gUnifiedLessons class field: every class for "0000", a whole grade for a code of class 0.
std::vector<ClassCode> classesOfLessonField(const QString& field)
{
    if (field == kWholeSchool)
        return allClassesOfSchool();
    std::vector<ClassCode> out;
    for (const QString& code : PackedItems(field, 4)) {
        const int g = platform::ValInt(code.left(2));
        const int c = platform::ValInt(code.mid(2, 2));
        // "0301" is class 1 of grade 3, while "0300" is expanded to as many classes as grade 3 has
        // now.
        if (c > 0)
            out.push_back({ g, c });
        else
            for (int k = 1; k <= classCountOfGrade(g); ++k)
                out.push_back({ g, k });
    }
    return out;
}

// Gives 0 for a class outside the table as well as for one without a head teacher, so callers need
// only test for a positive code.
int headTeacherOf(const ClassCode& k)
{
    return gHeadTeacher.inBounds({ k.grade, k.cls }) ? gHeadTeacher(k.grade, k.cls) : 0;
}

// The teachers a unified lesson of these classes and teacher field takes.
std::set<int> teachersOfLesson(const QString& field, const std::vector<ClassCode>& classes)
{
    std::set<int> out;
    // The head-teacher marker holds no codes and is resolved through the lesson's classes; any
    // other text is read as three-digit codes, where "000" adds nobody.
    if (field == QString::fromUtf16(conditionsfile::kHeadTeachers)) {
        for (const ClassCode& k : classes)
            if (headTeacherOf(k) > 0)
                out.insert(headTeacherOf(k));
    } else {
        for (int t : codesOf(field, 3))
            if (t > 0)
                out.insert(t);
    }
    return out;
}

bool sharesAny(const std::set<int>& a, const std::set<int>& b)
{
    return std::any_of(a.begin(), a.end(), [&](int x) { return b.count(x) > 0; });
}

} // namespace

// The whole school takes precedence over grades, and grades over single classes. The list comes
// out in order of grade and class without duplicates; std::unique removes only neighbours, hence
// the sort before it.
std::vector<ClassCode> classesOfChoice(const UnifiedLessonChoice& choice)
{
    if (choice.wholeSchool)
        return allClassesOfSchool();
    std::vector<ClassCode> out;
    if (!choice.grades.isEmpty()) {
        for (int g : choice.grades)
            for (int c = 1; c <= classCountOfGrade(g); ++c)
                out.push_back({ g, c });
    } else {
        out = choice.classes;
    }
    std::sort(out.begin(), out.end(), [](const ClassCode& a, const ClassCode& b) {
        return a.grade != b.grade ? a.grade < b.grade : a.cls < b.cls;
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Turns a choice into the text fields the model stores. The kind follows from the scope: 5 or 6
// for the whole school with or without head teachers, 7 for grades, 8 for single classes.
UnifiedLesson unifiedLessonOf(const UnifiedLessonChoice& choice)
{
    UnifiedLesson l;
    if (choice.wholeSchool) {
        l.kind = choice.headTeachers ? QStringLiteral("5") : QStringLiteral("6");
        l.classes = kWholeSchool;
        l.scope = kWholeSchool;
    } else {
        for (const ClassCode& k : classesOfChoice(choice))
            l.classes += NumberZeroPadded(2, k.grade) + NumberZeroPadded(2, k.cls);
        if (!choice.grades.isEmpty()) {
            l.kind = QStringLiteral("7");
            // For kind 7 the class field lists each class while the scope keeps the grades: grade
            // 3 with two classes gives classes "03010302" and scope "0300".
            for (const QString& g : PackedItems(packedCodes(choice.grades, 2), 2))
                l.scope += g + QStringLiteral("00");
        } else {
            l.kind = QStringLiteral("8");
            l.scope = l.classes;
        }
    }
    l.periods = packDayPeriods(choice.periods);
    // A negative course, meaning none chosen, is written as "000"; unifiedLessonConfirmable turns
    // such a choice down beforehand.
    l.course = NumberZeroPadded(3, std::max(choice.course, 0));
    if (choice.headTeachers) {
        l.teachers = QString::fromUtf16(conditionsfile::kHeadTeachers);
    } else {
        l.teachers = packedCodes(choice.teachers, 3);
        if (l.teachers.isEmpty())
            l.teachers = kNobody;
    }
    l.room = packedCodes(choice.rooms, 3);
    if (l.room.isEmpty())
        l.room = kNobody;
    return l;
}

// Reads a stored lesson back into a choice for editing; a number outside the list gives an empty
// choice.
UnifiedLessonChoice unifiedLessonChoiceOf(int i)
{
    UnifiedLessonChoice c;
    if (i < 1 || i > gUnifiedLessonCount || !gUnifiedLessons.inBounds({ 6, i }))
        return c;
    const QString kind = gUnifiedLessons(1, i);
    if (gUnifiedLessons(2, i) == kWholeSchool) {
        c.wholeSchool = true;
    } else if (kind == QStringLiteral("7")) {
        // The grades come from the scope, because the class field of this kind lists single
        // classes and no longer shows that whole grades were chosen.
        for (const QString& code : PackedItems(gUnifiedLessonScopes[i], 4))
            c.grades << platform::ValInt(code.left(2));
    } else {
        c.classes = classesOfLessonField(gUnifiedLessons(2, i));
    }
    const QString& teachers = gUnifiedLessons(5, i);
    if (teachers == QString::fromUtf16(conditionsfile::kHeadTeachers))
        c.headTeachers = true;
    else if (teachers == kNobody)
        c.teachers << 0;
    else
        c.teachers = codesOf(teachers, 3);
    c.course = platform::ValInt(gUnifiedLessons(4, i));
    // A lesson without a room leaves the list empty, which is enough since a room is not needed to
    // confirm.
    if (gUnifiedLessons(6, i) != kNobody)
        for (int r : codesOf(gUnifiedLessons(6, i), 3))
            if (r > 0)
                c.rooms << r;
    c.periods = unpackDayPeriods(gUnifiedLessons(3, i));
    return c;
}

bool unifiedScopeChosen(const UnifiedLessonChoice& choice)
{
    return choice.wholeSchool || !choice.grades.isEmpty() || !choice.classes.empty();
}

// Deleting needs no selection at all. Adding and changing need a scope, a teacher choice, a course
// (0 counts as one) and at least one period; any other mode is never confirmable.
bool unifiedLessonConfirmable(const QString& mode, const UnifiedLessonChoice& choice)
{
    if (mode == QStringLiteral("删除"))
        return true;
    if (mode != QStringLiteral("添加") && mode != QStringLiteral("修改"))
        return false;
    return unifiedScopeChosen(choice) && (choice.headTeachers || !choice.teachers.isEmpty())
        && choice.course >= 0 && !choice.periods.empty();
}

// Tests the cell against the other unified lessons, then the teacher blocks, then the course's
// period mask. The order matters: a clash returns Taken before the milder Avoided can be reported.
UnifiedCellState unifiedCellState(const UnifiedLessonChoice& choice, int exceptLesson, int day, int period)
{
    // Day 2, period 3 gives "0203", the four-digit form in which lessons and blocks keep their
    // periods.
    const QString code = NumberZeroPadded(2, day) + NumberZeroPadded(2, period);
    const std::vector<ClassCode> classes = classesOfChoice(choice);
    std::set<int> teachers;
    // Code 0, the choice of nobody, is left out, otherwise two lessons without teachers would seem
    // to share one.
    for (int t : choice.teachers)
        if (t > 0)
            teachers.insert(t);
    if (choice.headTeachers)
        for (const ClassCode& k : classes)
            if (headTeacherOf(k) > 0)
                teachers.insert(headTeacherOf(k));

    for (int j = 1; j <= gUnifiedLessonCount && gUnifiedLessons.inBounds({ 6, j }); ++j) {
        // The lesson being edited is passed over, as it would otherwise clash with its own old
        // periods.
        if (j == exceptLesson || !PackedListContains(gUnifiedLessons(3, j), code, 4))
            continue;
        const std::vector<ClassCode> theirs = classesOfLessonField(gUnifiedLessons(2, j));
        for (const ClassCode& k : theirs)
            if (std::find(classes.begin(), classes.end(), k) != classes.end())
                return UnifiedCellState::Taken;
        // The other lesson's teachers are resolved with its own classes, since its field may hold
        // the head-teacher marker.
        if (sharesAny(teachers, teachersOfLesson(gUnifiedLessons(5, j), theirs)))
            return UnifiedCellState::Taken;
    }
    for (int e = 1; e <= gTeacherBlockCount && gTeacherBlocks.inBounds({ 4, e }); ++e) {
        // Blocks whose fourth field begins with "年级" are passed over, so that text is never read
        // as teacher codes below.
        if (!PackedListContains(gTeacherBlocks(1, e), code, 4)
            || gTeacherBlocks(4, e).startsWith(QStringLiteral("年级")))
            continue;
        const QString& everyone = gTeacherBlocks(3, e);
        // A block for all teachers takes the cell only if the choice names at least one; a lesson
        // without teachers passes.
        if (everyone == QString::fromUtf16(conditionsfile::kAllTeachers) && !teachers.empty())
            return UnifiedCellState::Taken;
        // The comparison uses the head teachers of the whole school, not just those of the chosen
        // classes, so a head teacher picked by code is found too.
        if (everyone == QString::fromUtf16(conditionsfile::kAllHeadTeachers)
            && sharesAny(teachers,
                teachersOfLesson(QString::fromUtf16(conditionsfile::kHeadTeachers), allClassesOfSchool())))
            return UnifiedCellState::Taken;
        if (sharesAny(teachers, teachersOfLesson(gTeacherBlocks(4, e), {})))
            return UnifiedCellState::Taken;
    }
    // The mask is indexed by period alone, so it holds alike for each day. Periods count from 1
    // and the text from 0; a period beyond its end is not avoided.
    if (choice.course >= 0 && gCoursePeriodMask.inBounds({ choice.course })) {
        const QString& mask = gCoursePeriodMask[choice.course];
        if (period >= 1 && period <= mask.size() && mask[period - 1] == QLatin1Char('0'))
            return UnifiedCellState::Avoided;
    }
    return UnifiedCellState::Free;
}

namespace {

// Takes the course-and-grade items of the unified lessons out of gTeacherCourseGrades, once each, so that
// counting the lessons again adds them back once.
void takeOutUnifiedCourseGrades()
{
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        const QString item = UnifiedLessonCourseGradeItem(i);
        if (item.isEmpty())
            continue;
        for (int t : codesOf(gUnifiedLessons(5, i), 3)) {
            if (!gTeacherCourseGrades.inBounds({ t }))
                continue;
            QString& items = gTeacherCourseGrades[t];
            // Moving by the item's own length compares whole items, so a match cannot straddle two
            // neighbours; this relies on the items having equal length.
            for (qsizetype at = 0; at + item.size() <= items.size(); at += item.size())
                if (QStringView(items).mid(at, item.size()) == item) {
                    items.remove(at, item.size());
                    // One removal per teacher and lesson; further equal items are left alone.
                    break;
                }
        }
    }
}

void setUnifiedLesson(int i, const UnifiedLesson& l)
{
    gUnifiedLessons(1, i) = l.kind;
    gUnifiedLessons(2, i) = l.classes;
    gUnifiedLessons(3, i) = l.periods;
    gUnifiedLessons(4, i) = l.course;
    gUnifiedLessons(5, i) = l.teachers;
    gUnifiedLessons(6, i) = l.room;
    // UnifiedLesson has no value for column 7, so it is emptied and nothing of the lesson that
    // held this slot before remains.
    gUnifiedLessons(7, i).clear();
    gUnifiedLessonScopes[i] = l.scope;
}

} // namespace

void addUnifiedLesson(const UnifiedLesson& lesson)
{
    // Must come before the count and the fields change, as it reads the lessons still stored;
    // TallyUnifiedLessons afterwards counts the new list. Replacing and removing follow the same
    // order.
    takeOutUnifiedCourseGrades();
    ++gUnifiedLessonCount;
    // The tables may be larger than the count, since removing a lesson does not shrink them; they
    // grow only when the new slot is missing, and keep the earlier lessons.
    if (!gUnifiedLessons.inBounds({ 7, gUnifiedLessonCount }))
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, gUnifiedLessonCount } });
    if (!gUnifiedLessonScopes.inBounds({ gUnifiedLessonCount }))
        gUnifiedLessonScopes.redimPreserve({ { 1, gUnifiedLessonCount } });
    setUnifiedLesson(gUnifiedLessonCount, lesson);
    TallyUnifiedLessons();
    markUnifiedLessonsChanged();
}

void replaceUnifiedLesson(int i, const UnifiedLesson& lesson)
{
    if (i < 1 || i > gUnifiedLessonCount)
        return;
    // Once the new fields are written, the old course and teachers could no longer be looked up.
    takeOutUnifiedCourseGrades();
    setUnifiedLesson(i, lesson);
    TallyUnifiedLessons();
    markUnifiedLessonsChanged();
}

void removeUnifiedLesson(int i)
{
    if (i < 1 || i > gUnifiedLessonCount)
        return;
    takeOutUnifiedCourseGrades();
    // Later lessons move down one place: removing 2 of 4 turns 3 into 2 and 4 into 3. Lesson
    // numbers held elsewhere, such as list positions, are then out of date.
    for (int k = i; k < gUnifiedLessonCount; ++k) {
        for (int col = 1; col <= 7; ++col)
            gUnifiedLessons(col, k) = gUnifiedLessons(col, k + 1);
        gUnifiedLessonScopes[k] = gUnifiedLessonScopes[k + 1];
    }
    // After the shift the last slot still holds a copy of its lesson, so it is emptied before the
    // count drops.
    for (int col = 1; col <= 7; ++col)
        gUnifiedLessons(col, gUnifiedLessonCount).clear();
    gUnifiedLessonScopes[gUnifiedLessonCount].clear();
    --gUnifiedLessonCount;
    TallyUnifiedLessons();
    markUnifiedLessonsChanged();
}

// The number is padded to three places so the names align; a course code outside the table leaves
// the number alone. The caller must pass a stored lesson's number, as i is not checked.
QString unifiedLessonListItem(int i)
{
    const int course = platform::ValInt(gUnifiedLessons(4, i));
    return NumberBlankPadded(3, i)
        + (course >= 0 && course < gCourseCount ? gCourseShortNames[course] : QString());
}

void markUnifiedLessonsChanged()
{
    // Makes the next saveConditionsAndTimetable rewrite an existing timetable file as well.
    gUnifiedChangedSinceSave = true;
}
bool unifiedLessonsChanged()
{
    return gUnifiedChangedSinceSave;
}
void forgetUnifiedLessonsChanged()
{
    gUnifiedChangedSinceSave = false;
}

namespace {

// Every class cell of a unified lesson emptied on both layers.
void clearUnifiedClassCells()
{
    for (const ClassCode& k : allClassesOfSchool())
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                for (int layer = 1; layer <= 2; ++layer) {
                    if (!gClassTimetable.inBounds({ layer, d, p, k.grade, k.cls }))
                        continue;
                    QString& cell = gClassTimetable(layer, d, p, k.grade, k.cls);
                    // Cells are judged by their own content, not by the lesson list, so cells left
                    // by a removed or moved lesson go too.
                    if (ParseClassCell(cell).isUnified())
                        cell.clear();
                }
}

// The timetables in memory as they were before the rewrite.
struct TimetablesInMemory {
    // The initialisers copy when the object is created, so it has to be made before anything is
    // loaded.
    decltype(gModel.gClassTimetable) classes = gClassTimetable;
    decltype(gModel.gTeacherTimetable) teachers = gTeacherTimetable;
    decltype(gModel.gRoomTimetable) rooms = gRoomTimetable;
    decltype(gModel.gClassScheduled) scheduled = gClassScheduled;
    int scheduledCount = gScheduledClassCount;
    // Restores these five and nothing else; other model state changed in the meantime stays
    // changed.
    void putBack() const
    {
        gClassTimetable = classes;
        gTeacherTimetable = teachers;
        gRoomTimetable = rooms;
        gClassScheduled = scheduled;
        gScheduledClassCount = scheduledCount;
    }
};

} // namespace

// Saves the conditions alone, or, after a change to the unified lessons with a timetable file
// present, both files together. The rewrite loads the timetable, backs it up, exchanges the
// unified cells and saves the pair. A failure after loading puts the timetables in memory back and
// returns false with the change still marked.
bool saveConditionsAndTimetable()
{
    const bool rewrite
        = unifiedLessonsChanged() && !gTimetablePath.isEmpty() && QFileInfo::exists(gTimetablePath);
    // Without the right to save or with a value the file cannot hold, the conditions save refuses with its
    // message and neither file is touched.
    if (!rewrite || gUsagePasswordState != 2 || !ConditionsFileProblems().isEmpty()) {
        const bool saved = SaveConditionsFile();
        // When a rewrite was due but not possible, the mark stays, so a later save can still bring
        // the timetable into line.
        if (saved && !rewrite)
            forgetUnifiedLessonsChanged();
        return saved;
    }
    // The rewrite starts from the timetable file: an open scheduling window writes its changes there
    // first, so that none of them is lost.
    if (const auto& save = conditionsWindowLinks().saveSchedulingWindow; save && !save())
        return false;
    // Taken after the scheduling window has saved and before loading overwrites the tables.
    const TimetablesInMemory before;
    if (gClassesWithDataCount < gTotalClassCount)
        LoadClassData();
    if (!LoadTimetableFile(gTimetablePath).ok()) {
        before.putBack();
        ShowError(QStringLiteral(
            "　　课表文件读不出来，不能把修改后的统一课写入课表，全校条件文件和课表文件都没有保存！"));
        return false;
    }
    // The backup comes before any change to the cells; without the confirmation the rewrite ends
    // here and memory is restored.
    if (!ConfirmAfterBackup(BackupDataFile(gTimetablePath, QStringLiteral("修改统一课前自动")))) {
        before.putBack();
        return false;
    }
    // Clearing has to come first: done after placing, it would wipe the cells just filled.
    clearUnifiedClassCells();
    PlaceUnifiedLessons();
    {
        // The rebuild waits until the class cells have their final content. Session, view and
        // store live only in this block.
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
    }
    gTimetableWritePath = gTimetablePath;
    // The timetable file goes back to what it held when the conditions file cannot be written, so that it
    // still matches the old conditions file.
    const PairedSaveResult saved = SaveBothOrNeither(
        gTimetablePath, [] { return SaveTimetableFile(TimetableSaveForce::Forced).ok(); },
        [] { return SaveConditionsFile(); });
    if (!saved.saved) {
        // The message is only for the case where the timetable file keeps the new lessons while
        // the conditions do not; memory goes back either way.
        if (!saved.firstPutBack)
            ShowError(QStringLiteral("　　课表文件已按修改后的统一课保存，但全校条件文件没有保存！修改前的课"
                                     "表文件在备份文件夹中。"));
        before.putBack();
        return false;
    }
    // Reached only when both files are written; each earlier return leaves the mark set for
    // another attempt.
    forgetUnifiedLessonsChanged();
    return true;
}

} // namespace setup
