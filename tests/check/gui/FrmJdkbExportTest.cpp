// The floating timetable window's export button on the demonstration school: a teacher's week, a class's
// week and master tables of every kind and layout exported, saved, opened and read back.
#include "check/FloatingCells.h"
#include "check/FloatingExport.h"
#include "check/FloatingWindowLink.h"
#include "check/MasterTable.h"
#include "check/gui/FrmJdkb.h"

#include "SchoolFiles.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>

using namespace Module1;

namespace {

// Drives the export button of a real FrmJdkb window and compares the saved workbook with the grid
// on screen. SetUp loads the school, sizes the session tables and rebuilds the teacher and room
// timetables before a test opens a window. A file opener put in by SetUp only records each path,
// so pressExport can read the file back into the fixture's book and return its first sheet. The
// tests then compare titles, cells, column widths or merged ranges with values worked out from the
// model and the window's controls.
class FrmJdkbExportTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        platform::installFontSubstitutions();
        platform::Forms::setModalBlocking(false);
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        // A failure here leaves SetUp at once; the test body is then skipped, but TearDown still
        // runs.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        schedule::DimensionSessionTables(session);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        check::registerFloatingWindow();
        gTimetableLayer = 1;
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gWizardBeepMute = 1;
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        platform::Forms::unloadAll();
        // Deferred deletions still queued run here, before the window link is reset and the base
        // class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        check::floatingWindow() = {};
        // The opener set in SetUp captures this fixture, so it must not stay installed after the
        // test ends.
        platform::setFileOpener({});
        ModelTest::TearDown();
    }
    // Presses the export button and reads the workbook it saved and opened.
    const platform::Worksheet& pressExport(FrmJdkb& w)
    {
        // Emptied first, so that the size check below counts the files opened by this press alone.
        opened.clear();
        EXPECT_TRUE(w.CmdDc->isEnabled());
        w.CmdDc->click();
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(gExcelBusy, 0);
        // Static because the function returns a reference: the stand-by sheet has to outlive the
        // call when nothing was opened or the file could not be read.
        static const platform::Worksheet empty;
        if (opened.isEmpty())
            return empty;
        QString error;
        // The returned sheet lives in book, so it is good only until the next press replaces the
        // workbook. Finish with one sheet before exporting again.
        book = platform::readXlsx(opened.front(), &error);
        EXPECT_TRUE(book) << error.toStdString();
        return book ? book->sheet(1) : empty;
    }
    static void saveScreenshot(QWidget& w, const QString& name)
    {
        QCoreApplication::processEvents();
        // The picture is written beside the test executable; the events processed first let
        // pending layout settle.
        EXPECT_TRUE(w.grab().toImage().save(QCoreApplication::applicationDirPath() + '/' + name));
    }
    // Every grid cell, trimmed, at (r + 2, c + 1).
    static void expectWeekCells(const platform::Worksheet& sheet, const platform::TimetableGrid& g)
    {
        int wrong = 0, filled = 0;
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) {
                const QString text = platform::Trim(g.textMatrix(r, c));
                // Sheet row 1 holds the title, so the grid starts in row 2: grid cell (0, 0) is
                // sheet cell (2, 1), and (1, 1) is (3, 2).
                wrong += sheet.text(r + 2, c + 1) == text ? 0 : 1;
                // Counts only cells outside the heading row and column, so an empty grid matching
                // an empty sheet still fails.
                filled += r > 0 && c > 0 && !text.isEmpty() ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(filled, 0);
    }

    QStringList opened;
    std::shared_ptr<platform::Workbook> book;
    // Members are initialised in declaration order, so session and view must stand before store,
    // which is constructed from them.
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

