// The single week of the floating timetable window: headings, filling, one cell, and the controls that
// redraw or reorder it (layer, full colour, list order).
#include "check/gui/FrmJdkb.h"

#include "check/FloatingCaption.h"
#include "check/FloatingCells.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJc.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/ScreenFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;

void FrmJdkb::setUpSingleWeek()
{
    for (QRadioButton* o : OptYsbs)
        o->hide();
    MSFG->hide();
    cellWidth = check::HGkd(currentView());
    MSFG->setForeColor(platform::kSysButtonText);
    LstCqls->setEnabled(modeWord != u"不排");
    // Blocking periods: the caption names the teacher chosen first in the scheduling window.
    if (modeWord == u"不排") {
        const check::FloatingWindowHost& host = check::floatingWindowHost();
        FraJdkb->setTitle(check::blockingCaption(host.firstChosenTeacher ? host.firstChosenTeacher() : 0));
    }
    // Rows hold the three parts of a cell (two without rooms) one under another.
    const int partLines = gRoomCount != 0 ? 3 : 2;
    MSFG->setRowHeightMin(std::max(platform::twipsToPixels(gRoomCount != 0 ? 630 : 420),
        partLines * QFontMetrics(MSFG->font()).lineSpacing() + 4));
    Bt(cellWidth);
    setWindowTitle(QStringLiteral("文件名：") + gTimetablePath);
    showOrderOptions();
    sizeListColumns();
    // The grid shows every cell.
    MSFG->setMinimumSize(MSFG->contentSize());
    adjustSize();
    placeBesideHost();
}

void FrmJdkb::showOrderOptions()
{
    // Codes and names order the lists of teachers and rooms: the class list has no such order.
    const QString& mode = modeWord;
    const bool order = mode == u"查师" || mode == u"多师" || (mode == u"查班" && gCurrentGridIndex >= 1);
    OptDm->setVisible(order);
    OptXm->setVisible(order);
}

void FrmJdkb::sizeListColumns()
{
    const int w = check::listItemWidth(currentView());
    // (w + 2) characters of 200 twips each, and never narrower than that many characters of the list's font;
    // an item of another kind (the reasons of blocking) widens the columns so that it is read whole.
    const QFontMetrics fm(List1->font());
    int width = std::max(
        platform::twipsToPixels((w + 2) * 200.0), fm.horizontalAdvance(QString(w + 2, QChar(0x3000))));
    for (int i = 0; i < List1->count(); ++i)
        width = std::max(
            width, fm.horizontalAdvance(List1->item(i)->text()) + fm.horizontalAdvance(QChar(0x3000)));
    List1->setGridSize(QSize(width, fm.height() + 2));
}

void FrmJdkb::placeBesideHost()
{
    const check::FloatingWindowHost& host = check::floatingWindowHost();
    if (!host.frameGeometry)
        return;
    const QRect kb = host.frameGeometry();
    if (kb.isEmpty())
        return;
    // The right edge on the scheduling window's, the bottom 300 twips above its bottom; always inside the
    // screen.
    const QSize outer = frameGeometry().size();
    const int x = std::max(kb.left(), kb.right() + 1 - outer.width());
    const int y = std::max(kb.top(), kb.bottom() + 1 - platform::twipsToPixels(300.0) - outer.height());
    move(x, y);
    windows::keepOnScreen(*this);
}

void FrmJdkb::fitHeight()
{
    // Once the controls scroll inside the window (a small screen), as tall as they ask to be, which the
    // screen then bounds.
    const QScrollArea* scrolling = windows::scrollingBody(*this);
    const int h = scrolling && scrolling->widget()
        ? scrolling->widget()->sizeHint().height() + 2 * scrolling->frameWidth()
        : sizeHint().height();
    if (h > 0 && h != height()) {
        resize(width(), h);
        // Grown or shrunk, the window keeps its bottom beside the scheduling window's.
        placeBesideHost();
    }
}

