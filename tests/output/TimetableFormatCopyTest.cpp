// "复制格式" without the window: the height and number of the rows of tables from the view, which exports
// are kept for it, and the command on the saved workbook: the file checked before the question, every
// answer that is not a row of tables refused with nothing changed, and the copy told.
#include "output/view/TimetableFormatCopy.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Module1;
using output::PrintItem;
using output::TimetableKind;

namespace {

constexpr int kH = 4;
constexpr int kN = 3;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TimetableFormatCopyTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gOutputToExcel = 1;
    }

    // Three rows of tables of kH rows, two tables side by side; row of tables 2 formatted by hand.
    QString exportFile(int rowsOfTables = kN)
    {
        platform::Workbook book;
        platform::Worksheet& sheet = book.sheet(1);
        for (int r = 1; r <= rowsOfTables * kH; ++r)
            for (int c = 1; c <= 5; ++c)
                if (c != 3)
                    sheet.setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        sheet.setFont(platform::CellRange(kH + 1, 1, 2 * kH, 5), { .bold = true });
        sheet.setRowHeight(kH + 2, kH + 2, 33);
        const QString p = path(QStringLiteral("班级课表.xlsx"));
        EXPECT_TRUE(platform::saveXlsx(book, p));
        return p;
    }

    void record(const QString& file) { v.mSavedTimetableExport = { file, kH, kN, 0 }; }
    QString backupOf(const QString& file) const
    {
        return QFileInfo(file).absolutePath() + QLatin1Char('/') + QFileInfo(file).completeBaseName()
            + QStringLiteral("_复制格式前.xlsx");
    }

    output::PrintViewState v;
};

TEST_F(TimetableFormatCopyTest, RowsOfTablesFromTheLastView)
{
    output::PrintWindowState s;
    v.mSelectedWeekdayCount = 5;
    v.mSelectedPeriodCount = 8;
    v.mAfterPeriodRows = 2;
    v.mOutsideTeacherRows = 3;
    v.mOutsideRoomRows = 1;
    v.mFootnoteLineCount = 2;
    v.mUnifiedLessonRows = 1;
    gAppendBellSchedule = 1;
    s.ChkJbt.value = 1;
    s.Pl = 1; // rows are weekdays: 5 + 1 + 3 + 1 + 2 + 1 + 1 + 4
    EXPECT_EQ(output::formatCopyRowHeight(s, v), 18);
    s.Pl = 0; // columns are weekdays: 8 + 2 + 1 + 3 + 1 + 2 + 1 + 3; no bell-schedule row
    EXPECT_EQ(output::formatCopyRowHeight(s, v), 21);

    // Seven class timetables, three per row, make three rows; teacher timetables count the teachers.
    v.mClassTableCount = 7;
    v.mSelectedTeacherRoomCount = 4;
    v.mTablesPerRow = 3;
    EXPECT_EQ(output::formatCopyRowCount(s, v), 3);
    s.Kbzl = static_cast<int>(TimetableKind::Teacher);
    EXPECT_EQ(output::formatCopyRowCount(s, v), 2);

    // A saved export of timetables is kept; a cancelled save keeps the one before; other exports leave none.
    output::recordSavedExport(s, v, QStringLiteral("/a.xlsx"));
    EXPECT_EQ(v.mSavedTimetableExport.path, QStringLiteral("/a.xlsx"));
    EXPECT_EQ(v.mSavedTimetableExport.rowsOfTables, 2);
    output::recordSavedExport(s, v, QString());
    EXPECT_EQ(v.mSavedTimetableExport.path, QStringLiteral("/a.xlsx"));
    s.Kbzl = static_cast<int>(TimetableKind::TeacherOverview);
    output::recordSavedExport(s, v, QStringLiteral("/b.xlsx"));
    EXPECT_TRUE(v.mSavedTimetableExport.path.isEmpty());
    s.Kbzl = static_cast<int>(TimetableKind::Room);
    s.Xiangmu = static_cast<int>(PrintItem::ClassCourses);
    output::recordSavedExport(s, v, QStringLiteral("/c.xlsx"));
    EXPECT_TRUE(v.mSavedTimetableExport.path.isEmpty());
}

