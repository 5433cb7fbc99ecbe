// The main window's controls, its load, its two layouts and the end of the program.
#include "shell/gui/FrmPkb.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "shell/MainWindowStart.h"
#include "shell/StartUp.h"
#include "shell/gui/FileWindows.h"
#include "windows/InterfaceLevel.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Module1;

namespace {

const QString kWindowNameFrmPkb = QStringLiteral("主菜单窗体");

// The window's design size (twips), which the placement beside the tip window counts with, and the
// client area that is left inside a usual frame.
constexpr int kWindowWidth = 12936;
constexpr int kWindowHeight = 7260;
constexpr int kClientWidth = 12816;
constexpr int kClientHeight = 6840;
// The tip window's width before it was ever placed.
constexpr int kTipDesignWidth = 5460;

const QString kCreditLine = QStringLiteral("Kelvora开发组　敬制");
const QString kTaglineFrmPkb = QStringLiteral("的排课好帮手");

QColor colourOf(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// The client area: white, with the background picture from the settings at its top left corner.
class Canvas : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!picture.isNull())
            p.drawPixmap(0, 0, picture);
    }
};

} // namespace

FrmPkb::FrmPkb()
    : mLevel([this](bool advanced) { applyLayout(advanced); },
        [this](const QString& caption) { MnuJm->setText(caption); })
{
    windows::constructWindow(
        this, kWindowNameFrmPkb, 10.8,
        [this] {
            setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                | Qt::MSWindowsFixedSizeDialogHint);
            setFixedSize(windows::twipsToPixels(kClientWidth), windows::twipsToPixels(kClientHeight));

            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            MenuBar = new QMenuBar(this);
            layout->setMenuBar(MenuBar);
            mCanvas = new Canvas(this);
            layout->addWidget(mCanvas, 1);

            buildMenus();
            buildToolbar();
            buildLabels();
            connectEntries();
            // Every window's level switch lays out the main window too.
            windows::interfaceLevelHooks().layOutMainWindow = [self = QPointer<FrmPkb>(this)](bool advanced) {
                if (self)
                    advanced ? self->Gjjm() : self->Cjjm();
            };
        },
        [this] { Form_Load(); });
}

void FrmPkb::buildLabels()
{
    auto label = [this](const QString& text, const QFont& font, int bgr) {
        auto* l = new QLabel(text, mCanvas);
        l->setFont(font);
        setTextColour(l, colourOf(bgr));
        return l;
    };
    // Design colours (blue, green, red numbers): the settings may replace the first five.
    LblKvra = label(QString::fromUtf16(Module1::kProductName),
        windows::windowFont(QStringLiteral("黑体"), 36, true, true), 0x0000FF);
    LblBb = label({}, windows::windowFont(QStringLiteral("宋体"), 16.8, true, true), 0xFF0000);
    LblPkxt = label(QStringLiteral("—") + kTaglineFrmPkb,
        windows::windowFont(QStringLiteral("宋体"), 18, true, true), 0x800000);
    LblVqm = label({}, windows::windowFont(QStringLiteral("黑体"), 22.8, true), 0x800080);
    LblTd1 = label(QStringLiteral("功能强大   准确可靠   科学合理   方便快捷"),
        windows::windowFont(QStringLiteral("宋体"), 15, true), 0x008000);
    Label1
        = label(QStringLiteral("上面是主菜单"), windows::windowFont(QStringLiteral("宋体"), 10.8), 0x808080);
    Label2
        = label(QStringLiteral("2023年4月新版"), windows::windowFont(QStringLiteral("宋体"), 10.8), 0x808080);
}

// ---- Load ---------------------------------------------------------------------------------------------

