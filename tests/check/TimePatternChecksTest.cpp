// Checks 1 to 8 on a small school of five teachers: the occupancy threshold, the weighted sums of checks
// 1 and 2 and their rounding, the counted days and periods of check 3, the preconditions and day marks
// of checks 4 and 5, the half-day options of check 6 and the picker marks of checks 7 and 8, with the
// runner's texts around them.
#include "check/TimePatternChecks.h"
#include "check/CheckDef.h"
#include "check/CheckRunner.h"

#include "core/Model.h"
#include "support/CheckItems.h"
#include "support/TestEnv.h"

using namespace Module1;
using check::CheckId;
using check::CheckParameters;
using check::CheckRun;
using testkit::checkItem;

namespace {

constexpr int kTeachers = 5;
// The codes of teachers 1 to kTeachers, three digits each and run together. A new teacher needs a
// code here and an entry in the names array of SetUp as well as a higher kTeachers.
const QString kAll = QStringLiteral("001002003004005");

// Fixture of the checks. A test fills the global timetable through lesson() and block(), sets
// fields of params, then calls run() and compares lines() or codes(). Globals and params keep
// their values between runs within one test, so a later run sees what an earlier step set.
class TimePatternChecksTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Four morning, three afternoon and one evening period: 1 to 4, 5 to 7 and 8. The periods
        // used by the tests rely on these borders.
        dayShape(8, 4, 3, 1);
        gTeacherCount = kTeachers;
        // Each pair is a lower and an upper bound, in the order layer, day, period, teacher. Days
        // up to 15 leave room for the second week, which one test reaches with days 8 and 10.
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, kTeachers + 2 } });
        gTeacherNames.redim({ { 0, 3 }, { 0, kTeachers } });
        // Index 0 is an empty filler, so that the index equals the teacher's code. The last name
        // has four characters, the others two.
        const char16_t* names[] = { u"", u"张三", u"李四", u"王五", u"赵六", u"欧阳小明" };
        for (int t = 1; t <= kTeachers; ++t)
            gTeacherNames(0, t) = QString::fromUtf16(names[t]);
        // The two widths differ, so an expected line shows which of them a check fills to: 张三 gets
        // one wide space at width 3 and two at width 4.
        gTeacherNameWidth = 3;
        gPrintTeacherNameWidth = 4;
        const char16_t* marks[] = { u"日", u"一", u"二", u"三", u"四", u"五", u"六", u"日" };
        for (int d = 0; d <= 7; ++d)
            gDayLabels(0, d) = QString::fromUtf16(marks[d]);
        // A group line begins with the three-digit course code. Course 1 is therefore in group 1
        // and course 2, the default of lesson(), in group 2.
        params.group1Lines = QStringList { QStringLiteral("001语文") };
        params.group2Lines = QStringList { QStringLiteral("002音乐") };
    }
    // The first argument has to equal the sum of the other three, as nothing here checks it. The
    // call also puts the week back to days 1 to 5, so a longer week must be set after it.
    static void dayShape(int periods, int morning, int afternoon, int evening)
    {
        gPeriodsPerDay = periods;
        gMorningPeriods = morning;
        gAfternoonPeriods = afternoon;
        gEveningPeriods = evening;
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gDaysPerWeek = 5;
    }
    // A lesson of a course in the long-term layer (the temporary layer holds nothing).
    static void lesson(int teacher, int day, int period, int course = 2)
    {
        // Course 2 gives "0020701001": the padded course code stands first, and the rest is the
        // same for every lesson. An earlier content of the cell is replaced.
        gTeacherTimetable(1, day, period, teacher)
            = QString::number(course).rightJustified(3, u'0') + QStringLiteral("0701001");
    }
    // Writes a bare one-digit code instead of a lesson. The checks tell the two apart by the value
    // of the cell, so the code must stay below 10.
    static void block(int teacher, int day, int period, int code)
    {
        gTeacherTimetable(1, day, period, teacher) = QString::number(code);
    }
    // Runs one check on the current globals and params, which must be set beforehand. Threshold 9
    // counts lessons only, while 5 counts meetings too. The teachers are given as joined
    // three-digit codes, and their order can show in the findings.
    CheckRun run(int item, const QString& teachers = kAll, int threshold = 9) const
    {
        check::CheckSets sets;
        sets.teacherCodes = teachers;
        return check::runCheck(item, sets, threshold, gModel, params);
    }
    static QStringList lines(const CheckRun& r)
    {
        QStringList out;
        for (const check::Finding& f : r.findings)
            out << f.line();
        return out;
    }
    static QStringList codes(const CheckRun& r)
    {
        QStringList out;
        for (const check::Finding& f : r.findings)
            out << f.code;
        return out;
    }
    CheckParameters params;
};

