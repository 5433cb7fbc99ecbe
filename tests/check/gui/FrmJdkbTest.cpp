// The floating timetable window driven offscreen on the demonstration school: a teacher's week with its
// display controls and closing, the unload's mode word, and the twelve master tables opened as the
// scheduling window opens them, with their colour options.
#include "check/gui/FrmJdkb.h"
#include "check/FloatingCaption.h"
#include "check/FloatingClicks.h"
#include "check/FloatingSwap.h"
#include "check/FloatingWindowLink.h"
#include "check/MasterTable.h"

#include "SchoolFiles.h"
#include "changes/RecordFiles.h"
#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/RecordReplay.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "shell/gui/FrmXtsz.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>

using namespace Module1;

namespace {

class FrmJdkbTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        platform::installFontSubstitutions();
        platform::Forms::setModalBlocking(false);
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        ASSERT_TRUE(loaded.timetableRead);
        schedule::DimensionSessionTables(session);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        check::registerFloatingWindow();
        check::floatingWindowHost().layerShown = [this] { return schedulingLayer; };
        check::floatingWindowHost().enableGridTitles = [this] { ++titlesEnabled; };
        gTimetableLayer = 1;
    }
    void TearDown() override
    {
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        check::floatingWindow() = {};
        check::floatingWindowHost() = {};
        ModelTest::TearDown();
    }
    static void saveScreenshot(QWidget& w, const QString& name)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().toImage().save(QCoreApplication::applicationDirPath() + '/' + name));
    }
    static int teacherWithLessons()
    {
        for (int t = 1; t <= gTeacherCount; ++t)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    if (platform::Val(gTeacherTimetable(1, d, p, t)) > 9)
                        return t;
        return 0;
    }
    // The grid holds exactly what the master-table model says.
    static void expectGridIsModel(
        const platform::TimetableGrid& g, const check::MasterTable& t, const QString& what)
    {
        ASSERT_EQ(g.rows(), t.rows) << what.toStdString();
        ASSERT_EQ(g.cols(), t.cols) << what.toStdString();
        EXPECT_EQ(g.fixedRows(), t.fixedRows) << what.toStdString();
        EXPECT_EQ(g.fixedCols(), t.fixedCols) << what.toStdString();
        int wrong = 0;
        for (int r = 0; r < t.rows; ++r) {
            wrong += g.mergeRow(r) != t.mergeRow[size_t(r)] ? 1 : 0;
            for (int c = 0; c < t.cols; ++c)
                wrong += g.textMatrix(r, c) != t.textAt(r, c) || g.cellBackColor(r, c) != t.backAt(r, c)
                        || g.cellForeColor(r, c) != t.foreAt(r, c)
                    ? 1
                    : 0;
        }
        for (int c = 0; c < t.cols; ++c)
            wrong += g.mergeCol(c) != t.mergeCol[size_t(c)] ? 1 : 0;
        EXPECT_EQ(wrong, 0) << what.toStdString();
    }

    // The window opened by a title click on grid `grid` ("查师"), every teacher listed, `teacher` chosen.
    static FrmJdkb& openTeacherWeek(int teacher, int grid)
    {
        gSavedOperationMode = QStringLiteral("查班");
        gOperationMode = QStringLiteral("查师");
        gCurrentGridIndex = grid;
        FrmJdkb& w = platform::Forms::show<FrmJdkb>();
        for (int t = 1; t <= gTeacherCount; ++t)
            w.List1->addItem(NumberZeroPadded(3, t) + gTeacherNames(0, t));
        w.List1->setCurrentRow(teacher - 1);
        return w;
    }

    int schedulingLayer = 1;
    int titlesEnabled = 0;
    // The scheduling window's timetables, as the swaps reach them.
    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
};

} // namespace

TEST_F(FrmJdkbTest, TeacherWeekWithItsControls)
{
    const int teacher = teacherWithLessons();
    ASSERT_GT(teacher, 0);
    gSavedOperationMode = QStringLiteral("查班");
    gOperationMode = QStringLiteral("查师");
    gCurrentGridIndex = 1;
    gSelectedTeacherOrRoomCode = teacher;
    // A temporary change of one of the teacher's lessons.
    int changedDay = 0, changedPeriod = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && !changedDay; ++d)
        for (int p = 1; p <= gPeriodsPerDay && !changedDay; ++p)
            if (platform::Val(gTeacherTimetable(1, d, p, teacher)) > 9) {
                gTeacherTimetable(2, d, p, teacher) = QString();
                changedDay = d;
                changedPeriod = p;
            }

    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    EXPECT_EQ(gPrintHintFlag, 0);
    EXPECT_FALSE(w.OptYsbs[0]->isVisible());
    EXPECT_EQ(w.cellTextColours[2], 255);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("文件名：") + gTimetablePath);
    const bool periodsDown = gTimetableOrientation != 1;
    EXPECT_EQ(w.MSFG->rows(), periodsDown ? gPeriodsPerDay + 1 : gDaysPerWeek + 1);
    EXPECT_EQ(w.MSFG->cols(), periodsDown ? gDaysPerWeek + 1 : gPeriodsPerDay + 1);
    EXPECT_EQ(w.MSFG->cellBackColor(periodsDown ? 1 : 0, periodsDown ? 0 : 1), check::periodHalfDayColour(1));
    EXPECT_TRUE(w.OptXm->isVisible());

    // The teacher's week in full colour, as the model writes it.
    w.Frame1->setTitle(QStringLiteral("教师"));
    w.Xsjdkbyzk();
    EXPECT_TRUE(w.MSFG->isVisible());
    check::FloatingView v;
    v.mode = gOperationMode;
    v.currentGridIndex = gCurrentGridIndex;
    v.listFrameCaption = QStringLiteral("教师");
    check::CellColourTable table;
    for (const check::WeekCell& c : check::teacherOrRoomWeek(v, w.cellWidth, teacher, table)) {
        const check::GridPlace at = check::singleWeekPlace(c.day, c.period);
        EXPECT_EQ(w.MSFG->textMatrix(at.row, at.col), c.text);
        EXPECT_EQ(w.MSFG->cellBackColor(at.row, at.col), c.back);
        EXPECT_EQ(w.MSFG->cellForeColor(at.row, at.col), c.fore);
    }
    saveScreenshot(w, QStringLiteral("jdkb-teacher-full.png"));

    // Plain colour through the check box: the changed cell light cyan on the long-term layer.
    const check::GridPlace changed = check::singleWeekPlace(changedDay, changedPeriod);
    w.ChkCsxs->setChecked(false);
    EXPECT_EQ(w.MSFG->cellBackColor(changed.row, changed.col), 16777152);
    const QString longTermText = w.MSFG->textMatrix(changed.row, changed.col);
    saveScreenshot(w, QStringLiteral("jdkb-teacher-plain.png"));
    // "临时": the layer changes and the cell shows the temporary text, coloured as before.
    w.LstCqls->setCurrentRow(1);
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_NE(w.MSFG->textMatrix(changed.row, changed.col), longTermText);
    EXPECT_EQ(w.MSFG->cellBackColor(changed.row, changed.col), 16777152);
    saveScreenshot(w, QStringLiteral("jdkb-teacher-temporary.png"));

    // The list by name, then by code: code order, the names keep their padding.
    QStringList items;
    for (int t = 1; t <= gTeacherCount; ++t)
        items << NumberZeroPadded(3, t) + platform::TrimRight(gTeacherNames(0, t));
    w.List1->addItems(items);
    w.OptXm->setChecked(true);
    ASSERT_EQ(w.List1->count(), items.size());
    EXPECT_EQ(w.List1->item(0)->text().size(), 3 + gTeacherNameWidth);
    w.OptDm->setChecked(true);
    for (int i = 0; i < w.List1->count(); ++i)
        EXPECT_EQ(w.List1->item(i)->text().left(3), NumberZeroPadded(3, i + 1));

    // 关 闭: the mode word back, the titles enabled, the scheduling window's layer in force again.
    w.swapState = QStringLiteral("调课");
    gPrintHintFlag = 0;
    w.CmdGb->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJdkb>());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(titlesEnabled, 1);
    EXPECT_EQ(gTimetableLayer, 1);
    EXPECT_EQ(gPrintHintFlag, 1);
}

