/*
 * Fills one row of the invigilation table, or takes one out, while keeping cells, actual counts,
 * sequence marks and stored names in step. Xsjkbnr prepares the state and then either rates the
 * teachers and tries a main pass, a random pass and fallbacks for each position, or enters the
 * teachers picked by hand. Both ways count the room exam before a name is stored, because names
 * are stored under that count. Jkbscyh reverses a row and has the per-sequence records derived
 * again from the remaining rows.
 */
#include "exams/InvigilatorChoice.h"
#include "exams/Index.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationRows.h"
#include "exams/InvigilatorRatings.h"
#include "platform/VbString.h"

#include <cmath>

using namespace Module1;

namespace exams {

namespace {

// The codes of the teacher table in the order it shows them.
std::vector<int> teachersInRowOrder(const InvigilationState& s)
{
    std::vector<int> codes;
    // The view order is used only when its size matches the table; otherwise the rows are taken as
    // they lie. Index 0 is skipped, since teachers start at row 1.
    const bool viewed = s.mTeacherViewOrder.size() == s.MSFGJs.size();
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        codes.push_back(s.MSFGJs[viewed ? at(s.mTeacherViewOrder[r]) : r].code);
    return codes;
}

int actualOf(const InvigilationState& s, int code)
{
    return code > 0 && code < static_cast<int>(s.mActualCounts.size()) ? s.mActualCounts[at(code)] : 0;
}
float owedOf(const InvigilationState& s, int code)
{
    return code > 0 && code < static_cast<int>(s.mNeededCounts.size()) ? s.mNeededCounts[at(code)] : 0.0F;
}
// The fraction is cut off: with 3.5 owed the main pass takes a teacher only while he has fewer
// than 3 invigilations.
int wholeOwed(const InvigilationState& s, int code)
{
    return static_cast<int>(std::floor(owedOf(s, code)));
}
bool owedHasFraction(const InvigilationState& s, int code)
{
    return owedOf(s, code) != std::floor(owedOf(s, code));
}
int ceilingOf(const InvigilationState& s, int code)
{
    return code > 0 && code < static_cast<int>(s.mNeededQuota.size()) ? s.mNeededQuota[at(code)] : 0;
}
QString nameOf(const InvigilationState& s, int code)
{
    return code > 0 && code < static_cast<int>(s.mTeacherNames.size()) ? s.mTeacherNames[at(code)]
                                                                       : QString();
}

bool preferenceSet(const InvigilationState& s)
{
    for (int box = 1; box <= 3; ++box)
        if (box < s.choiceDigits.size() && s.choiceDigits[box] == QLatin1Char('1'))
            return true;
    return false;
}

bool isFree(const InvigilationState& s, int code)
{
    return sequenceMark(s, code, s.mCurrentSequence) == QLatin1Char('0');
}

// Grows the table when the row lies past its end. Growth can move the rows, so a reference got
// earlier must not be kept across a call.
QString& choiceTableCell(InvigilationState& s, int row, int column)
{
    if (row >= static_cast<int>(s.MSFG.size()))
        s.MSFG.resize(at(row) + 1);
    return s.MSFG[at(row)][at(column)];
}

// The row's room data: the slot number counted for the first position, then the columns 0 to 10.
void writeRoomData(InvigilationState& s, int row, platform::RandomGenerator& g)
{
    // Each call counts one more room exam, so it may run only once per row: with 4 counted, this
    // row becomes number 5. The number and mCurrentRow are set before Xsq11, which is handed
    // nothing but the state and the generator.
    const int sequence = s.mCurrentSequence;
    if (sequence >= static_cast<int>(s.mRoomExamsPerSequence.size()))
        s.mRoomExamsPerSequence.resize(at(sequence) + 1);
    s.LblCcch = ++s.mRoomExamsPerSequence[at(sequence)];
    s.mCurrentRow = row;
    Xsq11(s, g);
}

// Enters teacher t for position k of the row: cell text and colour, row list, counts, stored name, mark.
void enterPick(InvigilationState& s, int k, int t, int row, int colour)
{
    // writeRoomData must have run for the row, since the name is stored under the sequence's
    // current count. The code serves directly as an index, so the per-teacher vectors must already
    // reach it.
    const int sequence = s.mCurrentSequence;
    const QString name = nameOf(s, t);
    s.mSlotTeacherCodes.at(at(k)) = t;
    s.mSlotTeachers.at(at(k)) = { NumberZeroPadded(3, t), name };
    choiceTableCell(s, row, s.mInvigilatorColumns.at(at(k))) = name;
    s.invigilatorCellColour(row, k) = colour;
    s.mTeacherDutyRows[at(t)] += NumberZeroPadded(4, row);
    const int actual = ++s.mActualCounts[at(t)];
    s.mMaxActualCount = std::max(s.mMaxActualCount, actual);
    s.sequenceInvigilator(sequence, s.mRoomExamsPerSequence[at(sequence)], k) = name;
    setSequenceMark(s, t, sequence, QLatin1Char('1'));
    // Comes last, because it copies the raised count into the teacher table, where the main pass
    // reads its minimum for the next position.
    Ccsj1(s, k);
}

void recordEmptyPosition(InvigilationState& s, int k)
{
    // An entry has seven characters: sequence 4, position 2 gives "0042000". The zeros stand where
    // a fallback pick has its teacher code, so both kinds share one list.
    s.mUnmetConditionList
        += NumberZeroPadded(3, s.mCurrentSequence) + QString::number(k) + QStringLiteral("000");
    RemoveDuplicatePackedCodes(s.mUnmetConditionList, 7);
}

// The grade progress at the end of an arranged row: once the current grade (or pair of grades) has all
// its rooms, the next row's candidates come from the next grade (or pair).
void advanceGrade(InvigilationState& s)
{
    if (s.candidateSource == 0)
        return;
    // The entry after mCurrentClassIndex is the grade in work, and for a pair its number of rooms
    // decides. With candidateSource 2 and index 0, entries 1 and 2 are in use; once their rooms
    // are filled the index becomes 2 and entries 3 and 4 follow.
    const int entry = s.mCurrentClassIndex + 1;
    const int grade = entry < s.LstKsnj.size() ? platform::ValInt(s.LstKsnj[entry].left(2)) : 0;
    if (s.mRoomsFilledForClass >= roomsPerClassBy(s, grade)) {
        s.mRoomsFilledForClass = 0;
        s.mCurrentClassIndex += s.candidateSource == 1 ? 1 : 2;
    }
}

// The main pass: a teacher with the least actual count who owes more, suited to the position.
int mainPass(InvigilationState& s, int k, platform::RandomGenerator& g)
{
    const std::vector<int> codes = teachersInRowOrder(s);
    if (codes.empty())
        return 0;
    int least = std::numeric_limits<int>::max();
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        least = std::min(least, platform::ValInt(s.MSFGJs[r].actual));
    const bool preference = preferenceSet(s);
    std::vector<int> candidates;
    // Position 1 takes only rating 0. Position 2 takes only rating 1, and only with a preference
    // set, which puts a teacher rated 1 beside one rated 0; without a preference it is left to the
    // random pass.
    for (int t : codes) {
        const int rating = teacherRating(s, t);
        if (actualOf(s, t) == least && isFree(s, t) && wholeOwed(s, t) > actualOf(s, t)
            && ((k == 1 && rating == 0) || (k == 2 && rating == 1 && preference))
            && (HBckj(s, t) == 1 || s.mNoConsecutiveDuty == 0))
            candidates.push_back(t);
    }
    if (candidates.empty())
        return 0;
    return candidates[at(platform::randomInteger(g, 1, static_cast<int>(candidates.size())) - 1)];
}

// The random pass: random rows until one suits, at most twice the rows.
int randomPass(InvigilationState& s, int k, platform::RandomGenerator& g)
{
    const std::vector<int> codes = teachersInRowOrder(s);
    const int rows = static_cast<int>(codes.size());
    const bool preference = preferenceSet(s);
    // A teacher can be drawn more than once, so a suitable one may be missed. With 30 rows, 60
    // draws are judged and the 61st ends the search with 0, which hands the position to the
    // fallbacks.
    s.mRandomPickCount = 0;
    while (rows > 0) {
        const int t = codes[at(platform::randomInteger(g, 1, rows) - 1)];
        if (++s.mRandomPickCount > 2 * rows)
            return 0;
        // Unlike in the main pass, an invigilation in a neighbouring sequence rules a teacher out
        // even when mNoConsecutiveDuty is 0, and the limit is the ceiling instead of the whole
        // number owed.
        const int rating = teacherRating(s, t);
        if (!isFree(s, t) || rating > 0 || HBckj(s, t) == 0 || ceilingOf(s, t) <= actualOf(s, t)
            || (preference && k == 2 && rating == 0))
            continue;
        return t;
    }
    return 0;
}

// Code 0 means that nobody was found; the colour then has no meaning.
struct FallbackPick {
    int code = 0;
    int colour = 0;
};

// The fallbacks when neither pass found anyone: two scans of the rated candidates, then the passes over
// teachers with one to six invigilations.
FallbackPick fallback(InvigilationState& s, int k)
{
    const int sequence = s.mCurrentSequence;
    // With no rated candidates the user is told here, and chooseAutomatically, seeing LstLs still
    // empty, does not record the position as well.
    if (s.LstLs.isEmpty()) {
        ShowError(QStringLiteral("　　由于教师的监考次数限制和学科、年级的限制的综合影响，监考教师")
            + QString::number(k)
            + QStringLiteral("框内已无教师可选！请在编排结束后用“修改”功能在监考表中输入缺少的监考教师，或者"
                             "放宽限制条件，重新编排。"));
        return {};
    }
    QStringList items = PackedItems(s.LstLs, 3);
    const double average = s.LblMrxjcc.toDouble();
    const int a = average != std::floor(average) ? 1 : 0;
    const int q = s.mSequenceCount;
    // Even sequences scan backwards, so that the same teachers are not at the front in each
    // sequence.
    QStringList scan = items;
    if (sequence % 2 == 0)
        std::reverse(scan.begin(), scan.end());
    // The allowance grows with the sequence: for sequence 4 of 10, 8 owed and a = 1 the bound is 4
    // - 10 + 8 + 1 = 3, so a teacher with up to 2 invigilations is taken. In the last sequence the
    // bound is 9 and the ceiling no longer counts.
    for (const QString& item : scan) {
        const int t = platform::ValInt(item);
        const int rating = teacherRating(s, t);
        if (rating < 2 && isFree(s, t) && sequence - q + wholeOwed(s, t) + a > actualOf(s, t)
            && (sequence >= q || ceilingOf(s, t) > actualOf(s, t)))
            return { t, rating > 0 ? kGreen : kLightGreen };
    }
    // The second scan compares with the owed share alone: 3.5 owed admits a teacher with up to 3
    // invigilations, exactly 3 owed one with up to 4.
    for (const QString& item : items) {
        const int t = platform::ValInt(item);
        if (!isFree(s, t))
            continue;
        if (gClassesWithDataCount == gTotalClassCount)
            s.mCandidateCourseGrades.at(at(k)) = teacherCourseItems(s, t);
        const int rating = teacherRating(s, t);
        const float owed = owedOf(s, t);
        const bool withinOwed = owedHasFraction(s, t) ? actualOf(s, t) <= wholeOwed(s, t)
                                                      : static_cast<float>(actualOf(s, t)) <= owed + 1.0F;
        if (rating <= 1 && withinOwed)
            return { t, rating > 0 ? kGreen : kLightGreen };
    }
    const std::vector<int> codes = teachersInRowOrder(s);
    for (int p = 1; p <= 6; ++p)
        for (int t : codes) {
            if (!isFree(s, t) || actualOf(s, t) >= ceilingOf(s, t) || actualOf(s, t) != p)
                continue;
            setSequenceMark(s, t, sequence, QLatin1Char('1'));
            // A teacher busy next door while "教师隔次监考" is on was never rated: he breaks that rule.
            const int rating = s.mNoConsecutiveDuty == 1 && HBckj(s, t) == 0 ? 4 : teacherRating(s, t);
            const int colour = rating == 4 ? kRed
                : rating == 0              ? kLightGreen
                : rating == 1              ? kGreen
                                           : kOrange;
            // Only picks that break a condition are recorded: sequence 5, position 2, teacher 17
            // gives "0052017". The caller removes duplicates.
            if (colour == kRed || colour == kOrange)
                s.mUnmetConditionList
                    += NumberZeroPadded(3, sequence) + QString::number(k) + NumberZeroPadded(3, t);
            return { t, colour };
        }
    return {};
}

// Rates every teacher who owes invigilations for the row; LstLs keeps those rated above 0.
void rateTeachers(InvigilationState& s, int row)
{
    // LstLs is emptied for each position and so ends up with the candidates of the last one, while
    // mCandidateState keeps one rating per teacher across the positions.
    for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
        s.LstLs.clear();
        for (int t : teachersInRowOrder(s)) {
            // A teacher skipped here keeps the 0 from the reset in Xsjkbnr, so a rating of 0 alone
            // does not prove him suitable.
            if (!(owedOf(s, t) > 0) || (HBckj(s, t) != 1 && s.mNoConsecutiveDuty != 0))
                continue;
            if (gClassesWithDataCount == gTotalClassCount)
                s.mCandidateCourseGrades.at(at(k)) = teacherCourseItems(s, t);
            const int r = Jktj(s, k, t, row);
            // The reference is taken after Jktj, which may grow the ratings. A rating already set,
            // by Jktj or for an earlier position, is not overwritten.
            int& rating = teacherRating(s, t);
            if (rating == 0)
                rating = r;
            if (rating > 0)
                s.LstLs += NumberZeroPadded(3, t);
        }
    }
}

void chooseAutomatically(InvigilationState& s, int row, platform::RandomGenerator& g)
{
    rateTeachers(s, row);
    for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
        int t = HWxjss(s) < 1 ? 0 : mainPass(s, k, g);
        if (t == 0 && HWxjss(s) >= 1)
            t = randomPass(s, k, g);
        if (t > 0) {
            // The room data are written at position 1, here or in the fallback branch, whether or
            // not a teacher is found; position 2 then stores its name under the same number.
            if (k == 1)
                writeRoomData(s, row, g);
            const bool gradesLeft = s.mCurrentClassIndex < s.LstKsnj.size() - 1;
            // With candidates from grades, a teacher found by the two passes is entered only while
            // a grade is left after mCurrentClassIndex.
            if (s.candidateSource == 0 || gradesLeft) {
                const int rating = teacherRating(s, t);
                enterPick(s, k, t, row, rating > 0 ? kGreen : kLightGreen);
                if (s.mActualCounts[at(t)] >= ceilingOf(s, t) - 1) {
                    ++s.mTeachersAtQuota;
                    teacherRating(s, t) = 2;
                }
            } else {
                recordEmptyPosition(s, k);
            }
            continue;
        }
        if (k == 1)
            writeRoomData(s, row, g);
        const FallbackPick pick = fallback(s, k);
        if (pick.code == 0) {
            if (!s.LstLs.isEmpty())
                recordEmptyPosition(s, k);
            continue;
        }
        RemoveDuplicatePackedCodes(s.mUnmetConditionList, 7);
        enterPick(s, k, pick.code, row, pick.colour);
        if (s.mActualCounts[at(pick.code)] >= ceilingOf(s, pick.code) - 1)
            ++s.mTeachersAtQuota;
    }
}

