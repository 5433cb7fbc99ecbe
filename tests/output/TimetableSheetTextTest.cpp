// Whole class, blank, teacher and room timetables as text tables on the print fixture school, compared
// line by line with texts checked by hand.
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/TeacherRoomTimetableSheets.h"

#include "output/TimetableSheetFixture.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/TimetableFrame.h"
#include "output/sheets/FootnoteRows.h"
#include "platform/TextGrid.h"
#include "platform/VbString.h"
#include "support/GoldenText.h"

#include <QRegularExpression>

using namespace Module1;
using namespace output;

namespace {

class TimetableSheetTextTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        gPrintClassNameWidth = 5;
        gHeadTeacherPresence[0] = 1;
        gJointTeachingCount = 0;
        gSchoolShortName = QStringLiteral("一中");
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        s.CmbDqfs[0].index = 1; // centred
        s.ChkFqyrq.value = 1;
        s.DTPickerQyrq = QStringLiteral("2024/09/01");
        s.TxtFz = QStringLiteral("注：单周&双周");
        v.mClassNameStyle = 1;
        v.mCourseNameStyle = 1;
        v.mRoomNameStyle = 1;
        v.mWeekdayNameStyle = 0;
        v.mColumnWidthChars = 4;
        v.mTablesPerRow = 2;
        v.mTableGapChars = 2;
        v.mPrintFootnote = 1;
        selectWeekdays({ 1, 2, 3 });
        selectPeriods({ 1, 2 }, { 5 }, { 8 });
    }

    // The first column and the table width as the view dispatcher computes them for the layout.
    void geometry(int layout)
    {
        s.Pl = layout;
        Jsslkd(s, v);
        const int columns = layout == 1 ? v.mSelectedPeriodCount : v.mSelectedWeekdayCount;
        v.mTableWidthChars = (v.mColumnWidthChars + 1) * columns + v.mFirstColumnWidth + 2;
    }

    // Class timetables with teacher and room lines, both lists under the tables and the head teachers.
    void classOptions()
    {
        s.Kbzl = 0;
        v.mSelectedClasses = QStringLiteral("070107020801");
        v.mClassTableCount = 3;
        v.mCellShowsTeacher = 1;
        v.mCellShowsRoom = 1;
        v.mAppendTeacherList = 1;
        v.mAppendRoomList = 1;
        v.mAppendHeadOrCode = 1;
        v.mTeacherListColumns = 2;
        v.mTeacherListGap = 1;
        v.mRoomListColumns = 2;
        v.mRoomListGap = 1;
        v.mOutsideTeacherRows = 3;
        v.mOutsideRoomRows = 1;
        v.mCellLines = 3;
    }

    // Teacher (kind 1) or room (kind 2) timetables with course and class lines and the room or teacher
    // line, the lists under the tables.
    void teacherRoomOptions(int kind, const QString& codes)
    {
        s.Kbzl = kind;
        s.ChkBhjm.value = 0;
        v.mSelectedTeacherRoomCodes = codes;
        v.mCellShowsCourse = 1;
        v.mCellShowsClass = 1;
        v.mCellShowsRoom = kind == 1 ? 1 : 0;
        v.mCellShowsTeacher = kind == 2 ? 1 : 0;
        v.mAppendRoomList = 1;
        v.mUnifiedLessonsOutside = 1;
        v.mUnifiedLessonRows = 1;
        v.mCellLines = 3;
    }

    // Block rows first to last of the chosen layout, from an empty output.
    QString blockRows(int layout, int first, int last)
    {
        geometry(layout);
        v.mOutputText.clear();
        Jsfz(s, v);
        for (int r = first; r <= last; ++r)
            s.Kbzl == 1 || s.Kbzl == 2 ? XsYpjsjshizb(programTableSource(), s, v, window, r)
                                       : Xsbjzb(programTableSource(), s, v, window, r);
        return v.mOutputText;
    }
};

// The lines of the tables of a text: from the top rule to the bottom rule.
QStringList tableLinesOfText(const QStringList& lines)
{
    QStringList frame;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.contains(u'┏'))
            inside = true;
        if (inside)
            frame << line;
        if (line.contains(u'┗'))
            inside = false;
    }
    return frame;
}

