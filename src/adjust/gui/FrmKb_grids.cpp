// The grid area: its grids, titles, hint page and parking places built, the parking places drawn, and a
// click on a grid handed to the frame's dispatch.
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/KbBoxes.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb_band.h"
#include "check/FloatingWindowLink.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

// Creates every widget of the grid area once, hidden, and then reads and changes them through the
// pointer arrays that build fills. Those pointers are null until build has run, so it must come
// before any call that touches a title or a parking place. A parking place has no separate record
// here: its caption and border are read back from the label itself. A grid click passes through
// MSFG_Click to the installed handler, and caption changes are reported through a hook.
const QString kWindowNameGrids = QStringLiteral("排课调课窗体");

// Red sits in the low byte, the reverse of Qt's usual RGB order: 0x00FFFF gives red 255, green
// 255, blue 0, which is yellow.
QColor bgrGrids(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void setBackGrids(QWidget* w, int colour)
{
    // Without this a plain child label does not paint its Window colour, and the palette change
    // below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgrGrids(colour));
    w->setPalette(p);
}

} // namespace

KbGridArea::KbGridArea(QWidget& window, schedule::SchedulingSession& session, KbBoxesBand& boxes)
    : m_window(window)
    , m_boxes(boxes)
    , m_session(session)
{
}

void KbGridArea::build(QWidget* area, QWidget* frame)
{
    const windows::Guard guard(&m_window, kWindowNameGrids);
    m_area = area;
    m_frame = frame;
    for (int i = 0; i < kGrids; ++i) {
        MSFG[size_t(i)] = new platform::TimetableGrid(area);
        MSFG[size_t(i)]->setFixedRows(1);
        MSFG[size_t(i)]->setFixedCols(1);
        MSFG[size_t(i)]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MSFG[size_t(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MSFG[size_t(i)]->hide();
        lbl[size_t(i)] = new platform::ClickLabel(area);
        lbl[size_t(i)]->setFrameShape(QFrame::Box);
        lbl[size_t(i)]->hide();
        const int index = i;
        guard.connect(
            MSFG[size_t(i)], &platform::TimetableGrid::clicked, [this, index] { MSFG_Click(index); });
    }
    LblPqts = new QLabel(area);
    LblPqts->setWordWrap(true);
    LblPqts->setTextFormat(Qt::PlainText);
    LblPqts->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackGrids(LblPqts, 0xE0E0E0);
    LblPqts->hide();
    // Places count from 1, so slot 0 of the array stays null; the parking methods below check for
    // 1 to 8 before they index it.
    for (int n = 1; n <= 8; ++n) {
        auto* l = new platform::ClickLabel(QStringLiteral("暂时存放%1").arg(n), area);
        l->setAlignment(Qt::AlignCenter);
        setBackGrids(l, 0x00FFFF);
        l->hide();
        LblZswz[size_t(n)] = l;
    }
}

QString KbGridArea::parkingCaption(int place) const
{
    return place >= 1 && place <= 8 ? LblZswz[size_t(place)]->text() : QString();
}

void KbGridArea::setParkingCaption(int place, const QString& caption)
{
    if (place >= 1 && place <= 8)
        LblZswz[size_t(place)]->setText(caption);
    // Runs even when the place was out of range and no caption changed; an unset hook is skipped.
    if (hooks.parkingChanged)
        hooks.parkingChanged();
}

void KbGridArea::setParkingBackColour(int place, int c)
{
    if (place >= 1 && place <= 8)
        setBackGrids(LblZswz[size_t(place)], c);
}

int KbGridArea::parkingBorder(int place) const
{
    return place >= 1 && place <= 8 && LblZswz[size_t(place)]->frameShape() == QFrame::Box ? 1 : 0;
}

void KbGridArea::setParkingBorder(int place, int style)
{
    if (place >= 1 && place <= 8)
        LblZswz[size_t(place)]->setFrameShape(style == 1 ? QFrame::Box : QFrame::NoFrame);
}

void KbGridArea::showParkingPlaces(bool show)
{
    // Visits all eight labels so that places beyond the count are hidden too: with a count of 3,
    // showing reveals 1 to 3 and hides 4 to 8.
    for (int n = 1; n <= 8; ++n)
        LblZswz[size_t(n)]->setVisible(show && n <= gParkingCellCount);
}

void KbGridArea::MSFG_Click(int index)
{
    if (m_clickHandler)
        m_clickHandler(index);
}

// A title colour as the window writes it (0x00BBGGRR); -1 the window's own background.
void KbGridArea::setTitleColour(int index, int colour)
{
    QLabel* title = lbl[size_t(index)];
    if (colour < 0) {
        platform::setStyleSheetIfChanged(title, QString());
        return;
    }
    // Style sheets want red first, so the bytes are swapped and each padded to two hex digits:
    // 0x0000FF becomes #ff0000.
    platform::setStyleSheetIfChanged(title,
        QStringLiteral("background:#%1%2%3;")
            .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0')));
}

QString KbGridArea::HBjm() const
{
    // The bounds test comes before the name is read, so a title without a valid class yields an
    // empty string.
    int grade = 0, cls = 0;
    return gridClass(0, grade, cls) && gClassNames.inBounds({ grade, cls })
        ? platform::TrimRight(gClassNames(grade, cls))
        : QString();
}
