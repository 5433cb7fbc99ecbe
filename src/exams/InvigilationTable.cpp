/*
 * Edits an exam invigilation table held as text in MSFG, one row per room exam, next to the
 * teacher list MSFGJs. A sequence is chosen first, rows are then added or inserted through
 * Xsjkbnr, and cells are changed or swapped afterwards. An edit of an invigilator place must also
 * reach the sequence marks, the cell colours and, where a teacher comes or goes, the actual
 * counts. Swapping takes two calls, startSwap and then completeSwap, which share the first cell
 * through the state. Edits raise mUnconfirmed, and confirmTables copies the grids to the saved
 * cells and lowers it.
 */
#include "exams/InvigilationTable.h"
#include "exams/Index.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationRows.h"
#include "exams/InvigilatorChoice.h"
#include "exams/InvigilatorRatings.h"
#include "platform/VbString.h"

#include <QSet>
#include <algorithm>
#include <numeric>

using namespace Module1;

namespace exams {

namespace {

// Grows the table on demand, so a write below the last row is valid. Growing may move the rows, so
// do not hold on to a reference across a later call that could grow the table.
QString& rowCell(InvigilationState& s, int row, int column)
{
    if (row >= static_cast<int>(s.MSFG.size()))
        s.MSFG.resize(at(row) + 1);
    return s.MSFG[at(row)][at(column)];
}
// The reading counterpart of rowCell: a row outside the table reads as empty and the table does
// not grow. The row alone is checked, so the column must be a valid one.
QString tableText(const InvigilationState& s, int row, int column)
{
    return row >= 0 && row < static_cast<int>(s.MSFG.size()) ? s.MSFG[at(row)][at(column)] : QString();
}

void showActual(InvigilationState& s, int code)
{
    if (const int row = teacherTableRow(s, code); row > 0)
        s.MSFGJs[at(row)].actual = QString::number(s.mActualCounts[at(code)]);
}

// A code outside the list, such as 0 for no teacher, is ignored, and a count stops at 0. The
// maximum only rises here: lowering the top teacher from 5 to 4 leaves mMaxActualCount at 5.
void changeActual(InvigilationState& s, int code, int by)
{
    if (code < 1 || code >= static_cast<int>(s.mActualCounts.size()))
        return;
    s.mActualCounts[at(code)] = std::max(0, s.mActualCounts[at(code)] + by);
    s.mMaxActualCount = std::max(s.mMaxActualCount, s.mActualCounts[at(code)]);
    showActual(s, code);
}

// Recounts through actualTotal instead of adding or subtracting one, and keeps the label equal to
// the number.
void updateTotal(InvigilationState& s)
{
    s.mActualTotal = actualTotal(s);
    s.LblZsjcc = QString::number(s.mActualTotal);
}

int countSelectedGrades(const InvigilationState& s)
{
    int n = 0;
    // Entry 0 is not a grade, so the count starts at 1.
    for (std::size_t i = 1; i < s.LstKsnjSelected.size(); ++i)
        n += s.LstKsnjSelected[i] ? 1 : 0;
    return n;
}

// The needed count of a teacher-table row as a whole number (lock mark off, halves to even).
int neededOfRow(const TeacherRow& row)
{
    QString text = row.needed;
    if (text.startsWith(QLatin1Char('*')))
        text.remove(0, 1);
    // "*3.5" loses its mark and gives 4, "2.5" gives 2, and text that is not a number converts as
    // 0.
    return platform::CInt(text.toDouble());
}

// Lists consecutive exam numbers for all rooms. With a first number of 1001, 30 candidates a room
// and 2 rooms, the list runs from 1001 to 1060. Without a first number it stays empty.
void rebuildNumberList(InvigilationState& s)
{
    s.CmbZkh.clear();
    if (s.mSchoolFirstNumber.isEmpty())
        return;
    const long long first = examNumberValue(s.mSchoolFirstNumber);
    // One factor is widened before the multiplication, so the product is not limited to the range
    // of int.
    const long long n = static_cast<long long>(platform::ValInt(s.TxtRs)) * roomCount(s);
    for (long long i = 1; i <= n; ++i)
        s.CmbZkh << QString::number(first + i - 1);
}

// The saved and swap colours hold every table row.
void sizeCellRecords(InvigilationState& s)
{
    // The extra entry is for row 0, the headings. The records only grow, so colours already saved
    // survive, and new swap colours start at -1, the value completeSwap also writes when no swap
    // colour applies.
    const auto rows = at(std::max(s.mTableRowCount, static_cast<int>(s.MSFG.size())) + 1);
    if (s.mInvigilationCells.size() < at(s.mTableRowCount) + 1)
        s.mInvigilationCells.resize(at(s.mTableRowCount) + 1);
    s.mRoomExamSwapMarks.resize(std::max(rows, s.mRoomExamSwapMarks.size()));
    s.mSwapTextColours.resize(std::max(rows, s.mSwapTextColours.size()), std::array<int, 3> { -1, -1, -1 });
}

// Has a side effect when the table is full: Jkbbpwc recounts all teachers and shows a message. The
// test is for equality, so it does not fire while rows are still missing.
bool complete(InvigilationState& s)
{
    if (s.mTableRowCount != s.mTotalRoomExams)
        return false;
    Jkbbpwc(s);
    return true;
}

// Every teacher rated for an invigilator place by hand, his name cell coloured; the place's own
// invigilator red.
void rateEveryTeacherFor(InvigilationState& s, int row, int column)
{
    // Columns 11 and 12 are invigilator places 1 and 2.
    const int k = column - 10;
    const QString occupant = tableText(s, row, column);
    s.mTeacherNameColours.assign(s.MSFGJs.size(), 0);
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        const int t = s.MSFGJs[r].code;
        if (gClassesWithDataCount == gTotalClassCount)
            s.mCandidateCourseGrades.at(at(k)) = teacherCourseItems(s, t);
        const int rating = Jktj1(s, k, t, row);
        // Colours are stored by index in the teacher list, not by grid row, so sorting the view
        // does not disturb them. Xgjkjs later takes the cell colour from here.
        s.mTeacherNameColours[r] = !occupant.isEmpty() && s.MSFGJs[r].name == occupant ? kRed : HYs(rating);
    }
}

QString teacherGridText(const InvigilationState& s, int gridRow, int column)
{
    // Sorting reorders the view and not MSFGJs, so a grid row must first be translated into a list
    // index. The heading row and rows past the end read as empty, which callers treat as no
    // teacher selected.
    const int index = s.teacherIndexAt(gridRow);
    if (index < 1 || index >= static_cast<int>(s.MSFGJs.size()))
        return {};
    const TeacherRow& t = s.MSFGJs[at(index)];
    switch (column) {
    case 0:
        return NumberZeroPadded(3, t.code);
    case 1:
        return t.name;
    case 2:
        return t.needed;
    default:
        return t.actual;
    }
}

} // namespace