// The row given up: its invigilators taken back and the row removed; an added row is uncounted.
void giveUpRow(InvigilationState& s, int row, bool counted)
{
    s.mCurrentRow = row;
    Jkbscyh(s, counted);
}

// Picks by hand; false when the row ended early.
bool chooseByHand(InvigilationState& s, int row, platform::RandomGenerator& g)
{
    const bool inserting = gOperationMode == QStringLiteral("插入");
    const double average = s.LblMrxjcc.toDouble();
    const int a = average != std::floor(average) ? 1 : 0;
    bool roomWritten = false;
    for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
        const int current = s.mTeacherCurrentRow;
        if (current < 1 || current >= static_cast<int>(s.MSFGJs.size()))
            continue;
        int t = 0;
        QString name;
        // With one invigilator per room the single pick is the one held as mPickedInvigilator2;
        // the first pick serves only rooms with two and is cleared as it is used.
        if (k == 1 && s.mInvigilatorsPerRoom == 2) {
            t = s.mPickedInvigilator1;
            name = s.mPickedInvigilator1Name;
            s.mPickedInvigilator1 = 0;
            s.mPickedInvigilator1Name.clear();
        } else {
            t = s.mPickedInvigilator2;
            name = s.mPickedInvigilator2Name;
        }
        if (t < 1)
            continue;
        if (!isFree(s, t)) {
            ShowInfo(name + QStringLiteral("老师在本次考试已排监考！"));
            if (!inserting) {
                giveUpRow(s, row, true);
                return false;
            }
        }
        // Asks before a count would pass the owed share. With 4 owed the limit is 3, so the fourth
        // invigilation passes and the fifth asks; with 3.5 owed and a = 1 the limit is 3.5, so a
        // teacher with 3 passes and one with 4 asks.
        if (s.ChkYxcc) {
            const float owed = owedOf(s, t);
            const float limit = owed - 1.0F + (owedHasFraction(s, t) ? static_cast<float>(a) : 0.0F);
            if (static_cast<float>(actualOf(s, t)) > limit) {
                if (!AskYesNo(name + QStringLiteral("老师的监考次数已满，选择该教师吗？"))) {
                    // Giving up the row also takes back position 1 if it was entered. An inserted
                    // row goes in as not counted, so that mTableRowCount stays.
                    giveUpRow(s, row, !inserting);
                    return false;
                }
            }
        }
        // The room data are written with the first pick, so that the slot number in the row is the one
        // under which the names are stored.
        if (!roomWritten)
            writeRoomData(s, row, g);
        roomWritten = true;
        s.mSlotTeacherCodes.at(at(k)) = t;
        s.mSlotTeachers.at(at(k)) = { QString::number(t), name };
        s.mTeacherDutyRows[at(t)] += NumberZeroPadded(4, row);
        choiceTableCell(s, row, s.mInvigilatorColumns.at(at(k))) = name;
        const int actual = ++s.mActualCounts[at(t)];
        s.mMaxActualCount = std::max(s.mMaxActualCount, actual);
        s.sequenceInvigilator(s.mCurrentSequence, s.mRoomExamsPerSequence[at(s.mCurrentSequence)], k) = name;
        setSequenceMark(s, t, s.mCurrentSequence, QLatin1Char('1'));
        Ccsj1(s, k);
    }
    return true;
}

} // namespace

