/*
 * Builds and edits the lists an invigilation window works with: subjects, classes, rooms, grades
 * and teachers. The school's shared tables are read to fill an InvigilationState, and every later
 * edit touches that state alone. loadInvigilationState comes first, since the editing functions
 * rely on its heading rows, selection flags and restore flags. List items are plain strings that
 * begin with a fixed-width code, and adding, removing and restoring all work by that code. Edits
 * that change rooms, classes or teachers mostly end in listsChanged, which drops derived notes and
 * recomputes the candidate count.
 */
#include "exams/InvigilationLists.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationLookups.h"
#include "platform/VbString.h"

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace exams {

namespace {

// The leading code of a list item, of the given width.
int itemCode(const QString& item, int width)
{
    // toInt gives 0 for a prefix that is not a number, so an item without a code never raises the
    // largest code found.
    return item.left(width).toInt();
}

// The next free code of a list: one more than the largest code listed.
int nextFreeCode(const QStringList& items, int width)
{
    // Starting from 0 gives an empty list the code 1. Gaps are not reused: codes 1, 2 and 5 lead
    // to 6.
    int largest = 0;
    for (const QString& item : items)
        largest = std::max(largest, itemCode(item, width));
    return largest + 1;
}

bool gradeHasClasses(int grade)
{
    // The bounds test must come first, as a grade outside the table would otherwise be used as an
    // index.
    return gClassesPerGrade.inBounds({ grade }) && gClassesPerGrade[grade] > 0;
}

int classesOf(int grade)
{
    return gradeHasClasses(grade) ? gClassesPerGrade[grade] : 0;
}

void removeFirstWithCode(QStringList& items, const QString& code)
{
    // Returning right after the removal keeps the loop from going on over shifted indexes. A code
    // that is not listed leaves the list as it was.
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(code)) {
            items.removeAt(i);
            return;
        }
}

// The date of the term's start as the date picker shows it, "yyyy/MM/dd".
QString pickerDate(const QString& text)
{
    const QDate d = text.isEmpty() ? QDate() : DateFromText(text);
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

} // namespace

QStringList examNames(int schoolType)
{
    QStringList names = { QStringLiteral("单元测验"), QStringLiteral("月考"), QStringLiteral("期中考试"),
        QStringLiteral("期末考试"), QStringLiteral("毕业考试"), QStringLiteral("初中入学考试"),
        QStringLiteral("初中毕业考试"), QStringLiteral("初中会考"), QStringLiteral("中考"),
        QStringLiteral("高中入学考试"), QStringLiteral("高中毕业考试"), QStringLiteral("质量检测"),
        QStringLiteral("第一次模拟考试"), QStringLiteral("第二次模拟考试"),
        QStringLiteral("高等学校入学考试"), QStringLiteral("成人高考"), QStringLiteral("自学考试"),
        QStringLiteral("学科竞赛") };
    // Drops positions 5 to 10, the six names from "初中入学考试" to "高中毕业考试", leaving 12 of the 18. The
    // positions are fixed, so a name inserted earlier in the list shifts what is erased.
    if (schoolType < 2 || schoolType == 7)
        names.erase(names.begin() + 5, names.begin() + 11);
    return names;
}

QStringList schoolSubjectItems()
{
    QStringList items;
    // Courses take the codes 1 to gCourseCount - 1, so the three combined subjects can go on from
    // gCourseCount. With gCourseCount at 10 the courses end at 009 and the combined ones are 010,
    // 011 and 012.
    for (int c = 1; c <= gCourseCount - 1; ++c)
        items << NumberZeroPadded(3, c) + gCourseNames[c];
    if (gSchoolType > 1 && gSchoolType != 7 && gSchoolType != 11) {
        items << NumberZeroPadded(3, gCourseCount) + QStringLiteral("综理");
        items << NumberZeroPadded(3, gCourseCount + 1) + QStringLiteral("综文");
        items << NumberZeroPadded(3, gCourseCount + 2) + QStringLiteral("综合");
    }
    return items;
}

QStringList schoolClassItems()
{
    // The code is two digits of grade and two of class, so class 3 of grade 7 starts with "0703".
    // Deleting and restoring rely on these four characters.
    QStringList items;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= classesOf(g); ++c)
            items << NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + gClassNames(g, c);
    return items;
}