QString autoArrangeCaption(int sequence)
{
    return QStringLiteral("自动      编排  第") + NumberBlankPadded(2, sequence) + QStringLiteral(" 次考试");
}

// Switches the arrangement to another sequence and resets the picks and counters of the previous
// one. On refusal it returns false, leaves the current sequence alone and sets LblCcch to 0.
bool chooseSequence(InvigilationState& s, int value)
{
    const int shown = s.mCurrentSequence;
    // Refuses when all room exams are arranged, or when both the shown and the requested sequence
    // are at the end. With 4 sequences, going from 4 to 3 or from 3 to 4 is accepted, but 4 to 4
    // is not.
    if (s.mTableRowCount >= s.mTotalRoomExams || (shown >= s.mSequenceCount && value >= s.mSequenceCount)) {
        ShowInfo(QStringLiteral("已编排完监考表。如果把总次数改成更大的值，就可以继续编排。"));
        s.LblCcch = 0;
        return false;
    }
    s.mCurrentSequence = value;
    // The sequence's new room exams follow the rows it already has.
    rederiveSequenceRecords(s);
    // Needed before the count is read at the end of the function, since the requested sequence may
    // lie beyond the records.
    if (value >= static_cast<int>(s.mRoomExamsPerSequence.size()))
        s.mRoomExamsPerSequence.resize(at(value) + 1);
    s.mRoomsFilledForClass = 0;
    s.mRandomPickCount = 0;
    if (s.candidateSource != 0) {
        s.mRoomExamsPlacedInSequence = 0;
        s.mCurrentClassIndex = 0;
    }
    std::fill(s.mCandidateState.begin(), s.mCandidateState.end(), 0);
    s.LstLs.clear();
    s.mUnmetConditionList.clear();
    for (int i = 1; i <= 2; ++i)
        if (!s.Cmb[at(i)].items.isEmpty())
            s.Cmb[at(i)].choose(0);
    // The number boxes are refilled only if they are already in use; an empty first number is left
    // empty.
    if (!s.TxtQshm.isEmpty()) {
        if (s.examNumberAllocation == 2) {
            s.TxtQshm = s.mRoomFirstNumber;
            s.TxtZzhm = s.mRoomLastNumber;
        } else {
            // The room is read from the first three characters of the first room entry, with room
            // 1 as the fallback for an empty list.
            const int room = s.Cmb[2].items.isEmpty() ? 1 : platform::ValInt(s.Cmb[2].items[0].left(3));
            const auto seats = s.mRoomExamNumbers.find(room);
            const int n = platform::ValInt(s.TxtRs);
            // With 30 candidates the boxes get the first and the thirtieth number of the room, the
            // latter at index 29. If the room is unknown or the number of candidates does not fit
            // its list, both boxes keep their text.
            if (seats != s.mRoomExamNumbers.end() && n >= 1 && n <= static_cast<int>(seats->second.size())) {
                s.TxtQshm = QString::number(seats->second.front());
                s.TxtZzhm = QString::number(seats->second[at(n - 1)]);
            }
        }
    }
    s.LblCcch = s.mRoomExamsPerSequence[at(value)];
    return true;
}

