/*
 * Turns the entered numbers of sequences, rooms and seats into table sizes, each teacher's needed
 * count and the range of exam numbers. Zccqd confirms the totals and enlarges the tables;
 * Ysdzccwsdrs then sums the locked counts and Jsxsxyjkcc shares the rest among the other teachers,
 * so these two run in that order. A count with a leading '*' is locked and keeps its value when
 * shares are worked out. The text-change functions keep the dependent fields in step and return
 * false when they refuse an entry.
 */
#include "exams/InvigilationCounts.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationLookups.h"
#include "exams/InvigilationRows.h"
#include "platform/VbString.h"

#include <cmath>

using namespace Module1;

namespace exams {

namespace {

// A single-precision count as the teacher table shows it: "1.5", "0.5", "3".
QString countText(float v)
{
    // Seven significant digits hide the noise of single precision: the float nearest to 1.4 shows
    // as "1.4".
    return QString::number(static_cast<double>(v), 'g', 7);
}

// Raised to one decimal when it has more: 1.3333 gives 1.4, 2 stays 2.
float raisedToTenths(float v)
{
    const float tenths = v * 10.0F;
    if (tenths == std::floor(tenths))
        return v;
    return (std::floor(tenths) + 1.0F) / 10.0F;
}

bool locked(const TeacherRow& row)
{
    return row.needed.startsWith(QLatin1Char('*'));
}

float neededValue(const TeacherRow& row)
{
    return static_cast<float>(platform::Val(locked(row) ? row.needed.mid(1) : row.needed));
}

} // namespace

int tableRowsFor(int roomExams)
{
    // Half as many rows again are kept in reserve, plus one for row 0: 100 room exams give 151
    // rows.
    return platform::CInt(roomExams * 1.5 + 1);
}

bool TxtZcs_Change(InvigilationState& s)
{
    const double sequences = platform::Val(s.TxtZcs);
    if (sequences == 0) {
        ShowError(QStringLiteral("总次数不能为0！"));
        return false;
    }
    if (sequences > 200) {
        ShowError(QStringLiteral("总次数不能大于200！"));
        return false;
    }
    // 12 sequences of 8 rooms give 96 room exams. A refused entry returns earlier and leaves
    // TxtZcc as it was.
    s.TxtZcc = NumberText(sequences * platform::Val(s.TxtQxzkcs));
    return true;
}

void TxtQxzkcs_Change(InvigilationState& s)
{
    const double product = platform::Val(s.TxtZcs) * platform::Val(s.TxtQxzkcs);
    // A product of 0 or less keeps the former total and shows no message.
    if (product > 0)
        s.TxtZcc = NumberText(product);
}

// Returns the text of the refusal, or an empty string when both counts fit; showing it is left to
// the caller.
QString countsBeyondTable(int sequences, int roomExams)
{
    if (sequences < 0 || sequences > kMaxSequences)
        return QStringLiteral("考试总次数") + QString::number(sequences) + QStringLiteral("不在0到")
            + QString::number(kMaxSequences) + QStringLiteral("之间！");
    if (roomExams < 0 || roomExams > kMaxRoomExams)
        return QStringLiteral("考试总场次") + QString::number(roomExams) + QStringLiteral("不在0到")
            + QString::number(kMaxRoomExams) + QStringLiteral("之间（最多") + QString::number(kMaxSequences)
            + QStringLiteral("次考试，每次最多") + QString::number(kMaxRoomExamsPerSequence)
            + QStringLiteral("场）！");
    return {};
}

bool Zccqd(InvigilationState& s, bool userEvents)
{
    const int sequences = platform::ValInt(s.TxtZcs);
    const int roomExams = platform::ValInt(s.TxtZcc);
    // Checked before anything is changed, so a refusal leaves the state untouched.
    if (const QString refusal = countsBeyondTable(sequences, roomExams); !refusal.isEmpty()) {
        ShowError(refusal);
        return false;
    }
    s.mClassRoomPart = 0;
    s.mCurrentClassIndex = 0;
    s.mRoomExamsPlacedInSequence = 0;
    // Only the first confirmation starts at sequence 1; a later one keeps the current sequence, so
    // arranging can go on after the total is raised.
    if (s.mSequenceCount == 0)
        s.mCurrentSequence = 1;

    // The marks hold one character per sequence: going from 10 to 12 appends "00" to each teacher.
    // The vectors get one element more than the sequences because these count from 1, and they
    // never shrink here.
    if (sequences > s.mSequenceCount) {
        // New sequences are free for every teacher; what is arranged stays.
        for (QString& marks : s.mTeacherSequenceMarks)
            marks += QString(sequences - s.mSequenceCount, QLatin1Char('0'));
        const auto size = static_cast<std::size_t>(sequences) + 1;
        s.mSequenceAvoidGrades.resize(std::max(size, s.mSequenceAvoidGrades.size()));
        s.mSequenceAvoidSubjects.resize(std::max(size, s.mSequenceAvoidSubjects.size()));
        s.mRoomExamsPerSequence.resize(std::max(size, s.mRoomExamsPerSequence.size()));
    }
    s.mSequenceCount = sequences;
    s.mSchoolRoomCount = platform::ValInt(s.TxtQxzkcs);

    // The table only grows, so a lower total leaves the rows already there in place.
    if (roomExams > s.mTotalRoomExams) {
        const auto rows = static_cast<std::size_t>(tableRowsFor(roomExams));
        if (s.MSFG.size() < rows)
            s.MSFG.resize(rows);
        s.mRoomExamSwapMarks.resize(std::max(s.mRoomExamSwapMarks.size(), rows));
    }
    s.mTotalRoomExams = roomExams;
    s.mTeacherCurrentRow = 1;
    s.mTeacherCurrentColumn = 1;
    // The pool size depends on the number of rooms, so it is built again with the totals.
    if (s.examNumberAllocation == 2)
        refillNumberPool(s);
    if (!userEvents)
        return true;

    // The order matters: Jsxsxyjkcc reads LblJszxjcc and the sums left by Ysdzccwsdrs. A call
    // without userEvents has returned before this and leaves the teachers' counts alone.
    s.LblMrxjcc = HMrcc(s);
    s.LblJszxjcc = NumberText(s.mInvigilatorsPerRoom * s.mTotalRoomExams);
    Ysdzccwsdrs(s);
    Jsxsxyjkcc(s);
    // 10 rooms in 12 sequences could hold 120 room exams; a total of 110 means that some sequences
    // use fewer rooms, which brings up the notice. The wider type keeps the product from
    // overflowing.
    if (static_cast<long long>(roomCount(s)) * sequences > roomExams)
        ShowInfo(QStringLiteral(
            "　　注意：由于若干次考试有一部分班级不考，系统自动确定的不考的班级可能和实际要求不符，"
            "所以编排完成后可能需要对自动确定的班级、考场号和考场进行修改。"));
    return true;
}

QString HMrcc(const InvigilationState& s)
{
    // Row 0 is no teacher. For 100 room exams, 2 invigilators and 45 teachers the average is
    // 4.444, shown as 4.5; without teachers the text is empty.
    const int teachers = static_cast<int>(s.MSFGJs.size()) - 1;
    if (teachers < 1)
        return {};
    float m = static_cast<float>(s.mTotalRoomExams) / static_cast<float>(teachers);
    if (s.mInvigilatorsPerRoom == 2)
        m *= 2.0F;
    return countText(raisedToTenths(m));
}

// Splits the teachers into locked ones, whose counts are summed, and the rest, who are only
// counted. Both results start from 0 and must be fresh before Jsxsxyjkcc uses them.
void Ysdzccwsdrs(InvigilationState& s)
{
    s.mLockedNeededSum = 0;
    s.mUnlockedTeacherCount = 0;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        if (locked(s.MSFGJs[r]))
            s.mLockedNeededSum += neededValue(s.MSFGJs[r]);
        else
            ++s.mUnlockedTeacherCount;
    }
}

