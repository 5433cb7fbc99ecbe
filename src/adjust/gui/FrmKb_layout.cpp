// The scheduling window's grid layout: the sizes of the small grids from the window's size, the large and
// the small layout with their header texts and the parking labels' row, and showing and hiding the grids.
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/KbPixels.h"

#include "adjust/KbCells.h"
#include "adjust/KbLayout.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/TimetableGrid.h"
#include "shell/ClassCellWidth.h"
#include "windows/gui/WindowKit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHashFunctions>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <functional>
#include <map>

using namespace Module1;
using kbgui::px;

namespace {

// The session's own last weekday wins when it is set; 0 falls back to the global one.
// wholeWeekPeriodsLayout does the same for the periods.
int wholeWeekLastDayLayout(const schedule::SchedulingSession& s)
{
    return s.mWholeWeekLastWeekday > 0 ? s.mWholeWeekLastWeekday : gLastWeekday;
}

int wholeWeekPeriodsLayout(const schedule::SchedulingSession& s)
{
    return s.mWholeWeekPeriods > 0 ? s.mWholeWeekPeriods : gPeriodsPerDay;
}

// In these states the layouts keep the class grid's present design width instead of computing it
// from the small grids. "多室" is matched as a prefix, the other two exactly.
bool severalTimetablesState()
{
    return gOperationMode == u"多师" || gOperationMode == u"多班" || gOperationMode.startsWith(u"多室");
}

// The width and height a grid needs to show every cell's text in its font, frame included.
QSize textSize(const platform::TimetableGrid* g)
{
    // One space of padding per column keeps the text off the cell's edge; spreadCells measures
    // with the same padding, so both agree on what a column needs.
    const int pad = g->textWidth(QStringLiteral(" "));
    int width = 2 * g->frameWidth();
    for (int c = 0; c < g->cols(); ++c) {
        int w = 1;
        for (int r = 0; r < g->rows(); ++r)
            w = std::max(w, g->textWidth(g->textMatrix(r, c)) + pad);
        width += w;
    }
    const int height = 2 * g->frameWidth() + g->rows() * (QFontMetrics(g->font()).height() + 2);
    return QSize(width, height);
}

} // namespace

// ---- Fitting the grids to the window
// ------------------------------------------------------------------------

void KbGridArea::placeAt(QWidget* w, double left, double top, double width, double height)
{
    // Both edges are converted, so that places that touch in twips touch in pixels. The grid area starts at
    // the first title row.
    const int x = px(left), y = px(top - adjust::kGridAreaTop);
    const int right = px(left + width), bottom = px(top + height - adjust::kGridAreaTop);
    const QRect design(x, y, std::max(1, right - x), std::max(1, bottom - y));
    mDesign.insert(w, design);
    // A new place from the layout replaces the place the widget had among the arranged class
    // weeks, which placeOf would otherwise prefer.
    mArranged.remove(w);
    w->setGeometry(fitted(design));
}

// The place in design pixels, before scaling: the arranged one if there is one, else the layout's.
// A widget that has neither yields a null rectangle.
QRect KbGridArea::placeOf(QWidget* w) const
{
    const auto arranged = mArranged.constFind(w);
    return arranged != mArranged.cend() ? *arranged : mDesign.value(w);
}

// Scales the edges, not the width and height, so that neighbours still touch after rounding. At
// scale 0.5 a widget from 0 to 5 ends at 3, and its neighbour starting at 5 begins at 3 too. The
// size never falls below one pixel.
QRect KbGridArea::fitted(const QRect& design) const
{
    const auto at = [](int v, double scale) { return int(std::lround(v * scale)); };
    const int x = at(design.x(), mScaleX), y = at(design.y(), mScaleY);
    const int right = at(design.x() + design.width(), mScaleX);
    const int bottom = at(design.y() + design.height(), mScaleY);
    return QRect(x, y, std::max(1, right - x), std::max(1, bottom - y));
}

// The size within the frame's border. It is taken from the frame itself, so scroll bars appearing
// inside it do not change the result and cannot set off another fit.
QSize KbGridArea::frameSize() const
{
    if (!m_frame)
        return m_area ? m_area->size() : QSize();
    const auto* framed = qobject_cast<const QFrame*>(m_frame);
    const int edge = framed ? 2 * framed->frameWidth() : 0;
    return QSize(std::max(1, m_frame->width() - edge), std::max(1, m_frame->height() - edge));
}

