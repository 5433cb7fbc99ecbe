#pragma once
// The print fixture school with record files: the paths, the right to save, the print name widths and a
// range around the fixed clock's Tuesday 2026/09/01; records are appended as the scheduling window appends
// them.
#include "changes/RecordFiles.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"

namespace testkit {

class RecordTableTest : public TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        using namespace Module1;
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gFileBaseName = QStringLiteral("school");
        gFileBasePath = gFileFolder + gFileBaseName;
        gTimetablePath = gFileBasePath + QStringLiteral("_Kb.txt");
        gTempChangeRecordsPath = gFileBasePath + QStringLiteral("_Dk.txt");
        gSubstitutionRecordsPath = gFileBasePath + QStringLiteral("_Daik.txt");
        gUsagePasswordState = 2;
        gPrintClassNameWidth = gClassNameWidth;
        gPrintTeacherNameWidth = gTeacherNameWidth;
        gPrintCourseNameWidth = gCourseNameWidth;
        gPrintRoomNameWidth = gRoomNameWidth;
        gSchoolYearStartDate = QStringLiteral("2026/09/01");
        gOperationMode = QStringLiteral("打印");
        v.mClassNameStyle = 1;
        v.mCourseNameStyle = 1;
        v.mRoomNameStyle = 1;
        v.mBodyToTitleRatio = 10.5f / 16;
        v.mWidthMsgHead = QStringLiteral("　　表格宽度比纸的宽度多");
        v.mWidthMsgAdvice = QStringLiteral("个字，无法正常地显示和打印。");
        s.OptXzjlfs = 0; // "按班级", whole school
        s.OptQx = 1;
        s.ChkHwkkb.value = 1;
    }

    // Appends a record for (grade, cls) over the range start..end: a swap of (day1, period1) and
    // (day2, period2), or with day2 0 a forced change of (day1, period1) to teacher t2 with course k2.
    static void append(int grade, int cls, const char* start, const char* end, int day1, int period1, int t1,
        int k1, int r1, int t2, int k2, int r2, int day2 = 0, int period2 = 0)
    {
        Module1::gRangeStartDate = QString::fromUtf8(start);
        Module1::gRangeEndDate = QString::fromUtf8(end);
        changes::CurrentChange c;
        c.changeDay1 = day1;
        c.changePeriod1 = period1;
        c.changeDay2 = day2 ? day2 : day1;
        c.changePeriod2 = period2 ? period2 : period1;
        c.changeTeacher1 = t1;
        c.changeCourse1 = k1;
        c.changeRoom1 = r1;
        c.changeTeacher2 = t2;
        c.changeCourse2 = k2;
        c.changeRoom2 = r2;
        const changes::RecordWriteResult r = changes::AppendTempChangeRecord(
            c, grade, cls, day2 ? changes::TempChangeKind::Swap : changes::TempChangeKind::ForcedChange);
        ASSERT_TRUE(r.ok()) << r.errorText.toStdString();
    }
    static void appendSubstitution(int grade, int cls, const char* start, const char* end, int day,
        int period, int absent, int course, int room, int substitute, int givenCourse,
        const QString& reason = {})
    {
        Module1::gRangeStartDate = QString::fromUtf8(start);
        Module1::gRangeEndDate = QString::fromUtf8(end);
        Module1::gLeaveReason = reason;
        changes::CurrentChange c;
        c.changeDay1 = c.changeDay2 = day;
        c.changePeriod1 = c.changePeriod2 = period;
        c.changeTeacher1 = absent;
        c.changeCourse1 = course;
        c.changeRoom1 = room;
        c.changeTeacher2 = substitute;
        c.changeCourse2 = givenCourse;
        c.changeRoom2 = room;
        const changes::RecordWriteResult r = changes::AppendSubstitutionRecord(c, grade, cls);
        ASSERT_TRUE(r.ok()) << r.errorText.toStdString();
    }
};

} // namespace testkit