// Copies the staff and invigilation grids into the saved cells. It returns false, with nothing
// copied, while an edit of the needed counts is pending or when the user wants to go on arranging.
bool confirmTables(InvigilationState& s)
{
    if (s.mNeedEditPending == 1) {
        ShowError(QStringLiteral("修改了教师的需监场次，但未按“需监确定”按钮，不能按本确定按钮。"));
        return false;
    }
    if (s.mTotalRoomExams > s.mTableRowCount) {
        // The question asks whether to continue arranging, so Yes cancels the confirmation and No
        // lets it proceed with a partial table.
        if (AskYesNo(QStringLiteral("　　要求编排") + QString::number(s.mTotalRoomExams)
                + QStringLiteral("场次，现在才编排") + QString::number(s.mTableRowCount)
                + QStringLiteral("场次，如果还要继续编排剩下的场次，就继续编排，全部编排好后再按“确定”、“保存"
                                 "”按钮；如果不再编排剩下的场次，"
                                 "回答本问题后按“保存”按钮。")
                + QStringLiteral("\r\n　　需要继续编排剩下的场次吗？")))
            return false;
    }
    QStringList over;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        if (platform::ValInt(s.MSFGJs[r].actual) > neededOfRow(s.MSFGJs[r]) + 1)
            over << NumberZeroPadded(3, s.MSFGJs[r].code) + s.MSFGJs[r].name;
    if (!over.isEmpty())
        ShowInfo(QStringLiteral("以下教师的实监场次大于需监场次，可以用“修改”功能换人：")
            + over.join(QStringLiteral("、")));

    s.mStaffCells.assign(
        s.MSFG1.begin(), s.MSFG1.begin() + std::min(static_cast<int>(s.MSFG1.size()), s.gStaffRowCount + 1));
    // The copy below takes row 0 and mTableRowCount rows, so MSFG must be at least that long or
    // the end of the range would be invalid.
    s.MSFG.resize(std::max(s.MSFG.size(), at(s.mTableRowCount) + 1));
    s.mInvigilationCells.assign(s.MSFG.begin(), s.MSFG.begin() + s.mTableRowCount + 1);
    s.mUnconfirmed = 0;

    // Looks for a name standing twice in one sequence, for a full table only. The cells are
    // already copied by now, so a duplicate is reported and the function still returns true.
    if (s.mTotalRoomExams == s.mTableRowCount) {
        int row = 1;
        for (int k = 1; k <= s.mSequenceCount && row <= s.mTableRowCount; ++k) {
            const QString sequence = tableText(s, row, 0);
            s.mConfirmedInvigilators.clear();
            // Takes neighbouring rows with the same text in column 0 as one group. The row index
            // carries on from group to group, so the rows of a sequence must stand together.
            for (; row <= s.mTableRowCount && tableText(s, row, 0) == sequence; ++row)
                for (int slot = 1; slot <= s.mInvigilatorsPerRoom; ++slot)
                    s.mConfirmedInvigilators.push_back(tableText(s, row, s.mInvigilatorColumns.at(at(slot))));
            // Each name is compared with the later ones, and empty places are skipped. A name at
            // positions 0, 2 and 5 is therefore reported twice, from 0 and from 2.
            for (std::size_t i = 0; i < s.mConfirmedInvigilators.size(); ++i) {
                const QString& name = s.mConfirmedInvigilators[i];
                if (!name.isEmpty()
                    && std::find(s.mConfirmedInvigilators.begin() + static_cast<long>(i) + 1,
                           s.mConfirmedInvigilators.end(), name)
                        != s.mConfirmedInvigilators.end())
                    ShowError(QStringLiteral("第") + QString::number(k) + QStringLiteral("次考试") + name
                        + QStringLiteral("老师在多处考场监考！必需在监考表中修改！"));
            }
        }
    }
    return true;
}

// Appends a room exam at the end of the table. The checks come before the row count is raised, so
// a refusal adds no row; the outcome tells the caller whether it was refused, added, or filled the
// sequence or the table.
AddOutcome addRoomExam(InvigilationState& s, platform::RandomGenerator& g)
{
    AddOutcome out;
    // The number list is rebuilt for an empty table only, so it stays the same while rows are
    // being added.
    if (s.mTableRowCount == 0)
        rebuildNumberList(s);
    s.mTeacherCurrentColumn = 1;
    gOperationMode = QStringLiteral("添加");
    if (!s.ChkJs) {
        // With one invigilator a room, teacherCellClicked stores the choice as the second pick,
        // which is why that one is tested here.
        if (s.mInvigilatorsPerRoom == 1 && s.mPickedInvigilator2 == 0) {
            ShowInfo(QStringLiteral("请在“教师”框选择一位监考教师！"));
            out.refused = true;
            return out;
        }
        if (s.mInvigilatorsPerRoom == 2 && s.mPickedInvigilator1 == 0 && s.mPickedInvigilator2 == 0) {
            ShowInfo(QStringLiteral("请在“教师”框选择两位监考教师！"));
            out.refused = true;
            return out;
        }
    }
    // Source 1 takes the candidates of a room from one grade and source 2 from two, so the
    // selection must match that number exactly.
    if (s.candidateSource == 1 && countSelectedGrades(s) != 1) {
        ShowError(QStringLiteral(
            "因为在第1页设置了同一考场的考生来源“来自同一年级”，所以，年级框里必须选择1个年级！"));
        out.refused = true;
        return out;
    }
    if (s.candidateSource == 2 && countSelectedGrades(s) != 2) {
        ShowError(QStringLiteral(
            "因为在第1页设置了同一考场的考生来源“来自两个年级”，所以，年级框里必须选择2个年级！"));
        out.refused = true;
        return out;
    }
    Jlyxhb(s, s.mCurrentSequence);
    // The row is counted and made current before Xsjkbnr runs, so the new row is already the last
    // one when it is called.
    ++s.mTableRowCount;
    s.mCurrentRow = s.mTableRowCount;
    out.added = Xsjkbnr(s, g);
    sizeCellRecords(s);
    if (s.ChkKch) {
        if (!s.Cmb[2].onLastEntry()) {
            Qxyg(s);
            s.mUnconfirmed = 1;
        } else {
            const int sequence = s.mCurrentSequence;
            // At the last room of the list the sequence is full once its row count equals
            // mSchoolRoomCount. The bounds test comes first because the sequence may have no
            // record yet.
            out.sequenceFull = sequence < static_cast<int>(s.mRoomExamsPerSequence.size())
                && s.mRoomExamsPerSequence[at(sequence)] == s.mSchoolRoomCount;
        }
    }
    out.tableComplete = complete(s);
    return out;
}

