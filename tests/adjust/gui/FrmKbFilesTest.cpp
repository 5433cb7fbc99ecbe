// The scheduling window's commands on whole timetable files, each run through its menu entry or toolbar
// key with scripted answers: restore from a backup, merge another grade's file, compare, and the import
// of the whole-school worksheet.
#include "FrmKbFixture.h"

#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "schedule/TimetableRebuild.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

using namespace Module1;

namespace {

class FrmKbFilesTest : public FrmKbTest {
protected:
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gInterfaceLevel = 1;
        EXPECT_TRUE(EnterSchedulingWindow());
        return platform::Forms::find<FrmKb>();
    }
    // A backup of the timetable file under a folder of that name, holding other bytes than the file.
    QString makeBackup(const QString& folder, const QByteArray& bytes)
    {
        QDir(tempDir.path()).mkpath(folder);
        const QString path = tempDir.path() + '/' + folder + '/' + gFileBaseName
            + QStringLiteral("_kb_24年03月05日备份.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(FrmKbFilesTest, RestoreTakesABackupOnlyWhenTheUserConfirmsAndEndsTheProgram)
{
    FrmKb* w = open();
    const QByteArray current = fileBytes(gTimetablePath);
    // A folder named after a room ("Rm") holds the backup: the file's own name decides, and it is a
    // timetable.
    const QString backup = makeBackup(QStringLiteral("Rm101的备份"), current + "x");
    const QString names = makeBackup(QStringLiteral("别处"), "names");
    QFile::rename(
        names, tempDir.path() + QStringLiteral("/别处/") + gFileBaseName + QStringLiteral("_Rm_备份.txt"));

    // "n" at the last question: nothing changes, the class view again.
    dialogs->answerYes();
    openFileAnswers = { backup };
    dialogs->answerNo();
    w->commands().Toolbar1ButtonWidget(QStringLiteral("还原"))->click();
    EXPECT_EQ(fileBytes(gTimetablePath), current);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("还原前备份.txt”")));

    // A teacher-name file is refused and the dialog comes again; then the backup replaces the file.
    dialogs->answerYes();
    openFileAnswers
        = { tempDir.path() + QStringLiteral("/别处/") + gFileBaseName + QStringLiteral("_Rm_备份.txt"),
              backup };
    dialogs->answerYes();
    w->commands().menuEntry(QStringLiteral("MnuHybfkb"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不允许选择教师姓名文件")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("还原备份文件成功！")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fileBytes(gTimetablePath), current + "x"); // the unload saved nothing over it
    EXPECT_TRUE(windows::programEndRequested());
    EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmKbFilesTest, RestoreNeedsTheRightToSave)
{
    FrmKb* w = open();
    gUsagePasswordState = 0;
    dialogs->answerYes();
    w->commands().menuEntry(QStringLiteral("MnuHybfkb"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能保存数据")));
    EXPECT_TRUE(openFileAnswers.empty());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
}

TEST_F(FrmKbFilesTest, MergeCancelledKeepsTheWindowAndAMergedFileIsSavedBeforeTheClassData)
{
    FrmKb* w = open();
    const QByteArray current = fileBytes(gTimetablePath);
    dialogs->answerYes();
    openFileAnswers = { QString() };
    w->commands().Toolbar1ButtonWidget(QStringLiteral("合并其他年级课表"))->click();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(platform::Forms::isLoaded<FrmKb>());
    EXPECT_EQ(classDataShown, 0);
    // The backup made first is reported once, by the name of the copy that exists.
    const QStringList told = dialogs->texts().filter(QStringLiteral("备份"));
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    const QString report = told.last();
    const qsizetype from = report.indexOf(u'“') + 1;
    const QString copy = QDir::fromNativeSeparators(report.mid(from, report.indexOf(u'”', from) - from));
    EXPECT_TRUE(copy.endsWith(QStringLiteral("合并前备份.txt"))) << report.toStdString();
    EXPECT_TRUE(QFile::exists(copy)) << copy.toStdString();
    EXPECT_EQ(fileBytes(copy), current);
    EXPECT_TRUE(report.endsWith(QStringLiteral("下面请选择需要合并的其他年级的课表文件。")))
        << report.toStdString();

    // Another grade's file: here a copy of the school's own, so that the merged timetable equals it.
    const QString other = tempDir.path() + QStringLiteral("/别校_Kb.txt");
    ASSERT_TRUE(QFile::copy(gTimetablePath, other));
    const int classesWithData = gClassesWithDataCount;
    dialogs->answerYes();
    openFileAnswers = { other };
    w->commands().menuEntry(QStringLiteral("MnuHbkb"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已合并其他年级课表文件并保存")));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());
    EXPECT_EQ(classDataShown, 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    // The class data read again are the school's own.
    EXPECT_EQ(gClassesWithDataCount, classesWithData);
    EXPECT_EQ(fileBytes(gTimetablePath).size(), current.size());
}

TEST_F(FrmKbFilesTest, CompareOpensTheSchedulingFileDialogForTheComparison)
{
    QString shownMode;
    windows::mainMenuWindows().showFileDialog = [&](const QString&) { shownMode = gOperationMode; };
    FrmKb* w = open();
    ASSERT_TRUE(w->commands().Toolbar1ButtonWidget(QStringLiteral("比较"))->isEnabled());
    dialogs->answerNo();
    w->commands().Toolbar1ButtonWidget(QStringLiteral("比较"))->click();
    EXPECT_TRUE(shownMode.isEmpty());
    dialogs->answerYes();
    w->commands().menuEntry(QStringLiteral("MnuBij"))->trigger();
    EXPECT_EQ(shownMode, QStringLiteral("比较课表"));
    EXPECT_TRUE(gOpenExistingFile);
}

TEST_F(FrmKbFilesTest, ImportOfTheWholeSchoolWorksheetGivesTheTimetableBack)
{
    FrmKb* w = open();
    // The whole timetable as a worksheet: one column per class, full course names.
    platform::Workbook book;
    platform::Worksheet& s = book.sheet(1);
    s.setText(1, 1, QStringLiteral("示范学校总课表"));
    int row = 4;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p, ++row)
            s.setText(row, 3, QString::number(p));
    QStringList before;
    int column = 4;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int k = 1; k <= gClassesPerGrade[g]; ++k, ++column) {
            s.setText(3, column, platform::Trim(gClassNames(g, k)));
            row = 4;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p, ++row) {
                    QString cell = gClassTimetable(1, d, p, g, k);
                    const int course = platform::ValInt(cell.left(3));
                    s.setText(row, column, course > 0 ? platform::Trim(gCourseNames[course]) : QString());
                    if (cell.size() >= 10 && cell[9] < u'5')
                        cell[9] = u'0';
                    before << cell;
                    gClassTimetable(1, d, p, g, k).clear(); // the import must write every cell again
                }
        }
    const QString path = tempDir.path() + QStringLiteral("/总课表.xlsx");
    ASSERT_TRUE(platform::saveXlsx(book, path).ok);
    dialogs->answerYes(); // import
    dialogs->answerNo(); // no backup first
    dialogs->answerInput(QStringLiteral("2"));
    openFileAnswers = { path };
    w->commands().Toolbar1ButtonWidget(QStringLiteral("导入"))->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("导入成功！")));
    QStringList after;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int k = 1; k <= gClassesPerGrade[g]; ++k)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    after << gClassTimetable(1, d, p, g, k);
    EXPECT_EQ(after, before);
    EXPECT_EQ(gScheduledClassCount, gTotalClassCount);
    EXPECT_TRUE(w->classBox().optYp()->isChecked());
    EXPECT_EQ(adjust::kbSession().mChangedWhileOpen, 1);

    // A course-name answer that is no kind fails with the failure message and changes nothing.
    dialogs->answerYes();
    dialogs->answerNo();
    dialogs->answerInput(QStringLiteral("甲"));
    w->commands().menuEntry(QStringLiteral("MnuDrkb"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("导入失败！")));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(dialogs->allAnswersUsed());

    // A workbook that cannot be read, an .xls cut short or an .xlsx that is none: one message, the
    // reader's, and the timetable stays as it is.
    QFile xls(QStringLiteral(KELVORA_FUZZ_DIR "/../tests/fixtures/xls/values.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const struct {
        const char* what;
        const char* name;
        QByteArray bytes;
    } unreadable[] = {
        { "a truncated .xls", "/截断.xls", xls.readAll().left(700) },
        { "an .xlsx that is no zip", "/坏.xlsx", QByteArray("PK not a zip") },
    };
    for (const auto& u : unreadable) {
        SCOPED_TRACE(u.what);
        const QString bad = tempDir.path() + QString::fromUtf8(u.name);
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u.bytes);
        f.close();
        gOperationMode = QStringLiteral("查班");
        dialogs->prompts.clear();
        dialogs->answerYes();
        dialogs->answerNo();
        dialogs->answerInput(QStringLiteral("2"));
        openFileAnswers = { bad };
        w->commands().menuEntry(QStringLiteral("MnuDrkb"))->trigger();
        EXPECT_TRUE(dialogs->allAnswersUsed());
        ASSERT_EQ(dialogs->prompts.size(), 4u) << dialogs->texts().join(u'\n').toStdString();
        EXPECT_TRUE(dialogs->prompts[3].text.contains(QStringLiteral("损坏")))
            << dialogs->prompts[3].text.toStdString();
        EXPECT_TRUE(dialogs->prompts[3].text.contains(QFileInfo(bad).fileName()));
        EXPECT_FALSE(dialogs->saw(QStringLiteral("导入失败！")));
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    }
    QStringList unchanged;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int k = 1; k <= gClassesPerGrade[g]; ++k)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    unchanged << gClassTimetable(1, d, p, g, k);
    EXPECT_EQ(unchanged, before);
}

TEST_F(FrmKbFilesTest, ClosingAChangedTimetableBacksItUpAndAdvisesACopyOfTheWholeFile)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(gMarkerFilePath.isEmpty());
    // Unchanged: the window closes without a backup or a word.
    gOperationMode = QStringLiteral("查班");
    ASSERT_TRUE(w->closeByProgram());
    EXPECT_FALSE(dialogs->saw(QStringLiteral("为了防止意外")));