// The unscaled width. The widget's own width may already carry refit's scale, and a layout
// computed from it would apply that scale twice.
int KbGridArea::designWidth(const QWidget* w) const
{
    const auto it = mDesign.constFind(const_cast<QWidget*>(w));
    return it != mDesign.cend() ? it->width() : w->width();
}

// Applies the scale between the size the layout was made for and the present one. With a layout
// 1000 wide, a view of 600 and a grid 200 wide whose texts need 160, the scale is 0.8 rather than
// 0.6; the content is then wider than the view and the frame scrolls. A view of 1200 gives 1.2.
void KbGridArea::refit()
{
    if (!m_area)
        return;
    const QSize view = frameSize();
    if (mFitArea.isEmpty())
        mFitArea = view;
    // The smallest scale at which the grids in use still show their texts, never above the layout's own.
    double floorX = 0, floorY = 0;
    for (int i = 0; i < m_session.mGridCount && i < kGrids; ++i) {
        platform::TimetableGrid* g = MSFG[size_t(i)];
        // Hidden grids and grids without a layout place must not hold the scale up for the others.
        if (!mDesign.contains(g) || g->isHidden())
            continue;
        const QRect place = placeOf(g);
        if (place.width() < 1 || place.height() < 1)
            continue;
        const QSize need = textSize(g);
        floorX = std::max(floorX, double(need.width()) / place.width());
        floorY = std::max(floorY, double(need.height()) / place.height());
    }
    mScaleX = std::max(double(view.width()) / mFitArea.width(), std::min(floorX, 1.0));
    mScaleY = std::max(double(view.height()) / mFitArea.height(), std::min(floorY, 1.0));
    QRect extent;
    for (auto it = mDesign.cbegin(); it != mDesign.cend(); ++it) {
        const QRect r = fitted(placeOf(it.key()));
        // Geometry is set only when it differs, which spares needless resize events on each
        // redraw.
        if (it.key()->geometry() != r)
            it.key()->setGeometry(r);
        if (!it.key()->isHidden())
            extent = extent.united(r);
    }
    // Room for everything shown; the frame scrolls over what its view cannot hold.
    const QSize content(
        std::max(view.width(), extent.right() + 1), std::max(view.height(), extent.bottom() + 1));
    if (m_area->size() != content)
        m_area->resize(content);
    // Column and row sizes depend on the widget's actual size, so they follow only after the new
    // geometry is set.
    for (int i = 0; i < m_session.mGridCount && i < kGrids; ++i)
        if (mDesign.contains(MSFG[size_t(i)]))
            spreadCells(i);
    if (LblPqts && !LblPqts->isHidden())
        placeHintPage();
}

// ---- Sizing the grids again after a resize
// ------------------------------------------------------------------

KbGridArea::GridPicture KbGridArea::picture(int g) const
{
    // Takes a copy of a small grid's title, tips, texts and colours, row by row. showPicture reads
    // the cells back in the same order, so the two loops must stay alike.
    const platform::TimetableGrid* grid = MSFG[size_t(g)];
    const QLabel* title = lbl[size_t(g)];
    GridPicture p;
    p.title = mTitles[size_t(g)];
    p.titleStyle = title->styleSheet();
    p.titleTip = title->toolTip();
    p.tip = grid->toolTip();
    p.rows = grid->rows();
    p.cols = grid->cols();
    const size_t cells = size_t(std::max(0, p.rows * p.cols));
    p.texts.reserve(cells);
    p.backs.reserve(cells);
    p.fores.reserve(cells);
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c) {
            p.texts.push_back(grid->textMatrix(r, c));
            p.backs.push_back(grid->cellBackColor(r, c));
            p.fores.push_back(grid->cellForeColor(r, c));
        }
    return p;
}

void KbGridArea::showPicture(int g, const GridPicture& p)
{
    platform::TimetableGrid* grid = MSFG[size_t(g)];
    QLabel* title = lbl[size_t(g)];
    setGridTitle(g, p.title);
    platform::setStyleSheetIfChanged(title, p.titleStyle);
    title->setToolTip(p.titleTip);
    grid->setToolTip(p.tip);
    // The headers are those of the layout; the cells are put back where the shape is the same.
    if (grid->rows() != p.rows || grid->cols() != p.cols)
        return;
    // Drawing is held back while the cells are filled and must be switched on again at the end.
    grid->setRedraw(false);
    size_t i = 0;
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c, ++i) {
            grid->setTextMatrix(r, c, p.texts[i]);
            grid->setCellBackColor(r, c, p.backs[i]);
            grid->setCellForeColor(r, c, p.fores[i]);
        }
    grid->setRedraw(true);
}