// Opens a gap at the current row and lets Xsjkbnr fill it. Unlike in addRoomExam, the row count
// rises after the row has been added.
AddOutcome insertRoomExam(InvigilationState& s, platform::RandomGenerator& g)
{
    AddOutcome out;
    if (!s.ChkJs && teacherGridText(s, s.mTeacherCurrentRow, s.mTeacherCurrentColumn).isEmpty()) {
        ShowError(QStringLiteral("请选择教师！"));
        out.refused = true;
        return out;
    }
    gOperationMode = QStringLiteral("插入");
    Jlyxhb(s, s.mCurrentSequence);
    int a = s.mCurrentRow;
    // A current row outside the table means append: with 5 rows, both 0 and 9 become row 6 and
    // nothing is shifted.
    if (a < 1 || a > s.mTableRowCount)
        a = s.mTableRowCount + 1;
    s.MSFG.resize(std::max(s.MSFG.size(), at(s.mTableRowCount) + 2));
    // The returned reference is not used. The call is there so that the colours reach the new last
    // row, which the loop below writes by index.
    s.invigilatorCellColour(s.mTableRowCount + 1, 1);
    // Runs from the bottom up so that no row is overwritten before it is copied. Inserting at 3
    // into 5 rows moves 5 to 6, 4 to 5 and 3 to 4. Colours move together with their rows.
    for (int r = s.mTableRowCount; r >= a; --r) {
        s.MSFG[at(r + 1)] = s.MSFG[at(r)];
        s.mInvigilatorCellColours[at(r + 1)] = s.mInvigilatorCellColours[at(r)];
    }
    s.MSFG[at(a)] = {};
    s.mInvigilatorCellColours[at(a)] = {};
    s.mInsertRow = a;
    out.added = Xsjkbnr(s, g);
    if (out.added) {
        ++s.mTableRowCount;
        Qxyg(s);
        s.mUnconfirmed = 1;
    }
    // Rows below the gap have moved, so the records per sequence are derived again from the table.
    rederiveSequenceRecords(s);
    sizeCellRecords(s);
    s.mCurrentRow = a;
    out.tableComplete = complete(s);
    return out;
}

bool deleteRoomExam(InvigilationState& s)
{
    if (s.mTableRowCount <= 0) {
        ShowInfo(QStringLiteral("表内已无项目可以删除！"));
        return false;
    }
    gOperationMode = QStringLiteral("删除");
    Jkbscyh(s);
    s.mUnconfirmed = 1;
    // Qxyg is called only while places remain open: 10 rooms and 4 sequences make 40, so it runs
    // with 39 rows left. The product is widened against overflow.
    if (static_cast<long long>(roomCount(s)) * s.mSequenceCount > s.mTableRowCount)
        Qxyg(s);
    return true;
}

// Puts the teacher selected in the grid into one invigilator place of the current row. With no
// teacher selected, place 1 is refused and place 2 is emptied after a question. A return of false
// means the table cell was not changed.
bool Xgjkjs(InvigilationState& s, int slot)
{
    const int row = s.mCurrentRow;
    const int column = s.mInvigilatorColumns.at(at(slot));
    s.mTeacherCurrentColumn = 1;
    s.mFirstCellName = tableText(s, row, column);
    s.mFirstCellTeacher = teacherCodeByName(s, s.mFirstCellName);
    s.mFirstCellSequence = platform::ValInt(tableText(s, row, 0));
    s.mFirstCellRoomExam = platform::ValInt(tableText(s, row, 1));
    s.mSecondCellName = teacherGridText(s, s.mTeacherCurrentRow, 1);
    const int sequence = s.mFirstCellSequence;
    if (s.mSecondCellName.isEmpty()) {
        if (slot == 1) {
            ShowInfo(QStringLiteral("请在教师框中选择教师！"));
            return false;
        }
        if (!AskYesNo(QStringLiteral("因为未在监考２教师框内选择教师，所以监考２的教师将被删除，删除吗？")))
            return false;
        rowCell(s, row, column).clear();
        if (s.mFirstCellTeacher > 0) {
            // A removed teacher must lose both his count and his mark for the sequence; with the
            // mark left at 1 he could not be chosen again for that exam.
            changeActual(s, s.mFirstCellTeacher, -1);
            setSequenceMark(s, s.mFirstCellTeacher, sequence, QLatin1Char('0'));
        }
        if (sequence > 0)
            s.sequenceInvigilator(sequence, s.mFirstCellRoomExam, 2).clear();
        updateTotal(s);
        s.mUnconfirmed = 1;
        return true;
    }
    // The index is valid here: a name that is not empty came from teacherGridText, which has
    // already checked it.
    const int chosen = s.MSFGJs[at(s.teacherIndexAt(s.mTeacherCurrentRow))].code;
    s.mSecondCellTeacher = chosen;
    // The mark covers the whole sequence, so it also refuses a teacher who already stands in this
    // very cell.
    if (sequence > 0 && sequenceMark(s, chosen, sequence) == QLatin1Char('1')) {
        ShowInfo(QStringLiteral("本次考试已有") + s.mSecondCellName + QStringLiteral("老师监考，修改作废！"));
        return false;
    }
    const QString quotaNote = Jcjsjkcs(s, chosen) == 1 ? mismatchReasonAt(s, chosen, row) : QString();
    // Rating a teacher can change the current sequence, so it is saved and put back.
    const int current = s.mCurrentSequence;
    const int rating = Jktj1(s, slot, chosen, row);
    s.mCurrentSequence = current;
    const QString note = mismatchReasonAt(s, chosen, row);
    const QString ratingNote = rating > 0 && !note.isEmpty() ? note : QString();
    // Both objections, the quota and the rating, are collected before a single question is asked.
    // A positive rating counts as an objection only if there is a reason text for it.
    if (!quotaNote.isEmpty() || !ratingNote.isEmpty()) {
        if (!AskYesNo(quotaNote + ratingNote + QStringLiteral("，修改成") + s.mSecondCellName
                + QStringLiteral("吗？")))
            return false;
    }
    const bool wasEmpty = s.mFirstCellName.isEmpty();
    rowCell(s, row, column) = s.mSecondCellName;
    const int index = s.teacherIndexAt(s.mTeacherCurrentRow);
    // Uses the colour from the last rating of the teacher list, or 0 if none was made. It must be
    // read before the name colours are reset at the end of the function.
    s.invigilatorCellColour(row, slot)
        = index < static_cast<int>(s.mTeacherNameColours.size()) ? s.mTeacherNameColours[at(index)] : 0;
    if (sequence > 0) {
        s.sequenceInvigilator(sequence, s.mFirstCellRoomExam, slot) = s.mSecondCellName;
        // The old mark is cleared before the new one is set, so the mark would still end at 1 if
        // both codes were the same.
        if (s.mFirstCellTeacher > 0)
            setSequenceMark(s, s.mFirstCellTeacher, sequence, QLatin1Char('0'));
        setSequenceMark(s, chosen, sequence, QLatin1Char('1'));
    }
    if (s.mFirstCellTeacher > 0)
        changeActual(s, s.mFirstCellTeacher, -1);
    changeActual(s, chosen, 1);
    // Exchanging one listed teacher for another takes one exam away and adds one, so the total is
    // recounted only when an empty place was filled.
    if (wasEmpty)
        updateTotal(s);
    s.mUnconfirmed = 1;
    s.mTeacherCurrentColumn = 1;
    s.mTeacherNameColours.assign(s.MSFGJs.size(), 0);
    return true;
}

