// Page ②附加 of the print-and-export window: what the cells and the table carry besides the lessons
// (courses, classes, teachers, rooms, unified lessons), the blank lines and extra rows, the start date; the
// rules that show or hide these controls. The table title and the school's name in it are a part of their own
// (DykbTitlesPart), which the page builds and places.
#include "output/gui/FrmDykb_attachments.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_recordfilters.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/layout/PageGeometry.h"
#include "output/sheets/ExtraRows.h"
#include "output/state/DateRange.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/TableKinds.h"
#include "platform/Clock.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

// Field n of the current kind's print format.
QString& attachmentField(const DykbHost& w, int n)
{
    // The result is a reference into the stored format, so an assignment through it changes the
    // setting at once. The kind is asked anew at each call and follows the table chosen at that
    // moment.
    return output::printSetting(w.HXmkb(), n);
}

// "打印" waits for the next view.
void markOutdated(const DykbHost& w)
{
    // Toolbar positions count from 1: 查看 is 1, 打印 is 2.
    w.toolbarButton(2)->setEnabled(false);
}

} // namespace

// The constructor keeps the host and hands it to the title part. The page's controls come into
// being in build, so build has to run before any method that touches them.
DykbAttachmentsPage::DykbAttachmentsPage(DykbHost& frame)
    : w(frame)
    , Titles(frame)
{
}

// Shows the class timetables' three after-period rows from what loadExtraRowFrame derives from the
// current option values. A frame that is not to be seen is hidden and its rows stay as they were.
void DykbAttachmentsPage::Jhjxsycyxjz()
{
    const output::ExtraRowFrame frame = output::loadExtraRowFrame(w.options());
    FraJhj->setVisible(frame.visible);
    if (!frame.visible)
        return;
    // The flag is put back to its earlier value, not simply switched on, so a caller that has user
    // events off keeps them off.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const output::ExtraRowChoice& row = frame.rows[i];
        CmbJhjjc[i]->clear();
        CmbJhjjc[i]->addItems(output::extraRowPeriods());
        CmbJhjjc[i]->setCurrentIndex(row.period);
        // An index of 0 or more picks an entry of the content list. A text of the user's own has
        // no index and goes into the edit field, which is why these lists are built editable.
        if (row.contentIndex >= 0)
            CmbJhjnr[i]->setCurrentIndex(row.contentIndex);
        else
            CmbJhjnr[i]->setEditText(row.content);
    }
    gUserEventsEnabled = was;
    FraJhj->setEnabled(frame.enabled);
}

// The box for unified lessons needs the advanced level and a teacher or room timetable or one of
// their overviews. Its tick is read from field 52 only when it is shown; while hidden it keeps the
// tick it had.
void DykbAttachmentsPage::Bwftykxsyc()
{
    const bool on = gInterfaceLevel == 1
        && w.timetablesOf({ Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview });
    ChkBwftyk->setVisible(on);
    if (on)
        ChkBwftyk->setChecked(leadingNumber(output::printSetting(w.HXmkb(), 52)) != 0);
}

// Blank lines in the cells are offered in own printing at the advanced level, and there for the
// week timetables, the blank timetable and tables registered with blankLines.
void DykbAttachmentsPage::Gnjkhxsyc()
{
    FraJkh->setVisible(gOutputToExcel == 0 && gInterfaceLevel == 1
        && (w.weekTimetables() || w.timetablesOf({ Kind::Blank }) || w.table().blankLines));
}

// Shifting the title by one character needs a title, so the boxes depend on Titles.isOn() and this
// has to run again when the title is switched on or off. The ticks are not changed.
void DykbAttachmentsPage::Btydxsyc()
{
    const bool on = w.weekTimetables() && gInterfaceLevel == 1 && gOutputToExcel == 0 && Titles.isOn();
    ChkBty1g[0]->setVisible(on);
    ChkBty1g[1]->setVisible(on);
}

// One box serves several tables, so what it depends on changes with them. A table with
// totalsCaption always shows it. For class timetables it belongs to the head teacher's name and
// follows ChkFjsjshidm; for teacher and room timetables it belongs to the class name in the cells
// and follows ChkBnfbj. The teacher overview loses it while it counts days per period.
void DykbAttachmentsPage::Bhjmxsyc()
{
    bool on = false;
    if (w.table().totalsCaption)
        on = true;
    else if (w.timetablesOf({ Kind::Class }))
        on = gInterfaceLevel == 1 && ChkFjsjshidm->isChecked();
    else if (w.timetablesOf({ Kind::Teacher, Kind::Room, Kind::RoomOverview })
        || (w.timetablesOf({ Kind::TeacherOverview }) && !w.itemLists().countsDaysPerPeriod()))
        on = ChkBnfbj->isChecked();
    ChkBhjm->setVisible(on);
}

// Chooses the caption and, through it, whether the box is offered: an empty caption means no box,
// and the text is then left alone. Class timetables come first and need head teachers; without
// them they fall through to the table's own codesCaption, since the second list does not name
// them.
void DykbAttachmentsPage::Fjsdmxsyc()
{
    QString caption;
    if (w.timetablesOf({ Kind::Class }) && gHeadTeacherPresence(0) == 1)
        caption = QStringLiteral("附班主任姓名");
    else if (w.timetablesOf(
                 { Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview, Kind::Merged }))
        caption = QStringLiteral("附教师代码");
    else if (w.table().codesCaption)
        caption = QString::fromUtf16(w.table().codesCaption);
    if (!caption.isEmpty())
        ChkFjsjshidm->setText(caption);
    showOrUntick(ChkFjsjshidm, !caption.isEmpty());
}

void DykbAttachmentsPage::Zhlsdktzxsyc()
{
    ChkZhlsdktz->setVisible(w.table().isRecordTable());
}

// For class timetables the choice of some teachers makes sense only while teachers are listed
// outside the table, so w.Bwfjs must be up to date before this runs. Day calendars use the same
// box for the lunar dates.
void DykbAttachmentsPage::Bwzfbfjsxsyc()
{
    const bool shown = (w.timetablesOf({ Kind::Class }) && w.Bwfjs > 0) || w.table().partialBox
        || (w.table().isDayCalendar() && w.recordFilters().datesBefore2021());
    showOrUntick(ChkBwzfbfjs, shown);
}

// Gives the shared box the wording of the current table. The first branch that fits is the only
// one to act: a table with a partialCaption does not get its withoutLessonsCaption set here, and a
// table that fits none keeps the wording of the table before it.
void DykbAttachmentsPage::Bwfbfjskmc()
{
    const output::ViewRegistration& table = w.table();
    if (w.timetablesOf({ Kind::Class }))
        ChkBwzfbfjs->setText(QStringLiteral("表外只附部分教师"));
    else if (table.isRecordTable())
        w.itemLists().hideWithoutLessons();
    else if (table.partialCaption)
        ChkBwzfbfjs->setText(QString::fromUtf16(table.partialCaption));
    else if (table.withoutLessonsCaption)
        w.itemLists().captionWithoutLessons(table.withoutLessonsCaption);
    // The lunar dates are offered while both chosen dates lie before 2021, the caption with the box.
    else if (table.isDayCalendar() && w.recordFilters().datesBefore2021())
        ChkBwzfbfjs->setText(QStringLiteral("附农历"));
}

void DykbAttachmentsPage::Bwfjshixsyc()
{
    // A table with a caption of its own for this box gets it even in a school without rooms. The
    // class and teacher timetables need at least one room, the teacher timetable also own
    // printing.
    if (w.table().rowItemsCaption) {
        ChkBwfjshi->setText(QString::fromUtf16(w.table().rowItemsCaption));
        ChkBwfjshi->show();
    } else if (gRoomCount > 0
        && (w.timetablesOf({ Kind::Class }) || (w.timetablesOf({ Kind::Teacher }) && gOutputToExcel == 0))) {
        ChkBwfjshi->setText(QStringLiteral("课表外附教室"));
        ChkBwfjshi->show();
    } else
        showOrUntick(ChkBwfjshi, false);
    // Read after the branches, because withdrawing the box may have changed its tick.
    w.Bwfjshi = ChkBwfjshi->isChecked() ? 1 : 0;
}