TEST_F(FrmJdkbTest, ClassWeekInBothSchemes)
{
    gSavedOperationMode = QStringLiteral("人班");
    gOperationMode = QStringLiteral("查班");
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    w.Frame1->setTitle(QStringLiteral("班级"));
    w.List1->addItem(NumberZeroPadded(2, gFirstGrade) + QStringLiteral("01") + gClassNames(gFirstGrade, 1));
    w.List1->setCurrentRow(0);
    w.FraJdkb->setTitle(gClassNames(gFirstGrade, 1));
    w.Xsjdkbyzk();
    int filled = 0;
    for (int r = 1; r < w.MSFG->rows(); ++r)
        for (int c = 1; c < w.MSFG->cols(); ++c)
            filled += platform::Trim(w.MSFG->textMatrix(r, c)).isEmpty() ? 0 : 1;
    EXPECT_GT(filled, gPeriodsPerDay);
    saveScreenshot(w, QStringLiteral("jdkb-class-full.png"));
    w.ChkCsxs->setChecked(false);
    saveScreenshot(w, QStringLiteral("jdkb-class-plain.png"));
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
}

TEST_F(FrmJdkbTest, UnloadGivesTheModeWordBackForViewingModes)
{
    struct {
        const char16_t* mode;
        bool restored;
    } cases[] = { { u"查室", true }, { u"查师", true }, { u"查班", true }, { u"不排", true },
        { u"查教师总表1H", true }, { u"多师", false }, { u"多班", false } };
    for (const auto& c : cases) {
        gSavedOperationMode = QStringLiteral("人班");
        gOperationMode = QString::fromUtf16(c.mode);
        schedulingLayer = 2;
        platform::Forms::show<FrmJdkb>();
        check::floatingWindow().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(gOperationMode, c.restored ? QStringLiteral("人班") : QString::fromUtf16(c.mode))
            << QString::fromUtf16(c.mode).toStdString();
        EXPECT_EQ(gTimetableLayer, 2);
        gTimetableLayer = 1;
    }
}

TEST_F(FrmJdkbTest, MasterModesOnlySetTheLayer)
{
    gOperationMode = QStringLiteral("人班");
    check::floatingWindow().openMasterTable(QStringLiteral("查教师总表1H"));
    FrmJdkb* w = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(w, nullptr);
    const QString before = w->MSFG->textMatrix(3, 2);
    w->LstCqls->setCurrentRow(1);
    EXPECT_EQ(gTimetableLayer, 2);
    EXPECT_EQ(w->MSFG->textMatrix(3, 2), before);
    EXPECT_TRUE(w->MSFG->redraw());
    EXPECT_FALSE(w->MSFG->isHidden());
    // The list order does nothing either.
    w->List1->addItems({ QStringLiteral("002乙"), QStringLiteral("001甲") });
    w->OptXm->setChecked(true);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("002乙"));
}

TEST_F(FrmJdkbTest, TheTwelveMasterTables)
{
    for (const QString& word : check::masterTableWords()) {
        gOperationMode = QStringLiteral("查班");
        gPrintHintFlag = 0;
        schedulingLayer = 1;
        check::floatingWindow().openMasterTable(word);
        FrmJdkb* w = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(w, nullptr) << word.toStdString();
        const bool classes = word.startsWith(u"查班级");
        EXPECT_EQ(gPrintHintFlag, 1);
        EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
        EXPECT_FALSE(w->CmdGb->isVisible());
        EXPECT_FALSE(w->LstCqls->isVisible());
        EXPECT_EQ(w->OptYsbs[0]->isVisible(), classes);
        EXPECT_EQ(w->OptYsbs[1]->isVisible(), classes);
        EXPECT_TRUE(w->OptYsbs[3]->isVisible());
        EXPECT_EQ(w->colourOption(), classes ? 0 : 2);
        EXPECT_EQ(w->CmdDk->isVisible(), classes);
        expectGridIsModel(*w->MSFG, check::buildMasterTable(word, 1, w->colourOption()), word);
        if (classes) {
            EXPECT_EQ(w->masterTableVertical, word.endsWith(u'S') ? 1 : 0);
            w->OptYsbs[1]->setChecked(true);
            expectGridIsModel(
                *w->MSFG, check::buildMasterTable(word, 1, 1), word + QStringLiteral(" option 1"));
            EXPECT_FALSE(w->OptYsbs[2]->isEnabled());
            EXPECT_EQ(w->MSFG->mergeCells(), platform::TimetableGrid::Merge::RestrictAll);
            w->OptYsbs[0]->setChecked(true);
            EXPECT_TRUE(w->OptYsbs[2]->isEnabled());
            expectGridIsModel(
                *w->MSFG, check::buildMasterTable(word, 1, 0), word + QStringLiteral(" option 0"));
        }
        if (word == u"查班级总表2H" || word == u"查教师总表1S" || word == u"查教室总表2S")
            saveScreenshot(*w,
                QStringLiteral("jdkb-master-%1%2.png")
                    .arg(classes                         ? u"class"
                            : word.startsWith(u"查教师") ? u"teacher"
                                                         : u"room")
                    .arg(word.right(2)));
        w->OptYsbs[3]->setChecked(true);
        EXPECT_TRUE(w->FraJdkb->title().endsWith(
            QStringLiteral("总课表　在某列单击，就按该列的各课程升序排列。蓝字表示有临时调课。")));
        w->OptYsbs[2]->setChecked(true);
        EXPECT_TRUE(w->FraJdkb->title().contains(QStringLiteral("该列或行变黑底色")));
        check::floatingWindow().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(gOperationMode, QStringLiteral("查班")) << word.toStdString();
    }
}

TEST_F(FrmJdkbTest, RestoringAClassLine)
{
    check::floatingWindow().openMasterTable(QStringLiteral("查班级总表1H"));
    FrmJdkb& w = *platform::Forms::find<FrmJdkb>();
    const check::MasterKind kind = check::masterKind(gOperationMode);
    // A swap's marks on the first class's line, then its display restored.
    for (int c = 3; c < w.MSFG->cols(); ++c) {
        w.MSFG->setCellBackColor(3, c, 65535);
        w.MSFG->setCellForeColor(3, c, 255);
    }
    w.MSFG->setRow(3);
    w.Hfbbxs(gFirstGrade, 1);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const int c = check::masterPeriodIndex(kind, d, k);
            EXPECT_EQ(w.MSFG->cellBackColor(3, c), check::periodHalfDayColour(k));
            const bool unified = platform::Mid(gClassTimetable(1, d, k, gFirstGrade, 1), 10, 1) > u"4";
            EXPECT_EQ(w.MSFG->cellForeColor(3, c), unified ? 32768 : int(0x80000008u));
        }
    // The next class's line is left as it was.
    EXPECT_EQ(w.MSFG->cellBackColor(4, 3), check::periodHalfDayColour(1));
}

