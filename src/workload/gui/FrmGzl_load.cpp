// The workload window's opening, load event, score tables on screen, counting at load and closing.
#include "workload/gui/FrmGzl.h"

#include "workload/gui/FrmGzlChoices.h"
#include "workload/gui/FrmGzlMenus.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "shell/DesktopPrograms.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/Manual.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"
#include "workload/WorkloadOpening.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <algorithm>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("工作量及津贴模块");
// Both colour numbers carry red in the lowest byte: 65535 is 255 + 255 × 256, full red and green
// without blue, which gives yellow. Read with red in the highest byte it would be another colour.
constexpr int kYellow = 65535;
constexpr int kLightBlue = 16761024;

// Falls back to today both when the stored text converts to an invalid date and when the
// conversion throws, so Form_Load gets a date to count from in either case.
QDate termStart()
{
    try {
        const QDate d = DateFromText(gTermStartDate);
        return d.isValid() ? d : platform::today();
    } catch (const platform::RuntimeError&) {
        return platform::today();
    }
}

} // namespace

// ---- Handlers -------------------------------------------------------------------------------------------

void FrmGzl::connectHandlers()
{
    const windows::Guard guard(this, kWindowName);
    mMenus->connectEntries();
    // After any change of a choice the table is empty again; "含无工作量的教师" hides the row toolbar.
    mChoices->hooks.changed = [this] { Gbsxtj(); };
    mChoices->hooks.idleTeachersToggled = [this] { Toolbar2->setVisible(false); };
    // The hooks above are filled before the choices connect their own controls, so they are in
    // place by the time a control can fire.
    mChoices->connectHandlers();
    guard.connect(CmdXsjsrk, &QPushButton::clicked, [this] { Xsjsrk(); });
    // The index is captured by value because the handler runs long after the loop variable is
    // gone; a reference would dangle.
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptDfz[size_t(i)], [this, i] { OptDfz_Click(i); });
    guard.onClick(OptSfjs, [this] { OptSfjs_Click(); });
    guard.onClick(OptYjfs, [this] { OptYjfs_Click(); });
    for (int i = 0; i < 3; ++i)
        guard.onClick(OptJspx[size_t(i)], [this, i] { OptJspx_Click(i); });
    guard.connect(CmdHfmrfz, &QPushButton::clicked, [this] { CmdHfmrfz_Click(); });
    // Both boxes share one handler, which copies the two texts together, so it does not matter
    // which of them changed.
    guard.onChange(CmbZjfxk, [this] { takeScoreBoxes(); });
    guard.onChange(CmbZjfbzr, [this] { takeScoreBoxes(); });
    // A text without a leading number gives 0 here; printLines then falls back to size 9.
    guard.onClick(CmbZh, [this] { st.mOutputFontSize = float(platform::Val(CmbZh->currentText())); });
    connectPointsHandlers();
}

// Puts the mode back from "工作量", which Form_Load set, and unloads the window last; no member is
// touched after the unload.
void FrmGzl::MnuGb_Click()
{
    gOperationMode = QStringLiteral("查班");
    platform::Forms::unload<FrmGzl>();
}

void FrmGzl::MnuJsq_Click()
{
    // The desktop's calculator, when one is installed.
    const auto calculator = shell::calculatorProgram();
    // No calculator found and a calculator that fails to start end in the same message; the first
    // test also keeps the empty result from being dereferenced.
    if (!calculator || !shell::startDesktopProgram(*calculator))
        ShowInfo(QStringLiteral("计算器无法启动。"));
}

void FrmGzl::MnuBz_Click()
{
    windows::showManualFor(this);
}

// ---- Load ---------------------------------------------------------------------------------------------

