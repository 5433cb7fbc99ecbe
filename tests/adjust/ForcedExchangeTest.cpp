// The school-wide exchanges on a copy of the demonstration school: which cells and unified times move, the
// answers of the input boxes, the positions of the unified lessons, the texts of the chosen cells, and the
// checks and saves around an exchange (save right, backups, both files or neither).
#include "adjust/ForcedExchange.h"

#include "DemoSchool.h"
#include "core/Backups.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;
using adjust::CellPair;
using adjust::ExchangeAnswer;

namespace {

class ForcedExchangeTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        adjusttest::copyDemoSchool(tempDir.path());
        adjusttest::readSchool();
        gUsagePasswordState = 2;
    }
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every class of the school as (grade, class).
    static std::vector<std::pair<int, int>> classes()
    {
        std::vector<std::pair<int, int>> out;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                out.push_back({ g, c });
        return out;
    }
    // Three unified lessons: one whole-school lesson at two times, one grade lesson at A and B both, one
    // class lesson elsewhere.
    static void setUnifiedLessons()
    {
        gUnifiedLessonCount = 3;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 3 } });
        const QStringList kinds { "6", "7", "8" }, times { "01070508", "02070208", "0301" },
            courses { "014", "003", "005" };
        for (int i = 1; i <= 3; ++i) {
            gUnifiedLessons(1, i) = kinds[i - 1];
            gUnifiedLessons(2, i) = i == 1 ? QStringLiteral("0000") : QStringLiteral("0700");
            gUnifiedLessons(3, i) = times[i - 1];
            gUnifiedLessons(4, i) = courses[i - 1];
            gUnifiedLessons(5, i) = QStringLiteral("000");
        }
    }
};

TEST_F(ForcedExchangeTest, PeriodExchangeMovesEveryClassOnBothLayersAndEachUnifiedTimeOnce)
{
    setUnifiedLessons();
    // Layer 2 made different from layer 1, so that each layer is seen to move on its own.
    for (const auto& [g, c] : classes())
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            gClassTimetable(2, d, 7, g, c) = QStringLiteral("temporary");
    const auto before = gClassTimetable;
    const adjust::ExchangeWeek week = adjust::WholeWeekOf(schedule::SchedulingSession {});
    ASSERT_TRUE(adjust::ExchangeCells(adjust::PeriodPairs(week, 7, 8)));
    for (const auto& [g, c] : classes())
        for (int layer = 1; layer <= 2; ++layer)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    const int from = p == 7 ? 8 : p == 8 ? 7 : p;
                    ASSERT_EQ(gClassTimetable(layer, d, p, g, c), before(layer, d, from, g, c))
                        << g << '/' << c << " layer " << layer << " day " << d << " period " << p;
                }
    EXPECT_EQ(gUnifiedLessons(3, 1), u"01080507");
    EXPECT_EQ(gUnifiedLessons(3, 2), u"02080207"); // at A and B both: each moved once
    EXPECT_EQ(gUnifiedLessons(3, 3), u"0301");
}

TEST_F(ForcedExchangeTest, WeekdayAndPairExchangesMoveTheirCellsOnly)
{
    setUnifiedLessons();
    const auto before = gClassTimetable;
    const adjust::ExchangeWeek week = adjust::WholeWeekOf(schedule::SchedulingSession {});
    ASSERT_EQ(adjust::WeekdayPairs(week, 1, 5).size(), size_t(gPeriodsPerDay));
    adjust::ExchangeCells(adjust::WeekdayPairs(week, 1, 5));
    for (const auto& [g, c] : classes())
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            EXPECT_EQ(gClassTimetable(1, 1, p, g, c), before(1, 5, p, g, c));
            EXPECT_EQ(gClassTimetable(2, 5, p, g, c), before(2, 1, p, g, c));
            EXPECT_EQ(gClassTimetable(1, 3, p, g, c), before(1, 3, p, g, c));
        }
    EXPECT_EQ(gUnifiedLessons(3, 1), u"05070108");
    EXPECT_EQ(gUnifiedLessons(3, 2), u"02070208");

    // Two chosen cells: a unified lesson listed at both keeps both codes, each moved to the other cell.
    gUnifiedLessons(3, 2) = QStringLiteral("02070208");
    const auto beforePair = gClassTimetable;
    adjust::ExchangeCells({ CellPair { 2, 7, 2, 8 } });
    EXPECT_EQ(gUnifiedLessons(3, 2), u"02080207");
    for (const auto& [g, c] : classes()) {
        EXPECT_EQ(gClassTimetable(1, 2, 7, g, c), beforePair(1, 2, 8, g, c));
        EXPECT_EQ(gClassTimetable(2, 2, 8, g, c), beforePair(2, 2, 7, g, c));
    }
}

