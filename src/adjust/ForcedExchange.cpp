// The school-wide exchanges of periods, weekdays and two chosen cells, and the save of both files they
// change.
#include "adjust/ForcedExchange.h"

#include "adjust/KbLoad.h"
#include "core/Backups.h"
#include "core/ConditionsWriter.h"
#include "core/FilePairSave.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "schedule/ClassFinished.h"

#include <QFileInfo>
#include <QStringList>
#include <array>
#include <map>
#include <utility>

namespace adjust {

using namespace Module1;

ExchangeWeek WholeWeekOf(const schedule::SchedulingSession& s)
{
    ExchangeWeek w;
    w.firstDay = gFirstWeekday;
    // A session value of 0 or less counts as not set, and the global week applies. The first
    // weekday has no such override.
    w.lastDay = s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
    w.periods = s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
    return w;
}

// Packs each time of each unified lesson into 8 characters: day (2), period (2), a flag (1) and
// course code (3). With times "01030205" and course 7, kind "5" adds "01030007" and "02050007" to
// wholeSchool; a kind other than "5" or "6" adds "01031007" and "02051007" to gradeOrClass.
UnifiedPositions Cstykxqjcjh()
{
    UnifiedPositions u;
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        if (!gUnifiedLessons.inBounds({ 4, i }))
            break;
        const QString kind = gUnifiedLessons(1, i);
        const bool wholeSchool = kind == u"5" || kind == u"6";
        QString& list = wholeSchool ? u.wholeSchool : u.gradeOrClass;
        const QString course = NumberZeroPadded(3, platform::ValInt(gUnifiedLessons(4, i)));
        const QString times = gUnifiedLessons(3, i);
        for (int k = 0; k + 4 <= times.size(); k += 4)
            list += times.mid(k, 4) + (wholeSchool ? u'0' : u'1') + course;
    }
    // Two lessons of the same course at the same time give identical codes and shrink to one;
    // different courses at one time both stay.
    RemoveDuplicatePackedCodes(u.wholeSchool, 8);
    RemoveDuplicatePackedCodes(u.gradeOrClass, 8);
    return u;
}

WholeSchoolView WholeSchoolViewOf(const UnifiedPositions& positions)
{
    WholeSchoolView view {};
    const auto paint = [&view](const QString& list, WholeSchoolCell kind) {
        for (int k = 0; k + 8 <= list.size(); k += 8) {
            // Reads back the layout packed by Cstykxqjcjh. The course starts at offset 5 because
            // offset 4 holds the flag, and positions outside the view are skipped before they are
            // used as indexes.
            const int d = platform::ValInt(list.mid(k, 2)), p = platform::ValInt(list.mid(k + 2, 2));
            if (d < 0 || d > 15 || p < 0 || p > 20)
                continue;
            view[size_t(d)][size_t(p)] = { kind, platform::ValInt(list.mid(k + 5, 3)) };
        }
    };
    // The order decides shared cells: the second pass overwrites the first, so a cell in both
    // lists shows as GradeOrClass.
    paint(positions.wholeSchool, WholeSchoolCell::WholeSchool);
    paint(positions.gradeOrClass, WholeSchoolCell::GradeOrClass);
    return view;
}

int ExchangeAnswerValue(const QString& text)
{
    // Halves go to the even neighbour: "2.5" gives 2, "3.5" gives 4, and "0.5" gives 0, which
    // JudgeExchangeAnswer takes as the end of the dialogue.
    return RoundHalfEven(platform::Val(text));
}

ExchangeAnswer JudgeExchangeAnswer(int value, int low, int high, int taken)
{
    // Zero is tested before the range, so it ends the questions whatever low is. A taken of 0
    // means nothing is chosen yet; with range 1 to 7 and taken 3, a second 3 is asked again.
    if (value == 0)
        return ExchangeAnswer::End;
    if (value < low || value > high || (taken != 0 && value == taken))
        return ExchangeAnswer::AskAgain;
    return ExchangeAnswer::Accept;
}

// One pair for each day of the week given. Periods 2 and 5 over days 1 to 5 give (1,2)-(1,5) up to
// (5,2)-(5,5), so no cell occurs in two pairs.
std::vector<CellPair> PeriodPairs(const ExchangeWeek& week, int a, int b)
{
    std::vector<CellPair> pairs;
    for (int d = week.firstDay; d <= week.lastDay; ++d)
        pairs.push_back({ d, a, d, b });
    return pairs;
}

