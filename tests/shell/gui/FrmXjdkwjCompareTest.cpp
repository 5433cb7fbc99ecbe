// Comparing the open timetable with another scheduling file's timetable through the scheduling-file
// dialog: the result goes to the print-and-export window, the open file's model and files stay as they were,
// and once another timetable is merged in, nothing writes the open file's data again.
#include "FrmXjdkwjTestBase.h"

#include "../SchedulingFileFixture.h"
#include "SchoolFiles.h"
#include "changes/RecordFiles.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsWriter.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"
#include "platform/gui/Forms.h"
#include "shell/TimetableCompare.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmXjdkwj.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

using namespace Module1;
using namespace shelltest;
using platform::Forms;

namespace {

// The tests load a copy of the demonstration school into the global model, choose a second file in
// the dialog and press the first toolbar button or call its handler. A hook set in SetUp catches
// the outcome in a list, so no print window is needed. What the globals and files hold afterwards
// is checked against copies taken before the dialog ran. The order matters: the school has to be
// loaded before the weekend file is derived from it, and a second file has to be on disk before
// the dialog's folder is set to its place.
class FrmXjdkwjCompareTest : public FrmXjdkwjTestBase {
protected:
    void SetUp() override
    {
        FrmXjdkwjTestBase::SetUp();
        openBase = copyDemoSchool(path(QStringLiteral("school")), QStringLiteral("demo"));
        const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(openBase);
        // A failed load ends SetUp here, and GoogleTest then skips the test body, so no test runs
        // against a half-filled model.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        gOpenedFileBasePath = openBase;
        gSchoolShortName = QStringLiteral("城东实验学校"); // the load starts a fresh model
        // Messages shown while loading are dropped, because the tests count or search the prompts
        // of their own steps.
        dialogs->prompts.clear();
        // The hook notes whether the dialog is still loaded at the very moment the result arrives.
        // After the button handler has returned this could no longer be told, since the dialog is
        // gone by then.
        shell::fileDialogHooks().showTimetableResult = [this](const shell::TimetableResult& r) {
            results.push_back(r);
            dialogOpenAtResult = Forms::isLoaded<FrmXjdkwj>();
        };
    }

    // The weekend file beside the open file: two days of the school's Monday and Tuesday lessons.
    void writeWeekendFile()
    {
        // Needs the open school's model, because the days per week and periods per day used for
        // cutting the lines come from it. It has to run before a merge, which widens the week in
        // that same model.
        QStringList lines;
        // In a helper this assertion leaves the helper and not the test, so a failure here shows
        // up again later as a missing file or result.
        ASSERT_TRUE(platform::readGbkLines(openBase + QStringLiteral("_Kb.txt"), lines));
        writeGbkFile(
            QStringLiteral("school/双休日_Kb.txt"), weekendTimetable(lines, gDaysPerWeek, gPeriodsPerDay));
        writeGbkFile(QStringLiteral("school/双休日_Qxsz.txt"),
            { QStringLiteral("'统一课次数："), QStringLiteral(" 0 ") });
        // The dialog's file box lists the ".dat" file, not the timetable. Without this marker
        // rowOf would not find the weekend file.
        writeGbkFile(QStringLiteral("school/双休日.dat"), { QStringLiteral("自动产生的说明文件") });
    }
    // Merges the weekend file through the dialog's "下步".
    void mergeWeekendFile()
    {
        FrmXjdkwj& d = loadDialog(QStringLiteral("合并正课补课课表"));
        d.DirMl->setPath(path(QStringLiteral("school")));
        d.File1->setListIndex(d.File1->rowOf(QStringLiteral("双休日.dat")));
        // Choosing the file is not enough in this mode: the first button stays off until one of
        // these options is set.
        d.OptHbxm[0]->click();
        ASSERT_TRUE(d.Toolbar1Button(1)->isEnabled());
        d.Toolbar1Button(1)->trigger();
        finishDeletions();
    }

    // The path of the open file without its suffix: adding "_Kb.txt" gives the timetable, and the
    // other suffixes give the remaining files.
    QString openBase;
    std::vector<shell::TimetableResult> results;
    // Written by the hook alone, so it also stays false when no result was delivered.
    bool dialogOpenAtResult = false;
};

TEST_F(FrmXjdkwjCompareTest, TwoExchangedLessonsAreWhatTheResultNames)
{
    // A backup of the school's timetable with the first two lessons of the first class exchanged.
    const QString backupBase = copyDemoSchool(path(QStringLiteral("backup")), QStringLiteral("demo_旧"));
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(backupBase + QStringLiteral("_Kb.txt"), lines));
    // Entries 9 and 10 are the first and second period of the first class on the first weekday.
    // Swapping them leaves the header lines before them alone, so the two files still fit each
    // other and differ in exactly two cells.
    std::swap(lines[9], lines[10]);
    writeGbkFile(QStringLiteral("backup/demo_旧_Kb.txt"), lines);
    QMap<QString, QByteArray> before;
    for (const QString& s : kDemoSuffixes)
        before.insert(s, fileBytes(openBase + s));
    const TextArray5 timetable = gClassTimetable;
    const IntArray2 scheduled = gClassScheduled;
    const TextArray2 names = gClassNames;
    const int teachers = gTeacherCount;
    // With no teachers the later comparison of the count would hold even after a reset to 0.
    ASSERT_GT(teachers, 0);

