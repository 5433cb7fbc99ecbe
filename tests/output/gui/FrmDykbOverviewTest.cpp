// The teacher and room overviews and the teacher statistics as a user meets them in the print-and-export
// window on the demonstration school: "课表" / "教师总表" (then "教室总表"), "全部", both arrangements,
// "查看"; the preview is what the builders make of the same choice, every line of a block one width;
// the statistics boxes of the advanced layout give one row of counts per teacher; "导出" saves the
// overview's workbook, which reads back with a line per teacher and its merges.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewChoices.h"
#include "platform/FileOpener.h"
#include "platform/TextGrid.h"
#include "platform/VbNumbers.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "support/RecordingPrintWindow.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

using namespace Module1;

namespace {

// Sets the demonstration school up anew for each test. A test calls openForTimetables, then
// choose, then view; coreView builds the same text from copies of the window's state, so the path
// through the controls can be compared with the builders alone.
class FrmDykbOverviewTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The bounds are read as they stand after the load, so these lines have to follow
        // LoadSchoolFiles and come before RebuildClassIndexes, which works on the resized arrays.
        gClassCourseTeacherIndex.redimPreserve(
            { { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redimPreserve({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redimPreserve({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        // Set after the load, so that files named from these paths land in the temporary folder
        // and not in the demonstration directory.
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        // Records the path and reports success, so an export starts no outside program and the
        // test learns which file to read back. The lambda holds this fixture, which is why
        // TearDown has to replace it.
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        // The window goes first, while the school and the link it was opened through are still in
        // place.
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        platform::setFileOpener({});
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    FrmDykb& openForTimetables()
    {
        gOperationMode = QStringLiteral("查班");
        // EXPECT and not ASSERT, because the ASSERT forms return void and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }

    static void choose(FrmDykb& w, int kind, int arrangement)
    {
        // The kind comes first and its events are processed, because its handler rearranges the
        // format page that the next line sets.
        w.itemLists().cmbKbzl()->setCurrentIndex(kind);
        QCoreApplication::processEvents();
        w.format().optPl()[static_cast<std::size_t>(arrangement)]->setChecked(true);
        // setChecked emits no click, and nothing at all when the button is already on, so the
        // field is also set by hand.
        w.Pl = arrangement;
        w.paper().txtZk()->setText(QStringLiteral("90"));
    }

    static QString view(FrmDykb& w)
    {
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        return w.richTextBoxZb()->text();
    }

    // The same view made on copies of the window's state, without the window.
    static QString coreView(FrmDykb& w)
    {
        // Working on copies keeps the run from changing what the window itself will view next. The
        // operation mode is global and not covered by the copies, so it is saved before and put
        // back after.
        output::PrintWindowState s = w.options();
        output::PrintViewState v = w.view();
        testkit::RecordingPrintWindow recording(s, v);
        const QString mode = gOperationMode;
        // These three prepare s and v from the choices, so they have to run before Ck builds the
        // text from them.
        output::Bxxq(s, v);
        output::collectPeriods(s, v);
        output::readCellChoices(s, v);
        output::Ck(s, v, recording);
        gOperationMode = mode;
        return recording.preview;
    }

    static QStringList lines(QString text)
    {
        // Both line endings become one, so texts that differ only in "\r\n" against "\n" compare
        // equal. A final line end leaves an empty last entry.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text.split(u'\n');
    }

    // Every block (top rule to bottom rule) of one display width; the number of blocks.
    static int blocksOfOneWidth(const QString& text)
    {
        int blocks = 0, width = -1;
        bool inside = false;
        for (const QString& line : lines(text)) {
            // Each top rule sets the width afresh: two blocks may differ from each other, but the
            // lines inside one may not.
            if (line.contains(u'┏')) {
                inside = true;
                width = platform::textgrid::columns(line);
                ++blocks;
            }
            // Titles and notes outside the frame have lengths of their own and are not measured.
            if (!inside)
                continue;
            EXPECT_EQ(platform::textgrid::columns(line), width) << line.toStdString();
            // Tested after the width, so that the bottom rule is measured too.
            if (line.contains(u'┗'))
                inside = false;
        }
        return blocks;
    }

    // Paths handed to the file opener since the list was last cleared.
    QStringList opened;
};

TEST_F(FrmDykbOverviewTest, TeacherAndRoomOverviewsInBothArrangements)
{
    FrmDykb& w = openForTimetables();
    for (int kind : { 4, 5 })
        for (int arrangement : { 1, 0 }) {
            SCOPED_TRACE(QStringLiteral("kind %1, arrangement %2").arg(kind).arg(arrangement).toStdString());
            choose(w, kind, arrangement);
            dialogs->prompts.clear();
            // Taken before the window's own view, so both start from the state that choose left.
            const QString core = coreView(w);
            const QString preview = view(w);
            ASSERT_FALSE(preview.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
            // Compared inside EXPECT_TRUE, so a failure does not print both complete tables.
            EXPECT_TRUE(lines(preview) == lines(core));
            EXPECT_GE(blocksOfOneWidth(preview), 1);
            if (kind == 5) {
                for (const char* room : { "微机室", "音乐室", "美术室" })
                    EXPECT_TRUE(preview.contains(QString::fromUtf8(room))) << room;
            } else {
                for (int t = 1; t <= gTeacherCount; ++t) {
                    // Only teachers with lessons are required to appear; the preview is not
                    // checked for the others.
                    if (gTeacherLessonCount[t] > 0) {
                        EXPECT_TRUE(preview.contains(platform::TrimHalfWidthRight(gTeacherNames(0, t)))) << t;
                    }
                }
            }
            // One picture per kind: the file name does not carry the arrangement, so a second one
            // would overwrite the first.
            if (arrangement == 1)
                saveScreenshot(w, QStringLiteral("FrmDykb_overview_kind%1.png").arg(kind));
        }
}

TEST_F(FrmDykbOverviewTest, LessonStatisticsOfTheTeacherOverview)
{
    FrmDykb& w = openForTimetables();
    choose(w, 4, 1);
    w.itemLists().chkGtykjstj()->click();
    QCoreApplication::processEvents();
    dialogs->prompts.clear();
    const QString preview = view(w);
    ASSERT_TRUE(preview.contains(QStringLiteral("各天有课节数统计表")))
        << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(blocksOfOneWidth(preview), 1);
    // One row of counts per teacher with lessons; its total counts his lessons of the week.
    int rows = 0;
    // Header lines also begin with the thick border but name the weekdays; what remains are the
    // rows of counts.
    for (const QString& line : lines(preview))
        if (line.startsWith(QStringLiteral("┃")) && !line.contains(QStringLiteral("星期")))
            ++rows;
    int teachers = 0;
    for (int t = 1; t <= gTeacherCount; ++t) {
        int lessons = 0;
        // Counted again from layer 1 of the timetable itself, independently of the statistics: an
        // entry of ten or more characters is a lesson, a shorter one is free time.
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                lessons += gTeacherTimetable(1, d, p, t).size() >= 10 ? 1 : 0;
        if (lessons == 0)
            continue;
        ++teachers;
        // The total is sought as the last cell of a line: the padded number, the right border,
        // then either line ending.
        EXPECT_TRUE(preview.contains(FullWidthNumberBlankPadded(2, lessons) + QStringLiteral("┃\r\n"))
            || preview.contains(FullWidthNumberBlankPadded(2, lessons) + QStringLiteral("┃\n")))
            << t << " " << lessons;
    }
    EXPECT_EQ(rows, teachers);
    saveScreenshot(w, QStringLiteral("FrmDykb_overview_statistics.png"));

    // Clicked only if still ticked, since a click on an unticked box would turn the first
    // statistics on again and add a second block.
    if (w.itemLists().chkGtykjstj()->isChecked())
        w.itemLists().chkGtykjstj()->click();
    w.itemLists().chkGjyktstj()->click();
    ASSERT_TRUE(w.itemLists().chkGjyktstj()->isChecked());
    QCoreApplication::processEvents();
    const QString periods = view(w);
    EXPECT_TRUE(periods.contains(QStringLiteral("各节有课天数统计表")));
    EXPECT_EQ(blocksOfOneWidth(periods), 1);
}

TEST_F(FrmDykbOverviewTest, ExportedOverviewReadsBack)
{
    FrmDykb& w = openForTimetables();
    for (int arrangement : { 1, 0 }) {
        SCOPED_TRACE(arrangement);
        choose(w, 4, arrangement);
        w.optDyfs()[1]->setChecked(true);
        w.OptDyfs_Click(1);
        // Emptied for each arrangement, so that exactly one path is expected after "导出" in the
        // second round as well.
        opened.clear();
        w.toolbarButton(3)->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
        QString error;
        const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0], &error);
        ASSERT_TRUE(book) << error.toStdString();
        const platform::Worksheet& sheet = *book->sheetRef(1);
        int named = 0;
        sheet.forEachCell([&](int row, int column, const platform::Cell& c) {
            // With arrangement 1 the teachers run down column 1 below row 5; with 0 they run along
            // row 3 to the right of column 3. Only the first two characters of the name are
            // compared, so a cell holding just its beginning counts.
            if ((arrangement == 1 ? column == 1 && row > 5 : row == 3 && column > 3)
                && c.value.text.contains(platform::TrimHalfWidthRight(gTeacherNames(0, 1)).left(2)))
                ++named;
        });
        EXPECT_GE(named, 1);
        EXPECT_FALSE(sheet.merges().isEmpty());
        // Back to the first output method, so that the next round again changes to worksheets.
        w.optDyfs()[0]->setChecked(true);
        w.OptDyfs_Click(0);
    }
}

} // namespace