TEST_F(FrmJdkbTest, LoadListsTheClassesForClassViewsAndTheListShowsTheItemChosen)
{
    struct {
        const char16_t* mode;
        const char16_t* saved;
        int grid;
        bool classes;
    } cases[] = { { u"查班", u"", 0, true }, { u"查师", u"", 0, false }, { u"查室", u"", 0, false },
        { u"查师", u"查班", 1, false }, { u"查师", u"人师", 1, true }, { u"多班", u"", 1, true },
        { u"不排", u"", 0, false } };
    for (const auto& c : cases) {
        gOperationMode = QString::fromUtf16(c.mode);
        gSavedOperationMode = QString::fromUtf16(c.saved);
        gCurrentGridIndex = c.grid;
        FrmJdkb& w = platform::Forms::show<FrmJdkb>();
        EXPECT_EQ(w.List1->count(), c.classes ? gTotalClassCount : 0)
            << QString::fromUtf16(c.mode).toStdString() << c.grid;
        if (c.classes && w.List1->count() > 0) {
            EXPECT_EQ(w.List1->item(0)->text(),
                NumberZeroPadded(2, gFirstGrade) + QStringLiteral("01") + gClassNames(gFirstGrade, 1));
        }
        check::floatingWindow().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "查师": an item made current shows that teacher with his counts in the caption.
    const int teacher = teacherWithLessons();
    gOperationMode = QStringLiteral("查师");
    gSavedOperationMode = QStringLiteral("查班");
    gCurrentGridIndex = 0;
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    w.Xsjsjshikb();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框中选择需查的教师")));
    QStringList items;
    for (int t = 1; t <= gTeacherCount; ++t)
        items << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    w.List1->addItems(items);
    w.List1->setCurrentRow(teacher - 1);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, teacher);
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("教师"));
    const QString caption = w.FraJdkb->title();
    EXPECT_TRUE(caption.startsWith(
        NumberZeroPadded(3, teacher) + platform::TrimRight(gTeacherNames(0, teacher)) + QStringLiteral(" ")))
        << caption.toStdString();
    EXPECT_TRUE(caption.contains(QStringLiteral(" 共")) && caption.contains(QStringLiteral("节,已排")))
        << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("节"))) << caption.toStdString();
    EXPECT_TRUE(w.MSFG->isVisible());
    // "查班" from the class grid, as the scheduling window asks for it: a class item shows the class.
    gOperationMode = QStringLiteral("查班");
    check::floatingWindow().setListItems(
        { NumberZeroPadded(2, gFirstGrade) + QStringLiteral("01") + gClassNames(gFirstGrade, 1) });
    check::floatingWindow().chooseListItem(0);
    EXPECT_TRUE(w.FraJdkb->title().startsWith(gClassNames(gFirstGrade, 1)));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("班级"));
    EXPECT_EQ(w.shownGrade, gFirstGrade);
    EXPECT_EQ(w.shownClass, 1);
}

TEST_F(FrmJdkbTest, BlockingModeNamesTheSchedulingWindowsFirstTeacher)
{
    const int teacher = teacherWithLessons();
    check::floatingWindowHost().firstChosenTeacher = [teacher] { return teacher; };
    gSavedOperationMode = QStringLiteral("查班");
    gOperationMode = QStringLiteral("不排");
    gCurrentGridIndex = 0;
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    const QString caption = w.FraJdkb->title();
    EXPECT_EQ(caption,
        NumberZeroPadded(3, teacher) + platform::TrimRight(gTeacherNames(0, teacher)) + QStringLiteral(" ")
            + TeacherCoursesText(teacher).remove(QChar(0x3000)));
    EXPECT_FALSE(caption.contains(QChar(0x3000))) << caption.toStdString();
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_FALSE(w.LstCqls->isEnabled());
    EXPECT_EQ(w.List1->gridSize().width(),
        std::max(platform::twipsToPixels((gTeacherNameWidth + 2) * 200.0),
            QFontMetrics(w.List1->font()).horizontalAdvance(QString(gTeacherNameWidth + 2, QChar(0x3000)))));
}

TEST_F(FrmJdkbTest, CaptionCarriesJointTeachingFromTheGridTitle)
{
    const int teacher = teacherWithLessons();
    QString title;
    check::floatingWindowHost().gridTitle = [&title](int index) { return index == 3 ? title : QString(); };
    gSavedOperationMode = QStringLiteral("查班");
    gOperationMode = QStringLiteral("查师");
    gCurrentGridIndex = 3;
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    w.List1->addItem(NumberZeroPadded(3, teacher) + gTeacherNames(0, teacher));
    const auto captionNow = [&w] {
        w.List1->setCurrentRow(-1);
        w.List1->setCurrentRow(0);
        return w.FraJdkb->title();
    };
    const QString joint = QStringLiteral("(合教) 共");
    title = gTeacherNames(0, teacher);
    EXPECT_FALSE(captionNow().contains(joint));
    title += QStringLiteral("(合教)");
    EXPECT_TRUE(captionNow().contains(joint)) << w.FraJdkb->title().toStdString();
    // The short names for a narrow grid keep it.
    w.cellWidth = 0;
    QString shortForm = TeacherCoursesText(teacher);
    Clrkqk(shortForm, false);
    shortForm.remove(QChar(0x3000)).remove(u' ');
    EXPECT_TRUE(captionNow().contains(QStringLiteral(" ") + shortForm + joint))
        << w.FraJdkb->title().toStdString();
    // Grid 25 and above never add it.
    gCurrentGridIndex = 25;
    check::floatingWindowHost().gridTitle = [&title](int) { return title; };
    EXPECT_FALSE(captionNow().contains(joint));
}

TEST_F(FrmJdkbTest, UnifiedLessonNotesUnderTheGrid)
{
    // The demonstration school's unified lessons are class meetings of the head teachers: no notes.
    for (int t = 1; t <= gTeacherCount; ++t)
        ASSERT_TRUE(check::unifiedLessonNotes(true, t).isEmpty()) << t;
    // A grade lesson of 2 classes for a teacher, at one of the teacher's free periods.
    const int teacher = teacherWithLessons();
    int day = 0, period = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && !day; ++d)
        for (int p = 1; p <= gPeriodsPerDay && !day; ++p)
            if (gTeacherTimetable(1, d, p, teacher).isEmpty()) {
                day = d;
                period = p;
            }
    ASSERT_GT(day, 0);
    const int u = gUnifiedLessonCount + 1;
    gUnifiedLessonCount = u;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, u } });
    gUnifiedLessonScopes.redimPreserve({ { 0, u } });
    const QString grade = NumberZeroPadded(2, gFirstGrade);
    const QStringList row { QStringLiteral("8"), grade + QStringLiteral("01") + grade + QStringLiteral("02"),
        NumberZeroPadded(2, day) + NumberZeroPadded(2, period), QStringLiteral("001"),
        NumberZeroPadded(3, teacher), QStringLiteral("001") };
    for (int col = 1; col <= 6; ++col)
        gUnifiedLessons(col, u) = row[col - 1];
    gUnifiedLessonScopes[u] = row[1];
    gTeacherTimetable(1, day, period, teacher) = TeacherUnifiedCellText(1, u, 1);
    const QString note = DayPeriodListText(row[2]) + QChar(0x3000) + UnifiedLessonScopeText(u) + QChar(0x3000)
        + platform::TrimRight(gRoomNames(1));

    FrmJdkb& w = openTeacherWeek(teacher, 2);
    EXPECT_EQ(w.LblSm->text(), note + u'\n');
    EXPECT_TRUE(w.LblSm->isVisible());
    EXPECT_GT(w.LblSm->geometry().top(), w.FraJdkb->geometry().bottom());
    EXPECT_LT(w.LblSm->geometry().bottom(), w.CmdDc->geometry().top());
    saveScreenshot(w, QStringLiteral("jdkb-teacher-notes.png"));
    // Another teacher: no notes, the label hidden and the window as tall as before.
    w.List1->setCurrentRow(teacher == 1 ? 1 : 0);
    EXPECT_FALSE(w.LblSm->isVisible());
    // Opened from the class grid the notes stay hidden.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmJdkb& v = openTeacherWeek(teacher, 0);
    EXPECT_EQ(v.LblSm->text(), note + u'\n');
    EXPECT_FALSE(v.LblSm->isVisible());
}

