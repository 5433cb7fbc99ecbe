// The scheduling window over a timetable the reader repaired (a lesson deleted for a room past the room
// count): its close writes nothing of itself, changes made in the window are written only after the
// question "…只读入了一部分…仍要保存吗？" and a dated backup; and a run of a command asks that question once,
// however many classes it saves.
#include "FrmKbFixture.h"

#include "SchoolGenerator.h"

#include "core/Backups.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/TeacherNamesFile.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "schedule/ClassFinished.h"

#include <QDir>

using namespace Module1;

namespace {

const QString kSaveQuestion = QStringLiteral("仍要保存吗？");
const QString kRoomRepair = QStringLiteral("有1节课的教室号大于全校教室数，已在内存中删除");

class FrmKbPartialReadSavesTest : public FrmKbTest {
protected:
    void TearDown() override
    {
        schedule::setConsistencyChecks(nullptr);
        FrmKbTest::TearDown();
    }
    // The demonstration school whose timetable gives 初一1班's first lesson of the week room 9 of 3.
    void openRepairedDemo()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        QStringList lines;
        ASSERT_TRUE(platform::readGbkLines(gTimetablePath, lines));
        ASSERT_EQ(lines.value(9), QStringLiteral("0030160000"));
        lines[9] = QStringLiteral("0030160090");
        rewrite(gTimetablePath, lines);
    }
    void rewrite(const QString& file, const QStringList& lines) const
    {
        writeGbkFile(QDir(tempDir.path()).relativeFilePath(file), lines);
    }
    FrmKb* open()
    {
        if (!EnterSchedulingWindow())
            return nullptr;
        return platform::Forms::find<FrmKb>();
    }
    // 关闭: the class left unscheduled by the deleted lesson is passed over.
    void close(FrmKb& w)
    {
        dialogs->answerYes(); // "还有 1个班的课表未排，现在退回主菜单吗？"
        w.MnuGb_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    }
    // A lesson of 初一1班 taken out by hand, as a change of the window's.
    static void changeByHand(FrmKb& w)
    {
        gClassTimetable(1, 1, 2, 7, 1).clear();
        gClassTimetable(2, 1, 2, 7, 1).clear();
        w.session().mUnsavedChange = QStringLiteral("1");
        w.session().mChangedWhileOpen = 1;
    }
    std::vector<testkit::Prompt> saveQuestions() const
    {
        std::vector<testkit::Prompt> out;
        for (const testkit::Prompt& p : dialogs->prompts)
            if (p.kind == testkit::Prompt::Question && p.text.contains(kSaveQuestion))
                out.push_back(p);
        return out;
    }
    static QStringList partialReadBackups()
    {
        return QDir(BackupFolderForToday())
            .entryList({ QStringLiteral("*读入不完整后保存前自动*") }, QDir::Files);
    }
};

TEST_F(FrmKbPartialReadSavesTest, ClosingAfterARepairAsksBeforeWritingAndBacksUpFirst)
{
    openRepairedDemo();
    const QByteArray damagedFile = fileBytes(gTimetablePath);

    // Closed without a change: nothing written, and the user is told why.
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(IsReadInPart(SchoolFile::Timetable));
    close(*w);
    EXPECT_TRUE(fileBytes(gTimetablePath) == damagedFile);
    EXPECT_TRUE(saveQuestions().empty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("程序不自动保存"))) << dialogs->texts().join('\n').toStdString();

    // Closed after a change, No: one question naming the repair, default No; the file byte for byte.
    dialogs->prompts.clear();
    w = open();
    ASSERT_NE(w, nullptr);
    changeByHand(*w);
    dialogs->answerYes(); // "还有 1个班的课表未排…"
    dialogs->answerNo(); // "…只读入了一部分…仍要保存吗？"
    w->MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    std::vector<testkit::Prompt> asked = saveQuestions();
    ASSERT_EQ(asked.size(), 1u) << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(asked[0].defaultYes);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("只读入了一部分"))) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[0].text.contains(kRoomRepair)) << asked[0].text.toStdString();
    EXPECT_TRUE(fileBytes(gTimetablePath) == damagedFile);
    EXPECT_TRUE(partialReadBackups().isEmpty());

    // Closed after a change, Yes: a dated copy of the file as it was, then the file written.
    dialogs->prompts.clear();
    w = open();
    ASSERT_NE(w, nullptr);
    changeByHand(*w);
    dialogs->answerYes(); // "还有 1个班的课表未排…"
    dialogs->answerYes(); // "…仍要保存吗？"
    w->MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    EXPECT_EQ(saveQuestions().size(), 1u) << dialogs->texts().join('\n').toStdString();
    const QStringList copies = partialReadBackups();
    ASSERT_EQ(copies.size(), 1) << QDir(BackupFolderForToday()).entryList().join(' ').toStdString();
    EXPECT_TRUE(copies[0].startsWith(QStringLiteral("demo_Kb_"))) << copies[0].toStdString();
    EXPECT_TRUE(fileBytes(BackupFolderForToday() + '/' + copies[0]) == damagedFile);
    const QByteArray written = fileBytes(gTimetablePath);
    EXPECT_FALSE(written == damagedFile);
    EXPECT_FALSE(written.contains("0030160090"));
}