// Writes the current input for the clicked column into the current row. Row 0 holds the headings
// and is refused.
bool modifyCell(InvigilationState& s)
{
    const int row = s.mCurrentRow;
    if (row < 1) {
        ShowError(QStringLiteral("监考表的各列标题不可以修改！"));
        return false;
    }
    gOperationMode = QStringLiteral("修改");
    const int column = s.mCurrentColumn;
    switch (column) {
    case 0:
        rowCell(s, row, 0) = QString::number(s.mCurrentSequence);
        break;
    case 1:
        // The room exam number cannot be edited; it is the key under which the invigilators of a
        // sequence are stored.
        return false;
    case 2:
        rowCell(s, row, 2) = s.DTPicker1.mid(2);
        break;
    case 3:
        rowCell(s, row, 3) = s.TxtKssj;
        break;
    case 4:
        rowCell(s, row, 4) = s.TxtJssj;
        break;
    case 5:
        // Drops the first four characters of the entry. unseatedCandidates cuts its class names
        // the same way and compares them with this column, so the two must stay alike.
        rowCell(s, row, 5) = s.Cmb[1].text.mid(4);
        break;
    case 6:
        rowCell(s, row, 6) = s.TxtRs;
        break;
    case 7:
        rowCell(s, row, 7) = s.Cmb[2].text;
        break;
    case 8:
        rowCell(s, row, 8) = s.TxtQshm;
        break;
    case 9:
        rowCell(s, row, 9) = s.TxtZzhm;
        break;
    case 10:
        rowCell(s, row, 10) = s.Cmb[0].text;
        break;
    default:
        // Columns 11 and 12 become places 1 and 2. Xgjkjs raises mUnconfirmed itself, and only if
        // it changed something.
        return Xgjkjs(s, column - 10);
    }
    s.mUnconfirmed = 1;
    return true;
}

// First half of a swap: remembers the current cell and colours each other invigilator place by how
// well an exchange with it would fit. No name is moved until completeSwap.
void startSwap(InvigilationState& s)
{
    gOperationMode = QStringLiteral("对调");
    s.mSwapPending = 1;
    s.mFirstCellRow = s.mCurrentRow;
    s.mFirstCellColumn = s.mCurrentColumn;
    const QString a = tableText(s, s.mFirstCellRow, s.mFirstCellColumn);
    const int aCode = teacherCodeByName(s, a);
    const int s1 = platform::ValInt(tableText(s, s.mFirstCellRow, 0));
    s.mFirstCellName = a;
    s.mFirstCellTeacher = aCode;
    s.mFirstCellSequence = s1;
    s.mFirstCellRoomExam = platform::ValInt(tableText(s, s.mFirstCellRow, 1));
    sizeCellRecords(s);
    for (int r = 1; r <= s.mTableRowCount; ++r)
        for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
            const int column = s.mInvigilatorColumns.at(at(k));
            if (r == s.mFirstCellRow && column == s.mFirstCellColumn)
                continue;
            const QString b = tableText(s, r, column);
            const int bCode = teacherCodeByName(s, b);
            const int sequence = platform::ValInt(tableText(s, r, 0));
            // The value 4 stays when the sequences differ and one of the two teachers already
            // invigilates in the other's sequence; no rating is then tried.
            int rating = 4;
            if (sequence == s1 || (!Jcywjs(s, sequence, a) && !Jcywjs(s, s1, b))) {
                rating = Jktj(s, k, aCode, r);
                // The reverse direction is rated only if the first teacher has no problem in the
                // other place. A first rating of 2 stays 2, while 0 gives way to the rating of the
                // other teacher in the first cell.
                if (rating <= 0) {
                    Xsyxhb(s, s1);
                    rating = Jktj(s, k, bCode, s.mFirstCellRow);
                }
            }
            // Saves the present colour so that completeSwap can restore it. A float holds whole
            // numbers up to 24 bits exactly, so an RGB colour survives the conversion.
            s.mRoomExamSwapMarks[at(r)][at(k)] = static_cast<float>(s.invigilatorCellColourAt(r, k));
            s.mSwapTextColours[at(r)][at(k)] = HYs(rating);
        }
    // The cursor must end on the first cell, whatever the rating calls did to it.
    s.mCurrentRow = s.mFirstCellRow;
    s.mCurrentColumn = s.mFirstCellColumn;
}

