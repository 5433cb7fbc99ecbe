// The score statistics window: its controls, its load, the fonts, the subject list, the options, the
// enabling of step 1, help and closing.
#include "students/gui/FrmJf.h"
#include "students/gui/StudentWindows.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TypedText.h"
#include "students/ScoreWorkbook.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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

// Builds the score window, wires its controls and keeps the small state that the two workbook
// steps work from. Clicks and edits are turned at once into mClassCount, mSubjectCount,
// mRankKindsShown, mZeroScoreMode and fonts, so the steps can read fields instead of decoding most
// controls again. The controls have to exist before they are connected, and the load handler
// relies on them too. This name is shared by window construction, the handler guard and the saving
// of settings on close.
const QString kWindowNameFrmJf = QStringLiteral("计分模块");

} // namespace

// Form_Load writes to the combo box, the labels and the font buttons, so buildControls has to run
// before it; connectHandlers likewise needs the finished pointers.
FrmJf::FrmJf()
{
    windows::constructWindow(
        this, kWindowNameFrmJf, 10.5,
        [this] {
            buildControls();
            connectHandlers();
        },
        [this] { Form_Load(); });
}

// Widgets are created with a Qt parent, which owns and deletes them; the member pointers only
// refer to them and must not be deleted separately.
void FrmJf::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    root->addLayout(top);
    CmbKsmc = new QComboBox(this);
    CmbKsmc->addItems({ QStringLiteral("单元测验"), QStringLiteral("月考"), QStringLiteral("期中考试"),
        QStringLiteral("期末考试"), QStringLiteral("毕业考试"), QStringLiteral("初中入学考试"),
        QStringLiteral("初中毕业考试"), QStringLiteral("初中会考"), QStringLiteral("中考"),
        QStringLiteral("高中入学考试"), QStringLiteral("高中毕业考试"), QStringLiteral("质量检测"),
        QStringLiteral("第一次模拟考试"), QStringLiteral("第二次模拟考试"),
        QStringLiteral("高等学校入学考试"), QStringLiteral("成人高考"), QStringLiteral("自学考试"),
        QStringLiteral("学科竞赛") });
    TxtNjm = new QLineEdit(this);
    TxtBjs = new QLineEdit(this);
    TxtCjbrs = new QLineEdit(this);
    platform::checkTypedText(TxtNjm);
    top->addWidget(new QLabel(QStringLiteral("考试名称"), this), 0, 0);
    top->addWidget(CmbKsmc, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("年级名称"), this), 0, 2);
    top->addWidget(TxtNjm, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("本年级的班级数"), this), 1, 0);
    top->addWidget(TxtBjs, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("本年级的班级学生数的最大值"), this), 1, 2);
    top->addWidget(TxtCjbrs, 1, 3);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);
    const QStringList thresholdLabels = { QStringLiteral("百分制优分标准：>="),
        QStringLiteral("百分制及格标准：>="), QStringLiteral("百分制差分标准：<=") };
    const QStringList thresholds = { QStringLiteral("80"), QStringLiteral("60"), QStringLiteral("39") };
    // Threshold i sits in grid row 2 + i, below the two rows of exam and class boxes. The order
    // excellent, pass, poor is also the order in which step 1 hands the texts to checkThresholds,
    // so labels, defaults and slots must move together.
    for (int i = 0; i < 3; ++i) {
        TxtYfjgcf[i] = new QLineEdit(thresholds.at(i), this);
        TxtYfjgcf[i]->setMaximumWidth(60);
        top->addWidget(new QLabel(thresholdLabels.at(i), this), 2 + i, 0, 1, 2, Qt::AlignRight);
        top->addWidget(TxtYfjgcf[i], 2 + i, 2, 1, 1, Qt::AlignLeft);
    }

    auto* middle = new QHBoxLayout;
    root->addLayout(middle);
    FraKm = new QGroupBox(QStringLiteral("考试科目"), this);
    auto* km = new QGridLayout(FraKm);
    CmbKmText = new QLineEdit(FraKm);
    platform::checkTypedText(CmbKmText);
    CmbKm = new QListWidget(FraKm);
    CmbKm->addItems({ QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("外语"),
        QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("政治"), QStringLiteral("历史"),
        QStringLiteral("地理"), QStringLiteral("生物") });
    CmdKmtj = new QPushButton(QStringLiteral("添加"), FraKm);
    CmdKmsc = new QPushButton(QStringLiteral("删除"), FraKm);
    LblKms = new QLabel(FraKm);
    km->addWidget(CmbKmText, 0, 0, 1, 2);
    km->addWidget(CmbKm, 1, 0, 3, 2);
    km->addWidget(CmdKmtj, 0, 2);
    km->addWidget(CmdKmsc, 1, 2);
    km->addWidget(new QLabel(QStringLiteral("科目数"), FraKm), 2, 2);
    km->addWidget(LblKms, 3, 2, Qt::AlignTop);
    middle->addWidget(FraKm);

    auto* options = new QVBoxLayout;
    middle->addLayout(options);
    FraZjtjxm = new QGroupBox(QStringLiteral("隐藏的统计项目"), this);
    auto* hidden = new QVBoxLayout(FraZjtjxm);
    ChkYcbfzcj = new QCheckBox(QStringLiteral("百分制成绩"), FraZjtjxm);
    ChkMc[0] = new QCheckBox(QStringLiteral("班内名次"), FraZjtjxm);
    ChkMc[1] = new QCheckBox(QStringLiteral("级内名次"), FraZjtjxm);
    ChkFsd = new QCheckBox(QStringLiteral("百分制分数段（10分一段）"), FraZjtjxm);
    ChkFl = new QCheckBox(QStringLiteral("百分制优分率及格率差分率"), FraZjtjxm);
    for (QCheckBox* c : { ChkYcbfzcj, ChkMc[0], ChkMc[1], ChkFsd, ChkFl })
        hidden->addWidget(c);
    options->addWidget(FraZjtjxm);
    Frame6 = new QGroupBox(QStringLiteral("处理0分的方式"), this);
    auto* zero = new QVBoxLayout(Frame6);
    // The slot number is the value later stored in mZeroScoreMode, independent of the display
    // order 1, 0, 3. Slot 2 stays null, so loops over these buttons must name 0, 1 and 3 rather
    // than run through the whole array.
    OptCl0f[1] = new QRadioButton(QStringLiteral("0分都作为缺考，不参加统计"), Frame6);
    OptCl0f[0] = new QRadioButton(QStringLiteral("如果总分不为0则单科0分参加统计"), Frame6);
    OptCl0f[3] = new QRadioButton(QStringLiteral("如果某科为0分则不计该科及总分"), Frame6);
    for (int i : { 1, 0, 3 })
        zero->addWidget(OptCl0f[size_t(i)]);
    // No handler is connected yet, so this check does not set mZeroScoreMode; the field's own
    // initial value of 1 has to agree with it.
    OptCl0f[1]->setChecked(true);
    options->addWidget(Frame6);
    for (int i = 0; i < 2; ++i) {
        // Created without a caption, which showFontCaptions supplies during load once the fonts
        // are known.
        CmdZt[i] = new QPushButton(this);
        CmdZt[i]->setToolTip(
            i == 0 ? QStringLiteral("选择标题字体字号") : QStringLiteral("选择正文字体字号"));
        options->addWidget(CmdZt[i]);
    }

    CmdCscjb = new QPushButton(QStringLiteral("     第１步－按本按钮    产生班级年级成绩表"), this);
    // Stays disabled until both the class count and the largest class size are above zero; the two
    // change handlers switch it on.
    CmdCscjb->setEnabled(false);
    Label1 = new QLabel(QStringLiteral("第２步—填写班级年级成绩表"), this);
    CmdCxjs = new QPushButton(QStringLiteral("     第３步－按本按钮     计算班级年级成绩表"), this);
    Label3 = new QLabel(
        QStringLiteral("可以在生成的Excel表格中修改科目名称，但不能修改科目数和人数。可以在表格黄色区域编辑，"
                       "不要在白色区域编辑。生成的表格请及时保存，以便打开填写和计算。"),
        this);
    Label3->setWordWrap(true);
    root->addWidget(CmdCscjb);
    root->addWidget(Label1);
    root->addWidget(CmdCxjs);
    root->addWidget(Label3);
    // The tuple is unpacked by position. The last two are both push buttons, so exchanging them
    // would still compile but swap help and close.
    std::tie(lblJd, ProgressBar1, CmdBz, CmdGb) = students::addFootBand(this, root, 160);
}

