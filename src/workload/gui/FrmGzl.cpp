// The workload window's controls: menus, toolbars, the score tables, the choice frames and the workload
// table, built in their designed state and laid out with Qt layouts.
#include "workload/gui/FrmGzl.h"

#include "platform/gui/TimetableGrid.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

QListWidget* multiList(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setToolTip(t(u"淡黄色框可多选"));
    QPalette p = l->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    l->setPalette(p);
    return l;
}

QListWidget* singleList(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QComboBox* numberCombo(QWidget* parent, int from, int to)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    return c;
}

} // namespace

FrmGzl::FrmGzl()
{
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildMenus();
    buildToolbar();
    buildScores();
    buildChoices();
    buildDays();
    buildTable();
    buildEditors();
    layoutWindow();
    connectHandlers();
    windows::runHandler(QStringLiteral("工作量及津贴模块"), [this] { Form_Load(); });
    mLoading = false;
}

QAction* FrmGzl::button(QToolBar* bar, const QString& key)
{
    for (QAction* a : bar->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

void FrmGzl::buildMenus()
{
    auto entry = [](QMenu* menu, const char16_t* caption, const char* shortcut, bool enabled) {
        return windows::addMenuEntry(menu, t(caption), shortcut, enabled);
    };
    MenuBar = new QMenuBar(this);
    MnuWj = MenuBar->addMenu(t(u"文件(&F)"));
    MnuDk = entry(MnuWj, u"打开", "Ctrl+O", true);
    MnuWj->addSeparator();
    MnuBc = entry(MnuWj, u"保存", "Ctrl+S", true);
    MnuDc = MnuWj->addMenu(t(u"导出到EXCEL(&D)"));
    MnuDckcfz = entry(MnuDc, u"导出课程（或教师）及分值表", "Ctrl+C", true);
    MnuDcgzl = entry(MnuDc, u"导出工作量表", "Ctrl+G", false);
    MnuDcgzlfhjtjss = entry(MnuDc, u"导出各教师的工作量分和津贴的计算式", "Ctrl+D", false);
    MnuWj->addSeparator();
    MnuDy = MnuWj->addMenu(t(u"打印(&P)"));
    MnuDyfz = entry(MnuDy, u"打印课程（或教师）及其分值表", "Ctrl+K", true);
    MnuDygzlfjss = entry(MnuDy, u"打印各教师的工作量分的计算式", "Ctrl+R", false);
    MnuDygzlfhjtjss = entry(MnuDy, u"打印各教师的工作量分和津贴的计算式", "Ctrl+L", false);
    MnuWj->addSeparator();
    MnuGb = entry(MnuWj, u"关闭", "Ctrl+Q", true);
    MnuBj = MenuBar->addMenu(t(u"编辑工作量表(&E)"));
    MnuXsjsrk = entry(MnuBj, u"显示教师任课", "F5", true);
    MnuTj = entry(MnuBj, u"添加", "F8", true);
    MnuSc = entry(MnuBj, u"删除", "F12", true);
    MnuTji = MenuBar->addMenu(t(u"统计(&T)"));
    MnuTjgzlf = entry(MnuTji, u"统计工作量分", "Ctrl+F", false);
    MnuTjjt = entry(MnuTji, u"统计分津贴和人津贴", "Ctrl+J", false);
    MnuJsq = MenuBar->addAction(t(u"计算器(&J)"));
    MnuBz = MenuBar->addAction(t(u"帮助(&H)"));
}

void FrmGzl::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(t(caption));
        a->setData(t(key));
        a->setToolTip(t(tip));
        return a;
    };
    auto dropDown = [this](QAction* face, std::initializer_list<const char16_t*> items, bool firstOnly) {
        auto* m = new QMenu(this);
        bool first = true;
        for (const char16_t* text : items) {
            QAction* a = m->addAction(t(text));
            a->setData(t(text));
            a->setEnabled(first || !firstOnly);
            first = false;
        }
        face->setMenu(m);
        if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(face)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    };
    add(u"打开", u" 打 开 ", u"打开工作量及津贴文件");
    add(u"保存", u" 保 存 ", u"保存课程（或教师）及其分值表和工作量及津贴表");
    Toolbar1->addSeparator();
    dropDown(add(u"导出Excel", u" 导 出 ", u"请单击右边的下拉箭头再选择某项"),
        { u"导出课程（或教师）及分值表到Excel", u"导出工作量表到Excel",
            u"导出各教师的工作量分和津贴的计算式到Excel" },
        true);
    dropDown(add(u"打印", u" 打 印 ", u"请单击右边的下拉箭头再选择某项"),
        { u"打印课程（或教师）及其分值表", u"打印各教师的工作量分的计算式",
            u"打印各教师的工作量分和津贴的计算式" },
        true);
    Toolbar1->addSeparator();
    add(u"计算器", u"计算器", u"计算器");
    Toolbar1->addSeparator();
    add(u"关闭", u" 关 闭 ", u"回主菜单");
    add(u"帮助", u" 帮 助 ", u"使用说明");
}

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
    kc->addWidget(ChkNjxt, 2, 0);
    kc->addWidget(ChkXyh[0], 2, 1);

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
    Label3 = new QLabel(t(u"班主任增加分"), Frame1);
    CmbZjfbzr = numberCombo(Frame1, 0, 12);
    CmbZjfbzr->setCurrentText(QStringLiteral("6"));
    Label11 = new QLabel(t(u"打印导出的正文字号"), Frame1);
    CmbZh = new QComboBox(Frame1);
    CmbZh->addItems({ QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
        QStringLiteral("14"), QStringLiteral("16") });
    for (QWidget* w : std::initializer_list<QWidget*> { Label1, CmbZjfxk, Label3, CmbZjfbzr, Label11, CmbZh })
        w->setVisible(false);

    auto* modes = new QHBoxLayout;
    modes->addWidget(OptDfz[0]);
    modes->addWidget(OptDfz[1]);
    modes->addStretch();
    modes->addWidget(CmdHfmrfz);
    auto* extras = new QGridLayout;
    extras->addWidget(Label1, 0, 0);
    extras->addWidget(CmbZjfxk, 0, 1);
    extras->addWidget(Label3, 0, 2);
    extras->addWidget(CmbZjfbzr, 0, 3);
    extras->addWidget(Label11, 1, 0);
    extras->addWidget(CmbZh, 1, 1);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addLayout(modes);
    f1->addWidget(FraKcfz, 1);
    f1->addWidget(FraJsfz, 1);
    f1->addLayout(extras);

    ChkBhcjtj = new QCheckBox(t(u"班会参加统计"), this);
}