void Jsxsxyjkcc(InvigilationState& s)
{
    float share = 0;
    // With 24 places in all, 4 of them locked and 7 teachers left, the share is 20 / 7 = 2.857,
    // raised to 2.9. Rounding up keeps the shares from falling short of the total.
    if (s.mUnlockedTeacherCount > 0)
        share = (static_cast<float>(platform::Val(s.LblJszxjcc)) - s.mLockedNeededSum)
            / static_cast<float>(s.mUnlockedTeacherCount);
    // Locked counts above the total would make the share negative, so it stops at 0.
    share = raisedToTenths(std::max(share, 0.0F));

    float total = 0;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        TeacherRow& row = s.MSFGJs[r];
        if (row.code < 0)
            continue;
        // Must come before the two writes below, which use the teacher code as an index.
        s.growTeachers(row.code);
        float value = share;
        if (locked(row))
            value = neededValue(row);
        else
            row.needed = countText(share);
        const auto c = static_cast<std::size_t>(row.code);
        s.mNeededCounts[c] = value;
        // The quota is the count raised to a whole number: 2.9 gives 3, and 3 stays 3.
        s.mNeededQuota[c]
            = value == std::floor(value) ? static_cast<int>(value) : static_cast<int>(std::floor(value)) + 1;
        total += value;
    }
    s.mTeacherCurrentRow = 1;
    // Single-precision sums of tenths miss in the last digits (45 shares of 0.8 make 35.99998): the total is
    // shown, and compared with the school's, as the counts read, to the thousandth.
    total = std::round(total * 1000.0F) / 1000.0F;
    s.LblZxjcc = countText(total);
    // Raised shares cover what the locked counts leave over, so a shortage shows up when, for
    // example, every teacher is locked at a low count.
    if (platform::Val(s.LblJszxjcc) > static_cast<double>(total))
        ShowInfo(QStringLiteral(
            "　　“教师及其监考场次”表格里的总需监场次小于上面淡紫色框显示的“教师总需监考场次”！"
            "需要增加“教师及其监考场次”表格里的部分教师的“需监场次”。"));
}

