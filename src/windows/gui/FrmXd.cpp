/*
 * Shows the wizard tips in one small tool window. showTip stops if the tip is switched off;
 * otherwise it puts the text and the numbered caption into the window, and ShowWizard ties it to
 * an owner, sizes it to the text and shows it. The caption is also where the check box later finds
 * the number of the tip to switch off. When the owner is hidden by the program or destroyed, the
 * tip window is unloaded.
 */
#include "windows/gui/FrmXd.h"

#include "core/ExcelHelpers.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/gui/Forms.h"
#include "windows/Tips.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kWindowName = QStringLiteral("操作向导窗体");

} // namespace

FrmXd::FrmXd()
{
    const windows::Guard guard(this, kWindowName);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("操作向导"));
    setFont(QFont(QStringLiteral("宋体"), 12));
    setStyleSheet(QStringLiteral("FrmXd { background-color: rgb(255, 192, 255); }"));
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    resize(windows::twipsToPixels(5460), windows::twipsToPixels(5136));

    // A check box does not wrap its caption, so the line break is placed by hand.
    ChkTsbxs = new QCheckBox(QStringLiteral("以后不再显示本向导，若需显示，请在主菜单按“设置”，\n"
                                            "在第④页选中“所有操作向导都显示”。"),
        this);
    // With the Ignored policy the long caption does not force a minimum width on the window.
    ChkTsbxs->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    ChkTsbxs->setFont(QFont(QStringLiteral("宋体"), 9));
    ChkTsbxs->setStyleSheet(QStringLiteral("QCheckBox { background-color: rgb(192, 192, 192); }"));

    LblTs = new QLabel(this);
    LblTs->setFont(QFont(QStringLiteral("宋体"), 10));
    LblTs->setWordWrap(true);
    LblTs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblTs->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(windows::twipsToPixels(60));
    layout->addWidget(ChkTsbxs);
    layout->addWidget(LblTs, 1);

    guard.connect(ChkTsbxs, &QCheckBox::toggled, [this] { ChkTsbxs_Click(); });
}

void FrmXd::setOwner(QWidget* owner)
{
    const windows::Guard guard(this, kWindowName);
    // Going on with the same owner would connect its destroyed signal a second time.
    if (mOwner == owner)
        return;
    // The old owner is let go first; otherwise its destruction would unload a tip that now belongs
    // to another window.
    if (mOwner) {
        mOwner->removeEventFilter(this);
        disconnect(mOwner, &QObject::destroyed, this, nullptr);
    }
    mOwner = owner;
    // Without an owner the tip stays until it is closed in some other way.
    if (!owner)
        return;
    owner->installEventFilter(this);
    // A window destroyed without being hidden first (unloaded while never shown) takes its tip along too.
    guard.connect(owner, &QObject::destroyed, [] { platform::Forms::unload<FrmXd>(); });
}

bool FrmXd::eventFilter(QObject* watched, QEvent* event)
{
    // Closed or hidden by the program (not minimised by the user): the tip that belongs to it goes.
    if (watched == mOwner && event->type() == QEvent::Hide && !event->spontaneous()) {
        mOwner->removeEventFilter(this);
        platform::Forms::unload<FrmXd>();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmXd::ChkTsbxs_Click()
{
    // Ticking under the caption "操作向导14" switches tip 14 off. Clearing the tick does not switch
    // the tip on again; it only writes the flags as they stand.
    if (ChkTsbxs->isChecked())
        windows::switchTipOff(windows::tipNumberOfCaption(windowTitle()));
    else
        windows::saveTipFlags();
}

namespace windows {

// The result is never narrower or lower than `wanted`. Without a layout, or with one whose height
// does not depend on its width, `wanted` comes back unchanged.
QSize sizeToShowWholeText(const QWidget& window, const QSize& wanted)
{
    QLayout* layout = window.layout();
    if (!layout)
        return wanted;
    // The text has just changed: the layout works out its sizes (and the window's minimum) anew.
    layout->invalidate();
    layout->activate();
    if (!layout->hasHeightForWidth())
        return wanted;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a square of 16384 pixels stands in for the limits.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    int width = wanted.width();
    // A text too long for the screen's height makes the window wider instead.
    while (layout->totalHeightForWidth(width) > area.height() && width < area.width())
        width = std::min(area.width(), width + width / 8 + 1);
    const int needed = layout->totalHeightForWidth(width);
    return QSize(width, std::max(wanted.height(), needed));
}

} // namespace windows

namespace Module1 {

// Position and size are in twips, and a width or height of 0 asks for a default. The label's text
// and the window's caption must already be set, since both are read here.
void ShowWizard(int left, int top, int width, int height, QWidget* owner)
{
    FrmXd& w = platform::Forms::get<FrmXd>();
    w.setOwner(owner);
    if (width == 0)
        width = 4800;
    // Done before measuring, because line breaks change the label's height.
    w.LblTs->setText(platform::normalizeLineBreaks(w.LblTs->text()));
    if (height == 0) {
        // For the default width the text is measured at 4800 - 165 = 4635 twips. The height found
        // is a starting value that sizeToShowWholeText may still raise.
        const int labelWidth = windows::twipsToPixels(width - 165);
        height = windows::pixelsToTwips(w.LblTs->heightForWidth(labelWidth)) + 2100;
    }
    w.ChkTsbxs->setVisible(true);
    w.move(windows::twipsToPixels(left), windows::twipsToPixels(top));
    const QSize size = windows::sizeToShowWholeText(
        w, QSize(windows::twipsToPixels(width), windows::twipsToPixels(height)));
    w.resize(size);
    const QString caption = w.windowTitle();
    // Captions end in a two-digit number, so this leaves out the beep for tips 1 and 2 but not for
    // 11 or 12.
    if (!caption.endsWith(QStringLiteral("01")) && !caption.endsWith(QStringLiteral("02")))
        Module1::CompletionBeep();
    platform::Forms::show<FrmXd>();
}

} // namespace Module1

namespace windows {

bool showTip(int n, const QString& text, int left, int top, int width, int height, QWidget* owner)
{
    // Returns before the window is touched, so a tip already on screen keeps its text and owner.
    if (!tipIsOn(n))
        return false;
    FrmXd& w = platform::Forms::get<FrmXd>();
    w.LblTs->setText(text);
    // Padded to two digits, so tip 3 gives "操作向导03"; ShowWizard's beep test relies on this form.
    w.setWindowTitle(QStringLiteral("操作向导") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    Module1::ShowWizard(left, top, width, height, owner);
    return true;
}

} // namespace windows