TEST_F(FrmJdkbTest, StandsAtTheLowerRightOfTheSchedulingWindow)
{
    // The scheduling window fills the screen, as it opens.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    check::floatingWindowHost().frameGeometry = [area] { return area; };
    gSavedOperationMode = QStringLiteral("查班");
    gOperationMode = QStringLiteral("查师");
    gCurrentGridIndex = 1;
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    // Placed before it is shown, when the border the window gets is not known yet: within that border.
    const int border = w.frameGeometry().height() - w.height();
    EXPECT_EQ(w.frameGeometry().right(), area.right());
    EXPECT_LE(
        std::abs(w.frameGeometry().bottom() - (area.bottom() - platform::twipsToPixels(300.0))), border);
}

namespace {

// The lesson cells whose text the grid cuts: wrapped at the column's width (less the cell's insets of 2
// pixels a side), their lines need more than the row's height.
QStringList cutCells(const platform::TimetableGrid& g)
{
    QStringList cut;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        for (int c = g.fixedCols(); c < g.cols(); ++c) {
            const QString text = g.textMatrix(r, c);
            if (text.trimmed().isEmpty())
                continue;
            const QRect room(0, 0, g.columnWidth(c) - 4, 1 << 16);
            const QRect need = QFontMetrics(g.font()).boundingRect(room, Qt::TextWordWrap, text);
            if (need.height() > g.rowHeight(r) || need.width() > room.width())
                cut << text;
        }
    return cut;
}

} // namespace