TEST_F(ForcedExchangeTest, WithoutUnifiedLessonsNothingCallsForTheConditionsFile)
{
    gUnifiedLessonCount = 0;
    EXPECT_FALSE(adjust::ExchangeCells({ CellPair { 1, 1, 1, 2 } }));
    const QByteArray conditions = bytesOf(gConditionsPath);
    schedule::SchedulingSession session;
    ASSERT_TRUE(adjust::SaveExchangedFiles(session));
    EXPECT_EQ(bytesOf(gConditionsPath), conditions);
}

TEST_F(ForcedExchangeTest, InputAnswersEndAcceptOrAskAgain)
{
    struct Case {
        const char16_t* text;
        int taken;
        int value;
        ExchangeAnswer verdict;
    };
    const Case cases[] = {
        { u"", 0, 0, ExchangeAnswer::End }, // empty or cancelled
        { u"0", 0, 0, ExchangeAnswer::End },
        { u"abc", 0, 0, ExchangeAnswer::End },
        { u"0.4", 0, 0, ExchangeAnswer::End },
        { u"2.5", 0, 2, ExchangeAnswer::Accept }, // a half goes to the even neighbour
        { u"3.5", 0, 4, ExchangeAnswer::Accept },
        { u"7", 0, 7, ExchangeAnswer::Accept },
        { u"9", 0, 9, ExchangeAnswer::AskAgain }, // above the periods of the day
        { u"-1", 0, -1, ExchangeAnswer::AskAgain },
        { u"7", 7, 7, ExchangeAnswer::AskAgain }, // B equal to A
        { u"8", 7, 8, ExchangeAnswer::Accept },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const int value = adjust::ExchangeAnswerValue(text);
        EXPECT_EQ(value, c.value) << text.toStdString();
        EXPECT_EQ(adjust::JudgeExchangeAnswer(value, 1, 8, c.taken), c.verdict) << text.toStdString();
    }
}

TEST_F(ForcedExchangeTest, UnifiedPositionsDropRepeatsAndRedWinsInTheView)
{
    setUnifiedLessons();
    gUnifiedLessons(3, 3) = QStringLiteral("05080301"); // a class lesson where the school lesson is
    gUnifiedLessons(3, 1) = QStringLiteral("010705080107");
    const adjust::UnifiedPositions u = adjust::Cstykxqjcjh();
    EXPECT_EQ(u.wholeSchool,
        u"01070014"
        u"05080014");
    EXPECT_EQ(u.gradeOrClass,
        u"02071003"
        u"02081003"
        u"05081005"
        u"03011005");
    const adjust::WholeSchoolView view = adjust::WholeSchoolViewOf(u);
    EXPECT_EQ(view[1][7].kind, adjust::WholeSchoolCell::WholeSchool);
    EXPECT_EQ(view[1][7].course, 14);
    EXPECT_EQ(view[5][8].kind, adjust::WholeSchoolCell::GradeOrClass);
    EXPECT_EQ(view[5][8].course, 5);
    EXPECT_EQ(view[1][1].kind, adjust::WholeSchoolCell::Grey);
}