TEST_F(TimePatternChecksTest, BusyThresholdCountsMeetingsOnlyWhenAsked)
{
    EXPECT_EQ(check::busyThresholdFor(true), 5);
    EXPECT_EQ(check::busyThresholdFor(false), 9);
    // The expected values fit a strict comparison of the cell's number with the threshold: 6 is
    // busy at 5, but 9 is not busy at 9. An empty cell is free at both.
    struct Case {
        const char* cell;
        bool withMeetings, lessonsOnly;
    } cases[] = {
        { "", false, false },
        { "2", false, false }, // a teacher's request block never counts
        { "3", false, false },
        { "4", false, false },
        { "6", true, false }, // meeting
        { "7", true, false },
        { "8", true, false },
        { "9", true, false },
        { "0020701001", true, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check::isBusyCell(QString::fromLatin1(c.cell), 5), c.withMeetings) << c.cell;
        EXPECT_EQ(check::isBusyCell(QString::fromLatin1(c.cell), 9), c.lessonsOnly) << c.cell;
    }
    // Through a check: a meeting in the chosen cell counts for check 3 only with the lower threshold.
    block(1, 1, 1, 6);
    // Teacher 2's request block stays free even at threshold 5, so with n = 1 teacher 1 is the
    // only match. At 9 the meeting drops out too, and no teacher has exactly one.
    block(2, 1, 1, 2);
    params.nText = QStringLiteral("1");
    params.periodCodes = QStringLiteral("01");
    EXPECT_EQ(codes(run(checkItem(CheckId::LessonsInChosenPeriods), kAll, 5)),
        QStringList { QStringLiteral("001") });
    EXPECT_TRUE(run(checkItem(CheckId::LessonsInChosenPeriods), kAll, 9).findings.empty());
}

TEST_F(TimePatternChecksTest, CheckOneWeighsSecondGroupLessonsInPeriodN)
{
    // A group 1 lesson weighs 1 and a group 2 lesson standard1 / standard2, here 3 / 4 = 0.75. A
    // teacher is listed once the sum reaches standard1.
    params.standard1 = 3;
    params.standard2 = 4;
    // The index counts from zero, whereas the heading names the period itself, 第2节.
    params.nIndex = 1; // period 2
    for (int d = 1; d <= 4; ++d)
        lesson(1, d, 2); // 4 x 0.75 = 3
    for (int d = 1; d <= 3; ++d)
        lesson(2, d, 2); // 2.25
    block(2, 4, 2, 6); // a block never weighs, whatever the threshold
    for (int d = 1; d <= 3; ++d)
        lesson(3, d, 2, 1); // group 1: 3
    lesson(4, 1, 3); // another period

    // Threshold 5 would make teacher 2's meeting busy, yet the sum stays at 2.25. Teachers 1 and 3
    // arrive at exactly 3, which shows that the limit itself is already listed.
    const CheckRun r = run(checkItem(CheckId::WeeklyPeriodExcess), kAll, 5);
    EXPECT_TRUE(r.built);
    EXPECT_EQ(lines(r),
        (QStringList { QStringLiteral("001张三　3.0标准节"), QStringLiteral("003王五　3.0标准节") }));
    EXPECT_EQ(r.findings[0].name, QStringLiteral("张三　")) << "filled to gTeacherNameWidth";
    EXPECT_EQ(r.findings[0].result, QStringLiteral("3.0标准节"));
    EXPECT_EQ(r.heading, QStringLiteral("( 1)一周内第2节过多的教师"));
    EXPECT_FALSE(r.nothingFound);
    EXPECT_EQ(r.summary, QStringLiteral("　　在被选的教师中有2个一周内第2节过多的教师。"));

    // Teacher 2 stays at 2.25 and teacher 4 has nothing in period 2. The check supplies only the
    // end of the sentence, and nothingFoundSummary puts the words about the chosen teachers before
    // it.
    const CheckRun none = run(checkItem(CheckId::WeeklyPeriodExcess), QStringLiteral("002004"));
    EXPECT_TRUE(none.nothingFound);
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::WeeklyPeriodExcess), none.nothingFoundText),
        QStringLiteral("在被选的教师中没有一周内第2节过多的教师。"));
}