void FrmJdkb::Bt(int width)
{
    const check::SingleWeekHeading h = check::singleWeekHeading(width);
    MSFG->clear();
    MSFG->setFormatString(h.format);
    MSFG->setRows(h.rows);
    MSFG->setCols(h.cols);
    MSFG->setFixedRows(1);
    MSFG->setFixedCols(1);
    Jdkbyhds();
}

void FrmJdkb::Jdkbyhds()
{
    const bool inRow0 = gTimetableOrientation == 1;
    if (inRow0)
        MSFG->setRow(0);
    else
        MSFG->setCol(0);
    for (int k = 1; k <= gPeriodsPerDay; ++k) {
        if (inRow0)
            MSFG->setCol(k);
        else
            MSFG->setRow(k);
        MSFG->setCellBackColor(check::periodHalfDayColour(k));
    }
}

void FrmJdkb::Xsk(int Xq, int Jc, const QString& Ming, int slot)
{
    const check::GridPlace at = check::singleWeekPlace(Xq, Jc);
    MSFG->setCellBackColor(at.row, at.col, cellBackColour);
    MSFG->setCellForeColor(at.row, at.col, cellTextColours[size_t(slot)]);
    MSFG->setTextMatrix(at.row, at.col, Ming);
}

void FrmJdkb::writeWeekCell(const check::WeekCell& c, bool classWeek)
{
    cellBackColour = c.back;
    cellTextColours[0] = c.fore;
    if (!classWeek) {
        Xsk(c.day, c.period, c.text, 0);
        return;
    }
    // A class's week: outside the swap state by the orientation of the single week; in the swap state by
    // the orientation of the class master table.
    const bool periodRows = swapState == u"调课" ? masterTableVertical == 1 : gTimetableOrientation != 1;
    const int dayIndex = c.day - gFirstWeekday + 1;
    const int row = periodRows ? c.period : dayIndex, col = periodRows ? dayIndex : c.period;
    MSFG->setCellBackColor(row, col, c.back);
    MSFG->setCellForeColor(row, col, c.fore);
    MSFG->setTextMatrix(row, col, c.text);
}

void FrmJdkb::Xsbbyzk(int grade, int cls)
{
    for (const check::WeekCell& c : check::classWeek(currentView(), cellWidth, grade, cls))
        writeWeekCell(c, true);
}

void FrmJdkb::Xsjdkbyzk()
{
    if (check::isMasterTableMode(modeWord))
        return;
    MSFG->setRedraw(false);
    const QString& mode = modeWord;
    if (Frame1->title() == u"班级") {
        const QString item = List1->currentItem() ? List1->currentItem()->text() : QString();
        Xsbbyzk(int(platform::Val(platform::Mid(item, 1, 2))), int(platform::Val(platform::Mid(item, 3, 2))));
    } else if (mode == u"查师" || mode == u"多师" || mode == u"不排" || mode == u"检查教师" || mode == u"查室"
        || mode == u"检查教室" || mode.startsWith(u"多室")) {
        for (const check::WeekCell& c :
            check::teacherOrRoomWeek(currentView(), cellWidth, gSelectedTeacherOrRoomCode, cellColorTable))
            writeWeekCell(c, false);
    }
    MSFG->setRedraw(true);
    MSFG->show();
}

// ---- Controls that redraw or reorder ---------------------------------------------------------------------

void FrmJdkb::LstCqls_Click()
{
    if (LstCqls->currentRow() < 0)
        return;
    gTimetableLayer = LstCqls->currentRow() + 1;
    Xsjdkbyzk();
}

void FrmJdkb::ChkCsxs_Click()
{
    Xsjdkbyzk();
}

namespace {

void reorderJdkbList(QListWidget* list, const QStringList& items)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
}

