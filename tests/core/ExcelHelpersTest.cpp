// The spreadsheet helpers of the exports: starting a workbook, border styles, column letters, auto-fit,
// the completion beep, saving and opening at the end of an export, and opening a workbook to import.
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/FileOpener.h"
#include "platform/TextFile.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Module1;
using platform::Border;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::LineStyle;

namespace {

// Replaces the parts of an export that reach outside the program: the pause between beeps is
// counted, and the opener notes the path and answers with openerWorks. Files go to the test's own
// temporary folder.
class ExcelHelpersTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The folder keeps its final slash because file names are appended to it directly, as the
        // expected paths below show.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        SetBeepPauseForTests([this] { ++pauses; });
        platform::setFileOpener([this](const QString& p) {
            opened << p;
            return openerWorks;
        });
    }
    // The pause and opener hooks hold this fixture's address, so they must be removed before it
    // goes away. The write fault is cleared here too, since a test may leave it set.
    void TearDown() override
    {
        SetBeepPauseForTests({});
        platform::setFileOpener({});
        platform::setWriteFaultForTests({});
        ModelTest::TearDown();
    }

    Border border(int row, int column, BorderIndex side) const
    {
        return gExcelSheet->format(row, column).border(side);
    }

    int pauses = 0;
    QStringList opened;
    bool openerWorks = true;
};

// Gives the code of the RuntimeError that f throws, or 0 when it throws nothing. Another kind of
// exception passes through and fails the test.
int errorCode(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::RuntimeError& e) {
        return e.code;
    }
    return 0;
}

} // namespace

// The cases sit where the letters roll over. There is no letter for zero, so 26 is Z and 27 is AA;
// the two-letter names end at 26 + 26 * 26 = 702, which is ZZ.
TEST_F(ExcelHelpersTest, ColumnLetters)
{
    const std::pair<int, const char*> cases[] = { { 1, "A" }, { 26, "Z" }, { 27, "AA" }, { 52, "AZ" },
        { 53, "BA" }, { 78, "BZ" }, { 79, "CA" }, { 702, "ZZ" } };
    for (const auto& [n, letters] : cases)
        EXPECT_EQ(ExcelColumnLetters(n), QLatin1String(letters)) << n;
}

