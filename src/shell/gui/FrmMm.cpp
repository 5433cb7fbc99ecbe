/*
 * Runs the welcome window: it takes the school's full and short names, the interface level and the
 * optional usage password, then opens the main window. The constructor builds the controls and
 * runs Form_Load, which shows the window and reads the stored names. Typed names go through
 * Scbcxxqc and ScxxjcBcqcjcyhh, which check and save them; a short name is accepted only beside a
 * checked full name. Xb tests everything again before Yxsy reads the remaining settings and
 * changes over to the main window. The names are kept in globals, and gUserEventsEnabled marks
 * whether a change counts as the user's.
 */
#include "shell/gui/FrmMm.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TypedText.h"
#include "shell/SchoolNames.h"
#include "shell/StartUp.h"
#include "shell/UsagePassword.h"
#include "shell/gui/StartHooks.h"
#include "windows/InterfaceLevel.h"
#include "windows/OptionsString.h"
#include "windows/Tips.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Module1;

namespace {

const QString kWindowNameFrmMm = QStringLiteral("欢迎窗体");
const QString kTagline = QStringLiteral("排课好帮手");
// Timer1_Timer turns this text in a circle; the wide spaces at both ends keep the last word apart
// from the first where they meet.
const QString kFunctionList = QStringLiteral(
    "　排课　调课　代课　打印导出多种课表/统计表/调课代课通知　计算工作量/课时津贴　编排监考表/"
    "行事历/进度表/校历/年历　学生均衡分班/统计成绩　");
const QString kSupportContact
    = QStringLiteral("　　使用中遇到问题，请先阅读随软件提供的《Kelvora用户手册》；仍不能解决时，请与为贵校"
                     "安装本软件的技术支持人员联系，并说明软件的版本号和出错时的操作。");
const QString kIntroHint
    = QStringLiteral("　　初次使用本软件，请先阅读随软件提供的《Kelvora用户手册》。确认学校全称和简称、选好"
                     "初级或高级界面后，请按“下步”按钮进入主菜单，继续操作。");
const QString kNoPrinterText = QStringLiteral(
    "　　您的电脑不能打印：没有安装打印机，也不能打印为PDF文件。需要打印表格时，请先在桌面的"
    "“设置”中添加打印机；不能打印时，《Kelvora》的表格仍可以预览、保存为文件或导出到Excel表格。");
const QString kNoMainWindowText
    = QStringLiteral("　　主菜单还不能打开（本版本尚未包含主菜单窗体）。学校名称、界面和选项已经保存，"
                     "请按“退出”按钮结束程序。");

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QString& style = {})
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// Gives the key handlers one number per key press: 13 for both Enter keys, the first UTF-16 unit
// of the typed text for other keys, and 0 for keys without text, such as the arrows.
int keyAsciiOf(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

} // namespace

// Form_Load calls show() itself, so the window is already on the screen, and its start messages
// have been answered, when the constructor returns.
FrmMm::FrmMm()
{
    buildControls();
    windows::runHandler(kWindowNameFrmMm, [this] { Form_Load(); });
}