QStringList schoolRoomItems()
{
    QStringList items;
    // One room per class, numbered on across the grades: with 3 classes in the first grade and 2
    // in the next, the second grade has rooms 004 and 005.
    int room = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= classesOf(g); ++c)
            items << NumberZeroPadded(3, ++room) + gClassNames(g, c);
    return items;
}

QStringList schoolGradeItems()
{
    QStringList items;
    // Grades without classes are left out, so a position in this list is not a grade number; only
    // the two-digit code tells the grade.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gradeHasClasses(g))
            items << NumberZeroPadded(2, g) + gGradeNames[g];
    return items;
}

void loadInvigilationState(InvigilationState& s)
{
    // Teachers: the shared names are read, never written.
    s.mTeacherCountAtOpen = gTeacherCount;
    s.mGridTeacherCount = gTeacherCount;
    s.gInvigilationTeacherBound = 0;
    s.growTeachers(gTeacherCount);
    // Row 0 is kept as the heading row, so that teacher t lands in row t and the number of
    // teachers is the row count less one.
    s.MSFGJs.resize(1);
    for (int t = 1; t <= gTeacherCount; ++t) {
        const QString name = gTeacherNames(0, t);
        s.mTeacherNames[static_cast<std::size_t>(t)] = name;
        s.mTeacherGridNames[static_cast<std::size_t>(t)] = name;
        s.MSFGJs.push_back({ t, name, QStringLiteral("0"), QStringLiteral("0") });
    }
    // One character per exam sequence, all "0" at the start; the length follows the mSequenceCount
    // the state already holds.
    for (QString& marks : s.mTeacherSequenceMarks)
        marks = QString(s.mSequenceCount, QLatin1Char('0'));
    s.mTeacherNameCount = s.mGridTeacherCount;
    s.mTeacherViewOrder.clear();
    s.mTeacherNameColours.assign(s.MSFGJs.size(), 0);
    s.mTeacherCurrentRow = 1;
    s.mTeacherCurrentColumn = 0;

    // Subjects, exam names.
    s.CmbKsmc = examNames(gSchoolType);
    s.examName = QStringLiteral("期中考试");
    const QStringList subjects = schoolSubjectItems();
    s.Cmb[0].items = subjects;
    s.LstKm = subjects;
    // Real codes start at 001, so "000" cannot clash with a subject.
    s.LstHbxk = QStringList { QStringLiteral("000无") } + subjects;

    // Grades, classes, rooms.
    const QStringList grades = schoolGradeItems();
    s.LstNj = grades;
    s.LstKsnj = QStringList { QStringLiteral("无") } + grades;
    s.LstHbnj = s.LstKsnj;
    // The flags run parallel to LstKsnj, entry by entry; whoever changes one must change the
    // other. Entry 0, "无", starts selected.
    s.LstKsnjSelected.assign(static_cast<std::size_t>(s.LstKsnj.size()), false);
    s.LstKsnjSelected[0] = true;
    s.Cmb[1].items = schoolClassItems();
    s.Cmb[2].items = schoolRoomItems();
    s.DTPicker1 = pickerDate(gTermStartDate);

    s.mSchoolRoomCount = gTotalClassCount;
    s.LstMbkcs.clear();
    for (int i = 1; i <= gTotalClassCount; ++i)
        s.LstMbkcs << QString::number(i);
    // Entry i reads i + 1, so index 1 is the "2" that matches mRoomsPerClass below. A single entry
    // gives index 0 and an empty list -1.
    s.LstMbkcsIndex = s.LstMbkcs.size() > 1 ? 1 : s.LstMbkcs.size() - 1;
    s.TxtQxzkcs = QString::number(s.mSchoolRoomCount);
    s.mRoomsPerClass = 2;
    s.mAutoRoomSize = 0;
    s.mTeachersAtQuota = 0;
    s.mInvigilatorsPerRoom = 2;
    s.mTableRowCount = 0;
    s.mRemovedClasses.clear();
    s.mRemovedRooms.clear();
    s.mRoomsRestoreOffered = true;
    s.mClassesRestoreOffered = true;
    // Has to follow the filling of the room list, whose size goes into the candidate count.
    listsChanged(s);

    for (int i = 0; i < 3; ++i)
        s.Cmb[static_cast<std::size_t>(i)].choose(
            s.Cmb[static_cast<std::size_t>(i)].items.isEmpty() ? -1 : 0);
    s.mNoPriorityPrompt = 1;

    // The tables: the invigilation table one class nine times over, its headings and print titles.
    s.MSFG.assign(static_cast<std::size_t>(gTotalClassCount) * 9 + 1, {});
    setInvigilationHeadings(s);
    // Copies row 0, so it must stay after the heading call.
    s.mInvigilationCells.assign(1, s.MSFG[0]);
    s.mCurrentRow = 1;
    s.mCurrentColumn = 0;
}

