/*
 * Arranges one exam sequence in the invigilation table: it checks the inputs, warns about classes
 * the rooms cannot seat, fills one row after another for the rooms, and after the last sequence
 * tries to fill the places still empty. arrangeSequence drives the other functions, which share
 * one InvigilationState and read the window's boxes and lists from it. The order counts: the
 * refusals come before any row is written and the reports after the rows. Table rows and teacher
 * rows count from 1.
 */
#include "exams/InvigilationArrangement.h"
#include "exams/Index.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationRows.h"
#include "exams/InvigilationTable.h"
#include "exams/InvigilatorChoice.h"
#include "exams/InvigilatorRatings.h"
#include "platform/VbString.h"

using namespace Module1;

namespace exams {

namespace {

// An index beyond the selection vector counts as not selected, so the vector may be shorter than
// its list.
bool selected(const std::vector<bool>& v, int i)
{
    return i >= 0 && i < static_cast<int>(v.size()) && v[at(i)];
}

// Digit i of choiceDigits is '1' when choice i is on, and a string too short for i counts as off.
// Only the upper end is checked, so i must not be negative.
bool box(const InvigilationState& s, int i)
{
    return i < s.choiceDigits.size() && s.choiceDigits[i] == QLatin1Char('1');
}

// A row outside the table reads as empty text, but the column is not checked and must exist in the
// row.
QString cellAt(const InvigilationState& s, int row, int column)
{
    return row >= 0 && row < static_cast<int>(s.MSFG.size()) ? s.MSFG[at(row)][at(column)] : QString();
}

int neededWhole(const TeacherRow& row)
{
    QString text = row.needed;
    if (text.startsWith(QLatin1Char('*')))
        text.remove(0, 1);
    return platform::CInt(text.toDouble());
}

// Checks 1 to 6: they change nothing.
bool inputsReady(const InvigilationState& s)
{
    // confirmNeededEdits clears this flag, so needed counts that were edited but not yet confirmed
    // stop the run here.
    if (s.mNeedEditPending == 1) {
        ShowError(QStringLiteral("修改了教师的需监场次，但未按“需监确定”按钮，不能按本按钮。"));
        return false;
    }
    if (s.Cmb[0].items.isEmpty()) {
        ShowError(QStringLiteral("“本次考试科目”框里必须有考试科目！"));
        return false;
    }
    if (s.candidateSource == 0 && s.Cmb[1].items.isEmpty()) {
        ShowError(QStringLiteral("“本次考试班级”框里必须有考试班级！"));
        return false;
    }
    // Entry 0 of LstKsnj is not a grade, so a list with a single entry still has none.
    if (s.candidateSource != 0 && s.LstKsnj.size() < 2) {
        ShowError(QStringLiteral("“本次考试年级”框里必须有考试年级！"));
        return false;
    }
    // With nothing chosen in LstMbkcs the text stays empty, toInt gives 0 and the check below
    // passes.
    const QString spread = s.LstMbkcsIndex >= 0 && s.LstMbkcsIndex < s.LstMbkcs.size()
        ? s.LstMbkcs[s.LstMbkcsIndex]
        : QString();
    if (spread.toInt() > roomCount(s)) {
        ShowError(QStringLiteral("“本次考场”框里至少要有") + spread + QStringLiteral("个考场！"));
        return false;
    }
    if (platform::ValInt(s.TxtQxzkcs) < roomCount(s)) {
        ShowInfo(QStringLiteral("必需把考场框里的本次考试不用的考场全部删除！"));
        return false;
    }
    return true;
}

// Checks 8 to 15, with the run under way.
bool conditionsReady(InvigilationState& s)
{
    const QString subject = s.Cmb[0].text;
    const QString shown = subject.trimmed();
    // mExamSubjectCode holds the subject of the last run, written near the end of arrangeSequence,
    // so the question is asked only from the second sequence on. The first three characters of the
    // subject are its code.
    if (!subject.isEmpty() && s.mCurrentSequence > 1
        && platform::ValInt(subject.left(3)) == s.mExamSubjectCode) {
        if (!AskYesNo(QStringLiteral("上次的考试科目是") + shown + QStringLiteral("，这次还是") + shown
                + QStringLiteral("吗？")))
            return false;
    }
    if (subject.isEmpty()) {
        ShowInfo(QStringLiteral("请在“考试科目”框选择考试科目！"));
        return false;
    }
    if (s.candidateSource == 0 && s.Cmb[1].text.isEmpty()) {
        ShowInfo(QStringLiteral("请在“班级”框选择参加考试的第1个班级！"));
        return false;
    }
    if (s.candidateSource != 0) {
        bool any = false;
        for (int i = 1; i < static_cast<int>(s.LstKsnjSelected.size()); ++i)
            any = any || s.LstKsnjSelected[at(i)];
        if (!any) {
            ShowInfo(QStringLiteral("请在“年级”框选择参加考试的第1个年级！"));
            return false;
        }
    }
    // The switch table further down refuses a cleared ChkJs in any case; these checks come first
    // so that an unpicked teacher is reported before that.
    if (!s.ChkJs) {
        if (s.mInvigilatorsPerRoom == 1 && s.mPickedInvigilator2 == 0) {
            ShowInfo(QStringLiteral("请在“教师”框选择一位监考教师！"));
            return false;
        }
        if (s.mInvigilatorsPerRoom == 2 && s.mPickedInvigilator1 + s.mPickedInvigilator2 == 0) {
            ShowInfo(QStringLiteral("请在“教师”框选择两位监考教师！"));
            return false;
        }
    }
    const QString name = subject.mid(3).trimmed();
    // Preferring the teachers of a subject and keeping the same teachers away contradict each
    // other. Entries are matched by their three-character code.
    if (box(s, 1))
        for (int i = 1; i < s.LstHbxk.size(); ++i)
            if (selected(s.LstHbxkSelected, i) && s.LstHbxk[i].left(3) == subject.left(3)) {
                ShowError(QStringLiteral("　　已在第①页选择“本学科教师优先”,“考试科目”框选择的是") + name
                    + QStringLiteral("，就不能再选择") + name
                    + QStringLiteral("教师回避！请在“下框学科教师回避”框选择与") + name
                    + QStringLiteral("不同的学科，或者在第①页不选“本学科教师优先”。"));
                return false;
            }
    // Entry 0 selected means that no subject is chosen for avoidance, which contradicts choice 4.
    if (box(s, 4) && selected(s.LstHbxkSelected, 0)) {
        ShowError(QStringLiteral(
            "　　已在第①页选择“某些学科教师回避”,请在“下框学科教师回避”框选择需要回避的学科。"));
        return false;
    }
    // The run needs all five switches on. The first one found off, in this order, gives the
    // message and the rest are not reported.
    const std::pair<int, const char16_t*> switches[] = {
        { s.ChkKc, u"没有选择“确定第1考场后自动确定后面各考场”，不能自动编排监考表！" },
        { s.ChkHm, u"没有选择“确定第1考号后自动确定后面各考号”，不能自动编排监考表！" },
        { s.ChkJs, u"没有选择“自动确定监考教师”，不能自动编排监考表！" },
        { s.ChkKch, u"没有选择“按自然数序列自动确定考场号”，不能自动编排监考表！" },
        { s.ChkBj, u"没有选择“确定第1班级后自动确定后面各班级”，不能自动编排监考表！" },
    };
    for (const auto& [on, message] : switches)
        if (!on) {
            ShowError(QString::fromUtf16(message));
            return false;
        }
    return true;
}

// After the last sequence: every empty invigilator place gets the first suitable teacher below his count.
void completeTable(InvigilationState& s)
{
    // Both limits are needed: the table may hold fewer rows than the total, and the total may have
    // been set lower than the rows already filled.
    for (int row = 1; row <= s.mTotalRoomExams && row <= s.mTableRowCount; ++row) {
        if (cellAt(s, row, 0).isEmpty())
            continue;
        for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
            const int column = s.mInvigilatorColumns.at(at(k));
            if (!cellAt(s, row, column).isEmpty())
                continue;
            // Each empty place is clicked before the teacher colours are read, so that the choice
            // below is made for this place and not for the one before.
            tableCellClicked(s, row, column);
            for (int r = 1; r < static_cast<int>(s.MSFGJs.size()); ++r) {
                const int colour
                    = r < static_cast<int>(s.mTeacherNameColours.size()) ? s.mTeacherNameColours[at(r)] : 0;
                const TeacherRow& t = s.MSFGJs[at(r)];
                // A teacher is taken only with a green or light green name and an actual count
                // below the needed one: with "*3" needed, 2 passes and 3 does not.
                if ((colour != kGreen && colour != kLightGreen)
                    || platform::ValInt(t.actual) >= neededWhole(t))
                    continue;
                teacherCellClicked(s, r, 1, false);
                // modifyCell gets only the state, so the teacher row and the target cell are
                // handed over in these fields. They are set after teacherCellClicked, directly
                // before the call.
                s.mTeacherCurrentRow = r;
                s.mCurrentRow = row;
                s.mCurrentColumn = column;
                modifyCell(s);
                break;
            }
        }
    }
    // A second pass, after each place had its turn, collects what is still empty for one message.
    QStringList empty;
    for (int row = 1; row <= s.mTableRowCount; ++row)
        for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k)
            if (!cellAt(s, row, 0).isEmpty() && cellAt(s, row, s.mInvigilatorColumns.at(at(k))).isEmpty())
                empty << QStringLiteral("第") + cellAt(s, row, 0) + QStringLiteral("次考试第")
                        + cellAt(s, row, 1) + QStringLiteral("场的监考教师") + QString::number(k);
    if (!empty.isEmpty())
        ShowInfo(QStringLiteral("　　以下监考位置没有合适的教师，仍然空缺，请用“修改”功能输入监考教师：")
            + empty.join(QStringLiteral("、")));
}

} // namespace