// Second half of a swap. When it returns false the names are unchanged and mSwapPending stays set,
// so another cell can be tried. Two cells with the same name end the swap without changing any
// text.
bool completeSwap(InvigilationState& s, int row, int column)
{
    s.mSecondCellRow = row;
    s.mCurrentRow = row;
    s.mSecondCellName = tableText(s, row, column);
    s.mSecondCellTeacher = teacherCodeByName(s, s.mSecondCellName);
    s.mSecondCellSequence = platform::ValInt(tableText(s, row, 0));
    const int roomExam2 = platform::ValInt(tableText(s, row, 1));
    const QString& first = s.mFirstCellName;
    const QString& second = s.mSecondCellName;
    const bool differ = second != first;
    // Within one sequence both teachers are already on duty, so an exchange cannot double anyone;
    // the check is needed only across sequences.
    if (differ && s.mSecondCellSequence != s.mFirstCellSequence) {
        auto refuse = [](int sequence, const QString& name) {
            ShowInfo(QStringLiteral("第") + QString::number(sequence) + QStringLiteral("次考试已有") + name
                + QStringLiteral("老师监考，对调作废！"));
            return false;
        };
        if (!first.isEmpty() && Jcywjs(s, s.mSecondCellSequence, first))
            return refuse(s.mSecondCellSequence, first);
        if (!second.isEmpty() && Jcywjs(s, s.mFirstCellSequence, second))
            return refuse(s.mFirstCellSequence, second);
    }
    const int k2 = column - 10;
    if (differ) {
        const int r1 = Jktj(s, k2, s.mSecondCellTeacher, s.mFirstCellRow);
        const int r2 = Jktj(s, k2, s.mFirstCellTeacher, row);
        const QString n1 = mismatchReasonAt(s, s.mSecondCellTeacher, s.mFirstCellRow);
        const QString n2 = mismatchReasonAt(s, s.mFirstCellTeacher, row);
        const QString t1 = !n1.isEmpty() && r1 > 0
            ? second + QStringLiteral("老师在") + first + QStringLiteral("老师的位置") + n1
            : QString();
        const QString t2 = !n2.isEmpty() && r2 > 0
            ? first + QStringLiteral("老师在") + second + QStringLiteral("老师的位置") + n2
            : QString();
        if ((!n1.isEmpty() || !n2.isEmpty()) && (r1 > 0 || r2 > 0)) {
            if (!AskYesNo(QStringLiteral("　　") + t1 + t2 + first + QStringLiteral("和") + second
                    + QStringLiteral("对调吗？")))
                return false;
        }
        const int k1 = s.mFirstCellColumn - 10;
        // Both names refer to copies kept in the state, not to the cells, so the first write does
        // not destroy the value needed by the second.
        rowCell(s, s.mFirstCellRow, s.mFirstCellColumn) = second;
        rowCell(s, row, column) = first;
        if (s.mFirstCellSequence > 0)
            s.sequenceInvigilator(s.mFirstCellSequence, s.mFirstCellRoomExam, k1) = second;
        if (s.mSecondCellSequence > 0)
            s.sequenceInvigilator(s.mSecondCellSequence, roomExam2, k2) = first;
        // Moves the duty marks across. If the first teacher was in sequence 2 and the second in 5,
        // the first now has 1 at 5 and 0 at 2, and the second the reverse. The number of exams per
        // teacher does not change, so the counts are left alone.
        if (s.mSecondCellSequence != s.mFirstCellSequence) {
            setSequenceMark(s, s.mFirstCellTeacher, s.mFirstCellSequence, QLatin1Char('0'));
            setSequenceMark(s, s.mFirstCellTeacher, s.mSecondCellSequence, QLatin1Char('1'));
            setSequenceMark(s, s.mSecondCellTeacher, s.mSecondCellSequence, QLatin1Char('0'));
            setSequenceMark(s, s.mSecondCellTeacher, s.mFirstCellSequence, QLatin1Char('1'));
        }
    }
    sizeCellRecords(s);
    for (int r = 1; r <= s.mTableRowCount; ++r)
        for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
            const int c = s.mInvigilatorColumns.at(at(k));
            const bool firstCell = r == s.mFirstCellRow && c == s.mFirstCellColumn;
            const bool secondCell = r == row && c == column;
            // The two exchanged cells are rated afresh from their new names, which is why this
            // loop must follow the writes. The other places get back the colour saved by
            // startSwap.
            if (firstCell || secondCell)
                s.invigilatorCellColour(r, k) = HYs(Jktj(s, k, teacherCodeByName(s, tableText(s, r, c)), r));
            else
                s.invigilatorCellColour(r, k) = static_cast<int>(s.mRoomExamSwapMarks[at(r)][at(k)]);
            s.mSwapTextColours[at(r)][at(k)] = -1;
        }
    s.mSwapPending = 0;
    if (differ)
        s.mUnconfirmed = 1;
    return true;
}

// Marks the places of the selected teacher and returns how many there are. A result of 0 means he
// has none, and -1 means that no search took place.
int findTeacher(InvigilationState& s)
{
    sizeCellRecords(s);
    for (int r = 1; r <= s.mTableRowCount; ++r)
        for (int k = 1; k <= 2; ++k)
            s.mRoomExamSwapMarks[at(r)][at(k)] = static_cast<float>(s.invigilatorCellColourAt(r, k));
    const QString value = teacherGridText(s, s.mTeacherCurrentRow, s.mTeacherCurrentColumn);
    if (s.mFindCategory != QStringLiteral("教师") || value.isEmpty())
        return -1;
    int found = 0;
    for (int r = 1; r <= s.mTableRowCount; ++r)
        for (int k = 1; k <= 2; ++k) {
            if (tableText(s, r, s.mInvigilatorColumns.at(at(k))) == value) {
                s.invigilatorCellColour(r, k) = kMagenta;
                ++found;
            } else {
                s.invigilatorCellColour(r, k) = static_cast<int>(s.mRoomExamSwapMarks[at(r)][at(k)]);
            }
        }
    if (found == 0)
        ShowInfo(QStringLiteral("监考教师中没有") + value + QStringLiteral("！"));
    return found;
}