TEST_F(TimePatternChecksTest, WeightedValueTexts)
{
    EXPECT_EQ(check::weightedValueText(3.8f), QStringLiteral("3.8标准节"));
    EXPECT_EQ(check::weightedValueText(4.0f), QStringLiteral("4.0标准节"));
    // Both values are exact in binary, so they are true ties: halves go up, where rounding to even
    // would give 0.2 and 2.2.
    EXPECT_EQ(check::roundedToTenths(0.25f), 0.3f);
    EXPECT_EQ(check::roundedToTenths(2.25f), 2.3f);
}

TEST_F(TimePatternChecksTest, CheckTwoRoundsAsItGoesAndTakesTheFirstDay)
{
    // A group 2 lesson weighs 2 / 4 = 0.5 here, so four in one day reach the standard of 2. Halves
    // need no rounding, which keeps this part apart from the rounding tested below.
    params.standard1 = 2;
    params.standard2 = 4;
    for (int j = 1; j <= 4; ++j)
        lesson(1, 1, j); // 2.0 on Monday
    for (int j = 1; j <= 6; ++j)
        lesson(1, 4, j); // 3.0 on Thursday: not listed again
    for (int j = 1; j <= 3; ++j)
        lesson(2, 2, j); // 1.5: not enough
    CheckRun r = run(checkItem(CheckId::DailyLessonExcess));
    EXPECT_EQ(lines(r), QStringList { QStringLiteral("001张三　　2.0标准节") }) << "gPrintTeacherNameWidth";

    // Standards 1 and 4: each addition is rounded at once, 0.25 giving 0.3, so four lessons reach 1.2
    // (unrounded they would make 1.0), and three stay below (0.9).
    params.standard1 = 1;
    // The running sum goes 0.3, 0.6, 0.9, 1.2. The text is what proves the rounding, since an
    // unrounded 1.0 would reach the standard of 1 as well and be listed.
    EXPECT_EQ(lines(run(checkItem(CheckId::DailyLessonExcess), QStringLiteral("001002"))),
        QStringList { QStringLiteral("001张三　　1.2标准节") });
    r = run(checkItem(CheckId::DailyLessonExcess), QStringLiteral("002"));
    EXPECT_TRUE(r.findings.empty());
    EXPECT_EQ(r.nothingFoundText, QStringLiteral("一天内节数过多的教师。"));
}