int roomCount(const InvigilationState& s)
{
    return static_cast<int>(s.Cmb[2].items.size());
}
int classCount(const InvigilationState& s)
{
    return static_cast<int>(s.Cmb[1].items.size());
}
bool gradeForm(const InvigilationState& s)
{
    return s.candidateSource != 0;
}

int classListCount(const InvigilationState& s)
{
    // Leaves out the leading "无" entry; "无" and three grades count as 3.
    return gradeForm(s) ? std::max(0, static_cast<int>(s.LstKsnj.size()) - 1) : classCount(s);
}

// Adds the text typed in a list's box as a new item, list 0 being subjects and 2 rooms; classes
// are refused. A refusal returns false after a message, and the list is changed only once all
// checks have passed.
bool Tj(InvigilationState& s, int list)
{
    ListBox& box = s.Cmb.at(static_cast<std::size_t>(list));
    if (list == 0 && box.text.size() > 6) {
        ShowError(QStringLiteral("科目名最多6个字！"));
        return false;
    }
    if (list == 1) {
        ShowError(
            QStringLiteral("不允许添加班级！如果有部分班级已被删除，可以按“恢复原有全部班级”按钮恢复。"));
        return false;
    }
    if (box.text.isEmpty()) {
        ShowError(QStringLiteral("请在框内输入内容！"));
        return false;
    }
    // A leading digit suggests the text still carries its code. Three characters are cut off so
    // the user can submit again: "005数学" becomes "数学".
    if (box.text[0] >= QLatin1Char('0') && box.text[0] <= QLatin1Char('9')) {
        ShowError(QStringLiteral("只需要输入名称，系统自动加代码！"));
        box.text = box.text.mid(3);
        return false;
    }
    if (HSfyygxm(s, list)) {
        ShowInfo(QStringLiteral("已有该项目！"));
        box.text.clear();
        return false;
    }
    // A new item gets the next free code, so that no two items share one.
    const QString item = NumberZeroPadded(3, nextFreeCode(box.items, 3)) + ToFullWidth(box.text);
    box.items << item;
    // Subjects appear in two more lists, which get the identical string so that it can be found
    // there by value. A new room instead changes the room count and the choices of rooms per
    // class.
    if (list == 0) {
        s.LstHbxk << item;
        s.LstKm << item;
    } else {
        s.mSchoolRoomCount = roomCount(s);
        refillRoomsPerClass(s);
        s.TxtQxzkcs = QString::number(s.mSchoolRoomCount);
    }
    box.text.clear();
    box.index = -1;
    return true;
}

bool deleteAllowed(const InvigilationState& s, int list)
{
    // The last class must stay. In the grade form the entry that must stay is "无", so the last
    // real grade may go.
    if (list == 1)
        return gradeForm(s) ? s.LstKsnj.size() > 1 : classCount(s) > 1;
    return !s.Cmb.at(static_cast<std::size_t>(list)).items.isEmpty();
}