void FrmGzl::buildChoices()
{
    FraXzjsfs = new QGroupBox(t(u"选择教师"), this);
    OptXzjsfs[0] = new QRadioButton(t(u"按代码或姓名选择教师"), FraXzjsfs);
    OptXzjsfs[1] = new QRadioButton(t(u"按班级和课程选择教师"), FraXzjsfs);
    OptXzjsfs[0]->setChecked(true);

    FraJs = new QGroupBox(t(u"教师"), FraXzjsfs);
    ChkQbjs = new QCheckBox(t(u"全部"), FraJs);
    ChkQbjs->setChecked(true);
    OptDmjs = new QRadioButton(t(u"代码排序"), FraJs);
    OptXmjs = new QRadioButton(t(u"姓名排序"), FraJs);
    OptDmjs->setChecked(true);
    LstJs = multiList(FraJs);
    LstJs->setEnabled(false);
    auto* findLabel = new QLabel(t(u"快找："), FraJs);
    TxtJskz = new QLineEdit(FraJs);
    TxtJskz->setEnabled(false);
    // "含无工作量的教师" belongs to this list (it is shown and hidden with it): it sits on its top row.
    ChkHwgzljs = new QCheckBox(t(u"含无工作量的教师"), FraJs);
    auto* jsTop = new QHBoxLayout;
    jsTop->addWidget(ChkQbjs);
    jsTop->addWidget(OptDmjs);
    jsTop->addWidget(OptXmjs);
    jsTop->addWidget(ChkHwgzljs);
    auto* jsFind = new QHBoxLayout;
    jsFind->addWidget(findLabel);
    jsFind->addWidget(TxtJskz);
    auto* jsBox = new QVBoxLayout(FraJs);
    jsBox->addLayout(jsTop);
    jsBox->addWidget(LstJs, 1);
    jsBox->addLayout(jsFind);

    FraNjbj = new QGroupBox(t(u"年级和班级"), FraXzjsfs);
    OptQx = new QRadioButton(t(u"全校"), FraNjbj);
    OptNj = new QRadioButton(t(u"年级"), FraNjbj);
    OptBj = new QRadioButton(t(u"班级"), FraNjbj);
    OptQx->setChecked(true);
    LstNj = multiList(FraNjbj);
    LstBj = multiList(FraNjbj);
    LstNj->setEnabled(false);
    LstBj->setEnabled(false);
    auto* nb = new QGridLayout(FraNjbj);
    nb->addWidget(OptQx, 0, 0);
    nb->addWidget(OptNj, 0, 1);
    nb->addWidget(OptBj, 0, 2);
    nb->addWidget(LstNj, 1, 0, 1, 1);
    nb->addWidget(LstBj, 1, 1, 1, 2);
    FraNjbj->setVisible(false);

    FraKc = new QGroupBox(t(u"课程"), FraXzjsfs);
    ChkQbkc = new QCheckBox(t(u"全部"), FraKc);
    ChkQbkc->setChecked(true);
    LstKc = multiList(FraKc);
    LstKc->setEnabled(false);
    auto* kcBox = new QVBoxLayout(FraKc);
    kcBox->addWidget(ChkQbkc);
    kcBox->addWidget(LstKc, 1);
    FraKc->setVisible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(OptXzjsfs[0]);
    top->addWidget(OptXzjsfs[1]);
    auto* lists = new QHBoxLayout;
    lists->addWidget(FraJs, 1);
    lists->addWidget(FraNjbj, 1);
    lists->addWidget(FraKc, 1);
    auto* box = new QVBoxLayout(FraXzjsfs);
    box->addLayout(top);
    box->addLayout(lists, 1);
}