// Without rooms the box for rooms in the cells is both disabled and hidden, and the format page is
// told the same so that the two pages agree. The tick itself is not cleared here.
void DykbAttachmentsPage::Ywjshi()
{
    const bool rooms = gRoomCount > 0;
    ChkBnfjshi->setEnabled(rooms);
    ChkBnfjshi->setVisible(rooms);
    w.format().offerRoomNames(rooms);
}

void DykbAttachmentsPage::Zdsxbtzhxsyc()
{
    const bool shown = w.weekTimetables() && gOutputToExcel == 1 && gInterfaceLevel == 1;
    FraBgsfyhzh->setVisible(shown);
    if (!shown)
        return;
    // Only these two kinds set a title; another week timetable keeps the one shown last.
    if (w.kind() == Kind::Class)
        FraBgsfyhzh->setTitle(QStringLiteral("每张表格上方有班级名的一行"));
    else if (w.kind() == Kind::Teacher)
        FraBgsfyhzh->setTitle(QStringLiteral("每张表格上方有教师名的一行"));
}

// Merging consecutive lessons is offered for timetables going to a worksheet, except the subject
// overview and the blank one. A table with a mergedCaption uses the box in either output method.
void DykbAttachmentsPage::Lpkhbxsyc()
{
    ChkLpkhb->setVisible((w.item() == Item::Timetables && gOutputToExcel == 1
                             && !w.timetablesOf({ Kind::SubjectOverview, Kind::Blank }))
        || w.table().mergedCaption);
}

// Creates the page in four columns: the boxes for the cells; the start date and the footnote's
// width; the title; the added periods, widths and lines. No handler of this page is connected yet,
// so the ticks and entries set here run none of them. Lists built without entries are filled
// later, for instance by fillWidthLists, fillBlankPeriodCounts and fillAfterPeriodRows.
void DykbAttachmentsPage::build(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    auto* cells = frame(page, "FraFj", u"课表内外附加");
    ChkBnfkc = chk(cells, "ChkBnfkc", u"课表内附课程");
    ChkBnfkc->setChecked(true);
    ChkBnfbj = chk(cells, "ChkBnfbj", u"课表内附班级");
    ChkBnfjs = chk(cells, "ChkBnfjs", u"课表内附教师");
    ChkBnfjshi = chk(cells, "ChkBnfjshi", u"课表内附教室");
    ChkBwfjs = chk(cells, "ChkBwfjs", u"课表外附教师");
    ChkBwfjshi = chk(cells, "ChkBwfjshi", u"课表外附教室");
    ChkBwftyk = chk(cells, "ChkBwftyk", u"课表外附统一课");
    ChkFjsjshidm = chk(cells, "ChkFjsjshidm", u"附班主任姓名");
    ChkBwzfbfjs = chk(cells, "ChkBwzfbfjs", u"表外只附部分教师");
    ChkBwzfbfjs->hide();
    ChkBhjm = chk(cells, "ChkBhjm", u"包含级名");
    ChkBhjm->hide();
    ChkFzxsj = chk(cells, "ChkFzxsj", u"附作息时间");
    ChkFqyrq = chk(cells, "ChkFqyrq", u"附启用日期");
    ChkLpkhb = chk(cells, "ChkLpkhb", u"连排课合并");
    ChkZhlsdktz = chk(cells, "ChkZhlsdktz", u"转换成临时代课通知");
    ChkZhlsdktz->hide();
    ChkZdabksx = chk(cells, "ChkZdabksx", u"自动按班级顺序");
    ChkZdabksx->hide();
    ChkZhzj[0] = chk(cells, "ChkZhzj(0)", u"附原课");
    ChkZhzj[1] = chk(cells, "ChkZhzj(1)", u"附新课");
    ChkZhzj[0]->hide();
    ChkZhzj[1]->hide();
    {
        QGridLayout* g = grid(cells);
        g->setHorizontalSpacing(1); // the boxes' own margins part their columns
        QWidget* boxes[] = { ChkBnfkc, ChkBnfbj, ChkBnfjs, ChkBnfjshi, ChkBwfjs, ChkBwfjshi, ChkBwftyk,
            ChkFjsjshidm, ChkBwzfbfjs, ChkBhjm, ChkFzxsj, ChkFqyrq, ChkLpkhb, ChkZhlsdktz, ChkZdabksx,
            ChkZhzj[0], ChkZhzj[1] };
        int i = 0;
        for (QWidget* b : boxes) {
            // The grid fills downwards, five boxes to a column: index 6, ChkBwftyk, lands in row 1
            // of column 1, and the last one, index 16, in row 1 of column 3. A hidden box keeps
            // its cell, so showing it later does not move the others to other cells.
            g->addWidget(b, i % 5, i / 5);
            ++i;
        }
    }
    FraJkh = frame(page, "FraJkh", u"格内加空行");
    // Entry 0 stays hidden and outside the layout. The loops over this array start at 1, so that
    // index 1 is the line above and index 2 the line below.
    ChkJkhfs[0] = chk(FraJkh, "ChkJkhfs(0)", u"");
    ChkJkhfs[0]->hide();
    ChkJkhfs[1] = chk(FraJkh, "ChkJkhfs(1)", u"上空行");
    ChkJkhfs[2] = chk(FraJkh, "ChkJkhfs(2)", u"下空行");
    {
        auto* h = new QHBoxLayout(FraJkh);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(ChkJkhfs[1]);
        h->addWidget(ChkJkhfs[2]);
    }
    LblZjkk = label(page, "LblZjkk", u"下午增加空课节数");
    CmbZjkkjs = combo(page, "CmbZjkkjs");
    LblZjmgkd = label(page, "LblZjmgkd", u"增加每格宽度字数");
    CmbZjmgkd = combo(page, "CmbZjmgkd", {}, true); // a width may be typed
    column(cols, { cells });

    FraJhj = frame(page, "FraJhj", u"班级课表节后加");
    {
        QGridLayout* g = grid(FraJhj);
        g->setHorizontalSpacing(2); // the right-hand column is as narrow as its rows allow
        // The order counts: the contentIndex used in Jhjxsycyxjz is a position in this list, and
        // clearAfterPeriodRows relies on entry 0 being "不加".
        const QStringList contents { u16(u"不加"), u16(u"加早锻炼"), u16(u"加早操"), u16(u"加广播操"),
            u16(u"加课间操"), u16(u"加眼保健操"), u16(u"加午休"), u16(u"加午餐"), u16(u"加晚餐"),
            u16(u"加活动") };
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const QByteArray n = QByteArray::number(i);
            CmbJhjjc[k] = combo(FraJhj, (QByteArray("CmbJhjjc(") + n + ")").constData(), {}, true);
            CmbJhjnr[k] = combo(FraJhj, (QByteArray("CmbJhjnr(") + n + ")").constData(), contents, true);
            g->addWidget(CmbJhjjc[k], i, 0);
            g->addWidget(label(FraJhj, "LblJh", u"节后"), i, 1);
            g->addWidget(CmbJhjnr[k], i, 2);
        }
    }
    // Hidden until Jhjxsycyxjz finds that the current table takes these rows.
    FraJhj->hide();
    FraQyrq = frame(page, "FraQyrq", u"课表启用日期");
    OptQyrq[0] = opt(FraQyrq, "OptQyrq(0)", u"开学日期");
    OptQyrq[1] = opt(FraQyrq, "OptQyrq(1)", u"今天");
    OptQyrq[2] = opt(FraQyrq, "OptQyrq(2)", u"在上框自选");
    DTPickerQyrq = datePicker(FraQyrq, "DTPickerQyrq");
    // The picker opens for input when the third option is chosen, see OptQyrq_Click.
    DTPickerQyrq->setEnabled(false);
    {
        QGridLayout* g = grid(FraQyrq);
        g->addWidget(DTPickerQyrq, 0, 0, 1, 3);
        g->addWidget(OptQyrq[0], 1, 0);
        g->addWidget(OptQyrq[1], 1, 1);
        g->addWidget(OptQyrq[2], 2, 0, 1, 2);
    }
    LblFzmhzs = label(page, "LblFzmhzs", u"附注内容每行字数增加");
    Cmbfzmhzszj = combo(page, "Cmbfzmhzszj", numbers(-9, 9), true);
    // The list runs from -9 to 9, so index 9 is the entry 0, no widening. Field 62 stores the
    // index and not the number: a stored 12 stands for 3.
    Cmbfzmhzszj->setCurrentIndex(9);
    Cmbfzmhzszj->setToolTip(u16(u"增大表格宽度"));
    // The footnote's widening under the start date; the cells' blank lines (own printing) and the class
    // timetables' additions after periods (export) in the right-hand column: no column is taller than the
    // page in either output method.
    column(cols, { FraQyrq, LblFzmhzs, row(page, { Cmbfzmhzszj }) });

    QGroupBox* titleFrame = Titles.build(page);
    FraBgsfyhzh = frame(page, "FraBgsfyhzh", u"每张表格上方一行");
    ChkBty1g[0] = chk(FraBgsfyhzh, "ChkBty1g(0)", u"标题左移1格");
    ChkBty1g[1] = chk(FraBgsfyhzh, "ChkBty1g(1)", u"标题右移1格");
    {
        auto* h = new QHBoxLayout(FraBgsfyhzh);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(ChkBty1g[0]);
        h->addWidget(ChkBty1g[1]);
    }
    column(cols, { titleFrame, FraBgsfyhzh }, 1);
    column(cols, { LblZjkk, row(page, { CmbZjkkjs }), LblZjmgkd, row(page, { CmbZjmgkd }), FraJkh, FraJhj });
}