// A teacher's week opened from the scheduling window, filling the screen, as its blocking command opens it
// ("不排") and as a right-click on a teacher in its teacher box opens it ("查师"): the window lies inside the
// screen's available area, no taller than it, and every lesson reads whole (course, class and room, the
// class names being the widest part).
TEST_F(FrmJdkbTest, TeacherWeeksFromTheSchedulingWindowOpenOnTheScreenAndReadWhole)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    check::floatingWindowHost().frameGeometry = [area] { return area; };
    int teacher = 0; // one with a lesson in a room of a class with the widest name
    for (int t = 1; t <= gTeacherCount && teacher == 0; ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday && teacher == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && teacher == 0; ++p) {
                const QString& cell = gTeacherTimetable(1, d, p, t);
                if (platform::Val(cell) > 9 && platform::Val(cell.mid(7)) > 0
                    && gClassNames(platform::ValInt(cell.mid(3, 2)), platform::ValInt(cell.mid(5, 2))).size()
                        == gClassNameWidth)
                    teacher = t;
            }
    ASSERT_GT(teacher, 0);
    ASSERT_GT(gClassNameWidth, std::max(gRoomNameWidth, gCourseNameWidth))
        << "the demonstration school changed";
    check::floatingWindowHost().firstChosenTeacher = [teacher] { return teacher; };
    const check::FloatingWindowCalls& f = check::floatingWindow();
    for (const char16_t* mode : { u"不排", u"查师" }) {
        SCOPED_TRACE(QString::fromUtf16(mode).toStdString());
        gSavedOperationMode = QStringLiteral("查班");
        gOperationMode = QString::fromUtf16(mode);
        gCurrentGridIndex = 0;
        gSelectedTeacherOrRoomCode = teacher;
        f.show();
        if (gOperationMode == u"不排") {
            f.setListCaption(QStringLiteral("不排的原因（不入排课数据）"));
            f.setListItems(check::blockReasonTexts());
            f.chooseListItem(2);
            f.chooseLayer(1);
            f.chooseLayer(0);
        } else {
            f.setListCaption(QStringLiteral("教师"));
            QStringList teachers;
            for (int t = 1; t <= gTeacherCount; ++t)
                teachers << NumberZeroPadded(3, t) + gTeacherNames(0, t);
            f.setListItems(teachers);
            f.chooseLayer(0);
            f.chooseListItem(teacher - 1);
        }
        QCoreApplication::processEvents();
        FrmJdkb* w = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->width() << "x"
            << w->height();
        EXPECT_FALSE(w->MSFG->textMatrix(1, 1).isEmpty() && w->MSFG->textMatrix(2, 2).isEmpty());
        EXPECT_EQ(cutCells(*w->MSFG).join(u'|').toStdString(), "") << "cell width " << w->cellWidth;
        saveScreenshot(*w, QStringLiteral("jdkb-on-screen-%1.png").arg(gOperationMode == u"不排" ? 1 : 2));
        platform::Forms::unload<FrmJdkb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

void clickCell(platform::TimetableGrid* g, int row, int col)
{
    QCoreApplication::processEvents();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
}

// How the window is laid out, as the user sees it: a master table has its export above the table, a single
// week below it.
bool exportAboveTheTable(FrmJdkb& w)
{
    w.layout()->activate();
    return w.CmdDc->isVisibleTo(&w) && w.CmdDc->geometry().bottom() < w.FraJdkb->geometry().top();
}

QByteArray fileBytes(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(FrmJdkbTest, BlockingPeriodsWithAReason)
{
    const int teacher = teacherWithLessons();
    const QByteArray timetable = fileBytes(gTimetablePath), changes = fileBytes(gTempChangeRecordsPath),
                     substitutions = fileBytes(gSubstitutionRecordsPath);
    // Opened as the blocking command opens it: the mode, the teacher, the reasons, the long-term week.
    check::floatingWindowHost().firstChosenTeacher = [teacher] { return teacher; };
    gSavedOperationMode = QStringLiteral("查班");
    gOperationMode = QStringLiteral("不排");
    gSelectedTeacherOrRoomCode = teacher;
    FrmJdkb& w = platform::Forms::show<FrmJdkb>();
    w.Frame1->setTitle(QStringLiteral("不排的原因（不入排课数据）"));
    w.List1->addItems(check::blockReasonTexts());
    w.Xsjdkbyzk();

    // The teacher's free periods, a lesson, and two cells given a rule block 3 and an "other" block 9.
    std::vector<check::DayPeriod> free;
    check::DayPeriod lesson;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const QString& cell = gTeacherTimetable(1, d, p, teacher);
            if (cell.isEmpty())
                free.push_back({ d, p });
            else if (platform::Val(cell) > 9 && lesson.day == 0)
                lesson = { d, p };
        }
    ASSERT_GE(free.size(), 4u);
    ASSERT_GT(lesson.day, 0);
    const check::DayPeriod rule = free[2], other = free[3];
    for (int layer = 1; layer <= 2; ++layer) {
        gTeacherTimetable(layer, rule.day, rule.period, teacher) = QStringLiteral("3");
        gTeacherTimetable(layer, other.day, other.period, teacher) = QStringLiteral("9");
    }
    w.Xsjdkbyzk();
    const auto layers = [teacher](check::DayPeriod at) {
        return QStringList { gTeacherTimetable(1, at.day, at.period, teacher),
            gTeacherTimetable(2, at.day, at.period, teacher) };
    };
    const auto click = [&w](check::DayPeriod at) {
        const check::GridPlace g = check::singleWeekPlace(at.day, at.period);
        clickCell(w.MSFG, g.row, g.col);
        return platform::Trim(w.MSFG->textMatrix(g.row, g.col));
    };
    const QString lessonText = w.MSFG->textMatrix(check::singleWeekPlace(lesson.day, lesson.period).row,
        check::singleWeekPlace(lesson.day, lesson.period).col);

    // No reason chosen: the message, nothing changes.
    w.List1->setCurrentRow(-1);
    click(free[0]);
    EXPECT_EQ(w.List1->currentRow(), -1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在不排课原因框中选择不排原因")));
    EXPECT_EQ(layers(free[0]), QStringList({ QString(), QString() }));
    // "会议": the free period takes 6 in both layers and shows the mark, black on white.
    w.List1->setCurrentRow(3);
    EXPECT_TRUE(click(free[0]).startsWith(QStringLiteral("会")));
    EXPECT_EQ(layers(free[0]), QStringList({ QStringLiteral("6"), QStringLiteral("6") }));
    const check::GridPlace first = check::singleWeekPlace(free[0].day, free[0].period);
    EXPECT_EQ(w.MSFG->cellBackColor(first.row, first.col), 16777215);
    EXPECT_EQ(w.MSFG->cellForeColor(first.row, first.col), 0);
    saveScreenshot(w, QStringLiteral("jdkb-blocking.png"));
    // A second click lifts it whatever reason is chosen.
    w.List1->setCurrentRow(1);
    EXPECT_EQ(click(free[0]), QString());
    EXPECT_EQ(layers(free[0]), QStringList({ QString(), QString() }));
    // "删除不排" on a free period writes nothing.
    w.List1->setCurrentRow(0);
    EXPECT_EQ(click(free[1]), QString());
    EXPECT_EQ(layers(free[1]), QStringList({ QString(), QString() }));
    // A 9 is lifted; a rule block 3 and a lesson stay.
    EXPECT_EQ(click(other), QString());
    EXPECT_EQ(layers(other), QStringList({ QString(), QString() }));
    EXPECT_FALSE(click(rule).isEmpty());
    EXPECT_EQ(layers(rule), QStringList({ QStringLiteral("3"), QStringLiteral("3") }));
    const QString lessonCell = gTeacherTimetable(1, lesson.day, lesson.period, teacher);
    click(lesson);
    EXPECT_EQ(w.MSFG->textMatrix(check::singleWeekPlace(lesson.day, lesson.period).row,
                  check::singleWeekPlace(lesson.day, lesson.period).col),
        lessonText);
    EXPECT_EQ(layers(lesson),
        QStringList({ lessonCell, gTeacherTimetable(2, lesson.day, lesson.period, teacher) }));
    // A heading is no period: the error, nothing written.
    w.List1->setCurrentRow(3);
    clickCell(w.MSFG, 1, 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("所选的星期或节次不在允许范围内！")));
    for (int layer = 1; layer <= 2; ++layer)
        for (int d = 0; d <= gLastWeekday; ++d)
            EXPECT_TRUE(platform::Val(gTeacherTimetable(layer, d, 0, teacher)) == 0) << d;
    EXPECT_TRUE(w.MSFG->isVisible());
    // Nothing is written to any file.
    EXPECT_EQ(fileBytes(gTimetablePath), timetable);
    EXPECT_EQ(fileBytes(gTempChangeRecordsPath), changes);
    EXPECT_EQ(fileBytes(gSubstitutionRecordsPath), substitutions);
}

TEST_F(FrmJdkbTest, MasterTableClicksMarkACourseAndSort)
{
    check::floatingWindow().openMasterTable(QStringLiteral("查班级总表1H"));
    FrmJdkb& w = *platform::Forms::find<FrmJdkb>();
    w.show();
    const check::DataArea area = check::masterDataArea(check::masterKind(gOperationMode));
    const auto snapshot = [&w] {
        QStringList s;
        for (int r = 0; r < w.MSFG->rows(); ++r)
            for (int c = 0; c < w.MSFG->cols(); ++c)
                s << w.MSFG->textMatrix(r, c) + QString::number(w.MSFG->cellBackColor(r, c));
        return s;
    };
    // The other options change nothing.
    const QStringList before = snapshot();
    clickCell(w.MSFG, area.firstRow, area.firstCol);
    EXPECT_EQ(snapshot(), before);

    // "黄色表示被选课程": exactly the cells of the clicked course are yellow.
    w.OptYsbs[2]->setChecked(true);
    const auto expectMarks = [&w, &area](const QString& clicked) {
        int yellow = 0, wrong = 0;
        for (int r = 1; r < w.MSFG->rows(); ++r)
            for (int c = 1; c < w.MSFG->cols(); ++c) {
                const bool marked = w.MSFG->cellBackColor(r, c) == 65535;
                const bool data = r >= area.firstRow && c >= area.firstCol;
                yellow += marked ? 1 : 0;
                wrong += marked != (data && check::sameCourseText(w.MSFG->textMatrix(r, c), clicked)) ? 1 : 0;
            }
        EXPECT_GT(yellow, 0) << clicked.toStdString();
        EXPECT_EQ(wrong, 0) << clicked.toStdString();
    };
    const QString firstText = w.MSFG->textMatrix(area.firstRow, area.firstCol);
    clickCell(w.MSFG, area.firstRow, area.firstCol);
    expectMarks(firstText);
    saveScreenshot(w, QStringLiteral("jdkb-master-yellow.png"));
    // A second click on another course clears the first marks.
    int other = area.firstCol + 1;
    while (check::sameCourseText(w.MSFG->textMatrix(area.firstRow, other), firstText))
        ++other;
    const QString secondText = w.MSFG->textMatrix(area.firstRow, other);
    clickCell(w.MSFG, area.firstRow, other);
    expectMarks(secondText);

    // "被选列升序": the data rows in ascending order of the clicked column.
    w.OptYsbs[3]->setChecked(true);
    clickCell(w.MSFG, area.firstRow, area.firstCol + 1);
    for (int r = area.firstRow + 1; r < w.MSFG->rows(); ++r)
        EXPECT_LE(w.MSFG->textMatrix(r - 1, area.firstCol + 1), w.MSFG->textMatrix(r, area.firstCol + 1))
            << r;
}

TEST_F(FrmJdkbTest, WeekClicksMarkEqualTextsAndExplainTemporaryChanges)
{
    const int teacher = teacherWithLessons();
    // A lesson of the teacher given to another teacher for the time being: a substitution.
    check::DayPeriod given;
    for (int d = gFirstWeekday; d <= gLastWeekday && !given.day; ++d)
        for (int p = 1; p <= gPeriodsPerDay && !given.day; ++p)
            if (platform::Val(gTeacherTimetable(1, d, p, teacher)) > 9)
                given = { d, p };
    int substitute = 0;
    for (int t = gTeacherCount; t >= 1 && !substitute; --t)
        if (t != teacher && gTeacherTimetable(2, given.day, given.period, t).isEmpty())
            substitute = t;
    ASSERT_GT(substitute, 0);
    gTeacherTimetable(2, given.day, given.period, substitute)
        = gTeacherTimetable(1, given.day, given.period, teacher);
    gTeacherTimetable(2, given.day, given.period, teacher) = QString();

    FrmJdkb& w = openTeacherWeek(teacher, 1);
    const check::GridPlace at = check::singleWeekPlace(given.day, given.period);

    // The changed period: the substitute named, full colour cleared, the light cyan kept.
    clickCell(w.MSFG, at.row, at.col);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("该节已和") + NumberZeroPadded(3, substitute)
        + platform::TrimRight(gTeacherNames(0, substitute)) + QStringLiteral("老师临时代课！")));
    EXPECT_FALSE(w.ChkCsxs->isChecked());
    EXPECT_EQ(w.MSFG->cellBackColor(at.row, at.col), 16777152);
    // Another lesson: the cells of equal text yellow, the rest white, every text in the highlight colour.
    check::GridPlace lesson {};
    for (int d = gFirstWeekday; d <= gLastWeekday && !lesson.row; ++d)
        for (int p = 1; p <= gPeriodsPerDay && !lesson.row; ++p)
            if (platform::Val(gTeacherTimetable(1, d, p, teacher)) > 9
                && (d != given.day || p != given.period))
                lesson = check::singleWeekPlace(d, p);
    const int prompts = int(dialogs->prompts.size());
    clickCell(w.MSFG, lesson.row, lesson.col);
    EXPECT_EQ(int(dialogs->prompts.size()), prompts);
    const QString text = w.MSFG->textMatrix(lesson.row, lesson.col);
    int yellow = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const check::GridPlace g = check::singleWeekPlace(d, p);
            const int back = w.MSFG->cellBackColor(g.row, g.col);
            if (d == given.day && p == given.period)
                EXPECT_EQ(back, 16777152);
            else
                EXPECT_EQ(back, w.MSFG->textMatrix(g.row, g.col) == text ? 65535 : 16777215) << d << "/" << p;
            yellow += back == 65535 ? 1 : 0;
            EXPECT_EQ(w.MSFG->cellForeColor(g.row, g.col), platform::kSysHighlight);
        }
    EXPECT_GE(yellow, 1);
    EXPECT_EQ(w.MSFG->row(), lesson.row);
    EXPECT_EQ(w.MSFG->col(), lesson.col);
    saveScreenshot(w, QStringLiteral("jdkb-teacher-marked.png"));
    // A cell showing "　" marks nothing.
    w.MSFG->setTextMatrix(lesson.row, lesson.col, QStringLiteral("　"));
    clickCell(w.MSFG, lesson.row, lesson.col);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const check::GridPlace g = check::singleWeekPlace(d, p);
            EXPECT_NE(w.MSFG->cellBackColor(g.row, g.col), 65535);
        }
    // "临时" shown: the changed period explains nothing.
    w.LstCqls->setCurrentRow(1);
    clickCell(w.MSFG, at.row, at.col);
    EXPECT_EQ(int(dialogs->prompts.size()), prompts);
}

