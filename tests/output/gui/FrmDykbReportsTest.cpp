// The report entries of the conditions and class-data windows on the demonstration school: the whole-school
// conditions (3) and the class teachers and head counts (4) open the print-and-export window on their item
// with the item list locked and show at once what the builder makes; the class course table (5) with a yes
// to the first question exports the exchange sheet, which the class-data import reads back unchanged.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/reports/ConditionsReport.h"
#include "output/reports/HeadTeacherTable.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/ViewRegistry.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "setup/classdata/ClassDataImport.h"
#include "support/RecordingPrintWindow.h"
#include "support/ShellWindowTest.h"

#include <QComboBox>
#include <QCoreApplication>

using namespace Module1;

namespace {

class FrmDykbReportsTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        // Exported workbooks are saved beside the school's files: into the temporary folder, not the demo.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    // The entry of a conditions or class-data window: its mode word, then the request.
    FrmDykb* request(int item, const QString& mode)
    {
        gOperationMode = mode;
        EXPECT_TRUE(output::printRequestAvailable(item));
        EXPECT_TRUE(output::runPrintRequest(item));
        QCoreApplication::processEvents();
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_EQ(w->itemLists().cmbXiangmu()->currentIndex(), item);
            EXPECT_FALSE(w->itemLists().cmbXiangmu()->isEnabled());
        }
        return w;
    }

    // What the builder makes of the window's choice, without the window.
    static QString coreText(FrmDykb& w, output::ViewBuilder builder)
    {
        output::PrintWindowState s = w.options();
        output::PrintViewState v = w.view();
        v.mOutputText.clear();
        testkit::RecordingPrintWindow recording(s, v);
        builder(output::programTableSource(), s, v, recording);
        return v.mOutputText;
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };
};

TEST_F(FrmDykbReportsTest, ConditionsAndHeadTeachersFromBothWindows)
{
    for (const QString& mode : { QStringLiteral("全校设置"), QStringLiteral("班级设置") }) {
        SCOPED_TRACE(mode.toStdString());
        FrmDykb* w = request(3, mode);
        ASSERT_NE(w, nullptr);
        const QString conditions = w->richTextBoxZb()->text();
        EXPECT_TRUE(conditions.contains(QStringLiteral("全校课程数：")))
            << conditions.left(300).toStdString();
        EXPECT_TRUE(conditions.contains(QStringLiteral("统一课次数：")));
        EXPECT_EQ(conditions.split(u'\n').size(), coreText(*w, &output::Ckqxpktj).split(u'\n').size());
        platform::Forms::unload<FrmDykb>();
        finishDeletions();

        w = request(4, mode);
        ASSERT_NE(w, nullptr);
        const QString heads = w->richTextBoxZb()->text();
        EXPECT_TRUE(heads.contains(QStringLiteral("初一年级"))) << heads.left(300).toStdString();
        EXPECT_TRUE(heads.contains(QStringLiteral("班主任")));
        EXPECT_EQ(heads.split(u'\n').size(), coreText(*w, &output::Ckbzr).split(u'\n').size());
        if (mode == QStringLiteral("班级设置"))
            saveScreenshot(*w, QStringLiteral("FrmDykb_headteachers.png"));
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

TEST_F(FrmDykbReportsTest, ClassCourseTableExportsTheExchangeSheet)
{
    dialogs->answerYes();
    dialogs->answerYes();
    if (gUnifiedLessonCount > 0)
        dialogs->answerNo();
    gPrintTeacherNameWidth = gTeacherNameWidth;
    FrmDykb* w = request(5, QStringLiteral("班级设置"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(gExcelWorkbook);
    QString all;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            all += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
    dialogs->prompts.clear();
    const setup::ClassImport read = setup::ReadClassWorkbook(*gExcelWorkbook, all);
    ASSERT_TRUE(read.complete) << dialogs->texts().join('\n').toStdString();
    int classes = 0;
    for (const setup::ImportedClass& k : read.classes) {
        ++classes;
        for (const setup::ImportedRow& row : k.rows) {
            bool found = false;
            for (int r = 1; r <= gClassCourseCount(k.grade, k.cls); ++r)
                if (gClassCourseData(r, 1, k.grade, k.cls) == row.course) {
                    found = true;
                    EXPECT_EQ(gClassCourseData(r, 3, k.grade, k.cls), row.periods);
                    EXPECT_EQ(gClassCourseData(r, 2, k.grade, k.cls), row.teacher);
                }
            EXPECT_TRUE(found) << k.grade << " " << k.cls << " " << row.course;
        }
    }
    EXPECT_EQ(classes, gTotalClassCount);
}

} // namespace