TEST_F(ExcelHelpersTest, StartGivesAFreshUnlockedWorkbook)
{
    ASSERT_TRUE(StartExcel());
    EXPECT_EQ(gExcelBusy, 1);
    ASSERT_TRUE(gExcelWorkbook);
    // The application and the workbook are one and the same object here, so code that uses either
    // handle changes the same workbook.
    EXPECT_EQ(gExcelApp, gExcelWorkbook);
    EXPECT_EQ(gExcelWorkbook->sheetCount(), 1);
    EXPECT_EQ(&*gExcelSheet, &gExcelWorkbook->sheet(1));
    // A cell far from any content stands for the whole sheet: unlocked has to be the default, not
    // a format given to cells in use.
    EXPECT_FALSE(gExcelSheet->format(500, 30).locked);
    gExcelSheet->setText(1, 1, QStringLiteral("上一次"));

    const auto first = gExcelWorkbook;
    ASSERT_TRUE(StartExcel()); // a later export replaces the objects
    EXPECT_NE(gExcelWorkbook, first);
    EXPECT_TRUE(gExcelSheet->isEmpty(1, 1));
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Points the export at a folder that was never created. The start must fail before it leaves a
// workbook or a busy flag behind, and the message must name the folder.
TEST_F(ExcelHelpersTest, StartSaysWhereItCannotWriteAndStops)
{
    gFileFolder = tempDir.filePath(QStringLiteral("已删除的文件夹")) + QLatin1Char('/');
    EXPECT_FALSE(StartExcel());
    EXPECT_EQ(gExcelBusy, 0); // the caller sees the export did not start
    EXPECT_FALSE(gExcelWorkbook);
    // With no sheet set, using the handle raises an error that can be caught, so a caller that
    // ignores the false result gets kObjectNotSet.
    EXPECT_EQ(errorCode([] { gExcelSheet->setText(1, 1, QStringLiteral("x")); }), platform::kObjectNotSet);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString text = dialogs->prompts[0].text;
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(text.startsWith(gVersionEditionText + QStringLiteral("无法创建Excel表格！")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("已删除的文件夹"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1、"))) << text.toStdString();
}

// Covers the style numbers, the sides, the cells that must stay untouched and the two kinds of
// failure. The sheet is dropped last, because every check before that needs it.
TEST_F(ExcelHelpersTest, BorderStylesOfTheHelpers)
{
    ASSERT_TRUE(StartExcel());
    struct Case {
        int style;
        Border expected;
    } cases[] = {
        { 2, { LineStyle::Continuous, BorderWeight::Medium } },
        { 3, { LineStyle::Continuous, BorderWeight::Thick } },
        { 1, { LineStyle::Continuous, BorderWeight::Thin } },
        { 9, { LineStyle::Double, BorderWeight::Thin } },
        { -4115, { LineStyle::Dash, BorderWeight::Thin } },
        { -4142, {} },
    };
    int row = 1;
    for (const Case& c : cases) {
        // The arguments are the row, the first and last column, the side and the style. Side 4 is
        // the bottom edge and side 3, used further down, is the top one.
        ExcelRowBorders(row, 2, 4, 4, c.style);
        for (int column = 2; column <= 4; ++column)
            EXPECT_EQ(border(row, column, BorderIndex::Bottom), c.expected) << c.style;
        EXPECT_EQ(border(row, 1, BorderIndex::Bottom), Border {}) << c.style;
        EXPECT_EQ(border(row, 5, BorderIndex::Bottom), Border {}) << c.style;
        // From the second case on, the row above already has a bottom border. The top of this row
        // still reads as empty, so the two neighbouring cells keep separate values for the edge
        // they share.
        EXPECT_EQ(border(row, 2, BorderIndex::Top), Border {}) << c.style;
        ++row;
    }

    // Style 1 over a thick line keeps its weight, as the spreadsheet does.
    ExcelRowBorders(20, 1, 1, 3, 3);
    ExcelRowBorders(20, 1, 1, 3, 1);
    EXPECT_EQ(border(20, 1, BorderIndex::Top), (Border { LineStyle::Continuous, BorderWeight::Thick }));

    ExcelRowBorders(21, 5, 4, 4, 2); // first column after the last: nothing
    // Borders alone count as use: columns 2 to 4 of the first rows and the cell at row 20, column
    // 1 give rows 1 to 20 and columns 1 to 4. A border from the call on row 21 would have
    // stretched the range.
    EXPECT_EQ(gExcelSheet->usedRange(), platform::CellRange(1, 1, 20, 4));

    // This call covers rows 30 to 31 and columns 1 to 3 with style 2; the next covers rows 30 to
    // 32 of column 2 with style 3. Row 32 and column 3 are then checked for borders that went too
    // far.
    ExcelRowsBottomBorders(30, 31, 3, 2);
    ExcelColumnRightBorders(30, 32, 2, 3);
    for (int r = 30; r <= 31; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(border(r, c, BorderIndex::Bottom).weight, BorderWeight::Medium) << r << "," << c;
    EXPECT_EQ(border(32, 1, BorderIndex::Bottom), Border {});
    for (int r = 30; r <= 32; ++r)
        EXPECT_EQ(border(r, 2, BorderIndex::Right).weight, BorderWeight::Thick) << r;
    EXPECT_EQ(border(30, 3, BorderIndex::Right), Border {});

    // Style 7 is not among the accepted numbers and raises kInvalidCall. The same kind of call
    // with a valid style and no sheet raises kObjectNotSet instead.
    EXPECT_EQ(errorCode([] { ExcelRowBorders(1, 1, 1, 4, 7); }), platform::kInvalidCall);
    gExcelSheet.reset();
    EXPECT_EQ(errorCode([] { ExcelRowBorders(1, 1, 1, 4, 2); }), platform::kObjectNotSet);
}

// Both texts have six characters, so the difference in width comes from full-width characters
// alone. The bound of 1.8 asks for nearly twice the width without fixing an exact figure.
TEST_F(ExcelHelpersTest, AutoFitWidensFullWidthTextTwice)
{
    ASSERT_TRUE(StartExcel());
    gExcelSheet->setText(1, 1, QStringLiteral("ABCDEF"));
    gExcelSheet->setText(1, 2, QStringLiteral("语文数学英语"));
    ExcelAutoFitColumns();
    EXPECT_GT(gExcelSheet->columnWidth(2), gExcelSheet->columnWidth(1) * 1.8);
    EXPECT_EQ(gExcelSheet->selection(), platform::CellRange::all());
}

// Three beeps have two pauses between them and none after the last. Muting skips the sound only;
// without the flag being cleared, the export would still count as running.
TEST_F(ExcelHelpersTest, CompletionBeepClearsTheBusyFlag)
{
    gExcelBusy = 1;
    CompletionBeep();
    EXPECT_EQ(dialogs->beeps, 3);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(gExcelBusy, 0);

    gWizardBeepMute = 1;
    gExcelBusy = 1;
    CompletionBeep();
    EXPECT_EQ(dialogs->beeps, 3); // muted: no beep, the flag is still cleared
    EXPECT_EQ(gExcelBusy, 0);
}

// CompletionBeep lets no error out, since nothing here catches one, but it clears the flag only
// after the beep. An error in the beep therefore leaves the flag at 1.
TEST_F(ExcelHelpersTest, ABeepThatFailsLeavesTheExportBusy)
{
    struct BrokenBeep : platform::Dialogs {
        void message(Icon, const QString&, const QString&) override { }
        bool question(const QString&, const QString&, bool d) override { return d; }
        QString input(const QString&, const QString&, const QString&) override { return {}; }
        void beep() override { throw platform::RuntimeError(5); }
    };
    platform::installDialogs(std::make_unique<BrokenBeep>());
    // The fixture's pointer refers to the dialogs just replaced, so it must not be used any more.
    dialogs = nullptr;
    gExcelBusy = 1;
    CompletionBeep();
    EXPECT_EQ(gExcelBusy, 1);
}

TEST_F(ExcelHelpersTest, EndOfExportSavesBesideTheSchedulingFileAndOpensIt)
{
    ASSERT_TRUE(StartExcel());
    gExcelSheet->setText(1, 1, QStringLiteral("初一（1）班课程表"));

    const QString first = ShowExcelWorkbook(QStringLiteral("班级课表"));
    // The name is made of the title, an underscore and the time of the test's fixed clock, with a
    // two-digit year, which makes the whole path predictable.
    EXPECT_EQ(first, gFileFolder + QStringLiteral("班级课表_26年09月01日08时30分15秒.xlsx"));
    EXPECT_EQ(opened, QStringList { first });
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(first)) << dialogs->prompts[0].text.toStdString();
    EXPECT_FALSE(dialogs->prompts[0].text.contains(QStringLiteral("没能自动打开")));
    const auto back = platform::readXlsx(first);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sheet(1).text(1, 1), QStringLiteral("初一（1）班课程表"));

    // The same title in the same second: a new name, the first file untouched.
    gExcelSheet->setText(1, 1, QStringLiteral("第二次"));
    // An opener that fails does not undo the save: the path is still returned, and only the
    // message changes to say that the file did not open by itself.
    openerWorks = false;
    const QString second = ShowExcelWorkbook(QStringLiteral("班级课表"));
    EXPECT_EQ(second, gFileFolder + QStringLiteral("班级课表_26年09月01日08时30分15秒(2).xlsx"));
    EXPECT_EQ(platform::readXlsx(first)->sheet(1).text(1, 1), QStringLiteral("初一（1）班课程表"));
    EXPECT_TRUE(dialogs->prompts.back().text.contains(QStringLiteral("没能自动打开"))); // open it by hand

    // A title that could leave the folder stays a plain name inside it.
    const QString odd = ShowExcelWorkbook(QStringLiteral("../初一/2班:课表"));
    EXPECT_EQ(QFileInfo(odd).absolutePath() + QLatin1Char('/'), gFileFolder);
    EXPECT_TRUE(QFileInfo(odd).fileName().startsWith(QStringLiteral("_初一_2班_课表_"))) << odd.toStdString();
}

TEST_F(ExcelHelpersTest, AnExistingFileIsReplacedAfterYesAndLeftAfterNo)
{
    ASSERT_TRUE(StartExcel());
    const QString target = gFileFolder + QStringLiteral("课表.xlsx");
    const QByteArray old("a file of the user's");
    struct Case {
        const char* what;
        bool replace;
    };
    for (const Case c : { Case { "是", true }, Case { "否", false } }) {
        SCOPED_TRACE(c.what);
        // The file is written afresh in each round, because the round with yes leaves a workbook
        // in its place.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(old);
        f.close();
        gExcelSheet->setText(1, 1, QString::fromUtf8(c.what));
        dialogs->prompts.clear();
        // Answers are queued in the order the dialogs will ask: first the chosen path, then yes or
        // no to replacing it. After no, the save dialog comes back and needs one more answer.
        dialogs->answerSave(target);
        if (c.replace) {
            dialogs->answerYes();
        } else {
            dialogs->answerNo();
            dialogs->cancelSave(); // the save dialog again, for another name: 取消
        }
        const QString saved = ShowExcelWorkbook(QStringLiteral("班级课表"));
        // An answer left over would mean that an expected dialog never appeared.
        EXPECT_TRUE(dialogs->allAnswersUsed());
        ASSERT_FALSE(dialogs->prompts.empty());
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("已存在，要替换它吗？")))
            << dialogs->prompts[0].text.toStdString();
        EXPECT_FALSE(dialogs->saw(QStringLiteral("没有覆盖"))) << dialogs->texts().join(u'\n').toStdString();
        if (c.replace) {
            EXPECT_EQ(saved, target);
            const auto back = platform::readXlsx(target);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->sheet(1).text(1, 1), QStringLiteral("是"));
            EXPECT_TRUE(dialogs->prompts.back().text.contains(QStringLiteral("Excel表格已保存为")));
        } else {
            EXPECT_EQ(saved, QString());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), old);
            f.close();
        }
        // No temporary file is left beside it.
        EXPECT_EQ(
            QDir(gFileFolder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kelvora-tmp")),
            QStringList());
    }
}

