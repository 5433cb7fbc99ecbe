// The settings window's controls, its load, the orientation samples and its two layouts.
#include "shell/gui/FrmXtsz.h"

#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"
#include "shell/MainWindowStart.h"
#include "shell/SettingsRules.h"
#include "shell/gui/FrmPkb.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Module1;

namespace {

// Builds a four-page dialog in code, fills it from the option globals and the saved settings, and
// shows fewer controls at the beginner level. The constructor creates the toolbar and pages,
// connects the handlers and then runs Form_Load; the order matters because each step dereferences
// what the one before it created. While fillControls copies the globals into the controls,
// gUserEventsEnabled is off, so that loading does not write them back. Many list rows and radio
// indexes are themselves the stored values, so reordering entries changes what a saved option
// means. The level switch calls back into applyLayout, which hides controls but keeps them alive
// for cmdOk to read.
const QString kSettingsWindowName = QStringLiteral("系统设置窗体");

// Header colours of the orientation samples (blue, green, red numbers).
constexpr int kSampleWeekdayColour = 0x00FF00; // green
constexpr int kSampleMorningColour = 0xFFFF80; // light blue, periods 1-4
// The lowest byte is red, so 0xC0E0FF is red 255, green 224, blue 192.
constexpr int kSampleAfternoonColour = 0xC0E0FF; // light orange, periods 5-7
constexpr int kSampleEveningColour = 0xFFC0FF; // light purple, periods 8-9

// Both limits are inclusive: period 4 is still morning and period 7 still afternoon, while 8 and
// anything above it is evening. The callers pass header indexes that start at 1, so 0 never
// arrives here.
int sampleColourOfPeriod(int period)
{
    return period <= 4 ? kSampleMorningColour : period <= 7 ? kSampleAfternoonColour : kSampleEveningColour;
}

// A list box of the given entries, tall enough for `rows` of them.
QListWidget* settingsList(QWidget* parent, const QStringList& entries, int rows)
{
    auto* l = new QListWidget(parent);
    l->addItems(entries);
    // sizeHintForRow gives -1 for a list without rows, so the font height plus 2 stands in and the
    // height below stays positive.
    const int row = l->sizeHintForRow(0) > 0 ? l->sizeHintForRow(0) : l->fontMetrics().height() + 2;
    // Entries beyond `rows` are reached by scrolling. With rows 18 pixels high, six of them and a
    // frame of 1, the height is 18 * 6 + 2 + 2 = 112.
    l->setFixedHeight(row * rows + 2 * l->frameWidth() + 2);
    int width = 0;
    for (const QString& e : entries)
        width = std::max(width, l->fontMetrics().horizontalAdvance(e));
    // As wide as the widest entry beside the scroll bar, and never below the least width a list needs
    // for its frame and scroll bar.
    l->setMinimumWidth(std::max(
        l->minimumSizeHint().width(), width + 24 + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    return l;
}

QLabel* settingsWrappedLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Both ends are included, and `from` above `to` gives an empty list. A range from 0 makes the row
// equal to the number, whereas a range from 1 makes it the number minus one; the handlers that
// read currentRow depend on which of the two was used.
QStringList settingsNumberEntries(int from, int to)
{
    QStringList entries;
    for (int i = from; i <= to; ++i)
        entries << QString::number(i);
    return entries;
}

} // namespace

namespace shell {

SettingsWindowHooks& settingsWindowHooks()
{
    // One instance for the whole process, created at the first call. It is returned by reference
    // so that a hook assigned by one caller is the one reenterSchedulingWindow later finds.
    static SettingsWindowHooks hooks;
    return hooks;
}

} // namespace shell

// The level switch receives two callbacks that use the page controls and CmdJm, which are null
// until the build step below has run. They may therefore run only from Form_Load onwards.
FrmXtsz::FrmXtsz()
    : mLevel([this](bool advanced) { applyLayout(advanced); },
        [this](const QString& caption) { CmdJm->setText(caption); })
{
    // The first lambda builds, the second loads. Form_Load dereferences the controls without
    // checking them, so it depends on the build having finished.
    windows::constructWindow(
        this, kSettingsWindowName, 10.5,
        [this] {
            // The flags name the title, system menu, minimise and close hints and leave out the
            // maximise one.
            setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            // The array starts as zeros, and 0 is a real colour, black. -1 marks a button without
            // a known colour; CmdGbys_Click turns it into 0 for the colour dialog's starting
            // value.
            mButtonColours.fill(-1);

            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(6, 4, 6, 6);
            auto* top = new QHBoxLayout;
            buildToolbar();
            top->addWidget(Toolbar1);
            top->addStretch();
            CmdJm = new QPushButton(QStringLiteral("改为初级界面"), this);
            top->addWidget(CmdJm);
            layout->addLayout(top);

            TabXtsz = new QTabWidget(this);
            // The four pages must exist before the build methods run, since each of them uses its
            // page as the parent of its layout and groups.
            for (int i = 0; i < 4; ++i)
                PicXtsz[size_t(i)] = new QWidget(TabXtsz);
            buildPage1();
            buildPage2();
            buildPage3();
            buildPage4();
            // Tabs are added in the order of PicXtsz because TabXtsz_Click pairs tab i with page
            // i. cmdOk also relies on the order: tab index 2 is the scheduling page, and only from
            // there does it reopen the scheduling window.
            TabXtsz->addTab(PicXtsz[0], QStringLiteral("①用户的“使用密码”和课表横竖"));
            TabXtsz->addTab(PicXtsz[1], QStringLiteral("②主菜单界面"));
            TabXtsz->addTab(PicXtsz[2], QStringLiteral("③排课调课界面"));
            TabXtsz->addTab(PicXtsz[3], QStringLiteral("④其他设置"));
            layout->addWidget(TabXtsz, 1);

            // Connecting comes last because it touches controls of every page. It also comes after
            // the tabs were added, so the change of current index caused by the first addTab does
            // not reach TabXtsz_Click.
            connectControls();
        },
        [this] { Form_Load(); });
}

void FrmXtsz::buildToolbar()
{
    const windows::Guard guard(this, kSettingsWindowName);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The key is what Toolbar1_ButtonClick compares and what mButtons is indexed by; the caption
    // is only shown and has a space between its characters. Changing a key means changing those
    // comparisons too.
    const struct {
        const char16_t* key;
        const char16_t* caption;
        const char16_t* tip;
    } buttons[] = {
        { u"确定", u"确 定", u"确定以上设置" },
        { u"帮助", u"帮 助", u"使用说明" },
        { u"关闭", u"关 闭", u"关闭本窗口" },
    };
    for (const auto& b : buttons) {
        QAction* a = Toolbar1->addAction(QString::fromUtf16(b.caption));
        a->setToolTip(QString::fromUtf16(b.tip));
        const QString key = QString::fromUtf16(b.key);
        mButtons.insert(key, a);
        guard.connect(a, &QAction::triggered, [this, key] { Toolbar1_ButtonClick(key); });
    }
    // OK starts disabled, and Form_Load enables it only when gUsagePasswordState is 2.
    Toolbar1Button(QStringLiteral("确定"))->setEnabled(false);
}

QAction* FrmXtsz::Toolbar1Button(const QString& key) const
{
    // An unknown key gives a null pointer. The callers here dereference the result at once, so
    // they may pass only the keys inserted by buildToolbar.
    return mButtons.value(key);
}

void FrmXtsz::buildPage1()
{
    QWidget* page = PicXtsz[0];
    auto* layout = new QHBoxLayout(page);

    FraDxmm = new QGroupBox(QStringLiteral("设定或更改“使用密码”"), page);
    auto* pw = new QVBoxLayout(FraDxmm);
    LblDxYmm = new QLabel(QStringLiteral("输入原来的使用密码"), FraDxmm);
    TxtDxYmm = new QLineEdit(FraDxmm);
    LblDxXmm = new QLabel(QStringLiteral("输入新的使用密码，若不要密码就不输"), FraDxmm);
    TxtDxXmm = new QLineEdit(FraDxmm);
    LblDxQrmm = new QLabel(QStringLiteral("再输一遍新使用密码，若不要密码就不输"), FraDxmm);
    TxtDxQrmm = new QLineEdit(FraDxmm);
    for (QLineEdit* box : { TxtDxYmm, TxtDxXmm, TxtDxQrmm }) {
        box->setEchoMode(QLineEdit::Password);
        box->setContextMenuPolicy(Qt::NoContextMenu); // no copying the text out
    }
    // The confirmation box opens only when TxtDxXmm_Change finds that the old password verifies.
    // With no password set, an empty old-password box counts as verified, so typing a new password
    // is enough.
    TxtDxQrmm->setEnabled(false);
    for (QWidget* w :
        std::initializer_list<QWidget*> { LblDxYmm, TxtDxYmm, LblDxXmm, TxtDxXmm, LblDxQrmm, TxtDxQrmm })
        pw->addWidget(w);
    pw->addSpacing(12);
    pw->addWidget(settingsWrappedLabel(
        QStringLiteral(
            "    运行本软件，用户输入正确的“使用密码”后可以继续运行，没有输入或输入错误的“使用密码”"
            "后就不能继续运行软件，这样可以防止未获允许的人修改排课文件。"),
        FraDxmm));
    auto* remember = settingsWrappedLabel(
        QStringLiteral("　　请牢记上边用户自定的“使用密码”!如果更换排课人请转告新排课人。"), FraDxmm);
    remember->setStyleSheet(QStringLiteral("color: #c00000;"));
    pw->addWidget(remember);
    pw->addStretch();
    FraDxmm->setFixedWidth(windows::twipsToPixels(5200));
    layout->addWidget(FraDxmm);

    FraKbhs = new QGroupBox(QStringLiteral("课表横竖"), page);
    auto* hs = new QVBoxLayout(FraKbhs);
    OptKbhs[0] = new QRadioButton(QStringLiteral("课表竖排行是节次列是星期"), FraKbhs);
    OptKbhs[1] = new QRadioButton(QStringLiteral("课表横排行是星期列是节次"), FraKbhs);
    hs->addWidget(OptKbhs[0]);
    hs->addWidget(OptKbhs[1]);
    // Created without text; Ybsp or Ybhp writes the heading that belongs to the sample being
    // shown.
    Label6 = new QLabel(FraKbhs);
    Label6->setStyleSheet(QStringLiteral("color: blue;"));
    hs->addWidget(Label6);
    // Both sample grids sit in the same column and one of them is hidden at a time. The scroll
    // bars can be off because layOutSample fixes each grid to the size of its content.
    for (int g = 0; g < 2; ++g) {
        MSFG[size_t(g)] = new platform::TimetableGrid(FraKbhs);
        MSFG[size_t(g)]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MSFG[size_t(g)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        hs->addWidget(MSFG[size_t(g)], 0, Qt::AlignLeft);
    }
    Label15 = settingsWrappedLabel(
        QStringLiteral("说明：节次的底色为蓝色的是上午的节次，橙色的是下午的节次，紫色的是晚上的节次；"
                       "左上角的“长”表示长期课表，“临”表示由临时调课和代课形成的临时课表。"),
        FraKbhs);
    hs->addWidget(Label15);
    hs->addStretch();
    layout->addWidget(FraKbhs, 1);
}

void FrmXtsz::buildPage2()
{
    QWidget* page = PicXtsz[1];
    auto* layout = new QVBoxLayout(page);

    auto* picture = new QGroupBox(QStringLiteral("主菜单图片"), page);
    auto* pic = new QHBoxLayout(picture);
    CmdGbtp = new QPushButton(QStringLiteral("改变主菜单图片"), picture);
    CmdHfmrtp = new QPushButton(QStringLiteral("恢复主菜单默认图片"), picture);
    pic->addWidget(CmdGbtp);
    pic->addWidget(CmdHfmrtp);
    pic->addWidget(
        settingsWrappedLabel(
            QStringLiteral("图片（jpg或bmp文件）的大小为800×600像素时正好布满主菜单窗口。"), picture),
        1);
    layout->addWidget(picture);

    auto* colours = new QGroupBox(QStringLiteral("主菜单字体颜色"), page);
    auto* col = new QGridLayout(colours);
    const char16_t* captions[5]
        = { u"改变主菜单“Kelvora”字体颜色", u"改变主菜单“版本”字体颜色", u"改变主菜单“学校名称”字体颜色",
              u"改变主菜单“开发组敬制”字体颜色", u"改变“功能强大 准确可靠 科学合理 方便快捷”颜色" };
    // The buttons fill two columns: index 3 goes to row 1, column 1, and index 4 to row 2, column
    // 0. That leaves row 2, column 1 for the reset button. The index also selects the setting,
    // button i being stored under "q" followed by i + 1.
    for (int i = 0; i < 5; ++i) {
        CmdGbys[size_t(i)] = new QPushButton(QString::fromUtf16(captions[i]), colours);
        col->addWidget(CmdGbys[size_t(i)], i / 2, i % 2);
    }
    CmdHfmrys = new QPushButton(QStringLiteral("恢复主菜单所有字体默认颜色"), colours);
    col->addWidget(CmdHfmrys, 2, 1);
    layout->addWidget(colours);

    auto* heights = new QGroupBox(QStringLiteral("主菜单文字的高度"), page);
    auto* hg = new QGridLayout(heights);
    Label4[0]
        = new QLabel(QStringLiteral("主菜单中“Kelvora”、“版本”的高度跟默认值相比降低的毫米数"), heights);
    Label4[1] = new QLabel(QStringLiteral("主菜单中“学校名称”的高度跟默认值相比降低的毫米数"), heights);
    CmdHfmrgd[0] = new QPushButton(QStringLiteral("恢复主菜单“Kelvora”和“版本”默认高度"), heights);
    CmdHfmrgd[1] = new QPushButton(QStringLiteral("恢复主菜单“学校名称”默认高度"), heights);
    for (int i = 0; i < 2; ++i) {
        CmbTg[size_t(i)] = new QComboBox(heights);
        // The box is editable so that it can hold a number outside its list. NoInsert keeps Enter
        // from adding the typed text as an entry, which would break the rule that an entry's index
        // is its number of millimetres.
        CmbTg[size_t(i)]->setEditable(true);
        CmbTg[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
        CmbTg[size_t(i)]->setMinimumContentsLength(4);
        hg->addWidget(Label4[size_t(i)], i, 0);
        hg->addWidget(CmbTg[size_t(i)], i, 1);
        hg->addWidget(CmdHfmrgd[size_t(i)], i, 2);
    }
    hg->setColumnStretch(3, 1);
    layout->addWidget(heights);
    layout->addWidget(settingsWrappedLabel(
        QStringLiteral("　　改变图片和颜色立即生效并保存；降低的毫米数按“确定”后生效。"), page));
    layout->addStretch();
}

void FrmXtsz::buildPage3()
{
    QWidget* page = PicXtsz[2];
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;

    auto* classFrame = new QGroupBox(QStringLiteral("“排课调课”模块班级课表的显示"), page);
    auto* cf = new QGridLayout(classFrame);
    // The row is stored as the font index, and LstBjkbzh_Click parses the row's text as the size.
    // The reset button selects row 6, which is "18", so inserting an entry shifts both the stored
    // indexes and the default.
    LstBjkbzh = settingsList(classFrame, { "8", "9", "10", "12", "14", "16", "18", "20", "22", "24" }, 6);
    CmbBjkbkcmzs = new QComboBox(classFrame);
    // fillControls finds the entry as the character count divided by 2, which works only for this
    // sequence: 1 gives 0, 2 gives 1, 4 gives 2, 6 gives 3 and 8 gives 4.
    CmbBjkbkcmzs->addItems({ "1", "2", "4", "6", "8" });
    LstBjkbfjs = settingsList(classFrame,
        { QStringLiteral("无"), QStringLiteral("1字简称"), QStringLiteral("2字简称"),
            QStringLiteral("姓名3字"), QStringLiteral("姓名") },
        6);
    LstBjkbjskbkdbs = settingsList(classFrame, settingsNumberEntries(1, 20), 6);
    cf->addWidget(new QLabel(QStringLiteral("字号"), classFrame), 0, 0);
    cf->addWidget(new QLabel(QStringLiteral("格内课程名字数"), classFrame), 0, 1);
    cf->addWidget(new QLabel(QStringLiteral("格内附加教师"), classFrame), 0, 2);
    cf->addWidget(new QLabel(QStringLiteral("宽是教师课表的倍数"), classFrame), 0, 3);
    cf->addWidget(LstBjkbzh, 1, 0, Qt::AlignTop);
    cf->addWidget(CmbBjkbkcmzs, 1, 1, Qt::AlignTop);
    cf->addWidget(LstBjkbfjs, 1, 2, Qt::AlignTop);
    cf->addWidget(LstBjkbjskbkdbs, 1, 3, Qt::AlignTop);
    CmdHfbjkbmrz = new QPushButton(QStringLiteral("恢复默认值"), classFrame);
    cf->addWidget(CmdHfbjkbmrz, 2, 0, 1, 4, Qt::AlignHCenter);
    cf->setRowStretch(3, 1);
    row->addWidget(classFrame);

    auto* teacherFrame = new QGroupBox(QStringLiteral("“排课调课”模块教师课表的显示"), page);
    auto* tf = new QGridLayout(teacherFrame);
    // The row, not the text, selects the size: while the window is open row 2, shown as "10", sets
    // 9.75 from kLiveTeacherFontSizes. That table has six values, so the list must keep six
    // entries.
    LstJskbzh = settingsList(teacherFrame, { " 8", " 9", "10", "12", "14", "16" }, 6);
    QStringList factors;
    // Nine factors from 0.80 to 1.20 in steps of 0.05. Row 4 is 0.80 + 0.20 = 1.00, the row that
    // CmdHfjskbmrzh_Click selects as the default.
    for (int i = 0; i <= 8; ++i)
        factors << QString::number(0.80 + 0.05 * i, 'f', 2);
    LstJskbkdbs = settingsList(teacherFrame, factors, 6);
    tf->addWidget(new QLabel(QStringLiteral("字号"), teacherFrame), 0, 0);
    tf->addWidget(new QLabel(QStringLiteral("宽度倍数"), teacherFrame), 0, 1);
    tf->addWidget(LstJskbzh, 1, 0, Qt::AlignTop);
    tf->addWidget(LstJskbkdbs, 1, 1, Qt::AlignTop);
    auto* digits = new QGroupBox(QStringLiteral("格内班级用几个字符表示"), teacherFrame);
    auto* dg = new QVBoxLayout(digits);
    OptJsbws[0] = new QRadioButton(QStringLiteral("两个字符（年级一个，班级一个）"), digits);
    OptJsbws[1] = new QRadioButton(QStringLiteral("三个字符（年级一个，班级两个）"), digits);
    dg->addWidget(OptJsbws[0]);
    dg->addWidget(OptJsbws[1]);
    tf->addWidget(digits, 2, 0, 1, 2);
    CmdHfjskbmrzh = new QPushButton(QStringLiteral("恢复默认值"), teacherFrame);
    tf->addWidget(CmdHfjskbmrzh, 3, 0, 1, 2, Qt::AlignHCenter);
    tf->setRowStretch(4, 1);
    row->addWidget(teacherFrame);

    auto* right = new QVBoxLayout;
    Label10[0] = settingsWrappedLabel(
        QStringLiteral("关注的课程（可多选）：班级某天这些课程多于2节、其他课程多于1节时，"
                       "该天的星期用深红色标出"),
        page);
    Lsthsxqkc = new QListWidget(page);
    // Several courses can be selected at once. Unlike the other lists on this page it has no click
    // handler; cmdOk collects the selected rows when the user confirms.
    Lsthsxqkc->setSelectionMode(QAbstractItemView::MultiSelection);
    Lsthsxqkc->setMinimumWidth(windows::twipsToPixels(2400));
    right->addWidget(Label10[0]);
    right->addWidget(Lsthsxqkc, 1);
    FraZswz = new QGroupBox(QStringLiteral("调课时暂时存放位置"), page);
    auto* zs = new QHBoxLayout(FraZswz);
    zs->addWidget(new QLabel(QStringLiteral("个数"), FraZswz));
    // The list starts at 0, so the row is the number of parking cells itself and LstZswzs_Click
    // stores it without an offset.
    LstZswzs = settingsList(FraZswz, settingsNumberEntries(0, 8), 3);
    zs->addWidget(LstZswzs);
    zs->addStretch();
    right->addWidget(FraZswz);
    row->addLayout(right, 1);
    layout->addLayout(row, 1);

    layout->addWidget(settingsWrappedLabel(
        QStringLiteral("　　如果“排课调课”模块中班级课表被教师课表遮住一部分，或教师课表最下边一行"
                       "显示不全，或屏幕没有充分利用，可以改变上面的选项。"),
        page));
}

void FrmXtsz::buildPage4()
{
    QWidget* page = PicXtsz[3];
    auto* layout = new QGridLayout(page);
    ChkSyxdxs = new QCheckBox(QStringLiteral("所有操作向导都显示"), page);
    ChkLbjy = new QCheckBox(QStringLiteral("显示操作向导时喇叭静音"), page);
    ChkRspkjskjz = new QCheckBox(QStringLiteral("人师或人室方式排课时教师或教室框禁止选择"), page);
    ChkRpsd = new QCheckBox(QStringLiteral("“人班”“人师”“人室”方式排的课都默认为锁定课"), page);
    ChkJsJshikdts = new QCheckBox(QStringLiteral("教师或教室课多时提示"), page);
    ChkKzcwts = new QCheckBox(QStringLiteral("“快找”框输入错误时提示"), page);
    ChkWjszts = new QCheckBox(QStringLiteral("若非“空课”、“自习”的课程未安排教师则提示"), page);
    ChkJlbdts = new QCheckBox(QStringLiteral("“尽量不调”时显示提示"), page);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* c :
        { ChkSyxdxs, ChkLbjy, ChkRspkjskjz, ChkRpsd, ChkJsJshikdts, ChkKzcwts, ChkWjszts, ChkJlbdts })
        checks->addWidget(c);
    auto* copies = new QHBoxLayout;
    copies->addWidget(new QLabel(QStringLiteral("班级临时调课通知单的默认份数"), page));
    CmbLsdktzdmrfs = new QComboBox(page);
    CmbLsdktzdmrfs->addItems(settingsNumberEntries(1, 6));
    copies->addWidget(CmbLsdktzdmrfs);
    copies->addStretch();
    checks->addLayout(copies);
    checks->addStretch();
    layout->addLayout(checks, 0, 0, 3, 1);

    FraTkfw = new QGroupBox(QStringLiteral("调课范围"), page);
    auto* tk = new QVBoxLayout(FraTkfw);
    // The index of the radio button is the value of gAdjustRange: 0 for the whole week, 1 for
    // staying within regular or extra lessons.
    OptDkfw[0] = new QRadioButton(QStringLiteral("不管正课还是补课都可在全周全天范围内调课"), FraTkfw);
    OptDkfw[1]
        = new QRadioButton(QStringLiteral("正课只能在正课范围内调课，补课只能在补课范围内调课"), FraTkfw);
    tk->addWidget(OptDkfw[0]);
    tk->addWidget(OptDkfw[1]);
    layout->addWidget(FraTkfw, 0, 1);

    FraMrdyfs = new QGroupBox(QStringLiteral("默认的打印方式"), page);
    auto* dy = new QVBoxLayout(FraMrdyfs);
    OptMrdyfs[0] = new QRadioButton(QStringLiteral("用自带的打印功能打印"), FraMrdyfs);
    OptMrdyfs[1] = new QRadioButton(QStringLiteral("导出到Excel表格再打印"), FraMrdyfs);
    dy->addWidget(OptMrdyfs[0]);
    dy->addWidget(OptMrdyfs[1]);
    layout->addWidget(FraMrdyfs, 1, 1);

    auto* lower = new QHBoxLayout;
    FraKwbm = new QGroupBox(QStringLiteral("安排课务的部门"), page);
    auto* kw = new QVBoxLayout(FraKwbm);
    // This text is only the initial one; fillControls replaces it with gSchedulingDepartment.
    TxtKwbm = new QLineEdit(QStringLiteral("教务处"), FraKwbm);
    platform::checkTypedText(TxtKwbm, 20);
    kw->addWidget(TxtKwbm);
    kw->addStretch();
    lower->addWidget(FraKwbm, 1);
    FraNpz = new QGroupBox(QStringLiteral("难排值"), page);
    auto* np = new QVBoxLayout(FraNpz);
    QStringList thresholds;
    // Seventeen thresholds from 0% to 80%. The global stores the row, not the percentage, so row 4
    // means 20%. The field width of 2 pads the one-digit values so that they line up.
    for (int i = 0; i <= 16; ++i)
        thresholds << QStringLiteral("%1%").arg(i * 5, 2);
    LstNpz = settingsList(FraNpz, thresholds, 4);
    np->addWidget(LstNpz, 0, Qt::AlignLeft);
    np->addWidget(settingsWrappedLabel(QStringLiteral("空闲节数占全周节数的比例小于此值的教师或教室，"
                                                      "排课前提示先用“人师”或“人室”方式排；0%不提示。"),
                      FraNpz),
        1);
    lower->addWidget(FraNpz, 2);
    layout->addLayout(lower, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}

// ---- Load ---------------------------------------------------------------------------------------------

void FrmXtsz::Form_Load()
{
    // 1 and 2: the caption, and OK only where saving is allowed.
    setLayoutCaption(gInterfaceLevel == 1);
    Toolbar1Button(QStringLiteral("确定"))->setEnabled(gUsagePasswordState == 2);

    // 3 and 4: the entries and the current values, filled without counting as the user's changes.
    const bool events = gUserEventsEnabled;
    gUserEventsEnabled = false;
    // The handlers are already connected, so the flag must be off here. Otherwise selecting a font
    // row could run LstBjkbzh_Click, whose recomputation would overwrite the stored width ratio
    // before its own list had been filled.
    fillControls();
    // The earlier value is put back instead of true, so a caller that had switched events off
    // finds them still off.
    gUserEventsEnabled = events;

    // 7: the old-password row only when a password is set.
    mHashAtOpening = gUsagePasswordHash;
    // The opening hash is kept apart from gUsagePasswordHash because TxtDxQrmm_Change replaces the
    // global while the window is open. oldPasswordVerifies must go on checking against the
    // password that was in force at the start.
    LblDxYmm->setVisible(!mHashAtOpening.isEmpty());
    TxtDxYmm->setVisible(!mHashAtOpening.isEmpty());

    // 12: the layout of the current level; the window opens on page 1.
    mLevel.layOutAtCurrentLevel();
    // Selecting the tab that is already current emits no signal, so TabXtsz_Click is called
    // directly afterwards. It leaves only the current page enabled.
    TabXtsz->setCurrentIndex(0);
    TabXtsz_Click();
    // As wide as the page-3 controls need; the long texts wrap.
    const int width = std::max(minimumSizeHint().width(), windows::twipsToPixels(13200));
    // Wrapped labels make the needed height depend on the width, so it is asked for at the final
    // width. When the layout has no such dependence, 0 lets the size hint below decide.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : 0;
    resize(width, std::max(sizeHint().height(), height));
}

void FrmXtsz::fillControls()
{
    CmbTg[0]->addItems(settingsNumberEntries(0, 30));
    CmbTg[1]->addItems(settingsNumberEntries(0, 30));

    // A stored index outside the list selects nothing instead of another entry: 10 in a list of
    // ten entries becomes -1. Most lists on page 3 are read by cmdOk with a minimum of 0, so no
    // selection is then saved as the first row.
    auto select = [](QListWidget* l, int row) { l->setCurrentRow(row >= 0 && row < l->count() ? row : -1); };
    select(LstBjkbzh, gClassTimetableFontIndex);
    // A count that fits no entry falls back to index 1, "2": 10 / 2 = 5 is out of range. An odd
    // count is rounded down, so 3 also shows "2".
    const int chars = gClassTimetableCourseChars / 2;
    CmbBjkbkcmzs->setCurrentIndex(chars >= 0 && chars <= 4 ? chars : 1);
    select(LstBjkbfjs, gClassTimetableTeacherDisplay);
    select(LstJskbzh, gTeacherTimetableFontIndex);
    // Row r stands for the multiple r + 1. A ratio of 25 is held to 20 and selects row 19, the
    // last one; a ratio of 0 gives -1 and selects nothing.
    select(LstBjkbjskbkdbs, std::min(gClassToTeacherWidthRatio, 20) - 1);
    // Rounding is needed because the division is inexact: (0.95 - 0.80) / 0.05 may come out just
    // below 3, and cutting it off would select the row for 0.90.
    select(LstJskbkdbs, int(std::lround((gTeacherTimetableWidthFactor - 0.80) / 0.05)));
    OptJsbws[gClassCodeDigits == 2 ? 0 : 1]->setChecked(true);
    select(LstZswzs, gParkingCellCount);

    ChkLbjy->setChecked(gWizardBeepMute == 1);
    ChkRspkjskjz->setChecked(gLockBoxesInManualMode == 1);
    ChkRpsd->setChecked(gLockManualPlacements == 1);
    OptDkfw[gAdjustRange == 0 ? 0 : 1]->setChecked(true);
    // The index is the number of copies minus one, held to the six entries: 9 copies show as "6",
    // and 0 shows as "1".
    CmbLsdktzdmrfs->setCurrentIndex(std::clamp(gNoticeCopies - 1, 0, 5));
    ChkJsJshikdts->setChecked(gPromptOnOverload == 1);
    ChkKzcwts->setChecked(gPromptOnQuickFindError == 1);
    ChkWjszts->setChecked(gPromptUnassignedTeacher == 1);
    ChkJlbdts->setChecked(gPromptOnAvoidSwap == 1);
    TxtKwbm->setText(gSchedulingDepartment);
    OptMrdyfs[gDefaultPrintMode == 1 ? 1 : 0]->setChecked(true);
    select(LstNpz, gDifficultyThresholdIndex);

    // 5: the show-all option follows the tip flags.
    gShowAllWizardTips = gWizardTipFlags == QString(30, QLatin1Char('1')) ? 1 : 0;
    // The box is ticked only when the flag string is exactly thirty '1' characters; a single other
    // character or a different length leaves it unticked.
    ChkSyxdxs->setChecked(gShowAllWizardTips == 1);

    // 6 and 11: the orientation sample.
    OptKbhs[gTimetableOrientation == 1 ? 1 : 0]->setChecked(true);
    // The sample is drawn by a direct call because OptKbhs_Click is held back while the user-event
    // flag is off.
    if (gTimetableOrientation == 1)
        Ybhp();
    else
        Ybsp();

    // 8: the watched courses.
    Lsthsxqkc->clear();
    const QStringList lines = shell::watchedCourseLines();
    // The list holds the same lines, in the same order, that watchedCourseRows receives, so the
    // rows it returns can be used as item indexes.
    Lsthsxqkc->addItems(lines);
    for (int row : shell::watchedCourseRows(lines))
        Lsthsxqkc->item(row)->setSelected(true);

    // 9: the colour buttons show the colours of the main window's labels.
    const FrmPkb* main = platform::Forms::find<FrmPkb>();
    // An open main window supplies the colours it is showing; without one they come from the
    // settings "q1" to "q5". If a setting yields no colour, the button keeps its plain look and
    // its -1 mark.
    for (int i = 0; i < 5; ++i) {
        if (main)
            setColourButton(i, main->labelColour(i));
        else if (const auto bgr
            = shell::colourSetting(platform::getSetting(QStringLiteral("q%1").arg(i + 1))))
            setColourButton(i, *bgr);
    }

    // 10: the offsets; one outside the list shows as the box's text.
    for (int i = 0; i < 2; ++i) {
        // The two offsets follow the five colours in the settings, as "q6" and "q7". From 0 to 30
        // the number is also the entry's index, so 12 selects entry 12, while 35 is written into
        // the edit field.
        const int n = shell::offsetMillimetres(platform::getSetting(QStringLiteral("q%1").arg(6 + i)));
        if (n >= 0 && n <= 30)
            CmbTg[size_t(i)]->setCurrentIndex(n);
        else
            CmbTg[size_t(i)]->setEditText(QString::number(n));
    }
}

void FrmXtsz::setColourButton(int index, int bgr)
{
    // The number is kept as it came, with red in the low byte, because the colour dialog starts
    // from it; only the QColor below is unpacked. For example, 0x000080 gives red 128, green 0,
    // blue 0, whose lightness of 64 is below 128, so the caption turns white.
    mButtonColours[size_t(index)] = bgr;
    const QColor back(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    // The caption stays readable on a dark or a light colour.
    const QColor text = back.lightness() < 128 ? Qt::white : Qt::black;
    CmdGbys[size_t(index)]->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; padding: 4px 8px; }")
            .arg(back.name(), text.name()));
}

// ---- Orientation samples -----------------------------------------------------------------------------

void FrmXtsz::layOutSample(int g, const QString& format, bool rowsArePeriods)
{
    platform::TimetableGrid* grid = MSFG[size_t(g)];
    // Redrawing stays off until the grid is complete, so the cleared and half-coloured states are
    // not painted. Each path must reach setRedraw(true) below.
    grid->setRedraw(false);
    grid->clear();
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    // The format string sets up the columns before its semicolon and the rows after it. It must be
    // applied before the loops, which take their limits from cols() and rows(), and before the
    // corner text, whose place in the format is blank.
    grid->setFormatString(format);
    grid->setTextMatrix(0, 0, QStringLiteral("长"));
    // Row 0 and column 0 are the headers, so the colouring starts at 1 and the loop index is the
    // period number itself. The flag decides which header holds the periods and which the
    // weekdays.
    if (rowsArePeriods) {
        for (int c = 1; c < grid->cols(); ++c)
            grid->setCellBackColor(0, c, kSampleWeekdayColour);
        for (int r = 1; r < grid->rows(); ++r)
            grid->setCellBackColor(r, 0, sampleColourOfPeriod(r));
    } else {
        for (int c = 1; c < grid->cols(); ++c)
            grid->setCellBackColor(0, c, sampleColourOfPeriod(c));
        for (int r = 1; r < grid->rows(); ++r)
            grid->setCellBackColor(r, 0, kSampleWeekdayColour);
    }
    for (int c = 0; c < grid->cols(); ++c)
        grid->setColumnAlignment(c, Qt::AlignCenter);
    grid->setRedraw(true);
    // The size is taken last, when texts and columns are final. The scroll bars are off, so a grid
    // smaller than its content would cut off cells that nobody could reach.
    grid->setFixedSize(grid->contentSize());
}

void FrmXtsz::Ybsp()
{
    Label6->setText(QStringLiteral("课表竖排示例"));
    // Six columns, the corner and five weekdays, by ten rows, the header and nine periods; Ybhp
    // swaps the two.
    layOutSample(
        0, QStringLiteral("  |星期一|星期二|星期三|星期四|星期五;  |１|２|３|４|５|６|７|８|９"), true);
    MSFG[0]->setVisible(true);
    MSFG[1]->setVisible(false);
}

void FrmXtsz::Ybhp()
{
    Label6->setText(QStringLiteral("课表横排示例"));
    layOutSample(1, QStringLiteral("|１|２|３|４|５|６|７|８|９; |一|二|三|四|五"), false);
    {
        // Ybhp also ticks its own radio button. The blocker keeps that from running OptKbhs_Click,
        // which would call Ybhp again.
        const QSignalBlocker quiet(OptKbhs[1]);
        OptKbhs[1]->setChecked(true);
    }
    MSFG[1]->setVisible(true);
    MSFG[0]->setVisible(false);
}

// ---- Layouts ------------------------------------------------------------------------------------------

void FrmXtsz::setLayoutCaption(bool advanced)
{
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText
        + (advanced ? QStringLiteral("版 高级界面 系统设置窗体 ")
                    : QStringLiteral("版 初级界面 系统设置窗体 "))
        + platform::TrimRight(gSchoolShortName));
}

void FrmXtsz::setAdvancedControlsVisible(bool visible)
{
    // Hiding a control leaves its value in place. cmdOk still reads the watched courses and the
    // label offsets at the beginner level, so they are stored as loaded or last changed.
    for (QWidget* w : std::initializer_list<QWidget*> { CmdGbys[0], CmdGbys[1], CmdGbys[2], CmdGbys[3],
             CmdGbys[4], CmdHfmrys, CmdHfmrgd[0], CmdHfmrgd[1], Label4[0], Label4[1], CmbTg[0], CmbTg[1],
             Lsthsxqkc, Label10[0], FraZswz, ChkWjszts, ChkJlbdts, ChkKzcwts, ChkJsJshikdts, FraNpz, FraTkfw,
             ChkSyxdxs, ChkLbjy })
        w->setVisible(visible);
    // The frames around the colour and height controls hold nothing else.
    CmdGbys[0]->parentWidget()->setVisible(visible);
    CmbTg[0]->parentWidget()->setVisible(visible);
}

void FrmXtsz::applyLayout(bool advanced)
{
    setAdvancedControlsVisible(advanced);
    if (!advanced) {
        // Form_Load has switched user events back on by the time it lays out the level, so the
        // blocker is what keeps the handler quiet, and the global is set by hand below. The
        // beginner level hides this choice and fixes it to 1; returning to the advanced level does
        // not bring back an earlier 0.
        const QSignalBlocker quiet(OptDkfw[1]);
        OptDkfw[1]->setChecked(true);
        gAdjustRange = 1;
    }
    setLayoutCaption(advanced);
}
