#pragma once
// The scheduling window's grid area: the class grid MSFG(0) and the small teacher and room grids MSFG(1..50),
// their titles lbl(i), the hint page over them and the parking places LblZswz(1..8), placed in twips for the
// interface level and the window's size. It draws timetables into the grids (GridView) and hands a click on
// a grid to the handler the frame installs (setClickHandler).
#include "adjust/KbLayout.h"
#include "adjust/KbTeacherCells.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <vector>

class KbBoxesBand;
class QLabel;
class QTimer;
class QWidget;

namespace platform {
class ClickLabel;
class TimetableGrid;
} // namespace platform

class KbGridArea : public schedule::GridView {
public:
    static constexpr int kGrids = 51;

    // The grids of `window`; they read the class and layer boxes of `boxes`.
    KbGridArea(QWidget& window, schedule::SchedulingSession& session, KbBoxesBand& boxes);
    // What the grid area asks of the rest of the window; the frame fills them in.
    struct WindowHooks {
        std::function<void()> placeBand; // the band placed for the window's size before the grids
        std::function<void()> parkingChanged; // a parking place's caption changed
        std::function<bool()> mayRegrid; // false while the grids must not be sized anew (a run, a dialog)
        std::function<void()> regridded; // the grids have been sized anew
    };
    WindowHooks hooks;
    // The grids, their titles, the hint page and the parking places, built into the grid area, which
    // `frame` shows on the window (scrolled where the grids cannot fit).
    void build(QWidget* area, QWidget* frame = nullptr);
    // The grids fitted to the size of the frame: the places the layout gave them (for the size the grids
    // were sized for) stretched or shrunk in both directions alike, never so small that the cells' texts
    // are cut below that layout; what does not fit is scrolled. Runs on every resize of the frame.
    void refit();
    // After a resize has settled: the grids sized and counted for the frame's new size as the load sizes
    // them, and shown again with the timetables they showed. A timetable that the new size has no place
    // for is set aside and comes back when a later size has room for it, as long as the grids shown have
    // not changed in between. False (nothing done) when the frame has the size the grids were sized for.
    bool regrid();
    // A moment after the last resize (settleLater restarts the wait), regrid, when the window is shown and
    // the frame allows it (hooks.mayRegrid; else it waits again). Tests call settleResize to have a resize
    // settle at once.
    void settleLater();
    void settleResize();
    // The hint page over the part of the grid area in view.
    void placeHintPage();
    // Whether the hint page has something to say.
    bool hasHintPage() const;
    // The hint page's text ("\r\n" line ends as plain line breaks), and the text it shows.
    void setHintPage(const QString& page);
    QString hintPageText() const;
    // The hint page placed over the grid area in view and shown in front.
    void showHintPage();
    void hideHintPage();
    // When every shown small grid holds the week of a class (several classes at once, the classes of the
    // teacher or room placed by hand), those weeks are placed beside and below the class grid in reading
    // order, as large as the free part of the area lets all of them be (adjust::ClassWeekPlaces), each at
    // least as large as its cells' texts need; any other picture keeps the layout's places. Xsyc runs it.
    void arrangeClassWeeks();
    // Grid g and its title back at the layout's places (its title no longer names a class).
    void keepLayoutPlace(int g);
    QString HBjm() const; // the name of the class the class grid's title names (empty: none)
    // Title `index` in a colour (0x00BBGGRR); -1 the window's own background.
    void setTitleColour(int index, int colour);
    // What a click on grid `index` runs (MSFG_Click): the frame's click dispatch.
    void setClickHandler(std::function<void(int)> handler) { m_clickHandler = std::move(handler); }
    KbGridArea(const KbGridArea&) = delete;
    KbGridArea& operator=(const KbGridArea&) = delete;

    // ---- Its controls (created, placed and connected here) ------------------------------------------------
    QLabel* lblPqts() const { return LblPqts; } // the pre-scheduling hint page
    platform::ClickLabel* parkingLabel(int i) const
    {
        return LblZswz[size_t(i)];
    } // LblZswz: parking places 1..8
    // MSFG: 0 the class grid, 1..50 teacher or room grids.
    platform::TimetableGrid* grid(int i) const { return MSFG[size_t(i)]; }
    platform::ClickLabel* title(int i) const { return lbl[size_t(i)]; } // lbl: the grids' titles