// The fault makes the write fail after the name has been chosen. The result is an empty path, the
// opener is not called, and no xlsx file, not even a partial one, stays in the folder.
TEST_F(ExcelHelpersTest, AFailedSaveAtTheEndIsReportedAndLeavesNoFile)
{
    ASSERT_TRUE(StartExcel());
    gExcelSheet->setText(1, 1, QStringLiteral("内容"));
    platform::setWriteFaultForTests([] { return true; });
    EXPECT_EQ(ShowExcelWorkbook(QStringLiteral("教师课表")), QString());
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString text = dialogs->prompts[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("无法保存Excel表格"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("教师课表_"))) << text.toStdString(); // where it was to go
    EXPECT_TRUE(QDir(gFileFolder).entryList({ QStringLiteral("*.xlsx") }, QDir::Files).isEmpty());

    gExcelWorkbook.reset();
    EXPECT_EQ(errorCode([] { ShowExcelWorkbook(QStringLiteral("x")); }), platform::kObjectNotSet);
}

// A good file replaces the global workbook and makes its first sheet current. A refused file must
// leave the workbook opened before in place.
TEST_F(ExcelHelpersTest, OpeningAWorkbookForImport)
{
    platform::Workbook book;
    book.sheet(1).setText(2, 2, QStringLiteral("张三"));
    book.addSheet(2, QStringLiteral("第二页"));
    const QString file = path(QStringLiteral("名单.xlsx"));
    ASSERT_TRUE(platform::saveXlsx(book, file));

    ASSERT_TRUE(OpenExcelWorkbook(file));
    EXPECT_EQ(gExcelWorkbook->sheetCount(), 2);
    EXPECT_EQ(gExcelSheet->text(2, 2), QStringLiteral("张三"));
    // Opening for import leaves the busy flag at 0, whereas StartExcel sets it to 1.
    EXPECT_EQ(gExcelBusy, 0);

    QFile old(path(QStringLiteral("名单.xls")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(100, '\0'));
    old.close();
    // Kept to compare with afterwards: a refusal that cleared or replaced the handle would be
    // noticed.
    const auto before = gExcelWorkbook;
    EXPECT_FALSE(OpenExcelWorkbook(old.fileName()));
    EXPECT_EQ(gExcelWorkbook, before); // nothing changes
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    // A compound document that holds no workbook is refused as damaged (or saved with a password).
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("损坏")))
        << dialogs->prompts[0].text.toStdString();
}