void FrmJf::connectHandlers()
{
    const windows::Guard guard(this, kWindowNameFrmJf);
    // The index is captured by value because the loop variable no longer exists when the click
    // arrives.
    for (int i = 0; i < 2; ++i)
        guard.connect(CmdZt[i], &QPushButton::clicked, [this, i] {
            windows::runHandler(
                QStringLiteral("计分模块的CmdZt_Click'单击选择字体按钮"), [this, i] { CmdZt_Click(i); });
        });
    guard.connect(CmdCscjb, &QPushButton::clicked, [this] {
        windows::runHandler(
            QStringLiteral("计分模块的CmdCscjb_Click'单击生成成绩表按钮"), [this] { CmdCscjb_Click(); });
    });
    guard.connect(CmdCxjs, &QPushButton::clicked, [this] {
        windows::runHandler(
            QStringLiteral("计分模块的CmdCxjs_Click'单击计算成绩表按钮"), [this] { CmdCxjs_Click(); });
    });
    guard.connect(CmdKmtj, &QPushButton::clicked, &FrmJf::CmdKmtj_Click);
    guard.connect(CmbKmText, &QLineEdit::returnPressed, &FrmJf::CmdKmtj_Click);
    guard.connect(CmdKmsc, &QPushButton::clicked, &FrmJf::CmdKmsc_Click);
    // Selecting a subject copies its name to the edit field, and CmdKmsc_Click takes a non-empty
    // field as the sign that something was chosen.
    guard.connect(
        CmbKm, &QListWidget::currentTextChanged, [this](const QString& t) { CmbKmText->setText(t); });
    // One handler serves both boxes, since it recounts from the state of the two together.
    for (QCheckBox* c : ChkMc)
        guard.onClick(c, &FrmJf::ChkMc_Click);
    for (int i : { 0, 1, 3 })
        guard.onClick(OptCl0f[size_t(i)], [this, i] { OptCl0f_Click(i); });
    guard.onChange(TxtBjs, &FrmJf::TxtBjs_Change);
    guard.onChange(TxtCjbrs, &FrmJf::TxtCjbrs_Change);
    guard.connect(CmdBz, &QPushButton::clicked, &FrmJf::CmdBz_Click);
    guard.connect(CmdGb, &QPushButton::clicked, &FrmJf::CmdGb_Click);
}