// Every line of the tables of a block row has one display width.
void expectTableLinesOfOneWidth(const QString& text)
{
    const QStringList frame = tableLinesOfText(text.split(QStringLiteral("\r\n")));
    ASSERT_FALSE(frame.isEmpty());
    for (const QString& line : frame)
        EXPECT_EQ(platform::textgrid::columns(line), platform::textgrid::columns(frame[0]))
            << line.toStdString();
}

// Three classes two a row down, both block rows: teacher and room lines in the cells, the lists and
// the footnote under the tables, the second row with class 3 and an empty table.
const char* const kThreeClassesDown = R"(
　一中　初一１班　　　　　　　　　　　　　　　一中　初一２班　　　　　　　　　　　
　班主任：张　三　　　　９月　１日启用　　　　班主任：李小明　　　　９月　１日启用
┏━┯━┳━━━━┳━━━━┳━━━━┓　　┏━┯━┳━━━━┳━━━━┳━━━━┓
┃午│节┃　一　　┃　二　　┃　三　　┃　　┃午│节┃　一　　┃　二　　┃　三　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃　│　┃　语文　┃　物理　┃　数学　┃　　┃　│　┃　数学　┃　体育　┃　英语　┃
┃上│１┃张　三　┃赵晓燕　┃李小明　┃　　┃上│１┃李小明　┃欧阳明　┃王大力　┃
┃　│　┃　　　　┃实验室　┃　　　　┃　　┃　│　┃　　　　┃体育馆　┃　　　　┃
┃　├─╂────╂────╂────┨　　┃　├─╂────╂────╂────┨
┃　│　┃　数学　┃　体育　┃　英语　┃　　┃　│　┃　英语　┃　语文　┃　物理　┃
┃　│２┃李小明　┃欧阳明　┃王大力　┃　　┃　│２┃王大力　┃张　三　┃赵晓燕　┃
┃午│　┃　　　　┃体育馆　┃　　　　┃　　┃午│　┃　　　　┃　　　　┃实验室　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃下│　┃　体育　┃　英语　┃　语文　┃　　┃下│　┃　语文　┃　物理　┃　数学　┃
┃　│５┃欧阳明　┃王大力　┃张　三　┃　　┃　│５┃张　三　┃赵晓燕　┃李小明　┃
┃午│　┃体育馆　┃　　　　┃　　　　┃　　┃午│　┃　　　　┃实验室　┃　　　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃晚│　┃　英语　┃　语文　┃　英语　┃　　┃晚│　┃　物理　┃　数学　┃　英语　┃
┃　│８┃王大力　┃张　三　┃王大力　┃　　┃　│８┃赵晓燕　┃李小明　┃王大力　┃
┃上│　┃　　　　┃　　　　┃　　　　┃　　┃上│　┃实验室　┃　　　　┃　　　　┃
┗━┷━┻━━━━┻━━━━┻━━━━┛　　┗━┷━┻━━━━┻━━━━┻━━━━┛
　语文—张　三　　数学—李小明　　　　　　　　语文—张　三　　数学—李小明　　　　　　
　英语—王大力　　物理—赵晓燕　　　　　　　　英语—王大力　　物理—赵晓燕　　　　　　
　体育—欧阳明　　　　　　　　　　　　　　　　体育—欧阳明　　　　　　　　　　　　　　
　物理：实验室　体育：体育馆　　　　　　　　　物理：实验室　体育：体育馆　　　　　　　
　注：单周　　　　　　　　　　　　　　　　　　注：单周　　　　　　　　　　　　　　　　
　双周　　　　　　　　　　　　　　　　　　　　双周　　　　　　　　　　　　　　　　　　
　一中　初二１班　　　　　　　　　　　　　　　一中　　　　　　　　　　　　　　　　
　班主任：王大力　　　　９月　１日启用　　　　班主任：　　　　　　　９月　１日启用
┏━┯━┳━━━━┳━━━━┳━━━━┓　　┏━┯━┳━━━━┳━━━━┳━━━━┓
┃午│节┃　一　　┃　二　　┃　三　　┃　　┃午│节┃　一　　┃　二　　┃　三　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃　│　┃　英语　┃　语文　┃　物理　┃　　┃　│　┃　　　　┃　　　　┃　　　　┃
┃上│１┃王大力　┃张　三　┃赵晓燕　┃　　┃上│１┃　　　　┃　　　　┃　　　　┃
┃　│　┃　　　　┃　　　　┃实验室　┃　　┃　│　┃　　　　┃　　　　┃　　　　┃
┃　├─╂────╂────╂────┨　　┃　├─╂────╂────╂────┨
┃　│　┃　物理　┃　数学　┃　体育　┃　　┃　│　┃　　　　┃　　　　┃　　　　┃
┃　│２┃赵晓燕　┃李小明　┃欧阳明　┃　　┃　│２┃　　　　┃　　　　┃　　　　┃
┃午│　┃实验室　┃　　　　┃体育馆　┃　　┃午│　┃　　　　┃　　　　┃　　　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃下│　┃　数学　┃　体育　┃　英语　┃　　┃下│　┃　　　　┃　　　　┃　　　　┃
┃　│５┃李小明　┃欧阳明　┃王大力　┃　　┃　│５┃　　　　┃　　　　┃　　　　┃
┃午│　┃　　　　┃体育馆　┃　　　　┃　　┃午│　┃　　　　┃　　　　┃　　　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃晚│　┃　体育　┃　英语　┃　语文　┃　　┃晚│　┃　　　　┃　　　　┃　　　　┃
┃　│８┃欧阳明　┃王大力　┃张　三　┃　　┃　│８┃　　　　┃　　　　┃　　　　┃
┃上│　┃体育馆　┃　　　　┃　　　　┃　　┃上│　┃　　　　┃　　　　┃　　　　┃
┗━┷━┻━━━━┻━━━━┻━━━━┛　　┗━┷━┻━━━━┻━━━━┻━━━━┛
　语文—张　三　　数学—李小明　　　　　　　　　　　　　　　　　　　　　　　　　　　　
　英语—王大力　　物理—赵晓燕　　　　　　　　　　　　　　　　　　　　　　　　　　　　
　体育—欧阳明　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　
　物理：实验室　体育：体育馆　　　　　　　　　　　　　　　　　　　　　　　　　　　　　
　注：单周　　　　　　　　　　　　　　　　　　注：单周　　　　　　　　　　　　　　　　
　双周　　　　　　　　　　　　　　　　　　　　双周　　　　　　　　　　　　　　　　　　
)";