// A fingerprint of what the grids show: titles, visibility, shape, texts and colours, the class
// grid included. regrid compares it to learn whether pictures set aside earlier still belong to
// the present contents. Anything new that a grid can show must enter here, or outdated pictures
// could come back.
size_t KbGridArea::shownKey() const
{
    size_t key = qHash(m_session.mGridCount);
    for (int g = 0; g < m_session.mGridCount && g < kGrids; ++g) {
        const platform::TimetableGrid* grid = MSFG[size_t(g)];
        key = qHashMulti(key, lbl[size_t(g)]->text(), grid->isHidden(), grid->rows(), grid->cols());
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                key = qHashMulti(
                    key, grid->textMatrix(r, c), grid->cellBackColor(r, c), grid->cellForeColor(r, c));
    }
    return key;
}

void KbGridArea::settleLater()
{
    if (!mSettle) {
        mSettle = new QTimer(&m_window);
        mSettle->setSingleShot(true);
        mSettle->setInterval(250);
        const windows::Guard guard(&m_window, QStringLiteral("排课调课窗体"));
        guard.connect(mSettle, &QTimer::timeout, [this] { settleResize(); });
    }
    // Starting a running timer begins its 250 ms anew, so a window being dragged is laid out once,
    // after the size has rested.
    mSettle->start();
}

void KbGridArea::settleResize()
{
    // A direct call takes the place of a pending one; otherwise the timer would run the same work
    // a second time.
    if (mSettle)
        mSettle->stop();
    if (!m_window.isVisible())
        return;
    // While the window refuses, the attempt is repeated after another 250 ms, so the resize is
    // delayed and not lost.
    if (hooks.mayRegrid && !hooks.mayRegrid()) {
        settleLater();
        return;
    }
    if (regrid() && hooks.regridded)
        hooks.regridded();
}

// Lays the grids out for the present frame size instead of only scaling them. The contents are
// copied first, the grids sized and placed, and the pictures put back by grid number. Returns
// false when there is no area or the layout already fits this size.
bool KbGridArea::regrid()
{
    if (!m_area || !m_frame || mFitArea.isEmpty() || frameSize() == mFitArea)
        return false;
    // Read before sizeGrids, which may change the count; the old count tells which grids hold
    // contents to save.
    const int before = std::min(m_session.mGridCount, kGrids);
    // What the small grids show, with what an earlier size set aside while nothing has changed since.
    std::map<int, GridPicture> shown;
    // Pictures that found no place earlier are taken up again only if nothing shown has changed.
    // Going from 12 grids to 8 sets grids 8 to 11 aside; going back to 12 returns them. The
    // current pictures below overwrite waiting ones of the same number.
    if (!mSetAside.empty() && shownKey() == mSetAsideKey)
        shown = std::move(mSetAside);
    mSetAside.clear();
    for (int g = 1; g < before; ++g)
        if (!lbl[size_t(g)]->text().isEmpty())
            shown[g] = picture(g);
    // Both states are noted before sizeGrids, because laying out hides every grid and may show
    // them again.
    const bool classGridShown = !MSFG[0]->isHidden();
    const bool pageShown = LblPqts && !LblPqts->isHidden();
    for (int g = 1; g < before; ++g) {
        MSFG[size_t(g)]->hide();
        lbl[size_t(g)]->hide();
    }
    // Sized and laid out as the load does for this size; the class grid keeps its picture.
    sizeGrids(ClassPicture::Keep);
    const int count = std::min(m_session.mGridCount, kGrids);
    // Each timetable back in its grid where that grid has a place beside the class grid; the others wait.
    const QRect classPlace = mDesign.value(MSFG[0]);
    for (int g = 1; g < kGrids; ++g) {
        const auto it = shown.find(g);
        // The count is tested as well, since mDesign may still hold places of grids that an
        // earlier, larger layout used. A grid overlapping the class grid counts as having no
        // place.
        const bool placed = g < count && mDesign.contains(MSFG[size_t(g)])
            && !mDesign.value(MSFG[size_t(g)]).intersects(classPlace);
        if (it != shown.end() && placed) {
            showPicture(g, it->second);
            continue;
        }
        if (it != shown.end())
            mSetAside.insert(*it);
        // The title must go too: Xsyc shows each grid in use whose title is not empty, so a
        // leftover title would bring the unused grid back.
        clearGridTitle(g);
        MSFG[size_t(g)]->hide();
        lbl[size_t(g)]->hide();
    }
    if (pageShown || !classGridShown) {
        Qbkbyc();
    } else {
        Qbkbxs();
    }
    if (pageShown) {
        placeHintPage();
        LblPqts->show();
        LblPqts->raise();
    }
    refit();
    // Taken last, because the key includes visibility and texts, which the steps above still
    // change.
    mSetAsideKey = shownKey();
    return true;
}