void FrmPkb::Form_Load()
{
    // Narrow buttons, so that the 27 fit in one row; a flat toolbar (style 1) shows a button's frame only
    // under the mouse.
    const QString frame = gToolbarStyle == 1 ? QStringLiteral("transparent") : QStringLiteral("#a0a0a0");
    Toolbar1->setStyleSheet(
        QStringLiteral("QToolButton { padding: 2px 3px; border: 1px solid %1; border-radius: 2px; }"
                       "QToolButton:hover { border-color: #5a7fb0; background: #e4ecf7; }"
                       "QToolButton:pressed { background: #c8d8ee; }"
                       "QToolButton[popupMode=\"1\"] { padding-right: 13px; }"
                       "QToolButton::menu-button { width: 11px; border-left: 1px solid %1; }")
            .arg(frame)
        + QStringLiteral("QToolBar { spacing: 1px; }"));
    // A tool button would add the width of two blanks around its caption.
    const QFontMetrics metrics(Toolbar1->font());
    for (int i = 1; i <= 27; ++i) {
        QAction* a = mButtons[i];
        if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)); b && !a->isSeparator())
            b->setFixedWidth(metrics.horizontalAdvance(a->text()) + 8 + (a->menu() ? 13 : 0));
    }

    // Centred in the room that the tip window leaves at the right.
    const FrmXd* tip = platform::Forms::find<FrmXd>();
    const int tipWidth = tip ? windows::pixelsToTwips(tip->frameGeometry().width()) : kTipDesignWidth;
    const shell::TwipsPoint at
        = shell::mainWindowPosition(gScreenWidth, gScreenHeight, kWindowWidth, kWindowHeight, tipWidth);
    QPoint origin;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    move(origin + QPoint(windows::twipsToPixels(at.left), windows::twipsToPixels(at.top)));

    if (shell::screenTooLow(gScreenHeight))
        ShowInfo(shell::screenTooLowText());

    LblKvra->setText(QString::fromUtf16(Module1::kProductName));
    mLevel.layOutAtCurrentLevel();
    LblBb->setText(gVersionEditionText);
    LblPkxt->setText(QStringLiteral("—") + platform::TrimRight(gSchoolFullName) + kTaglineFrmPkb);
    shell::setMainWindowStartValues();

    // Each of the remaining steps stands on its own: a bad colour or picture setting costs only itself.
    LblVqm->setText(kCreditLine);
    applyLabelSettings();
    placeLabels();
    prepareAutoNewFolders();
    refreshEntries();
}

void FrmPkb::applyLabelSettings()
{
    const std::array<QLabel*, 5> coloured { LblKvra, LblBb, LblPkxt, LblVqm, LblTd1 };
    for (int i = 0; i < 5; ++i)
        if (const auto bgr = shell::colourSetting(platform::getSetting(QStringLiteral("q%1").arg(i + 1))))
            setTextColour(coloured[i], colourOf(*bgr));

    const QString picturePath = platform::getSetting(QStringLiteral("n"));
    if (!picturePath.isEmpty()) {
        QPixmap picture;
        if (picture.load(picturePath))
            static_cast<Canvas*>(mCanvas)->picture = picture;
    }
}

void FrmPkb::setPicture(const QPixmap& picture)
{
    static_cast<Canvas*>(mCanvas)->picture = picture;
    mCanvas->update();
}

