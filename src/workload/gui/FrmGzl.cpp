// The workload window's frame: its parts built, the score tables and the workload table in their designed
// state, all laid out with Qt layouts.
#include "workload/gui/FrmGzl.h"

#include "workload/gui/FrmGzlChoices.h"
#include "workload/gui/FrmGzlMenus.h"

#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <tuple>

namespace {

QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

QComboBox* numberCombo(QWidget* parent, int from, int to)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    // Room for its edit field beside the arrow.
    c->setMinimumContentsLength(4);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    return c;
}

} // namespace

FrmGzl::FrmGzl()
{
    const QString name = QStringLiteral("工作量及津贴模块");
    windows::constructWindow(
        this, name, 9,
        [this, &name] {
            setWindowFlag(Qt::WindowMaximizeButtonHint, false);
            const windows::Guard guard(this, name);
            // The frame and its parts, one line each; a part builds its own controls.
            mMenus = std::make_unique<workload::GzlMenus>(*this);
            buildScores();
            mChoices = std::make_unique<workload::GzlChoices>(this, st);
            buildTable();
            buildEditors();
            layoutWindow();
            connectHandlers();
        },
        [this] { Form_Load(); });
    mLoading = false;
}

FrmGzl::~FrmGzl() = default;

void FrmGzl::buildScores()
{
    Frame1 = new QGroupBox(t(u"确定分值"), this);
    OptDfz[0] = new QRadioButton(t(u"按照课程确定分值"), Frame1);
    OptDfz[1] = new QRadioButton(t(u"按照教师确定分值"), Frame1);
    OptDfz[0]->setChecked(true);

    FraKcfz = new QGroupBox(t(u"课程及其分值"), Frame1);
    MSFGKcfz = new platform::TimetableGrid(FraKcfz);
    OptSfjs = new QRadioButton(t(u"每10分的节数"), FraKcfz);
    OptYjfs = new QRadioButton(t(u"每１节的分值"), FraKcfz);
    OptSfjs->setChecked(true);
    ChkNjxt = new QCheckBox(t(u"该列右面各列都和该列相同"), FraKcfz);
    ChkXyh[0] = new QCheckBox(t(u"该行下面各行都和该行相同"), FraKcfz);
    auto* kc = new QGridLayout(FraKcfz);
    kc->addWidget(MSFGKcfz, 0, 0, 1, 2);
    kc->addWidget(OptSfjs, 1, 0);
    kc->addWidget(OptYjfs, 1, 1);
    // The two copying choices one above the other: side by side they would widen the window.
    kc->addWidget(ChkNjxt, 2, 0, 1, 2);
    kc->addWidget(ChkXyh[0], 3, 0, 1, 2);

    FraJsfz = new QGroupBox(t(u"教师及其每１节的分值"), Frame1);
    MSFGJsfz = new platform::TimetableGrid(FraJsfz);
    OptJspx[0] = new QRadioButton(t(u"修改"), FraJsfz);
    OptJspx[1] = new QRadioButton(t(u"升序"), FraJsfz);
    OptJspx[2] = new QRadioButton(t(u"降序"), FraJsfz);
    OptJspx[0]->setChecked(true);
    ChkXyh[1] = new QCheckBox(t(u"该行下面各行都和该行相同"), FraJsfz);
    auto* js = new QGridLayout(FraJsfz);
    js->addWidget(MSFGJsfz, 0, 0, 1, 3);
    for (int i = 0; i < 3; ++i)
        js->addWidget(OptJspx[size_t(i)], 1, i);
    js->addWidget(ChkXyh[1], 2, 0, 1, 3);
    FraJsfz->setVisible(false);

    CmdHfmrfz = new QPushButton(t(u"恢复默认分值"), Frame1);
    Label1 = new QLabel(t(u"每多一课头增加的分"), Frame1);
    CmbZjfxk = numberCombo(Frame1, 0, 10);
    CmbZjfxk->setToolTip(t(u"一个年级的一种课程叫做一个课头"));
    Label3 = new QLabel(t(u"班主任增加分"), Frame1);
    CmbZjfbzr = numberCombo(Frame1, 0, 12);
    CmbZjfbzr->setCurrentText(QStringLiteral("6"));
    Label11 = new QLabel(t(u"打印导出的正文字号"), Frame1);
    CmbZh = new QComboBox(Frame1);
    CmbZh->addItems({ QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
        QStringLiteral("14"), QStringLiteral("16") });
    for (QWidget* w : std::initializer_list<QWidget*> { Label1, CmbZjfxk, Label3, CmbZjfbzr, Label11, CmbZh })
        w->setVisible(false);

    // The two ways of scoring on a line, the return to the default scores under them at the right.
    auto* modes = new QGridLayout;
    modes->addWidget(OptDfz[0], 0, 0);
    modes->addWidget(OptDfz[1], 0, 1);
    modes->setColumnStretch(2, 1);
    modes->addWidget(CmdHfmrfz, 1, 0, 1, 3, Qt::AlignRight);
    // The added points and the print's font size, a line each.
    auto* extras = new QGridLayout;
    extras->addWidget(Label1, 0, 0);
    extras->addWidget(CmbZjfxk, 0, 1);
    extras->addWidget(Label3, 1, 0);
    extras->addWidget(CmbZjfbzr, 1, 1);
    extras->addWidget(Label11, 2, 0);
    extras->addWidget(CmbZh, 2, 1);
    extras->setColumnStretch(2, 1);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addLayout(modes);
    f1->addWidget(FraKcfz, 1);
    f1->addWidget(FraJsfz, 1);
    f1->addLayout(extras);
}

