// The checking window opened from the scheduling window on a copy of the demonstration school: checks 19
// to 26 each run, and check 25 answered "y" on a planted teacher-cell difference backs the timetable file
// up, deletes the class and closes both windows once the handler has returned, with no prompt after.
#include "FrmKbFixture.h"

#include "check/CheckingWindowLink.h"
#include "check/SchedulingCheckLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/JcPartAccess.h"
#include "schedule/CellFields.h"
#include "support/CheckItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

TEST_F(FrmKbTest, CheckingWindowRunsChecks19To26AndCheck25ClosesBothWindows)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    check::registerCheckingWindow();
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* kb = platform::Forms::find<FrmKb>();
    ASSERT_NE(kb, nullptr);
    QAction* entry = kb->commands().menuEntry(QStringLiteral("MnuJc"));
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    FrmJc* w = platform::Forms::find<FrmJc>();
    ASSERT_NE(w, nullptr);

    for (int item = checkItem(CheckId::TeacherRequests); item <= checkItem(CheckId::WeeklyCounts); ++item) {
        jcSelection(*w).LstJcxm->setCurrentRow(item);
        w->LstJcxm_Click();
        w->toolbarButton(1)->trigger();
        EXPECT_FALSE(jcResults(*w).LblTs->text().isEmpty() && jcResults(*w).LstJcjg->count() == 0
            && jcResults(*w).RichTextBox1->isHidden())
            << "check " << item + 1 << " showed nothing";
    }
    ASSERT_TRUE(platform::Forms::isLoaded<FrmJc>());

    // A teacher cell planted wrong: check 25 lists it and asks to delete the class.
    int grade = 0, cls = 0;
    for (int g = gFirstGrade; g <= gLastGrade && !grade; ++g)
        for (int c = 1; c <= gClassesPerGrade(g) && !grade; ++c)
            for (int d = gFirstWeekday; d <= gLastWeekday && !grade; ++d)
                for (int p = 1; p <= gPeriodsPerDay && !grade; ++p) {
                    const QString& cell = gClassTimetable(1, d, p, g, c);
                    const int t = schedule::cells::classTeacher(cell);
                    if (cell.size() >= 10 && cell[9].digitValue() < 5 && t > 0) {
                        gTeacherTimetable(1, d, p, t).clear();
                        grade = g;
                        cls = c;
                    }
                }
    ASSERT_GT(grade, 0);
    dialogs->answerYes();
    const size_t prompts = dialogs->prompts.size();
    jcSelection(*w).LstJcxm->setCurrentRow(checkItem(CheckId::TimetableConsistency));
    w->LstJcxm_Click();
    w->toolbarButton(1)->trigger();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(gClassScheduled(grade, cls), 0);
    QStringList found;
    QDirIterator it(tempDir.path(), { QStringLiteral("*检查删除班级课表前自动*") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    EXPECT_EQ(found.size(), 1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJc>());
    EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());
    // The question was the last prompt but the advice of the closing backup: nothing else followed the
    // answer.
    ASSERT_GT(dialogs->prompts.size(), prompts + 1);
    EXPECT_TRUE(dialogs->prompts.back().text.contains(QStringLiteral("为了防止意外")));
    EXPECT_TRUE(
        dialogs->prompts[dialogs->prompts.size() - 2].text.contains(QStringLiteral("删除这些班级课表吗")))
        << dialogs->texts().join(u'\n').toStdString();
    check::checkingWindow() = {};
    check::schedulingCheckHost() = {};
}