namespace {

// The swap test's school: the timetable file copied into the test's folder and the paths set there, with a
// recorded forced change in the last grade's first class (its first lesson of the week, to another course).
void copyTimetableAndRecordAChange(const QString& folder)
{
    for (const QString& suffix : { QStringLiteral(".dat"), QStringLiteral("_Kb.txt") })
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(KELVORA_DEMO_DIR "/demo") + suffix, folder + QStringLiteral("/demo") + suffix));
    QFile(folder + QStringLiteral("/demo_Kb.txt"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    schoolgen::SetFilePaths(folder + QStringLiteral("/demo"));
    gTempChangeRecordsPath = folder + QStringLiteral("/demo_Dk.txt");
    gUsagePasswordState = 2;
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
    const int g = gLastGrade;
    const QString cell = gClassTimetable(1, gFirstWeekday, 1, g, 1);
    changes::CurrentChange change;
    change.changeDay1 = gFirstWeekday;
    change.changePeriod1 = 1;
    change.changeCourse1 = schedule::cells::classCourse(cell);
    change.changeTeacher1 = schedule::cells::classTeacher(cell);
    for (int row = 1; row <= gClassCourseCount(g, 1) && change.changeCourse2 == 0; ++row)
        if (gClassCourseData(row, 1, g, 1) != change.changeCourse1) {
            change.changeCourse2 = gClassCourseData(row, 1, g, 1);
            change.changeTeacher2 = gClassCourseData(row, 2, g, 1);
            change.changeRoom2 = gClassCourseData(row, 5, g, 1);
        }
    const changes::RecordWriteResult written
        = changes::AppendTempChangeRecord(change, g, 1, changes::TempChangeKind::ForcedChange);
    ASSERT_TRUE(written.ok()) << written.errorText.toStdString();
}

} // namespace