// 快排 over the six classes of a school whose teacher list the reader repaired (a name of one character):
// the save after each class would carry the repair into the timetable file; the question comes once, and
// its No holds for the whole run. The next command asks again.
TEST_F(FrmKbPartialReadSavesTest, QuickRunOverSixClassesAsksOnce)
{
    schoolgen::SchoolParams params;
    params.schoolType = 4;
    params.grades = 2;
    params.classesPerGrade = 3;
    params.seed = 1;
    const QString base = path(QStringLiteral("小校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    adjusttest::setFilePaths(base);
    gInterfaceLevel = 1;
    QStringList names;
    ASSERT_TRUE(platform::readGbkLines(gTeacherNamesPath, names));
    ASSERT_GT(names.size(), 2);
    const qsizetype comma = names[1].indexOf(QLatin1Char(','));
    ASSERT_GT(comma, 1);
    names[1] = names[1].left(1) + names[1].mid(comma);
    rewrite(gTeacherNamesPath, names);
    LoadTeacherNames(); // the generator left its teachers in memory: they are read as the file has them
    const QByteArray before = fileBytes(gTimetablePath);

    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(IsReadInPart(SchoolFile::TeacherNames));
    ASSERT_EQ(gTotalClassCount, 6);
    ASSERT_EQ(gScheduledClassCount, 0);
    dialogs->prompts.clear();
    dialogs->answerYes(); // "您用本方式排课吗？"
    dialogs->answerNo(); // "…只读入了一部分…仍要保存吗？", once
    platform::seedRandom(1);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    EXPECT_EQ(gScheduledClassCount, gTotalClassCount);
    const std::vector<testkit::Prompt> asked = saveQuestions();
    ASSERT_EQ(asked.size(), 1u) << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(asked[0].defaultYes);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("教师姓名不足2个字"))) << asked[0].text.toStdString();
    EXPECT_TRUE(fileBytes(gTimetablePath) == before);
    EXPECT_TRUE(w->hasUnsavedChanges());

    // The user's own save is the next command: asked again; Yes backs up and writes the six classes.
    dialogs->prompts.clear();
    dialogs->answerYes();
    w->MnuBc_Click();
    EXPECT_EQ(saveQuestions().size(), 1u) << dialogs->texts().join('\n').toStdString();
    EXPECT_FALSE(w->hasUnsavedChanges());
    EXPECT_EQ(int(fileBytes(gTimetablePath).split('\n').count(QByteArray(" 1 \r"))), gTotalClassCount);
}

// 机排 of a class whose teachers do not all fit beside it and that the run hands over with conflicts (one
// of its teachers may teach at no period): the question about the teachers not shown is asked once in the
// run, though the run draws the class's teachers as it starts and again with the conflicts.
TEST_F(FrmKbPartialReadSavesTest, MachineRunAsksAboutTheTeachersNotShownOnce)
{
    schoolgen::SchoolParams params;
    params.schoolType = 4;
    params.grades = 2;
    params.classesPerGrade = 3;
    params.seed = 1;
    const QString base = path(QStringLiteral("小校"));
    ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    adjusttest::setFilePaths(base);
    gInterfaceLevel = 1;
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->classBox().lstBj()->count(), 0);
    const QString item = w->classBox().lstBj()->item(0)->text();
    const int g = platform::ValInt(item.left(2)), c = platform::ValInt(item.mid(2, 2));
    ASSERT_GE(gClassCourseCount(g, c), 3);
    blockTeacherEverywhere(gClassCourseData(1, 2, g, c));
    // Room for 2 teachers beside the class grid.
    const int cover = w->session().mGridCount - 1 - w->grids().teacherGridCapacity();
    w->session().mGridCount = 3 + cover;
    ASSERT_EQ(w->grids().teacherGridCapacity(), 2);
    const QString paging = QStringLiteral("查看本班下一批任课教师课表吗？");
    const auto pagingQuestions = [&] {
        int n = 0;
        for (const testkit::Prompt& p : dialogs->prompts)
            n += p.kind == testkit::Prompt::Question && p.text.contains(paging) ? 1 : 0;
        return n;
    };
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    dialogs->answerNo(); // the click on the class asks too
    w->LstBj_Click();
    ASSERT_EQ(pagingQuestions(), 1) << dialogs->texts().join('\n').toStdString();

    dialogs->prompts.clear();
    dialogs->answerNo();
    platform::seedRandom(1);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"))->click();
    ASSERT_EQ(gOperationMode, QStringLiteral("调课")) << "the run hands the class over";
    EXPECT_EQ(pagingQuestions(), 1) << dialogs->texts().join('\n').toStdString();
}

} // namespace