TEST_F(TimePatternChecksTest, CheckThreeCountsBusyCellsInTheChosenDaysAndPeriods)
{
    lesson(1, 2, 1);
    lesson(1, 3, 1); // day 3 is not chosen
    lesson(2, 2, 3); // period 3 is not chosen
    params.wholeWeek = false;
    // The first entry is Monday, so only Tuesday, day 2, is chosen. The period codes take two
    // digits each: "0102" means periods 1 and 2.
    params.weekdaySelected = { false, true, false, false, false };
    params.periodCodes = QStringLiteral("0102");
    params.nText = QStringLiteral("0");
    CheckRun r = run(checkItem(CheckId::LessonsInChosenPeriods));
    // Within Tuesday 1 and 2 teacher 1 has one lesson and the others none, so n = 0 leaves out
    // teacher 1 alone.
    EXPECT_EQ(codes(r), (QStringList { "002", "003", "004", "005" }));
    // The result stays empty because the count is the same for each teacher found and already
    // stands in the heading.
    EXPECT_EQ(r.findings[0].result, QString());
    EXPECT_EQ(r.heading, QStringLiteral("某几天的某几节内共有0节课的教师"));
    EXPECT_TRUE(r.periodCodesSet);
    EXPECT_EQ(r.periodCodes, QStringLiteral("0102"));
    params.nText = QStringLiteral("1");
    EXPECT_EQ(codes(run(checkItem(CheckId::LessonsInChosenPeriods))), QStringList { "001" });
    // The number must match exactly: over the whole week teacher 1 also has Wednesday 1, which
    // makes two, and two is not accepted for n = 1.
    params.wholeWeek = true;
    EXPECT_TRUE(run(checkItem(CheckId::LessonsInChosenPeriods)).findings.empty())
        << "teacher 1 has two with the whole week";

    // No day and no period: every teacher for n = 0, none otherwise.
    params.wholeWeek = false;
    params.weekdaySelected.assign(5, false);
    params.periodCodes.clear();
    r = run(checkItem(CheckId::LessonsInChosenPeriods));
    EXPECT_TRUE(r.findings.empty());
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::LessonsInChosenPeriods), r.nothingFoundText),
        QStringLiteral("在被选的教师中没有在这几天这几节内有1节课的教师。"));
    // With nothing chosen each count is 0. The run above still had n = 1 and so found nobody,
    // while n = 0 fits all five.
    params.nText = QStringLiteral("0");
    EXPECT_EQ(run(checkItem(CheckId::LessonsInChosenPeriods)).findings.size(), size_t(kTeachers));
}

TEST_F(TimePatternChecksTest, ChecksFourAndFivePreconditionsAndDays)
{
    // Periods 4 and 5 around lunch, 7 and 8 around supper.
    for (int d : { 1, 3, 5 }) {
        lesson(1, d, 4);
        lesson(1, d, 5);
    }
    // Teacher 2 has a lesson before lunch and a meeting after it, so the join exists only at
    // threshold 5. Teacher 3's periods 7 and 8 lie on either side of supper and concern check 5
    // alone.
    lesson(2, 2, 4);
    block(2, 2, 5, 6); // a meeting after lunch
    lesson(3, 1, 7);
    lesson(3, 1, 8);
    // The result is 星期 followed by the mark of each day with a join, taken from gDayLabels: days
    // 1, 3 and 5 give 一三五.
    EXPECT_EQ(lines(run(checkItem(CheckId::MorningAfternoonJoin))),
        QStringList { QStringLiteral("001张三　　星期一三五") });
    EXPECT_EQ(codes(run(checkItem(CheckId::MorningAfternoonJoin), kAll, 5)), (QStringList { "001", "002" }));
    EXPECT_EQ(lines(run(checkItem(CheckId::AfternoonEveningJoin))),
        QStringList { QStringLiteral("003王五　　星期一") });

    // Each case sets all four globals, so none inherits a value from the one before. The lessons
    // entered above are still in the timetable, which means the empty findings come from the shape
    // of the day and not from empty cells.
    struct Case {
        CheckId item;
        int afternoon, evening, afternoonAsMorning, eveningAsMorning;
        const char16_t* text;
    } cases[] = {
        { CheckId::MorningAfternoonJoin, 3, 1, 1, 0, u"上午无课！" },
        { CheckId::MorningAfternoonJoin, 3, 1, 0, 1, u"上午无课！" },
        { CheckId::MorningAfternoonJoin, 0, 1, 0, 0, u"下午无课！" },
        { CheckId::AfternoonEveningJoin, 0, 1, 0, 0, u"下午的课！" },
        { CheckId::AfternoonEveningJoin, 3, 0, 0, 0, u"晚上的课！" },
    };
    for (const Case& c : cases) {
        gAfternoonPeriods = c.afternoon;
        gEveningPeriods = c.evening;
        gAfternoonAsMorning = c.afternoonAsMorning;
        gEveningAsMorning = c.eveningAsMorning;
        const CheckRun r = run(checkItem(c.item));
        EXPECT_TRUE(r.findings.empty());
        EXPECT_TRUE(r.nothingFound);
        EXPECT_EQ(r.nothingFoundText, QString::fromUtf16(c.text));
    }
    // The text of a failed precondition is appended to the usual beginning unchanged, just like an
    // ordinary nothing-found text.
    EXPECT_EQ(
        check::nothingFoundSummary(checkItem(CheckId::MorningAfternoonJoin), QStringLiteral("上午无课！")),
        QStringLiteral("在被选的教师中没有上午无课！"));
}