// The first block row of the same classes across.
const char* const kTwoClassesAcross = R"(
　一中　初一１班　　　　　　　　　　　　　　　　　　一中　初一２班　　　　　　　　　　　　　　
　班主任：张　三　　　　　　　９月　１日启用　　　　班主任：李小明　　　　　　　９月　１日启用
┏━┳━━━━━━━━━┳━━━━┳━━━━┓　　┏━┳━━━━━━━━━┳━━━━┳━━━━┓
┃午┃　　上　　　午　　┃下　　午┃晚　　上┃　　┃午┃　　上　　　午　　┃下　　午┃晚　　上┃
┠─╂────┬────╂────╂────┨　　┠─╂────┬────╂────╂────┨
┃节┃　１　　│　２　　┃　５　　┃　８　　┃　　┃节┃　１　　│　２　　┃　５　　┃　８　　┃
┣━╋━━━━┿━━━━╋━━━━╋━━━━┫　　┣━╋━━━━┿━━━━╋━━━━╋━━━━┫
┃　┃　语文　│　数学　┃　体育　┃　英语　┃　　┃　┃　数学　│　英语　┃　语文　┃　物理　┃
┃一┃张　三　│李小明　┃欧阳明　┃王大力　┃　　┃一┃李小明　│王大力　┃张　三　┃赵晓燕　┃
┃　┃　　　　│　　　　┃体育馆　┃　　　　┃　　┃　┃　　　　│　　　　┃　　　　┃实验室　┃
┣━╋━━━━┿━━━━╋━━━━╋━━━━┫　　┣━╋━━━━┿━━━━╋━━━━╋━━━━┫
┃　┃　物理　│　体育　┃　英语　┃　语文　┃　　┃　┃　体育　│　语文　┃　物理　┃　数学　┃
┃二┃赵晓燕　│欧阳明　┃王大力　┃张　三　┃　　┃二┃欧阳明　│张　三　┃赵晓燕　┃李小明　┃
┃　┃实验室　│体育馆　┃　　　　┃　　　　┃　　┃　┃体育馆　│　　　　┃实验室　┃　　　　┃
┣━╋━━━━┿━━━━╋━━━━╋━━━━┫　　┣━╋━━━━┿━━━━╋━━━━╋━━━━┫
┃　┃　数学　│　英语　┃　语文　┃　英语　┃　　┃　┃　英语　│　物理　┃　数学　┃　英语　┃
┃三┃李小明　│王大力　┃张　三　┃王大力　┃　　┃三┃王大力　│赵晓燕　┃李小明　┃王大力　┃
┃　┃　　　　│　　　　┃　　　　┃　　　　┃　　┃　┃　　　　│实验室　┃　　　　┃　　　　┃
┗━┻━━━━┷━━━━┻━━━━┻━━━━┛　　┗━┻━━━━┷━━━━┻━━━━┻━━━━┛
　语文—张　三　　数学—李小明　　　　　　　　　　　语文—张　三　　数学—李小明　　　　　　　　　
　英语—王大力　　物理—赵晓燕　　　　　　　　　　　英语—王大力　　物理—赵晓燕　　　　　　　　　
　体育—欧阳明　　　　　　　　　　　　　　　　　　　体育—欧阳明　　　　　　　　　　　　　　　　　
　物理：实验室　体育：体育馆　　　　　　　　　　　　物理：实验室　体育：体育馆　　　　　　　　　　
　注：单周　　　　　　　　　　　　　　　　　　　　　注：单周　　　　　　　　　　　　　　　　　　　
　双周　　　　　　　　　　　　　　　　　　　　　　　双周　　　　　　　　　　　　　　　　　　　　　
)";