void FrmGzl::buildDays()
{
    FraXqjc = new QGroupBox(t(u"选择星期节次"), this);
    OptXzrqfs[0] = new QRadioButton(t(u"方式一"), FraXqjc);
    OptXzrqfs[0]->setToolTip(t(u"被选星期的被选节次"));
    OptXzrqfs[1] = new QRadioButton(t(u"方式二"), FraXqjc);
    OptXzrqfs[1]->setToolTip(t(u"从星期几第几节到星期几第几节"));
    OptXzrqfs[0]->setChecked(true);

    FraXzxqrq = new QGroupBox(t(u"选择星期或日期"), FraXqjc);
    OptZytj[0] = new QRadioButton(t(u"星期"), FraXzxqrq);
    OptZytj[1] = new QRadioButton(t(u"日期"), FraXzxqrq);
    OptZytj[0]->setChecked(true);
    ChkQz = new QCheckBox(t(u"全周"), FraXzxqrq);
    ChkQz->setChecked(true);
    LstXq = multiList(FraXzxqrq);
    LstXq->setEnabled(false);
    LblKsrq = new QLabel(t(u"开始日期"), FraXzxqrq);
    LblJsrq = new QLabel(t(u"结束日期"), FraXzxqrq);
    LblBxtsTitle = new QLabel(t(u"被选天数"), FraXzxqrq);
    LblBxts = new QLabel(FraXzxqrq);
    DTPicker1 = new QDateEdit(FraXzxqrq);
    DTPicker2 = new QDateEdit(FraXzxqrq);
    for (QDateEdit* d : { DTPicker1, DTPicker2 }) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    }
    for (QWidget* w :
        std::initializer_list<QWidget*> { LblKsrq, LblJsrq, LblBxtsTitle, LblBxts, DTPicker1, DTPicker2 })
        w->setVisible(false);
    auto* xq = new QGridLayout(FraXzxqrq);
    xq->addWidget(OptZytj[0], 0, 0);
    xq->addWidget(OptZytj[1], 0, 1);
    xq->addWidget(ChkQz, 1, 0, 1, 2);
    xq->addWidget(LstXq, 2, 0, 1, 2);
    xq->addWidget(LblKsrq, 3, 0);
    xq->addWidget(DTPicker1, 3, 1);
    xq->addWidget(LblJsrq, 4, 0);
    xq->addWidget(DTPicker2, 4, 1);
    xq->addWidget(LblBxtsTitle, 5, 0);
    xq->addWidget(LblBxts, 5, 1);
    xq->setRowStretch(2, 1);

    FraXzjc = new QGroupBox(t(u"选择节次"), FraXqjc);
    ChkQt = new QCheckBox(t(u"全天"), FraXzjc);
    ChkQt->setChecked(true);
    const char16_t* parts[] = { u"上午", u"下午", u"晚上" };
    for (int i = 0; i < 3; ++i)
        ChkWb[size_t(i)] = new QCheckBox(t(parts[i]), FraXzjc);
    LstJc = multiList(FraXzjc);
    LstJc->setEnabled(false);
    auto* jc = new QGridLayout(FraXzjc);
    jc->addWidget(ChkQt, 0, 0);
    for (int i = 0; i < 3; ++i)
        jc->addWidget(ChkWb[size_t(i)], i + 1, 0);
    jc->addWidget(LstJc, 0, 1, 5, 1);
    jc->setRowStretch(4, 1);

    auto spanFrame = [this](const char16_t* caption, QGroupBox*& frame, QListWidget*& list) {
        frame = new QGroupBox(t(caption), FraXqjc);
        list = singleList(frame);
        auto* l = new QVBoxLayout(frame);
        l->addWidget(list);
        frame->setVisible(false);
    };
    spanFrame(u"开始星期", FraKsxq, LstKsxq);
    spanFrame(u"开始节次", FraKsjc, LstKsjc);
    spanFrame(u"结束星期", FraJsxq, LstJsxq);
    spanFrame(u"结束节次", FraJsjc, LstJsjc);

    auto* top = new QHBoxLayout;
    top->addWidget(OptXzrqfs[0]);
    top->addWidget(OptXzrqfs[1]);
    // "班会参加统计" (whether the class meetings of these periods count) on the frame's top row, not on a
    // line of its own above the workload table.
    top->addWidget(ChkBhcjtj);
    top->addStretch();
    auto* frames = new QHBoxLayout;
    for (QGroupBox* g : { FraXzxqrq, FraXzjc, FraKsxq, FraKsjc, FraJsxq, FraJsjc })
        frames->addWidget(g, 1);
    auto* box = new QVBoxLayout(FraXqjc);
    box->addLayout(top);
    box->addLayout(frames, 1);
}