bool clearTable(InvigilationState& s)
{
    if (!AskYesNo(QStringLiteral("需要清除整个监考表吗？")))
        return false;
    // Row 0 keeps its headings, and the rows are emptied rather than removed.
    for (std::size_t r = 1; r < s.MSFG.size(); ++r)
        s.MSFG[r] = {};
    s.mInvigilatorCellColours.clear();
    s.mTableRowCount = 0;
    // Teachers who have a mark string get a fresh one with a 0 for each sequence, "0000" for 4
    // sequences. An empty string stays empty.
    for (QString& marks : s.mTeacherSequenceMarks)
        if (!marks.isEmpty())
            marks = QString(s.mSequenceCount, QLatin1Char('0'));
    std::fill(s.mActualCounts.begin(), s.mActualCounts.end(), 0);
    for (QString& rows : s.mTeacherDutyRows)
        rows.clear();
    // Has to be reset by hand, because changeActual never lowers the maximum.
    s.mMaxActualCount = 0;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        s.MSFGJs[r].actual = QStringLiteral("0");
    s.mCurrentSequence = 1;
    s.mCurrentRow = 1;
    s.mCurrentColumn = 0;
    // Must follow the reset of the row count and the counters, so that the records and the total
    // are derived from the empty table.
    rederiveSequenceRecords(s);
    updateTotal(s);
    s.mUnconfirmed = 1;
    return true;
}

// Replaces the running counts with a recount from the table, then reports either completion or the
// candidates without a room, gathered over all sequences in one message. Teachers are matched by
// name, so cell text and list name must be identical.
void Jkbbpwc(InvigilationState& s)
{
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        const TeacherRow& t = s.MSFGJs[r];
        int n = 0;
        for (int row = 1; row <= s.mTableRowCount; ++row)
            for (int k = 1; k <= 2; ++k)
                n += !t.name.isEmpty() && tableText(s, row, s.mInvigilatorColumns.at(at(k))) == t.name ? 1
                                                                                                       : 0;
        if (t.code > 0 && t.code < static_cast<int>(s.mActualCounts.size()))
            s.mActualCounts[at(t.code)] = n;
        s.MSFGJs[r].actual = QString::number(n);
        s.mMaxActualCount = std::max(s.mMaxActualCount, n);
    }
    updateTotal(s);
    s.mTeacherCurrentRow = 1;
    QStringList unseated;
    for (int sequence = 1; sequence <= s.mSequenceCount; ++sequence)
        if (const QStringList missing = unseatedCandidates(s, sequence); !missing.isEmpty())
            unseated << QStringLiteral("第") + QString::number(sequence) + QStringLiteral("次考试的")
                    + missing.join(QStringLiteral("、"));
    if (unseated.isEmpty())
        ShowInfo(QStringLiteral("监考表编排完毕！"));
    else
        ShowError(QStringLiteral("　　监考表没有编排完：") + unseated.join(QStringLiteral("；"))
            + QStringLiteral("没有考场。请在“本次考场”框增加考场，或者减少“一个班的考生同时分布的考场数”，然"
                             "后清除监考表重新编排。"));
}

// Compares the units that should sit the exam with column 5 of the sequence's rows. The unit names
// must be built exactly as that column shows them, or they would count as missing.
QStringList unseatedCandidates(const InvigilationState& s, int sequence)
{
    QStringList units;
    if (s.candidateSource == 0) {
        for (const QString& item : s.Cmb[1].items)
            units << item.mid(4);
    } else {
        const int step = s.candidateSource == 2 ? 2 : 1;
        // Entry 0 is skipped. With two grades a room the entries are joined in pairs: five grades
        // give 1 with 2, 3 with 4, and 5 alone.
        for (int i = 1; i < s.LstKsnj.size(); i += step)
            units << s.LstKsnj[i].mid(2)
                    + (step == 2 && i + 1 < s.LstKsnj.size() ? QLatin1Char(' ') + s.LstKsnj[i + 1].mid(2)
                                                             : QString());
    }
    QSet<QString> seated;
    bool any = false;
    for (int row = 1; row <= s.mTableRowCount; ++row)
        if (platform::ValInt(tableText(s, row, 0)) == sequence) {
            seated.insert(tableText(s, row, 5));
            any = true;
        }
    // A sequence with no row yet is not arranged: nothing to report for it.
    if (!any)
        return {};
    QStringList missing;
    for (const QString& unit : units)
        if (!seated.contains(unit))
            missing << unit;
    return missing;
}

QString roomShortageText(const InvigilationState& s, int sequence)
{
    const QStringList missing = unseatedCandidates(s, sequence);
    if (missing.isEmpty())
        return {};
    const QString unit = s.candidateSource == 0 ? QStringLiteral("班级") : QStringLiteral("年级");
    // Must agree with the units built in unseatedCandidates. The grade list has an extra entry 0,
    // so five grades make a size of 6, which gives 5 units singly and 6 / 2 = 3 in pairs.
    const int units = s.candidateSource == 0 ? static_cast<int>(s.Cmb[1].items.size())
        : s.candidateSource == 1             ? static_cast<int>(s.LstKsnj.size()) - 1
                                             : static_cast<int>(s.LstKsnj.size()) / 2;
    // At least one room per unit, so an unset value does not make the need zero.
    const int perUnit = std::max(1, s.mRoomsPerClass);
    const int needed = units * perUnit;
    int rows = 0;
    for (int row = 1; row <= s.mTableRowCount; ++row)
        rows += platform::ValInt(tableText(s, row, 0)) == sequence ? 1 : 0;
    QString text
        = QStringLiteral("　　第") + QString::number(sequence) + QStringLiteral("次考试的考场不够：");
    // With 10 classes in 2 rooms each, 20 rooms are needed; 17 rows leave 3 short. If there are
    // enough rows, this sentence is left out and only the units without a room are named.
    if (needed > rows)
        text += QString::number(units) + QStringLiteral("个") + unit + QStringLiteral("，每个") + unit
            + QStringLiteral("的考生分布在") + QString::number(perUnit) + QStringLiteral("个考场，共需")
            + QString::number(needed) + QStringLiteral("个考场，只排了") + QString::number(rows)
            + QStringLiteral("个考场，还缺") + QString::number(needed - rows) + QStringLiteral("个考场。");
    return text + QStringLiteral("以下") + unit + QStringLiteral("没有考场：")
        + missing.join(QStringLiteral("、"))
        + QStringLiteral("。请在“本次考场”框增加考场，或者减少“一个班的考生同时分布的考场数”。");
}