void FrmJf::Form_Load()
{
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 统计班级年级成绩"));
    // The fonts must be loaded before the captions are written, because showFontCaptions reads
    // their names and sizes.
    Dkdydcgs();
    showFontCaptions(QString());
    // Index 2 is the third entry, "期中考试"; reordering the list in buildControls changes the default
    // exam.
    CmbKsmc->setCurrentIndex(2);
    // This label is more than display: adding and deleting a subject compute the new count from
    // its text, so it must start equal to the list's count.
    LblKms->setText(QString::number(CmbKm->count()));
    mSubjectCount = CmbKm->count();
    mRankKindsShown = 2;
}

void FrmJf::Dkdydcgs()
{
    // The settings file is read before the score fonts are loaded, and remember comes last;
    // closeEvent later calls save on the same mSettings object.
    output::readPrintSettingsFileOncePerRun();
    fonts = students::loadScoreFonts();
    mSettings.remember();
}

void FrmJf::showFontCaptions(const QString& lead)
{
    CmdZt[0]->setText(
        students::fontCaption(lead, QStringLiteral("标题字体字号"), fonts.titleName, fonts.titleSize));
    CmdZt[1]->setText(
        students::fontCaption(lead, QStringLiteral("正文字体字号"), fonts.bodyName, fonts.bodySize));
}

