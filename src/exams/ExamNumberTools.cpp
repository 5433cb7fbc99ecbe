/*
 * Looks up and lists which exam numbers sit in which room, and separately puts pasted exam numbers
 * into random order for a workbook. The lookups and listings only read the InvigilationState:
 * roomExamNumbers gives one room's numbers to the search and the room listing, while numberListing
 * turns the seat map round to go from number to room. For a draw, drawExamNumbers checks its
 * input, cuts the text with examNumberPieces and shuffles; its list has the form
 * writeExamNumbersWorkbook takes. Refused input is reported to the user and gives an empty
 * optional.
 */
#include "exams/ExamNumberTools.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationRows.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>

using namespace Module1;

namespace exams {

namespace {

// Limits both the requested draw count and the number of pasted numbers.
constexpr long long kMostNumbers = 999999;

// The first three characters of a list item are the room number, so an item starting "012" is room
// 12.
int roomCode(const QString& item)
{
    return platform::ValInt(item.left(3));
}

} // namespace

// The result is empty without a first number or an entry for the room. It is cut to TxtRs but may
// be shorter: with 30 seats set and 28 numbers stored, 28 come back.
QStringList roomExamNumbers(const InvigilationState& s, int room)
{
    QStringList out;
    if (s.TxtQshm.isEmpty())
        return out;
    const auto seats = s.mRoomExamNumbers.find(room);
    if (seats == s.mRoomExamNumbers.end())
        return out;
    const int n = platform::ValInt(s.TxtRs);
    for (int j = 0; j < n && j < static_cast<int>(seats->second.size()); ++j)
        out << QString::number(seats->second[static_cast<std::size_t>(j)]);
    return out;
}

// Returns the index in the Cmb[2] list, not the room number. The comparison is on text without
// leading zeros, so "007" does not match 7. The message appears only when no room holds the
// number.
std::optional<int> roomOfExamNumber(const InvigilationState& s, const QString& number)
{
    if (s.TxtQshm.isEmpty())
        return std::nullopt;
    for (int k = 1; k <= roomCount(s); ++k) {
        const QStringList numbers = roomExamNumbers(s, k);
        if (!numbers.contains(number))
            continue;
        // The item is found by its room code because its index need not follow the room number.
        for (int i = 0; i < s.Cmb[2].items.size(); ++i)
            if (roomCode(s.Cmb[2].items[i]) == k)
                return i;
        return std::nullopt;
    }
    ShowInfo(QStringLiteral("此考号在任一考场中都没有。"));
    return std::nullopt;
}

std::vector<PrintLine> roomListing(const InvigilationState& s)
{
    std::vector<PrintLine> lines { { QString(), false }, { QStringLiteral("各考场的考号："), true } };
    for (int k = 1; k <= roomCount(s); ++k) {
        lines.push_back({ NumberZeroPadded(3, k) + QStringLiteral("考场："), false });
        const QStringList numbers = roomExamNumbers(s, k);
        QString line;
        // Runs to the seat count, not to the numbers found, so vacant seats still print their
        // place with nothing after it.
        for (int j = 1; j <= platform::ValInt(s.TxtRs); ++j) {
            const QString number = j <= numbers.size() ? numbers[j - 1] : QString();
            line += QLatin1Char('(') + NumberZeroPadded(2, j) + QLatin1Char(')') + number
                + QStringLiteral("  ");
            if (j % 5 == 0) {
                lines.push_back({ line, false });
                line.clear();
            }
        }
        // Takes the seats left after the last full five; with a multiple of 5 it is an empty line
        // that separates the rooms.
        lines.push_back({ line, false });
    }
    return lines;
}

std::vector<PrintLine> numberListing(const InvigilationState& s)
{
    std::vector<PrintLine> lines { { QString(), false }, { QStringLiteral("全部考生所在考场："), true } };
    long long first = 0, last = -1;
    if (s.examNumberAllocation == 2) {
        first = examNumberValue(s.mRoomFirstNumber);
        last = examNumberValue(s.mRoomLastNumber);
    } else {
        first = examNumberValue(s.mSchoolFirstNumber);
        // The last number follows from the seats: from 1001 with 30 per room and 4 rooms it is
        // 1120.
        last = first + static_cast<long long>(platform::ValInt(s.TxtRs)) * roomCount(s) - 1;
    }
    // Where each number sits, looked up once.
    std::map<long long, std::vector<int>> rooms;
    // A number maps to a list of rooms, in ascending order, since the same number may be stored in
    // more than one.
    for (int k = 1; k <= roomCount(s); ++k)
        if (const auto seats = s.mRoomExamNumbers.find(k); seats != s.mRoomExamNumbers.end())
            for (int j = 0; j < platform::ValInt(s.TxtRs) && j < static_cast<int>(seats->second.size()); ++j)
                rooms[seats->second[static_cast<std::size_t>(j)]].push_back(k);
    QString line;
    long long entries = 0;
    for (long long x = first; x <= last; ++x) {
        line += QString::number(x) + QStringLiteral("：第");
        if (const auto found = rooms.find(x); found != rooms.end())
            for (int k : found->second) {
                line += QString::number(k) + QStringLiteral("考场  ");
                ++entries;
            }
        if (entries % 5 == 0) {
            lines.push_back({ line, false });
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines.push_back({ line, false });
    return lines;
}

// Line breaks are dropped before cutting, so only the width separates the numbers: "1001" and
// "1002" on two lines with width 4 give both back. A tail shorter than the width is left out, and
// other characters such as spaces count towards it.
QStringList examNumberPieces(const QString& text, int width)
{
    QString joined = text;
    joined.remove(QLatin1Char('\r'));
    joined.remove(QLatin1Char('\n'));
    QStringList pieces;
    // A width of 0 would never advance the loop below.
    if (width < 1)
        return pieces;
    for (int i = 0; i + width <= joined.size(); i += width)
        pieces << joined.mid(i, width);
    return pieces;
}

std::optional<QStringList> drawExamNumbers(
    const QString& pasted, std::optional<long long> drawCount, platform::RandomGenerator& g)
{
    if (pasted.isEmpty()) {
        ShowInfo(QStringLiteral("请在“考号”框粘贴需要打乱的学生考号！"));
        return std::nullopt;
    }
    if (drawCount && *drawCount <= 0) {
        ShowInfo(QStringLiteral("抽签数必须大于0！"));
        return std::nullopt;
    }
    if (drawCount && *drawCount > kMostNumbers) {
        ShowInfo(QStringLiteral("抽签数不能大于999999！"));
        return std::nullopt;
    }
    const QString answer = InputBox(QStringLiteral("考号位数是多少？")).trimmed();
    bool ok = false;
    const int width = answer.toInt(&ok);
    // An empty or non-numeric answer ends here too, as toInt then reports failure.
    if (!ok || width <= 0) {
        ShowInfo(QStringLiteral("考号位数必须是正整数！"));
        return std::nullopt;
    }
    if (!AskYesNo(QStringLiteral("　　您确认绿色框中放的是考生的考号而且每行一个考号而且每个考号都是")
            + QString::number(width) + QStringLiteral("位而且没有相同的考号吗？")))
        return std::nullopt;
    QStringList pieces = examNumberPieces(pasted, width);
    // The count is known only once the text is cut, so this limit comes after the width question.
    if (pieces.size() > kMostNumbers) {
        ShowInfo(QStringLiteral("考号数不能大于999999！"));
        return std::nullopt;
    }
    // Every order equally likely: a Fisher-Yates shuffle with the run's generator.
    std::shuffle(pieces.begin(), pieces.end(), g);
    // Cutting after the shuffle makes the kept numbers a random sample; without a count, or with
    // one not below the total, all are returned.
    if (drawCount && *drawCount < pieces.size())
        pieces = pieces.mid(0, static_cast<int>(*drawCount));
    return pieces;
}

bool writeExamNumbersWorkbook(const QStringList& numbers, const QString& title)
{
    if (!StartExcel())
        return false;
    try {
        // The text format must be set before the cells are filled, or Excel could read the entries
        // as numbers and lose leading zeros.
        gExcelSheet->setNumberFormat(platform::CellRange::columns(1, 1), QStringLiteral("@"));
        for (int i = 0; i < numbers.size(); ++i)
            gExcelSheet->setText(i + 1, 1, numbers[i]);
    } catch (...) {
        // Ends the started export before the exception goes on to the caller.
        EndFailedExcelExport();
        throw;
    }
    return !ShowExcelWorkbook(title).isEmpty();
}

} // namespace exams