    // Finds the first grade that has classes, since an empty grade has no lessons to look up. The
    // loop relies on the school having at least one class.
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    // The indices after the leading 1 are weekday, period, grade and class, so the two lookups
    // differ in the period alone.
    const QString first = gClassTimetable(1, gFirstWeekday, 1, g, 1);
    const QString second = gClassTimetable(1, gFirstWeekday, 2, g, 1);

    FrmXjdkwj& d = loadDialog(QStringLiteral("比较课表"));
    Forms::showWidget(&d, false);
    EXPECT_FALSE(d.Toolbar1Button(1)->isEnabled());
    d.DirMl->setPath(path(QStringLiteral("backup")));
    d.File1->setListIndex(d.File1->rowOf(QStringLiteral("demo_旧.dat")));
    ASSERT_TRUE(d.Toolbar1Button(1)->isEnabled());
    saveScreenshot(d, QStringLiteral("FrmXjdkwj_compare.png"));
    d.Toolbar1Button(1)->trigger();
    finishDeletions();

    ASSERT_EQ(results.size(), 1u);
    // The result is handed over first and the dialog unloaded afterwards, which is why the hook
    // saw it loaded and the next check does not.
    EXPECT_TRUE(dialogOpenAtResult);
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(results[0].caption, QStringLiteral("城东实验学校  比较两个课表文件"));
    EXPECT_FALSE(results[0].merged);
    const QString text = results[0].previewText;
    EXPECT_TRUE(text.startsWith(QStringLiteral("课表文件“demo（／前）”和“demo_旧（／后）”比较")));
    // With lesson A in period 1 and B in period 2 of the open file, the backup holds B and A. The
    // text must then read "A／B" for period 1 and "B／A" for period 2, on consecutive lines.
    const QString differences = DayPeriodText(gFirstWeekday, 1) + QStringLiteral("：")
        + shell::comparedCellText(first) + QStringLiteral("／") + shell::comparedCellText(second)
        + QStringLiteral("\r\n") + DayPeriodText(gFirstWeekday, 2) + QStringLiteral("：")
        + shell::comparedCellText(second) + QStringLiteral("／") + shell::comparedCellText(first);
    EXPECT_TRUE(text.contains(differences)) << text.toStdString();
    // Two cells are reported and no third one, so equal cells are left out of the text.
    EXPECT_EQ(text.count(QStringLiteral("节：")), 2);
    // The open file is untouched, on disk and in memory.
    for (const QString& s : kDemoSuffixes)
        EXPECT_EQ(fileBytes(openBase + s), before.value(s)) << s.toStdString();
    EXPECT_TRUE(gClassTimetable == timetable);
    EXPECT_TRUE(gClassScheduled == scheduled);
    EXPECT_TRUE(gClassNames == names);
    EXPECT_EQ(gFileBasePath, openBase);
    EXPECT_EQ(gOperationMode, QStringLiteral("比较课表"));
    // The school stays open with its teachers; the print window gives the scheduling window "查班" back.
    EXPECT_EQ(gTeacherCount, teachers);
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
}

TEST_F(FrmXjdkwjCompareTest, ARefusedComparisonKeepsTheDialogOpen)
{
    const QString other = copyDemoSchool(path(QStringLiteral("other")), QStringLiteral("别校"));
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(other + QStringLiteral("_Kb.txt"), lines));
    // Entry 2 of the timetable file is the number of days per week. In a five-day school the other
    // file now claims six, which is enough for the comparison to be refused.
    lines[2] = QString::number(gDaysPerWeek + 1);
    writeGbkFile(QStringLiteral("other/别校_Kb.txt"), lines);
    FrmXjdkwj& d = loadDialog(QStringLiteral("比较课表"));
    d.DirMl->setPath(path(QStringLiteral("other")));
    d.File1->setListIndex(d.File1->rowOf(QStringLiteral("别校.dat")));
    d.Toolbar1_ButtonClick(QStringLiteral("下步"));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("两课表的每周天数不同，不能比较！"));
}

} // namespace