void FrmGzl::Form_Load()
{
    const QString today = DateTextSlashed(platform::today());
    // The state is set up before anything below reads or fills it; the score file and the counting
    // both write into st afterwards.
    workload::InitialiseWorkloadState(st, today);
    gOperationMode = QStringLiteral("工作量");
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 工作量及津贴模块 ")
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 文件名：") + gWorkloadPath);
    mChoices->fillLists();

    // The counted range starts on the term's first day and lasts one cycle.
    const QDate start = termStart();
    // Both ends belong to the range, so adding 6 days gives 7 and adding 13 gives 14. A term
    // starting on 2026/09/01 opens with 09/01 to 09/07, or to 09/14 when the cycle has more than 7
    // days.
    mChoices->showOpeningRange(start, start.addDays(gDaysPerWeek > 7 ? 13 : 6));

    {
        // Selecting the first entry must not run the font size handler; the size is set explicitly
        // just below.
        const QSignalBlocker b(CmbZh);
        CmbZh->setCurrentIndex(0);
    }
    st.mOutputFontSize = 9;
    st.mAllowanceDecimals = 2;

    const workload::ScoreFileRead read = workload::ReadScoreFile(gCourseScoresPath, st.scores);
    showScores();
    // This first layout uses the course head maximum as it stands before counting, and comes
    // before the window's least size is measured. The table is laid out again once the teachers
    // are counted.
    Gzlbgscsh();

    // The window opens centred at its designed size, or as large as the screen allows.
    const QRect screen = windows::availableArea(*this);
    // The height also gives the workload table some ten rows above its least, where the screen has room.
    const QSize least = minimumSizeHint();
    // A row is taken as the font height plus 4 pixels: a font 16 pixels high gives 10 × 20 = 200
    // pixels.
    const int tableRows = 10 * (fontMetrics().height() + 4);
    // The designed size is in twips, 1440 to the inch; at 96 dpi, 15 to the pixel, it comes to
    // 1209 by 716.
    const QSize wanted(
        windows::twipsToPixels(18135), std::max(windows::twipsToPixels(10740), least.height() + tableRows));
    // The least size wins over the screen: with a least width of 1100, a wanted width of 1209 and
    // a screen of 1024, the window becomes 1100 wide and runs past the edge rather than squeezing
    // its controls.
    resize(std::max(least.width(), std::min(wanted.width(), screen.width())),
        std::max(least.height(), std::min(wanted.height(), screen.height())));
    // The offset is held at 0 or more, so a window larger than the screen still starts at its top
    // left corner. On a screen 1920 wide a window of 1209 gets an offset of 355.
    move(screen.x() + std::max(0, (screen.width() - width()) / 2),
        screen.y() + std::max(0, (screen.height() - height()) / 2));
    // The hint needs three things: the score file was read, the least width exceeds the screen,
    // and there is a text to show.
    if (read == workload::ScoreFileRead::Read && least.width() > screen.width()
        && !gNarrowScreenHint.isEmpty())
        ShowInfo(gNarrowScreenHint);

    // Every teacher counted over the whole cycle, the table laid out for the most course heads.
    const workload::CountChoices choices = mChoices->countChoices();
    // Teacher numbers start at 1. The progress is a whole percentage, so teacher 3 of 40 shows 7.
    for (int teacher = 1; teacher <= gTeacherCount; ++teacher) {
        workload::CountTeacherInto(st, teacher, choices);
        ProgressBar1->setValue(teacher * 100 / std::max(1, gTeacherCount));
    }
    Gzlbgscsh();
    ProgressBar1->setValue(0);
    // Must stay after the counting, so that what loading itself puts into the state belongs to the
    // remembered data and is not taken for a change at closing.
    rememberSavedData();
}

// ---- Score tables
// ------------------------------------------------------------------------------------------

