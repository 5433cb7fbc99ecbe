// The paste import of the conditions window: class names or head teachers (page ①), course names
// (page ②) and room names (page ④) pasted into the green box at the window's right edge. Each page has
// an input-mode option; a paste asks for confirmation and the pasted text is read in memory into the
// page's grid and tables.
#include "setup/gui/FrmQxsz.h"

#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszSchool.h"

#include "setup/gui/FrmQxszRules.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsPaste.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszRooms.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolBar>

using namespace Module1;
using setup::conditionsWindowState;

namespace {

} // namespace

// ---- Controls
// ------------------------------------------------------------------------------------------------

void FrmQxsz::connectPasteHandlers()
{
    const windows::Guard& guard = mGuard;
    guard.onChange(TxtZt, [this] { TxtZt_Change(); });
}

void FrmQxsz::showPasteBox(int widthTwips)
{
    // The window widens by the box and takes its former width back when the box goes.
    const char* narrowWidth = "narrowWidthWithoutPasteBox";
    if (TxtZt->isHidden())
        setProperty(narrowWidth, width());
    const int width = platform::twipsToPixels(widthTwips);
    TxtZt->setFixedWidth(width);
    TxtZt->show();
    resize(property(narrowWidth).toInt() + width + 6, height());
}

void FrmQxsz::hidePasteBox()
{
    if (TxtZt->isHidden())
        return;
    TxtZt->hide();
    layout()->activate();
    resize(std::max(property("narrowWidthWithoutPasteBox").toInt(), minimumSizeHint().width()), height());
}

void FrmQxsz::focusPasteBox()
{
    TxtZt->setFocus();
}

void FrmQxsz::buildPasteControls()
{
    TxtZt = new QPlainTextEdit(this);
    TxtZt->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #C0FFC0; }"));
    TxtZt->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtZt->setFixedWidth(platform::twipsToPixels(setup::kPasteBoxNames));
    TxtZt->hide();
}

void FrmQxsz::TxtZt_Change()
{
    if (!gUserEventsEnabled)
        return;
    const QString text = TxtZt->toPlainText();
    // Emptying the box is no paste.
    if (text.isEmpty())
        return;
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

void FrmQxsz::emptyPasteBox()
{
    const QSignalBlocker quiet(TxtZt);
    TxtZt->clear();
}

// ---- Input modes
// ---------------------------------------------------------------------------------------------

// ---- The paste
// ---------------------------------------------------------------------------------------------------

// ---- Readers
// -------------------------------------------------------------------------------------------------