// With examNumberAllocation 1 the rooms are used in pairs, so a room without a partner is left
// out: 7 rooms give 6 rows. The lower limit keeps a single room at 1 instead of 0.
int rowsPerRun(const InvigilationState& s)
{
    const int rooms = roomCount(s);
    return std::max(1, s.examNumberAllocation == 1 && rooms % 2 == 1 ? rooms - 1 : rooms);
}

// Plays the run through on local counters without changing the state: first the rooms each class
// will get, then whether its students fit into them. Candidates from grades or an empty class list
// give an empty forecast, which isShort reads as no shortage.
RoomForecast forecastRooms(const InvigilationState& s)
{
    RoomForecast f;
    if (s.candidateSource != 0 || s.Cmb[1].items.isEmpty())
        return f;
    const QStringList& classes = s.Cmb[1].items;
    const int n = static_cast<int>(classes.size());
    // The table may have space for fewer rows than one run fills: with 96 of 100 room exams
    // placed, 8 rooms give only 4.
    f.rooms = std::max(0, std::min(rowsPerRun(s), s.mTotalRoomExams - s.mTableRowCount));
    // A class entry starts with two characters for the grade and two for the class number, and the
    // name follows. A setting below 1 counts as one room.
    auto roomsOf = [&s, &classes](int i) {
        return std::max(1, roomsPerClassBy(s, platform::ValInt(classes[i].left(2))));
    };
    std::vector<int> given(at(n), 0);
    int first = roomsOf(0);
    f.roomsPerClass = first;
    for (int i = 0; i < n; ++i) {
        const int h = roomsOf(i);
        f.roomsNeeded += h;
        // One class that differs from the first sets the common value to 0 for good.
        if (h != first)
            f.roomsPerClass = 0;
    }
    // The rooms go out as the run moves on: a class keeps its rooms, the last class takes what is left.
    int current = std::clamp(s.Cmb[1].index, 0, n - 1);
    // The current class may have had some of its rooms already, and these count towards its share.
    int roomOfClass = s.mRoomOfClass;
    for (int row = 0; row < f.rooms; ++row) {
        ++given[at(current)];
        const int h = roomsOf(current);
        // Starting at the first of three classes with two rooms each, 5 rooms are given out as 2,
        // 2 and 1. With 7 rooms the last class gets 3, because it never hands over. A class with
        // one room moves on at once, whatever roomOfClass holds.
        if (current < n - 1 && (h == 1 || ++roomOfClass >= h)) {
            ++current;
            roomOfClass = 0;
        }
    }
    const int seats = platform::ValInt(s.TxtRs);
    for (int i = 0; i < n; ++i) {
        const QString name = classes[i].mid(4);
        if (given[at(i)] == 0) {
            f.unseated << name;
            continue;
        }
        const int grade = platform::ValInt(classes[i].left(2));
        const int cls = platform::ValInt(classes[i].mid(2, 2));
        // A class outside the array counts as having 0 students and so is not reported as crowded.
        const int students = gClassStudentCount.inBounds({ grade, cls }) ? gClassStudentCount(grade, cls) : 0;
        // With 3 rooms of 30 seats, 95 students exceed 90 and are reported. Nothing is compared
        // when mAutoRoomSize is 1 or the seats are not a positive number.
        if (s.mAutoRoomSize != 1 && seats > 0 && students > given[at(i)] * seats)
            f.crowded << name + QString::number(students) + QStringLiteral("人只有")
                    + QString::number(given[at(i)]) + QStringLiteral("个考场");
    }
    return f;
}