    // What laying the grids out does with the class grid's picture: drawn anew for the class selected, or
    // kept as it stands (a resize sizes the grids anew and keeps the current cell, marks and colours).
    enum class ClassPicture { Redraw, Keep };
    // Chooses the layout of the grids (large or small) and places the grids and their titles.
    void Pdbbz(ClassPicture classPicture = ClassPicture::Redraw);
    // The large layout: the class grid two rows of small grids high.
    void Mgngdz(int n, ClassPicture classPicture = ClassPicture::Redraw);
    // The small layout: one row high.
    void Mgngxz(int n, ClassPicture classPicture = ClassPicture::Redraw);
    // Small grids that teacher timetables may use beside the class grid.
    int mTeacherGridCapacity = 0;
    int gridRows() const { return mGridRows; }
    int gridColumns() const { return mGridColumns; }

    // ---- Cells --------------------------------------------------------------------------------------------
    // Writes cell (xq, jc) of grid biaoh: back colour, text colour, text.
    void Xsk(int biaoh, int xq, int jc, int bjse, int qjse, const QString& ming);
    void Xsk00(int biaoh, int bjse, int qjse, const QString& ming); // writes the corner cell of grid biaoh
    void Bthbjs(int index); // colours grid index's period headers by the period colours
    void Qyzbxs(int biaoh); // grid biaoh hidden, its title and cells emptied
    void Jcljklsk(int nj, int bj, int biaoh); // colours the class's joined and changed lessons in grid biaoh
    // ---- Teacher and room grids ---------------------------------------------------------------------------
    // Draws teacher jsh's whole timetable, title and corner into grid biaoh; nj/bj/kch are the class and
    // course in question (0 when the teacher is shown on his own).
    void Xsrbyzk(int jsh, int biaoh, int nj, int bj, int kch);
    // One cell of a teacher's grid written as Xsrbhjdyz writes it, without the corner: true when the corner
    // then shows the teaching progress (markTeachingProgress).
    bool drawTeacherCell(int biaoh, int xq, int jc, int kch, int jsjshih);
    // The corner of a teacher grid: the course's short name, red when the grade's classes are uneven.
    void markTeachingProgress(int biaoh, int nj, int kch, int jsjshih);
    // Writes the look of one teacher (in "人室" room) cell into the grid.
    void Xsrbyjk(int biaoh, int xq, int jc, int kch, int jsjshih);
    // The title of a teacher grid and its corner cell.
    void Xshmrkqk(int jsh, int biaoh, int kch);
    // Draws a room's whole timetable and title into grid biaoh.
    void Xssbyzk(int jshih, int biaoh);
    // ---- The teachers of a class
    // ----------------------------------------------------------------------------- Numbers the class's
    // teachers into the session's mTeacherGrid (the position of each one's first group).
    void Qdjsbh(int nj, int bj);
    // Draws the class's teachers into the small grids batch by batch, asking once per class selection
    // whether to show the next batch.
    void Xsqbrb(int nj, int bj) override;
    void Qdyrbxs(); // blanks every teacher grid without a title
    void Qsyrbbtxs() override; // empties the teacher grids' titles
    void Qbrbbtdsbb(); // white teacher-grid titles
    // Teacher timetables in one batch beside the class grid.
    int teacherGridCapacity() const;
    int mClassCourseRows = 0; // course entries of the class whose teachers are shown
    // "012张三 语文初一初二": code, name, blank, teaching summary.
    QString teacherGridTitle(int teacher) const;
    // The courses holding the six text colours of each grid, and the course short name in each corner.
    std::array<adjust::CourseSlots, kGrids> mCourseColourSlots {};
    std::array<QString, kGrids> mGridCourseShortName;
    // What a grid's title names: the title's text is made from it (setGridTitle); gridCode, gridTeacher and
    // gridClass (GridView) read it.
    using GridTitle = schedule::GridTitle;
    void setGridTitle(int g, const GridTitle& title);
    void clearGridTitle(int g) { setGridTitle(g, {}); }
    GridTitle gridTitleOf(int g) const override;
    // "初一１班　　001张三": the class name padded to the name width, then the head teacher.
    static QString classGridTitle(int grade, int cls);
    QString mCellText;