void batchChangeNeeded(InvigilationState& s, bool byGrade, const QStringList& codes, const QString& value)
{
    Jsdmsxpl(s);
    s.ChkSx = s.ChkJx = 0;
    if (s.MSFGJs.size() < 2)
        return;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        TeacherRow& row = s.MSFGJs[r];
        // Counts locked earlier are not overwritten by the batch value.
        if (locked(row))
            continue;
        const QString items = teacherCourseItems(s, row.code);
        bool qualifies = false;
        // Each course item has five characters, three for the subject and two for the grade:
        // "00507" is subject 005 in grade 07. One matching item is enough. When choosing by grade,
        // an item with grade 18 matches whatever codes were given.
        for (int i = 0; i + 5 <= items.size() && !qualifies; i += 5) {
            if (byGrade) {
                const QString grade = items.mid(i + 3, 2);
                qualifies = grade == QLatin1String("18") || codes.contains(grade);
            } else {
                qualifies = codes.contains(items.mid(i, 3));
            }
        }
        // The '*' locks the new value, so the two calls below count it as fixed and share only the
        // remainder.
        if (qualifies)
            row.needed = QLatin1Char('*') + value;
    }
    Ysdzccwsdrs(s);
    Jsxsxyjkcc(s);
}

void confirmNeededEdits(InvigilationState& s)
{
    // ChkSx is on only while Jsdmsxpl runs. Clearing mNeedEditPending at the end lets
    // arrangeSequence pass its first check again.
    s.ChkSx = 1;
    s.ChkJx = 0;
    Jsdmsxpl(s);
    s.ChkSx = 0;
    Ysdzccwsdrs(s);
    Jsxsxyjkcc(s);
    s.mNeedEditPending = 0;
}

void refillNumberPool(InvigilationState& s)
{
    const long long first = examNumberValue(s.TxtQshm);
    const double seats = platform::Val(s.TxtRs);
    // Seats outside 0 to kMaxSeatsPerRoom give an empty pool. With 30 seats, 8 rooms and the first
    // number 1001 the pool holds 1001 to 1240.
    const auto n = seats >= 0 && seats <= kMaxSeatsPerRoom
        ? static_cast<long long>(std::llround(seats * roomCount(s)))
        : 0;
    s.mExamineeCount = static_cast<int>(n);
    s.mExamNumberPool.clear();
    for (long long i = 1; i <= n; ++i)
        s.mExamNumberPool.push_back(first + i - 1);
}

bool TxtRs_Change(InvigilationState& s)
{
    const double size = platform::Val(s.TxtRs);
    if (size > 200) {
        ShowError(QStringLiteral("每考场考生数不能大于200！"));
        return false;
    }
    if (!s.TxtQshm.isEmpty() && !s.TxtRs.isEmpty()) {
        // The last number is included in the room: 1001 with 30 seats ends at 1030.
        s.TxtZzhm = QString::number(examNumberValue(s.TxtQshm) + static_cast<long long>(size) - 1);
        s.mRoomLastNumber = s.TxtZzhm;
    }
    refillNumberPool(s);
    return true;
}

bool TxtQshm_Change(InvigilationState& s)
{
    if (s.TxtQshm.size() > 12) {
        ShowInfo(QStringLiteral("考号最多12位！"));
        s.TxtQshm.clear();
        s.TxtZzhm.clear();
        return false;
    }
    s.mRoomFirstNumber = s.TxtQshm;
    // The school's first number follows the field only while the table is empty; later edits
    // change just the room's first number.
    if (s.mTableRowCount == 0)
        s.mSchoolFirstNumber = s.TxtQshm;
    s.CmbKh.clear();
    if (s.TxtQshm.isEmpty()) {
        s.TxtZzhm.clear();
        s.mRoomLastNumber.clear();
        return true;
    }
    const long long first = examNumberValue(s.TxtQshm);
    const auto size = static_cast<long long>(platform::Val(s.TxtRs));
    long long last = first + size - 1;
    if (s.examNumberAllocation == 1) {
        // With allocation 1 a room takes every second number: 30 seats from 1001 end at 1059, not
        // 1030.
        last = first + 2 * size - 2;
    } else if (s.examNumberAllocation == 2) {
        // The pool must be refilled first, as the last number is worked out from its size: 240
        // numbers from 1001 end at 1240.
        refillNumberPool(s);
        last = first + static_cast<long long>(s.mExamNumberPool.size()) - 1;
    }
    s.TxtZzhm = QString::number(last);
    s.mRoomLastNumber = s.TxtZzhm;
    setNumberColumnTitles(s, static_cast<int>(s.TxtQshm.size()));
    return true;
}

} // namespace exams
