#pragma once
// The print fixture school prepared for the teacher and room overviews: kind 4 across, class and course in
// the cells, the teacher and room lists filled, a start date, and helpers to choose teachers, periods and
// weekdays per block and to build the overview as the view does.
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/reports/TeacherRoomOverview.h"

#include <QList>

namespace testkit {

class TeacherRoomOverviewFixture : public TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        s.Kbzl = 4;
        s.Pl = 1;
        Module1::gPrintClassNameWidth = 4;
        Module1::gPrintTeacherNameWidth = 3;
        Module1::gPrintRoomNameWidth = 3;
        Module1::gPrintCourseNameWidth = 2;
        v.mClassNameStyle = 1;
        v.mCellShowsClass = 1;
        v.mCellShowsCourse = 1;
        v.mRoomNameStyle = 1;
        s.DTPickerQyrq = QStringLiteral("2024/09/01");
        for (int t = 1; t <= kTeachers; ++t) {
            s.LstJs.items << Module1::NumberZeroPadded(3, t) + Module1::gTeacherNames(0, t);
            Module1::gTeacherLessonCount[t] = 1;
        }
        Module1::gRoomLessonCount.redim({ { 0, kRooms } });
        for (int r = 1; r <= kRooms; ++r) {
            s.LstJshi.items << Module1::NumberZeroPadded(3, r) + Module1::gRoomNames[r];
            Module1::gRoomLessonCount[r] = 1;
        }
        s.CmbMpzs.items = QStringList { "1", "2", "3", "4", "5", "6", "7" };
        perBlock(5);
    }

    void perBlock(int days)
    {
        s.CmbMpzs.choose(days - 1);
        v.mTablesPerRow = days;
    }

    // Teachers (kind 4) or rooms (kind 5) chosen in the list box, by list position.
    void chooseTeachers(std::initializer_list<int> positions)
    {
        s.ChkQbjs.value = 0;
        s.LstJs.selected.clear();
        for (int p : positions)
            s.LstJs.setSelected(p, true);
    }

    // The narrow fixture: teachers 张　三 and 李小明, periods 1 and 2 in the morning and 5 in the afternoon.
    void narrow()
    {
        chooseTeachers({ 0, 1 });
        selectPeriods({ 1, 2 }, { 5 }, {});
    }

    void build()
    {
        selectWeekdaysAgain();
        v.mOutputText.clear();
        output::Xsjsjshizb(output::programTableSource(), s, v, window);
    }

    // The weekdays as the selection collects them before every view (a view extends them).
    void selectWeekdaysAgain()
    {
        QString days;
        for (int d : chosenDays)
            days += Module1::NumberZeroPadded(2, d);
        v.mSelectedWeekdays = days;
        v.mSelectedWeekdayCount = static_cast<int>(chosenDays.size());
    }

    // From the first top rule to the last bottom rule, each line with its line end.
    QString tableText() const
    {
        return boxTableLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }

    // Every line of every block as wide as the first line of the table.
    void expectOneWidth() const
    {
        const QStringList lines = boxTableLines();
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines) {
            if (!line.isEmpty()) {
                EXPECT_EQ(line.size(), lines.front().size()) << line.toStdString();
            }
        }
    }

    QList<int> chosenDays { 1, 2, 3, 4, 5 };
};

} // namespace testkit
