// The student placement window: its controls, its load, the options and boxes, step 1 (the blank and the
// simulated grade student table), help and closing.
#include "students/gui/FrmFb.h"
#include "students/gui/StudentWindows.h"

#include "core/ExcelHelpers.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"
#include "students/GradeTable.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

using namespace Module1;

namespace {

// Handed to the window construction, the event guard and the saving of the settings, so a change
// of this text reaches all three.
const QString kWindowName = QStringLiteral("分班模块");
const QString kDarkRed = QStringLiteral("color: #800000;");

// The label gets the parent given here, so Qt deletes it together with that parent and callers
// need not free it.
QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// The warning put back into Label3 when a mode that balances scores is chosen. buildControls()
// fills the label with the same sentence under a different indent, so a change of wording has to
// be made in both places.
QString label3Text()
{
    return QStringLiteral("　　最大均分与最小均分的差值要求并非越高越好，太高没有必要，而且更容易产生矛盾，"
                          "还有较小的可能产生死循环，使分班失败。");
}

} // namespace

// ---- Building -------------------------------------------------------------------------------------------

FrmFb::FrmFb()
{
    // Takes two callbacks: the first creates and wires the controls, the second loads the window's
    // values.
    windows::constructWindow(
        this, kWindowName, 10.5,
        [this] {
            // Has to come before connectHandlers(), which connects through the pointers created
            // here. The setChecked() calls inside also run while no handler is connected, so the
            // initial choices do not trigger the click handlers.
            buildControls();
            connectHandlers();
        },
        [this] { Form_Load(); });
}