QString roomForecastQuestion(const InvigilationState& s, const RoomForecast& f)
{
    if (!f.isShort())
        return {};
    QString text = QStringLiteral("　　第") + QString::number(s.mCurrentSequence) + QStringLiteral("次考试");
    if (!f.unseated.isEmpty()) {
        text += QStringLiteral("的考场不够：") + QString::number(s.Cmb[1].items.size())
            + QStringLiteral("个班级");
        // Classes with different settings have no common number, so the clause is left out when
        // roomsPerClass is 0.
        if (f.roomsPerClass > 0)
            text += QStringLiteral("，每个班级的考生分布在") + QString::number(f.roomsPerClass)
                + QStringLiteral("个考场");
        text += QStringLiteral("，共需") + QString::number(f.roomsNeeded)
            + QStringLiteral("个考场，本次只能排") + QString::number(f.rooms) + QStringLiteral("个考场。以下")
            + QString::number(f.unseated.size()) + QStringLiteral("个班级没有考场：")
            + f.unseated.join(QStringLiteral("、"))
            + QStringLiteral("。请在“本次考场”框增加考场，或者减少“一个班的考生同时分布的考场数”。");
        if (!f.crowded.isEmpty())
            text += QStringLiteral("\r\n　　另外，");
    } else {
        text += QStringLiteral("：");
    }
    if (!f.crowded.isEmpty())
        text += QStringLiteral("每考场考生数为") + s.TxtRs + QStringLiteral("，以下班级的考生坐不下：")
            + f.crowded.join(QStringLiteral("、"))
            + QStringLiteral("。请增大“每考场考生数”，或者增加“一个班的考生同时分布的考场数”。");
    return text + QStringLiteral("\r\n　　仍然按现在的考场编排吗？");
}