TEST_F(FrmJdkbExportTest, ATeachersWeekAndAClasssWeek)
{
    // Finds the first teacher with an entry above 9 in layer 1. Only the outer loop stops on a
    // find; the inner ones run on but can only assign the same number again.
    int teacher = 0;
    for (int t = 1; t <= gTeacherCount && !teacher; ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                if (platform::Val(gTeacherTimetable(1, d, p, t)) > 9)
                    teacher = t;
    ASSERT_GT(teacher, 0);
    gSavedOperationMode = QStringLiteral("查班");
    gOperationMode = QStringLiteral("查师");
    gCurrentGridIndex = 1;
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    for (int t = 1; t <= gTeacherCount; ++t)
        w.List1->addItem(NumberZeroPadded(3, t) + gTeacherNames(0, t));
    // The list was filled from teacher 1 upward and its rows count from 0, so teacher 12 is in row
    // 11.
    w.List1->setCurrentRow(teacher - 1);
    ASSERT_EQ(w.Frame1->title(), QStringLiteral("教师"));
    const platform::Worksheet& sheet = pressExport(w);
    EXPECT_EQ(sheet.text(1, 1), platform::TrimRight(gSchoolShortName) + w.FraJdkb->title());
    expectWeekCells(sheet, *w.MSFG);
    // Sheet column 2 is the first column after the headings. Its width is twice the value taken
    // from the three name widths, so 5 gives 10. The class week below uses the teacher name width
    // in place of the class name width.
    const int V = MaxOfThree(gRoomNameWidth, gCourseNameWidth, gClassNameWidth);
    EXPECT_NEAR(sheet.columnWidth(2), 2 * V, 0.1);
    EXPECT_TRUE(opened.front().contains(platform::TrimRight(gSchoolShortName)));
    saveScreenshot(w, QStringLiteral("jdkb-export-teacher.png"));
    w.close();
    // Lets the closed window's deferred deletion run before the same form type is shown again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    gSavedOperationMode = QStringLiteral("人班");
    gOperationMode = QStringLiteral("查班");
    gCurrentGridIndex = 0;
    FrmJdkb& c = platform::Forms::show<FrmJdkb>();
    // The class grid's title click chooses the class.
    check::floatingWindow().chooseListItem(0);
    ASSERT_EQ(c.Frame1->title(), QStringLiteral("班级"));
    const platform::Worksheet& classSheet = pressExport(c);
    EXPECT_EQ(classSheet.text(1, 1), platform::TrimRight(gSchoolShortName) + c.FraJdkb->title());
    expectWeekCells(classSheet, *c.MSFG);
    EXPECT_NEAR(
        classSheet.columnWidth(2), 2 * MaxOfThree(gRoomNameWidth, gTeacherNameWidth, gCourseNameWidth), 0.1);
}

TEST_F(FrmJdkbExportTest, MasterTablesOfEveryKindAndLayout)
{
    // A start year of 2024 gives "２４～２５学年度全校": the last two digits of that year and of the next.
    const int year = int(platform::Val(gSchoolYearStartDate.left(4)));
    const QString schoolYear = FullWidthNumberBlankPadded(4, year).right(2) + QStringLiteral("～")
        + FullWidthNumberBlankPadded(4, year + 1).right(2) + QStringLiteral("学年度全校");
    // Classes, teachers and rooms each appear twice, once with H and once with S, and once with 1
    // and once with 2.
    const char16_t* words[] = { u"查班级总表1H", u"查班级总表2S", u"查教师总表2H", u"查教师总表1S",
        u"查教室总表1H", u"查教室总表2S" };
    for (const char16_t* word16 : words) {
        const QString word = QString::fromUtf16(word16);
        gOperationMode = QStringLiteral("查班");
        check::floatingWindow().openMasterTable(word);
        FrmJdkb* w = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(w, nullptr);
        // Must be set before the export; the same box is read again below when the expected text
        // is cut.
        if (word == u"查班级总表2S")
            w->ChkFjs->setChecked(false); // the course and the room only
        const platform::Worksheet& sheet = pressExport(*w);
        EXPECT_EQ(sheet.text(1, 1),
            platform::TrimRight(gSchoolFullName) + schoolYear + word.mid(1, 2) + QStringLiteral("总课表"))
            << word.toStdString();
        const check::MasterKind kind = check::masterKind(word);
        const bool classes = kind.lines == check::MasterKind::Classes;
        const int lines = classes                       ? gTotalClassCount
            : kind.lines == check::MasterKind::Teachers ? gTeacherCount
                                                        : gRoomCount;
        // Last column of the merged title. With lines in rows, 5 days of 8 periods give 42; with
        // lines in columns, 30 classes give 33.
        const int last = kind.byRows ? gDaysPerWeek * gPeriodsPerDay + 2 : lines + 3;
        EXPECT_EQ(sheet.mergeArea(1, 1), platform::CellRange(1, 1, 1, last)) << word.toStdString();
        // The first line's lessons, as the grid shows them (cut where the boxes say).
        const int firstLine = kind.byRows ? 3 : 4;
        check::FloatingView view;
        view.mode = word;
        int wrong = 0, lessons = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= gPeriodsPerDay; ++k) {
                const int p = check::masterPeriodIndex(kind, d, k);
                // By rows, the first line is grid row 3 and the periods run across; otherwise it
                // is grid column 4 and they run down.
                const int r = kind.byRows ? firstLine : p, c = kind.byRows ? p : firstLine;
                QString text = w->MSFG->textMatrix(r, c);
                if (kind.fullTexts) {
                    const int width = check::HGkd(view);
                    // The last two arguments say which parts to keep. Classes follow ChkFjs and
                    // whether the school has rooms, teachers follow ChkFJshi for the last one, and
                    // rooms keep both.
                    text = check::cutFullText(text, width, classes ? w->ChkFjs->isChecked() : true,
                        classes                                         ? gRoomCount > 0
                            : kind.lines == check::MasterKind::Teachers ? w->ChkFJshi->isChecked()
                                                                        : true);
                }
                // Teacher and room tables laid out by rows sit one column further right in the
                // sheet: grid (3, 5) is read from (5, 6), but from (5, 5) for classes.
                const int column = !classes && kind.byRows ? c + 1 : c;
                wrong += sheet.text(r + 2, column) == platform::TrimRight(text) ? 0 : 1;
                lessons += platform::TrimRight(text).isEmpty() ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << word.toStdString();
        // Guards against a first line without lessons, where blank would match blank.
        EXPECT_GT(lessons, 0) << word.toStdString();
        if (word == u"查班级总表2S" || word == u"查教师总表1S")
            saveScreenshot(*w, QStringLiteral("jdkb-export-%1.png").arg(word.right(2)));
        // Closed and deleted on each pass, so that the next find returns the window opened for the
        // next word.
        check::floatingWindow().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