// Creates the controls and gives them their starting state. The left column holds the numbered
// steps, the right one the class grid with the gender counts, at a width ratio of 3 to 2; the foot
// band is added to the root layout last.
void FrmFb::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    root->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    // Step 1.
    FraCsnjxsqkb = new QGroupBox(QStringLiteral("第１步 产生年级学生表"), this);
    auto* step1 = new QGridLayout(FraCsnjxsqkb);
    TxtFbnjm = new QLineEdit(FraCsnjxsqkb);
    TxtNjbs = new QLineEdit(FraCsnjxsqkb);
    TxtNjxss = new QLineEdit(FraCsnjxsqkb);
    platform::checkTypedText(TxtFbnjm);
    step1->addWidget(new QLabel(QStringLiteral("年级名"), FraCsnjxsqkb), 0, 0);
    step1->addWidget(TxtFbnjm, 0, 1);
    step1->addWidget(new QLabel(QStringLiteral("本年级的班数"), FraCsnjxsqkb), 0, 2);
    step1->addWidget(TxtNjbs, 0, 3);
    step1->addWidget(new QLabel(QStringLiteral("本年级学生数"), FraCsnjxsqkb), 0, 4);
    step1->addWidget(TxtNjxss, 0, 5);
    CmdCsnjxsb = new QPushButton(QStringLiteral(" 第1步  产生待填年级学生表"), FraCsnjxsqkb);
    CmdCsnjxsb->setToolTip(QStringLiteral("填好后保存"));
    // Step 1 needs both a class count and a student count, so the button stays off until
    // TxtNjbs_Change() or TxtNjxss_Change() finds both numbers above 0.
    CmdCsnjxsb->setEnabled(false);
    step1->addWidget(CmdCsnjxsb, 1, 0, 1, 6);
    left->addWidget(FraCsnjxsqkb);
    CmdCsmnb = new QPushButton(QStringLiteral("产生模拟年级学生表   （测试用，可选）"), this);
    left->addWidget(CmdCsmnb);
    Label6 = new QLabel(QStringLiteral(" 第２步 填写产生的年级学生表，保存。"), this);
    left->addWidget(Label6);

    // Step 3.
    Frame2 = new QGroupBox(QStringLiteral("第３步 打开年级学生表并分班"), this);
    auto* step3 = new QGridLayout(Frame2);
    Frame1 = new QGroupBox(QStringLiteral("①最大均分与最小均分的差值要求"), Frame2);
    auto* f1 = new QGridLayout(Frame1);
    const QStringList tolerances
        = { QStringLiteral("低（0或1）"), QStringLiteral("中（<1）"), QStringLiteral("高（<=0.5）") };
    for (int i = 0; i < 3; ++i) {
        OptJfzdzxcz[i] = new QRadioButton(tolerances.at(i), Frame1);
        f1->addWidget(OptJfzdzxcz[i], 0, i);
    }
    // Matches the starting text of LblJfzsxs below, since index 0 is the choice for which
    // OptJfzdzxcz_Click() shows "均分为整数".
    OptJfzdzxcz[0]->setChecked(true);
    // The note on whole-number averages on a line of its own under the three requirements, which keeps the
    // frame narrow enough for the window to fit a screen 1000 pixels wide.
    LblJfzsxs = new QLabel(QStringLiteral("均分为整数"), Frame1);
    f1->addWidget(LblJfzsxs, 1, 0, 1, 3);
    // The rounding choices need a parent of their own. Qt makes radio buttons with the same parent
    // exclude one another, so placed directly in Frame1 they would clear the tolerance choice.
    Frame3 = new QGroupBox(QStringLiteral("四舍五入方式"), Frame1);
    auto* f3 = new QVBoxLayout(Frame3);
    OptSswr[0] = new QRadioButton(QStringLiteral("均分四舍五入后算均分差值"), Frame3);
    OptSswr[1] = new QRadioButton(QStringLiteral("算均分差值后把差值四舍五入"), Frame3);
    OptSswr[0]->setChecked(true);
    f3->addWidget(OptSswr[0]);
    f3->addWidget(OptSswr[1]);
    f1->addWidget(Frame3, 2, 0, 1, 3);
    step3->addWidget(Frame1, 0, 0);

    FraFbfs = new QGroupBox(QStringLiteral("②分班方式"), Frame2);
    auto* modes = new QGridLayout(FraFbfs);
    // Captions, tips and the headings in OptFbfs_Click() share one index, the number of the
    // placement mode. A mode that is added or moved has to change in all three lists.
    const QStringList modeCaptions
        = { QStringLiteral("随机分班"), QStringLiteral("按性别平均分班"), QStringLiteral("按成绩平均分班"),
              QStringLiteral("成绩平均兼顾性别"), QStringLiteral("成绩平均兼顾性别分重点班和普通班") };
    const QStringList modeTips
        = { QStringLiteral("各班的男女生数基本相同"), QStringLiteral("各班的男女生数基本相同"),
              QStringLiteral("各班的均分基本相同"), QStringLiteral("各班的均分和男女生数都基本相同"),
              QStringLiteral("各重点（普通）班的均分和男女生数都基本相同") };
    for (int i = 0; i < 5; ++i) {
        OptFbfs[i] = new QRadioButton(modeCaptions.at(i), FraFbfs);
        OptFbfs[i]->setToolTip(modeTips.at(i));
        // The first four modes fill two rows of two, and the long fifth caption takes the whole
        // third row. For example i = 3 lands in row 1, column 1, while i = 4 lands in row 2,
        // column 0 and spans two columns.
        modes->addWidget(OptFbfs[i], i < 4 ? i / 2 : 2, i < 4 ? i % 2 : 0, 1, i < 4 ? 1 : 2);
    }
    OptFbfs[3]->setChecked(true);
    step3->addWidget(FraFbfs, 0, 1);

    FraZdb = new QGroupBox(QStringLiteral("③重点班"), Frame2);
    auto* key = new QGridLayout(FraZdb);
    LblZdbs = new QLabel(QStringLiteral("重点班数"), FraZdb);
    TxtZdbs = new QLineEdit(FraZdb);
    OptDrsdfs[0] = new QRadioButton(QStringLiteral("定每个重点班的人数"), FraZdb);
    OptDrsdfs[1] = new QRadioButton(QStringLiteral("定重点班的最低分"), FraZdb);
    OptDrsdfs[0]->setChecked(true);
    LblDrsdfs = new QLabel(QStringLiteral("每个重点班的人数"), FraZdb);
    TxtDrsdfs = new QLineEdit(FraZdb);
    key->addWidget(LblZdbs, 0, 0);
    key->addWidget(TxtZdbs, 0, 1);
    key->addWidget(OptDrsdfs[0], 1, 0, 1, 2);
    key->addWidget(OptDrsdfs[1], 1, 2);
    key->addWidget(LblDrsdfs, 2, 0);
    key->addWidget(TxtDrsdfs, 2, 1);
    // Disabling the group box disables the boxes and options inside it as well. OptFbfs_Click()
    // turns it on for the key class mode.
    FraZdb->setEnabled(false);
    step3->addWidget(FraZdb, 1, 1);

    CmdDknjxsb = new QPushButton(QStringLiteral("第3步 打开已保存的填写好的年级学生表并分班"), Frame2);
    CmdDknjxsb->setToolTip(QStringLiteral("确定分班要求，打开年级学生表"));
    step3->addWidget(CmdDknjxsb, 2, 0, 1, 2);
    Label3 = wrappedLabel(
        QStringLiteral("    最大均分与最小均分的差值要求并非越高越好，太高没有必要，而且更容易产生矛盾，"
                       "还有较小的可能产生死循环，使分班失败。"),
        Frame2);
    Label3->setStyleSheet(kDarkRed);
    step3->addWidget(Label3, 1, 0);
    left->addWidget(Frame2);

    // The ideal class sizes and the grade's boys and girls.
    Label1 = new QLabel(QStringLiteral("各班人数和均分的理想值"), this);
    right->addWidget(Label1);
    MSFGBjxss = new platform::TimetableGrid(this);
    MSFGBjxss->setCols(5);
    MSFGBjxss->setRows(2);
    MSFGBjxss->setFixedRows(1);
    MSFGBjxss->setFixedCols(0);
    // Wide enough for the class, its size and average beside one another; the rest scrolls in the grid.
    MSFGBjxss->setMinimumWidth(200);
    right->addWidget(MSFGBjxss, 1);
    auto* genders = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        Label5[i] = new QLabel(i == 0 ? QStringLiteral("年级男生数") : QStringLiteral("年级女生数"), this);
        LblNjxss[i] = new QLabel(this);
        LblNjxss[i]->setMinimumWidth(50);
        // A line each, as narrow as the grid above them.
        genders->addWidget(Label5[i], i, 0);
        genders->addWidget(LblNjxss[i], i, 1);
    }
    right->addLayout(genders);
    List1 = new QListWidget(this);
    List1->setVisible(false);

    // std::tie assigns by position, so the order of these four members must stay that of the tuple
    // addFootBand() returns.
    std::tie(lblJd, ProgressBar1, CmdBz, CmdGb) = students::addFootBand(this, root, 180);
}