bool deleteListItem(InvigilationState& s, int list)
{
    const bool grades = list == 1 && gradeForm(s);
    if (grades) {
        // Index 0 is "无" and cannot be deleted; the entry must also be selected.
        if (s.mListIndex < 1 || s.mListIndex >= s.LstKsnj.size()
            || !s.LstKsnjSelected[static_cast<std::size_t>(s.mListIndex)]) {
            ShowInfo(QStringLiteral("请在框内选择年级！"));
            return false;
        }
    } else if (s.Cmb.at(static_cast<std::size_t>(list)).text.isEmpty()) {
        ShowInfo(QStringLiteral("请在框内选择项目！"));
        return false;
    }
    if (!deleteAllowed(s, list))
        return false;

    if (grades) {
        s.LstKsnj.removeAt(s.mListIndex);
        s.LstKsnjSelected.erase(s.LstKsnjSelected.begin() + s.mListIndex);
        // The next grade slides into the freed position and gets selected; after deleting the last
        // entry the selection falls back to "无".
        const int at = s.mListIndex < s.LstKsnj.size() ? s.mListIndex : 0;
        s.LstKsnjSelected[static_cast<std::size_t>(at)] = true;
        listsChanged(s);
        return true;
    }

    ListBox& box = s.Cmb.at(static_cast<std::size_t>(list));
    // The box's own index wins; mListIndex serves when the box has none that is valid.
    const int at = box.index >= 0 && box.index < box.items.size() ? box.index : s.mListIndex;
    if (at < 0 || at >= box.items.size()) {
        ShowInfo(QStringLiteral("请在框内选择项目！"));
        return false;
    }
    s.mListIndex = at;
    const QString item = box.items[at];
    if (list == 0) {
        s.LstHbxk.removeAll(item);
    } else if (list == 1) {
        // Codes are joined without separators, so "07030801" means 0703 and 0801. restoreClasses
        // cuts the string in the same steps of four, and restoreRooms in steps of three.
        s.mRemovedClasses += item.left(4);
    } else {
        s.mRemovedRooms += item.left(3);
    }
    box.items.removeAt(at);
    box.choose(box.items.isEmpty() ? -1 : (s.mListIndex < box.items.size() ? s.mListIndex : 0));

    if (!gradeForm(s) && list != 0 && classCount(s) > 0) {
        // Rounds rooms per class to the nearest whole number, then turns it into a zero-based
        // index. 20 rooms for 8 classes give 2.5, rounded to 3, so index 2. 3 rooms for 8 classes
        // give 0, and the clamp below lifts the resulting -1 to index 0.
        const int i = static_cast<int>(std::floor(double(roomCount(s)) / classCount(s) + 0.5)) - 1;
        s.LstMbkcsIndex = std::min(std::max(i, 0), static_cast<int>(s.LstMbkcs.size()) - 1);
    }
    listsChanged(s);
    return true;
}

void chooseListItem(InvigilationState& s, int list, int index)
{
    // at() throws for a list outside the array, before the category table is indexed; that table
    // covers lists 0 to 2.
    ListBox& box = s.Cmb.at(static_cast<std::size_t>(list));
    box.choose(index);
    s.mListIndex = index;
    static const char16_t* const categories[] = { u"科目", u"班级", u"考场" };
    s.mFindCategory = QString::fromUtf16(categories[list]);
}

void Hfyyqbbj(InvigilationState& s)
{
    s.Cmb[1].items = schoolClassItems();
    s.Cmb[1].choose(s.Cmb[1].items.isEmpty() ? -1 : 0);
}

void Hfyyqbnj(InvigilationState& s)
{
    s.LstKsnj = QStringList { QStringLiteral("无") } + schoolGradeItems();
    s.LstKsnjSelected.assign(static_cast<std::size_t>(s.LstKsnj.size()), false);
    s.LstKsnjSelected[0] = true;
}

void restoreRooms(InvigilationState& s)
{
    ListBox& rooms = s.Cmb[2];
    // Works as a switch: one call brings back the full list, the next takes out again the rooms
    // recorded as removed. The record is kept, so the two can alternate.
    if (s.mRoomsRestoreOffered) {
        rooms.items = schoolRoomItems();
    } else {
        for (int i = 0; i + 3 <= s.mRemovedRooms.size(); i += 3)
            removeFirstWithCode(rooms.items, s.mRemovedRooms.mid(i, 3));
    }
    rooms.choose(rooms.items.isEmpty() ? -1 : 0);
    s.mRoomsRestoreOffered = !s.mRoomsRestoreOffered;
    listsChanged(s);
}

void restoreClasses(InvigilationState& s)
{
    // Removed grades are not recorded, so this form restores them all each time and leaves the
    // switch alone.
    if (gradeForm(s)) {
        Hfyyqbnj(s);
        return;
    }
    if (s.mClassesRestoreOffered) {
        Hfyyqbbj(s);
    } else {
        ListBox& classes = s.Cmb[1];
        for (int i = 0; i + 4 <= s.mRemovedClasses.size(); i += 4) {
            // The last class of the exam stays, as it does when deleted by hand.
            if (classes.items.size() <= 1)
                break;
            removeFirstWithCode(classes.items, s.mRemovedClasses.mid(i, 4));
        }
        classes.choose(classes.items.isEmpty() ? -1 : 0);
    }
    s.mClassesRestoreOffered = !s.mClassesRestoreOffered;
}