QStringList jdkbListItems(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

void FrmJdkb::OptDm_Click()
{
    if (check::isMasterTableMode(modeWord))
        return;
    reorderJdkbList(List1, check::itemsByCode(jdkbListItems(List1)));
}

void FrmJdkb::OptXm_Click()
{
    if (check::isMasterTableMode(modeWord))
        return;
    reorderJdkbList(List1, check::itemsByName(jdkbListItems(List1)));
}

// ---- The item list: one class, teacher or room ---------------------------------------------------------

void FrmJdkb::fillClassItems()
{
    const QString& mode = modeWord;
    if (mode == u"不排")
        return;
    const QString& saved = savedModeWord;
    bool classes = true;
    if (gCurrentGridIndex == 0)
        classes = mode != u"查师" && mode != u"查室";
    else
        classes = mode == u"人师" || mode == u"人室" || mode == u"多班"
            || (mode == u"查师" && saved == u"人师") || (mode == u"查室" && saved == u"人室");
    if (!classes)
        return;
    const QSignalBlocker quiet(List1);
    for (int g = gFirstGrade; g >= 1 && g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            List1->addItem(NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + gClassNames(g, c));
}

void FrmJdkb::List1_Click()
{
    const check::ListChoiceShows shows = check::listChoiceShows(currentView(), savedModeWord, checkListRow());
    if (check::isMasterTableMode(modeWord))
        return;
    cellColorTable = {};
    MSFG->hide();
    if (shows == check::ListChoiceShows::ClassWeek)
        Xsbjkb();
    else if (shows == check::ListChoiceShows::TeacherOrRoomWeek)
        Xsjsjshikb();
    MSFG->show();
}

int FrmJdkb::checkListRow()
{
    const FrmJc* jc = platform::Forms::find<FrmJc>();
    return jc ? jc->checkItem() : -1;
}

void FrmJdkb::Xsjsjshikb()
{
    const QString& mode = modeWord;
    const bool teachers = mode == u"多师" || mode == u"查师" || mode == u"检查教师";
    const QString what = teachers ? QStringLiteral("教师") : QStringLiteral("教室");
    const QListWidgetItem* item = List1->currentItem();
    if (!item) {
        ShowInfo(QStringLiteral("请在") + what + QStringLiteral("框中选择需查的") + what);
        return;
    }
    const int code = int(platform::Val(item->text().left(3)));
    gSelectedTeacherOrRoomCode = code;
    // A title click on a grid of joint teaching carries it into the summary.
    const check::FloatingWindowHost& host = check::floatingWindowHost();
    const bool joint = gCurrentGridIndex >= 0 && gCurrentGridIndex < 25 && host.gridTitle
        && host.gridTitle(gCurrentGridIndex).endsWith(QStringLiteral("(合教)"));
    const int columns = masterTableVertical == 1 ? gDaysPerWeek : gPeriodsPerDay;
    const QString summary = check::captionSummary(teachers, code, cellWidth, columns, joint);
    FraJdkb->setTitle(check::weekCaption(teachers, code, summary, check::captionCounts(teachers, code)));
    Frame1->setTitle(what);
    const QStringList notes = check::unifiedLessonNotes(teachers, code);
    QString text;
    for (const QString& note : notes)
        text += note + u'\n';
    LblSm->setText(text);
    // The notes stand under the grid when the window was opened from a teacher's or room's grid.
    LblSm->setVisible(!notes.isEmpty() && gCurrentGridIndex >= 1);
    Xsjdkbyzk();
    MSFG->setRow(1);
    MSFG->setCol(1);
    fitHeight();
}

void FrmJdkb::Xsbjkb()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item) {
        ShowInfo(QStringLiteral("请在班级框中选择需查班级"));
        return;
    }
    shownGrade = int(platform::Val(platform::Mid(item->text(), 1, 2)));
    shownClass = int(platform::Val(platform::Mid(item->text(), 3, 2)));
    QString caption
        = gClassNames.inBounds({ shownGrade, shownClass }) ? gClassNames(shownGrade, shownClass) : QString();
    const int head
        = gHeadTeacher.inBounds({ shownGrade, shownClass }) ? gHeadTeacher(shownGrade, shownClass) : 0;
    if (head > 0)
        caption += QStringLiteral("　班主任：") + platform::TrimRight(gTeacherNames(0, head));
    FraJdkb->setTitle(caption);
    Frame1->setTitle(QStringLiteral("班级"));
    // A teacher's notes do not stay under a class.
    LblSm->hide();
    Xsbbyzk(shownGrade, shownClass);
    fitHeight();
}