void FrmFb::connectHandlers()
{
    const windows::Guard guard(this, kWindowName);
    // The two buttons that produce a table go through runHandler() with a text naming the handler.
    // Both handlers rethrow after a failed export, so the exception comes out inside that call.
    guard.connect(CmdCsnjxsb, &QPushButton::clicked, [this] {
        windows::runHandler(QStringLiteral("分班模块的CmdCsnjxsb_Click'单击产生待填年级学生表按钮"),
            [this] { CmdCsnjxsb_Click(); });
    });
    guard.connect(CmdCsmnb, &QPushButton::clicked, [this] {
        windows::runHandler(QStringLiteral("分班模块的CmdCsmnb_Click'单击产生模拟年级学生表按钮"),
            [this] { CmdCsmnb_Click(); });
    });
    guard.connect(CmdDknjxsb, &QPushButton::clicked, &FrmFb::CmdDknjxsb_Click);
    guard.connect(CmdBz, &QPushButton::clicked, &FrmFb::CmdBz_Click);
    guard.connect(CmdGb, &QPushButton::clicked, &FrmFb::CmdGb_Click);
    // The index is captured by value because the loop variable no longer exists when a click
    // arrives.
    for (int i = 0; i < 5; ++i)
        guard.onClick(OptFbfs[i], [this, i] { OptFbfs_Click(i); });
    for (int i = 0; i < 3; ++i)
        guard.onClick(OptJfzdzxcz[i], [this, i] { OptJfzdzxcz_Click(i); });
    for (int i = 0; i < 2; ++i) {
        guard.onClick(OptSswr[i], [this, i] { OptSswr_Click(i); });
        guard.onClick(OptDrsdfs[i], [this, i] { OptDrsdfs_Click(i); });
    }
    guard.onChange(TxtDrsdfs, &FrmFb::TxtDrsdfs_Change);
    guard.onChange(TxtNjbs, &FrmFb::TxtNjbs_Change);
    guard.onChange(TxtNjxss, &FrmFb::TxtNjxss_Change);
}

// ---- Load, settings, closing ----------------------------------------------------------------------------

void FrmFb::Form_Load()
{
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 学生分班"));
    Dkdydcgs();
    // Set directly because checking the option in buildControls() ran no click handler; without
    // this line the stored mode would not follow from the button shown as checked.
    values.mPlacementMode = students::ScoreGenderMode;
}