void FrmMm::buildControls()
{
    const windows::Guard guard(this, kWindowNameFrmMm);
    setWindowFlags(
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(windows::windowFont(QStringLiteral("宋体"), 10.8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setAutoFillBackground(true);

    const QString nameBoxStyle = QStringLiteral("QLineEdit { background-color: rgb(192, 255, 192); }");
    const QFont small = windows::windowFont(QStringLiteral("宋体"), 9);

    lbl[0] = makeLabel(this, shell::kApplicationTitle,
        windows::windowFont(QStringLiteral("黑体"), 21.6, false, true), QStringLiteral("color: blue;"));
    lbl[2] = makeLabel(this, {}, windows::windowFont(QStringLiteral("黑体"), 15, false, true),
        QStringLiteral("color: purple;"));
    lbl[1] = makeLabel(this, {}, windows::windowFont(QStringLiteral("黑体"), 14.4, false, true),
        QStringLiteral("color: blue;"));
    Label1 = makeLabel(this, {}, windows::windowFont(QStringLiteral("黑体"), 14.4, false, true),
        QStringLiteral("background-color: white; color: red; border: 1px solid black;"));
    // The text is far longer than the box. Without a fixed size the label would ask for its full
    // width and stretch the whole window.
    Label1->setFixedSize(windows::twipsToPixels(4155), windows::twipsToPixels(360));

    Label5
        = makeLabel(this, QStringLiteral("输入学校全称"), windows::windowFont(QStringLiteral("宋体"), 10.8));
    TxtXxqc = new QLineEdit(this);
    TxtXxqc->setStyleSheet(nameBoxStyle);
    TxtXxqc->setFixedWidth(windows::twipsToPixels(2664));
    Label30[2] = makeLabel(this, QStringLiteral("输完回车"), small, QStringLiteral("color: rgb(128, 0, 0);"));
    Label30[0]
        = makeLabel(this, QStringLiteral("输入学校全称，5～12字，汉字、数字均可，必须含城市名。"), small);
    Label60
        = makeLabel(this, QStringLiteral("输入学校简称"), windows::windowFont(QStringLiteral("宋体"), 10.8));
    TxtXxjc = new QLineEdit(this);
    TxtXxjc->setMaxLength(7);
    // Both names take only what GBK holds, and the short name's 7 count characters.
    platform::checkTypedText(TxtXxqc);
    platform::checkTypedText(TxtXxjc);
    TxtXxjc->setStyleSheet(nameBoxStyle);
    TxtXxjc->setFixedWidth(windows::twipsToPixels(1584));
    // The box starts hidden; loadStoredNames shows it when the short name has to be typed or
    // corrected.
    TxtXxjc->setVisible(false);
    LblXxjc = makeLabel(this, {}, windows::windowFont(QStringLiteral("宋体"), 10.8),
        QStringLiteral("color: grey; border: 1px solid grey;"));
    LblXxjc->setFixedWidth(windows::twipsToPixels(1584));
    Label30[3] = makeLabel(this, QStringLiteral("输完回车"),
        windows::windowFont(QStringLiteral("黑体"), 22.8), QStringLiteral("color: red;"));
    Label30[1] = makeLabel(this,
        QStringLiteral("全称中选5～6字作为简称，尽量用6字。前几字为市或县(区)名。不能只用中心小学、初(高)级"
                       "中学、职业中学、第×中(小)学、实验中(小)学等通用名称。"),
        small);
    Label30[1]->setWordWrap(true);
    Label30[0]->setWordWrap(true);
    lbl[5] = makeLabel(this, QStringLiteral("用户自定的使用密码"), small);
    lbl[5]->setVisible(false);
    TxtSrmm = new QLineEdit(this);
    TxtSrmm->setEchoMode(QLineEdit::Password);
    TxtSrmm->setFont(small);
    TxtSrmm->setStyleSheet(nameBoxStyle);
    TxtSrmm->setFixedWidth(windows::twipsToPixels(2595));
    TxtSrmm->setVisible(false);
    Label6 = makeLabel(this, QStringLiteral("请稍候……"),
        windows::windowFont(QStringLiteral("宋体"), 15, true), QStringLiteral("color: rgb(128, 0, 0);"));
    Label6->setVisible(false);

    OptJm[0] = new QRadioButton(QStringLiteral("初级界面（界面简洁，功能简单，容易掌握，入门者用）"), this);
    OptJm[1] = new QRadioButton(QStringLiteral("高级界面（界面复杂，功能全面，较难掌握，深造者用）"), this);
    OptJm[0]->setChecked(true);
    // The interface choice stays locked together with the "下步" button until enableNextStep
    // releases both.
    for (QRadioButton* b : OptJm)
        b->setEnabled(false);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char16_t* key;
        const char16_t* caption;
        const char16_t* tip;
    } buttons[] = { { u"下步", u" 下 步 ", u"进入主菜单" }, { u"帮助", u" 帮 助 ", u"软件使用说明" },
        { u"退出", u" 退 出 ", u"退出《Kelvora》" } };
    for (const auto& b : buttons) {
        QAction* a = Toolbar1->addAction(QString::fromUtf16(b.caption));
        a->setToolTip(QString::fromUtf16(b.tip));
        // The key is stored in the action for Toolbar1Button to search by, and captured by value
        // because the table is local to this method while the handler runs later.
        const QString key = QString::fromUtf16(b.key);
        a->setData(key);
        guard.connect(a, &QAction::triggered, [this, key] { Toolbar1_ButtonClick(key); });
    }
    Toolbar1Button(QStringLiteral("下步"))->setEnabled(false);

    Label4 = makeLabel(this, {}, small);
    Label4->setWordWrap(true);
    Label7 = makeLabel(this, QStringLiteral("客户支持："), small);
    CmdKhzc = new QPushButton(this);
    CmdKhzc->setFont(small);
    CmdKhzc->setFixedWidth(windows::twipsToPixels(3300));
    Label3[0] = makeLabel(this, {}, small, QStringLiteral("background-color: yellow;"));
    Label3[0]->setWordWrap(true);

    // Form_Load starts the timer and closeEvent stops it; at 500 ms the function list moves two
    // characters a second.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);

    // Layout: the window's rows, top to bottom: title, names, password, interface choice, toolbar, support.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(windows::twipsToPixels(120), windows::twipsToPixels(120),
        windows::twipsToPixels(120), windows::twipsToPixels(120));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(lbl[0]);
    titleRow->addStretch();
    titleRow->addWidget(lbl[2], 0, Qt::AlignBottom);
    top->addLayout(titleRow);
    top->addWidget(lbl[1], 0, Qt::AlignHCenter);
    top->addWidget(Label1, 0, Qt::AlignHCenter);

    auto* names = new QGridLayout;
    names->addWidget(Label5, 0, 0, Qt::AlignRight);
    names->addWidget(TxtXxqc, 0, 1);
    names->addWidget(Label30[2], 0, 2);
    names->addWidget(Label30[0], 1, 0, 1, 3);
    names->addWidget(Label60, 2, 0, Qt::AlignRight);
    names->addWidget(TxtXxjc, 2, 1, Qt::AlignLeft);
    // Shares its grid cell with TxtXxjc. loadStoredNames leaves just one of the two visible: the
    // label for an accepted stored name, the box otherwise.
    names->addWidget(LblXxjc, 2, 1, Qt::AlignLeft);
    names->addWidget(Label30[3], 2, 2);
    names->addWidget(Label30[1], 3, 0, 1, 3);
    names->addWidget(lbl[5], 4, 0, Qt::AlignRight);
    names->addWidget(TxtSrmm, 4, 1, 1, 2, Qt::AlignLeft);
    names->addWidget(Label6, 5, 0, 1, 3, Qt::AlignHCenter);
    names->setColumnStretch(2, 1);
    top->addLayout(names);

    top->addWidget(OptJm[0]);
    top->addWidget(OptJm[1]);
    top->addWidget(Toolbar1, 0, Qt::AlignHCenter);
    top->addWidget(Label4);
    auto* support = new QHBoxLayout;
    support->addWidget(Label7);
    support->addWidget(CmdKhzc);
    support->addStretch();
    top->addLayout(support);
    top->addWidget(Label3[0]);
    // The window keeps its design width (5904 twips); its height follows the rows that are shown.
    top->addSpacerItem(
        new QSpacerItem(windows::twipsToPixels(5904 - 240), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    guard.connect(TxtXxqc, &QLineEdit::textChanged, &FrmMm::TxtXxqc_Change);
    // A change of choice toggles both buttons, one off and one on; the test of checked lets
    // OptJm_Click run once.
    for (int i = 0; i < 2; ++i)
        guard.connect(OptJm[i], &QRadioButton::toggled, [this, i](bool checked) {
            if (checked)
                OptJm_Click(i);
        });
    guard.connect(CmdKhzc, &QPushButton::clicked, &FrmMm::CmdKhzc_Click);
    guard.connect(Timer1, &QTimer::timeout, &FrmMm::Timer1_Timer);
    TxtXxqc->installEventFilter(this);
    TxtXxjc->installEventFilter(this);
    TxtSrmm->installEventFilter(this);
}

// Finds a button by the key stored in its action. The callers use the result without a null test,
// so a key they pass must stand in the table of buildControls.
QAction* FrmMm::Toolbar1Button(const QString& key) const
{
    for (QAction* a : Toolbar1->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

// Runs the key handlers before the box itself gets the key, so they see the text as it was before
// that key. The event is then passed on and typing works as usual.
bool FrmMm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = keyAsciiOf(static_cast<QKeyEvent*>(event));
        if (watched == TxtXxqc)
            windows::runHandler(kWindowNameFrmMm, [this, key] { TxtXxqc_KeyPress(key); });
        else if (watched == TxtXxjc)
            windows::runHandler(kWindowNameFrmMm, [this, key] { TxtXxjc_KeyPress(key); });
        else if (watched == TxtSrmm)
            windows::runHandler(kWindowNameFrmMm, [this, key] { TxtSrmm_KeyPress(key); });
    } else if (event->type() == QEvent::MouseButtonPress && watched == TxtXxjc) {
        windows::runHandler(kWindowNameFrmMm, [this] { TxtXxjc_Click(); });
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Load and unload --------------------------------------------------------------------------------

void FrmMm::Form_Load()
{
    // The side-file folder replaces the drive roots that were probed for side files and data.
    shell::chooseSideFileFolders();
    shell::removeObsoleteSideFiles();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        gScreenWidth = windows::pixelsToTwips(screen->geometry().width());
        gScreenHeight = windows::pixelsToTwips(screen->geometry().height());
    }
    shell::setStartDefaults();

    gInterfaceLevel = shell::readInterfaceLevel();
    // With a stored level of 1, setChecked toggles OptJm[1]. Were events on, OptJm_Click would
    // find the "下步" button disabled and the short name box empty, and would complain about a short
    // name the user had no chance to type.
    gUserEventsEnabled = false;
    OptJm[gInterfaceLevel]->setChecked(true);
    gUserEventsEnabled = true;

    // Comes before the title and lbl[2], which show gVersionText and gVersionEditionText.
    shell::setVersionTexts(shell::kVersionLabel);
    setWindowTitle(shell::kApplicationTitle + gVersionText + QStringLiteral("版 欢迎窗体"));
    lbl[2]->setText(gVersionEditionText);
    Label1->setText(kFunctionList);
    Label4->setText(kSupportContact);
    mWelcomeText = QStringLiteral("欢迎使用") + shell::kApplicationTitle;
    Label3[0]->setText(kIntroHint);
    const shell::StartHooks& hooks = shell::startHooks();
    const QString address = hooks.supportPageAddress ? hooks.supportPageAddress() : QString();
    CmdKhzc->setText(address.isEmpty() ? QStringLiteral("（未设置）") : address);
    // The button needs both an address to show and a hook that opens it; either one missing leaves
    // it disabled.
    CmdKhzc->setEnabled(!address.isEmpty() && hooks.openSupportWebPage);
    setTagline();

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
            area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    show();
    // Lets the window paint before loadStoredNames can stop at a message. User input is handled
    // here too, while the load is still under way; mLoadComplete covers that case in Xb.
    QCoreApplication::processEvents();
    gUserEventsEnabled = true;
    Timer1->start();

    loadStoredNames();

    // A full name still empty after loadStoredNames counts as a first start. Yxsy passes
    // mFirstStart on to readWatchedCourses.
    if (gSchoolFullName.isEmpty()) {
        shell::applyFirstStartDefaults();
        mFirstStart = true;
    }
    windows::readTipFlagsAtStart();

    // An empty setting means that no usage password is set; the password box then stays hidden and
    // Xb skips the check.
    gUsagePasswordHash = platform::getSetting(QStringLiteral("e"));
    if (!gUsagePasswordHash.isEmpty()) {
        lbl[5]->setVisible(true);
        TxtSrmm->setVisible(true);
        // loadStoredNames may have shown the status line while the password box was still hidden.
        // setStatus looks at the box only when it is called, so the line is hidden here directly.
        Label6->setVisible(false);
        setTabOrder(TxtSrmm, TxtXxqc);
        setTabOrder(TxtXxqc, TxtXxjc);
        // Comes after loadStoredNames, which may have put the focus on the full name; with a
        // password set, the password box gets it last.
        TxtSrmm->setFocus();
    }

    // Wherever the short name is cleared, its padded form is cleared too, so a filled one here
    // means that a stored short name came through loadStoredNames.
    if (!gSchoolShortNamePadded.isEmpty()) {
        enableNextStep();
        setStatus(mWelcomeText);
    } else {
        // loadStoredNames hides these prompts as soon as it finds a stored short name; when that
        // name was dropped afterwards, they are needed again.
        Label30[1]->setVisible(true);
        Label30[3]->setVisible(true);
    }

    // printerInstalled, when set, answers in place of the real printer test. Without a printer the
    // user is only told; the start goes on.
    const bool printer = printerInstalled ? printerInstalled() : platform::Printer::canPrint();
    if (!printer)
        ShowInfo(kNoPrinterText);

    // The tip beside the welcome window. The options are read only at the next step, so before it only
    // the first-start defaults can have switched all tips on.
    const QRect frame = frameGeometry();
    windows::showTip(1, shell::tip01Text(), windows::pixelsToTwips(frame.x() + frame.width()),
        windows::pixelsToTwips(frame.y()), 6200, 2490);
    // Must stay the last step: if the load breaks off earlier, the flag stays false and Xb refuses
    // to go on.
    mLoadComplete = true;
}

void FrmMm::closeEvent(QCloseEvent* event)
{
    // The tip shown at start closes with the welcome window.
    platform::Forms::unload<FrmXd>();
    Timer1->stop();
    event->accept();
}

// ---- School names -----------------------------------------------------------------------------------

void FrmMm::loadStoredNames()
{
    const shell::StoredNames stored = shell::readStoredNames();
    if (stored.fullNameDamaged)
        ShowError(QStringLiteral("　　设置中保存的学校全称已损坏，无法读出，请重新输入学校全称。"));
    if (stored.shortNameDamaged)
        ShowError(QStringLiteral("　　设置中保存的学校简称已损坏，无法读出，请重新输入学校简称。"));

    if (!stored.shortName.isEmpty()) {
        gSchoolShortNamePadded = stored.shortNamePadded;
        gSchoolShortName = stored.shortName;
        for (QLabel* l : Label30)
            l->setVisible(false);
        setStatus(QStringLiteral("请稍候……"));
        // A disabled box marks the short name as stored rather than typed: ScxxjcBcqcjcyhh then
        // accepts it without asking the user to confirm it.
        TxtXxjc->setEnabled(false);
        setTagline();
    }
    if (!stored.fullName.isEmpty()) {
        gSchoolFullName = stored.fullName;
        mAcceptedFullName = stored.fullName;
        TxtXxqc->setEnabled(false);
    }

    if (!gSchoolFullName.isEmpty() && !gSchoolShortName.isEmpty()) {
        Label5->setText(QStringLiteral("学校全称"));
        Label60->setText(QStringLiteral("学校简称"));
        TxtXxqc->setText(gSchoolFullName);
        // setText runs TxtXxqc_Change, which can set gSchoolFullName to a converted form. The
        // accepted name is therefore taken after it; if the two differed, ScxxjcBcqcjcyhh would
        // send the stored full name through its check again.
        mAcceptedFullName = gSchoolFullName;
        Zcbbczcxx();
        LblXxjc->setText(gSchoolShortName);
        // A copy, because ScxxjcBcqcjcyhh writes to its argument before the name is accepted, and
        // refuseShortName clears the global.
        QString shortName = gSchoolShortName;
        if (ScxxjcBcqcjcyhh(shortName)) {
            Label30[1]->setVisible(false);
            Label30[3]->setVisible(false);
        } else {
            TxtXxjc->setVisible(true);
            TxtXxjc->setEnabled(true);
            LblXxjc->setVisible(false);
        }
    } else {
        if (!gSchoolFullName.isEmpty()) {
            TxtXxqc->setText(gSchoolFullName);
            mAcceptedFullName = gSchoolFullName;
        } else {
            Label30[0]->setVisible(true);
            Label30[2]->setVisible(true);
        }
        // A short name without a full name is discarded, unless the full name is only unreadable: then
        // the stored names stay until the user has entered new ones.
        if (!gSchoolShortName.isEmpty() && !stored.fullNameDamaged) {
            QString shortName = gSchoolShortName;
            ScxxjcBcqcjcyhh(shortName);
        } else if (!gSchoolShortName.isEmpty()) {
            gSchoolShortName.clear();
            gSchoolShortNamePadded.clear();
        }
        TxtXxjc->setStyleSheet(
            TxtXxjc->styleSheet() + QStringLiteral("QLineEdit { color: palette(button-text); }"));
        TxtXxjc->setVisible(true);
        LblXxjc->setVisible(false);
    }

    // Applies even to a name the check above let through. Only the globals and the box are cleared
    // here; clearStoredShortName is not called.
    if (!gSchoolShortName.isEmpty() && shell::shortNameLetterCount(gSchoolShortName) < 5) {
        ShowInfo(
            QStringLiteral("　　学校简称必须是5~7字，前几字必须是市、县或区的名称。贵校的学校简称少于5字，"
                           "请重新输入学校简称。"));
        gSchoolShortName.clear();
        gSchoolShortNamePadded.clear();
        TxtXxjc->clear();
        TxtXxjc->setVisible(true);
        TxtXxjc->setEnabled(true);
        LblXxjc->setVisible(false);
    }
    if (gSchoolShortName.isEmpty()) {
        TxtXxqc->setEnabled(true);
        TxtXxjc->setEnabled(true);
        TxtXxqc->setFocus();
    }
}

// Keeps gSchoolFullName in step with the box at each change, before the name is checked. Text with
// a quote mark is reported and not taken over, so the global keeps its last value.
void FrmMm::TxtXxqc_Change()
{
    const QString text = TxtXxqc->text();
    if (shell::hasQuoteMark(text)) {
        ShowError(QStringLiteral("学校全称中不能有引号！请重新输入学校全称。"));
        return;
    }
    gSchoolFullName = Module1::ToFullWidth(std::as_const(text));
}

void FrmMm::TxtXxqc_KeyPress(int keyAscii)
{
    setStatus(QStringLiteral("输入后回车！"));
    if (keyAscii == 13)
        Scbcxxqc();
}

// A click into the short name box means the user has left the full name, so that is checked first,
// as if Enter had been pressed.
void FrmMm::TxtXxjc_Click()
{
    Scbcxxqc();
}

// Checks the full name in the box and acts on one of three outcomes: unchanged leaves everything
// as it is, refused empties the box and returns the focus to it, accepted saves the name and moves
// on to the short name.
void FrmMm::Scbcxxqc()
{
    const shell::NameCheck check = shell::checkFullName(TxtXxqc->text());
    if (!check.message.isEmpty())
        check.isError ? ShowError(check.message) : ShowInfo(check.message);
    switch (check.outcome) {
    case shell::NameCheck::Unchanged:
        return;
    case shell::NameCheck::Refused:
        // Emptying the box runs TxtXxqc_Change, so gSchoolFullName follows it. ScxxjcBcqcjcyhh
        // relies on this when it tests for an empty name after calling here.
        TxtXxqc->clear();
        TxtXxqc->setFocus();
        return;
    case shell::NameCheck::Accepted:
        TxtXxqc->setText(check.name); // its Change event sets gSchoolFullName
        // Read back from the global rather than from check.name, so that the later comparison of
        // the two holds even if the Change event converted the text.
        mAcceptedFullName = gSchoolFullName;
        Zcbbczcxx();
        TxtXxjc->setFocus();
        return;
    }
}

void FrmMm::Zcbbczcxx()
{
    shell::saveFullName(gSchoolFullName);
}

// Drops a short name that the check or the user turned down, and opens the box again, which
// loadStoredNames disables for a stored name. The stored setting is left alone.
void FrmMm::refuseShortName()
{
    gSchoolShortName.clear();
    // The padded form goes with it, so that nothing reads a short name that was just refused.
    gSchoolShortNamePadded.clear();
    TxtXxjc->setEnabled(true);
    TxtXxjc->clear();
}

// Checks a short name, has a typed one confirmed, and saves both names. True means accepted, with
// the argument set to the final form. False covers a missing full name (the stored short name is
// then cleared as well), a full name that fails its own check, an unchanged or refused outcome,
// and a No from the user.
bool FrmMm::ScxxjcBcqcjcyhh(QString& shortName)
{
    if (gSchoolFullName.isEmpty()) {
        gSchoolShortName.clear();
        gSchoolShortNamePadded.clear();
        TxtXxjc->clear();
        shell::clearStoredShortName();
        return false;
    }
    // The full name follows the box at every keystroke; it is stored with the short name, so it must
    // have passed its own check first.
    if (gSchoolFullName != mAcceptedFullName) {
        Scbcxxqc();
        // A refused full name is empty by now, and an unchanged one still differs from the
        // accepted one; either way the short name cannot be judged yet.
        if (gSchoolFullName.isEmpty() || gSchoolFullName != mAcceptedFullName)
            return false;
    }

    const shell::NameCheck check = shell::checkShortName(shortName, gSchoolFullName);
    if (!check.message.isEmpty())
        check.isError ? ShowError(check.message) : ShowInfo(check.message);
    // Returns before anything is cleared, so the box and the globals keep what they had.
    if (check.outcome == shell::NameCheck::Unchanged)
        return false;
    shortName = Module1::ToFullWidth(std::as_const(shortName));
    if (check.outcome == shell::NameCheck::Refused) {
        refuseShortName();
        return false;
    }
    shortName = check.name;

    // An enabled box means that the user typed the name; a stored one, with its box disabled, was
    // confirmed earlier and is not asked about at every start.
    if (TxtXxjc->isEnabled()) {
        if (!AskYesNo(QStringLiteral("　　学校简称“") + shortName
                + QStringLiteral("”将打印在班级课表和教师课表上，而且无法修改。") + QStringLiteral("\r\n")
                + QStringLiteral("　　学校简称是“") + shortName + QStringLiteral("”吗？"))) {
            refuseShortName();
            return false;
        }
    }

    setStatus(QStringLiteral("请稍候……"));
    gSchoolShortName = shortName;
    // The earlier value is put back instead of true, so that a caller running with events off
    // keeps them off.
    const bool events = gUserEventsEnabled;
    gUserEventsEnabled = false;
    TxtXxjc->setText(shortName);
    gUserEventsEnabled = events;
    // At most the first 6 characters: a name of 7 loses its last one, a name of 5 stays whole.
    gSchoolShortNamePadded = platform::Left(shortName, 6);
    Zcbbczcxx();
    shell::saveShortName(shortName);
    mShortNameAccepted = 1;
    // Both names are accepted: the "输完回车" prompts have done their work.
    for (QLabel* l : Label30)
        l->setVisible(false);
    setTagline();
    return true;
}

// Acts on Enter only. Plain spaces at both ends are removed before the length is tested: "  ABCD "
// fills all 7 places of the box but leaves 4 characters, so it is turned down before
// ScxxjcBcqcjcyhh sees it.
void FrmMm::TxtXxjc_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    QString text = TxtXxjc->text();
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    TxtXxjc->setText(text);
    if (text.size() < 5) {
        ShowInfo(QStringLiteral("学校简称不能少于5个字，尽量用6个字！"));
        return;
    }
    QString shortName = Module1::ToFullWidth(std::as_const(text));
    ScxxjcBcqcjcyhh(shortName);
    if (mShortNameAccepted == 1) {
        setStatus(QStringLiteral("选初级或高级界面再按下面按钮"));
        enableNextStep();
        // With a password set, the next entry is the password box, where Enter runs Xb.
        if (!gUsagePasswordHash.isEmpty())
            TxtSrmm->setFocus();
    }
}

// ---- Interface level, toolbar, support page, timer -------------------------------------------------------

void FrmMm::OptJm_Click(int)
{
    // Code that switches a button clears this flag first, so that only the user's own choice is
    // saved.
    if (!gUserEventsEnabled)
        return;
    if (!Toolbar1Button(QStringLiteral("下步"))->isEnabled()) {
        const QString text = TxtXxjc->text();
        if (text.size() < 5) {
            ShowInfo(QStringLiteral("学校简称不能少于5个字！"));
        } else {
            QString shortName = Module1::ToFullWidth(std::as_const(text));
            ScxxjcBcqcjcyhh(shortName);
        }
    }
    gInterfaceLevel = OptJm[0]->isChecked() ? 0 : 1;
    windows::saveInterfaceLevel(gInterfaceLevel);
}

void FrmMm::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("下步"))
        Xb();
    else if (key == QStringLiteral("帮助"))
        windows::showManualFor(this);
    else if (key == QStringLiteral("退出"))
        windows::endProgramNow(); // at once: no window's unload event runs
}

void FrmMm::CmdKhzc_Click()
{
    // The click does nothing when no hook is installed.
    if (const auto& open = shell::startHooks().openSupportWebPage)
        open();
}

void FrmMm::Timer1_Timer()
{
    // Moves the first character to the end at each tick: "ABC" becomes "BCA", then "CAB", then
    // "ABC" again. The empty test is needed because at(0) has no character to read in an empty
    // text.
    const QString text = Label1->text();
    if (!text.isEmpty())
        Label1->setText(text.mid(1) + text.at(0));
}

// ---- The next step ------------------------------------------------------------------------------------

void FrmMm::TxtSrmm_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        Xb();
}