TEST_F(TimetableFormatCopyTest, AnswersThatNameNoRowOfTablesChangeNothing)
{
    const QString file = exportFile();
    record(file);
    const QByteArray was = bytesOf(file);
    struct Case {
        QString answer;
        QString said; // empty: the command ends without a word
    };
    const Case cases[] = {
        { QString(), QString() }, // cancelled
        { QStringLiteral("   "), QString() },
        { QStringLiteral("abc"), QStringLiteral("　　“abc”不是整数，没有复制格式。请输入1到3之间的整数。") },
        { QStringLiteral("2.5"), QStringLiteral("　　“2.5”不是整数，没有复制格式。请输入1到3之间的整数。") },
        { QStringLiteral("0"),
            QStringLiteral("　　共有3排课表，没有第0排，没有复制格式。请输入1到3之间的整数。") },
        { QStringLiteral("4"),
            QStringLiteral("　　共有3排课表，没有第4排，没有复制格式。请输入1到3之间的整数。") },
        { QStringLiteral("-1"),
            QStringLiteral("　　共有3排课表，没有第-1排，没有复制格式。请输入1到3之间的整数。") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        dialogs->prompts.clear();
        dialogs->answerInput(c.answer);
        output::copyRowOfTablesFormat(v);
        ASSERT_GE(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Input);
        EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("把第几排的格式复制到全部表格？"));
        EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("请回答"));
        if (c.said.isEmpty())
            EXPECT_EQ(dialogs->prompts.size(), 1u);
        else
            EXPECT_EQ(dialogs->texts().last(), c.said);
        EXPECT_EQ(bytesOf(file), was);
        EXPECT_FALSE(QFileInfo::exists(backupOf(file)));
    }
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(TimetableFormatCopyTest, AFullWidthAnswerCopiesAndTellsWhereTheOldFileIs)
{
    const QString file = exportFile();
    record(file);
    dialogs->answerInput(QStringLiteral("２"));
    output::copyRowOfTablesFormat(v);
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[1].text,
        QStringLiteral("已经把第2排课表的格式复制到所有课表。\r\n　　复制前的工作簿保存为“")
            + QDir::toNativeSeparators(backupOf(file)) + QStringLiteral("”。"));
    const auto book = platform::readXlsx(file);
    ASSERT_TRUE(book);
    for (int i = 0; i < kN; ++i) {
        EXPECT_TRUE(book->sheet(1).format(i * kH + 1, 1).font.bold) << i;
        EXPECT_EQ(book->sheet(1).rowHeight(i * kH + 2), 33) << i;
        EXPECT_EQ(book->sheet(1).text(i * kH + 1, 1), QStringLiteral("%1,1").arg(i * kH + 1));
    }
}

TEST_F(TimetableFormatCopyTest, TheSavedWorkbookIsCheckedBeforeTheQuestion)
{
    // No export yet.
    output::copyRowOfTablesFormat(v);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("还没有导出班级、教师或教室课表")));

    // The file is gone.
    record(path(QStringLiteral("没有了.xlsx")));
    output::copyRowOfTablesFormat(v);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("”已经不在了，没有复制格式。")));

    // The file is no workbook.
    const QString text = path(QStringLiteral("坏.xlsx"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    record(text);
    output::copyRowOfTablesFormat(v);
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("不是Excel表格（.xlsx或.xls），或者已经损坏，无法读取。没有复制格式。")));

    // Another workbook in its place: too few rows for the export's rows of tables.
    const QString small = exportFile(2);
    record(small);
    output::copyRowOfTablesFormat(v);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("”已经不是上次导出的课表工作簿")));
    for (const testkit::Prompt& p : dialogs->prompts)
        EXPECT_NE(p.kind, testkit::Prompt::Input) << p.text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(backupOf(small)));
}

TEST_F(TimetableFormatCopyTest, AWorkbookOpenInASpreadsheetProgramIsCopiedOnlyWhenTheUserSays)
{
    const QString file = exportFile();
    record(file);
    QFile lock(path(QStringLiteral(".~lock.班级课表.xlsx#")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    const QByteArray was = bytesOf(file);
    dialogs->answerInput(QStringLiteral("1"));
    dialogs->answerDefault(); // no
    output::copyRowOfTablesFormat(v);
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[1].kind, testkit::Prompt::Question);
    EXPECT_FALSE(dialogs->prompts[1].defaultYes);
    EXPECT_EQ(bytesOf(file), was);
    dialogs->answerInput(QStringLiteral("1"));
    dialogs->answerYes();
    output::copyRowOfTablesFormat(v);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经把第1排课表的格式复制到所有课表。")));
    EXPECT_NE(bytesOf(file), was);
}

} // namespace