// Reads the print settings first and then calls remember() on mSettings, the same object
// closeEvent() saves through.
void FrmFb::Dkdydcgs()
{
    output::readPrintSettingsFileOncePerRun();
    mSettings.remember();
}

void FrmFb::closeEvent(QCloseEvent* e)
{
    // The settings are written once; the window closes whatever the save gives, and touches no workbook
    // the user has open.
    mSettings.save(kWindowName);
    e->accept();
}

void FrmFb::CmdGb_Click()
{
    platform::Forms::unloadWidget(this);
}

void FrmFb::CmdBz_Click()
{
    windows::showManualFor(this);
}

// A negative value leaves the bar as it is and an empty text leaves the label as it is, so either
// can be updated alone. It follows that a text cannot be cleared through this method.
void FrmFb::setProgress(int value, const QString& text)
{
    if (value >= 0)
        ProgressBar1->setValue(value);
    if (!text.isEmpty())
        lblJd->setText(text);
}

// ---- Options and boxes ----------------------------------------------------------------------------------

void FrmFb::OptFbfs_Click(int index)
{
    // Column headings of the class grid, one entry per placement mode with the columns separated
    // by "|". The index must be 0 to 4, as at() does not accept anything else.
    static const QStringList headings = { QStringLiteral("班级|人数"), QStringLiteral("班级|人数|男|女"),
        QStringLiteral("班级|人数|均  分"), QStringLiteral("班级|人数|男|女|均  分"),
        QStringLiteral("班级|人数|均  分|重点") };
    // The grid is emptied and cut back to the heading and one row before the new headings go in,
    // so rows from the previous mode do not stay under columns of another meaning.
    MSFGBjxss->clear();
    MSFGBjxss->setRows(2);
    MSFGBjxss->setFormatString(headings.at(index));
    // Relies on the numbering of the modes: every mode from ScoreMode upwards counts as balancing
    // scores. A new mode without scores must therefore be numbered below it.
    const bool byScore = index >= students::ScoreMode;
    // The key class frame is visible in all score modes but can be used in KeyClassMode alone.
    FraZdb->setVisible(byScore);
    FraZdb->setEnabled(index == students::KeyClassMode);
    // Comes after the frame has been enabled, because a disabled widget cannot take the keyboard
    // focus.
    if (index == students::KeyClassMode)
        TxtZdbs->setFocus();
    values.mPlacementMode = index;
    // The modes are listed one by one because those that use gender do not form a continuous
    // range: ScoreMode is left out.
    const bool byGender = index == students::GenderMode || index == students::ScoreGenderMode
        || index == students::KeyClassMode;
    for (int i = 0; i < 2; ++i) {
        Label5[i]->setVisible(byGender);
        LblNjxss[i]->setVisible(byGender);
    }
    Frame1->setVisible(byScore);
    LblJfzsxs->setVisible(byScore);
    for (QRadioButton* o : OptJfzdzxcz)
        o->setVisible(byScore);
    // Without scores the label is emptied rather than hidden, so it keeps its place in the layout.
    Label3->setText(byScore ? label3Text() : QString());
    Frame1->setTitle(index == students::KeyClassMode
            ? QStringLiteral("①重点班之间、普通班之间的最大均分与最小均分的差值要求")
            : QStringLiteral("最大均分与最小均分的差值要求"));
}

void FrmFb::OptJfzdzxcz_Click(int index)
{
    // The index is stored as the level itself, 0 to 2 from the loosest to the strictest choice.
    // Level 0 goes with whole-number averages in the note, levels 1 and 2 with averages of one
    // decimal.
    values.mToleranceLevel = index;
    LblJfzsxs->setText(index == 0 ? QStringLiteral("均分为整数") : QStringLiteral("均分为一位小数"));
}

void FrmFb::OptSswr_Click(int /*index*/)
{
    // Read from the button state, so the clicked index is not needed. 0 means the averages are
    // rounded before subtracting, 1 that the difference is rounded. Going by the captions,
    // averages of 80.4 and 79.6 differ by 0 in the first case (80 and 80) and by 1 in the second
    // (0.8 rounded).
    values.mRoundAfterDifference = OptSswr[0]->isChecked() ? 0 : 1;
}

void FrmFb::OptDrsdfs_Click(int index)
{
    // Changes the caption alone; the number in the box is taken over in TxtDrsdfs_Change(), which
    // also looks at which of the two options is checked.
    LblDrsdfs->setText(index == 0 ? QStringLiteral("每个重点班的人数") : QStringLiteral("重点班的最低分"));
}