int HWxjss(const InvigilationState& s)
{
    int free = 0;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        if (isFree(s, s.MSFGJs[r].code))
            ++free;
    return free;
}

// The slot holds the code as text, "017" from an automatic pick and "17" from one by hand; both
// read as 17. mActualCounts must be raised before the call.
void Ccsj1(InvigilationState& s, int p)
{
    const int code = platform::ValInt(s.mSlotTeachers.at(at(p))[0]);
    if (const int row = teacherTableRow(s, code); row > 0 && code > 0)
        s.MSFGJs[at(row)].actual = QString::number(actualOf(s, code));
}

int teacherTableRow(const InvigilationState& s, int code)
{
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        if (s.MSFGJs[r].code == code)
            return static_cast<int>(r);
    return 0;
}

// An empty cell gives 0 at once. When two teachers share a name, the one in the upper row is
// returned.
int teacherCodeByName(const InvigilationState& s, const QString& name)
{
    if (name.isEmpty())
        return 0;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        if (s.MSFGJs[r].name == name)
            return s.MSFGJs[r].code;
    return 0;
}

// A grade with 6 classes gives 12 rooms with option 1 and 6 when the option is neither 1 nor 2.
// With option 2 the grade plays no part.
int roomsPerClassBy(const InvigilationState& s, int grade)
{
    if (s.OptKsfbkcs == 2) {
        const bool chosen = s.LstMbkcsIndex >= 0 && s.LstMbkcsIndex < s.LstMbkcs.size();
        return chosen ? std::max(1, platform::ValInt(s.LstMbkcs[s.LstMbkcsIndex])) : s.mRoomsPerClass;
    }
    const int classes = gClassesPerGrade.inBounds({ grade }) ? gClassesPerGrade(grade) : 0;
    // A grade without classes still gets a room, so that the progress goes on.
    return std::max(1, s.OptKsfbkcs == 1 ? 2 * classes : classes);
}