TEST_F(TimePatternChecksTest, CheckSixHalfDayOptions)
{
    // Monday: teacher 1 all three half-days, 2 morning and afternoon, 3 morning, 4 afternoon, 5 evening.
    for (int t : { 1, 2, 3 })
        lesson(t, 1, 2);
    // Periods 2, 6 and 8 stand for the morning, the afternoon and the evening of the 4, 3, 1 day.
    for (int t : { 1, 2, 4 })
        lesson(t, 1, 6);
    for (int t : { 1, 5 })
        lesson(t, 1, 8);
    // Option 0 asks for morning and afternoon and ignores the evening, so teacher 1 is found along
    // with teacher 2. Options 1 to 3 want one half-day and no other, which leaves teacher 1 out of
    // each.
    struct Case {
        int option;
        QStringList found;
    } cases[] = {
        { -1, { "001" } },
        { 0, { "001", "002" } },
        { 1, { "003" } },
        { 2, { "004" } },
        { 3, { "005" } },
    };
    for (const Case& c : cases) {
        params.rangeOption = c.option;
        const CheckRun r = run(checkItem(CheckId::HalfOrWholeDays));
        EXPECT_EQ(codes(r), c.found) << c.option;
        // The summary counts the teachers found, in the words of the nothing-found text.
        EXPECT_TRUE(
            r.summary.startsWith(QStringLiteral("　　在被选的教师中有%1个一天内").arg(c.found.size())))
            << r.summary.toStdString();
        EXPECT_TRUE(r.summary.endsWith(QStringLiteral("的教师。"))) << r.summary.toStdString();
    }
    // rangeOption selects the teachers and rangeCaption only supplies the words, so the two have
    // to be changed together.
    params.rangeOption = -1;
    params.rangeCaption = QStringLiteral("上午、下午、晚上都有课");
    EXPECT_EQ(check::preambleHeading(checkItem(CheckId::HalfOrWholeDays), params),
        QStringLiteral("一天内上午、下午、晚上都有课的教师"));
    EXPECT_EQ(run(checkItem(CheckId::HalfOrWholeDays), QStringLiteral("002")).nothingFoundText,
        QStringLiteral("一天内上午、下午、晚上都有课的教师及天数。"));

    // A school without evening periods: "只有晚上有课" finds nothing.
    dayShape(7, 4, 3, 0);
    // Teacher 5's lesson in period 8 is still stored, but the day now ends at period 7 and the
    // cell no longer counts.
    params.rangeOption = 3;
    params.rangeCaption = QStringLiteral("只有晚上有课");
    const CheckRun r = run(checkItem(CheckId::HalfOrWholeDays));
    EXPECT_TRUE(r.findings.empty());
    EXPECT_EQ(r.nothingFoundText, QStringLiteral("一天内只有晚上有课的教师及天数。"));
    params.rangeOption = 2;
    EXPECT_EQ(codes(run(checkItem(CheckId::HalfOrWholeDays))), (QStringList { "004" }));
}