    // ---- schedule::TimetableView --------------------------------------------------------------------------
    void Xskmrs(int grid, int weekday, int period, const QString& text) override;
    void Gsxs(int grid, int weekday, int period, int backColour, int foreColour) override;
    void Xsrbhjdyz(
        int grid, int weekday, int period, int grade, int cls, int course, int teacherOrRoom) override;
    void Xshjrk(int grid, int weekday, int period, int grade, int cls, int course) override;
    void Bjkbnfjs(QString& text, int weekday, int period, int grade, int cls) override;
    QString gridTitle(int grid) const override;
    QString parkingCaption(int place) const override;
    void Xsbb(int nj, int bj, int biaoh) override;
    void Xsyc() override;
    void Qbkbyc() override;
    void Qbkbxs() override;
    void Xsbbk(int nj, int bj, int xq, int jc, int bjse, const QString& ming, int biaoh) override;
    void Jcbjkbtttkjs(int nj, int bj, int biaoh) override;
    void Jcjskbtttkjs(int teacher, int biaoh) override;
    QString gridCellText(int grid, int weekday, int period) const override;
    void setParkingCaption(int place, const QString& caption) override;
    void setParkingBackColour(int place, int colour) override;
    int parkingBorder(int place) const override;
    void setParkingBorder(int place, int style) override;
    void showParkingPlaces(bool show) override;
    void Hfbbxs(int nj, int bj) override;
    void setClassGridVisible(bool visible) override;
    void setClassGridCurrentCell(int row, int col) override;
    void MSFG_Click(int index) override;

    void sizeGrids(ClassPicture classPicture = ClassPicture::Redraw);
    void spreadCells(int index);
    void writeHeaders(int n);
    void placeGrids(const std::vector<adjust::GridPlace>& places);
    void placeParking(const adjust::ParkingRow& row);
    void redrawSelectedClass(int n, ClassPicture classPicture);
    QStringList keptCorners() const;

private:
    // What a small grid shows: its title, its cells with their colours, and their tips.
    struct GridPicture {
        GridTitle title;
        QString titleStyle, titleTip, tip;
        int rows = 0, cols = 0;
        std::vector<QString> texts;
        std::vector<int> backs, fores;
    };
    GridPicture picture(int g) const;
    void showPicture(int g, const GridPicture& p);
    size_t shownKey() const; // a digest of what the grids in use show
    std::array<GridTitle, kGrids> mTitles {};
    QString titleText(const GridTitle& title) const;
    std::map<int, GridPicture> mSetAside; // by grid number
    size_t mSetAsideKey = 0; // shownKey() when they were set aside
    QWidget& m_window;
    KbBoxesBand& m_boxes;
    QWidget* m_area = nullptr;
    QWidget* m_frame = nullptr; // the scrolled frame around m_area
    QTimer* mSettle = nullptr; // runs settleResize a moment after the last resize
    // A widget placed in the layout's pixels (placeAt) and, shown, in the pixels of the fitted size.
    void placeAt(QWidget* w, double left, double top, double width, double height);
    QRect fitted(const QRect& design) const;
    QSize frameSize() const; // the frame's inner size: the view the grids are fitted to
    int designWidth(const QWidget* w) const; // its width in the layout (unscaled)
    QHash<QWidget*, QRect> mDesign; // the places in the layout's pixels
    // The places of the class weeks arranged beside the class grid, in the layout's pixels; they stand
    // for the layout's places of those grids and titles while they hold them.
    QHash<QWidget*, QRect> mArranged;
    bool mWeeksArranged = false; // arranged since the grids last showed anything else
    QRect placeOf(QWidget* w) const; // the arranged place, else the layout's
    QSize mFitArea; // the frame's inner size when the grids were sized
    double mScaleX = 1.0, mScaleY = 1.0;
    schedule::SchedulingSession& m_session;
    std::function<void(int)> m_clickHandler;
    QLabel* LblPqts = nullptr; // the pre-scheduling hint page
    std::array<platform::ClickLabel*, 9> LblZswz {}; // parking places 1..8
    std::array<platform::TimetableGrid*, kGrids> MSFG {}; // 0 the class grid, 1..50 teacher or room grids
    std::array<platform::ClickLabel*, kGrids> lbl {}; // their titles
    int mGridRows = 0; // rows of grid places
    int mGridColumns = 0; // places per row
    int mGridWidth = 0; // a small grid's width and height, its title's height, twips
    int mGridHeight = 0;
    int mTitleHeight = 0;
};
