// The class-data window's worksheet import on the demonstration school: a filled template imported
// through the import mode, the class range and the import button with a scripted file dialog; the classes
// in the model, in the saved file and in the loads; a stop that changes nothing; the refusals.
#include "../ClassWorkbookFill.h"
#include "BjszWindowTest.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "setup/classdata/ClassDataRows.h"
#include "shell/gui/ScriptedFileChooser.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <deque>

using namespace Module1;
using setup::TemplateVariant;

namespace {

// The tests share one pattern: take classData() as the expected result, edit a filled workbook and
// that expectation alike, save the book, queue its path in files, and click the import button in a
// window opened by openInImportMode(). Answers to prompts and file paths have to be queued before
// the click, because the click runs the import through to its end.
class FrmBjszImportTest : public setuptest::BjszWindowTest {
protected:
    void SetUp() override
    {
        BjszWindowTest::SetUp();
        chooser = std::make_unique<shelltest::FileChooserGuard>(script);
    }
    void TearDown() override
    {
        // The guard goes before the base teardown, the reverse of the order in SetUp.
        chooser.reset();
        BjszWindowTest::TearDown();
    }

    // Every class's rows as stored: course, teacher, periods, room, in row order.
    static std::vector<std::vector<std::array<int, 4>>> classData()
    {
        std::vector<std::vector<std::array<int, 4>>> all;
        // Stored rows and columns count from 1 but the result counts from 0, so classData()[2][1]
        // is row 2 of the third class in ClassesInOrder(). Column 4 is not compared.
        for (const auto& [g, c] : setup::ClassesInOrder()) {
            std::vector<std::array<int, 4>> rows;
            for (int n = 1; n <= gClassCourseCount(g, c); ++n)
                rows.push_back({ gClassCourseData(n, 1, g, c), gClassCourseData(n, 2, g, c),
                    gClassCourseData(n, 3, g, c), gClassCourseData(n, 5, g, c) });
            // A class without rows still adds an empty entry, which keeps positions in step with
            // ClassesInOrder().
            all.push_back(rows);
        }
        return all;
    }

    // A failed save is reported but does not stop the test; the path is returned either way.
    QString saveBook(const platform::Workbook& book, const QString& name)
    {
        const QString file = path(name);
        EXPECT_TRUE(platform::saveXlsx(book, file, false).ok);
        return file;
    }

    // The window in the import mode, with the whole school or the classes at the given list positions.
    FrmBjsz& openInImportMode(const std::vector<int>& classes = {})
    {
        // An empty list means the whole school, so a test that wants no class chosen has to clear
        // the selection itself afterwards. Positions count from 0 in the order of
        // ClassesInOrder().
        FrmBjsz& w = openFromMainMenu();
        w.OptSrfs[2]->setChecked(true);
        if (classes.empty()) {
            w.range->OptQx->setChecked(true);
        } else {
            w.range->OptBj->setChecked(true);
            w.range->LstBj->clearSelection();
            for (int i : classes)
                w.range->LstBj->item(i)->setSelected(true);
        }
        return w;
    }