void FrmFb::TxtDrsdfs_Change()
{
    // While the flag is off, a change of the text does not reach the placement values.
    if (!gUserEventsEnabled)
        return;
    // The same box holds either a class size or a lowest score. The last argument tells which:
    // true when the size per key class is chosen.
    students::applyKeyClassBox(values, TxtDrsdfs->text(), OptDrsdfs[0]->isChecked());
}

void FrmFb::TxtNjbs_Change()
{
    // Stored on every change, whatever the other box holds. The test for the button stands in both
    // change handlers because either box may be filled last.
    values.mClassCount = students::wholeNumberInBox(TxtNjbs);
    if (students::wholeNumberInBox(TxtNjbs) > 0 && students::wholeNumberInBox(TxtNjxss) > 0)
        CmdCsnjxsb->setEnabled(true);
}

void FrmFb::TxtNjxss_Change()
{
    // Element 0 takes the student count of the whole grade, which step 1 later passes to
    // writeBlankTable().
    values.mGradeCounts[0] = students::wholeNumberInBox(TxtNjxss);
    if (students::wholeNumberInBox(TxtNjbs) > 0 && students::wholeNumberInBox(TxtNjxss) > 0)
        CmdCsnjxsb->setEnabled(true);
}

// ---- Step 1 ---------------------------------------------------------------------------------------------

void FrmFb::CmdCsnjxsb_Click()
{
    setProgress(10, QStringLiteral("正在产生年级学生表"));
    // Nothing has been written yet at this point, so a failed start needs no cleaning up.
    if (!StartExcel())
        return;
    setProgress(20);
    try {
        students::writeBlankTable(*gExcelSheet, TxtFbnjm->text(), values.mClassCount, values.mGradeCounts[0]);
    } catch (...) {
        // The started export is ended before the exception travels on to runHandler(); leaving out
        // the rethrow would let the code below report a finished table.
        EndFailedExcelExport();
        throw;
    }
    setProgress(100);
    CompletionBeep();
    // The title is read back from row 1 of the sheet just written, so what is shown follows the
    // table itself and not a second copy of the wording.
    const QString title = gExcelSheet->text(1, students::kNameColumn - 1);
    // An empty result ends the step here, without the message telling the user to fill in the
    // table.
    if (ShowExcelWorkbook(title).isEmpty())
        return;
    // The button's own caption is quoted, so the instruction stays right when that caption
    // changes.
    ShowInfo(QStringLiteral("年级学生表已经产生，请填写此Excel表格并保存，然后按“") + CmdDknjxsb->text()
        + QStringLiteral("”按钮。"));
}

void FrmFb::CmdCsmnb_Click()
{
    // The counts typed into step 1 are taken as they are; only what is missing is asked.
    std::optional<students::SimulatedTableAnswers> answers = students::askSimulatedTableAnswers(
        students::wholeNumberInBox(TxtNjbs), students::wholeNumberInBox(TxtNjxss));
    // Without answers the handler ends before the stored counts, the progress display or Excel are
    // touched.
    if (!answers)
        return;
    // The grade name is not among the values passed to the question; it comes from the step 1 box
    // with surrounding blanks removed, and is used for both the table and its title.
    answers->gradeName = TxtFbnjm->text().trimmed();
    // The answers replace the stored counts directly, as the change handlers do for typed ones, so
    // the stored values agree with the simulated table even when a count came from the question
    // and not from a box.
    values.mClassCount = answers->classCount;
    values.mGradeCounts[0] = answers->studentCount;
    setProgress(5, QStringLiteral("正在产生模拟年级学生表"));
    if (!StartExcel())
        return;
    setProgress(10);
    try {
        // Failure is handled as in step 1: the export is ended, then the exception is passed on.
        students::writeSimulatedTable(*gExcelSheet, *answers, platform::randomGenerator());
    } catch (...) {
        EndFailedExcelExport();
        throw;
    }
    setProgress(100);
    CompletionBeep();
    // Here the title is computed from the trimmed grade name, not read from the sheet as in
    // CmdCsnjxsb_Click().
    if (ShowExcelWorkbook(students::simulatedTableTitle(answers->gradeName)).isEmpty())
        return;
    ShowInfo(QStringLiteral("模拟年级学生表已经产生。下步可以按“") + CmdDknjxsb->text()
        + QStringLiteral("”按钮，进行模拟分班和统计。"));
}