std::vector<CellPair> WeekdayPairs(const ExchangeWeek& week, int a, int b)
{
    std::vector<CellPair> pairs;
    for (int p = 1; p <= week.periods; ++p)
        pairs.push_back({ a, p, b, p });
    return pairs;
}

namespace {

QString timeCode(int day, int period)
{
    return NumberZeroPadded(2, day) + NumberZeroPadded(2, period);
}

// The unified lessons' time codes, each mapped through the pairs at most once.
void exchangeUnifiedTimes(const std::vector<CellPair>& pairs)
{
    // Both directions are entered, and each code is looked up once by its old value. With the pair
    // 0102 and 0105, "01020105" becomes "01050102"; replacing pair by pair over the whole text
    // would turn the first code back.
    QHash<QString, QString> other;
    for (const CellPair& c : pairs) {
        other.insert(timeCode(c.day1, c.period1), timeCode(c.day2, c.period2));
        other.insert(timeCode(c.day2, c.period2), timeCode(c.day1, c.period1));
    }
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        if (!gUnifiedLessons.inBounds({ 3, i }))
            break;
        QString& times = gUnifiedLessons(3, i);
        for (int k = 0; k + 4 <= times.size(); k += 4) {
            const auto found = other.constFind(times.mid(k, 4));
            if (found != other.constEnd())
                times.replace(k, 4, *found);
        }
    }
}

} // namespace

// Swaps the cells in both layers for every class, then maps the unified times. The result tells
// whether there were unified lessons to map, not whether the exchange succeeded. Cell swaps run
// one after another while times are mapped once, so a cell should occur in one pair only, or the
// two could disagree.
bool ExchangeCells(const std::vector<CellPair>& pairs)
{
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        const int classes = gClassesPerGrade.inBounds({ g }) ? gClassesPerGrade(g) : 0;
        for (int c = 1; c <= classes; ++c)
            for (const CellPair& x : pairs)
                for (int layer = 1; layer <= 2; ++layer) {
                    // Both cells must exist, otherwise the pair is skipped for this class and
                    // layer, and no half of a swap is made.
                    if (!gClassTimetable.inBounds({ layer, x.day1, x.period1, g, c })
                        || !gClassTimetable.inBounds({ layer, x.day2, x.period2, g, c }))
                        continue;
                    SwapValues(gClassTimetable(layer, x.day1, x.period1, g, c),
                        gClassTimetable(layer, x.day2, x.period2, g, c));
                }
    }
    if (gUnifiedLessonCount <= 0)
        return false;
    exchangeUnifiedTimes(pairs);
    return true;
}

// Carries the session's blocked-period edits along with the exchanged cells and returns how many
// moved. Only day and period change; the first part of the key stays.
int MoveBlockedPeriodEdits(schedule::SchedulingSession& session, const std::vector<CellPair>& pairs)
{
    // The other cell of the pair that holds (day, period), or the cell itself.
    const auto partner = [&](int day, int period) {
        for (const CellPair& x : pairs) {
            if (x.day1 == day && x.period1 == period)
                return std::pair { x.day2, x.period2 };
            if (x.day2 == day && x.period2 == period)
                return std::pair { x.day1, x.period1 };
        }
        return std::pair { day, period };
    };
    // Moved edits are gathered apart from those that stay. When both cells of a pair hold a code,
    // writing straight into one map would let the first overwrite the second before it was read.
    std::map<std::array<int, 3>, QString> edits;
    std::map<std::array<int, 3>, QString> moved;
    for (const auto& [key, code] : session.mBlockedPeriodEdits) {
        const auto [t, d, p] = key;
        const auto [d2, p2] = partner(d, p);
        // An edit with an empty code keeps its cell even inside a pair, as does one whose cell
        // belongs to no pair.
        if (code.isEmpty() || (d2 == d && p2 == p))
            edits[key] = code;
        else
            moved[{ t, d2, p2 }] = code;
    }
    // A moved block takes its new cell whatever edit stood there.
    for (const auto& [key, code] : moved)
        edits[key] = code;
    session.mBlockedPeriodEdits = std::move(edits);
    return int(moved.size());
}