// Teachers 1 and 3 down: course, class and room lines, the course-room line (no rooms met) and the
// unified lesson of teacher 3.
const char* const kTwoTeachersDown = R"(
　壹中　张　三　　　　　９月　１日启用　　　　壹中　王大力　　　　　９月　１日启用
┏━┯━┳━━━━┳━━━━┳━━━━┓　　┏━┯━┳━━━━┳━━━━┳━━━━┓
┃午│节┃　一　　┃　二　　┃　三　　┃　　┃午│节┃　一　　┃　二　　┃　三　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃　│　┃语文　　┃语文　　┃　　　　┃　　┃　│　┃英语　　┃　　　　┃英语　　┃
┃上│１┃　１班　┃　１班　┃　　　　┃　　┃上│１┃　１班　┃　　　　┃　２班　┃
┃　│　┃　　　　┃　　　　┃　　　　┃　　┃　│　┃　　　　┃　　　　┃　　　　┃
┃　├─╂────╂────╂────┨　　┃　├─╂────╂────╂────┨
┃　│　┃　　　　┃语文　　┃语文　　┃　　┃　│　┃英语　　┃英语　　┃英语　　┃
┃　│２┃　　　　┃　２班　┃　２班　┃　　┃　│２┃　２班　┃　２班　┃　１班　┃
┃午│　┃　　　　┃　　　　┃　　　　┃　　┃午│　┃　　　　┃　　　　┃　　　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃下│　┃语文　　┃语文　　┃语文　　┃　　┃下│　┃英语　　┃英语　　┃英语　　┃
┃　│５┃　２班　┃　２班　┃　１班　┃　　┃　│５┃　２班　┃　１班　┃　１班　┃
┃午│　┃　　　　┃　　　　┃　　　　┃　　┃午│　┃　　　　┃　　　　┃　　　　┃
┣━┿━╋━━━━╋━━━━╋━━━━┫　　┣━┿━╋━━━━╋━━━━╋━━━━┫
┃晚│　┃语文　　┃语文　　┃语文　　┃　　┃晚│　┃英语　　┃英语　　┃英语　　┃
┃　│８┃　２班　┃　１班　┃　１班　┃　　┃　│８┃　１班　┃　１班　┃　初一　┃
┃上│　┃　　　　┃　　　　┃　　　　┃　　┃上│　┃　　　　┃　　　　┃　　　　┃
┗━┷━┻━━━━┻━━━━┻━━━━┛　　┗━┷━┻━━━━┻━━━━┻━━━━┛
　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　
　　　　　　　　　　　　　　　　　　　　　　　多班１：英语　初一　　　　　　　　　　　
　注：单周　　　　　　　　　　　　　　　　　　注：单周　　　　　　　　　　　　　　　　
　双周　　　　　　　　　　　　　　　　　　　　双周　　　　　　　　　　　　　　　　　　
)";