void FrmGzl::showScores()
{
    // Redraws both score grids, the option buttons and the two boxes from st.scores. Row 0 of each
    // table supplies the headings and is read unconditionally, so both tables need at least that
    // row. Grid edits not yet committed are overwritten, which is why the click handlers below
    // commit them first.
    const workload::ScoreTables& s = st.scores;
    MSFGKcfz->setRedraw(false);
    MSFGKcfz->setFormatString(s.course[0].join(QLatin1Char('|')));
    // At least two rows, so that one row remains under the fixed heading even when the table holds
    // headings only.
    MSFGKcfz->setRows(std::max(2, int(s.course.size())));
    MSFGKcfz->setFixedRows(1);
    MSFGKcfz->setFixedCols(3);
    for (int c = 3; c < MSFGKcfz->cols(); ++c)
        MSFGKcfz->setCellBackColor(0, c, kYellow);
    // value(c) gives an empty text past the end of a row, so a row shorter than the headings
    // leaves blank cells instead of reading out of range.
    for (int k = 1; k < int(s.course.size()); ++k)
        for (int c = 0; c < MSFGKcfz->cols(); ++c)
            MSFGKcfz->setTextMatrix(k, c, s.course[size_t(k)].value(c));
    MSFGKcfz->setRedraw(true);

    MSFGJsfz->setRedraw(false);
    MSFGJsfz->setFormatString(s.teacher[0].join(QLatin1Char('|')));
    MSFGJsfz->setRows(std::max(2, int(s.teacher.size())));
    MSFGJsfz->setFixedRows(1);
    MSFGJsfz->setCellBackColor(0, 2, OptJspx[0]->isChecked() ? kYellow : kLightBlue);
    for (int r = 1; r < int(s.teacher.size()); ++r)
        for (int c = 0; c < 3; ++c)
            MSFGJsfz->setTextMatrix(r, c, s.teacher[size_t(r)].value(c));
    MSFGJsfz->setRedraw(true);

    {
        // s refers to st.scores itself, so a handler fired here would change what is being shown.
        // Setting the first box, for instance, would run takeScoreBoxes and store the second box's
        // old text over headTeacherExtra before that value reached the screen.
        const QSignalBlocker b0(OptDfz[0]), b1(OptDfz[1]), b2(OptSfjs), b3(OptYjfs), b4(CmbZjfxk),
            b5(CmbZjfbzr);
        OptDfz[s.teacherMode ? 1 : 0]->setChecked(true);
        (s.pointsPerPeriod ? OptYjfs : OptSfjs)->setChecked(true);
        CmbZjfxk->setCurrentText(s.extraPerHead);
        CmbZjfbzr->setCurrentText(s.headTeacherExtra);
    }
    FraKcfz->setVisible(!s.teacherMode);
    FraJsfz->setVisible(s.teacherMode);
    LblRq->setText(s.date);
}

void FrmGzl::takeScoreBoxes()
{
    st.scores.extraPerHead = CmbZjfxk->currentText();
    st.scores.headTeacherExtra = CmbZjfbzr->currentText();
}

// Pending grid edits are committed before the mode changes and the other grid's frame takes the
// place of the present one. Index 1 is scoring by teacher, index 0 by course.
void FrmGzl::OptDfz_Click(int index)
{
    commitScoreEdits();
    st.scores.teacherMode = index == 1;
    FraKcfz->setVisible(index == 0);
    FraJsfz->setVisible(index == 1);
}

// Commit, convert, show must keep this order: the conversion works on st.scores, and showScores
// then overwrites the grid, so an edit still pending would be neither converted nor kept.
void FrmGzl::OptSfjs_Click()
{
    commitScoreEdits();
    workload::ConvertCourseUnit(st.scores, false);
    showScores();
}

void FrmGzl::OptYjfs_Click()
{
    commitScoreEdits();
    workload::ConvertCourseUnit(st.scores, true);
    showScores();
}

// The choice only recolours the third heading here; showScores applies the same colour rule when
// it redraws the grid.
void FrmGzl::OptJspx_Click(int index)
{
    commitScoreEdits();
    MSFGJsfz->setCellBackColor(0, 2, index == 0 ? kYellow : kLightBlue);
}