void FrmGzl::buildTable()
{
    FraGzljt = new QGroupBox(this);
    MSFGGzl = new platform::TimetableGrid(FraGzljt);
    CmdXsjsrk = new QPushButton(t(u"显示教师任课"), FraGzljt);
    CmdTjgzlf = new QPushButton(t(u"统计工作量分"), FraGzljt);
    CmdTjjt = new QPushButton(t(u"统计分津贴和人津贴"), FraGzljt);
    CmdTjjt->setToolTip(t(u"输入分津贴和人津贴标准后按本键统计津贴"));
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
    for (QWidget* w : std::initializer_list<QWidget*> { Label16, LblCytjrs, Label6, LblGzlhj, Label9, LblRq })
        commands->addWidget(w);
    commands->addWidget(ProgressBar1, 1);

    auto* rows = new QHBoxLayout;
    rows->addWidget(Label7);
    rows->addWidget(TxtRm);
    rows->addWidget(Toolbar2);
    rows->addWidget(CmdFzqtf);
    rows->addWidget(TxtQtf, 1);

    auto* allowance = new QHBoxLayout;
    allowance->addWidget(FraJt);
    auto* decimals = new QVBoxLayout;
    auto* decimalsRow = new QHBoxLayout;
    decimalsRow->addWidget(Label5);
    decimalsRow->addWidget(LblWs);
    decimals->addLayout(decimalsRow);
    decimals->addWidget(HScroll1);
    allowance->addLayout(decimals);
    allowance->addWidget(Frame4);
    allowance->addStretch();

    auto* caption = new QLabel(
        t(u"根据已排的教师课表计算教师的每周工作量及课时津贴（“课头n节数”列的内容：课程、年级、每周节数。"
          u"一个年级的一门课就是一个课头。最多16个课头。）"),
        FraGzljt);
    caption->setWordWrap(true);
    auto* table = new QVBoxLayout(FraGzljt);
    table->addWidget(caption);
    table->addLayout(commands);
    table->addWidget(MSFGGzl, 1);
    table->addWidget(Label8);
    table->addWidget(Label13);
    table->addWidget(LblYrf);
    table->addLayout(rows);
    table->addLayout(allowance);

    auto* right = new QVBoxLayout;
    auto* choices = new QHBoxLayout;
    choices->addWidget(FraXzjsfs, 3);
    choices->addWidget(FraXqjc, 2);
    // The choices take what their lists need; the height left is the workload table's, so that the
    // allowance frame shown under it after the points are counted does not squeeze it to a few rows.
    right->addLayout(choices, 0);
    right->addWidget(FraGzljt, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(Frame1, 2);
    body->addLayout(right, 5);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(MenuBar);
    outer->addWidget(Toolbar1);
    outer->addLayout(body, 1);
}