void FrmJf::CmdZt_Click(int index)
{
    // Index 0 means the title font and the other button the body font. Cancelling the dialog
    // changes nothing, and the captions are rewritten only when chooseScoreFont reports true.
    const platform::FontChoice& current = index == 0 ? fonts.titleDialog : fonts.bodyDialog;
    const std::optional<platform::FontChoice> chosen = platform::commonDialogs().chooseFont(current);
    if (!chosen)
        return;
    if (students::chooseScoreFont(fonts, index, *chosen))
        showFontCaptions(QStringLiteral(" "));
}

void FrmJf::CmdKmtj_Click()
{
    const QString text = CmbKmText->text();
    if (text.isEmpty())
        return;
    // The comparison is exact, so "数学" with a trailing space counts as a new subject. Duplicates
    // are looked for before the limit is tested, so a full list still reports a repeated name as a
    // duplicate.
    for (int i = 0; i < CmbKm->count(); ++i) {
        if (CmbKm->item(i)->text() == text) {
            ShowInfo(QStringLiteral("已有该科目！"));
            CmbKmText->clear();
            return;
        }
    }
    // Tested before the item is added, hence >=: one below the maximum still accepts a subject,
    // the maximum itself does not. The typed text is kept in this case.
    if (CmbKm->count() >= students::kMaxScoreSubjects) {
        ShowInfo(QStringLiteral("考试科目最多") + QString::number(students::kMaxScoreSubjects)
            + QStringLiteral("个！"));
        return;
    }
    CmbKm->addItem(text);
    CmbKmText->clear();
    CmbKmText->setFocus();
    // Derived from the label, not the list: with the nine starting subjects, "9" becomes 10 here
    // and is written back.
    mSubjectCount = platform::ValInt(LblKms->text()) + 1;
    LblKms->setText(QString::number(mSubjectCount));
}

void FrmJf::CmdKmsc_Click()
{
    if (CmbKmText->text().isEmpty()) {
        ShowInfo(QStringLiteral("请在框内选择项目！"));
        return;
    }
    // The selected row decides what is deleted, not the text in the edit field. Without a
    // selection currentRow is -1 and nothing happens.
    const int row = CmbKm->currentRow();
    if (row < 0)
        return;
    // takeItem hands ownership to the caller, so without the delete the item would leak.
    delete CmbKm->takeItem(row);
    // Selects the subject that moved up into the gap. Deleting row 8 of nine leaves 8 items, so 8
    // < 8 fails and the selection goes to row 0.
    CmbKm->setCurrentRow(row < CmbKm->count() ? row : 0);
    if (CmbKm->count() == 1)
        CmdKmsc->setEnabled(false);
    mSubjectCount = platform::ValInt(LblKms->text()) - 1;
    LblKms->setText(QString::number(mSubjectCount));
}

void FrmJf::ChkMc_Click()
{
    // A ticked box hides a ranking, so this counts what remains: none ticked gives 2, one gives 1,
    // both give 0.
    mRankKindsShown = 2 - (ChkMc[0]->isChecked() ? 1 : 0) - (ChkMc[1]->isChecked() ? 1 : 0);
}

void FrmJf::OptCl0f_Click(int index)
{
    // Stores the button's slot, so the possible values are 0, 1 and 3. Both workbook steps use it.
    mZeroScoreMode = index;
}

void FrmJf::TxtBjs_Change()
{
    // The count is stored even when it does not enable step 1, so TxtCjbrs_Change can test it and
    // the two boxes may be filled in either order.
    mClassCount = students::wholeNumberInBox(TxtBjs);
    if (students::wholeNumberInBox(TxtCjbrs) > 0 && mClassCount > 0)
        CmdCscjb->setEnabled(true);
}

void FrmJf::TxtCjbrs_Change()
{
    if (students::wholeNumberInBox(TxtCjbrs) > 0 && mClassCount > 0)
        CmdCscjb->setEnabled(true);
}

void FrmJf::CmdBz_Click()
{
    windows::showManualFor(this);
}

void FrmJf::CmdGb_Click()
{
    platform::Forms::unloadWidget(this);
}

void FrmJf::closeEvent(QCloseEvent* e)
{
    // Settings are saved before the close is accepted; no path here ignores the event, so closing
    // cannot be refused at this point.
    mSettings.save(kWindowNameFrmJf);
    e->accept();
}
