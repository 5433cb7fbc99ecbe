// The master tables of the floating timetable window: building the grid from the master-table model,
// the half-day colours of one line, restoring a class's line, and the colour options.
#include "check/MasterTable.h"
#include "check/gui/FrmJdkb.h"

#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/TimetableGrid.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace Module1;

// Rebuilds the whole grid from the model that buildMasterTable makes of the mode word, the layer
// and the colour option, so marks, sorting and swap colours painted on the old grid are gone
// afterwards. Captions and export boxes come from the same model.
void FrmJdkb::Ckzb()
{
    const check::MasterTable t = check::buildMasterTable(modeWord, gTimetableLayer, colourOption());
    MSFG->setFont(platform::tableFont(9));
    resize(platform::twipsToPixels(15360), CmdDc->sizeHint().height() + platform::twipsToPixels(10920));
    CmdDk->setVisible(t.swapButtonVisible);
    MSFG->setRowHeightMin(0);
    setWindowTitle(t.windowCaption);
    ChkFbj->setVisible(t.withClassesVisible);
    ChkFjs->setVisible(t.withTeachersVisible);
    ChkFJshi->setVisible(t.withRoomsVisible);
    if (t.withRoomsUnchecked)
        ChkFJshi->setChecked(false);
    FraJdkb->setTitle(t.frameCaption);
    MSFG->setMinimumSize(0, 0);

    // The grid is rebuilt from nothing while it is not painted.
    const bool wasDrawing = MSFG->redraw();
    // The former painting state is put back at the end instead of plain true, so OptYsbs_Click,
    // which has already turned painting off, keeps it off until its own last step.
    MSFG->setRedraw(false);
    MSFG->setRows(0);
    MSFG->setCols(0);
    MSFG->setFormatString(t.format);
    MSFG->setRows(t.rows);
    MSFG->setCols(t.cols);
    MSFG->setFixedRows(t.fixedRows);
    MSFG->setFixedCols(t.fixedCols);
    for (int r = 0; r < t.rows; ++r) {
        MSFG->setMergeRow(r, t.mergeRow[size_t(r)]);
        for (int c = 0; c < t.cols; ++c) {
            MSFG->setTextMatrix(r, c, t.textAt(r, c));
            MSFG->setCellBackColor(r, c, t.backAt(r, c));
            MSFG->setCellForeColor(r, c, t.foreAt(r, c));
        }
    }
    // Row heights: the table's own, raised where the grid's font needs more for the lines of a cell (the
    // three parts of a full text stand one under another; a name wraps in a narrow column).
    const QFontMetrics fm(MSFG->font());
    const int dataRow = t.kind.byRows ? 3 : 2;
    const int partLines = gRoomCount > 0 ? 3 : 2;
    for (int r = 0; r < t.rows; ++r) {
        // A negative height means the table sets none, and the row keeps what the grid gives it.
        const int twips = t.rowHeightTwips[size_t(r)];
        if (twips < 0)
            continue;
        int px = platform::twipsToPixels(twips);
        // With rooms a full text has three parts, so at a line spacing of 12 pixels the row gets
        // at least 3 * 12 + 4 = 40; without rooms 2 * 12 + 4 = 28.
        if (t.kind.fullTexts && r >= dataRow) {
            px = std::max(px, partLines * fm.lineSpacing() + 4);
        } else {
            for (int c = 0; c < t.cols; ++c) {
                const QString& text = t.textAt(r, c);
                if (!text.isEmpty())
                    px = std::max(px,
                        fm.boundingRect(QRect(0, 0, MSFG->columnWidth(c) - 5, 100000), Qt::TextWordWrap, text)
                                .height()
                            + 4);
            }
        }
        MSFG->setRowHeight(r, px);
    }
    for (int c = 0; c < t.cols; ++c)
        MSFG->setMergeCol(c, t.mergeCol[size_t(c)]);
    // A negative value leaves the member alone, so it still tells the direction of the last table
    // that set one.
    if (t.vertical >= 0)
        masterTableVertical = t.vertical;
    MSFG->setRedraw(wasDrawing);
}

// The caller sets the current row (by rows) or column (by columns) first. The loop moves only the
// other coordinate, which ends on the last period painted.
void FrmJdkb::Zkbyhds()
{
    const check::MasterKind kind = check::masterKind(modeWord);
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const int p = check::masterPeriodIndex(kind, d, k);
            if (kind.byRows)
                MSFG->setCol(p);
            else
                MSFG->setRow(p);
            MSFG->setCellBackColor(check::periodHalfDayColour(k));
        }
}

void FrmJdkb::Hfbbxs(int grade, int cls)
{
    check::MasterKind kind = check::masterKind(modeWord);
    kind.byRows = masterTableVertical != 1;
    // Read from the grid's current cell, so callers must make the class's line current before the
    // call.
    const int line = kind.byRows ? MSFG->row() : MSFG->col();
    Zkbyhds();
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const int p = check::masterPeriodIndex(kind, d, k);
            const QString& cell = gClassTimetable(1, d, k, grade, cls);
            // The tenth character of the long-term cell decides: "5" gives 32768, while "4" or a
            // cell too short to have one gives the window text colour.
            const int colour = platform::Mid(cell, 10, 1) > u"4" ? 32768 : platform::kSysWindowText;
            MSFG->setCellForeColor(kind.byRows ? line : p, kind.byRows ? p : line, colour);
        }
    // Painting is on after this call even if the caller had turned it off.
    MSFG->setRedraw(true);
    MSFG->show();
}

void FrmJdkb::OptYsbs_Click(int index)
{
    // Options 2 and 3 rebuild nothing here; they take effect at the next click on the grid, in
    // masterTableClick.
    if (index == 0 || index == 1) {
        MSFG->setRedraw(false);
        Ckzb();
        MSFG->setRedraw(true);
        MSFG->setMergeCells(platform::TimetableGrid::Merge::RestrictAll);
    }
    if (index == 1)
        OptYsbs[2]->setEnabled(false);
    else if (index == 0)
        OptYsbs[2]->setEnabled(true);
    // Set after Ckzb, which writes its own frame caption and would replace this one.
    FraJdkb->setTitle(check::masterOptionCaption(modeWord, index));
}