// Tells whether there is text, not whether the page is in view.
bool KbGridArea::hasHintPage() const
{
    return !LblPqts->text().isEmpty();
}

void KbGridArea::setHintPage(const QString& page)
{
    // Line ends are reduced to a single newline, so hintPageText returns the page in this form and
    // not as it was passed in.
    LblPqts->setText(QString(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString KbGridArea::hintPageText() const
{
    return LblPqts->text();
}

void KbGridArea::showHintPage()
{
    placeHintPage();
    LblPqts->show();
    // Raised because the page lies over the grids in the same area.
    LblPqts->raise();
}

void KbGridArea::hideHintPage()
{
    LblPqts->hide();
}

void KbGridArea::placeHintPage()
{
    // The page is sized from the frame's view, not from the layout's design, so refit has to place
    // it again after a resize.
    const QSize view = frameSize();
    LblPqts->setGeometry(QRect(QPoint(0, 0), view).adjusted(px(72), 0, -px(72), 0));
}

// Shares a grid's inner width among its columns by what their texts need, and its height among its rows,
// so that the grid shows every cell inside the size the layout gave it.
void KbGridArea::spreadCells(int index)
{
    platform::TimetableGrid* g = MSFG[size_t(index)];
    if (g->rows() < 1 || g->cols() < 1)
        return;
    const int inner = std::max(1, g->width() - 2 * g->frameWidth());
    const int innerHeight = std::max(1, g->height() - 2 * g->frameWidth());
    const int pad = g->textWidth(QStringLiteral(" "));
    std::vector<int> need(size_t(g->cols()), 1);
    int total = 0;
    for (int c = 0; c < g->cols(); ++c) {
        int w = 1;
        for (int r = 0; r < g->rows(); ++r)
            w = std::max(w, g->textWidth(g->textMatrix(r, c)) + pad);
        need[size_t(c)] = w;
        total += w;
    }
    int used = 0;
    std::vector<int> widths(size_t(g->cols()));
    for (int c = 0; c < g->cols(); ++c) {
        // Each column gets its share rounded down, and the last takes the rest so that no gap
        // remains. With an inner width of 301 and needs of 40, 80 and 80, the widths are 60, 120
        // and 121. Every need is at least 1, so the total is never zero.
        const int w = c + 1 == g->cols() ? inner - used : int(double(inner) * need[size_t(c)] / total);
        widths[size_t(c)] = std::max(1, w);
        used += w;
    }
    g->setColumnWidths(widths);
    int usedHeight = 0;
    std::vector<int> heights(size_t(g->rows()));
    for (int r = 0; r < g->rows(); ++r) {
        // Rows share the height equally and the last takes the remainder: 100 pixels over 9 rows
        // give eight of 11 and one of 12.
        const int h = r + 1 == g->rows() ? innerHeight - usedHeight : innerHeight / g->rows();
        heights[size_t(r)] = std::max(1, h);
        usedHeight += h;
    }
    g->setRowHeights(heights);
}

// Computes count and size of the grids, gives them their shape and fonts, then has Pdbbz place
// them. The members mGridRows, mGridColumns, mGridWidth, mGridHeight and mTitleHeight must be set
// before Pdbbz, because both layouts read them.
void KbGridArea::sizeGrids(ClassPicture classPicture)
{
    // The band grows with a taller window; the grids count only the height left below it.
    if (hooks.placeBand)
        hooks.placeBand();
    // Only the height beyond the design's 1485 + 60 twips counts as growth. A lower band gives a
    // negative value, which is cut to zero below, so it does not enlarge the grids.
    const double bandGrowth = !m_boxes.bandWidget()
        ? 0.0
        : platform::pixelsToTwips(m_boxes.bandWidget()->height()) - platform::pixelsToTwips(px(1485 + 60));
    const adjust::GridSizing g = adjust::SizeGrids(platform::pixelsToTwips(m_window.width()),
        platform::pixelsToTwips(m_window.height()) - std::max(0.0, bandGrowth));
    // In twips, and proportional to the small grids' font: size 9 gives 216.
    mTitleHeight = adjust::RoundHalfEven(24 * gTeacherTimetableFontSize);
    // On a screen larger than the smallest the grids grow with it and fill the area the window leaves them.
    if (QLayout* l = m_window.layout())
        l->activate();
    // The top of the frame is read here, which is why the window's layout is activated first; a
    // pending layout would yield its old position. The available height runs from that top to the
    // window's bottom, less 90 twips.
    const adjust::GridFit fit
        = adjust::FitGrids(g, mTitleHeight, platform::pixelsToTwips(m_window.width()) - 90,
            platform::pixelsToTwips(m_window.height()
                - (m_frame       ? m_frame->y()
                        : m_area ? m_area->y()
                                 : 0))
                - 90,
            gScreenWidth, gScreenHeight);
    m_session.mGridCount = std::max(1, fit.count);
    // The layout below is for the frame's present size: it shows unscaled.
    mFitArea = frameSize();
    mScaleX = mScaleY = 1.0;
    mGridRows = fit.down;
    mGridColumns = fit.across;
    mGridWidth = fit.width;
    mGridHeight = fit.height;
    // The capacity counts small grids only. When unset or too large for this layout it becomes all
    // of them, so 12 grids give 11.
    if (mTeacherGridCapacity <= 0 || mTeacherGridCapacity >= m_session.mGridCount)
        mTeacherGridCapacity = m_session.mGridCount - 1;
    // All grids get the new shape, not just those in use. Grid 0 receives its font and size later
    // from the chosen layout.
    for (int i = 0; i < kGrids; ++i) {
        platform::TimetableGrid* grid = MSFG[size_t(i)];
        grid->setRows(g.rows);
        grid->setCols(g.cols);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        if (i > 0) {
            grid->setFont(platform::fontByName(QStringLiteral("宋体"), gTeacherTimetableFontSize));
            grid->resize(px(mGridWidth), px(mGridHeight));
            lbl[size_t(i)]->resize(px(mGridWidth), px(mTitleHeight));
        }
    }
    lbl[0]->resize(lbl[0]->width(), px(mTitleHeight));
    Pdbbz(classPicture);
    for (int i = 0; i < m_session.mGridCount; ++i)
        Bthbjs(i);
    Xsk00(0, adjust::colour::White, 0, gTimetableLayer == 2 ? QStringLiteral("临") : QStringLiteral("长"));
}

// Chooses the layout and records it in the session with the number of characters per course. For n
// = 2, teacher font 9, class font 12 and three rows of grids the style is "Dz2"; with a single row
// it is "Xz2".
void KbGridArea::Pdbbz(ClassPicture classPicture)
{
    const int n = gClassTimetableCourseChars;
    // The large layout's two-row class grid needs two rows of places.
    const bool large = gTeacherTimetableFontSize < gClassTimetableFontSize && mGridRows >= 2;
    m_session.mClassGridStyle = (large ? QStringLiteral("Dz") : QStringLiteral("Xz")) + QString::number(n);
    if (large)
        Mgngdz(n, classPicture);
    else
        Mgngxz(n, classPicture);
}

void KbGridArea::writeHeaders(int n)
{
    // The whole week's periods and last day are used here where the session has them, so the
    // headers can span more than the globals say.
    const int periods = wholeWeekPeriodsLayout(m_session);
    MSFG[0]->setFormatString(adjust::ClassGridHeaders(n, periods, wholeWeekLastDayLayout(m_session)));
    const QString small = adjust::SmallGridHeaders(periods);
    for (int g = 1; g < m_session.mGridCount; ++g)
        MSFG[size_t(g)]->setFormatString(small);
    gCurrentGridIndex = 2;
}

void KbGridArea::placeGrids(const std::vector<adjust::GridPlace>& places)
{
    for (const adjust::GridPlace& p : places) {
        const bool classGrid = p.grid == 0;
        // For the class grid only the title is placed, with the width it has at this moment. The
        // caller must therefore have resized lbl[0] before, and must place the class grid itself.
        placeAt(lbl[size_t(p.grid)], p.titleLeft, p.titleTop,
            classGrid ? platform::pixelsToTwips(lbl[0]->width()) : mGridWidth, mTitleHeight);
        if (!classGrid)
            placeAt(MSFG[size_t(p.grid)], p.gridLeft, p.gridTop, mGridWidth, mGridHeight);
    }
}

void KbGridArea::placeParking(const adjust::ParkingRow& row)
{
    // The labels are numbered from 1, the row's left edges from 0.
    for (int k = 1; k <= 8; ++k)
        placeAt(LblZswz[size_t(k)], row.lefts[k - 1], row.top, row.width, 225);
}

void KbGridArea::redrawSelectedClass(int n, ClassPicture classPicture)
{
    // Sized anew after a resize, the class grid keeps what it shows (its current cell, marks and colours).
    if (classPicture == ClassPicture::Keep)
        return;
    if (MSFG[0]->rows() > 1 && MSFG[0]->cols() > 1) {
        MSFG[0]->setRow(1);
        MSFG[0]->setCol(1);
    }
    const int g = m_boxes.HNj(), c = m_boxes.HBj();
    // The length of the first cell's text tells whether the grid was drawn for this style: with n
    // = 2 a two-character cell stays, while a shorter or empty one makes the chosen class be drawn
    // again. Without a chosen grade and class nothing is drawn.
    if (g > 0 && c > 0 && MSFG[0]->rows() > 1 && MSFG[0]->cols() > 1
        && platform::TrimRight(MSFG[0]->textMatrix(1, 1)).size() != n)
        Xsbb(g, c, 0);
}

// The corner texts are read before writeHeaders replaces the header rows, so that the layouts can
// write them back. A grid without cells contributes an empty text, which keeps the list's index
// equal to the grid number.
QStringList KbGridArea::keptCorners() const
{
    QStringList corners;
    for (int g = 0; g < m_session.mGridCount; ++g)
        corners << (MSFG[size_t(g)]->rows() > 0 && MSFG[size_t(g)]->cols() > 0
                ? MSFG[size_t(g)]->textMatrix(0, 0)
                : QString());
    return corners;
}

// The large layout: the class grid in its own larger font, as high as two rows of small grids. Its
// place is set here directly, the small grids' places come from LargeLayoutPlaces.
void KbGridArea::Mgngdz(int n, ClassPicture classPicture)
{
    Qbkbyc();
    const QStringList corners = keptCorners();
    MSFG[0]->setFont(platform::fontByName(QStringLiteral("黑体"), gClassTimetableFontSize));
    const int W = mGridWidth;
    double classWidth = platform::pixelsToTwips(designWidth(MSFG[0]));
    if (!severalTimetablesState()) {
        // The ratio is raised in the global itself, so later readers also see at least 2. With
        // small grids 3000 twips wide the class grid is then at least 6000.
        if (gClassToTeacherWidthRatio < 2)
            gClassToTeacherWidthRatio = 2;
        classWidth = double(gClassToTeacherWidthRatio) * W;
    }
    adjust::LayoutFrame f;
    f.rows = mGridRows;
    f.cols = mGridColumns;
    f.gridCount = m_session.mGridCount;
    f.width = W;
    f.height = mGridHeight;
    f.titleHeight = mTitleHeight;
    f.teacherFontSize = gTeacherTimetableFontSize;
    lbl[0]->resize(px(classWidth), px(mTitleHeight));
    // The class grid and its title take the first place of the first row (also when only one row of small
    // grids is in use, which leaves the class grid where the first row puts it).
    placeAt(lbl[0], 0, adjust::kGridAreaTop, classWidth, mTitleHeight);
    // The height spans two small grids and the title between them, so the bottom edge meets that
    // of the second row. Grids of 2000 with titles of 216 give 4216.
    placeAt(MSFG[0], 0, adjust::kGridAreaTop + adjust::RoundHalfEven(24 * gTeacherTimetableFontSize),
        classWidth, 2.0 * mGridHeight + mTitleHeight);
    std::vector<adjust::GridPlace> places = adjust::LargeLayoutPlaces(f);
    // The class grid is already placed above; leaving its entry in would place its title a second
    // time.
    std::erase_if(places, [](const adjust::GridPlace& p) { return p.grid == 0; });
    placeGrids(places);
    writeHeaders(n);
    placeParking(adjust::LargeLayoutParking(classWidth, classWidth, gClassNameWidth, gTeacherNameWidth));
    const int titleHeight = px((gTeacherTimetableFontIndex / 10.0 + 1) * mTitleHeight);
    for (int g = 1; g < m_session.mGridCount; ++g) {
        lbl[size_t(g)]->setFont(platform::fontByName(QStringLiteral("宋体"), gTeacherTimetableFontSize));
        lbl[size_t(g)]->resize(lbl[size_t(g)]->width(), titleHeight);
        MSFG[size_t(g)]->setFont(platform::fontByName(QStringLiteral("宋体"), gTeacherTimetableFontSize));
        MSFG[size_t(g)]->setTextMatrix(0, 0, corners.value(g));
    }
    MSFG[0]->setTextMatrix(0, 0, gTimetableLayer == 1 ? QStringLiteral("长") : QStringLiteral("临"));
    for (int g = 0; g < m_session.mGridCount; ++g)
        spreadCells(g);
    redrawSelectedClass(n, classPicture);
    refit();
}

// The small layout: the class grid shares the font and height of the small grids and differs only
// in width.
void KbGridArea::Mgngxz(int n, ClassPicture classPicture)
{
    Qbkbyc();
    const QFont teacherFont = platform::fontByName(QStringLiteral("宋体"), gTeacherTimetableFontSize);
    MSFG[0]->setFont(teacherFont);
    // The class grid takes its shape from grid 1 before the corners are read and the class headers
    // are written.
    if (m_session.mGridCount > 1) {
        MSFG[0]->setRows(MSFG[1]->rows());
        MSFG[0]->setCols(MSFG[1]->cols());
    }
    const QStringList corners = keptCorners();
    const int W = mGridWidth;
    for (int g = 0; g < m_session.mGridCount; ++g) {
        lbl[size_t(g)]->resize(lbl[size_t(g)]->width(), px(mTitleHeight));
        lbl[size_t(g)]->setFont(teacherFont);
    }
    const double classTop = adjust::kGridAreaTop + mTitleHeight;
    // One grid with its title, less 15 twips: 2000 and 216 give 2201.
    const int V = adjust::RoundHalfEven(double(mGridHeight) + mTitleHeight - 15);
    adjust::LayoutFrame f;
    f.rows = std::max(1, mGridRows);
    f.cols = std::max(1, mGridColumns);
    f.gridCount = m_session.mGridCount;
    f.width = W;
    f.height = mGridHeight;
    f.titleHeight = mTitleHeight;
    f.classTop = int(classTop);
    f.teacherFontSize = gTeacherTimetableFontSize;
    double classWidth = platform::pixelsToTwips(designWidth(MSFG[0]));
    if (!severalTimetablesState())
        classWidth = ClassCellWidthMultiple() * W;
    // This must come before placeGrids, which takes the class title's width from the label.
    lbl[0]->resize(px(classWidth), px(mTitleHeight));
    placeGrids(adjust::SmallLayoutPlaces(f, V));
    placeAt(MSFG[0], 0, classTop, classWidth, mGridHeight);
    writeHeaders(n);
    placeParking(adjust::SmallLayoutParking(classWidth, classWidth, adjust::kGridAreaTop));
    for (int g = 1; g <= mTeacherGridCapacity && g < m_session.mGridCount; ++g) {
        lbl[size_t(g)]->setFont(teacherFont);
        MSFG[size_t(g)]->setFont(teacherFont);
        // An empty corner leaves the header text that writeHeaders has just written.
        if (!corners.value(g).isEmpty())
            MSFG[size_t(g)]->setTextMatrix(0, 0, corners.value(g));
    }
    // The layer mark in the corner, as in the large layout: the layer switch and the class view read it.
    MSFG[0]->setTextMatrix(0, 0, gTimetableLayer == 1 ? QStringLiteral("长") : QStringLiteral("临"));
    for (int g = 0; g < m_session.mGridCount; ++g)
        spreadCells(g);
    redrawSelectedClass(n, classPicture);
    // This layout shows its grids itself, whereas Mgngdz makes no such call and leaves that to its
    // caller.
    Qbkbxs();
    refit();
}

// ---- Showing and hiding ----------------------------------------------------------------------------------

void KbGridArea::Qbkbyc()
{
    // Titles and contents stay as they are, so Qbkbxs can bring the same grids back from their
    // titles.
    for (int i = 0; i < m_session.mGridCount && i < kGrids; ++i) {
        MSFG[size_t(i)]->hide();
        lbl[size_t(i)]->hide();
    }
    for (int n = 1; n <= 8; ++n)
        LblZswz[size_t(n)]->hide();
}

void KbGridArea::Qbkbxs()
{
    lbl[0]->show();
    MSFG[0]->show();
    // A label whose text does not begin with "暂时存放" counts as occupied. One occupied place is
    // enough to show all eight, though only in layer 1.
    bool parked = false;
    for (int n = 1; n <= 8; ++n)
        parked = parked || !LblZswz[size_t(n)]->text().startsWith(u"暂时存放");
    if (gTimetableLayer == 1 && parked)
        for (int n = 1; n <= 8; ++n)
            LblZswz[size_t(n)]->show();
    // Called after the parking labels are shown, since arranging the class weeks looks at which of
    // them are visible.
    Xsyc();
    MSFG[0]->setEnabled(true);
}

void KbGridArea::Xsyc()
{
    for (int g = 1; g < m_session.mGridCount && g < kGrids; ++g) {
        const bool titled = !lbl[size_t(g)]->text().isEmpty();
        // The title decides what is visible, so clearing a title is enough to hide its grid at the
        // next call.
        MSFG[size_t(g)]->setVisible(titled);
        lbl[size_t(g)]->setVisible(titled);
    }
    arrangeClassWeeks();
}

// ---- The weeks of classes beside the class grid
// ---------------------------------------------------------------

void KbGridArea::arrangeClassWeeks()
{
    // When the visible small grids are all weeks of classes, they are packed around the class
    // grid. A single visible grid of another kind cancels this, and the layout's places return.
    std::vector<int> weeks;
    bool others = false;
    for (int g = 1; g < m_session.mGridCount && g < kGrids; ++g) {
        if (MSFG[size_t(g)]->isHidden())
            continue;
        if (mTitles[size_t(g)].names == GridTitle::Names::Class)
            weeks.push_back(g);
        else
            others = true;
    }
    if (others)
        weeks.clear();
    // Nothing arranged and nothing to arrange: the layout's places stand (a run redraws often).
    if (weeks.empty() && !mWeeksArranged)
        return;
    // The old arrangement is dropped first; if no new one follows, placeOf falls back to the
    // layout's places and the refit at the end moves the widgets there.
    mArranged.clear();
    mWeeksArranged = false;
    if (!weeks.empty() && mDesign.contains(MSFG[0]) && !mFitArea.isEmpty()) {
        // The class grid and its title together are the region the weeks must keep clear of.
        QRect taken = mDesign.value(MSFG[0]);
        if (mDesign.contains(lbl[0]))
            taken = taken.united(mDesign.value(lbl[0]));
        // The weeks start below the parking places in view.
        int top = 0;
        for (int n = 1; n <= 8; ++n)
            if (!LblZswz[size_t(n)]->isHidden() && mDesign.contains(LblZswz[size_t(n)]))
                top = std::max(top, mDesign.value(LblZswz[size_t(n)]).bottom() + 1);
        // A title above its grid as the layout places them.
        const int first = weeks.front();
        const QRect layoutTitle = mDesign.value(lbl[size_t(first)]);
        const QRect layoutGrid = mDesign.value(MSFG[size_t(first)]);
        const int titleHeight = std::max(1, layoutTitle.height());
        // The distance from a title's top to its grid, taken from the first week and used for all.
        // It is at least the title's height, so a grid never covers its title.
        const int offset = std::max(titleHeight, layoutGrid.top() - layoutTitle.top());
        // As wide as the widest week's texts need; as high as that, or as the layout's grids, which hold
        // their rows' texts with less room above and below them.
        QSize need(1, 1);
        for (const int g : weeks)
            need = need.expandedTo(textSize(MSFG[size_t(g)]));
        // A week is never higher than the layout's grids: texts needing 180 pixels in a grid of
        // 150 get 150.
        need.setHeight(std::max(1, std::min(need.height(), layoutGrid.height())));
        const QRect area(0, top, mFitArea.width(), std::max(1, mFitArea.height() - top));
        const std::vector<QRect> places = adjust::ClassWeekPlaces(
            area, taken, QSize(need.width(), offset + need.height()), int(weeks.size()));
        // Weeks for which no place was returned keep the layout's place.
        for (size_t i = 0; i < weeks.size() && i < places.size(); ++i) {
            const QRect& p = places[i];
            mArranged.insert(lbl[size_t(weeks[i])], QRect(p.left(), p.top(), p.width(), titleHeight));
            mArranged.insert(
                MSFG[size_t(weeks[i])], QRect(p.left(), p.top() + offset, p.width(), p.height() - offset));
        }
        mWeeksArranged = true;
    }
    // Works in design pixels up to here; refit scales the new places and moves the widgets.
    refit();
}

void KbGridArea::keepLayoutPlace(int g)
{
    if (g < 1 || g >= kGrids)
        return;
    // Only a widget that was arranged is moved, at the present scale and without refitting the
    // rest. The other weeks stay where they are until the next arrangement.
    for (QWidget* w : { static_cast<QWidget*>(MSFG[size_t(g)]), static_cast<QWidget*>(lbl[size_t(g)]) })
        if (mArranged.remove(w) && mDesign.contains(w))
            w->setGeometry(fitted(mDesign.value(w)));
}