// Each entry has seven characters: three for the sequence, one for the invigilator place and three
// for the teacher code. "0122045" is sequence 12, place 2, teacher 045, and the code 000 stands
// for a place left empty. The two kinds are collected apart and become two paragraphs.
QString unmetPlacesText(const InvigilationState& s)
{
    QStringList orange, empty;
    for (const QString& item : PackedItems(s.mUnmetConditionList, 7)) {
        const int sequence = item.left(3).toInt();
        const QString slot = item.mid(3, 1);
        const int code = item.mid(4, 3).toInt();
        if (code == 0)
            empty << QStringLiteral("第") + QString::number(sequence) + QStringLiteral("次考试的监考教师")
                    + slot;
        else
            orange << QStringLiteral("第") + QString::number(sequence) + QStringLiteral("次考试的监考教师")
                    + slot + QStringLiteral("的") + item.mid(4, 3)
                    + (code < static_cast<int>(s.mTeacherNames.size()) ? s.mTeacherNames[at(code)]
                                                                       : QString());
    }
    QString text;
    if (!orange.isEmpty())
        text = QStringLiteral("　　以下教师不完全符合条件，在“监考教师”框中已用橙底色表示，请用“修改”功能修改"
                              "成符合条件的教师：")
            + orange.join(QStringLiteral("、"));
    if (!empty.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += QStringLiteral("　　以下监考位置没有可选的教师而空缺，请用“修改”功能输入监考教师：")
            + empty.join(QStringLiteral("、"));
    }
    return text;
}