// Makes the clicked cell current and returns its sequence, or 0 for the headings or an empty
// table. It also records the cell as the first cell, and a click on an invigilator place recolours
// the teacher list for that place.
int tableCellClicked(InvigilationState& s, int row, int column)
{
    if (s.mTableRowCount < 1 || row < 1)
        return 0;
    Jsdmsxpl(s);
    s.mFirstCellRow = s.mCurrentRow = row;
    s.mFirstCellColumn = s.mCurrentColumn = column;
    if (column >= 11) {
        s.mFirstCellName = tableText(s, row, column);
        s.mFirstCellTeacher = teacherCodeByName(s, s.mFirstCellName);
        s.mFirstCellSequence = platform::ValInt(tableText(s, row, 0));
        s.mFirstCellRoomExam = platform::ValInt(tableText(s, row, 1));
    }
    const int sequence = platform::ValInt(tableText(s, row, 0));
    s.mSecondCellSequence = sequence;
    if (sequence > 0)
        Xsyxhb(s, sequence);
    if (column == 11 || column == 12) {
        // The rating reads the clicked row's sequence; the sequence being arranged stays.
        const int current = s.mCurrentSequence;
        rateEveryTeacherFor(s, row, column);
        s.mCurrentSequence = current;
    }
    return sequence;
}

// One click has three meanings: it sorts by the column when ChkSx or ChkJx is set, otherwise picks
// an invigilator, or with lockBox toggles the lock mark of the teacher's needed count.
void teacherCellClicked(InvigilationState& s, int gridRow, int column, bool lockBox)
{
    const int rows = static_cast<int>(s.MSFGJs.size());
    if (gridRow < 1 || gridRow >= rows)
        return;
    if (s.ChkSx || s.ChkJx) {
        // The view order starts again from the plain list order whenever its size no longer
        // matches the teacher list.
        if (s.mTeacherViewOrder.size() != s.MSFGJs.size()) {
            s.mTeacherViewOrder.resize(s.MSFGJs.size());
            std::iota(s.mTeacherViewOrder.begin(), s.mTeacherViewOrder.end(), 0);
        }
        const bool ascending = s.ChkSx != 0;
        auto key = [&](int index) {
            const TeacherRow& t = s.MSFGJs[at(index)];
            QString text = column == 0 ? NumberZeroPadded(3, t.code)
                : column == 1          ? t.name
                : column == 2          ? t.needed
                                       : t.actual;
            // The lock mark is ignored for sorting, so "*3" ranks as 3.
            if (column == 2 && text.startsWith(QLatin1Char('*')))
                text.remove(0, 1);
            return text;
        };
        // Entry 0 stays in front because it is the heading. The sort is stable, so teachers equal
        // in this column keep the order of an earlier sort.
        std::stable_sort(s.mTeacherViewOrder.begin() + 1, s.mTeacherViewOrder.end(), [&](int a, int b) {
            const QString x = key(a), y = key(b);
            bool okX = false, okY = false;
            const double nx = x.toDouble(&okX), ny = y.toDouble(&okY);
            // Two numbers are compared by value, so 9 comes before 10; otherwise the text decides.
            // Descending order uses its own strict comparison, which keeps equal entries in their
            // previous order.
            const bool less = okX && okY ? nx < ny : x < y;
            const bool greater = okX && okY ? nx > ny : x > y;
            return ascending ? less : greater;
        });
        if (ascending)
            s.mTeacherCurrentRow = 1;
        s.mTeacherCurrentColumn = column;
    } else if (!lockBox && column <= 1) {
        const TeacherRow& t = s.MSFGJs[at(s.teacherIndexAt(gridRow))];
        s.mFirstCellName = t.name;
        // With two invigilators a room the first click fills pick 1, and later clicks fill or
        // replace pick 2. In the other cases the choice goes straight to pick 2.
        if (s.mInvigilatorsPerRoom == 2 && !s.ChkJs && s.mPickedInvigilator1Name.isEmpty()
            && s.mPickedInvigilator1 == 0) {
            s.mPickedInvigilator1Name = t.name;
            s.mPickedInvigilator1 = t.code;
        } else {
            s.mPickedInvigilator2Name = t.name;
            s.mPickedInvigilator2 = t.code;
        }
        s.mTeacherCurrentRow = gridRow;
        s.mTeacherCurrentColumn = column;
    } else if (lockBox && column == 1) {
        QString& needed = s.MSFGJs[at(s.teacherIndexAt(gridRow))].needed;
        // Toggles the mark: "5" becomes "*5" and back. neededOfRow strips it again before
        // calculating.
        if (needed.startsWith(QLatin1Char('*')))
            needed.remove(0, 1);
        else
            needed.prepend(QLatin1Char('*'));
        s.mTeacherCurrentRow = gridRow;
        s.mTeacherCurrentColumn = 1;
    }
    // findTeacher searches only when this category is set.
    s.mFindCategory = QStringLiteral("教师");
    if (s.TxtJs.isEmpty())
        s.TxtJs = s.mPickedInvigilator2Name;
}

QString teachingHint(int teacher)
{
    const QString head = HeadTeacherClassCode(teacher);
    QString courses = TeacherCoursesText(teacher);
    courses.remove(QStringLiteral("　"));
    if (head.isEmpty())
        return courses.isEmpty() ? QStringLiteral("无任课") : courses;
    // The class code holds two digits each for grade and class, so "0307" means grade 3, class 7.
    // A code outside the name table gives an empty name instead of an invalid access.
    const int grade = platform::ValInt(head.left(2)), cls = platform::ValInt(head.mid(2, 2));
    const QString name = gClassNames.inBounds({ grade, cls }) ? gClassNames(grade, cls) : QString();
    return courses + QStringLiteral("班主任") + name;
}

} // namespace exams