TEST_F(ForcedExchangeTest, ChosenCellsShowTheFirstClassCourseByTheirMarks)
{
    const CellPair pair { 1, 1, 2, 3 };
    const auto nameAt
        = [](int d, int p) { return gCourseNames[gClassTimetable(1, d, p, gFirstGrade, 1).left(3).toInt()]; };
    struct Case {
        const char* marks;
        bool first, second;
    };
    const Case cases[] = { { "11", true, true }, { "10", true, false }, { "01", false, true },
        { "00", false, false }, { "1", false, false }, { "", false, false } };
    for (const Case& c : cases) {
        const adjust::PairExchangeTexts t
            = adjust::PairTextsAfterExchange(QString::fromLatin1(c.marks), pair);
        EXPECT_EQ(!t.first.isNull(), c.first) << c.marks;
        EXPECT_EQ(!t.second.isNull(), c.second) << c.marks;
        if (c.first) {
            EXPECT_EQ(t.first, nameAt(1, 1)) << c.marks;
        }
        if (c.second) {
            EXPECT_EQ(t.second, nameAt(2, 3)) << c.marks;
        }
    }
}

TEST_F(ForcedExchangeTest, WithoutTheSaveRightOrABackupNothingHappens)
{
    gUsagePasswordState = 0;
    EXPECT_FALSE(adjust::PrepareExchange(QStringLiteral("测试前")));
    EXPECT_TRUE(dialogs->saw(adjust::ExchangeRefusalText()));
    EXPECT_FALSE(QDir(BackupFolderForToday()).exists());

    // A merged timetable is only shown.
    gUsagePasswordState = 2;
    gMergedTimetable = true;
    EXPECT_FALSE(adjust::PrepareExchange(QStringLiteral("测试前")));
    EXPECT_FALSE(QDir(BackupFolderForToday()).exists());
    gMergedTimetable = false;

    // The day's backup folder cannot be made: a file stands where it would be.
    gUsagePasswordState = 2;
    {
        QFile blocker(BackupFolderForToday());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    dialogs->prompts.clear();
    EXPECT_FALSE(adjust::PrepareExchange(QStringLiteral("测试前")));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
    QFile::remove(BackupFolderForToday());

    // Both files get their copy once it can be made.
    ASSERT_GT(gUnifiedLessonCount, 0);
    EXPECT_TRUE(adjust::PrepareExchange(QStringLiteral("测试前")));
    const QStringList copies = QDir(BackupFolderForToday()).entryList(QDir::Files);
    EXPECT_EQ(copies.filter(QStringLiteral("_Kb_")).size(), 1) << copies.join(' ').toStdString();
    EXPECT_EQ(copies.filter(QStringLiteral("_Qxsz_")).size(), 1) << copies.join(' ').toStdString();
}

TEST_F(ForcedExchangeTest, AFailedTimetableSavePutsTheConditionsFileBack)
{
    ASSERT_GT(gUnifiedLessonCount, 0);
    const QByteArray conditions = bytesOf(gConditionsPath), timetable = bytesOf(gTimetablePath);
    const adjust::ExchangeWeek week = adjust::WholeWeekOf(schedule::SchedulingSession {});
    adjust::ExchangeCells(adjust::PeriodPairs(week, 7, 8));
    schedule::SchedulingSession session;
    // The timetable file cannot be replaced (a folder stands in its place) after the conditions file was
    // written.
    ASSERT_TRUE(QFile::remove(gTimetablePath));
    ASSERT_TRUE(QDir().mkdir(gTimetablePath));
    EXPECT_FALSE(adjust::SaveExchangedFiles(session));
    EXPECT_EQ(bytesOf(gConditionsPath), conditions);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("两个文件都没有改变")))
        << dialogs->texts().join("|").toStdString();
    ASSERT_TRUE(QDir().rmdir(gTimetablePath));
    QFile back(gTimetablePath);
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    back.write(timetable);
    back.close();

    dialogs->prompts.clear();
    ASSERT_TRUE(adjust::SaveExchangedFiles(session));
    EXPECT_NE(bytesOf(gConditionsPath), conditions);
    EXPECT_NE(bytesOf(gTimetablePath), timetable);
    // The conditions file holds the moved time of the class meeting.
    LoadSchoolConditions();
    EXPECT_EQ(gUnifiedLessons(3, 1), u"0507");
}

} // namespace