// Tests the load, the full name, the short name and the password in that order; the first failure
// leaves the window open with a message. Enter in the password box arrives here even while the
// "下步" button is still disabled, so the names cannot be taken as settled.
void FrmMm::Xb()
{
    if (!mLoadComplete) {
        ShowError(
            QStringLiteral("　　欢迎窗体没有完成启动，不能进入主菜单。请按“退出”按钮退出本软件后重新运行。"));
        return;
    }
    if (gSchoolFullName.isEmpty()) {
        ShowError(QStringLiteral("请输入学校全称！"));
        return;
    }
    const QString pending = TxtXxjc->text();
    // Picks up a short name that was typed but not confirmed with Enter. The global is tested as
    // well, because mShortNameAccepted is not reset when a short name is cleared later.
    if (!pending.isEmpty() && (mShortNameAccepted == 0 || gSchoolShortName.isEmpty())) {
        if (pending.trimmed().size() < 5) {
            ShowInfo(QStringLiteral("学校简称不能少于5个字，尽量用6个字！"));
            TxtXxjc->setFocus();
            return;
        }
        QString shortName = Module1::ToFullWidth(std::as_const(pending));
        // ScxxjcBcqcjcyhh has already told the user why, so no message is added here.
        if (!ScxxjcBcqcjcyhh(shortName))
            return;
    }
    if (gSchoolShortName.isEmpty()) {
        ShowError(QStringLiteral("请输入学校简称！"));
        TxtXxjc->setFocus();
        return;
    }

    if (!gUsagePasswordHash.isEmpty()) {
        const QString typed = TxtSrmm->text();
        // Only the two matches leave the switch and go on; a damaged stored value or a wrong
        // password empties the box and returns.
        switch (shell::checkPassword(typed, gUsagePasswordHash)) {
        case shell::PasswordCheck::Match:
            break;
        case shell::PasswordCheck::LegacyMatch:
            shell::storeUsagePassword(typed); // no longer kept in plain text
            break;
        case shell::PasswordCheck::Damaged:
            ShowError(shell::damagedPasswordText());
            TxtSrmm->clear();
            return;
        case shell::PasswordCheck::Mismatch:
            ShowInfo(QStringLiteral(
                         "　　请输入正确的“使用密码”（这个密码是用户在Kelvora的“设置”模块自己设定的）！")
                + QStringLiteral("\r\n"));
            TxtSrmm->clear();
            TxtSrmm->setFocus();
            return;
        }
    }
    gUsagePasswordState = 2;
    Yxsy();
}