// Adapts the page to worksheet export or own printing. It mostly withdraws controls, so it belongs
// after the steps that show them by kind and level.
void DykbAttachmentsPage::arrangeForOutputMethod()
{
    const bool worksheets = gOutputToExcel == 1;
    if (w.item() == Item::Timetables) {
        // "课表外附教师": class and teacher timetables, in own printing the teacher overview as well.
        const bool kept = w.timetablesOf({ Kind::Class, Kind::Teacher })
            || (!worksheets && w.kind() == Kind::TeacherOverview);
        // Tick, shared value and visibility go together: w.Bwfjs is read without looking at the
        // box, so a hidden box must not leave a 1 behind.
        if (!kept) {
            ChkBwfjs->setChecked(false);
            w.Bwfjs = 0;
            ChkBwfjs->hide();
        }
        if (worksheets && w.timetablesOf({ Kind::TeacherOverview, Kind::RoomOverview }))
            ChkFjsjshidm->show();
    }
    // Worksheets have no added cell width. The return also leaves the list of added blank periods
    // as it is.
    if (worksheets) {
        LblZjmgkd->hide();
        CmbZjmgkd->hide();
        return;
    }
    if (gInterfaceLevel != 1)
        return;
    if (w.item() == Item::Timetables) {
        LblZjkk->show();
        CmbZjkkjs->show();
    }
    // A teaching plan has weeks for rows, so the list of added blank periods here counts blank
    // lines for the chosen week and is captioned accordingly.
    if (w.table().calendar == output::CalendarKind::Plan) {
        LblZjkk->setText(QStringLiteral("该周增加空白行数"));
        for (QWidget* c : std::initializer_list<QWidget*> { LblZjmgkd, CmbZjmgkd, LblZjkk, CmbZjkkjs })
            c->show();
    }
}

// Connects the controls through the window's guard. It has to follow build, since the controls and
// the edit fields of the editable lists exist only from then on. The footnote belongs to the frame
// and is reached through the host; ChkZhlsdktz is left to connectNoticesChoice.
void DykbAttachmentsPage::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(ChkLpkhb, [this] { ChkLpkhb_Click(); });
    g.onClick(ChkBnfkc, [this] { ChkBnfkc_Click(); });
    g.onClick(ChkBnfbj, [this] { ChkBnfbj_Click(); });
    g.onClick(ChkBnfjs, [this] { ChkBnfjs_Click(); });
    g.onClick(ChkBnfjshi, [this] { ChkBnfjshi_Click(); });
    g.onClick(ChkBwfjs, [this] { ChkBwfjs_Click(); });
    g.onClick(ChkBwfjshi, [this] { ChkBwfjshi_Click(); });
    g.onClick(ChkBwftyk, [this] { ChkBwftyk_Click(); });
    g.onClick(ChkBwzfbfjs, [this] { ChkBwzfbfjs_Click(); });
    g.onClick(ChkFjsjshidm, [this] { ChkFjsjshidm_Click(); });
    g.onClick(ChkBhjm, [this] { ChkBhjm_Click(); });
    g.onClick(ChkFzxsj, [this] { ChkFzxsj_Click(); });
    for (std::size_t i = 1; i < ChkJkhfs.size(); ++i)
        g.onClick(ChkJkhfs[i], [this] { ChkJkhfs_Click(); });
    g.onClick(CmbZjkkjs, [this] { CmbZjkkjs_Click(); });
    // "该周增加空白行数" of the teaching plans in own printing: the week of "周次" and the number the user
    // picks are kept for the next view (mWeekBlankLines, emptied when the window loads).
    g.connect(CmbZjkkjs, &QComboBox::activated, [this] {
        // The signal activated comes from a choice by the user and not from setCurrentIndex, so
        // filling or resetting the list records nothing here.
        if (w.table().calendar != output::CalendarKind::Plan || gOutputToExcel != 0)
            return;
        const int week = w.format().weekNumber();
        const int count = CmbZjkkjs->currentText().toInt();
        // Both numbers must fit two digits, because the record has no separators and is told apart
        // by position alone.
        if (week < 1 || week > 99 || count < 0 || count > 99)
            return;
        // Each choice appends four digits, the week and then the count: 2 lines for week 7 add
        // "0702". A later choice for the same week is appended as well and the earlier one stays
        // in the text.
        w.view().mWeekBlankLines += NumberZeroPadded(2, week) + NumberZeroPadded(2, count);
    });
    g.onClick(CmbZjmgkd, [this] { CmbZjmgkd_Click(); });
    if (CmbZjmgkd->lineEdit())
        g.connect(CmbZjmgkd->lineEdit(), &QLineEdit::textEdited, [this] { CmbZjmgkd_Change(); });
    g.onClick(Cmbfzmhzszj, [this] { Cmbfzmhzszj_Click(); });
    w.whenFootnoteChanges([this] { TxtFz_Change(); });
    g.onClick(ChkFqyrq, [this] { ChkFqyrq_Click(); });
    for (std::size_t i = 0; i < OptQyrq.size(); ++i)
        g.onClick(OptQyrq[i], [this, i] { OptQyrq_Click(static_cast<int>(i)); });
    Titles.connectHandlers();
    // The rows after periods.
    for (std::size_t i = 0; i < 3; ++i) {
        const int row = static_cast<int>(i);
        // extraRowPeriodChosen keeps the choice in the window's options and tells whether the
        // table on view is out of date; only then is 打印 switched off.
        g.onClick(CmbJhjjc[i], [this, row] {
            if (output::extraRowPeriodChosen(
                    w.options(), row, CmbJhjjc[static_cast<std::size_t>(row)]->currentIndex()))
                w.toolbarButton(2)->setEnabled(false);
        });
        // One callable serves both ways of entering a content, picking an entry and typing, so
        // both lead to the same stored text.
        auto content = [this, row] {
            if (output::extraRowContentChanged(
                    w.options(), row, CmbJhjnr[static_cast<std::size_t>(row)]->currentText()))
                w.toolbarButton(2)->setEnabled(false);
        };
        g.onClick(CmbJhjnr[i], content);
        // textEdited reports typing by the user and not setEditText, so showing a stored content
        // does not pass through here.
        if (CmbJhjnr[i]->lineEdit())
            g.connect(CmbJhjnr[i]->lineEdit(), &QLineEdit::textEdited, content);
    }
}

