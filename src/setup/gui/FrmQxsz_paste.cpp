// The paste box of the conditions window: the green box at the window's right edge, shown and hidden
// with the window widening and narrowing by it, and the window's side of a paste (the page in view reads
// the text).
#include "setup/gui/FrmQxszPaste.h"

#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsUnified.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszSchool.h"
#include "windows/gui/WindowKit.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVariant>

using namespace Module1;

namespace setup {

QxszPasteBox::QxszPasteBox(QWidget* window)
    : mWindow(window)
{
    TxtZt = new QPlainTextEdit(window);
    TxtZt->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #C0FFC0; }"));
    TxtZt->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtZt->setFixedWidth(platform::twipsToPixels(kPasteBoxNames));
    TxtZt->hide();
}

QWidget* QxszPasteBox::widget() const
{
    return TxtZt;
}

void QxszPasteBox::connectHandlers(const windows::Guard& guard, std::function<void(const QString&)> pasted)
{
    mPasted = std::move(pasted);
    guard.onChange(TxtZt, [this] { TxtZt_Change(); });
}

void QxszPasteBox::showPasteBox(int widthTwips)
{
    // The window widens by the box and takes its former width back when the box goes.
    const char* narrowWidth = "narrowWidthWithoutPasteBox";
    if (TxtZt->isHidden()) {
        mWindow->setProperty(narrowWidth, mWindow->width());
        // Each paste starts in an empty box: what an earlier paste left there (another page's names) is
        // never imported with it.
        emptyPasteBox();
    }
    const int width = platform::twipsToPixels(widthTwips);
    TxtZt->setFixedWidth(width);
    TxtZt->show();
    mWindow->resize(mWindow->property(narrowWidth).toInt() + width + 6, mWindow->height());
}

void QxszPasteBox::hidePasteBox()
{
    if (TxtZt->isHidden())
        return;
    TxtZt->hide();
    mWindow->layout()->activate();
    mWindow->resize(
        std::max(mWindow->property("narrowWidthWithoutPasteBox").toInt(), mWindow->minimumSizeHint().width()),
        mWindow->height());
}

void QxszPasteBox::focusPasteBox()
{
    TxtZt->setFocus();
}

void QxszPasteBox::emptyPasteBox()
{
    const QSignalBlocker quiet(TxtZt);
    TxtZt->clear();
}

void QxszPasteBox::TxtZt_Change()
{
    if (!gUserEventsEnabled)
        return;
    const QString text = TxtZt->toPlainText();
    // Emptying the box is no paste.
    if (text.isEmpty())
        return;
    if (mPasted)
        mPasted(text);
}

} // namespace setup

// ---- The window's side
// ----------------------------------------------------------------------------------------------

void FrmQxsz::pasted(const QString& text)
{
    // The page in view reads the text when its paste option is chosen.
    const int page = Pages->currentIndex() + 1;
    if (page == 1) {
        mSchool->pastedText(text);
    } else if (page == 2) {
        if (mCourses->pasteChosen())
            mCourses->pastedText(text);
    } else if (page == 4) {
        if (mRooms->pasteChosen())
            mRooms->pastedText(text);
    }
}

void FrmQxsz::showPasteBox(int widthTwips)
{
    pasteBox().showPasteBox(widthTwips);
}

void FrmQxsz::hidePasteBox()
{
    pasteBox().hidePasteBox();
}

void FrmQxsz::focusPasteBox()
{
    pasteBox().focusPasteBox();
}

void FrmQxsz::emptyPasteBox()
{
    pasteBox().emptyPasteBox();
}