void FrmGzl::buildTable()
{
    FraGzljt = new QGroupBox(this);
    MSFGGzl = new platform::TimetableGrid(FraGzljt);
    CmdXsjsrk = new QPushButton(t(u"显示教师任课"), FraGzljt);
    CmdTjgzlf = new QPushButton(t(u"统计工作量分"), FraGzljt);
    CmdTjjt = new QPushButton(t(u"统计分津贴和人津贴"), FraGzljt);
    CmdTjjt->setToolTip(t(u"输入分津贴和人津贴标准后按本键统计津贴"));
    CmdTjgzlf->setToolTip(t(u"输入津贴标准后按本键统计工作量分"));
    CmdTjgzlf->setEnabled(false);
    CmdTjjt->setEnabled(false);
    Label16 = new QLabel(t(u"参与统计的人数"), FraGzljt);
    LblCytjrs = new QLabel(FraGzljt);
    Label6 = new QLabel(t(u"全校总工作量分"), FraGzljt);
    LblGzlhj = new QLabel(FraGzljt);
    Label9 = new QLabel(t(u"文件日期"), FraGzljt);
    LblRq = new QLabel(FraGzljt);
    Label13 = new QLabel(t(u"在上表单击某教师在下框显示该教师的工作量分和津贴的计算式"), FraGzljt);
    LblYrf = new QLabel(FraGzljt);
    LblYrf->setWordWrap(true);
    LblYrf->setAutoFillBackground(true);
    QPalette yellow = LblYrf->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    LblYrf->setPalette(yellow);
    Label8 = new QLabel(
        t(u"    “其他分”可为正值也可为负值。上表的分值和下表的“其他分”都可以直接在表中修改。"), FraGzljt);
    Label8->setWordWrap(true);
    CmdFzqtf = new QPushButton(t(u"从其他文件复制“其他分”"), FraGzljt);
    CmdFzqtf->setToolTip(t(u"把其他文件中的其他分复制到表格"));
    TxtQtf = new QPlainTextEdit(FraGzljt);
    TxtQtf->setMaximumHeight(windows::twipsToPixels(600));

    FraJt = new QGroupBox(t(u"津贴计算方式　　输入津贴数（元）"), FraGzljt);
    OptJtjsfs[0] = new QRadioButton(t(u"全校预定总津贴数"), FraJt);
    OptJtjsfs[0]->setToolTip(t(u"输入总津贴，算出每分津贴"));
    OptJtjsfs[1] = new QRadioButton(t(u"每一分津贴数"), FraJt);
    OptJtjsfs[1]->setToolTip(t(u"输入每分津贴，算出总津贴"));
    OptJtjsfs[0]->setChecked(true);
    TxtYdzjt = new QLineEdit(FraJt);
    TxtFjt = new QLineEdit(FraJt);
    TxtFjt->setEnabled(false);
    ChkZsbr = new QCheckBox(t(u"只舍不入"), FraJt);
    Label14 = new QLabel(t(u"全校实际总津贴数(元)"), FraJt);
    LblQxsjzjt = new QLabel(FraJt);
    auto* jt = new QGridLayout(FraJt);
    jt->addWidget(OptJtjsfs[0], 0, 0);
    jt->addWidget(TxtYdzjt, 0, 1);
    jt->addWidget(OptJtjsfs[1], 1, 0);
    jt->addWidget(TxtFjt, 1, 1);
    jt->addWidget(ChkZsbr, 0, 2);
    jt->addWidget(Label14, 1, 2);
    jt->addWidget(LblQxsjzjt, 1, 3);

    Label5 = new QLabel(t(u"津贴（元）保留小数位数"), FraGzljt);
    LblWs = new QLabel(QStringLiteral("2"), FraGzljt);
    HScroll1 = new QScrollBar(Qt::Horizontal, FraGzljt);
    HScroll1->setRange(0, 2);
    HScroll1->setValue(2);
    HScroll1->setMinimumWidth(windows::twipsToPixels(900));

    Frame4 = new QGroupBox(t(u"打印的工作量分和津贴表格的行间隔"), FraGzljt);
    const char16_t* gaps[] = { u"没有", u"虚线", u"空行" };
    auto* f4 = new QGridLayout(Frame4);
    for (int i = 0; i < 3; ++i) {
        OptDyjg[size_t(i)] = new QRadioButton(t(gaps[i]), Frame4);
        f4->addWidget(OptDyjg[size_t(i)], 0, i);
    }
    OptDyjg[2]->setChecked(true);
    ChkGzlfjtth = new QCheckBox(t(u"导出的工作量分和津贴的计算式在同一行"), Frame4);
    f4->addWidget(ChkGzlfjtth, 1, 0, 1, 3);

    Label7 = new QLabel(t(u"需添加的教师姓名"), FraGzljt);
    TxtRm = new QLineEdit(FraGzljt);
    TxtRm->setToolTip(t(u"输入后按“添加”按钮或回车"));
    TxtRm->setMaximumWidth(windows::twipsToPixels(1400));
    Toolbar2 = new QToolBar(FraGzljt);
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (auto [caption, key, tip] : { std::tuple { u"添 加", u"添加", u"在末尾添加一人" },
             std::tuple { u"删 除", u"删除", u"删除一人" } }) {
        QAction* a = Toolbar2->addAction(t(caption));
        a->setData(t(key));
        a->setToolTip(t(tip));
    }
    ProgressBar1 = new QProgressBar(FraGzljt);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    for (QWidget* w :
        std::initializer_list<QWidget*> { Label16, LblCytjrs, Label6, LblGzlhj, Label9, LblRq, Label13,
            LblYrf, Label8, CmdFzqtf, TxtQtf, FraJt, Label5, LblWs, HScroll1, Frame4, Label14, LblQxsjzjt })
        w->setVisible(false);
    // The lines under the table keep their room while hidden: showing them after a count leaves the
    // table's height as it is instead of squeezing it.
    for (QWidget* w : std::initializer_list<QWidget*> {
             Label13, LblYrf, Label8, CmdFzqtf, TxtQtf, FraJt, Label5, LblWs, HScroll1, Frame4 }) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

void FrmGzl::layoutWindow()
{
    auto* commands = new QHBoxLayout;
    commands->addWidget(CmdXsjsrk);
    commands->addWidget(CmdTjgzlf);
    commands->addWidget(CmdTjjt);
    commands->addWidget(ProgressBar1, 1);
    // The counts shown after a step stand on a line of their own under the commands, so that showing them
    // does not widen the window beyond a small screen.
    auto* counts = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> { Label16, LblCytjrs, Label6, LblGzlhj, Label9, LblRq })
        counts->addWidget(w);
    counts->addStretch();

    auto* rows = new QHBoxLayout;
    rows->addWidget(Label7);
    rows->addWidget(TxtRm);
    rows->addWidget(Toolbar2);
    rows->addWidget(CmdFzqtf);
    rows->addWidget(TxtQtf, 1);

    // The allowance's way of counting with its decimals under it, and the print's line gaps beside them.
    auto* allowance = new QHBoxLayout;
    auto* decimals = new QVBoxLayout;
    decimals->addWidget(FraJt);
    auto* decimalsRow = new QHBoxLayout;
    decimalsRow->addWidget(Label5);
    decimalsRow->addWidget(LblWs);
    decimalsRow->addWidget(HScroll1);
    decimalsRow->addStretch();
    decimals->addLayout(decimalsRow);
    allowance->addLayout(decimals);
    allowance->addWidget(Frame4, 0, Qt::AlignTop);
    allowance->addStretch();

    auto* caption = new QLabel(
        t(u"根据已排的教师课表计算教师的每周工作量及课时津贴（“课头n节数”列的内容：课程、年级、每周节数。"
          u"一个年级的一门课就是一个课头。最多16个课头。）"),
        FraGzljt);
    caption->setWordWrap(true);
    auto* table = new QVBoxLayout(FraGzljt);
    table->addWidget(caption);
    table->addLayout(commands);
    table->addLayout(counts);
    table->addWidget(MSFGGzl, 1);
    table->addWidget(Label8);
    table->addWidget(Label13);
    table->addWidget(LblYrf);
    table->addLayout(rows);
    table->addLayout(allowance);

    // The score tables with the choice of days and periods under them, and the choice of teachers over
    // the workload table: side by side the two columns fit a screen 1000 pixels wide.
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1, 1);
    left->addWidget(mChoices->dayFrame(), 0);
    auto* right = new QVBoxLayout;
    // The choice takes what its lists need; the height left is the workload table's, so that the
    // allowance frame shown under it after the points are counted does not squeeze it to a few rows.
    right->addWidget(mChoices->teacherFrame(), 0);
    right->addWidget(FraGzljt, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 5);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(mMenus->MenuBar);
    outer->addWidget(mMenus->Toolbar1);
    outer->addLayout(body, 1);
}