// Only a run that gets past all checks sets ran. A stop in conditionsReady leaves gOperationMode
// at the new mode and sets stoppedAfterStart, while a 否 to the forecast puts the former mode back.
ArrangeOutcome arrangeSequence(InvigilationState& s, platform::RandomGenerator& g)
{
    ArrangeOutcome out;
    if (!inputsReady(s))
        return out;
    // A table that holds every room exam already is not touched (nor marked as changed).
    if (s.mTotalRoomExams > 0 && s.mTableRowCount >= s.mTotalRoomExams) {
        ShowInfo(QStringLiteral("已编排完监考表。如果把总次数改成更大的值，就可以继续编排。"));
        return out;
    }
    const QString previousMode = gOperationMode;
    gOperationMode = QStringLiteral("监考表");
    Jsdmsxpl(s);
    if (!conditionsReady(s)) {
        out.stoppedAfterStart = true;
        return out;
    }
    // Classes the rooms cannot seat are named before any row is filled; 否 leaves everything as it was.
    const RoomForecast forecast = forecastRooms(s);
    if (forecast.isShort() && !AskYesNoDefaultNo(roomForecastQuestion(s, forecast))) {
        gOperationMode = previousMode;
        return out;
    }
    // A selection replaces the remembered grade codes; with nothing selected the earlier codes
    // stay. Entry 0 selected leaves them cleared, otherwise each chosen grade adds its
    // two-character code.
    if (!s.LstHbnjSelected.empty()
        && std::find(s.LstHbnjSelected.begin(), s.LstHbnjSelected.end(), true) != s.LstHbnjSelected.end()) {
        s.mAvoidGradeCodes.clear();
        if (!s.LstHbnjSelected[0])
            for (int i = 1; i < s.LstHbnj.size(); ++i)
                if (selected(s.LstHbnjSelected, i))
                    s.mAvoidGradeCodes += s.LstHbnj[i].left(2);
    }
    // The first sequence starts the notes and the number list afresh. With the first number 1001,
    // 30 seats and 8 rooms the list runs from 1001 to 1240; without a first number it stays empty.
    if (s.mCurrentSequence == 1) {
        s.mRoomExamTeacherNotes.clear();
        s.CmbZkh.clear();
        const long long first = examNumberValue(s.mSchoolFirstNumber);
        const long long n = static_cast<long long>(platform::ValInt(s.TxtRs)) * roomCount(s);
        if (!s.mSchoolFirstNumber.isEmpty())
            for (long long i = 0; i < n; ++i)
                s.CmbZkh << QString::number(first + i);
    }
    if (!s.Cmb[2].items.isEmpty())
        s.Cmb[2].choose(0);
    Jlyxhb(s, s.mCurrentSequence);
    const int rows = rowsPerRun(s);
    for (int f = 1; f <= rows; ++f) {
        if (s.mTableRowCount >= s.mTotalRoomExams)
            break;
        // Both fields move on before Xsjkbnr is called, as it is given no row of its own.
        ++s.mTableRowCount;
        s.mCurrentRow = s.mTableRowCount;
        Xsjkbnr(s, g);
        ++out.rowsFilled;
        // Rows count from 1, so row n needs n + 1 elements.
        if (s.mInvigilationCells.size() < at(s.mTableRowCount) + 1)
            s.mInvigilationCells.resize(at(s.mTableRowCount) + 1);
        // Unlike the resize above, assign also empties the marks of the earlier rows.
        s.mRoomExamSwapMarks.assign(at(s.mTableRowCount) + 1, {});
        if (s.mCurrentClassIndex < s.LstKsnj.size() - 1)
            Qxyg(s);
    }
    if (out.rowsFilled > 0)
        s.mUnconfirmed = 1;
    // The class and room lists go back to their first entries. forecastRooms takes the index of
    // Cmb[1] as the class the next run starts with.
    for (int i = 1; i <= 2; ++i)
        if (!s.Cmb[at(i)].items.isEmpty())
            s.Cmb[at(i)].choose(0);
    // The grade selection is set again from the remembered codes: "0708" selects the entries that
    // begin with 07 or 08. Entry 0 stays unselected.
    if (!s.mAvoidGradeCodes.isEmpty()) {
        const QStringList codes = PackedItems(s.mAvoidGradeCodes, 2);
        s.LstHbnjSelected.assign(at(static_cast<int>(s.LstHbnj.size())), false);
        for (int i = 1; i < s.LstHbnj.size(); ++i)
            s.LstHbnjSelected[at(i)] = codes.contains(s.LstHbnj[i].left(2));
    }
    // Kept for the question about a repeated subject, so it must be written after conditionsReady
    // has compared the old value.
    if (!s.Cmb[0].text.isEmpty())
        s.mExamSubjectCode = platform::ValInt(s.Cmb[0].text.left(3));
    // Rooms that the question before the run did not foresee (candidates from grades) are named now.
    if (forecast.unseated.isEmpty())
        if (const QString shortage = roomShortageText(s, s.mCurrentSequence); !shortage.isEmpty())
            ShowError(shortage);
    if (const QString text = unmetPlacesText(s); !text.isEmpty())
        ShowInfo(text);
    out.ran = true;
    // In the last sequence the message just shown may name places that completeTable still fills;
    // it then reports for itself what stays empty.
    if (platform::ValInt(s.TxtZcs) == s.mCurrentSequence) {
        completeTable(s);
        Jkbbpwc(s);
        out.completed = true;
    }
    s.mCurrentRow = 1;
    return out;
}

} // namespace exams
