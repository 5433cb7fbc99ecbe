// The readers of another scheduling file and of the conditions head on every input kept for their fuzz
// targets (fuzz/corpus and fuzz/regressions: "othertimetable", "otherunified", "conditionshead"), with
// the demonstration school open: each input is read or refused without a run-time error, and what is read
// stays within what the open file can hold.
#include "SchedulingFileFixture.h"
#include "SchoolFiles.h"

#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "shell/MainWindowFiles.h"
#include "shell/TimetableCompare.h"
#include "shell/TimetableMerge.h"

#include <QDate>

using namespace Module1;

namespace {

// Holds the loaded school in start. The loops copy it back into gModel before each input, so a
// reader that changes the model cannot influence the result for the next input.
class ShellReadersFuzzInputsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const QString base = shelltest::copyDemoSchool(path(QStringLiteral("o")), QStringLiteral("demo"));
        const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        start = gModel;
    }
    ModelValues start;
};

TEST_F(ShellReadersFuzzInputsTest, OtherTimetables)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("othertimetable"))) {
        SCOPED_TRACE(input.toStdString());
        gModel = start;
        const shell::OtherTimetableRead read = shell::readOtherTimetable(input, 300);
        // Only a table reported as read must keep its shape: one list for each day the file
        // states, with one cell for each period. For 5 days of 8 periods, a class block holds 5
        // lists of 8 cells.
        if (read.status == shell::OtherTimetableStatus::Read)
            for (const shell::OtherTimetable::ClassBlock& b : read.table.classes) {
                EXPECT_EQ(b.days.size(), read.table.days);
                for (const QStringList& day : b.days)
                    EXPECT_EQ(day.size(), read.table.periods);
            }
        const shell::TimetableComparison compared
            = shell::compareTimetables(QStringLiteral("demo"), QStringLiteral("other"), input);
        // This holds for refused inputs too: a comparison that is not ok has to give its reason in
        // refusal or in damage.
        EXPECT_TRUE(compared.ok || !compared.refusal.isEmpty() || !compared.damage.isEmpty());
    }
}

TEST_F(ShellReadersFuzzInputsTest, OtherUnifiedLessons)
{
    int refused = 0;
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("otherunified"))) {
        SCOPED_TRACE(input.toStdString());
        gModel = start;
        const shell::OtherUnifiedLessons read = shell::readOtherUnifiedLessons(input);
        refused += read.ok ? 0 : 1;
        for (const QStringList& lesson : read.lessons) {
            // An ASSERT, because lesson[3] below would run past the end of a shorter list.
            ASSERT_EQ(lesson.size(), 6);
            const int course = platform::ValInt(lesson[3]);
            // Course numbers start at 0, so the count itself is already out of range: with 12
            // courses, 0 to 11 pass.
            EXPECT_GE(course, 0);
            EXPECT_LT(course, gCourseCount);
        }
    }
    // With no inputs found, refused stays 0 and this fails, so an empty input folder cannot pass
    // unnoticed.
    EXPECT_GE(refused, 3) << "the damaged numbers of the regressions are refused";
}

TEST_F(ShellReadersFuzzInputsTest, ConditionsHeads)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("conditionshead"))) {
        SCOPED_TRACE(input.toStdString());
        gModel = start;
        (void)shell::readConditionsHead(input, QDate(2026, 9, 1));
        // The result is ignored; whatever the input, the week in the model must stay consistent,
        // as days 1 to 5 make 5 days.
        EXPECT_GE(gFirstWeekday, 1);
        EXPECT_LE(gLastWeekday, 7);
        EXPECT_EQ(gDaysPerWeek, gLastWeekday - gFirstWeekday + 1);
    }
}

} // namespace