void DykbAttachmentsPage::ChkLpkhb_Click()
{
    output::printSetting(w.HXmkb(), 45) = ChkLpkhb->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// ---- Handlers ---------------------------------------------------------------------------------------------

namespace {

// Any number but 0 becomes "1", so a field written with this holds one of two texts.
QString flag(int value)
{
    return value != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

int ticked(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

} // namespace

// Takes over whether the cells name the course. Together with ChkBnfbj_Click it keeps the cells
// from losing both course and class: unticking one ticks the other.
void DykbAttachmentsPage::ChkBnfkc_Click()
{
    const Kind k = w.kind();
    // Only these kinds can do without the course. For any other the shared value is 1 whatever the
    // box shows.
    const bool own = k == Kind::Teacher || k == Kind::Room || k == Kind::TeacherOverview
        || k == Kind::RoomOverview || k == Kind::SchoolOverview;
    w.Bnfkc = own ? ticked(ChkBnfkc) : 1;
    // A school overview without courses shows teachers instead; ChkBnfjs_Click does the reverse.
    if (k == Kind::SchoolOverview && w.Bnfkc == 0)
        ChkBnfjs->setChecked(true);
    if (w.Bnfkc == 0) {
        // Without the course the cells show the class.
        w.Bnfbj = 1;
        ChkBnfbj->setChecked(true);
        if (w.item() == Item::Timetables && own)
            windows::showTip(27, QStringLiteral("　　课表内没有附课程，如果需要附课程，请在“附加”页选择。"),
                w.wizardTipLeftTwips(), 90, 4600, 1620, &w.widget());
    }
    w.paper().Fjztxsyc();
    w.format().Thxsyc();
    attachmentField(w, 57) = NumberText(w.Bnfkc);
}

// Takes over whether the cells name the class. The box for the grade name goes along with it, as
// it has nothing to act on without a class.
void DykbAttachmentsPage::ChkBnfbj_Click()
{
    w.Bnfbj = ticked(ChkBnfbj);
    if (w.Bnfbj == 1) {
        ChkBhjm->setChecked(true);
        // The box is shown first and Bhjmxsyc then has the last word by kind, so the order of the
        // two matters. The subject overview leaves the visibility alone.
        if (w.kind() != Kind::SubjectOverview) {
            ChkBhjm->show();
            Bhjmxsyc();
        }
    } else {
        // Without the class the course has to stay. The subject overview ticks the teachers as
        // well, since it offers no box for the course.
        ChkBnfkc->setChecked(true);
        w.Bnfkc = 1;
        ChkBhjm->hide();
        if (w.kind() == Kind::SubjectOverview)
            ChkBnfjs->setChecked(true);
    }
    w.paper().Fjztxsyc();
    w.format().Thxsyc();
}

// Takes over whether the cells name the teacher, and applies again what depends on the number of
// lines in a cell. While user events are off it does nothing, so code that sets the box then has
// to set w.Bnfjs itself, as showStoredCellBoxes does.
void DykbAttachmentsPage::ChkBnfjs_Click()
{
    if (!gUserEventsEnabled || w.item() != Item::Timetables)
        return;
    w.Bnfjs = ticked(ChkBnfjs);
    // With teachers in the cells the full course names are chosen, except in these three
    // overviews. Unticking offers the choice of names again, whatever the kind.
    if (w.Bnfjs == 1 && w.kind() != Kind::TeacherOverview && w.kind() != Kind::RoomOverview
        && w.kind() != Kind::SchoolOverview)
        w.format().chooseFullCourseNames();
    else if (w.Bnfjs == 0)
        w.format().offerCourseNames();
    w.paper().Fjztxsyc();
    // The kind's choices that depend on the cell's lines are applied again.
    w.Th = leadingNumber(attachmentField(w, 25));
    w.format().showSameLine();
    attachmentField(w, 1) = NumberText(w.Bnfjs);
    w.textSizes().chooseStoredAgain(w.HXmkb());
    markOutdated(w);
    // The last content of a cell cannot go: the subject overview falls back to the class and the
    // school overview to the course.
    if (w.Bnfjs == 0 && w.kind() == Kind::SubjectOverview)
        ChkBnfbj->setChecked(true);
    if (w.Bnfjs == 0 && w.kind() == Kind::SchoolOverview)
        ChkBnfkc->setChecked(true);
    Bhjmxsyc();
}

// Rooms in the cells bring a choice of full names with them, and unticking gives the choice of
// course names back. The computed row height is shown again at the end, when field 3 already holds
// the new value.
void DykbAttachmentsPage::ChkBnfjshi_Click()
{
    w.Bnfjshi = ticked(ChkBnfjshi);
    if (w.Bnfjshi == 1)
        w.format().chooseFullNamesWithRooms();
    else
        w.format().offerCourseNames();
    w.paper().Fjztxsyc();
    attachmentField(w, 3) = NumberText(w.Bnfjshi);
    w.textSizes().showComputedRowHeight();
    markOutdated(w);
}

void DykbAttachmentsPage::ChkBwfjs_Click()
{
    // Set before the calls below, because Bwzfbfjsxsyc reads w.Bwfjs to decide whether the box for
    // some of the teachers is offered.
    w.Bwfjs = ticked(ChkBwfjs);
    attachmentField(w, 2) = NumberText(w.Bwfjs);
    markOutdated(w);
    Bwzfbfjsxsyc();
    Bwfbfjskmc();
    w.paper().Fjztxsyc();
    w.format().Bwjslszj();
}

void DykbAttachmentsPage::ChkBwfjshi_Click()
{
    w.Bwfjshi = ticked(ChkBwfjshi);
    w.format().chooseFullRoomNames();
    attachmentField(w, 4) = NumberText(w.Bwfjshi);
    markOutdated(w);
    w.paper().Fjztxsyc();
}

void DykbAttachmentsPage::ChkBwftyk_Click()
{
    w.Bwftyk = ticked(ChkBwftyk);
    attachmentField(w, 52) = NumberText(w.Bwftyk);
    w.paper().Fjztxsyc();
}

// Field 7 holds this box for whatever table is current, although its meaning changes with the
// caption: some of the teachers, the dates of arrangement or the lunar dates. The tip at the end
// concerns the class timetables alone, and only with teachers listed outside the table.
void DykbAttachmentsPage::ChkBwzfbfjs_Click()
{
    attachmentField(w, 7) = flag(ticked(ChkBwzfbfjs));
    markOutdated(w);
    w.objectSelection().Kcxsyc();
    w.paper().Fjztxsyc();
    if (w.timetablesOf({ Kind::Class }) && w.Bwfjs == 1 && ChkBwzfbfjs->isChecked())
        windows::showTip(13, QStringLiteral("请在“内容”页的“课程”框选择课表外附教师的课程（可以多选）。"),
            gScreenWidth / 5, w.guideHeightTwips() + 2760, 0, 0, &w.widget());
}

void DykbAttachmentsPage::ChkFjsjshidm_Click()
{
    w.view().mAppendHeadOrCode = ticked(ChkFjsjshidm);
    attachmentField(w, 44) = NumberText(w.view().mAppendHeadOrCode);
    markOutdated(w);
    // In class timetables the box for "老师" after the head teacher's name hangs on this tick.
    Bhjmxsyc();
}

void DykbAttachmentsPage::ChkBhjm_Click()
{
    attachmentField(w, 8) = flag(ticked(ChkBhjm));
    markOutdated(w);
}

void DykbAttachmentsPage::ChkFzxsj_Click()
{
    // The tick goes to two places: the global applies to the whole program, field 43 to the
    // current kind. showStoredAppendices needs both before it ticks the box again.
    gAppendBellSchedule = ticked(ChkFzxsj);
    attachmentField(w, 43) = NumberText(gAppendBellSchedule);
}

void DykbAttachmentsPage::ChkJkhfs_Click()
{
    // The two boxes make one number: 1 for the line above, 2 for the line below, 3 for both. With
    // neither ticked the field is emptied and does not get a "0".
    const int lines = ticked(ChkJkhfs[1]) + 2 * ticked(ChkJkhfs[2]);
    attachmentField(w, 5) = lines == 0 ? QString() : NumberText(lines);
    markOutdated(w);
}

void DykbAttachmentsPage::CmbZjkkjs_Click()
{
    // Compared and merged timetables take no added periods. The list is set back to 0 and locked,
    // and the return keeps field 9 as it was.
    if (gOperationMode == u"比较课表" || gOperationMode == u"合并正课补课课表") {
        CmbZjkkjs->setCurrentIndex(0);
        CmbZjkkjs->setEnabled(false);
        return;
    }
    w.dayPeriods().Bxjc();
    attachmentField(w, 9) = NumberText(CmbZjkkjs->currentIndex());
    markOutdated(w);
}

void DykbAttachmentsPage::CmbZjmgkd_Click()
{
    // The field keeps the position in the list and not the width. In a teaching plan, whose list
    // starts at -5, position 7 stands for 2 characters more.
    attachmentField(w, 10) = NumberText(CmbZjmgkd->currentIndex());
    markOutdated(w);
}

// Checks a typed width against the lowest value for the table: -1 for the school calendar, -22 for
// the activity calendar, -30 otherwise. A number below it brings a message; the text is left for
// the user to correct and nothing is stored here.
void DykbAttachmentsPage::CmbZjmgkd_Change()
{
    const bool schoolCalendar = w.item() == Item::SchoolCalendar;
    const bool activities = w.item() == Item::ActivityCalendar;
    const int least = schoolCalendar ? -1 : (activities ? -22 : -30);
    const QString name = schoolCalendar ? QStringLiteral("每格宽度字数")
        : activities                    ? QStringLiteral("工作安排宽度")
                                        : QStringLiteral("教学内容宽度");
    if (leadingNumber(CmbZjmgkd->currentText()) < least)
        ShowError(QStringLiteral("“增加") + name + QStringLiteral("”的值不能小于") + NumberText(least)
            + QStringLiteral("！"));
}

void DykbAttachmentsPage::Cmbfzmhzszj_Click()
{
    // Code that shows the stored entry does so with user events off, and this return keeps it from
    // writing field 62 back.
    if (!gUserEventsEnabled)
        return;
    attachmentField(w, 62) = NumberText(Cmbfzmhzszj->currentIndex());
}

// Stores the footnote as it changes and offers the widening list when the note is long for the
// table. The list is set from field 62 with user events off, so showing it does not count as a
// choice.
void DykbAttachmentsPage::TxtFz_Change()
{
    const QString note = w.footnote();
    attachmentField(w, 61) = note;
    markOutdated(w);
    // A long footnote without manual line breaks may widen its lines.
    const int tableWidth = w.view().mTableWidthChars;
    // A table 60 characters wide gives a limit of 51, so a note of 52 characters is the first to
    // count as long. An & anywhere in the note rules this out, however long the note is.
    const bool wide = !note.contains(u'&') && note.size() > tableWidth - 9;
    LblFzmhzs->setVisible(wide);
    Cmbfzmhzszj->setVisible(wide);
    if (wide) {
        Cmbfzmhzszj->setToolTip(QStringLiteral("增大表格宽度"));
        if (tableWidth >= 2) {
            const bool was = gUserEventsEnabled;
            gUserEventsEnabled = false;
            // The stored position is brought into the list: below 0 becomes the first entry, past
            // the end the last.
            Cmbfzmhzszj->setCurrentIndex(
                std::clamp(leadingNumber(attachmentField(w, 62)), 0, Cmbfzmhzszj->count() - 1));
            gUserEventsEnabled = was;
        }
    }
}

void DykbAttachmentsPage::ChkFqyrq_Click()
{
    const bool on = ChkFqyrq->isChecked();
    DTPickerQyrq->setVisible(on);
    for (QRadioButton* o : OptQyrq)
        o->setVisible(on);
}

// Option 0 puts the term start into the picker and option 1 today's date. Option 2 keeps the date
// shown and opens the picker for input. If there is no term start the text is empty and the picker
// keeps its date.
void DykbAttachmentsPage::OptQyrq_Click(int index)
{
    if (index == 0) {
        const QString start = DateTextSlashed(gTermStartDate);
        if (!start.isEmpty())
            DTPickerQyrq->setDate(QDate::fromString(start, QStringLiteral("yyyy/MM/dd")));
    } else if (index == 1)
        DTPickerQyrq->setDate(platform::today());
    DTPickerQyrq->setEnabled(index == 2);
}

// ---- What the window's steps ask of the page
// ----------------------------------------------------------------

namespace {

// Field f of kind k's print format, and its whole number.
QString& storedField(int k, int f)
{
    return output::printSetting(k, f);
}

int storedNumber(int k, int f)
{
    // No list bounds these fields, so the limit passed is 1048576, far above the 1 they are
    // compared with.
    return entryInField(storedField(k, f), 1 << 20);
}

} // namespace

// The format check must not let through a position the lists cannot show. The limits come from the
// entries present at this moment, so the lists have to be filled for the table before the check
// runs. The footnote's list never counts past 18, its entry for 9.
void DykbAttachmentsPage::limitsForFormatCheck(output::PrintFormatCheckContext& c) const
{
    c.lastZjkkjs = lastEntryOf(CmbZjkkjs);
    c.lastZjmgkd = lastEntryOf(CmbZjmgkd);
    c.lastFzmh = std::min(18, lastEntryOf(Cmbfzmhzszj));
}

void DykbAttachmentsPage::showStoredCellBoxes(int k)
{
    // With user events off ChkBnfjs_Click returns at once, so the tick does not set off its
    // changes to names and sizes and w.Bnfjs is set by hand. Afterwards events are switched on
    // whatever they were before.
    gUserEventsEnabled = false;
    ChkBnfjs->setChecked(storedNumber(k, 1) == 1);
    w.Bnfjs = ticked(ChkBnfjs);
    gUserEventsEnabled = true;
    ChkBwfjs->setChecked(storedNumber(k, 2) == 1);
    w.Bwfjs = ticked(ChkBwfjs);
    // A stored tick for rooms counts only in a school that has some, so the format of a school
    // that gave up its rooms does not bring them back.
    ChkBnfjshi->setChecked(gRoomCount >= 1 && storedNumber(k, 3) == 1);
    ChkBwfjshi->setChecked(gRoomCount >= 1 && storedNumber(k, 4) == 1);
    w.Bnfjshi = ticked(ChkBnfjshi);
    w.Bwfjshi = ticked(ChkBwfjshi);
    // Row 5: a value that is no whole number leaves both boxes as they are.
    const double blank = output::fieldNumber(storedField(k, 5));
    if (blank == std::floor(blank)) {
        // The bits undo ChkJkhfs_Click: 2 ticks the line below alone, 3 ticks both.
        const int b = static_cast<int>(blank);
        ChkJkhfs[1]->setChecked((b & 1) != 0);
        ChkJkhfs[2]->setChecked((b & 2) != 0);
    }
}

void DykbAttachmentsPage::showStoredExtras(int k)
{
    ChkBwzfbfjs->setChecked(storedNumber(k, 7) == 1);
    ChkBhjm->setChecked(storedNumber(k, 8) == 1);
    // From 20 periods on, the list of added periods is not set from the format and keeps its
    // entry.
    if (w.view().mHalfDayPeriodTotal < 20)
        CmbZjkkjs->setCurrentIndex(entryInField(storedField(k, 9), lastEntryOf(CmbZjkkjs)));
    CmbZjmgkd->setCurrentIndex(entryInField(storedField(k, 10), lastEntryOf(CmbZjmgkd)));
    Titles.showStoredSource(k);
}

void DykbAttachmentsPage::showStoredAppendices(int k)
{
    // The stored tick is shown only while the program-wide switch is on too.
    ChkFzxsj->setChecked(gAppendBellSchedule != 0 && storedField(k, 43) == u"1");
    ChkFjsjshidm->setChecked(storedNumber(k, 44) == 1);
    w.view().mAppendHeadOrCode = ticked(ChkFjsjshidm);
    ChkLpkhb->setChecked(storedNumber(k, 45) == 1);
}

void DykbAttachmentsPage::showStoredTitleAndCells(int k)
{
    Titles.showStoredOn(k);
    ChkBwftyk->setChecked(storedField(k, 52) == u"1");
    ChkBnfkc->setChecked(storedField(k, 57) == u"1");
}

// Shows the footnote's widening and the three after-period rows. The caller has user events off,
// and has shown the footnote before, because TxtFz_Change sets the same widening list.
void DykbAttachmentsPage::showStoredWidthAndAfterRows(int k)
{
    Cmbfzmhzszj->setCurrentIndex(entryInField(storedField(k, 62), lastEntryOf(Cmbfzmhzszj)));
    // The three after-period rows of the class timetables live in kind 0 whatever the current kind.
    for (int i = 0; i < 3; ++i) {
        const QString row = output::printSetting(0, 63 + i);
        if (row.left(2) == u"-1")
            continue;
        const auto r = static_cast<std::size_t>(i);
        // A row is two characters for the period and then the content: "03加早操" gives period 3 and
        // the content 加早操. A row that begins with -1 holds nothing and is passed over above.
        const int period = static_cast<int>(platform::Val(row.left(2)));
        // The period serves as the position in the list, which holds as long as the list starts at
        // 0 and leaves no number out. A period past its end changes nothing, but the content is
        // still shown.
        if (period >= 0 && period < CmbJhjjc[r]->count())
            CmbJhjjc[r]->setCurrentIndex(period);
        CmbJhjnr[r]->setEditText(row.mid(2));
    }
}

void DykbAttachmentsPage::showHeadTeacherBox()
{
    if (gHeadTeacherPresence(0) == 1)
        ChkFjsjshidm->show();
    else {
        ChkFjsjshidm->setChecked(false);
        ChkFjsjshidm->hide();
    }
}

void DykbAttachmentsPage::fillBlankPeriodCounts()
{
    CmbZjkkjs->clear();
    // Nine periods are the limit for the half-day: with 4 in the afternoon the list offers 0 to 5.
    // With more than 9 it stays empty.
    for (int i = 0; i <= 9 - gAfternoonPeriods; ++i)
        CmbZjkkjs->addItem(NumberText(i));
    CmbZjkkjs->setCurrentIndex(0);
    CmbZjkkjs->setEnabled(gPeriodsPerDay < 20);
}

void DykbAttachmentsPage::fillAfterPeriodRows()
{
    for (std::size_t i = 0; i < 3; ++i) {
        CmbJhjjc[i]->clear();
        // Starting at 0 makes each position equal to its period number, which
        // showStoredWidthAndAfterRows relies on.
        for (int p = 0; p <= gPeriodsPerDay; ++p)
            CmbJhjjc[i]->addItem(NumberText(p));
        CmbJhjjc[i]->setCurrentIndex(0);
        CmbJhjnr[i]->setCurrentIndex(0);
    }
}

// Without rooms both boxes are cleared whatever the format says. The shared values are read from
// the boxes at the end, so both branches leave them in agreement.
void DykbAttachmentsPage::showStoredRoomBoxes(int kind)
{
    if (gRoomCount < 1) {
        ChkBnfjshi->setChecked(false);
        ChkBwfjshi->setChecked(false);
    } else {
        ChkBnfjshi->setChecked(output::printSetting(kind, 3) == u"1");
        ChkBwfjshi->setChecked(output::printSetting(kind, 4) == u"1");
    }
    w.Bnfjshi = ticked(ChkBnfjshi);
    w.Bwfjshi = ticked(ChkBwfjshi);
}

void DykbAttachmentsPage::showBellScheduleBox()
{
    if (gHasBellSchedule == 1)
        ChkFzxsj->show();
    else {
        // The program-wide switch is cleared with the box; otherwise the test at the end would
        // tick the hidden box again.
        gAppendBellSchedule = 0;
        ChkFzxsj->setChecked(false);
        ChkFzxsj->hide();
    }
    if (gAppendBellSchedule == 1)
        ChkFzxsj->setChecked(true);
}

void DykbAttachmentsPage::fillStartDateAndWidths(const QDate& termStart)
{
    // Texts of the form yyyy/MM/dd sort like the dates they name, so they can be compared
    // directly. Before the term begins the timetable starts with the term; from its first day on
    // it starts today.
    if (DateTextSlashed(platform::today()) < DateTextSlashed(termStart))
        OptQyrq[0]->setChecked(true);
    else
        OptQyrq[1]->setChecked(true);
    FraQyrq->show();
    CmbZjmgkd->clear();
    for (int i = 0; i <= 9; ++i)
        CmbZjmgkd->addItem(NumberText(i));
    CmbZjmgkd->setCurrentIndex(0);
}

void DykbAttachmentsPage::showStartDate(const QDate& termStart)
{
    // Follows the option chosen in fillStartDateAndWidths, so that has to run first.
    DTPickerQyrq->setDate(OptQyrq[1]->isChecked() ? platform::today() : termStart);
    CmbZjkkjs->setEnabled(gPeriodsPerDay < 20);
}

// Added periods go after the last half-day in use, and the caption names it: evening before
// afternoon before morning. A half-day that is counted as morning is still named as itself.
void DykbAttachmentsPage::showBlankPeriodsCaption()
{
    if (gEveningPeriods > 0 || gEveningAsMorning == 1)
        LblZjkk->setText(QStringLiteral("晚上增加空课节数"));
    else if (gAfternoonPeriods > 0 || gAfternoonAsMorning == 1)
        LblZjkk->setText(QStringLiteral("下午增加空课节数"));
    else
        LblZjkk->setText(QStringLiteral("上午增加空课节数"));
}

// Reads kind 0 whatever kind is current, and takes only the tick for unified lessons over into the
// shared values.
void DykbAttachmentsPage::showKindZeroBoxes()
{
    ChkLpkhb->setChecked(output::printSetting(0, 45) == u"1");
    ChkBwftyk->setChecked(output::printSetting(0, 52) == u"1");
    w.Bwftyk = ticked(ChkBwftyk);
}

void DykbAttachmentsPage::nameRecordBoxes(const QString& x)
{
    // The word x goes between 临时 and 课通知: with 代 the caption becomes 转换成临时代课通知.
    ChkZhlsdktz->setText(QStringLiteral("转换成临时") + x + QStringLiteral("课通知"));
    // For the record tables the partial-list box adds the column of the dates the records were written.
    ChkBwzfbfjs->setText(QStringLiteral("附安排日期"));
}

void DykbAttachmentsPage::startToday()
{
    OptQyrq[1]->setChecked(true);
    // The picker's own signals are held back while today's date is put in.
    const QSignalBlocker quiet(DTPickerQyrq);
    DTPickerQyrq->setDate(platform::today());
}

void DykbAttachmentsPage::showCellTeacherAndRoomBoxes()
{
    ChkBnfjs->show();
    if (gRoomCount > 0)
        ChkBnfjshi->show();
}

// Sets which cell boxes the kind has and what they are called. For class timetables the grade box
// is only renamed here, because its visibility hangs on the head teacher's box and is decided in
// Bhjmxsyc.
void DykbAttachmentsPage::showCellBoxesForKind(Kind k)
{
    if (k == Kind::Class) {
        ChkBhjm->setText(QStringLiteral("班主任附“老师”"));
    } else if (k == Kind::Teacher || k == Kind::Room || k == Kind::TeacherOverview
        || k == Kind::RoomOverview) {
        ChkBhjm->show();
        ChkBhjm->setText(QStringLiteral("包含级名"));
    } else if (k == Kind::SchoolOverview)
        ChkBhjm->hide();
    ChkBnfbj->setVisible(k != Kind::Class && k != Kind::SchoolOverview && k != Kind::Blank);
    ChkBnfkc->setVisible(k != Kind::Class && k != Kind::SubjectOverview && k != Kind::Blank);
    // The timetables of teachers and rooms and the subject overview name the class of every lesson: without
    // it a teacher's sheet cannot tell where to go. The user may untick it for the kind chosen.
    if (k >= Kind::Teacher && k <= Kind::RoomOverview && !ChkBnfbj->isChecked()) {
        ChkBnfbj->setChecked(true);
        // Called directly so that w.Bnfbj, the grade box and the other pages follow the new tick.
        ChkBnfbj_Click();
    }
}

// ChkBwfjs is one box with three meanings: the teachers under the table, the subjects after a
// teacher's name, and the head teacher in the teacher overview. The caption therefore has to be
// set again at each change of kind.
void DykbAttachmentsPage::showCaptionsForKind(Kind k)
{
    if (k == Kind::Teacher || k == Kind::TeacherOverview)
        ChkFjsjshidm->setText(QStringLiteral("附教师代码"));
    else if (k == Kind::Room || k == Kind::RoomOverview)
        ChkFjsjshidm->setText(QStringLiteral("附教室代码"));
    ChkBwfjs->setVisible(k == Kind::Class || k == Kind::Teacher || k == Kind::TeacherOverview);
    if (k == Kind::Class || k == Kind::Room)
        ChkBwfjs->setText(QStringLiteral("课表外附教师"));
    else if (k == Kind::Teacher)
        ChkBwfjs->setText(QStringLiteral("姓名后附任课"));
    else if (k == Kind::TeacherOverview)
        ChkBwfjs->setText(QStringLiteral("附班主任"));
    if (k == Kind::Merged)
        ChkFzxsj->hide();
    else if (gHasBellSchedule == 1)
        ChkFzxsj->show();
}

// Offers the boxes for teachers and rooms that suit the kind. A kind without a case, such as
// Class, changes nothing here; the class timetables get their boxes from offerClassTimetableBoxes.
void DykbAttachmentsPage::offerCellBoxesForKind(Kind k)
{
    switch (k) {
    case Kind::Teacher:
        Ywjshi();
        CmbZjmgkd->setCurrentIndex(0);
        break;
    case Kind::Room:
        // The tick is cleared along with the box, so the rooms do not stay chosen out of sight.
        ChkBnfjshi->setChecked(false);
        ChkBnfjshi->hide();
        break;
    case Kind::SubjectOverview:
        ChkBnfjs->show();
        if (gRoomCount > 0)
            ChkBnfjshi->show();
        w.format().showRoomNames(ChkBnfjshi->isChecked());
        break;
    case Kind::TeacherOverview:
        ChkBnfjs->hide();
        Ywjshi();
        break;
    case Kind::RoomOverview:
        ChkBnfjs->setEnabled(true);
        ChkBnfjs->show();
        ChkBnfjshi->hide();
        break;
    case Kind::SchoolOverview:
        ChkBnfkc->setChecked(true);
        ChkBnfjs->setEnabled(true);
        Ywjshi();
        CmbZjmgkd->setCurrentIndex(0);
        break;
    default:
        break;
    }
}

// Clearing and hiding are separate: a list hidden without clear keeps its number and shows it
// again later.
void DykbAttachmentsPage::showBlankPeriods(bool shown, bool clear)
{
    if (clear)
        CmbZjkkjs->setCurrentIndex(0);
    CmbZjkkjs->setVisible(shown);
    LblZjkk->setVisible(shown);
}

void DykbAttachmentsPage::enableBlankPeriods(bool enabled)
{
    // Set back to 0 before it is locked, so that a number the user can no longer change does not
    // stay in force.
    if (!enabled)
        CmbZjkkjs->setCurrentIndex(0);
    CmbZjkkjs->setEnabled(enabled);
}

// Copies the page into the snapshot that the table builders read in place of the widgets. A
// control added to the page has to be copied here too, or the builders do not see its value. The
// start date goes over as text in the form yyyy/MM/dd.
void DykbAttachmentsPage::readInto(output::PrintWindowState& s) const
{
    snapshotCheck(s.ChkBnfbj, ChkBnfbj);
    snapshotCheck(s.ChkBnfkc, ChkBnfkc);
    snapshotCheck(s.ChkBnfjs, ChkBnfjs);
    snapshotCheck(s.ChkBnfjshi, ChkBnfjshi);
    snapshotCheck(s.ChkBwfjs, ChkBwfjs);
    snapshotCheck(s.ChkBwfjshi, ChkBwfjshi);
    snapshotCheck(s.ChkBwftyk, ChkBwftyk);
    snapshotCheck(s.ChkFjsjshidm, ChkFjsjshidm);
    snapshotCheck(s.ChkBwzfbfjs, ChkBwzfbfjs);
    snapshotCheck(s.ChkBhjm, ChkBhjm);
    snapshotCheck(s.ChkLpkhb, ChkLpkhb);
    for (std::size_t i = 1; i < 3; ++i)
        snapshotCheck(s.ChkJkhfs[i], ChkJkhfs[i]);
    snapshotCheck(s.ChkFzxsj, ChkFzxsj);
    snapshotCheck(s.ChkFqyrq, ChkFqyrq);
    snapshotCheck(s.ChkZdabksx, ChkZdabksx);
    snapshotCheck(s.ChkZhlsdktz, ChkZhlsdktz);
    for (std::size_t i = 0; i < 2; ++i) {
        snapshotCheck(s.ChkZhzj[i], ChkZhzj[i]);
        snapshotCheck(s.ChkBty1g[i], ChkBty1g[i]);
    }
    Titles.readInto(s);
    snapshotCombo(s.CmbZjkkjs, CmbZjkkjs);
    snapshotCombo(s.CmbZjmgkd, CmbZjmgkd);
    snapshotCombo(s.Cmbfzmhzszj, Cmbfzmhzszj);
    for (std::size_t i = 0; i < 3; ++i) {
        snapshotCombo(s.CmbJhjjc[i], CmbJhjjc[i]);
        snapshotCombo(s.CmbJhjnr[i], CmbJhjnr[i]);
    }
    s.OptQyrq = chosenOption(OptQyrq);
    s.DTPickerQyrq = DTPickerQyrq->date().toString(QStringLiteral("yyyy/MM/dd"));
}

void DykbAttachmentsPage::restoreItemCellBoxes()
{
    const int k = w.HXmkb();
    // Any stored number but 0 counts as a tick here. The shared value is set first and the box
    // follows it.
    auto storedTick = [k](int field) { return storedIndex(k, field) != 0 ? 1 : 0; };
    w.Bnfjs = storedTick(1);
    ChkBnfjs->setChecked(w.Bnfjs == 1);
    w.Bwfjs = storedTick(2);
    ChkBwfjs->setChecked(w.Bwfjs == 1);
    w.Bnfjshi = gRoomCount < 1 ? 0 : storedTick(3);
    w.Bwfjshi = gRoomCount < 1 ? 0 : storedTick(4);
    ChkBnfjshi->setChecked(w.Bnfjshi == 1);
    ChkBwfjshi->setChecked(w.Bwfjshi == 1);
    // Blank lines in the cells: 1 above, 2 below, 3 both; other numbers leave the boxes.
    const int blank = storedIndex(k, 5);
    if (blank >= 0 && blank <= 3) {
        ChkJkhfs[1]->setChecked((blank & 1) != 0);
        ChkJkhfs[2]->setChecked((blank & 2) != 0);
    }
}

// For anything but a timetable the start date and the bell times are withdrawn and the rest is
// skipped. For timetables the caption of the shared box is set again, since a record table or a
// calendar may have left its own.
void DykbAttachmentsPage::showStartDateAndBells(bool timetables)
{
    FraQyrq->setVisible(timetables);
    if (!timetables) {
        ChkFzxsj->hide();
        return;
    }
    ChkFzxsj->setVisible(gHasBellSchedule == 1);
    ChkBwzfbfjs->setText(QStringLiteral("表外只附部分教师"));
}

// Shows the boxes common to the timetables and takes back the wording that showCaptionsForKind
// gives ChkBwfjs for teachers.
void DykbAttachmentsPage::showTimetableCellBoxes()
{
    ChkBnfjs->show();
    ChkBnfjshi->setVisible(gRoomCount > 0);
    ChkBwfjs->show();
    ChkBwfjs->setText(QStringLiteral("课表外附教师"));
}

// Brings the six shared values into line with the boxes. The stored print format is not written.
void DykbAttachmentsPage::keepCellChoices()
{
    w.Bnfbj = ChkBnfbj->isChecked() ? 1 : 0;
    w.Bnfkc = ChkBnfkc->isChecked() ? 1 : 0;
    w.Bnfjs = ChkBnfjs->isChecked() ? 1 : 0;
    w.Bwfjs = ChkBwfjs->isChecked() ? 1 : 0;
    w.Bnfjshi = ChkBnfjshi->isChecked() ? 1 : 0;
    w.Bwfjshi = ChkBwfjshi->isChecked() ? 1 : 0;
}

// What the tick means depends on the table that is current, so the caller has to know the table
// before it uses the answer.
bool DykbAttachmentsPage::partialBoxTicked() const
{
    return ChkBwzfbfjs->isChecked();
}

bool DykbAttachmentsPage::convertsToNotices() const
{
    return ChkZhlsdktz->isChecked();
}

// ---- The window's layouts, kinds, items and load ----------------------------------------------------------

void DykbAttachmentsPage::layOutForLevel(bool advanced)
{
    // The basic level hides these controls. Their entries are not reset, so what was chosen at the
    // advanced level stays in the lists.
    if (!advanced) {
        for (QWidget* c : std::initializer_list<QWidget*> { LblZjmgkd, CmbZjmgkd, LblZjkk, CmbZjkkjs })
            c->hide();
        // Unified lessons always go under the table at the basic level.
        ChkBwftyk->setChecked(true);
        // Set together with the tick, so the shared value is right even though the user no longer
        // sees the box.
        w.Bwftyk = 1;
        ChkBwftyk->hide();
        LblFzmhzs->hide();
        Cmbfzmhzszj->hide();
        FraBgsfyhzh->hide();
        return;
    }
    if (w.item() == Item::Timetables) {
        LblZjkk->show();
        CmbZjkkjs->show();
    }
    if (w.table().calendar == output::CalendarKind::Plan) {
        LblZjmgkd->show();
        CmbZjmgkd->show();
    }
    ChkBwftyk->show();
    LblFzmhzs->show();
    FraBgsfyhzh->show();
}

void DykbAttachmentsPage::offerClassTimetableBoxes(int k)
{
    if (gRoomCount > 0) {
        ChkBnfjshi->show();
        // The names of the rooms are a choice of the advanced level; at the basic level the box
        // for rooms stands alone.
        w.format().showRoomNames(gInterfaceLevel == 1);
    } else
        Ywjshi(); // a school without special rooms gets no room option
    ChkBnfjs->show();
    ChkBnfjs->setChecked(storedIndex(k, 1) == 1);
    w.Bnfjs = ticked(ChkBnfjs);
    ChkBnfjs->setEnabled(true);
    // A stored position past the end takes the last entry. The list must have entries by now,
    // since the upper limit is its count less one.
    CmbZjmgkd->setCurrentIndex(std::clamp(storedIndex(k, 10), 0, CmbZjmgkd->count() - 1));
}

void DykbAttachmentsPage::showStoredCellTeacherBox(int k)
{
    // Anything but "0" ticks the box, an empty field included.
    ChkBnfjs->setChecked(output::printSetting(k, 1) != u"0");
    w.Bnfjs = ticked(ChkBnfjs);
    if (w.timetablesOf({ Kind::Teacher, Kind::TeacherOverview }))
        ChkBnfjs->hide();
    else {
        ChkBnfjs->show();
        ChkBnfjs->setEnabled(true);
    }
}

void DykbAttachmentsPage::clearAddedWidth()
{
    CmbZjmgkd->setCurrentIndex(0);
}

void DykbAttachmentsPage::connectNoticesChoice(std::function<void()> handler)
{
    // The action comes from the caller, so this box is not among those in connectHandlers.
    w.guard().onClick(ChkZhlsdktz, std::move(handler));
}

// Takes away the boxes that describe lessons in cells, for a table that has none. The ticks stay,
// so a return to the timetables finds the earlier choices. A null belowCaption means the table has
// nothing to add below it.
void DykbAttachmentsPage::showBoxesForPlainTable()
{
    for (QWidget* c : std::initializer_list<QWidget*> {
             ChkBnfjs, ChkBnfjshi, ChkBnfbj, ChkBnfkc, ChkFzxsj, LblZjkk, CmbZjkkjs })
        c->hide();
    ChkBwfjs->setVisible(w.table().belowCaption != nullptr);
}

void DykbAttachmentsPage::startDateForRange(output::RangeRule rule)
{
    if (rule == output::RangeRule::TermCalendar)
        gCalendarDayOffset = DTPickerQyrq->date().dayOfWeek() % 7; // Sunday 0 .. Saturday 6
    else if (rule != output::RangeRule::YearCalendar)
        OptQyrq[1]->setChecked(true); // the timetable starts today
}

void DykbAttachmentsPage::showBelowBoxForTable()
{
    const char16_t* caption = w.table().belowCaption;
    ChkBwfjs->setVisible(caption != nullptr);
    // The teacher overview keeps its own wording even if the table brings a caption; the
    // visibility still follows the table's caption.
    if (w.timetablesOf({ Kind::TeacherOverview }))
        ChkBwfjs->setText(QStringLiteral("附班主任"));
    else if (caption)
        ChkBwfjs->setText(QString::fromUtf16(caption));
}

void DykbAttachmentsPage::presetBoxesForTable()
{
    const output::ViewRegistration& table = w.table();
    if (table.totalsCaption)
        ChkBhjm->setText(QString::fromUtf16(table.totalsCaption));
    // The preset replaces whatever fields 7 and 8 held for this kind, so an earlier choice by the
    // user does not survive choosing the table.
    if (table.presetTicks) {
        output::printSetting(w.HXmkb(), 8) = QStringLiteral("1");
        output::printSetting(w.HXmkb(), 7) = QStringLiteral("1");
        ChkBwzfbfjs->setChecked(true);
    }
}

void DykbAttachmentsPage::captionBoxesForTable()
{
    const output::ViewRegistration& table = w.table();
    // The standard wording is the fallback, so the caption of the table before does not stay
    // behind.
    ChkLpkhb->setText(QString::fromUtf16(table.mergedCaption ? table.mergedCaption : u"连排课合并"));
    if (table.codesCaption)
        ChkFjsjshidm->setText(QString::fromUtf16(table.codesCaption));
    // Runs last, because it may replace the caption just set and decides whether the box is
    // offered.
    Fjsdmxsyc();
}

void DykbAttachmentsPage::captionWidthsForTable(bool weekRows)
{
    const char16_t* word = w.table().widthWord;
    LblZjmgkd->setText(QStringLiteral("增加") + QString::fromUtf16(word ? word : u"每格宽度字数"));
    if (!weekRows)
        return;
    LblZjkk->setText(QStringLiteral("该周增加空白行数"));
    // At the basic level only the captions change and the controls stay hidden, as layOutForLevel
    // left them.
    if (gInterfaceLevel == 1)
        for (QWidget* c : std::initializer_list<QWidget*> { LblZjmgkd, CmbZjmgkd, LblZjkk, CmbZjkkjs })
            c->show();
}

namespace {

// Fills a list without running its handler; its first entry shows, none is chosen.
void refillQuietly(QComboBox* box, const QStringList& entries)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(entries);
}

} // namespace

void DykbAttachmentsPage::fillWidthLists()
{
    const output::ViewRegistration& table = w.table();
    // Term calendars refill both lists; other tables refill only the widths and keep the list of
    // blank periods.
    if (table.isTermCalendar()) {
        // A day's cell may narrow by one character, a plan's column by five.
        refillQuietly(CmbZjkkjs, numbers(0, 5));
        refillQuietly(CmbZjmgkd, numbers(table.calendar == output::CalendarKind::Plan ? -5 : -1, 9));
    } else
        refillQuietly(CmbZjmgkd, numbers(0, 9));
    // The stored width: a negative number is the first entry, one past the list keeps the current entry.
    const int stored = std::max(0, storedIndex(w.HXmkb(), 10));
    // This choice is made outside the blocker, so unlike the filling it sends the list's signals.
    if (stored < CmbZjmgkd->count())
        CmbZjmgkd->setCurrentIndex(stored);
}

// Names the last half-day that has periods and offers as many blank ones as bring it to nine: 3
// evening periods give 0 to 6. A half-day of nine or more leaves the single entry 0.
void DykbAttachmentsPage::offerBlankPeriodsAfterLastHalfDay()
{
    QString halfDay = QStringLiteral("上午");
    int periods = gMorningPeriods;
    if (gEveningPeriods > 0) {
        halfDay = QStringLiteral("晚上");
        periods = gEveningPeriods;
    } else if (gAfternoonPeriods > 0) {
        halfDay = QStringLiteral("下午");
        periods = gAfternoonPeriods;
    }
    LblZjkk->setText(halfDay + QStringLiteral("增加空课节数"));
    refillQuietly(CmbZjkkjs, numbers(0, std::max(0, 9 - periods)));
}

void DykbAttachmentsPage::startMergedLessons()
{
    ChkLpkhb->setChecked(gSchoolType < 2);
}

void DykbAttachmentsPage::clearAfterPeriodRows()
{
    // Entry 0 is "不加", so the rows add nothing; the periods chosen beside them stay.
    for (QComboBox* row : CmbJhjnr)
        row->setCurrentIndex(0);
}

void DykbAttachmentsPage::offerLunarDates(bool offered)
{
    // Decides only whether the box is offered; the caption 附农历 comes from Bwfbfjskmc.
    showOrUntick(ChkBwzfbfjs, offered);
}

void DykbAttachmentsPage::showCellBoxesBesideStatistics(bool shown)
{
    // The teachers' box is not in this list and keeps its state. The ticks of the four are not
    // changed either.
    for (QCheckBox* cell : { ChkBnfbj, ChkBnfkc, ChkBnfjshi, ChkBhjm })
        cell->setVisible(shown);
}