int actualTotal(const InvigilationState& s)
{
    int total = 0;
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r)
        total += actualOf(s, s.MSFGJs[r].code);
    return total;
}

// The room size comes first, then the reset of the per-row state, then the picks, and last the
// totals and grade progress that build on them. Sequence 0 changes nothing and still returns true.
bool Xsjkbnr(InvigilationState& s, platform::RandomGenerator& g)
{
    if (s.mCurrentSequence == 0)
        return true;
    const int row = gOperationMode == QStringLiteral("插入") ? s.mInsertRow : s.mTableRowCount;
    s.mCurrentRow = row;

    // The room size from the class's head count shared over its rooms.
    const int grade = platform::ValInt(s.Cmb[1].text.left(2));
    const int cls = platform::ValInt(s.Cmb[1].text.mid(2, 2));
    const int n = gClassStudentCount.inBounds({ grade, cls }) ? gClassStudentCount(grade, cls) : 0;
    // With the grade's class count (or twice it) the class's rooms follow its grade.
    if (s.OptKsfbkcs != 2)
        s.mRoomsPerClass = roomsPerClassBy(s, grade);
    // The remainder of the division goes to the last room: 50 heads over h = 3 rooms give 16 while
    // mRoomOfClass is below 2, then 50 - 2 * 16 = 18. Without a head count TxtRs stays as it is.
    if (s.mAutoRoomSize == 1 && n > 0) {
        const int h = std::max(1, s.mRoomsPerClass);
        if (h == 1)
            s.TxtRs = QString::number(n);
        else if (s.mRoomOfClass < h - 1)
            s.TxtRs = QString::number(n / h);
        else
            s.TxtRs = QString::number(n - (h - 1) * (n / h));
    }
    if (s.mInvigilatorsPerRoom < 1)
        return true;
    // The picks index the per-teacher vectors directly, so these are grown first. Ratings are
    // reset for each row because rateTeachers replaces only a 0, and an old rating would pass for
    // this row's.
    s.growTeachers(s.gInvigilationTeacherBound);
    std::fill(s.mCandidateState.begin(), s.mCandidateState.end(), 0);
    s.mSlotTeacherCodes = {};
    s.mSlotTeachers = {};

    if (s.ChkJs) {
        chooseAutomatically(s, row, g);
    } else if (!chooseByHand(s, row, g)) {
        return false;
    }

    if (!s.ChkHm) {
        s.TxtQshm.clear();
        s.TxtZzhm.clear();
    }
    s.mActualTotal = actualTotal(s);
    s.LblZsjcc = QString::number(s.mActualTotal);
    // Raised before advanceGrade, whose comparison includes the room just filled.
    ++s.mRoomsFilledForClass;
    // The rows the system arranges move on through the grades; rows picked by hand stay with the grade.
    if (s.ChkJs)
        advanceGrade(s);
    s.mUnconfirmed = 1;
    return true;
}

