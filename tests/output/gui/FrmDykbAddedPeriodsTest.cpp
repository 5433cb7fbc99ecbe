// "下午增加空课节数" on the demonstration school: the blank periods added after the day reach the view of
// every timetable kind in both arrangements, whose text tables keep their frames, and the worksheets of
// the class, teacher and school tables label them after the day's last period.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewChoices.h"
#include "output/view/ViewDispatcher.h"
#include "platform/Workbook.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

using namespace Module1;

namespace {

class FrmDykbAddedPeriodsTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gFileFolder = tempDir.path() + QLatin1Char('/'); // the exported workbooks, not beside the demo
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

    FrmDykb& openForTimetables()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }

    // Picks the number of blank periods on the "附加" page as the user does, then goes back to the first
    // page.
    static void addPeriods(FrmDykb& w, int count)
    {
        w.tabDykb()->setCurrentIndex(1);
        w.TabDykb_Click();
        QComboBox* added = w.attachments().cmbZjkkjs();
        ASSERT_TRUE(added->isEnabled() && added->isVisible());
        added->setCurrentIndex(added->findText(QString::number(count)));
        ASSERT_EQ(added->currentText(), QString::number(count));
        emit added->activated(added->currentIndex());
        w.tabDykb()->setCurrentIndex(0);
        w.TabDykb_Click();
    }

    static QStringList lines(QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text.split(u'\n');
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };
};

TEST_F(FrmDykbAddedPeriodsTest, EveryKindShowsTheAddedPeriodsInBothArrangements)
{
    FrmDykb& w = openForTimetables();
    QComboBox* kinds = w.itemLists().cmbKbzl();
    const QString added = NumberZeroPadded(2, gPeriodsPerDay + 1) + NumberZeroPadded(2, gPeriodsPerDay + 2);
    for (int kind : { 0, 1, 2, 3, 4, 5, 6, 7 }) {
        for (int arrangement : { 0, 1 }) {
            SCOPED_TRACE(QStringLiteral("kind %1, arrangement %2").arg(kind).arg(arrangement).toStdString());
            kinds->setCurrentIndex(kind);
            QCoreApplication::processEvents();
            w.format().optPl()[static_cast<std::size_t>(arrangement)]->setChecked(true);
            w.Pl = arrangement;
            w.paper().txtZk()->setText(QStringLiteral("200"));
            // One row of tables a page: teacher and room cells name the class on a second line.
            w.paper().cmbMyps()->setCurrentIndex(0);
            addPeriods(w, 2);
            dialogs->prompts.clear();
            w.toolbarButton(1)->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(w.view().mSelectedPeriods.endsWith(added)) << w.view().mSelectedPeriods.toStdString();
            const QString preview = w.richTextBoxZb()->text();
            ASSERT_FALSE(preview.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
            int width = -1;
            for (const QString& line : lines(preview)) {
                if (!line.contains(u'┃') || line.contains(u'┏'))
                    continue;
                if (width < 0)
                    width = static_cast<int>(line.size());
                EXPECT_EQ(line.size(), width) << line.toStdString();
            }
        }
    }
}

// The worksheets of the class, teacher and school tables with the added periods, made on copies of the
// window's state as the export makes them.
TEST_F(FrmDykbAddedPeriodsTest, WorksheetsTakeTheAddedPeriods)
{
    FrmDykb& w = openForTimetables();
    addPeriods(w, 2);
    struct Case {
        int kind, arrangement;
        bool tooWide; // the teachers' sheets across are wider than the paper: the export asks to go on
    };
    for (const Case& c : { Case { 0, 0, false }, Case { 0, 1, false }, Case { 1, 0, false },
             Case { 1, 1, true }, Case { 6, 0, false }, Case { 6, 1, false } }) {
        SCOPED_TRACE(QStringLiteral("kind %1, arrangement %2").arg(c.kind).arg(c.arrangement).toStdString());
        output::PrintWindowState s = w.options();
        output::PrintViewState v = w.view();
        s.Kbzl = c.kind;
        s.Pl = c.arrangement;
        testkit::RecordingPrintWindow recording(s, v);
        gOutputToExcel = 1;
        EndFailedExcelExport(); // no workbook left from the case before
        dialogs->prompts.clear();
        if (c.tooWide)
            dialogs->answerYes();
        output::Bxxq(s, v);
        output::collectPeriods(s, v);
        output::readCellChoices(s, v);
        output::Ck(s, v, recording);
        gOutputToExcel = 0;
        EXPECT_TRUE(dialogs->allAnswersUsed());
        EXPECT_EQ(v.mSelectedPeriodCount, gPeriodsPerDay + 2);
        EXPECT_TRUE(gExcelWorkbook) << dialogs->texts().join(u'\n').toStdString();
        if (!gExcelWorkbook)
            continue;
        // The label of the day's last period, then those of the added ones: below it with the periods
        // down, after it with the periods across.
        const platform::Worksheet& sheet = gExcelWorkbook->sheet(1);
        const platform::CellRange used = sheet.usedRange();
        const QString last = QString::number(gPeriodsPerDay);
        bool found = false;
        for (int r = used.firstRow; r <= used.lastRow && !found; ++r)
            for (int col = used.firstColumn; col <= used.lastColumn && !found; ++col) {
                if (sheet.text(r, col) != last)
                    continue;
                found = true;
                for (int k = 1; k <= 2; ++k)
                    EXPECT_EQ(sheet.text(c.arrangement == 0 ? r + k : r, c.arrangement == 0 ? col : col + k),
                        QString::number(gPeriodsPerDay + k))
                        << r << "," << col;
            }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(QDir(QStringLiteral(KELVORA_DEMO_DIR "/demo")).entryList({ QStringLiteral("*.xlsx") }),
        QStringList());
}

} // namespace