void FrmGzl::CmdHfmrfz_Click()
{
    commitScoreEdits();
    workload::RestoreDefaults(st.scores);
    showScores();
    if (st.scores.teacherMode)
        MSFGGzl->setRows(gTeacherCount + 1);
}

// ---- Counting and the workload table -------------------------------------------------------------------

void FrmGzl::Gzlbgscsh()
{
    // With h course heads, column 0 holds the teacher's code, 1 the name, h + 2 the head-teacher
    // classes, h + 3 the other points, h + 4 the points, h + 5 the value of one point and h + 6
    // the allowance. For h = 3 these last five are columns 5 to 9. The counting, the formulas and
    // the exports rely on the same offsets.
    const int h = st.mMaxCourseHeads;
    MSFGGzl->setRedraw(false);
    MSFGGzl->clear();
    const QStringList headings = workload::WorkloadHeadings(h);
    MSFGGzl->setFormatString(headings.join(QLatin1Char('|')));
    // The row count never shrinks here, so rows beyond the school's own teachers keep their place,
    // though clear() has run before.
    MSFGGzl->setRows(std::max(MSFGGzl->rows(), std::max(2, gTeacherCount + 1)));
    MSFGGzl->setFixedRows(1);
    for (int c = 0; c < MSFGGzl->cols(); ++c)
        MSFGGzl->setCellBackColor(0, c, c == h + 3 ? kYellow : kLightBlue);
    QFont f = MSFGGzl->font();
    f.setPointSizeF(h >= 10 ? 8 : 9);
    MSFGGzl->setFont(f);
    // The head-teacher column as wide as the longest class name it may show (a tenth class's "初一１０班"
    // is wider than the heading), with the heading's margins.
    const int headTeacherCol = h + 2;
    // The margins are what the column has beyond its heading's text. A column of 60 pixels with a
    // heading of 48 leaves 12, so a class name 55 wide asks for 67.
    const int margins = MSFGGzl->columnWidth(headTeacherCol) - MSFGGzl->textWidth(headings[headTeacherCol]);
    int widest = MSFGGzl->columnWidth(headTeacherCol);
    // The test for g >= 1 ends the loop at once when the first grade is not set, before it is used
    // as an index.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            widest = std::max(widest, MSFGGzl->textWidth(gClassNames(g, c)) + margins);
    MSFGGzl->setColumnWidth(headTeacherCol, widest);
    MSFGGzl->setRedraw(true);
}

// ---- Closing -------------------------------------------------------------------------------------------

void FrmGzl::closeEvent(QCloseEvent* event)
{
    // The close is accepted whatever Form_Unload did, so answering No to saving still closes the
    // window.
    windows::runHandler(kWindowName, [this] { Form_Unload(); });
    event->accept();
}

void FrmGzl::Form_Unload()
{
    if (mChangesDropped)
        return;
    // Saving needs state 2; any other state ends here with the message, before changes are looked
    // for.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        return;
    }
    // Data the files already hold are not written again; changed data are saved when the user says so.
    if (!hasUnsavedChanges())
        return;
    // After a partial read the save's own question (default No) names what would be lost.
    if (HasPartialReadBehind(SchoolFile::Derived)) {
        // Goes straight to the save so that the user is not asked twice.
        MnuBc_Click();
        return;
    }
    if (AskYesNo(QStringLiteral("　　工作量及津贴数据已改变，保存吗？")))
        MnuBc_Click();
}

// ---- Opening -------------------------------------------------------------------------------------------

namespace workload {

void OpenWorkloadWindow()
{
    if (!WorkloadWindowMayOpen())
        return;
    platform::Forms::show<FrmGzl>();
}

void registerWorkloadWindow()
{
    // The main menu reaches this window through the hook, so registration has to run before the
    // menu entry is used.
    windows::mainMenuWindows().showWorkloadWindow = [] { OpenWorkloadWindow(); };
}

} // namespace workload