    w = open();
    ASSERT_NE(w, nullptr);
    for (const QString& records : { gTempChangeRecordsPath, gSubstitutionRecordsPath })
        QFile::remove(records);
    adjust::kbSession().mChangedWhileOpen = 1;
    gOperationMode = QStringLiteral("查班");
    ASSERT_TRUE(w->closeByProgram());
    const QString opening
        = QStringLiteral("　　为了防止意外，强烈建议您做以下工作：按“关闭”按钮，回到主菜单，按“另存”，"
                         "自动保存本套排课数据文件：文件名为“")
        + gMarkerFilePath.chopped(4)
        + QStringLiteral("”的一个dat文件和4个txt文件（_Rm.txt、_Qxsz.txt、_Bjsz.txt、_Kb.txt）。");
    const QString advice = opening + QStringLiteral("还强烈建议您用U盘再次保存全部排课数据文件！");
    EXPECT_TRUE(dialogs->texts().contains(advice)) << dialogs->texts().join('\n').toStdString();

    // With the record files of temporary changes and substitutions the advice names them too: "另存" does not
    // copy them.
    w = open();
    ASSERT_NE(w, nullptr);
    gTempChangeRecordsPath = gMarkerFilePath.chopped(4) + QStringLiteral("_Dk.txt");
    gSubstitutionRecordsPath = gMarkerFilePath.chopped(4) + QStringLiteral("_Daik.txt");
    for (const QString& records : { gTempChangeRecordsPath, gSubstitutionRecordsPath }) {
        QFile f(records);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    adjust::kbSession().mChangedWhileOpen = 1;
    gOperationMode = QStringLiteral("查班");
    ASSERT_TRUE(w->closeByProgram());
    EXPECT_TRUE(dialogs->texts().contains(opening
        + QStringLiteral(
            "本套排课数据还有2个文件（_Dk.txt、_Daik.txt），“另存”不保存它们。还强烈建议您用U盘再次"
            "保存全部排课数据文件！")))
        << dialogs->texts().join('\n').toStdString();
    for (const QString& records : { gTempChangeRecordsPath, gSubstitutionRecordsPath })
        QFile::remove(records);
    // The backup of the closing is in a folder of the day beside the files.
    bool backedUp = false;
    QDirIterator it(tempDir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (it.next().contains(QStringLiteral("关闭课表文件时自动")))
            backedUp = true;
    EXPECT_TRUE(backedUp);

    // Leaving the program asked about a copy already: no advice then.
    w = open();
    ASSERT_NE(w, nullptr);
    adjust::kbSession().mChangedWhileOpen = 1;
    const qsizetype before = dialogs->texts().count(advice);
    gOperationMode = QStringLiteral("退出");
    w->closeByProgram();
    EXPECT_EQ(dialogs->texts().count(advice), before);
}

TEST_F(FrmKbFilesTest, FrequentQuestionsShowTheAnswersInTheTipWindow)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    QAction* entry = w->commands().menuEntry(QStringLiteral("MnuCjwtjd"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    FrmXd* xd = platform::Forms::find<FrmXd>();
    ASSERT_NE(xd, nullptr);
    EXPECT_TRUE(xd->isVisible());
    EXPECT_EQ(xd->windowTitle(), QStringLiteral("常见问题解答"));
    EXPECT_FALSE(xd->ChkTsbxs->isVisible());
    const QStringList lines = xd->LblTs->text().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.first(), QStringLiteral("　　（1）本界面比较复杂，怎样了解各部分的含义？"));
    EXPECT_EQ(lines.at(8), QStringLiteral("　　（５）怎样才能既快速又高质量地排好课表？"));
    EXPECT_EQ(lines.last(), QStringLiteral("　　在《用户手册》上可以看到更多的操作方法。"));
    saveScreenshot(*xd, QStringLiteral("kb-faq.png"));
}

} // namespace
