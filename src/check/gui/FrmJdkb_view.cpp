// The single week of the floating timetable window: headings, filling, one cell, and the controls that
// redraw or reorder it (layer, full colour, list order).
#include "check/gui/FrmJdkb.h"

#include "check/FloatingCells.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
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
    LstCqls->setEnabled(gOperationMode != u"不排");
    // Rows hold the three parts of a cell (two without rooms) one under another.
    const int partLines = gRoomCount != 0 ? 3 : 2;
    MSFG->setRowHeightMin(std::max(platform::twipsToPixels(gRoomCount != 0 ? 630 : 420),
        partLines * QFontMetrics(MSFG->font()).lineSpacing() + 4));
    Bt(cellWidth);
    setWindowTitle(QStringLiteral("文件名：") + gTimetablePath);
    const QString& mode = gOperationMode;
    const bool order = mode == u"查师" || mode == u"多师" || (mode == u"查班" && gCurrentGridIndex >= 1);
    OptDm->setVisible(order);
    OptXm->setVisible(order);
    // The grid shows every cell.
    MSFG->setMinimumSize(MSFG->contentSize());
    adjustSize();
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
    if (check::isMasterTableMode(gOperationMode))
        return;
    MSFG->setRedraw(false);
    const QString& mode = gOperationMode;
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

void FrmJdkb::Bthxqys(int Xq)
{
    const int colour = check::weekdayColour(Xq);
    if (colour != 0)
        MSFG->setCellBackColor(colour);
}

void FrmJdkb::Qjdkb()
{
    FraJdkb->setTitle(QString());
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const check::GridPlace at = check::singleWeekPlace(d, k);
            MSFG->setTextMatrix(at.row, at.col, QString());
        }
}

// ---- Controls that redraw or reorder ---------------------------------------------------------------------

void FrmJdkb::LstCqls_Click()
{
    if (LstCqls->currentRow() < 0)
        return;
    gTimetableLayer = LstCqls->currentRow() + 1;
    Xsjdkbyzk();
}

void FrmJdkb::ChkCsxs_Click() { Xsjdkbyzk(); }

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
    if (check::isMasterTableMode(gOperationMode))
        return;
    reorderJdkbList(List1, check::itemsByCode(jdkbListItems(List1)));
}

void FrmJdkb::OptXm_Click()
{
    if (check::isMasterTableMode(gOperationMode))
        return;
    reorderJdkbList(List1, check::itemsByName(jdkbListItems(List1)));
}

// ---- The item list: one class, teacher or room ---------------------------------------------------------

void FrmJdkb::fillClassItems()
{
    const QString& mode = gOperationMode;
    if (mode == u"不排")
        return;
    const QString& saved = gSavedOperationMode;
    bool classes = true;
    if (gCurrentGridIndex == 0)
        classes = mode != u"查师" && mode != u"查室";
    else
        classes = mode == u"人师" || mode == u"人室" || mode == u"多班" || (mode == u"查师" && saved == u"人师")
            || (mode == u"查室" && saved == u"人室");
    if (!classes)
        return;
    const QSignalBlocker quiet(List1);
    for (int g = gFirstGrade; g >= 1 && g <= gLastGrade; ++g)
        for (int c = 1; gClassesPerGrade.inBounds({ g }) && c <= gClassesPerGrade[g]; ++c)
            List1->addItem(NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + gClassNames(g, c));
}