namespace {

TEST_F(FrmXjdkwjCompareTest, AWeekendFileMergedIntoTheWeekdayFileGivesTheWholeWeek)
{
    writeWeekendFile();
    QMap<QString, QByteArray> before;
    for (const QString& s : kDemoSuffixes)
        before.insert(s, fileBytes(openBase + s));
    int g = gFirstGrade;
    while (gClassesPerGrade[g] == 0)
        ++g;
    // Read before the merge, because the merge puts its week into this same array.
    const QString monday = gClassTimetable(1, 1, 1, g, 1);

    FrmXjdkwj& d = loadDialog(QStringLiteral("合并正课补课课表"));
    d.DirMl->setPath(path(QStringLiteral("school")));
    d.File1->setListIndex(d.File1->rowOf(QStringLiteral("双休日.dat")));
    EXPECT_FALSE(d.Toolbar1Button(1)->isEnabled());
    d.OptHbxm[0]->click();
    ASSERT_TRUE(d.Toolbar1Button(1)->isEnabled());
    d.Toolbar1Button(1)->trigger();
    finishDeletions();

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].merged);
    EXPECT_EQ(results[0].caption, QStringLiteral("城东实验学校  查看打印导出合并后的课表文件"));
    EXPECT_TRUE(
        dialogs->texts().last().startsWith(QStringLiteral("　　合并课表成功！合并后的课表每周7天。")));
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    EXPECT_EQ(gFirstWeekday, 1);
    EXPECT_EQ(gLastWeekday, 7);
    // The weekend file was made from Monday's and Tuesday's lessons, so after the merge Saturday
    // (day 6), period 1, must show what Monday, period 1, held.
    EXPECT_EQ(gClassTimetable(1, 6, 1, g, 1), monday);
    for (const QString& s : kDemoSuffixes)
        EXPECT_EQ(fileBytes(openBase + s), before.value(s)) << s.toStdString();
}

} // namespace

namespace {

// Once the model holds the merged week, nothing may write it over the open file's data: every writer
// refuses with the same message, and the folder holds exactly the files it held, byte for byte.
TEST_F(FrmXjdkwjCompareTest, AfterAMergeEveryWriterRefusesAndTheFilesStayAsTheyWere)
{
    writeWeekendFile();
    const QDir folder(path(QStringLiteral("school")));
    // Listed after the weekend file is written and sorted by name, so the list at the end can be
    // compared entry by entry.
    const QStringList filesBefore = folder.entryList(QDir::Files, QDir::Name);
    QMap<QString, QByteArray> before;
    for (const QString& f : filesBefore)
        before.insert(f, fileBytes(folder.filePath(f)));
    // Shows that the flag is raised by the merge and was not left over from loading.
    EXPECT_FALSE(gMergedTimetable);

    mergeWeekendFile();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].merged);
    EXPECT_TRUE(gMergedTimetable);
    ASSERT_EQ(gUsagePasswordState, 2); // saving would be allowed but for the merge

    const changes::CurrentChange change { 1, 1, 1, 2, 1, 1, 0, 2, 2, 0, 0, 0 };
    // Each entry answers true when its writer refused, whether that writer reports a status or a
    // plain bool. The lambdas that use the change hold it by reference, so it has to outlive this
    // list.
    const std::vector<std::pair<const char*, std::function<bool()>>> writers = {
        { "timetable", [] { return SaveTimetableFile().status == TimetableSaveStatus::NoPermission; } },
        { "conditions", [] { return !SaveConditionsFile(); } },
        { "class data", [] { return !SaveClassDataFile(); } },
        { "teacher names",
            [] { return SaveTeacherNamesFile(true).status == TeacherNamesSaveStatus::NoPermission; } },
        { "plain teacher list", [] { return !SavePlainTeacherList({ QStringLiteral("张三") }); } },
        { "temporary change",
            [&change] {
                return changes::AppendTempChangeRecord(change, gFirstGrade, 1, changes::TempChangeKind::Swap)
                           .status
                    == changes::RecordWriteStatus::NoPermission;
            } },
        { "substitution",
            [&change] {
                return changes::AppendSubstitutionRecord(change, gFirstGrade, 1).status
                    == changes::RecordWriteStatus::NoPermission;
            } },
        { "record file",
            [] {
                return changes::SaveRecordFile(
                           gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges, {})
                           .status
                    == changes::RecordWriteStatus::NoPermission;
            } },
    };
    for (const auto& [name, refuses] : writers) {
        // Cleared per writer, so that the check below demands exactly one message from each and
        // not one for the whole loop.
        dialogs->prompts.clear();
        EXPECT_TRUE(refuses()) << name;
        EXPECT_EQ(dialogs->texts(), QStringList { kMergedTimetableReadOnlyText }) << name;
    }
    // The list of names catches a file that was added or removed; the loop after it catches one
    // whose contents changed.
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), filesBefore);
    for (const QString& f : filesBefore)
        EXPECT_EQ(fileBytes(folder.filePath(f)), before.value(f)) << f.toStdString();
}

} // namespace