TEST_F(FrmJdkbTest, SwapsOnTheClassMasterTable)
{
    copyTimetableAndRecordAChange(tempDir.path());
    schedule::RebuildTemporaryLayer(store);
    const QString recorded = gClassTimetable(2, gFirstWeekday, 1, gLastGrade, 1);
    ASSERT_NE(recorded, gClassTimetable(1, gFirstWeekday, 1, gLastGrade, 1));
    const QByteArray before = fileBytes(gTimetablePath);
    check::floatingWindowHost().timetableStore = [this] { return &store; };
    session.mSwapDay1 = 2; // a lesson half chosen in the scheduling window
    session.mSwapPeriod1 = 3;

    check::floatingWindow().openMasterTable(QStringLiteral("查班级总表1H"));
    FrmJdkb& w = *platform::Forms::find<FrmJdkb>();
    w.show();
    ASSERT_TRUE(w.CmdDk->isEnabled());
    w.CmdDk->click();
    EXPECT_EQ(w.swapState, QStringLiteral("调课"));
    EXPECT_EQ(w.CmdDk->text(), QStringLiteral("退调"));
    EXPECT_EQ(session.mSwapDay1, 0);

    const check::MasterKind kind = check::masterKind(gOperationMode);
    const int g = gFirstGrade, line = check::masterClassLine(kind, 0);
    const auto cellOf = [&kind, line](int d, int k) {
        return std::pair { line, check::masterPeriodIndex(kind, d, k) };
    };
    // The class meeting is a unified lesson: refused.
    check::DayPeriod meeting, first;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const QString& c = gClassTimetable(1, d, k, g, 1);
            if (check::isUnifiedLesson(g, 1, d, k))
                meeting = { d, k };
            else if (!c.isEmpty() && !check::isLockedLesson(g, 1, d, k) && first.day == 0)
                first = { d, k };
        }
    ASSERT_GT(meeting.day, 0);
    clickCell(w.MSFG, cellOf(meeting.day, meeting.period).first, cellOf(meeting.day, meeting.period).second);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("本节是统一课，不能调本节课！")));
    EXPECT_EQ(w.swapClassLine, 0);

    // The first click: the chosen cell white, every other cell of the line coloured by its verdict.
    clickCell(w.MSFG, cellOf(first.day, first.period).first, cellOf(first.day, first.period).second);
    EXPECT_EQ(session.mSwapDay1, first.day);
    EXPECT_EQ(w.MSFG->cellBackColor(line, cellOf(first.day, first.period).second), 16777215);
    check::DayPeriod second;
    int refused = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            if (d == first.day && k == first.period)
                continue;
            const QString& v = session.mSwapReasons(d, k, 0);
            const int col = cellOf(d, k).second;
            EXPECT_EQ(w.MSFG->cellBackColor(line, col), check::kSwapCandidateBack);
            EXPECT_EQ(w.MSFG->cellForeColor(line, col),
                check::swapVerdictColour(v, check::isUnifiedLesson(g, 1, d, k)));
            refused += v.startsWith(u'0') ? 1 : 0;
            if ((v == u"1" || v == u"2") && second.day == 0)
                second = { d, k };
        }
    EXPECT_GT(refused, 0);
    ASSERT_GT(second.day, 0);
    saveScreenshot(w, QStringLiteral("jdkb-master-swap.png"));
    // Another class's line while a lesson is chosen.
    clickCell(w.MSFG, line + 1, cellOf(first.day, first.period).second);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能选择其他班的课！")));
    EXPECT_EQ(session.mSwapDay1, first.day);
    // A refused candidate: its reason, and the choice kept.
    check::DayPeriod no;
    for (int d = gFirstWeekday; d <= gLastWeekday && no.day == 0; ++d)
        for (int k = 1; k <= gPeriodsPerDay && no.day == 0; ++k)
            if (session.mSwapReasons(d, k, 0).startsWith(u'0') && !check::isUnifiedLesson(g, 1, d, k))
                no = { d, k };
    ASSERT_GT(no.day, 0);
    clickCell(w.MSFG, line, cellOf(no.day, no.period).second);
    EXPECT_TRUE(
        dialogs->saw(session.mSwapReasons(no.day, no.period, 0).mid(1) + QStringLiteral("，不能调！")));
    EXPECT_EQ(session.mSwapDay1, first.day);

    // The second click: the two lessons exchanged, the file saved after a backup.
    const QString cell1 = gClassTimetable(1, first.day, first.period, g, 1);
    const QString cell2 = gClassTimetable(1, second.day, second.period, g, 1);
    clickCell(w.MSFG, line, cellOf(second.day, second.period).second);
    EXPECT_EQ(gClassTimetable(1, first.day, first.period, g, 1), cell2);
    EXPECT_EQ(gClassTimetable(1, second.day, second.period, g, 1), cell1);
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(w.swapClassLine, 0);
    EXPECT_EQ(w.MSFG->cellForeColor(line, cellOf(second.day, second.period).second), 65535);
    EXPECT_NE(fileBytes(gTimetablePath), before);
    EXPECT_TRUE(QDir(BackupFolderForToday()).exists());
    // The temporary layer made again: the other class's recorded change is still there.
    EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    EXPECT_EQ(gClassTimetable(2, gFirstWeekday, 1, gLastGrade, 1), recorded);
    // The grid's line shows the swapped texts.
    const check::MasterTable t = check::buildMasterTable(gOperationMode, 1, w.colourOption());
    EXPECT_EQ(w.MSFG->textMatrix(line, cellOf(first.day, first.period).second),
        t.textAt(line, cellOf(first.day, first.period).second));

    // Chosen and cancelled: the line back in its colours.
    clickCell(w.MSFG, line, cellOf(first.day, first.period).second);
    EXPECT_EQ(session.mSwapDay1, first.day);
    clickCell(w.MSFG, line, cellOf(first.day, first.period).second);
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(w.swapClassLine, 0);
    EXPECT_EQ(w.MSFG->cellBackColor(line, cellOf(first.day, first.period).second),
        check::periodHalfDayColour(first.period));

    // Without the password state the swap stays in memory and the file is left alone.
    const QByteArray saved = fileBytes(gTimetablePath);
    gUsagePasswordState = 0;
    clickCell(w.MSFG, line, cellOf(first.day, first.period).second);
    clickCell(w.MSFG, line, cellOf(second.day, second.period).second);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。")));
    EXPECT_EQ(gClassTimetable(1, first.day, first.period, g, 1), cell1);
    EXPECT_EQ(fileBytes(gTimetablePath), saved);

    // A lesson changed for the time being cannot be chosen (the last grade's first class, first lesson).
    int classesBefore = 0;
    for (int gr = gFirstGrade; gr < gLastGrade; ++gr)
        classesBefore += gClassesPerGrade[gr];
    const int changedLine = check::masterClassLine(kind, classesBefore);
    clickCell(w.MSFG, changedLine, check::masterPeriodIndex(kind, gFirstWeekday, 1));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("该节已临时调课，为避免混乱，不能再调该节课！")));
    EXPECT_EQ(w.swapClassLine, 0);
    // Off and on again with a lesson chosen drops the choice.
    clickCell(w.MSFG, line, cellOf(first.day, first.period).second);
    ASSERT_EQ(session.mSwapDay1, first.day);
    w.CmdDk->click();
    w.CmdDk->click();
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(w.swapClassLine, 0);
    // Off, and on again while the temporary layer is shown: refused.
    w.CmdDk->click();
    EXPECT_TRUE(w.swapState.isEmpty());
    EXPECT_EQ(w.CmdDk->text(), QStringLiteral("调课"));
    gTimetableLayer = 2;
    w.CmdDk->click();
    EXPECT_TRUE(w.swapState.isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("只能对于长期课表使用本功能！")));
}

TEST_F(FrmJdkbTest, SwapClicksByColumnsAndAdvisedAgainst)
{
    copyTimetableAndRecordAChange(tempDir.path());
    check::floatingWindowHost().timetableStore = [this] { return &store; };
    check::floatingWindow().openMasterTable(QStringLiteral("查班级总表2S"));
    FrmJdkb& w = *platform::Forms::find<FrmJdkb>();
    w.show();
    ASSERT_EQ(w.masterTableVertical, 1);
    w.CmdDk->click();
    check::MasterKind kind = check::masterKind(gOperationMode);
    const int g = gFirstGrade, col = check::masterClassLine(kind, 1); // the second class, by its heading
    check::DayPeriod first;
    for (int d = gFirstWeekday; d <= gLastWeekday && first.day == 0; ++d)
        for (int k = 1; k <= gPeriodsPerDay && first.day == 0; ++k)
            if (!gClassTimetable(1, d, k, g, 2).isEmpty() && !check::isUnifiedLesson(g, 2, d, k)
                && !check::isLockedLesson(g, 2, d, k))
                first = { d, k };
    clickCell(w.MSFG, check::masterPeriodIndex(kind, first.day, first.period), col);
    ASSERT_EQ(session.mSwapDay1, first.day);
    EXPECT_EQ(session.mSwapPeriod1, first.period);
    // A candidate advised against asks, No by default: No changes nothing; without the question it swaps.
    check::DayPeriod advised;
    for (int d = gFirstWeekday; d <= gLastWeekday && advised.day == 0; ++d)
        for (int k = 1; k <= gPeriodsPerDay && advised.day == 0; ++k)
            if (session.mSwapReasons(d, k, 0).startsWith(u'3'))
                advised = { d, k };
    ASSERT_GT(advised.day, 0);
    const QString cell1 = gClassTimetable(1, first.day, first.period, g, 2);
    gPromptOnAvoidSwap = 1;
    dialogs->answerDefault();
    clickCell(w.MSFG, check::masterPeriodIndex(kind, advised.day, advised.period), col);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("，这两节对调吗？")));
    EXPECT_EQ(gClassTimetable(1, first.day, first.period, g, 2), cell1);
    EXPECT_EQ(session.mSwapDay1, first.day);
    gPromptOnAvoidSwap = 0;
    clickCell(w.MSFG, check::masterPeriodIndex(kind, advised.day, advised.period), col);
    EXPECT_EQ(gClassTimetable(1, advised.day, advised.period, g, 2), cell1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
    // Closed with a lesson chosen: the choice does not outlive the window.
    clickCell(w.MSFG, check::masterPeriodIndex(kind, first.day, first.period), col);
    ASSERT_NE(session.mSwapDay1, 0);
    check::floatingWindow().close();
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(session.mSwapPeriod1, 0);
}

