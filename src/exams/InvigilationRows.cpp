/*
 * Writes one room exam into the invigilation table and then prepares the inputs for the next one.
 * Xsq11 reads the class, room, time and number inputs of the state into row mCurrentRow and
 * records the room's exam numbers; Qxyg then advances those inputs. Qxyg must run after Xsq11,
 * because it overwrites the numbers and choices the row is written from. Neither changes
 * mCurrentRow, mCurrentSequence or LblCcch, which the caller has to set for each row. Jsdmsxpl
 * stands apart and only resets the view of the teacher table.
 */
#include "exams/InvigilationRows.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "platform/VbString.h"

#include <algorithm>
#include <numeric>

using namespace Module1;

namespace exams {

namespace {

// Grows the table up to the row asked for. Growing may move all rows in memory, so use the
// returned reference at once and do not keep it across another call.
QString& cell(InvigilationState& state, int row, int column)
{
    if (row >= static_cast<int>(state.MSFG.size()))
        state.MSFG.resize(static_cast<std::size_t>(row) + 1);
    return state.MSFG[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Reads the number from the three-digit code in front of the room name, so "012" gives 12; an
// empty box gives 0.
int chosenRoomCode(const InvigilationState& state)
{
    return static_cast<int>(examNumberValue(state.Cmb[2].text.left(3)));
}

QString candidatesText(const InvigilationState& state)
{
    if (state.candidateSource == 0)
        return state.Cmb[1].text.mid(4);
    // The item after mCurrentClassIndex is the current grade, so index 0 skips the "无" entry at
    // the head of the list. The two-digit code is cut off, and a second grade is added only if the
    // list has one.
    const int entry = state.mCurrentClassIndex + 1;
    QString text = entry < state.LstKsnj.size() ? state.LstKsnj[entry].mid(2) : QString();
    if (state.candidateSource == 2 && entry + 1 < state.LstKsnj.size())
        text += QLatin1Char(' ') + state.LstKsnj[entry + 1].mid(2);
    return text;
}

// The room of the class of the same name when the rooms are the classes: the last matching entry, its
// code in full width; nothing when no room has the class's name.
void writeRoomOfClass(InvigilationState& state, int row)
{
    const QString className = state.Cmb[1].text.mid(4);
    QString found;
    for (const QString& item : state.Cmb[2].items)
        if (item.mid(3) == className)
            found = ToFullWidth(item.left(3)) + item.mid(3);
    // Without a match the cell keeps the text it had before.
    if (!found.isEmpty())
        cell(state, row, 7) = found;
}

void moveOn(ListBox& box)
{
    // An empty list has index -1 and counts as being on its last entry, so nothing is chosen
    // there.
    if (!box.onLastEntry())
        box.choose(box.index + 1);
}

} // namespace

long long examNumberValue(const QString& text)
{
    long long value = 0;
    bool seen = false;
    for (QChar ch : text) {
        // Only leading blanks are skipped; a blank after a digit ends the number, so " 012 3"
        // gives 12. Full-width digits lie outside '0' to '9' and end it too.
        if (ch == QLatin1Char(' ') && !seen)
            continue;
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        seen = true;
        value = value * 10 + (ch.unicode() - u'0');
        // Stops once the value has passed 15 digits, which keeps the next multiplication far from
        // the 64-bit limit.
        if (value > 999999999999999LL)
            break;
    }
    return value;
}

bool Xsq11(InvigilationState& state, platform::RandomGenerator& generator)
{
    const int row = state.mCurrentRow;
    cell(state, row, 0) = QString::number(state.mCurrentSequence);
    cell(state, row, 1) = QString::number(state.LblCcch);
    cell(state, row, 2) = state.DTPicker1.mid(2);
    cell(state, row, 3) = state.TxtKssj;
    cell(state, row, 4) = state.TxtJssj;
    cell(state, row, 5) = candidatesText(state);
    cell(state, row, 6) = state.TxtRs;
    if (state.ChkKcbj)
        writeRoomOfClass(state, row);
    else
        cell(state, row, 7) = state.Cmb[2].text;

    // Without a first number the row keeps its old columns 8 and 9, and no numbers are stored or
    // drawn.
    if (!state.TxtQshm.isEmpty()) {
        cell(state, row, 8) = state.TxtQshm;
        cell(state, row, 9) = state.TxtZzhm;
        const int room = chosenRoomCode(state);
        const int n = static_cast<int>(examNumberValue(state.TxtRs));
        const long long first = examNumberValue(state.mRoomFirstNumber);
        const bool firstSequence = state.mCurrentSequence == 1;
        std::vector<long long> numbers;
        // Consecutive numbers: first 101 with 30 candidates gives 101 to 130. Only sequence 1
        // stores them, so later sequences leave the room's seats as they are.
        if (state.examNumberAllocation == 0 && firstSequence) {
            for (int i = 1; i <= n; ++i)
                numbers.push_back(first + i - 1);
            state.mRoomExamNumbers[room] = numbers;
        } else if (state.examNumberAllocation == 1 && firstSequence) {
            // Every second number: first 101 with 30 candidates gives 101, 103 and so on to 159,
            // leaving the numbers between for the neighbouring room.
            for (int i = 1; i <= n; ++i)
                numbers.push_back(first + 2LL * i - 2);
            state.mRoomExamNumbers[room] = numbers;
        } else if (state.examNumberAllocation == 2) {
            state.CmbKh.clear();
            if (!firstSequence) {
                // Later sequences reuse the numbers stored under the room code, so sequence 1 must
                // have been written first; a room without an entry gets an empty list.
                numbers = state.mRoomExamNumbers[room];
            } else if (const auto drawn = state.mRowDrawnNumbers.find(row);
                       drawn != state.mRowDrawnNumbers.end()) {
                numbers = drawn->second;
            } else {
                auto& pool = state.mExamNumberPool;
                // Checked before the first draw, so a refused room takes nothing from the pool.
                // Column 10 is still written, which leaves the row's texts complete although the
                // result is false.
                if (static_cast<int>(pool.size()) < n) {
                    ShowInfo(QStringLiteral("　　还没有抽取的考号只剩")
                        + NumberText(static_cast<int>(pool.size())) + QStringLiteral("个，不够本考场的")
                        + NumberText(n) + QStringLiteral("个考生！请检查第１个考号和每个考场的人数。"));
                    cell(state, row, 10) = state.Cmb[0].text;
                    return false;
                }
                for (int i = 0; i < n; ++i) {
                    // The upper limit follows the shrinking pool, and each drawn number is erased,
                    // so no number can be drawn twice.
                    const int at = platform::randomInteger(generator, 0, static_cast<int>(pool.size()) - 1);
                    numbers.push_back(pool[static_cast<std::size_t>(at)]);
                    pool.erase(pool.begin() + at);
                }
                // Kept by row so that writing the row again does not draw again, and by room for
                // the later sequences.
                state.mRowDrawnNumbers[row] = numbers;
                state.mRoomExamNumbers[room] = numbers;
            }
            for (long long number : numbers)
                state.CmbKh << QString::number(number);
        }
    }
    cell(state, row, 10) = state.Cmb[0].text;
    return true;
}

void Qxyg(InvigilationState& state)
{
    if (!state.TxtQshm.isEmpty() && state.ChkHm) {
        const long long first = examNumberValue(state.TxtQshm);
        const long long last = examNumberValue(state.TxtZzhm);
        const long long n = examNumberValue(state.TxtRs);
        long long nextFirst = first, nextLast = last;
        if (state.examNumberAllocation == 0) {
            nextFirst = last + 1;
            nextLast = nextFirst + n - 1;
        } else if (state.examNumberAllocation == 1) {
            // The room list must not have moved on yet, since this reads the room just written.
            // From odd room 1 with 101 to 159, the next room gets 102 to 160; from even room 2,
            // with 30 candidates, the next gets 161 to 219.
            if (chosenRoomCode(state) % 2 == 1) {
                nextFirst = first + 1;
                nextLast = last + 1;
            } else {
                nextFirst = last + 1;
                nextLast = nextFirst + 2 * n - 2;
            }
        }
        if (state.examNumberAllocation != 2) {
            state.TxtQshm = QString::number(nextFirst);
            state.TxtZzhm = QString::number(nextLast);
            // Xsq11 computes its numbers from mRoomFirstNumber while it shows TxtQshm, so both
            // must change together.
            state.mRoomFirstNumber = state.TxtQshm;
            state.mRoomLastNumber = state.TxtZzhm;
        }
    }
    if (state.ChkBj && !state.Cmb[1].onLastEntry()) {
        if (state.mRoomsPerClass == 1) {
            // With two rooms per class the first call raises the counter to 1 and keeps the class;
            // the second reaches 2, moves on and resets it.
            moveOn(state.Cmb[1]);
        } else if (++state.mRoomOfClass >= state.mRoomsPerClass) {
            moveOn(state.Cmb[1]);
            state.mRoomOfClass = 0;
        }
    }
    if (state.ChkKc)
        moveOn(state.Cmb[2]);
    if (state.ChkJs && state.mTeacherCurrentRow < static_cast<int>(state.MSFGJs.size()) - 1)
        ++state.mTeacherCurrentRow;
}

void Jsdmsxpl(InvigilationState& state)
{
    if (!state.ChkJx && !state.ChkSx)
        return;
    state.ChkJx = 0;
    state.ChkSx = 0;
    state.mTeacherViewOrder.resize(state.MSFGJs.size());
    std::iota(state.mTeacherViewOrder.begin(), state.mTeacherViewOrder.end(), 0);
    // Sorting starts after entry 0 so that the heading stays on top; MSFGJs must therefore hold at
    // least its heading row. Only the view order changes, and rows with equal codes keep their
    // table order.
    std::stable_sort(state.mTeacherViewOrder.begin() + 1, state.mTeacherViewOrder.end(), [&](int a, int b) {
        return state.MSFGJs[static_cast<std::size_t>(a)].code
            < state.MSFGJs[static_cast<std::size_t>(b)].code;
    });
    state.mTeacherNameColours.assign(state.MSFGJs.size(), 0);
    state.mTeacherCurrentColumn = 1;
    state.mTeacherCurrentRow = 1;
}

} // namespace exams