int FrmPkb::labelColour(int index) const
{
    const std::array<QLabel*, 5> labels { LblKvra, LblBb, LblPkxt, LblVqm, LblTd1 };
    const QColor c = labels.at(size_t(index))->palette().color(QPalette::WindowText);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

void FrmPkb::setLabelColour(int index, int bgr)
{
    const std::array<QLabel*, 5> labels { LblKvra, LblBb, LblPkxt, LblVqm, LblTd1 };
    setTextColour(labels.at(size_t(index)), colourOf(bgr));
}

void FrmPkb::placeLabels()
{
    const shell::MainLabelTops tops = shell::readMainLabelTops();
    auto place = [](QLabel* l, double left, double top) {
        l->adjustSize();
        l->move(windows::twipsToPixels(int(left)), windows::twipsToPixels(int(top)));
    };
    place(LblKvra, 2900, tops.productName);
    place(LblBb, windows::pixelsToTwips(LblKvra->x() + LblKvra->width()) + 240, tops.version);
    place(LblPkxt, shell::schoolNameLabelLeft(platform::TrimRight(gSchoolFullName)), tops.schoolName);
    // The credit line and the slogan are centred under them.
    const int width = kClientWidth;
    LblVqm->adjustSize();
    LblTd1->adjustSize();
    place(LblVqm, (width - windows::pixelsToTwips(LblVqm->width())) / 2.0, 2900);
    place(LblTd1, (width - windows::pixelsToTwips(LblTd1->width())) / 2.0, 4100);
    place(Label1, 240, 600); // just under the toolbar, pointing up at the menu
    Label2->adjustSize();
    place(Label2, width - windows::pixelsToTwips(Label2->width()) - 240, 5600);
}

void FrmPkb::prepareAutoNewFolders()
{
    const QString dataFolder = shell::defaultDataFolder();
    if (dataFolder.isEmpty())
        return;
    // A folder that cannot be made now is made (or reported) by the command that puts a file into it.
    if (!QDir(dataFolder).exists())
        QDir().mkpath(dataFolder);

    const shell::AutoNewFolders folders = shell::autoNewFolders(dataFolder, platform::today());
    mSchoolYearFolder = folders.schoolYear;
    mFirstTermFolder = folders.firstTerm;
    mSecondTermFolder = folders.secondTerm;
    const QList<QAction*> entries = mNewMenu->actions();
    entries[1]->setText(QStringLiteral("自动新建“") + mSchoolYearFolder + QStringLiteral("”"));
    entries[2]->setText(QStringLiteral("自动新建“") + mFirstTermFolder + QStringLiteral("”"));
    entries[3]->setText(QStringLiteral("自动新建“") + mSecondTermFolder + QStringLiteral("”"));
}

// ---- Layouts ------------------------------------------------------------------------------------------

void FrmPkb::Cjjm()
{
    mLevel.layOut(false);
}

void FrmPkb::Gjjm()
{
    mLevel.layOut(true);
    // Commands that a file opened in the basic level left off are needed now that they show.
    if (!gFileBaseName.isEmpty() && teacherNamesFileExists(gFileFolder, gFileBaseName))
        enableAdvancedEntries();
}

void FrmPkb::applyLayout(bool advanced)
{
    // With a file open the caption keeps naming it, also when another window switches the level.
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText
        + (advanced ? QStringLiteral("版 主菜单 高级界面 ") : QStringLiteral("版 主菜单 初级界面 "))
        + platform::TrimRight(gSchoolShortName)
        + (gFileBasePath.isEmpty() ? QString() : QStringLiteral(" 排课文件名：") + gFileBasePath));
    for (int i : { 7, 8, 9, 18, 19, 20, 21, 22, 23, 24, 25 })
        mButtons[i]->setVisible(advanced);
    for (QAction* a : { Mnu2, MnuDr, MnuSj, MnuJkb, MnuJf, MnuXsl, MnuJdb, MnuXl, MnuNl, MnuFb })
        a->setVisible(advanced);
}

void FrmPkb::MnuJm_Click()
{
    // The main window lays itself out through the kit's hook.
    windows::switchInterfaceLevel({});
}

// ---- The end of the program -----------------------------------------------------------------------------

void FrmPkb::MnuTc_Click()
{
    // Closing runs the close event below, which may still keep the program running.
    close();
}

void FrmPkb::closeEvent(QCloseEvent* event)
{
    bool closed = false;
    windows::runHandler(kWindowNameFrmPkb, [this, &closed] { closed = closeOtherWindows(); });
    if (!closed) {
        event->ignore();
        return;
    }
    event->accept();
    windows::endProgramNow();
}

// Every other window goes through its own closing steps before the program ends, so that nothing the
// user has not saved is dropped unasked: a window with unsaved changes is saved or, after a second
// question, given up; a window that refuses to close (or a save that fails) keeps the program running.
bool FrmPkb::closeOtherWindows()
{
    QList<QWidget*> others;
    for (QWidget* w : platform::Forms::loaded())
        if (w != this)
            others << w;
    return shell::closeWindowsAsking(others, shell::exitWords());
}