void Jkbscyh(InvigilationState& s, bool countedRow)
{
    const int row = s.mCurrentRow;
    if (row < 1 || row >= static_cast<int>(s.MSFG.size()))
        return;
    // The marks are taken back for the sequence written in the row, which need not be
    // mCurrentSequence.
    const int sequence = platform::ValInt(s.MSFG[at(row)][0]);
    for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k) {
        QString& cell = s.MSFG[at(row)][at(s.mInvigilatorColumns.at(at(k)))];
        const int t = teacherCodeByName(s, cell);
        cell.clear();
        if (t < 1)
            continue;
        setSequenceMark(s, t, sequence, QLatin1Char('0'));
        if (actualOf(s, t) > 0)
            --s.mActualCounts[at(t)];
        s.MSFGJs[at(teacherTableRow(s, t))].actual = QString::number(actualOf(s, t));
    }
    // Erasing the row and appending an empty one keeps the table's size, and the colours move
    // along so that each stays with its row. The last row becomes current, or row 1 in an empty
    // table.
    if (countedRow && s.mTableRowCount > 0) {
        s.MSFG.erase(s.MSFG.begin() + row);
        s.MSFG.emplace_back();
        if (row < static_cast<int>(s.mInvigilatorCellColours.size())) {
            s.mInvigilatorCellColours.erase(s.mInvigilatorCellColours.begin() + row);
            s.mInvigilatorCellColours.emplace_back();
        }
        --s.mTableRowCount;
        s.mCurrentRow = std::max(1, s.mTableRowCount);
    } else if (!countedRow) {
        // An inserted row not yet counted: the rows below move back up.
        s.MSFG.erase(s.MSFG.begin() + row);
        s.MSFG.emplace_back();
        if (row < static_cast<int>(s.mInvigilatorCellColours.size())) {
            s.mInvigilatorCellColours.erase(s.mInvigilatorCellColours.begin() + row);
            s.mInvigilatorCellColours.emplace_back();
        }
    }
    s.mActualTotal = actualTotal(s);
    s.LblZsjcc = QString::number(s.mActualTotal);
    // Comes last, since it reads the table as it stands without the row.
    rederiveSequenceRecords(s);
}

void rederiveSequenceRecords(InvigilationState& s)
{
    std::fill(s.mRoomExamsPerSequence.begin(), s.mRoomExamsPerSequence.end(), 0);
    s.clearSequenceInvigilators();
    for (int r = 1; r <= s.mTableRowCount && r < static_cast<int>(s.MSFG.size()); ++r) {
        const auto& cells = s.MSFG[at(r)];
        const int sequence = platform::ValInt(cells[0]);
        const int roomExam = platform::ValInt(cells[1]);
        if (sequence < 1 || roomExam < 1)
            continue;
        if (sequence >= static_cast<int>(s.mRoomExamsPerSequence.size()))
            s.mRoomExamsPerSequence.resize(at(sequence) + 1);
        int& count = s.mRoomExamsPerSequence[at(sequence)];
        // The highest number counts, not the number of rows: if rooms 1 and 3 remain the count is
        // 3, and the next row written gets 4 instead of a number in use.
        count = std::max(count, roomExam);
        for (int k = 1; k <= 2; ++k)
            s.sequenceInvigilator(sequence, roomExam, k) = cells[at(s.mInvigilatorColumns.at(at(k)))];
    }
}

} // namespace exams