TEST_F(TimePatternChecksTest, ChecksSevenAndEightMarkedPeriods)
{
    // Rows are periods, columns days: marks on Monday 1, Monday 2 and Tuesday 1.
    params.pickerCells.assign(8, QStringList(5, QString()));
    // Clears the whole picker before marking, so no mark of the other check is left over. Three
    // periods are marked, which makes 3 the full count in the results below.
    auto markCells = [this](const QString& mark) {
        for (auto& row : params.pickerCells)
            for (QString& cell : row)
                cell.clear();
        params.pickerCells[0][0] = mark;
        params.pickerCells[1][0] = mark;
        params.pickerCells[0][1] = mark;
    };
    // Of the three marked periods teacher 1 is busy in one, teacher 2 in none, and teacher 3 in
    // two, or in all three when the meeting counts.
    lesson(1, 1, 1);
    block(2, 1, 1, 2); // a request block is free
    lesson(3, 1, 1);
    lesson(3, 1, 2);
    block(3, 2, 1, 6);
    // The captions are indexed by markOption and open the headings: 0 demands all marked periods,
    // 1 is content with at least one.
    params.markCaptions[0] = QStringLiteral("全部被选节次都无课");
    params.markCaptions[1] = QStringLiteral("全部或部分被选节次无课");

    markCells(QStringLiteral("×"));
    params.markOption = 0;
    CheckRun r = run(checkItem(CheckId::FreeInMarkedPeriods), QStringLiteral("002001004"));
    EXPECT_EQ(lines(r), (QStringList { QStringLiteral("002李四　　3节"), QStringLiteral("004赵六　　3节") }))
        << "in selection order";
    // Four digits for each marked period, two for the day and two for the period: 0101, 0102,
    // 0201. Check 3 returns bare period codes instead.
    EXPECT_EQ(r.periodCodes, QStringLiteral("010101020201"));
    EXPECT_EQ(r.heading, QStringLiteral("全部被选节次都无课的教师（不含会议和活动）"));
    params.markOption = 1;
    // The tick changes the words of the heading, while the threshold given to run() decides what
    // is busy. Both are set here so that they agree. At 5 teacher 3 has no free marked period and
    // drops out.
    params.meetingsTicked = true;
    r = run(checkItem(CheckId::FreeInMarkedPeriods), kAll, 5);
    EXPECT_EQ(codes(r), (QStringList { "001", "002", "004", "005" }));
    EXPECT_EQ(r.findings[0].result, QStringLiteral("2节"));
    EXPECT_EQ(r.heading, QStringLiteral("全部或部分被选节次无课的教师（含会议和活动）"));

    // Check 7 reads "●"; the "×" marks are not its own.
    r = run(checkItem(CheckId::BusyInMarkedPeriods));
    EXPECT_TRUE(r.findings.empty());
    // Without marks of its own the check asks the user for periods through info, which is kept
    // apart from having looked and found nobody. The period codes are still set, to an empty list.
    EXPECT_FALSE(r.nothingFound);
    EXPECT_EQ(r.info, QStringLiteral("按本提示的“确定”按钮后，请在小课表内选择有课的节次！"));
    EXPECT_TRUE(r.periodCodesSet);
    EXPECT_EQ(r.periodCodes, QString());
    markCells(QStringLiteral("●"));
    params.markOption = 0;
    EXPECT_EQ(codes(run(checkItem(CheckId::BusyInMarkedPeriods), kAll, 5)), QStringList { "003" });
    EXPECT_TRUE(run(checkItem(CheckId::BusyInMarkedPeriods), kAll, 9).findings.empty())
        << "the meeting is free without 含会议和活动";
    params.markOption = 1;
    // At the default threshold teacher 3's meeting is free, so two of the three marked periods are
    // counted.
    EXPECT_EQ(lines(run(checkItem(CheckId::BusyInMarkedPeriods))),
        (QStringList { QStringLiteral("001张三　　1节"), QStringLiteral("003王五　　2节") }));
    EXPECT_EQ(run(checkItem(CheckId::BusyInMarkedPeriods), QStringLiteral("005")).nothingFoundText,
        QStringLiteral("被选节次有课的教师。"));

    // Rows are days when the timetable is laid out that way.
    gTimetableOrientation = 1;
    params.pickerCells.assign(5, QStringList(8, QString()));
    // The first index is now the day and the second the period, so this cell is day 2, period 1.
    // In the other layout the same cell was Monday 2. The code keeps the day first in both, hence
    // "0201".
    params.pickerCells[1][0] = QStringLiteral("●"); // Tuesday 1
    EXPECT_EQ(run(checkItem(CheckId::BusyInMarkedPeriods), kAll, 5).periodCodes, QStringLiteral("0201"));
    EXPECT_EQ(codes(run(checkItem(CheckId::BusyInMarkedPeriods), kAll, 5)), QStringList { "003" });
}