void FrmJdkb::List1_Click()
{
    const QString& mode = gOperationMode;
    if (check::isMasterTableMode(mode))
        return;
    cellColorTable = {};
    MSFG->hide();
    const QString& saved = gSavedOperationMode;
    static const QStringList notClassAtZero { QStringLiteral("人师"), QStringLiteral("人室"), QStringLiteral("查师"),
        QStringLiteral("查室"), QStringLiteral("不排"), QStringLiteral("检查教师"), QStringLiteral("检查教室") };
    const bool classView = mode == u"多班" || (mode == u"检查班级" && gCheckItemIndex > 15)
        || (gCurrentGridIndex == 0 && !notClassAtZero.contains(mode))
        || (gCurrentGridIndex > 0 && gCheckItemIndex > 13
            && ((mode == u"查室" && saved == u"人室") || (mode == u"查师" && saved == u"人师")));
    if (classView) {
        Xsbjkb();
    } else if (mode == u"查班") {
        if (gCurrentGridIndex != 0)
            Xsjsjshikb();
        else
            Xsbjkb();
    } else if (mode == u"检查教室" || mode == u"检查教师") {
        Xsjsjshikb();
    } else if (mode == u"多师" || mode == u"查室" || mode == u"查师" || mode.startsWith(u"多室")) {
        if (const QListWidgetItem* item = List1->currentItem())
            gSelectedTeacherOrRoomCode = int(platform::Val(item->text().left(3)));
        Xsjsjshikb();
    }
    MSFG->show();
}

void FrmJdkb::Xsjsjshikb()
{
    const QString& mode = gOperationMode;
    const bool teachers = mode == u"多师" || mode == u"查师" || mode == u"检查教师";
    const QString what = teachers ? QStringLiteral("教师") : QStringLiteral("教室");
    const QListWidgetItem* item = List1->currentItem();
    if (!item) {
        ShowInfo(QStringLiteral("请在") + what + QStringLiteral("框中选择需查的") + what);
        return;
    }
    const int code = int(platform::Val(item->text().left(3)));
    gSelectedTeacherOrRoomCode = code;
    // The teaching summary in full course names, or in short names when that does not fit the grid.
    QString summary;
    if (teachers) {
        summary = TeacherCoursesText(code);
        Clrkqk(summary, true);
        const int n = masterTableVertical == 1 ? gDaysPerWeek : gPeriodsPerDay;
        if (summary.size() > (cellWidth + 0.5) * n - 2) {
            summary = TeacherCoursesText(code);
            Clrkqk(summary, false);
        }
        summary.remove(QChar(0x3000)).remove(QLatin1Char(' '));
    }
    const auto& table = teachers ? gTeacherTimetable : gRoomTimetable;
    const auto& lessons = teachers ? gTeacherLessonCount : gRoomLessonCount;
    int total = lessons.inBounds({ code }) ? lessons[code] : 0;
    int scheduled = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            if (!table.inBounds({ 1, d, p, code }))
                continue;
            const QString& cell = table(1, d, p, code);
            if (platform::Val(cell) > 9)
                ++scheduled;
            if (cell.size() >= 4 && cell.at(3) == u'9') {
                const int course = int(platform::Val(cell.left(3)));
                const QString name = gCourseNames.inBounds({ course }) ? platform::Trim(gCourseNames[course]) : QString();
                if (name == u"校会" || name == u"晨会" || name == u"班会" || name == u"校班会")
                    ++total;
            }
        }
    const QString name = teachers ? gTeacherNames(0, code) : (gRoomNames.inBounds({ code }) ? gRoomNames[code] : QString());
    FraJdkb->setTitle(NumberZeroPadded(3, code) + platform::TrimRight(name) + QStringLiteral(" ") + summary
        + QStringLiteral(" 共") + QString::number(total) + QStringLiteral("节,已排") + QString::number(scheduled)
        + QStringLiteral("节"));
    Frame1->setTitle(what);
    Xsjdkbyzk();
    MSFG->setRow(1);
    MSFG->setCol(1);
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
    QString caption = gClassNames.inBounds({ shownGrade, shownClass }) ? gClassNames(shownGrade, shownClass) : QString();
    const int head = gHeadTeacher.inBounds({ shownGrade, shownClass }) ? gHeadTeacher(shownGrade, shownClass) : 0;
    if (head > 0)
        caption += QStringLiteral("　班主任：") + platform::TrimRight(gTeacherNames(0, head));
    FraJdkb->setTitle(caption);
    Frame1->setTitle(QStringLiteral("班级"));
    Xsbbyzk(shownGrade, shownClass);
}
