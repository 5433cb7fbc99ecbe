// The record filter of the record tables: each query option against a table of lessons, and the two
// per-teacher counts a match raises.
#include "output/reports/RecordFilter.h"
#include "core/Model.h"
#include "support/PrintSchool.h"

using namespace Module1;
using output::Pdsfbx;
using output::PrintViewState;
using output::PrintWindowState;
using output::RecordLessonCodes;

namespace {

class RecordFilterTest : public testkit::PrintSchoolTest {
protected:
    PrintWindowState s;
    PrintViewState v;

    bool matches(int option, const char* codes, const RecordLessonCodes& lesson = {})
    {
        s.OptXzjlfs = option;
        v.mRecordFilterCodes = QString::fromUtf8(codes);
        return Pdsfbx(gModel, s, v, lesson);
    }
};

} // namespace

TEST_F(RecordFilterTest, ByClassComparesNamesWithoutFullWidthBlanks)
{
    s.OptQx = 0;
    const struct {
        const char* classLine;
        const char* selection;
        bool match;
    } cases[] = {
        { "初一１班", "0701", true }, // the class is named "初一１班　"
        { "初　一１班　", "0701", true },
        { "初一２班", "0701", false },
        { "初一２班", "07010702", true },
        { "已删班", "0703", true }, // class 3 of 初一 is gone
        { "初一３班", "0703", false },
        { "初一１班", "", false },
    };
    for (const auto& c : cases) {
        v.mRecordClassLine = QString::fromUtf8(c.classLine);
        EXPECT_EQ(matches(0, c.selection), c.match) << c.classLine << " / " << c.selection;
    }
    // "全校" lists every record while some class is selected.
    s.OptQx = 1;
    v.mRecordClassLine = QStringLiteral("高三９班");
    EXPECT_TRUE(matches(0, "0701"));
    EXPECT_FALSE(matches(0, ""));
}

TEST_F(RecordFilterTest, DateOptionsCompareTheRecordsDatesWithTheRange)
{
    gRangeStartDate = QStringLiteral("2026/09/01");
    gRangeEndDate = QStringLiteral("2026/09/07");
    const struct {
        const char* written;
        const char* start;
        const char* end;
        bool option1;
        bool option2;
    } cases[] = {
        { "2026/09/01", "2026/09/01", "2026/09/07", true, true },
        { "2026/09/07", "2026/09/02", "2026/09/03", true, true },
        { "2026/08/31", "2026/08/31", "2026/09/07", false, false }, // one day before the range
        { "2026/09/08", "2026/09/01", "2026/09/08", false, false },
    };
    for (const auto& c : cases) {
        v.mRecordArrangedDate = QString::fromUtf8(c.written);
        v.mRecordStartDate = QString::fromUtf8(c.start);
        v.mRecordEndDate = QString::fromUtf8(c.end);
        EXPECT_EQ(matches(1, ""), c.option1) << c.written;
        EXPECT_EQ(matches(2, ""), c.option2) << c.start << ".." << c.end;
    }
}

TEST_F(RecordFilterTest, CodeOptionsCompareTheirOwnCodeAndAnEmptySelectionMatchesOnlyNone)
{
    // Former course 1, new course 2, former teacher 3, new teacher 4, former room 1, new room 0.
    const RecordLessonCodes lesson { 1, 2, 3, 4, 1, 0 };
    const struct {
        int option;
        const char* selection;
        bool match;
    } cases[] = {
        { 3, "001", true }, { 3, "002", false }, { 6, "005002", true }, { 6, "001", false },
        { 4, "003", true }, { 4, "004", false }, { 7, "004", true }, { 7, "", false }, { 5, "001", true },
        { 5, "", false }, { 8, "", true }, { 8, "001002", false },
        { 9, "", true }, // none of 0 to 7 chosen: "按新教室"
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches(c.option, c.selection, lesson), c.match) << c.option << " / " << c.selection;
}

TEST_F(RecordFilterTest, EveryMatchCountsBothTeachersAlsoAboveTheTeacherCount)
{
    s.OptQx = 1;
    v.mRecordClassLine = QStringLiteral("初一１班");
    v.mRecordFilterCodes = QStringLiteral("0701");
    s.OptXzjlfs = 0;
    EXPECT_TRUE(Pdsfbx(gModel, s, v, { 1, 2, 3, 4, 0, 0 }));
    EXPECT_TRUE(Pdsfbx(gModel, s, v, { 1, 1, 3, 3, 0, 0 })); // equal teachers: 1 in each count
    EXPECT_TRUE(Pdsfbx(gModel, s, v, { 1, 1, 999, 0, 0, 0 })); // a teacher removed since
    EXPECT_EQ(v.mRecordOldTeacherCounts[3], 2);
    EXPECT_EQ(v.mRecordNewTeacherCounts[3], 1);
    EXPECT_EQ(v.mRecordNewTeacherCounts[4], 1);
    EXPECT_EQ(v.mRecordOldTeacherCounts[999], 1);
    EXPECT_EQ(v.mRecordNewTeacherCounts[0], 1);

    // No match, no count.
    s.OptXzjlfs = 4;
    v.mRecordFilterCodes = QStringLiteral("005");
    EXPECT_FALSE(Pdsfbx(gModel, s, v, { 1, 2, 3, 4, 0, 0 }));
    EXPECT_EQ(v.mRecordOldTeacherCounts[3], 2);
}