TEST_F(TimePatternChecksTest, SecondWeekDayMarksAndLongNames)
{
    // The week now runs to day 14. Only days 8 and 10 get new marks, as they are the only days of
    // the second week with lessons, and the mark is looked up by day number.
    gLastWeekday = 14;
    gDayLabels(0, 8) = QStringLiteral("㈠");
    gDayLabels(0, 10) = QStringLiteral("㈢");
    for (int d : { 1, 8, 10 }) {
        lesson(5, d, 4);
        lesson(5, d, 5);
    }
    const CheckRun r = run(checkItem(CheckId::MorningAfternoonJoin));
    // The four characters fill the print width of 4 exactly, so no space stands between the name
    // and 星期.
    EXPECT_EQ(lines(r), QStringList { QStringLiteral("005欧阳小明星期一㈠㈢") })
        << "a long name is kept whole";
}

TEST_F(TimePatternChecksTest, RunnerTexts)
{
    EXPECT_EQ(check::preambleRefusal(checkItem(CheckId::WeeklyPeriodExcess), 0, 3),
        QStringLiteral("请在教师框选择一个或若干个教师！"));
    EXPECT_EQ(check::preambleRefusal(checkItem(CheckId::CommonFreeTeachers), 0, 3),
        QStringLiteral("请在教师框选择一个或若干个教师！"));
    // The two numbers are the chosen teachers and the chosen rooms. Each check looks only at the
    // count of its own kind: five teachers do not help a room check, and one room is enough for
    // it.
    EXPECT_EQ(check::preambleRefusal(checkItem(CheckId::CommonBusyRooms), 5, 0),
        QStringLiteral("请在教室框选择一个或若干个教室！"));
    EXPECT_EQ(check::preambleRefusal(checkItem(CheckId::CommonBusyRooms), 0, 1), QString());
    EXPECT_EQ(check::preambleRefusal(checkItem(CheckId::CourseAvoidances), 0, 0), QString())
        << "class checks pass";
    // Before a run the heading carries the check's number and a literal n. The run's own heading
    // puts the entered number there, as in 共有0节课.
    EXPECT_EQ(check::preambleHeading(checkItem(CheckId::LessonsInChosenPeriods), params),
        QStringLiteral("( 3)某几天的某几节内共有n节课的教师"));
    EXPECT_EQ(check::preambleHeading(checkItem(CheckId::CommonBusyRooms), params), QString());
    // The beginning depends on whom the check is about: the whole school's teachers, the chosen
    // rooms or the chosen classes. The given text follows unchanged.
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::TeacherRequests), QStringLiteral("x")),
        QStringLiteral("在全校的教师中没有x"));
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::CommonFreeRooms), QStringLiteral("x")),
        QStringLiteral("在被选的教室中没有x"));
    EXPECT_EQ(check::nothingFoundSummary(checkItem(CheckId::CourseAvoidances), QStringLiteral("x")),
        QStringLiteral("在被选的班级中没有x"));
    // An empty text means the check offers no timetable to open. The hint does not follow from the
    // summary: TeacherRequests speaks of teachers there but of a class here.
    struct Hint {
        CheckId item;
        const char16_t* text;
    } hints[] = {
        { CheckId::WeeklyPeriodExcess, u"选择上框中某教师则显示该教师课表" },
        { CheckId::HalfDayRun, u"选择上框中某教师则显示该教师课表" },
        { CheckId::CommonBusyTeachers, u"" },
        { CheckId::CommonFreeTeachers, u"" },
        { CheckId::CommonFreeRooms, u"选择上框中某教室则显示该教室课表" },
        { CheckId::TeacherRequests, u"选择上框中某班级则显示该班级课表" },
        { CheckId::MakeUpCounts, u"" },
        { CheckId::WeeklyCounts, u"选择上框中某班级则显示该班级课表" },
    };
    for (const Hint& h : hints)
        EXPECT_EQ(check::findingsHint(checkItem(h.item)), QString::fromUtf16(h.text)) << checkItem(h.item);
    // Items count from 0, so checkCount() is the first number past the last check.
    EXPECT_FALSE(run(check::checkCount()).built) << "an item beyond the list runs nothing";
}

} // namespace