PairExchangeTexts PairTextsAfterExchange(const QString& marks, const CellPair& pair)
{
    const auto courseAt = [](int d, int p) {
        // Class 1 of the first grade in layer 1 stands for the whole school here. The table is
        // read as it is at the call, so the new courses appear only after ExchangeCells has run.
        const int g = gFirstGrade;
        if (!gClassTimetable.inBounds({ 1, d, p, g, 1 }))
            return QString();
        const int course = platform::ValInt(gClassTimetable(1, d, p, g, 1).left(3));
        return gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString();
    };
    // The first mark asks for the first cell's text, the second for the second's. "10" fills only
    // first; any marks other than "10", "01" and "11" leave both empty.
    PairExchangeTexts t;
    if (marks == u"11" || marks == u"10")
        t.first = courseAt(pair.day1, pair.period1);
    if (marks == u"01" || marks == u"11")
        t.second = courseAt(pair.day2, pair.period2);
    return t;
}

QString ExchangeRefusalText()
{
    return QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存课表文件！");
}

QString ConditionsFileSchoolName(const QString& path)
{
    QStringList lines;
    // An unreadable file gives the same empty result as a missing label, and SchoolNameChangeNote
    // then stays silent.
    if (!platform::readGbkLines(path, lines))
        return QString();
    // The name follows its label (the label carries the grade naming mode).
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("'学校全称")))
            return platform::TrimRight(lines[i + 1]);
    return QString();
}

QString SchoolNameChangeNote()
{
    // Without unified lessons SaveExchangedFiles doesn't write the conditions file, so its school
    // name can't change and no note is needed.
    if (gUnifiedLessonCount <= 0 || !QFileInfo::exists(gConditionsPath))
        return QString();
    const QString inFile = platform::Trim(ConditionsFileSchoolName(gConditionsPath));
    const QString registered = platform::Trim(gSchoolFullName);
    if (inFile.isEmpty() || registered.isEmpty() || inFile == registered)
        return QString();
    return QStringLiteral("　　全校条件文件里的学校全称是“") + inFile
        + QStringLiteral("”，本软件登记的学校全称是“") + registered
        + QStringLiteral("”。交换要把统一课的新时间写入全校条件文件，文件里的学校全称将随之改为“")
        + registered + QStringLiteral("”。如果不希望改名，请在询问是否对调时按“否”，不做交换。");
}

// Must succeed before ExchangeCells runs: the checks and backups come while tables and files are
// still unchanged, so a false result needs no undoing.
bool PrepareExchange(const QString& backupLabel)
{
    if (gUsagePasswordState != 2) {
        ShowInfo(ExchangeRefusalText());
        return false;
    }
    // A merged timetable is only shown: neither file may be written.
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableReadOnlyText);
        return false;
    }
    // The exchange rewrites both files; each must have its dated copy before anything changes.
    QStringList paths { gTimetablePath };
    // The same test as in SaveExchangedFiles, so the conditions file is backed up exactly when it
    // will be rewritten.
    if (gUnifiedLessonCount > 0)
        paths << gConditionsPath;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            continue; // nothing to keep: the save writes the file new
        const BackupResult backup = BackupDataFile(path, backupLabel);
        if (!backup.ok) {
            ShowError(backup.errorText);
            return false;
        }
    }
    return true;
}

bool SaveExchangedFiles(schedule::SchedulingSession& session)
{
    if (gUnifiedLessonCount <= 0)
        return schedule::saveTimetableWholeWeek(session);
    // The conditions file is written first and the timetable second. If the second write fails,
    // the first file is put back, so that the unified times and the timetable don't part on disk.
    const PairedSaveResult saved = SaveBothOrNeither(
        gConditionsPath, [] { return SaveConditionsFile(); },
        [&session] { return schedule::saveTimetableWholeWeek(session); });
    if (saved.saved)
        return true;
    // Only a failure after the conditions file was written is reported here, and the message
    // depends on whether its old content came back. The tables in memory are not changed back by
    // this function.
    if (saved.firstWritten)
        ShowError(
            (saved.firstPutBack
                    ? QStringLiteral(
                        "　　课表文件没有保存，全校条件文件已恢复为交换前的内容，两个文件都没有改变！")
                    : QStringLiteral("　　课表文件没有保存，全校条件文件也不能恢复为交换前的内容！交换前的全"
                                     "校条件文件在备份文件夹中。"))
            + saved.errorText);
    return false;
}

} // namespace adjust
