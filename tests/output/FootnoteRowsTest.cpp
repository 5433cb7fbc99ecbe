// Empty body rows, the end of a table's part of a line, and the footnote lines.
#include "output/sheets/FootnoteRows.h"

#include "output/TimetableSheetFixture.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using namespace output;

namespace {

class FootnoteRowsTest : public testkit::TimetableSheetTest { };

TEST_F(FootnoteRowsTest, FootnoteLines)
{
    QString twenty;
    for (int i = 0; i < 20; ++i)
        twenty += QChar(0x4E00 + i);
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString::number(i);
    struct Case {
        QString text;
        int width;
        QString extra;
        QStringList lines;
    };
    const Case cases[] = {
        { QStringLiteral("甲&乙"), 10, QStringLiteral("0"),
            { QStringLiteral("甲") + platform::FullBlanks(8),
                QStringLiteral("乙") + platform::FullBlanks(8) } },
        { QStringLiteral("甲&&乙"), 10, QStringLiteral("0"),
            { QStringLiteral("甲") + platform::FullBlanks(8), platform::FullBlanks(9),
                QStringLiteral("乙") + platform::FullBlanks(8) } },
        { twenty, 8, QStringLiteral("0"),
            { twenty.left(7), twenty.mid(7, 7), twenty.mid(14) + platform::FullBlanks(1) } },
        { twenty, 8, QStringLiteral("2"),
            { twenty.left(9), twenty.mid(9, 9), twenty.mid(18) + platform::FullBlanks(7) } },
        // A text of exactly one line width (after filling) is one line: no empty line after it.
        { QStringLiteral("甲乙"), 8, QStringLiteral("0"),
            { QStringLiteral("甲乙") + platform::FullBlanks(5) } },
        { twenty.left(14), 8, QStringLiteral("0"), { twenty.left(7), twenty.mid(7, 7) } },
        { QStringLiteral("甲乙"), 1, QStringLiteral("0"), { QStringLiteral("甲乙") } }, // too narrow to split
        { twelve.join(u'&'), 2, QStringLiteral("0"), twelve }, // more than nine lines
    };
    v.mPrintFootnote = 1;
    for (const Case& c : cases) {
        s.TxtFz = c.text;
        s.Cmbfzmhzszj.text = c.extra;
        v.mTableWidthChars = c.width;
        Jsfz(s, v);
        EXPECT_EQ(v.mFootnoteLines, c.lines) << c.text.toStdString() << " in " << c.width;
        EXPECT_EQ(v.mFootnoteLineCount, c.lines.size());
    }
    v.mPrintFootnote = 0;
    Jsfz(s, v);
    EXPECT_EQ(v.mFootnoteLineCount, 0);
    Xsfz(s, v, window);
    EXPECT_EQ(v.mOutputText, QString()) << "nothing written";
}

TEST_F(FootnoteRowsTest, FootnoteUnderEveryTable)
{
    v.mPrintFootnote = 1;
    v.mTableWidthChars = 4;
    v.mTablesPerRow = 2;
    v.mTableGapChars = 2;
    s.TxtFz = QStringLiteral("甲&乙");
    Jsfz(s, v);
    Xsfz(s, v, window);
    EXPECT_EQ(v.mOutputText,
        QStringLiteral("　甲　　　　　甲　　　\r\n"
                       "　乙　　　　　乙　　　\r\n"));

    auto book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    gOutputToExcel = 1;
    s.Pl = 1;
    v.mSelectedPeriodCount = 8;
    v.mTableRowCount = 5;
    Xsfz(s, v, window);
    EXPECT_EQ(gExcelSheet->text(5, 1), QStringLiteral("甲　　　"));
    EXPECT_EQ(gExcelSheet->text(5, 11), QStringLiteral("甲　　　"));
    EXPECT_EQ(gExcelSheet->text(6, 11), QStringLiteral("乙　　　"));
    EXPECT_EQ(v.mTableRowCount, 7);
}

TEST_F(FootnoteRowsTest, EmptyBodyRows)
{
    v.mColumnWidthChars = 1;
    s.Pl = 1;
    v.mWeekdayNameStyle = 0;
    selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7, 8 }, {});
    Bjjszbjkh(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃　┃　│　│　│　┃　│　│　│　┃\r\n"));
    EXPECT_EQ(v.mTableInRow, 2);

    // Afternoon and evening only: the counts are compared with period numbers.
    v.mOutputText.clear();
    selectPeriods({}, { 5, 6, 7, 8 }, { 9, 10 });
    Bjjszbjkh(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃　┃　│　│　│　│　│　┃\r\n"));

    // Days across in two tables, the period column two wide from period 10, bell times in one-line cells.
    v.mOutputText.clear();
    s.Pl = 0;
    v.mTablesPerRow = 2;
    v.mTableGapChars = 1;
    selectWeekdays({ 1, 2 });
    gAppendBellSchedule = 1;
    Bjjszbjkh(s, v, window);
    const QString table = QStringLiteral("┃　│　　┃") + platform::FullBlanks(11) + QStringLiteral("┃　┃　┃");
    EXPECT_EQ(v.mOutputText, table + platform::FullBlanks(1) + table + QStringLiteral("\r\n"));
    EXPECT_EQ(v.mTableInRow, 3);

    QString line;
    Mzbbjw(v, line, 1);
    Mzbbjw(v, line, 2);
    Mzbbjw(v, line, 3);
    EXPECT_EQ(line, platform::FullBlanks(1) + QStringLiteral("\r\n\r\n"));
}

TEST_F(FootnoteRowsTest, EmptyRowOfTheDaysPerPeriodStatistics)
{
    // Teacher names first, a column per chosen period; the bars those of a teacher row, whatever the
    // weekday-name style, the table alone on its line; the head-teacher column when it is shown.
    s.Kbzl = 4;
    s.ChkGjyktstj.value = 1;
    s.Pl = 1;
    v.mTablesPerRow = 3;
    v.mWeekdayNameStyle = 2;
    v.mFirstColumnWidth = 3;
    v.mColumnWidthChars = 2;
    selectPeriods({ 3, 4 }, { 5 }, { 8, 9 });
    Bjjszbjkh(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃　　　┃　　│　　┃　　┃　　│　　┃\r\n"));
    EXPECT_EQ(v.mTableInRow, 4);

    v.mOutputText.clear();
    v.mAppendTeacherList = 1;
    selectPeriods({}, { 5, 6 }, {});
    Bjjszbjkh(s, v, window);
    EXPECT_EQ(v.mOutputText, QStringLiteral("┃　　　┃　　│　　┃　　　┃\r\n"));
}

} // namespace