// The settings window keeps the timetable orientation while the floating window shows a week laid out in
// it: the choice is refused with the window named, and a click on the week afterwards finds its cells.
TEST_F(FrmJdkbTest, TheOrientationStaysWhileTheWeekIsShown)
{
    const int teacher = teacherWithLessons();
    ASSERT_GT(teacher, 0);
    gSelectedTeacherOrRoomCode = teacher;
    FrmJdkb& w = openTeacherWeek(teacher, 1);
    w.Frame1->setTitle(QStringLiteral("教师"));
    w.Xsjdkbyzk();
    const int before = gTimetableOrientation;
    FrmXtsz& settings = platform::Forms::show<FrmXtsz>();
    QRadioButton* other = settings.OptKbhs[before == 1 ? 0 : 1];
    other->click();
    EXPECT_EQ(gTimetableOrientation, before);
    EXPECT_TRUE(settings.OptKbhs[before == 1 ? 1 : 0]->isChecked());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("再改变课表横竖")));
    // Every cell of the week takes a click without an internal error (which fails any test).
    for (int r = 1; r < w.MSFG->rows(); ++r)
        for (int c = 1; c < w.MSFG->cols(); ++c)
            w.MSFG_Click(r, c);

    // With the floating window closed the orientation changes.
    platform::Forms::unload<FrmJdkb>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    other->click();
    EXPECT_NE(gTimetableOrientation, before);
}

// The window open on a master table, then a teacher's week asked for by a grid title's click in the
// scheduling window: the window lays itself out for the week, and the week's cells are written into it.
TEST_F(FrmJdkbTest, AWeekAskedForOverAMasterTableGetsTheWeeksGrid)
{
    const int teacher = teacherWithLessons();
    ASSERT_GT(teacher, 0);
    gOperationMode = QStringLiteral("查班");
    check::floatingWindow().openMasterTable(check::masterTableWords().back());
    FrmJdkb* w = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(exportAboveTheTable(*w));
    // As the scheduling window's title click does.
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("查师");
    gCurrentGridIndex = 1;
    check::floatingWindow().show();
    EXPECT_FALSE(exportAboveTheTable(*w));
    const bool periodsDown = gTimetableOrientation != 1;
    EXPECT_EQ(w->MSFG->rows(), periodsDown ? gPeriodsPerDay + 1 : gDaysPerWeek + 1);
    w->Frame1->setTitle(QStringLiteral("教师"));
    w->List1->clear();
    for (int t = 1; t <= gTeacherCount; ++t)
        w->List1->addItem(NumberZeroPadded(3, t) + gTeacherNames(0, t));
    w->List1->setCurrentRow(teacher - 1);
    w->List1_Click();
    EXPECT_EQ(gSelectedTeacherOrRoomCode, teacher);
}

// Other windows set the mode word for their own uses while the floating window stays open (the main
// window's calendar and scoring entries, a file command, the scheduling window's close): the window's
// clicks, options and item list go by the word it was opened with, and its close leaves their word alone.
TEST_F(FrmJdkbTest, TheWindowGoesByItsOwnModeWordWhileOtherWindowsSetTheirs)
{
    const QString others[]
        = { QStringLiteral("查班"), QStringLiteral("校历"), QStringLiteral("计分"), QString() };
    for (const QString& word : { QStringLiteral("查教室总表2H"), QStringLiteral("查班级总表1S") })
        for (const QString& other : others) {
            SCOPED_TRACE((word + QStringLiteral(" / ") + other).toStdString());
            gOperationMode = QStringLiteral("查班");
            check::floatingWindow().openMasterTable(word);
            FrmJdkb& w = *platform::Forms::find<FrmJdkb>();
            w.show();
            gOperationMode = other;
            // "黄色表示被选课程": a click on a course marks its cells, whatever the others' word.
            w.OptYsbs[2]->setChecked(true);
            w.OptYsbs_Click(2);
            const check::DataArea area = check::masterDataArea(check::masterKind(word));
            int row = area.firstRow, col = area.firstCol;
            while (w.MSFG->textMatrix(row, col).trimmed().remove(QChar(0x3000)).isEmpty()
                && col + 1 < w.MSFG->cols())
                ++col;
            clickCell(w.MSFG, row, col);
            EXPECT_EQ(w.MSFG->cellBackColor(row, col), 65535);
            // Every cell takes a click and every option its choice without an internal error (which fails
            // any test).
            for (int c = 0; c < w.MSFG->cols(); ++c)
                w.MSFG_Click(area.firstRow, c);
            for (int i = 0; i < 4; ++i)
                if (w.OptYsbs[size_t(i)]->isVisible())
                    w.OptYsbs_Click(i);
            EXPECT_TRUE(exportAboveTheTable(w));
            check::floatingWindow().close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The word the window set is given back; another window's word stays.
            EXPECT_EQ(gOperationMode, other == u"查班" ? QStringLiteral("查班") : other);
        }

    // A teacher's week, then the main window's calendar entry: a teacher chosen in the list shows his week.
    const int teacher = teacherWithLessons();
    ASSERT_GT(teacher, 0);
    ASSERT_LT(teacher, gTeacherCount);
    FrmJdkb& w = openTeacherWeek(teacher, 1);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, teacher);
    gOperationMode = QStringLiteral("校历");
    w.List1->setCurrentRow(teacher);
    EXPECT_EQ(gSelectedTeacherOrRoomCode, teacher + 1);
    EXPECT_TRUE(w.FraJdkb->title().startsWith(NumberZeroPadded(3, teacher + 1)))
        << w.FraJdkb->title().toStdString();
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("教师"));
}

// The window open on a teacher's week from a teacher grid's title, then the class grid's title clicked in
// the scheduling window: the list holds classes now, and the orders by code and by name, which read
// teacher items, go; a class chosen shows its week.
TEST_F(FrmJdkbTest, AClassListAfterATeachersWeekHasNoOrderOptions)
{
    const int teacher = teacherWithLessons();
    ASSERT_GT(teacher, 0);
    FrmJdkb& w = openTeacherWeek(teacher, 1);
    w.show();
    EXPECT_TRUE(w.OptXm->isVisible());
    // As the scheduling window's class-grid title does.
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("查班");
    gCurrentGridIndex = 0;
    const check::FloatingWindowCalls& f = check::floatingWindow();
    f.show();
    f.setListCaption(QStringLiteral("城东实验学校  班级"));
    QStringList classes;
    for (int c = 1; c <= gClassesPerGrade[gFirstGrade]; ++c)
        classes << NumberZeroPadded(2, gFirstGrade) + NumberZeroPadded(2, c) + gClassNames(gFirstGrade, c);
    f.setListItems(classes);
    f.chooseListItem(1);
    EXPECT_FALSE(w.OptDm->isVisible());
    EXPECT_FALSE(w.OptXm->isVisible());
    EXPECT_EQ(w.shownGrade, gFirstGrade);
    EXPECT_EQ(w.shownClass, 2);
    EXPECT_TRUE(w.FraJdkb->title().startsWith(gClassNames(gFirstGrade, 2)));
    // A teacher grid's title again: the orders are back.
    gOperationMode = QStringLiteral("查师");
    gCurrentGridIndex = 1;
    f.show();
    EXPECT_TRUE(w.OptXm->isVisible());
}