void refillRoomsPerClass(InvigilationState& s)
{
    s.LstMbkcs.clear();
    for (int i = 1; i <= roomCount(s); ++i)
        s.LstMbkcs << QString::number(i);
    s.LstMbkcsIndex = s.LstMbkcs.size() > 1 ? 1 : s.LstMbkcs.size() - 1;
}

void listsChanged(InvigilationState& s)
{
    s.mRoomExamTeacherNotes.clear();
    // Val reads the number typed as text, and rounding comes after the multiplication: 32.5 for
    // each of 3 rooms gives 97.5, stored as 98.
    s.mExamineeCount = static_cast<int>(std::lround(platform::Val(s.TxtRs) * roomCount(s)));
}

bool Tjjs(InvigilationState& s)
{
    if (s.TxtJs.isEmpty()) {
        ShowError(QStringLiteral("请在框内输入内容！"));
        return false;
    }
    if (s.TxtJs.size() >= 7) {
        ShowError(QStringLiteral("教师姓名最多6个汉字！"));
        return false;
    }
    if (HSfyygjs(s)) {
        ShowInfo(QStringLiteral("已有该教师！"));
        s.TxtJs.clear();
        return false;
    }
    const QString name = HXm(s.TxtJs);
    if (name.isEmpty())
        return false;
    // The next code after every listed one; the teacher belongs to this window only.
    int code = s.mTeacherNameCount + 1;
    // Codes in the table may lie beyond the counter; with a counter of 5 and a listed code 8 the
    // new teacher gets 9.
    for (const TeacherRow& row : s.MSFGJs)
        code = std::max(code, row.code + 1);
    s.mTeacherNameCount = code;
    s.MSFGJs.push_back({ code, name, QString(), QStringLiteral("0") });
    s.mTeacherNameColours.resize(s.MSFGJs.size());
    // The per-teacher tables are indexed by code, so they must grow before the writes below.
    s.growTeachers(std::max(code, gTeacherCount));
    s.mTeacherSequenceMarks[static_cast<std::size_t>(code)] = QString(s.mSequenceCount, QLatin1Char('0'));
    Jkjsjsz(s);
    s.mTeacherNames[static_cast<std::size_t>(code)] = name;
    s.TxtJs.clear();
    s.mGridTeacherCount = static_cast<int>(s.MSFGJs.size()) - 1;
    listsChanged(s);
    return true;
}

bool renameTeacher(InvigilationState& s)
{
    if (s.TxtJs.size() >= 7) {
        ShowError(QStringLiteral("教师姓名最多6个汉字！"));
        return false;
    }
    if (s.TxtJs.isEmpty()) {
        ShowError(QStringLiteral("请在框内输入姓名后再按本按钮"));
        return false;
    }
    // The current cell is saved and put back around the duplicate check, so the rename applies to
    // the cell the user chose.
    const int row = s.mTeacherCurrentRow, column = s.mTeacherCurrentColumn;
    const bool present = HSfyygjs(s);
    s.mTeacherCurrentRow = row;
    s.mTeacherCurrentColumn = column;
    if (present) {
        ShowInfo(QStringLiteral("已有该教师！"));
        s.TxtJs.clear();
        return false;
    }
    // Names stand in column 1, and row 0 is the heading, so neither other columns nor the heading
    // can be renamed.
    if (column != 1 || row < 1 || row >= static_cast<int>(s.MSFGJs.size())) {
        ShowInfo(QStringLiteral("只能修改教师姓名！请选择需修改的教师姓名。"));
        return false;
    }
    const QString name = HXm(s.TxtJs);
    if (name.isEmpty())
        return false;
    s.MSFGJs[static_cast<std::size_t>(row)].name = name;
    Jkjsjsz(s);
    s.mGridTeacherCount = static_cast<int>(s.MSFGJs.size()) - 1;
    listsChanged(s);
    return true;
}

bool tabAllowed(const InvigilationState& s, int tab)
{
    // Fewer than two rows means only the heading is there. Tabs 0 and 1 stay open so that teachers
    // can still be entered.
    if (s.MSFGJs.size() < 2 && tab > 1) {
        ShowError(QStringLiteral("错误！未输入教师姓名！"));
        return false;
    }
    return true;
}

} // namespace exams