// Reads the settings the main window starts with, then opens it. Without a main window hook the
// welcome window stays open, so that the user can still leave by the "退出" button.
void FrmMm::Yxsy()
{
    shell::readWatchedCourses(mFirstStart);
    windows::ReadOptionsSetting();
    shell::readDepartment();
    windows::rereadTipFlags();

    const auto& showMainWindow = shell::startHooks().showMainWindow;
    if (!showMainWindow) {
        ShowInfo(kNoMainWindowText);
        return;
    }
    // The main window opens before the welcome window closes, so that the program never stands without
    // a window; the welcome window's unload closes tip 01 with it.
    QWidget* main = showMainWindow();
    // Has to come before tip 2 is shown: closeEvent unloads the tip window and would take the new
    // tip with it. The lines below use only main, nothing of this window. A null main still closes
    // the welcome window and just leaves out the tip.
    close();
    if (main) {
        // Beside the main window when the screen has room there; else under its toolbar, at its right end,
        // so that the toolbar's commands stay in view.
        const QRect frame = main->frameGeometry();
        const int tipWidth = windows::twipsToPixels(6000);
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect();
        int left = frame.x() + frame.width();
        int top = frame.y();
        // QRect::right() is the last pixel inside, hence the + 1 for the edge. With a screen 1920
        // wide from 0, a main window at x 100 and 1700 wide, and a tip of 400, left is 1800 and
        // 2200 passes 1920; the tip then goes to min(1799, 1919) + 1 - 400 = 1400. The outer max
        // keeps it from starting left of the main window. Without a known screen the tip stays
        // beside the window.
        if (screen.isValid() && left + tipWidth > screen.right() + 1) {
            left = std::max(frame.x(), std::min(frame.right(), screen.right()) + 1 - tipWidth);
            // Starts at the top of the main window's inner area and moves down to the lower edge
            // of the lowest visible toolbar, in screen coordinates; hidden toolbars do not count.
            int below = main->geometry().y();
            for (const QToolBar* bar : main->findChildren<QToolBar*>())
                if (bar->isVisible())
                    below = std::max(below, bar->mapToGlobal(QPoint(0, bar->height())).y());
            top = below;
        }
        windows::showTip(
            2, shell::tip02Text(), windows::pixelsToTwips(left), windows::pixelsToTwips(top), 6000, 4300);
    }
}

// ---- Helpers ------------------------------------------------------------------------------------------

void FrmMm::setStatus(const QString& text)
{
    Label6->setText(text);
    // The status line gives way to the password box.
    Label6->setVisible(!TxtSrmm->isVisibleTo(this));
}

// Opens the next step and the interface choice together, once a short name is accepted or a stored
// one was taken over. Nothing in this window locks them again.
void FrmMm::enableNextStep()
{
    Toolbar1Button(QStringLiteral("下步"))->setEnabled(true);
    for (QRadioButton* b : OptJm)
        b->setEnabled(true);
}

// Puts the school's short name, when there is one, before the tagline: "——" + name + "的排课好帮手", and
// without a name just "——排课好帮手". It is called again whenever a short name is taken over.
void FrmMm::setTagline()
{
    const QString shortName = platform::TrimRight(gSchoolShortName);
    lbl[1]->setText(QStringLiteral("——")
        + (shortName.isEmpty() ? QString() : shortName + QStringLiteral("的")) + kTagline);
}