// Both rooms across: course, class and teacher lines.
const char* const kTwoRoomsAcross = R"(
　一中　实验室　　　　　　　　９月　１日启用　　　　一中　体育馆　　　　　　　　９月　１日启用
┏━┳━━━━━━━━━┳━━━━┳━━━━┓　　┏━┳━━━━━━━━━┳━━━━┳━━━━┓
┃午┃　　上　　　午　　┃下　　午┃晚　　上┃　　┃午┃　　上　　　午　　┃下　　午┃晚　　上┃
┠─╂────┬────╂────╂────┨　　┠─╂────┬────╂────╂────┨
┃节┃　１　　│　２　　┃　５　　┃　８　　┃　　┃节┃　１　　│　２　　┃　５　　┃　８　　┃
┣━╋━━━━┿━━━━╋━━━━╋━━━━┫　　┣━╋━━━━┿━━━━╋━━━━╋━━━━┫
┃　┃物理　　│物理　　┃　　　　┃物理　　┃　　┃　┃　　　　│体育　　┃体育　　┃体育　　┃
┃一┃　２班　│　１班　┃　　　　┃　２班　┃　　┃一┃　　　　│　２班　┃　１班　┃　１班　┃
┃　┃赵晓燕　│赵晓燕　┃　　　　┃赵晓燕　┃　　┃　┃　　　　│欧阳明　┃欧阳明　┃欧阳明　┃
┣━╋━━━━┿━━━━╋━━━━╋━━━━┫　　┣━╋━━━━┿━━━━╋━━━━╋━━━━┫
┃　┃物理　　│　　　　┃物理　　┃物理　　┃　　┃　┃体育　　│体育　　┃体育　　┃　　　　┃
┃二┃　１班　│　　　　┃　２班　┃　２班　┃　　┃二┃　２班　│　１班　┃　１班　┃　　　　┃
┃　┃赵晓燕　│　　　　┃赵晓燕　┃赵晓燕　┃　　┃　┃欧阳明　│欧阳明　┃欧阳明　┃　　　　┃
┣━╋━━━━┿━━━━╋━━━━╋━━━━┫　　┣━╋━━━━┿━━━━╋━━━━╋━━━━┫
┃　┃物理　　│物理　　┃物理　　┃　　　　┃　　┃　┃体育　　│体育　　┃　　　　┃　　　　┃
┃三┃　１班　│　２班　┃　２班　┃　　　　┃　　┃三┃　２班　│　１班　┃　　　　┃　　　　┃
┃　┃赵晓燕　│赵晓燕　┃赵晓燕　┃　　　　┃　　┃　┃欧阳明　│欧阳明　┃　　　　┃　　　　┃
┗━┻━━━━┷━━━━┻━━━━┻━━━━┛　　┗━┻━━━━┷━━━━┻━━━━┻━━━━┛
　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　
　注：单周　　　　　　　　　　　　　　　　　　　　　注：单周　　　　　　　　　　　　　　　　　　　
　双周　　　　　　　　　　　　　　　　　　　　　　　双周　　　　　　　　　　　　　　　　　　　　　
)";

TEST_F(TimetableSheetTextTest, ClassTimetablesTwoARow)
{
    classOptions();
    QString text = blockRows(0, 1, 2);
    EXPECT_EQ(testkit::goldenTextDifference(QString::fromUtf8(kThreeClassesDown).mid(1), text), QString());
    expectTableLinesOfOneWidth(text);
    text = blockRows(1, 1, 1);
    EXPECT_EQ(testkit::goldenTextDifference(QString::fromUtf8(kTwoClassesAcross).mid(1), text), QString());
    expectTableLinesOfOneWidth(text);
}

TEST_F(TimetableSheetTextTest, TeacherAndRoomTimetablesTwoARow)
{
    teacherRoomOptions(1, QStringLiteral("001003004"));
    QString text = blockRows(0, 1, 1);
    EXPECT_EQ(testkit::goldenTextDifference(QString::fromUtf8(kTwoTeachersDown).mid(1), text), QString());
    expectTableLinesOfOneWidth(text);
    teacherRoomOptions(2, QStringLiteral("001002"));
    text = blockRows(1, 1, 1);
    EXPECT_EQ(testkit::goldenTextDifference(QString::fromUtf8(kTwoRoomsAcross).mid(1), text), QString());
    expectTableLinesOfOneWidth(text);
}

