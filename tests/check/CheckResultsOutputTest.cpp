// The findings exported to a worksheet, saved and read back from the file: the three columns of teacher,
// room and class findings, the rules down to the last finding, the title block by kind, an export after
// a run that found nothing; and the printed lines of a list and of a text.
#include "check/CheckResultsOutput.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "support/CheckItems.h"
#include "support/TestEnv.h"

#include <QFileInfo>

using namespace Module1;
using check::CheckId;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;
using testkit::checkItem;

namespace {

// The full-width blank that pads a name to a common width and stands before the subjects in some
// findings.
const QString kBlank = QStringLiteral("　");

// Each test gets its sheet through exported(), which writes a real file and reads it back into
// book. The sheet reference belongs to that book, so a test must finish with one sheet before it
// exports the next.
class CheckResultsOutputTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The folder ends in a slash because exported() compares it with the saved file's folder
        // plus a slash.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gWizardBeepMute = 1;
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it is taken out before the fixture goes.
        platform::setFileOpener({});
        ModelTest::TearDown();
    }
    // Exports, checks the file was saved beside the scheduling file and opened, and reads it back.
    const platform::Worksheet& exported(
        int item, const QString& heading, const std::vector<check::Finding>& findings)
    {
        // Cleared first, so a second export in the same test is compared with its own path only.
        opened.clear();
        const QString path = check::exportResults(item, heading, findings);
        EXPECT_FALSE(path.isEmpty());
        // Exactly one file was opened, and it is the one whose path the export returned.
        EXPECT_EQ(opened, QStringList { path });
        EXPECT_EQ(QFileInfo(path).absolutePath() + QLatin1Char('/'), gFileFolder);
        EXPECT_EQ(gExcelBusy, 0);
        QString error;
        // Reading from disk shows what the saved file holds, not what the exporter had in memory.
        book = platform::readXlsx(path, &error);
        EXPECT_TRUE(book) << error.toStdString();
        // The expectations above do not end the function, so a failed read still needs something
        // to return a reference to. Being static, the empty sheet outlives the call.
        static const platform::Worksheet empty;
        return book ? book->sheet(1) : empty;
    }
    static platform::Border edge(const platform::Worksheet& s, int row, int column, BorderIndex side)
    {
        return s.format(row, column).border(side);
    }
    // Style and weight are both compared, since a double rule or a thin continuous one must not
    // pass for a thick one.
    static bool thick(const platform::Border& b)
    {
        return b.style == LineStyle::Continuous && b.weight == BorderWeight::Thick;
    }

    QStringList opened;
    std::shared_ptr<platform::Workbook> book;
};

