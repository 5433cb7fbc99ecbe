// The main window's commands and the windows of the open file: a restore closes them first (asking
// about their changes), and while a merged timetable is in memory no entry opens a window on the data.
#include "FrmXjdkwjTestBase.h"
#include "ScriptedFileChooser.h"

#include "../SchedulingFileFixture.h"
#include "adjust/SchedulingEntry.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/MainMenuChecks.h"
#include "shell/gui/FrmPkb.h"
#include "windows/gui/UnsavedChanges.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>

using namespace Module1;
using namespace shelltest;
using platform::Forms;

namespace {

// A window of the open file holding a change not yet saved; its save writes a mark into the teacher-name
// file, so that a test sees whether the save came before the safety copy.
class RestoreEditorStandIn : public QWidget, public windows::UnsavedChanges {
public:
    RestoreEditorStandIn() { setWindowTitle(QStringLiteral("教师姓名")); }
    bool hasUnsavedChanges() const override { return changed; }
    bool saveUnsavedChanges() override
    {
        QFile f(gTeacherNamesPath);
        if (f.open(QIODevice::Append))
            f.write("saved mark\r\n");
        changed = false;
        return true;
    }
    void discardUnsavedChanges() override { changed = false; }
    bool changed = true;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        gOperationMode = QStringLiteral("查班");
        e->accept();
    }
};

class FrmPkbOpenFileWindowsTest : public FrmXjdkwjTestBase {
protected:
    void SetUp() override
    {
        FrmXjdkwjTestBase::SetUp();
        chooser = std::make_unique<FileChooserGuard>(script);
    }
    void TearDown() override
    {
        chooser.reset();
        gMergedTimetable = false;
        FrmXjdkwjTestBase::TearDown();
    }
    QString openDemoCopy()
    {
        const QString folder = path(QStringLiteral("school")) + '/';
        copyDemoSchool(folder, QStringLiteral("demo"));
        openFile(folder, QStringLiteral("demo"));
        return folder;
    }

    FileChooserScript script;
    std::unique_ptr<FileChooserGuard> chooser;
};

} // namespace

TEST_F(FrmPkbOpenFileWindowsTest, RestoreClosesTheWindowsOfTheOpenFileFirstAskingAboutTheirChanges)
{
    const struct {
        const char* name;
        std::vector<bool> closing; // the answers about the window's changes
        bool goesOn; // the restore goes on to its safety copy and steps
        bool saved; // the window's change is in the file (and in the safety copy)
    } cases[] = {
        { "saved first", { true }, true, true },
        { "given up", { false, true }, true, false },
        { "kept: the restore ends", { false, false }, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unloadAllWindows();
        QDir(path(QStringLiteral("school"))).removeRecursively();
        dialogs->prompts.clear();
        windows::resetProgramEndRequest();
        const QString folder = openDemoCopy();
        FrmPkb& main = load(1);
        RestoreEditorStandIn& editor = Forms::show<RestoreEditorStandIn>();
        dialogs->answerYes(); // 现在做还原工作吗？
        for (bool yes : c.closing)
            yes ? dialogs->answerYes() : dialogs->answerNo();
        if (c.goesOn)
            for (int i = 0; i < 4; ++i)
                dialogs->answerNo(); // every restore step skipped
        main.MnuHy->trigger();
        finishDeletions();

        EXPECT_TRUE(dialogs->allAnswersUsed());
        ASSERT_GE(dialogs->prompts.size(), 2u);
        EXPECT_EQ(dialogs->prompts[1].text,
            QStringLiteral("　　“教师姓名”中有尚未保存的修改。关闭以前保存这些修改吗？"));
        EXPECT_EQ(Forms::isLoaded<RestoreEditorStandIn>(), !c.goesOn);
        if (!c.goesOn) {
            EXPECT_TRUE(editor.isVisible());
            EXPECT_TRUE(editor.hasUnsavedChanges());
        }
        EXPECT_EQ(dialogs->texts().contains(
                      QStringLiteral("为了防止还原操作失误，还原前将自动把现在的排课文件保存备份。")),
            c.goesOn);
        EXPECT_EQ(fileBytes(gTeacherNamesPath).contains("saved mark"), c.saved);
        // Nothing was restored: no safety copy stays behind, and the program goes on.
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("demo_还原前另存") + NowTextShortYear() + ".dat"));
        EXPECT_FALSE(windows::programEndRequested());
    }
}

TEST_F(FrmPkbOpenFileWindowsTest, AMergedTimetableInMemoryRefusesTheEntriesToTheDataWindows)
{
    openDemoCopy();
    FrmPkb& main = load(1);
    registerAllWindows();
    gMergedTimetable = true;
    const struct {
        const char* name;
        void (FrmPkb::*entry)();
    } entries[] = {
        { "教师", &FrmPkb::MnuXmsz_Click },
        { "全校", &FrmPkb::MnuQxsz_Click },
        { "班级", &FrmPkb::MnuBjsz_Click },
        { "监考表", &FrmPkb::MnuJkb_Click },
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        dialogs->prompts.clear();
        (main.*e.entry)();
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_EQ(dialogs->texts()[0], shell::kMergedTimetableEntryRefusal);
    }
    // The scheduling window's entry refuses in the same words before it reads anything.
    dialogs->prompts.clear();
    const int classesWithData = gClassesWithDataCount;
    EXPECT_EQ(adjust::CheckSchedulingEntry(), adjust::EntryChoice::Refused);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0], shell::kMergedTimetableEntryRefusal);
    EXPECT_EQ(gClassesWithDataCount, classesWithData);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();

    // Without the merged timetable the same entries open their windows.
    gMergedTimetable = false;
    dialogs->prompts.clear();
    main.MnuXmsz_Click();
    EXPECT_EQ(opened, QStringList { QStringLiteral("FrmXm") });
    EXPECT_TRUE(dialogs->prompts.empty());
}
