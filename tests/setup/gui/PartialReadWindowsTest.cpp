// Every window that saves on closing, opened on a school whose conditions file stops early (grade 8
// claims 93 classes): closing writes nothing, and the user's own save asks first, names what the read
// left out and backs up the file it replaces. Also the class-data window's scheduling order choice and
// the class-data read on the way into the scheduling window.
#include "XmWindowTest.h"

#include "adjust/gui/FrmKb.h"
#include "core/Backups.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "exams/gui/FrmJkb.h"
#include "exams/gui/FrmJkbSettings.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmXm.h"
#include "windows/MainMenuWindows.h"
#include "workload/gui/FrmGzl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QRadioButton>
#include <map>

using namespace Module1;

namespace setuptest {
namespace {

const QString kConditionsLoss
    = QStringLiteral("其后的年级和班级、教师指定位置不排、统一课、教师特殊要求和作息时间表没有读入");

enum class Window { Conditions, ClassData, TeacherNames, Scheduling, Workload, Invigilation };

class PartialReadWindowsTest : public XmWindowTest, public ::testing::WithParamInterface<Window> {
protected:
    void TearDown() override
    {
        unloadAll();
        XmWindowTest::TearDown();
    }
    void openDamagedDemo()
    {
        openDemo();
        QStringList lines;
        ASSERT_TRUE(platform::readGbkLines(gConditionsPath, lines));
        const qsizetype at = lines.indexOf(QStringLiteral("'08年级的班级数"));
        ASSERT_GT(at, 0);
        lines[at + 1] = QStringLiteral(" 93 ");
        writeGbkFile(QStringLiteral("demo/demo_Qxsz.txt"), lines);
    }
    // Every file under the school's folder with its bytes.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> out;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            out[p] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return out;
    }
    static void loadNamesAndConditions()
    {
        LoadTeacherNames();
        LoadSchoolConditions();
        gConditionsLoaded = 1;
    }
    // Opens the window as its module does, with the files it needs read.
    QWidget* open(Window w)
    {
        switch (w) {
        case Window::Conditions:
            LoadTeacherNames();
            return &platform::Forms::show<FrmQxsz>();
        case Window::ClassData:
            loadNamesAndConditions();
            return &platform::Forms::show<FrmBjsz>();
        case Window::TeacherNames:
            loadNamesAndConditions();
            return &platform::Forms::show<FrmXm>();
        case Window::Scheduling:
            loadNamesAndConditions();
            return &platform::Forms::show<FrmKb>();
        case Window::Workload:
            loadNamesAndConditions();
            LoadClassData();
            LoadTimetableFile(gTimetablePath);
            return &platform::Forms::show<FrmGzl>();
        case Window::Invigilation:
            loadNamesAndConditions();
            LoadClassData();
            gOperationMode = QStringLiteral("监考表");
            return &platform::Forms::show<FrmJkb>();
        }
        return nullptr;
    }
    static void close(Window w)
    {
        switch (w) {
        case Window::Conditions:
            platform::Forms::unload<FrmQxsz>();
            break;
        case Window::ClassData:
            platform::Forms::unload<FrmBjsz>();
            break;
        case Window::TeacherNames:
            platform::Forms::unload<FrmXm>();
            break;
        case Window::Scheduling:
            platform::Forms::unload<FrmKb>();
            break;
        case Window::Workload:
            platform::Forms::unload<FrmGzl>();
            break;
        case Window::Invigilation:
            platform::Forms::unload<FrmJkb>();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void freshDialogs()
    {
        auto d = std::make_unique<testkit::ScriptedDialogs>();
        dialogs = d.get();
        platform::installDialogs(std::move(d));
    }
    // Asked questions take their default answer (the readers' and the windows' own); repair boxes are
    // not expected.
    void answerDefaults(int n)
    {
        for (int i = 0; i < n; ++i)
            dialogs->answerDefault();
    }
};

TEST_P(PartialReadWindowsTest, ClosingAfterAPartialReadWritesNoFile)
{
    openDamagedDemo();
    const std::map<QString, QByteArray> before = files();
    answerDefaults(8);
    ASSERT_NE(open(GetParam()), nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请减少8年级的班级数")))
        << dialogs->texts().join('\n').toStdString();
    close(GetParam());
    const std::map<QString, QByteArray> after = files();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [p, bytes] : before) {
        const auto it = after.find(p);
        ASSERT_NE(it, after.end()) << p.toStdString();
        EXPECT_TRUE(it->second == bytes) << "changed: " << p.toStdString();
    }
    // Windows that would write a file made from the conditions say once why they do not; the teacher
    // names lack nothing, and the workload and invigilation windows write only what was changed.
    if (GetParam() != Window::TeacherNames && GetParam() != Window::Workload
        && GetParam() != Window::Invigilation) {
        EXPECT_TRUE(dialogs->saw(QStringLiteral("程序不自动保存")))
            << dialogs->texts().join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowThatSavesOnClosing, PartialReadWindowsTest,
    ::testing::Values(Window::Conditions, Window::ClassData, Window::TeacherNames, Window::Scheduling,
        Window::Workload, Window::Invigilation));

class PartialReadSaveTest : public PartialReadWindowsTest { };

// The reader's automatic repairs leave in memory what the files do not hold: a joint-teaching record of a
// class that does not exist (deleted), a timetable cell whose course code is out of range (deleted), a
// timetable teacher other than the class data's (corrected). Opening the scheduling window and closing it
// writes nothing then; the user's own save asks first, naming the repair, and backs the file up.
TEST_F(PartialReadSaveTest, AutomaticRepairsAreAReadInPart)
{
    const struct {
        const char* what;
        const char* file;
        std::function<void(QStringList&)> damage;
        const char16_t* loss;
    } cases[] = {
        { "joint teaching of class 7/91", "demo_Bjsz",
            [](QStringList& l) {
                const qsizetype at = l.indexOf(QStringLiteral("'合教数："));
                ASSERT_GT(at, 0);
                l[at + 1] = QStringLiteral(" 1 ");
                l.insert(at + 2, QStringLiteral("'合教序号，年级代码，班级代码，课程代码，合教教师代码："));
                l.insert(at + 3, QStringLiteral("(1), 7 , 91 ,001,002"));
            },
            u"有1个合教记录的年级、班级、课程或教师不存在，已在内存中自动删除" },
        { "course 99 in the timetable", "demo_Kb",
            [](QStringList& l) {
                ASSERT_EQ(l.value(9), u"0030160000");
                l[9] = QStringLiteral("0990160000");
            },
            u"有1节课的课程号大于全校课程数，已在内存中删除" },
        { "teacher 2 for course 1 of class 7/1", "demo_Kb",
            [](QStringList& l) {
                ASSERT_EQ(l.value(10), u"0010010000");
                l[10] = QStringLiteral("0010020000");
            },
            u"有1节课的教师和班级数据中的不同，已在内存中改为班级数据中的教师" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unloadAll();
        ResetModel();
        gUsagePasswordState = 2;
        QDir(path(QStringLiteral("demo"))).removeRecursively();
        openDemo();
        const QString name = QString::fromUtf8(c.file) + QStringLiteral(".txt");
        QStringList lines;
        ASSERT_TRUE(platform::readGbkLines(folder + name, lines));
        c.damage(lines);
        writeGbkFile(QStringLiteral("demo/") + name, lines);
        const std::map<QString, QByteArray> before = files();

        answerDefaults(8);
        ASSERT_NE(open(Window::Scheduling), nullptr);
        close(Window::Scheduling);
        const std::map<QString, QByteArray> after = files();
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [p, bytes] : before) {
            const auto it = after.find(p);
            ASSERT_NE(it, after.end()) << p.toStdString();
            EXPECT_TRUE(it->second == bytes) << "changed: " << p.toStdString();
        }
        EXPECT_TRUE(dialogs->saw(QStringLiteral("程序不自动保存")))
            << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.loss))) << dialogs->texts().join('\n').toStdString();

        // The user's own save: the question names the repair and defaults to No; Yes backs up first.
        QWidget* w = open(Window::Scheduling);
        ASSERT_NE(w, nullptr);
        freshDialogs();
        dialogs->answerYes();
        static_cast<FrmKb*>(w)->MnuBc_Click();
        ASSERT_FALSE(dialogs->prompts.empty());
        EXPECT_EQ(dialogs->prompts.front().kind, testkit::Prompt::Question);
        EXPECT_FALSE(dialogs->prompts.front().defaultYes);
        EXPECT_TRUE(dialogs->prompts.front().text.contains(QString::fromUtf16(c.loss)))
            << dialogs->prompts.front().text.toStdString();
        bool backedUp = false;
        for (const QString& b : backups())
            backedUp = backedUp || b.startsWith(QStringLiteral("demo_Kb_"));
        EXPECT_TRUE(backedUp) << backups().join(' ').toStdString();
        answerDefaults(4); // closing asks about a class left unscheduled by a deleted lesson
        close(Window::Scheduling);
    }
}

// The user's own save after the partial read: the question names what the conditions file lacks and
// defaults to No; Yes backs the file up and writes it.
TEST_F(PartialReadSaveTest, ConditionsClassDataAndTimetableSavesAskAndBackUp)
{
    const struct {
        Window window;
        QString file; // the file the save replaces
        std::function<void(QWidget*)> save;
    } cases[] = {
        { Window::Conditions, QStringLiteral("demo_Qxsz"),
            [](QWidget* w) { static_cast<FrmQxsz*>(w)->MnuBc_Click(true); } },
        { Window::ClassData, QStringLiteral("demo_Bjsz"),
            [](QWidget* w) { static_cast<FrmBjsz*>(w)->MnuBc_Click(); } },
        { Window::Scheduling, QStringLiteral("demo_Kb"),
            [](QWidget* w) { static_cast<FrmKb*>(w)->MnuBc_Click(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        unloadAll();
        ResetModel();
        gUsagePasswordState = 2;
        QDir(path(QStringLiteral("demo"))).removeRecursively();
        openDamagedDemo();
        const QString target = folder + c.file + QStringLiteral(".txt");
        QFile before(target);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        answerDefaults(8);
        QWidget* w = open(c.window);
        ASSERT_NE(w, nullptr);
        freshDialogs(); // the opening's answers not used are dropped

        // No: nothing written, nothing copied.
        dialogs->answerNo();
        c.save(w);
        ASSERT_FALSE(dialogs->prompts.empty());
        const testkit::Prompt q = dialogs->prompts.front();
        EXPECT_EQ(q.kind, testkit::Prompt::Question);
        EXPECT_FALSE(q.defaultYes);
        EXPECT_TRUE(q.text.contains(kConditionsLoss)) << q.text.toStdString();
        EXPECT_TRUE(q.text.contains(target)) << q.text.toStdString();
        EXPECT_TRUE(backups().isEmpty());

        // Yes: a dated copy of the file as it was, then the save.
        dialogs->prompts.clear();
        dialogs->answerYes();
        try {
            c.save(w);
        } catch (const platform::RuntimeError& e) {
            FAIL() << e.code << " " << e.detail.toStdString() << dialogs->texts().join('\n').toStdString();
        }
        QStringList copies;
        for (const QString& b : backups())
            if (b.startsWith(c.file + QLatin1Char('_'))
                && b.contains(QStringLiteral("读入不完整后保存前自动")))
                copies << b;
        ASSERT_EQ(copies.size(), 1) << backups().join(' ').toStdString();
        QFile copy(BackupFolderForToday() + '/' + copies[0]);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copy.readAll() == bytes);
    }
}

// The workload and invigilation windows: their files are made from the conditions; the save asks and
// backs up the files written before.
TEST_F(PartialReadSaveTest, WorkloadAndInvigilationSavesAskAndBackUp)
{
    const struct {
        Window window;
        QStringList files; // the files the save replaces (written on the sound school first)
        std::function<void(QWidget*)> save;
    } cases[] = {
        { Window::Workload, { QStringLiteral("demo_Kcfz"), QStringLiteral("demo_Gzljt") },
            [](QWidget* w) { static_cast<FrmGzl*>(w)->MnuBc_Click(); } },
        { Window::Invigilation, { QStringLiteral("demo_Jkb_期中考试") },
            [](QWidget* w) {
                auto* j = static_cast<FrmJkb*>(w);
                // The exam's name typed into its box, the page's first.
                j->settings().findChild<QComboBox*>()->setCurrentText(QStringLiteral("期中考试"));
                ASSERT_EQ(j->settings().examName(), QStringLiteral("期中考试"));
                j->MnuBc_Click();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        unloadAll();
        ResetModel();
        gUsagePasswordState = 2;
        QDir(path(QStringLiteral("demo"))).removeRecursively();
        openDemo();
        gCourseScoresPath = folder + QStringLiteral("demo_Kcfz.txt");
        gAllowanceResultsPath = folder + QStringLiteral("demo_Gzljt.txt");
        // Saved once on the sound school, so that there is a file to replace.
        freshDialogs();
        answerDefaults(8);
        c.save(open(c.window));
        close(c.window);
        for (const QString& f : c.files)
            ASSERT_TRUE(QFile::exists(folder + f + QStringLiteral(".txt"))) << f.toStdString();
        unloadAll();
        QDir(BackupFolderForToday()).removeRecursively();
        const QString dated = QDir(folder).entryList({ QStringLiteral("*备份*") }, QDir::Dirs).value(0);
        if (!dated.isEmpty())
            QDir(folder + dated).removeRecursively();
        for (const QString& f : QDir(folder).entryList({ QStringLiteral("*备份.txt") }, QDir::Files))
            QFile::remove(folder + f);

        ResetModel();
        gUsagePasswordState = 2;
        openFile(folder, QStringLiteral("demo"));
        gCourseScoresPath = folder + QStringLiteral("demo_Kcfz.txt");
        gAllowanceResultsPath = folder + QStringLiteral("demo_Gzljt.txt");
        QStringList lines;
        ASSERT_TRUE(platform::readGbkLines(gConditionsPath, lines));
        const qsizetype at = lines.indexOf(QStringLiteral("'08年级的班级数"));
        ASSERT_GT(at, 0);
        lines[at + 1] = QStringLiteral(" 93 ");
        writeGbkFile(QStringLiteral("demo/demo_Qxsz.txt"), lines);
        freshDialogs();
        answerDefaults(8);
        QWidget* w = open(c.window);
        ASSERT_NE(w, nullptr);
        freshDialogs();
        dialogs->answerYes();
        c.save(w);
        ASSERT_FALSE(dialogs->prompts.empty());
        const testkit::Prompt q = dialogs->prompts.front();
        EXPECT_EQ(q.kind, testkit::Prompt::Question);
        EXPECT_FALSE(q.defaultYes);
        EXPECT_TRUE(q.text.contains(kConditionsLoss)) << q.text.toStdString();
        for (const QString& f : c.files) {
            EXPECT_TRUE(q.text.contains(folder + f + QStringLiteral(".txt"))) << q.text.toStdString();
            EXPECT_EQ(backups()
                          .filter(f + QLatin1Char('_'))
                          .filter(QStringLiteral("读入不完整后保存前自动"))
                          .size(),
                1)
                << backups().join(' ').toStdString();
        }
    }
}

// A teacher-name file with a damaged record: closing the teacher window keeps it; the save asks.
TEST_F(PartialReadSaveTest, TeacherNamesReadInPartAreSavedOnlyWhenTheUserConfirms)
{
    openDemo();
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(gTeacherNamesPath, lines));
    lines.removeLast(); // "#" and the last teacher gone: the read ends early
    lines.removeLast();
    writeGbkFile(QStringLiteral("demo/demo_Rm.txt"), lines);
    const std::map<QString, QByteArray> before = files();
    showWindow();
    ASSERT_TRUE(IsReadInPart(SchoolFile::TeacherNames));
    closeWindow();
    EXPECT_TRUE(files() == before);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("其后的记录没有读入")));

    FrmXm& again = showWindow();
    dialogs->prompts.clear();
    dialogs->answerYes();
    EXPECT_TRUE(again.MnuBc_Click());
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_TRUE(
        dialogs->prompts.front().text.contains(QStringLiteral("只读入了前44个教师，其后的记录没有读入")))
        << dialogs->prompts.front().text.toStdString();
    EXPECT_EQ(backups().filter(QStringLiteral("demo_Rm_")).size(), 1) << backups().join(' ').toStdString();
}

// Choosing the order by difficulty is the class's data: the next save writes it, and the class shows it.
TEST_F(PartialReadSaveTest, TheSchedulingOrderChosenIsSaved)
{
    openDemo();
    LoadTeacherNames();
    LoadSchoolConditions();
    gConditionsLoaded = 1;
    FrmBjsz& w = platform::Forms::show<FrmBjsz>();
    dialogs->prompts.clear();
    // The first class: its order in the file is the listed one.
    gClassScheduleOrder(7, 1) = 2;
    w.MSFGBj->setRow(1);
    w.MSFGBj_Click();
    ASSERT_TRUE(w.OptPksx[1]->isChecked());
    w.OptPksx[0]->click();
    EXPECT_EQ(gClassScheduleOrder(7, 1), 1);
    w.MnuBc_Click();
    LoadClassData();
    EXPECT_EQ(gClassScheduleOrder(7, 1), 1);
    w.OptPksx[1]->click();
    w.MSFGBj->setRow(2);
    w.MSFGBj_Click();
    w.MSFGBj->setRow(1);
    w.MSFGBj_Click();
    EXPECT_TRUE(w.OptPksx[1]->isChecked()) << "coming back to the class shows the option chosen";
    platform::Forms::unload<FrmBjsz>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LoadClassData();
    EXPECT_EQ(gClassScheduleOrder(7, 1), 2) << "closing saves the choice as the save command does";
}

// A class-data file with a teacher code above the teacher count: on the way into the scheduling window
// the user is asked for the new code once, not again when the window loads.
TEST_F(PartialReadSaveTest, TheClassDataAreReadOnceOnTheWayIntoScheduling)
{
    openDemo();
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(gClassDataPath, lines));
    const qsizetype at = lines.indexOf(QStringLiteral(" 7 , 1 ,初一１班"));
    ASSERT_GT(at, 0);
    QStringList fields = lines[at + 1].split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 5);
    fields[1] = QStringLiteral(" 99 ");
    lines[at + 1] = fields.join(QLatin1Char(','));
    writeGbkFile(QStringLiteral("demo/demo_Bjsz.txt"), lines);
    LoadTeacherNames();
    LoadSchoolConditions();
    gConditionsLoaded = 1;
    gSchoolFullName = QStringLiteral("城东实验学校");
    dialogs->answerInput(QStringLiteral("1"));
    dialogs->answerNo(); // no replacement in the timetable
    answerDefaults(4);
    EXPECT_TRUE(EnterSchedulingWindow());
    int inputs = 0;
    for (const testkit::Prompt& p : dialogs->prompts)
        inputs += p.kind == testkit::Prompt::Input ? 1 : 0;
    EXPECT_EQ(inputs, 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gClassCourseData(1, 2, 7, 1), 1);
}

// Conditions read only in part: the scheduling entry refuses and opens no other window by itself.
TEST_F(PartialReadSaveTest, TheEntryRefusesAfterAPartialConditionsRead)
{
    openDamagedDemo();
    bool classDataShown = false;
    windows::mainMenuWindows().showClassDataWindow = [&] { classDataShown = true; };
    LoadTeacherNames();
    gSchoolFullName = QStringLiteral("城东实验学校");
    EXPECT_FALSE(EnterSchedulingWindow());
    EXPECT_FALSE(classDataShown);
    EXPECT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("全校条件文件未输入完成，不能进行这一步操作")));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("班级排课数据文件未打开")));
}

} // namespace
} // namespace setuptest