TEST_F(CheckResultsOutputTest, TeacherFindingsGoIntoCodeNameAndResultColumns)
{
    const int width = 4;
    // Two characters and 4 - 2 = 2 blanks make a name of four places.
    const QString filled = QStringLiteral("张三") + kBlank.repeated(width - 2);
    const std::vector<check::Finding> findings {
        { QStringLiteral("012"), filled, QStringLiteral("星期一第3节有2节课") },
        { QStringLiteral("007"), QStringLiteral("欧阳明"), QStringLiteral("下午") }, // name at its own length
        { QString(), QString(), QStringLiteral("（以上教师不含兼课）") }, // a line without a code
    };
    // The item is check 1 while the heading is worded for another check: the title is the text
    // passed in, and the item does not replace it.
    const platform::Worksheet& s = exported(0, QStringLiteral("某几天的某几节内共有0节课的教师"), findings);
    const QStringList headings { QStringLiteral("教师代码"), QStringLiteral("教师姓名"),
        QStringLiteral("本项检查的结果") };
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(s.text(3, c + 1), headings[c]);
    EXPECT_EQ(s.text(4, 1), QStringLiteral("012")) << "leading zeros kept";
    // "@" is the spreadsheet's text format, which keeps 012 from turning into the number 12.
    EXPECT_EQ(s.format(4, 1).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(s.text(4, 2), filled);
    EXPECT_EQ(s.text(4, 3), QStringLiteral("星期一第3节有2节课"));
    EXPECT_EQ(s.text(5, 2), QStringLiteral("欧阳明"));
    EXPECT_EQ(s.text(5, 3), QStringLiteral("下午"));
    // A finding without a code still takes its own row: A stays empty and the text stands in C.
    EXPECT_TRUE(s.isEmpty(6, 1));
    EXPECT_EQ(s.text(6, 3), QStringLiteral("（以上教师不含兼课）"));
    // Headings are in row 3 and the three findings in rows 4 to 6, so row 7 must be empty.
    EXPECT_TRUE(s.isEmpty(7, 3));

    // Title block of a teacher check: the heading and today's date over A to C, filled, centred.
    EXPECT_EQ(s.text(1, 1), QStringLiteral("某几天的某几节内共有0节课的教师"));
    EXPECT_EQ(s.text(2, 1), DateText(platform::today()));
    EXPECT_EQ(s.mergeArea(1, 1), CellRange(1, 1, 1, 3));
    EXPECT_EQ(s.mergeArea(2, 1), CellRange(2, 1, 2, 3));
    // Read at column C, the far end of the merged title, to show that the fill covers the whole
    // block.
    EXPECT_EQ(s.format(2, 3).fill, platform::excelPaletteColor(2));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(s.format(r, 1).horizontal, platform::HAlign::Center) << r;
    EXPECT_EQ(s.selection(), CellRange::cell(3, 1));
    EXPECT_TRUE(s.pageSetup().printGridlines);
    EXPECT_TRUE(s.pageSetup().centerHorizontally);
}

TEST_F(CheckResultsOutputTest, SubjectAndGradeChecksDropTheSeparatingBlank)
{
    for (int item : { checkItem(CheckId::CrossSubject), checkItem(CheckId::CrossGrade) }) {
        // The result text goes in with a leading blank and must come out as 语文、数学 without it.
        const std::vector<check::Finding> findings {
            { QStringLiteral("003"), QStringLiteral("李四　"), kBlank + QStringLiteral("语文、数学") },
        };
        const platform::Worksheet& s = exported(item, QStringLiteral("任课多于1门的教师"), findings);
        EXPECT_EQ(s.text(4, 1), QStringLiteral("003")) << item;
        EXPECT_EQ(s.text(4, 3), QStringLiteral("语文、数学")) << item;
    }
}

TEST_F(CheckResultsOutputTest, RoomAndClassFindingsWithTheirTitleBlocksAndRules)
{
    // A room check: its headings, the title over A to C.
    const platform::Worksheet& rooms = exported(16, QStringLiteral("同时上课的教室"),
        { { QStringLiteral("005"), QStringLiteral("实验室"), QStringLiteral("星期二第1节") } });
    EXPECT_EQ(rooms.text(3, 1), QStringLiteral("教室代码"));
    EXPECT_EQ(rooms.text(3, 2), QStringLiteral("教室名称"));
    EXPECT_EQ(rooms.text(4, 1), QStringLiteral("005"));
    EXPECT_EQ(rooms.text(4, 2), QStringLiteral("实验室"));
    EXPECT_EQ(rooms.mergeArea(1, 1), CellRange(1, 1, 1, 3));

    // Seven class findings of check 23 (4-digit codes): the rule right of B from row 3 to row 10.
    std::vector<check::Finding> findings;
    // Codes run from 0701 to 0707, the class number padded to two digits, and fill rows 4 to 10.
    for (int i = 1; i <= 7; ++i)
        findings.push_back({ QStringLiteral("07%1").arg(i, 2, 10, QLatin1Char('0')),
            QStringLiteral("初一（%1）班").arg(i), QStringLiteral("缺%1节").arg(i) });
    const platform::Worksheet& s = exported(22, QStringLiteral("补课检查"), findings);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("班级代码"));
    EXPECT_EQ(s.text(3, 2), QStringLiteral("班级名称"));
    EXPECT_EQ(s.text(4, 1), QStringLiteral("0701"));
    EXPECT_EQ(s.text(10, 2), QStringLiteral("初一（7）班"));
    EXPECT_EQ(s.text(10, 3), QStringLiteral("缺7节"));
    for (int r = 3; r <= 10; ++r)
        EXPECT_TRUE(thick(edge(s, r, 2, BorderIndex::Right))) << r;
    // Row 11 is the first below the findings, so the rule must have stopped.
    EXPECT_EQ(edge(s, 11, 2, BorderIndex::Right).style, LineStyle::None);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(edge(s, 3, c, BorderIndex::Top).style, LineStyle::Double) << c;
        EXPECT_TRUE(thick(edge(s, 3, c, BorderIndex::Bottom))) << c;
    }
    // Class checks title A and B only.
    EXPECT_EQ(s.mergeArea(1, 1), CellRange(1, 1, 1, 2));
    EXPECT_EQ(s.mergeArea(2, 1), CellRange(2, 1, 2, 2));
    EXPECT_EQ(s.format(1, 2).fill, platform::excelPaletteColor(2));
    // C1 is outside the two-column title and must not take its fill.
    EXPECT_NE(s.format(1, 3).fill, platform::excelPaletteColor(2));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("补课检查"));
}

TEST_F(CheckResultsOutputTest, AnExportAfterARunThatFoundNothingHasTheHeadingsAlone)
{
    const platform::Worksheet& s = exported(2, QStringLiteral("某几天的某几节内共有0节课的教师"), {});
    EXPECT_EQ(s.text(3, 3), QStringLiteral("本项检查的结果"));
    EXPECT_TRUE(s.isEmpty(4, 1));
    EXPECT_TRUE(s.isEmpty(4, 3));
    // With no findings the last ruled row is the heading row itself, so the rule is there in row 3
    // and gone in row 4.
    EXPECT_TRUE(thick(edge(s, 3, 2, BorderIndex::Right)));
    EXPECT_EQ(edge(s, 4, 2, BorderIndex::Right).style, LineStyle::None);
}

TEST_F(CheckResultsOutputTest, PrintedLinesStartWithThreeEmptyLinesAndTheHeading)
{
    const QString heading = QStringLiteral("检查");
    EXPECT_EQ(check::resultPrintLines(
                  heading, QStringList { QStringLiteral("001甲　有课"), QStringLiteral("002乙") }),
        (QStringList { QString(), QString(), QString(), heading, QStringLiteral("001甲　有课"),
            QStringLiteral("002乙") }));
    // An empty list adds nothing after the heading, not even a blank line.
    EXPECT_EQ(check::resultPrintLines(heading, QStringList()),
        (QStringList { QString(), QString(), QString(), heading }));
    // A text keeps its lines, blank ones included, whatever its line ends.
    EXPECT_EQ(check::resultPrintLines(heading, QStringLiteral("一\r\n\r\n　二\n三")),
        (QStringList { QString(), QString(), QString(), heading, QStringLiteral("一"), QString(),
            QStringLiteral("　二"), QStringLiteral("三") }));
}

} // namespace