TEST_F(TimetableSheetTextTest, TeacherBlockRowLayouts)
{
    teacherRoomOptions(1, QStringLiteral("001002003004005"));
    v.mAppendRoomList = 0;
    v.mUnifiedLessonsOutside = 0;
    v.mPrintFootnote = 0;
    v.mCellLines = 2;
    v.mCellShowsRoom = 0;

    // Block row 2 of 5 teachers, 3 a row: teachers 4 and 5, then an empty table.
    v.mTablesPerRow = 3;
    QStringList lines = blockRows(0, 2, 2).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("赵晓燕")) && lines[0].contains(QStringLiteral("欧阳明")))
        << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains(QStringLiteral("张　三")));
    const int segment = v.mTableWidthChars + v.mTableGapChars;
    QStringList frame = tableLinesOfText(lines);
    ASSERT_GT(frame.size(), 5);
    for (const QString& line : frame.mid(3)) {
        EXPECT_EQ(line.size(), 3 * segment - v.mTableGapChars) << line.toStdString();
        const QString third = line.mid(2 * segment);
        EXPECT_TRUE(QString(third)
                        .remove(QRegularExpression(QStringLiteral("[\\x{2500}-\\x{257F}　０-９上下午晚]")))
                        .isEmpty())
            << third.toStdString();
    }

    // Across with bell times: the lines "时" and "间" and a rule first; the last weekday's row closed by
    // the bottom rule, the others by the rule between weekdays.
    v.mTablesPerRow = 1;
    gAppendBellSchedule = 1;
    fillBellSchedule(8);
    v.mColumnWidthChars = 5; // bell times across take five characters a column, as the view sets it
    frame = tableLinesOfText(blockRows(1, 1, 1).split(QStringLiteral("\r\n")));
    ASSERT_EQ(frame.size(), 5 + 3 + 3 * 3);
    EXPECT_TRUE(frame[5].startsWith(QStringLiteral("┃时┃"))) << frame[5].toStdString();
    EXPECT_TRUE(frame[6].startsWith(QStringLiteral("┃间┃"))) << frame[6].toStdString();
    v.mOutputText.clear();
    Bzxxqh(s, v, window);
    const QString between = v.mOutputText.chopped(2);
    EXPECT_EQ(frame[7], between);
    EXPECT_EQ(frame[10], between);
    EXPECT_EQ(frame[13], between);
    EXPECT_TRUE(frame[16].startsWith(u'┗'));
    gAppendBellSchedule = 0;

    // Down with periods 1-4 of the morning and 5-7 of the afternoon: the half-day rule after period 4,
    // the bottom rule after 7, the light rule after the others.
    selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, {});
    frame = tableLinesOfText(blockRows(0, 1, 1).split(QStringLiteral("\r\n")));
    QStringList rules;
    for (auto rule : { Jjxxql, Wjxxql, Bdxxql }) {
        v.mOutputText.clear();
        rule(s, v, window);
        rules << v.mOutputText.chopped(2);
    }
    QStringList after;
    for (int i = 3 + 2; i < frame.size(); i += 3)
        after << frame[i];
    EXPECT_EQ(after, (QStringList { rules[0], rules[0], rules[0], rules[1], rules[0], rules[0], rules[2] }));
}

TEST_F(TimetableSheetTextTest, BlankTimetablesOneARow)
{
    // Three blank timetables one a row: three block rows as long as a class timetable's, their cells and
    // the reserved list lines blank, the footnote under each.
    classOptions();
    v.mTablesPerRow = 1;
    // The lines from the top rule on (a class's heading can take two lines, a blank timetable's one).
    auto fromTheTopRule = [](const QString& text) {
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        return lines.mid(lines.indexOf(tableLinesOfText(lines).front()));
    };
    const qsizetype classLines = fromTheTopRule(blockRows(0, 1, 1)).size();
    s.Kbzl = 7;
    v.mClassTableCount = 3;
    for (int r = 1; r <= 3; ++r) {
        const QStringList lines = fromTheTopRule(blockRows(0, r, r));
        EXPECT_EQ(lines.size(), classLines) << r;
        const qsizetype bottom = lines.indexOf(tableLinesOfText(lines).back());
        for (const QString& line : lines.mid(3, bottom - 3))
            EXPECT_TRUE(
                QString(line)
                    .remove(QRegularExpression(QStringLiteral("[\\x{2500}-\\x{257F}　０-９上下午晚]")))
                    .isEmpty())
                << line.toStdString();
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(QString(lines[bottom + n]).remove(QChar(0x3000)).isEmpty())
                << lines[bottom + n].toStdString();
        EXPECT_TRUE(lines[bottom + 5].contains(QStringLiteral("注：单周")));
    }
}

} // namespace