    // The order of these members matters: the two references are bound to script, and chooser,
    // declared last, is destroyed before the script it was given.
    shelltest::FileChooserScript script;
    std::deque<QString>& files = script.paths;
    QStringList& filters = script.filters;
    std::unique_ptr<shelltest::FileChooserGuard> chooser;
};

TEST_F(FrmBjszImportTest, AFilledTemplateBecomesTheClassDataOfTheWholeSchool)
{
    loadDemo(false);
    const auto classes = setup::ClassesInOrder();
    // Not const: the two changes made to the workbook are repeated here, which turns the snapshot
    // into the expected result.
    auto before = classData();
    // The school fills the template with its class data and changes two things.
    auto book = setuptest::FilledClassWorkbook(TemplateVariant::OneSheet);
    const int course = gClassCourseData(1, 1, classes[0][0], classes[0][1]);
    // Picks a teacher who differs from the present one, so the import has something to change:
    // teacher 1 becomes 2, any other becomes 1.
    const int other = gClassCourseData(1, 2, classes[0][0], classes[0][1]) == 1 ? 2 : 1;
    const auto a = setuptest::CellsOf(TemplateVariant::OneSheet, 0, course);
    book->sheet(1).setText(a.row, a.teacherColumn, QString::number(other));
    before[0][0][1] = other;
    const int dropped = gClassCourseData(2, 1, classes[2][0], classes[2][1]);
    const auto b = setuptest::CellsOf(TemplateVariant::OneSheet, 2, dropped);
    // An emptied periods cell takes the course out of the class, so the expected rows lose their
    // second entry instead of keeping one with 0 periods.
    book->sheet(1).setText(b.row, b.periodColumn, QString());
    before[2].erase(before[2].begin() + 1);
    files = { saveBook(*book, QStringLiteral("填好的样表.xlsx")) };

    FrmBjsz& w = openInImportMode();
    ASSERT_TRUE(w.worksheet->CmdDr->isEnabled());
    saveScreenshot(w, QStringLiteral("bjsz_import.png"));
    dialogs->answerYes(); // import over the existing class data
    // Drops prompts from opening the window, so the checks below see only those of the import. The
    // queued Yes stays.
    dialogs->prompts.clear();
    w.worksheet->CmdDr->click();
    // Comparing the whole list also proves that the file dialog opened exactly once.
    EXPECT_EQ(filters, QStringList { QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx") });
    EXPECT_TRUE(dialogs->saw(QStringLiteral("系统将检查各班的“未安排节数”是否为0")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　已成功地从Excel表格导入班级数据数据。")));
    EXPECT_FALSE(w.worksheet->CmdDr->isEnabled()) << "one import per opening of the window";
    EXPECT_TRUE(w.OptSrfs[0]->isChecked());
    EXPECT_FALSE(gExcelWorkbook) << "the workbook is closed after reading";
    EXPECT_EQ(classData(), before);
    const auto backups = QDir(BackupFolderForToday()).entryList({ QStringLiteral("*导入前备份.txt") });
    EXPECT_EQ(backups.size(), 1);

    // The saved file reads back the same, and the loads in memory are the reader's.
    const auto loads = loadsInMemory();
    // loadsReadBack() reloads the class data from the file and puts back only the load arrays, so
    // the imported data in memory had to be compared before this call.
    EXPECT_EQ(loads, loadsReadBack());
    LoadClassData();
    EXPECT_EQ(classData(), before);
}

TEST_F(FrmBjszImportTest, AStopChangesNothingAndOnlyChosenClassesAreImported)
{
    loadDemo(false);
    const auto classes = setup::ClassesInOrder();
    // Position 15 is used below, which needs at least 16 classes.
    ASSERT_GE(classes.size(), 16u);
    const auto before = classData();
    const QByteArray savedBefore = bytesOf(gClassDataPath);
    const auto loadsBefore = loadsInMemory();

    // Every class changes its first course's periods; the class of row 20 has a fraction.
    auto book = setuptest::FilledClassWorkbook(TemplateVariant::TwoSheets);
    // Classes outside the later selection are changed too; otherwise the test could not show that
    // they are left out.
    for (int i = 0; i < int(classes.size()); ++i) {
        const auto p = setuptest::CellsOf(TemplateVariant::TwoSheets, i,
            gClassCourseData(1, 1, classes[size_t(i)][0], classes[size_t(i)][1]));
        book->sheet(p.periodSheet).setText(p.row, p.periodColumn, QStringLiteral("3"));
    }
    const auto p20 = setuptest::CellsOf(
        TemplateVariant::TwoSheets, 15, gClassCourseData(2, 1, classes[15][0], classes[15][1]));
    // Position 15 lies on sheet row 20, the row named in the first workbook's file name.
    ASSERT_EQ(p20.row, 20);
    book->sheet(p20.periodSheet).setText(p20.row, p20.periodColumn, QStringLiteral("2.5"));
    const QString stopping = saveBook(*book, QStringLiteral("第20行有小数.xlsx"));
    book->sheet(p20.periodSheet).setText(p20.row, p20.periodColumn, QStringLiteral("2"));
    const QString good = saveBook(*book, QStringLiteral("改正后.xlsx"));

    // Position 1 has valid data and comes before the faulty position 15, so the stop must also
    // keep back a class that was already acceptable.
    FrmBjsz& w = openInImportMode({ 1, 15 });
    files = { stopping };
    dialogs->answerYes();
    w.worksheet->CmdDr->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("节数不能有小数")));
    // Unlike a successful import, a stop leaves the button enabled, so the second try runs in the
    // same window.
    EXPECT_TRUE(w.worksheet->CmdDr->isEnabled());
    EXPECT_EQ(classData(), before);
    EXPECT_EQ(loadsInMemory(), loadsBefore);
    EXPECT_EQ(bytesOf(gClassDataPath), savedBefore);

    // The same workbook put right: only the two chosen classes take it.
    files = { good };
    dialogs->answerYes();
    w.worksheet->CmdDr->click();
    auto expected = before;
    for (int i : { 1, 15 })
        expected[size_t(i)][0][2] = 3;
    // Position 15 differs in two rows: its first course now has 3 periods and its second has 2,
    // the corrected 2.5.
    expected[15][1][2] = 2;
    EXPECT_EQ(classData(), expected);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
    platform::Forms::unloadAll();
    LoadClassData();
    EXPECT_EQ(classData(), expected);
}

TEST_F(FrmBjszImportTest, RefusalsAndQuestionsComeBeforeTheWorkbookIsRead)
{
    // One row per way the import can end early; dialogShown and backup tell how far it got.
    struct Case {
        const char* what;
        bool timetable;
        int passwordState;
        bool chooseNone;
        std::vector<bool> answers;
        bool dialogShown;
        const char16_t* message; // a piece of the first prompt
        bool backup;
    };
    // Each case passes the checks that stopped the ones before it. The last shows that the backup
    // is made after the Yes but before the file dialog, so cancelling still leaves one.
    const Case cases[] = {
        { "no saving permission", false, 0, false, {}, false, u"没有保存文件的权限，不能导入", false },
        { "a timetable exists", true, 2, false, {}, false,
            u"　　已经排课，如果本表格做了修改再重新导入就会出错！", false },
        { "no class chosen", false, 2, true, {}, false, u"请先在右边的“班级”框中选择要导入的班级", false },
        { "No to the question", false, 2, false, { false }, false, u"　　已有班级数据文件“", false },
        { "the dialog cancelled", false, 2, false, { true }, true, u"　　已有班级数据文件“", true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        loadDemo(k.timetable);
        gUsagePasswordState = k.passwordState;
        const QByteArray savedBefore = bytesOf(gClassDataPath);
        FrmBjsz& w = openInImportMode({ 0 });
        if (k.chooseNone)
            w.range->LstBj->clearSelection();
        for (bool answer : k.answers) {
            if (answer)
                dialogs->answerYes();
            else
                dialogs->answerNo();
        }
        dialogs->prompts.clear();
        filters.clear();
        // Set for every case, though only the last one gets as far as the dialog; assigning also
        // discards a path left over from the case before.
        files = { QString() };
        w.worksheet->CmdDr->click();
        // Stops here when nothing was asked, since the next check reads the first prompt.
        ASSERT_FALSE(dialogs->prompts.empty());
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QString::fromUtf16(k.message)))
            << dialogs->prompts[0].text.toStdString();
        EXPECT_EQ(int(dialogs->prompts.size()), 1) << "a cancelled dialog ends quietly";
        EXPECT_EQ(filters.size(), k.dialogShown ? 1 : 0);
        EXPECT_EQ(QDir(BackupFolderForToday()).entryList({ QStringLiteral("*导入前备份.txt") }).size(),
            k.backup ? 1 : 0);
        EXPECT_EQ(bytesOf(gClassDataPath), savedBefore);
        EXPECT_TRUE(w.worksheet->CmdDr->isEnabled());
        platform::Forms::unloadAll();
        // Deferred deletions wait for an event loop, which is not running here, so they are
        // carried out by hand before the next case opens its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without this, a backup from one case would be counted in the next.
        QDir(BackupFolderForToday()).removeRecursively();
        QDir folder(tempDir.path());
        for (const QString& name : folder.entryList({ QStringLiteral("demo*") }, QDir::Files))
            folder.remove(name);
        dialogs->prompts.clear();
    }
}

} // namespace
