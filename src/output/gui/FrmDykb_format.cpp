// Page ③格式 of the print-and-export window: the arrangement of the tables, the first column, the names of
// weekdays, classes, courses, teachers and rooms, alignment, back colour, row height and column width; the
// rules that show or hide these controls.
#include "output/gui/FrmDykb_format.h"

#include "changes/CalendarWindowLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_fillcolour.h"
#include "output/gui/FrmDykb_itemchoice.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/layout/PageGeometry.h"
#include "output/state/LayoutOptions.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/TableRegistration.h"
#include "output/view/TimetableFormatCopy.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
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

// An option chosen again runs its handler as a new choice does.
void chooseAgain(QRadioButton* option)
{
    // Qt emits toggled only on a change, so for an option already checked the signal is sent by
    // hand.
    if (option->isChecked())
        emit option->toggled(true);
    else
        option->setChecked(true);
}

// Fills a list without running its handler, then chooses entry `index` as the user would (-1 chooses
// nothing and leaves the first entry shown).
void refillAndChoose(QComboBox* box, const QStringList& entries, int index)
{
    {
        // The blocker covers only the inner block. Adding entries to an empty box makes entry 0
        // current, so the choice is taken back to -1 while signals are still blocked; the choice
        // after the block is then a change even for index 0, and its handler runs. An index past
        // the end becomes the last entry: 9 in a list of five chooses 4.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(entries);
        if (index >= 0)
            box->setCurrentIndex(-1);
    }
    if (index >= 0)
        box->setCurrentIndex(std::min(index, box->count() - 1));
}

} // namespace

DykbFormatPage::DykbFormatPage(DykbHost& frame)
    : w(frame)
    , FindReplace(std::make_unique<DykbReplacePart>(frame))
    , FillColour(std::make_unique<DykbFillColourPart>(frame))
    , TextSizes(std::make_unique<DykbTextSizesPart>(frame))
{
}

// Defined here, where the includes make the part classes complete, as the unique_ptr members need
// to delete them.
DykbFormatPage::~DykbFormatPage() = default;

// Decides whether the horizontal alignment list shows. Timetables have it in own printing and in
// export, except the blank kind, which never has it, and the subject overview, which has it in
// export only. Other tables need both export and their alignmentLists mark. Below the advanced
// level it is hidden throughout.
void DykbFormatPage::Spdqfsxsyc()
{
    bool on = false;
    if (gInterfaceLevel == 1) {
        if (w.item() == Item::Timetables)
            on = (w.kind() != Kind::SubjectOverview && w.kind() != Kind::Blank)
                || (gOutputToExcel == 1 && w.kind() == Kind::SubjectOverview);
        else
            on = gOutputToExcel == 1 && w.table().alignmentLists;
    }
    LblDqfs[0]->setVisible(on);
    CmbDqfs[0]->setVisible(on);
}

// The vertical alignment list exists in export only, so a class timetable in own printing shows
// the horizontal list without this one. A table's alignmentLists mark is enough by itself here,
// whatever the item.
void DykbFormatPage::Szdqfsxsyc()
{
    const bool on = gInterfaceLevel == 1 && gOutputToExcel == 1
        && ((w.item() == Item::Timetables && w.kind() != Kind::Blank) || w.table().alignmentLists);
    LblDqfs[1]->setVisible(on);
    CmbDqfs[1]->setVisible(on);
}

void DykbFormatPage::Fzgsxsyc()
{
    CmdFzgs->setVisible(gInterfaceLevel == 1 && gOutputToExcel == 1 && w.weekTimetables());
}

void DykbFormatPage::CmdFzgs_Click()
{
    output::copyRowOfTablesFormat(w.view());
}

// One frame serves two unrelated choices: the first weekday of a calendar, or the change in the
// number of teacher columns beside a class timetable. The list is filled anew for whichever
// applies; where neither does, or below the advanced level, the frame is hidden with "0" as its
// text.
void DykbFormatPage::Bwjslszj()
{
    const bool teacherColumns = w.timetablesOf({ Kind::Class }) && w.Bwfjs == 1;
    const bool calendars = w.table().isCalendar();
    if ((!teacherColumns && !calendars) || gInterfaceLevel != 1) {
        CmbMzksxq->setEditText(QStringLiteral("0"));
        FraMzksxq->hide();
        return;
    }
    // Refilling changes the current entry, and user events are off meanwhile so that this is not
    // taken for the user's choice. The earlier value is put back at the end instead of plain true,
    // because a caller may have switched events off itself.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    CmbMzksxq->clear();
    if (calendars) {
        FraMzksxq->setTitle(QStringLiteral("星期开始"));
        Label11->show();
        // A numeral outside the array's bounds still adds an empty entry, so that an entry's index
        // stays equal to its weekday number.
        for (int d = 0; d <= 6; ++d)
            CmbMzksxq->addItem(gDayNumerals.inBounds({ d }) ? gDayNumerals(d) : QString());
    } else {
        FraMzksxq->setTitle(QStringLiteral("表外教师列数增加"));
        Label11->hide();
        // The entries run from -2 to 4, so the index is the number plus two: entry 2 means no
        // change, entry 5 means three columns more. Field 15 keeps the index, not the number.
        for (int n = -2; n <= 4; ++n)
            CmbMzksxq->addItem(QString::number(n));
        CmbMzksxq->setCurrentIndex(2);
    }
    gUserEventsEnabled = was;
    FraMzksxq->show();
}

// The distribution goes back to the first choice, all timetables on one worksheet, each time this
// rule shows the frame; an earlier choice does not survive the call.
void DykbFormatPage::Kbfbfsxsyc()
{
    const bool on = gInterfaceLevel == 1 && w.weekTimetables() && gOutputToExcel == 1;
    FraKbfbfs->setVisible(on);
    if (on)
        CmbKbfbfs->setCurrentIndex(0);
}

void DykbFormatPage::Sclzxmkgxsyc()
{
    ChkSclzxmkg->setVisible(gOutputToExcel == 1 && gInterfaceLevel == 1
        && w.timetablesOf({ Kind::TeacherOverview, Kind::SchoolOverview }));
}

// The full name is chosen before the frame disappears, since a hidden option still counts when
// readInto takes the snapshot.
void DykbFormatPage::Bjjcbxyc()
{
    OptBjm[1]->setChecked(true);
    FraBjm->hide();
}

// Two names can share a line only where the cell holds both. The kinds led by the class timetable
// ask for the teacher (Bnfjs 1); the teacher's, room's and merged kinds ask for course and class
// together (Bnfkc and Bnfbj both 1). A table with its own sameLineCaption passes without either
// test.
void DykbFormatPage::Thxsyc()
{
    const bool shown = w.table().sameLineCaption
        || (w.timetablesOf({ Kind::Class, Kind::SchoolOverview, Kind::Blank }) && w.Bnfjs == 1)
        || (w.timetablesOf(
                { Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview, Kind::Merged })
            && w.Bnfkc == 1 && w.Bnfbj == 1);
    // Th is cleared here and not left to the box: ChkTh_Click returns early while user events are
    // off, and Th would then stay 1 behind a hidden box.
    if (!shown)
        w.Th = 0;
    showOrUntick(ChkTh, shown);
}

// The frame holds two sets of controls of which one shows at a time: the weekday-or-dates options
// for timetables, the list of date forms for calendars. Its title changes with them. Other tables,
// and levels below the advanced one, get no frame.
void DykbFormatPage::Slkxsyc()
{
    const bool calendars = w.table().isCalendar();
    const bool shown = gInterfaceLevel == 1 && (w.item() == Item::Timetables || calendars);
    FraXqrq->setVisible(shown);
    if (!shown)
        return;
    if (w.item() == Item::Timetables) {
        const int k = static_cast<int>(w.kind());
        // Where the days stand depends on both the kind's number and the arrangement. Kind 3 with
        // Pl 1 gives "首列", kind 4 with Pl 1 gives "首行", and with Pl 0 the two change places.
        FraXqrq->setTitle(
            (k <= 3 && w.Pl == 1) || (k >= 4 && w.Pl == 0) ? QStringLiteral("首列") : QStringLiteral("首行"));
        LstYrgs->hide();
        OptXqrq[0]->show();
        OptXqrq[1]->show();
        return;
    }
    FraXqrq->setTitle(QStringLiteral("月日格式"));
    LstYrgs->show();
    OptXqrq[0]->hide();
    OptXqrq[1]->hide();
    // A plan calendar offers two date forms, other calendars three. The test for exactly two
    // entries adds "最简" back after a plan calendar had cut the list, and keeps a full list from
    // getting it twice.
    if (w.table().calendar == output::CalendarKind::Plan) {
        LstYrgs->clear();
        LstYrgs->addItems({ QStringLiteral("×月×日"), QStringLiteral("×月×") });
        LstYrgs->setCurrentRow(0);
    } else if (LstYrgs->count() == 2)
        LstYrgs->addItem(QStringLiteral("最简"));
}

void DykbFormatPage::build(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    // Fills a frame with one radio button per caption and stores each in the array at the
    // caption's position, so the array needs at least as many places as there are captions.
    // Buttons of one parent exclude one another, so each frame is a group of its own.
    auto options = [](QGroupBox* f, auto& array, const char* base,
                       std::initializer_list<const char16_t*> captions, bool across = true) {
        QBoxLayout* l = across ? static_cast<QBoxLayout*>(new QHBoxLayout(f)) : new QVBoxLayout(f);
        l->setContentsMargins(3, 1, 3, 1);
        l->setSpacing(2);
        int i = 0;
        for (const char16_t* c : captions) {
            // The object name carries the index in brackets, as in "OptPl(0)" and "OptPl(1)".
            const QByteArray name = QByteArray(base) + "(" + QByteArray::number(i) + ")";
            array[static_cast<std::size_t>(i)] = opt(f, name.constData(), c);
            l->addWidget(array[static_cast<std::size_t>(i)]);
            ++i;
        }
        // The first option is the start choice; the frames whose start is another one choose it
        // right after this helper returns.
        array[0]->setChecked(true);
    };
    FraPlfs = frame(page, "FraPlfs", u"课表排列方式");
    options(FraPlfs, OptPl, "OptPl", { u"竖（列星期行节次）", u"横（行星期列节次）" }, false);

    FraXqrq = frame(page, "FraXqrq", u"首列");
    options(FraXqrq, OptXqrq, "OptXqrq", { u"星期", u"连续日期（排寒暑假课表）" }, false);
    OptXqrq[0]->setToolTip(u16(u"排平时课表用"));
    OptXqrq[1]->setToolTip(u16(u"排假期课表用"));
    LstYrgs = new QListWidget(FraXqrq);
    LstYrgs->setObjectName(QStringLiteral("LstYrgs"));
    LstYrgs->addItems({ u16(u"×月×日"), u16(u"×月×"), u16(u"最简") });
    // Room for three lines of text and for the longest entry, measured in the window's font so
    // that the list fits whatever font size is in use.
    LstYrgs->setFixedHeight(3 * QFontMetrics(w.widget().font()).height() + 6);
    LstYrgs->setFixedWidth(QFontMetrics(w.widget().font()).horizontalAdvance(u16(u"×月×日")) + 12);
    // The frame starts in its timetable form; Slkxsyc swaps the list in for calendars.
    LstYrgs->hide();
    static_cast<QBoxLayout*>(FraXqrq->layout())->addWidget(LstYrgs);
    FraXqm = frame(page, "FraXqm", u"星期名");
    options(FraXqm, OptXqm, "OptXqm", { u"Ｘ", u"周Ｘ", u"星期Ｘ" });
    OptXqm[2]->setChecked(true);
    FraSzbqj = frame(page, "FraSzbqj", u"数字用");
    options(FraSzbqj, OptSzbqj, "OptSzbqj", { u"半角", u"全角" });
    OptSzbqj[1]->setChecked(true);

    FraBjm = frame(page, "FraBjm", u"班级名");
    options(FraBjm, OptBjm, "OptBjm", { u"简称", u"名称" });
    OptBjm[1]->setChecked(true);
    FraKcm = frame(page, "FraKcm", u"课程名");
    options(FraKcm, OptKcm, "OptKcm", { u"1字简称", u"名称" });
    OptKcm[1]->setChecked(true);
    FraJsm = frame(page, "FraJsm", u"教师名");
    options(FraJsm, OptJsm, "OptJsm", { u"姓名", u"1字简称", u"2字简称" });
    FraJshim = frame(page, "FraJshim", u"教室名");
    options(FraJshim, OptJshim, "OptJshim", { u"简称", u"名称" });
    OptJshim[1]->setChecked(true);
    ChkTh = chk(page, "ChkTh", u"格内课程教师同行");
    ChkSclzxmkg = chk(page, "ChkSclzxmkg", u"删两字姓名中空格");
    ChkSclzxmkg->hide();

    LblDqfs[0] = label(page, "LblDqfs(0)", u"格　　内水平对齐");
    CmbDqfs[0] = combo(
        page, "CmbDqfs(0)", { u16(u"靠左"), u16(u"居中"), u16(u"靠右"), u16(u"两端对齐"), u16(u"分散对齐") });
    LblDqfs[1] = label(page, "LblDqfs(1)", u"格　　内竖直对齐");
    CmbDqfs[1]
        = combo(page, "CmbDqfs(1)", { u16(u"居中"), u16(u"靠下"), u16(u"两端对齐"), u16(u"分散对齐") });
    // The captions stand on two lines four characters wide beside their lists, "格　　内" above "水平对齐":
    // on one line their blanks split the words.
    for (QLabel* l : LblDqfs) {
        l->setWordWrap(true);
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("格　　内")) + 2);
        // The height of wrapped text depends on the width, so it is asked for only after the width
        // is fixed. As a minimum it keeps a low window from cutting off the second line.
        l->setMinimumHeight(l->heightForWidth(l->width()));
    }
    QGroupBox* fill = fillColour().build(page);
    FraMzksxq = frame(page, "FraMzksxq", u"每周星期");
    Label11 = label(FraMzksxq, "Label11", u"开始");
    // Empty until Bwjslszj fills it with weekdays or column numbers.
    CmbMzksxq = combo(FraMzksxq, "CmbMzksxq", {}, true);
    {
        auto* h = new QHBoxLayout(FraMzksxq);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(Label11);
        h->addWidget(CmbMzksxq);
    }
    FraMzksxq->hide();
    LblMlkd = label(page, "LblMlkd", u"末列字数");
    CmbMlzs = combo(page, "CmbMlzs", numbers(2, 20));
    LblMlkd->hide();
    CmbMlzs->hide();
    LblXslzc = label(page, "LblXslzc", u"周次");
    CmbXslzc = combo(page, "CmbXslzc", numbers(1, 30));
    LblXslzc->hide();
    CmbXslzc->hide();

    const DykbTextSizesPart::Frames sizes = textSizes().build(page);
    // Remembered because arrangeForOutputMethod moves this frame between two columns.
    Columns.widthFrame = sizes.columnWidth;
    FraKbfbfs = frame(page, "FraKbfbfs", u"课表分布方式");
    CmbKbfbfs = combo(FraKbfbfs, "CmbKbfbfs",
        { u16(u"全部课表在一张工作表"), u16(u"一张课表是一张工作表"), u16(u"一张课表是一个工作簿文件") });
    vbox(FraKbfbfs)->addWidget(CmbKbfbfs);
    FraKbfbfs->hide();
    CmdFzgs = new QPushButton(u16(u"复制格式"), page);
    CmdFzgs->setObjectName(QStringLiteral("CmdFzgs"));
    CmdFzgs->setToolTip(u16(u"把用户指定的一排Excel表格的格式复制给全部表格"));
    CmdFzgs->hide();

    Columns.findFrame = findReplace().build(page);
    // The widest choices (the weekday's and the teacher's names) stand with the spreadsheet's distribution
    // in the last column of the format but one; the find-and-replace frame stands last, or under them in a
    // narrow window (fitColumns).
    column(cols, { FraPlfs, FraXqrq });
    column(cols, { FraBjm, FraKcm, FraJshim });
    column(cols, { FraSzbqj, ChkSclzxmkg, FraMzksxq, ChkTh, CmdFzgs });
    Columns.align = column(cols,
        { row(page, { LblDqfs[0], CmbDqfs[0] }), row(page, { LblDqfs[1], CmbDqfs[1] }), fill,
            row(page, { LblMlkd, CmbMlzs }), row(page, { LblXslzc, CmbXslzc }), sizes.columnWidth });
    Columns.sizes = column(cols, { sizes.rowHeight });
    Columns.names = column(cols, { FraXqm, FraJsm, FraKbfbfs });
    Columns.th = column(cols, { Columns.findFrame }, 1);
    // The row and the columns are kept so that fitColumns and arrangeForOutputMethod can move
    // single frames later without building the page again. Until they are set, fitColumns does
    // nothing.
    Columns.row = cols;
}

// Moves the find-and-replace frame between its own last column and the foot of the names column,
// by whether the page is wide enough for both side by side. The layouts themselves record the
// present place, so there is no separate flag to keep in step.
void DykbFormatPage::fitColumns(int pageWidth)
{
    if (!Columns.row || !Columns.names || !Columns.th || !Columns.findFrame)
        return;
    QWidget* th = Columns.findFrame;
    const bool ownColumn = Columns.th->indexOf(th) >= 0;
    // Frames may have been shown or hidden since the last layout pass; without this the row could
    // answer with a minimum size computed before that.
    Columns.row->invalidate();
    // A hidden frame takes no width. isVisibleTo asks about the frame within its parent, so the
    // answer holds even while the whole page is not on screen.
    const int frame = th->isVisibleTo(th->parentWidget()) ? th->minimumSizeHint().width() : 0;
    const int names = std::max({ FraXqm->minimumSizeHint().width(), FraJsm->minimumSizeHint().width(),
        FraKbfbfs->minimumSizeHint().width() });
    // The columns' width with the frame in its own column.
    const int wide = ownColumn ? Columns.row->minimumSize().width()
                               : Columns.row->minimumSize().width() - std::max(names, frame) + names + frame
            + Columns.row->spacing();
    const bool fits = wide <= pageWidth;
    // The frame already stands where it belongs, so the layout is left untouched on most resizes
    // of the window.
    if (fits == ownColumn)
        return;
    if (fits) {
        Columns.names->removeWidget(th);
        Columns.th->insertWidget(0, th);
    } else {
        Columns.th->removeWidget(th);
        Columns.names->insertWidget(Columns.names->count() - 1, th); // before the column's closing stretch
    }
}

// Brings the page in line with export or own printing after a change of method. The parts go
// first; then the column width frame, the last column's width, the digits and the week box follow.
// Export leaves early, so what comes after its block is for own printing alone.
void DykbFormatPage::arrangeForOutputMethod()
{
    const bool worksheets = gOutputToExcel == 1;
    const bool advanced = gInterfaceLevel == 1;
    findReplace().arrangeForOutputMethod();
    fillColour().arrangeForOutputMethod();
    // The column width under the row height in export (the alignment lists and the back colour fill their
    // column), under the one alignment list in own printing (no column more for it).
    QVBoxLayout* sizes = worksheets ? Columns.sizes : Columns.align;
    // The frame moves only if the target column does not hold it yet, so calling this twice for
    // one method changes nothing the second time.
    if (sizes->indexOf(Columns.widthFrame) < 0) {
        (worksheets ? Columns.align : Columns.sizes)->removeWidget(Columns.widthFrame);
        sizes->insertWidget(sizes->count() - 1, Columns.widthFrame); // before the column's closing stretch
    }
    // The last column's width: report tables in both methods, the calendars in own printing only.
    LblMlkd->setVisible(w.table().lastColumnBox || (!worksheets && w.table().isCalendar()));
    // The list follows its caption. isVisibleTo gives the caption's own state even when the page
    // is not on screen, where isVisible would say false.
    CmbMlzs->setVisible(LblMlkd->isVisibleTo(LblMlkd->parentWidget()));
    if (worksheets) {
        // Undoes the lock that own printing puts on the digit choice below. The choice itself
        // stays at full width until the user changes it.
        FraSzbqj->setEnabled(true);
        if (w.item() == Item::Timetables && w.kind() == Kind::Teacher)
            textSizes().showComputedRowHeight();
        LblXslzc->hide();
        CmbXslzc->hide();
        return;
    }
    // Own printing always uses full-width digits.
    OptSzbqj[1]->setChecked(true);
    FraSzbqj->setEnabled(false);
    // The week box of a plan calendar is offered at the advanced level only.
    if (!advanced)
        return;
    if (w.table().calendar == output::CalendarKind::Plan)
        w.itemChoice().showWeekBox(); // the weeks of the range, from the first
}

// ---- Handlers ---------------------------------------------------------------------------------------------

namespace {

// Print format fields are strings, so each handler writes its index through this.
QString fieldIndex(int i)
{
    return NumberText(i);
}

} // namespace

void DykbFormatPage::connectHandlers()
{
    // The digit width, the blanks in two-character names and the distribution over worksheets get
    // no handler here: readInto takes their state from the controls when the options are gathered.
    const windows::Guard& g = w.guard();
    auto options = [&g](const auto& buttons, auto handler) {
        // Each connection holds its own copy of the handler and the index, because it lives on
        // after this function's locals are gone. The handler so learns which member of the array
        // was used.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            g.onClick(buttons[i], [handler, i] { handler(static_cast<int>(i)); });
    };
    options(OptPl, [this](int i) { OptPl_Click(i); });
    options(OptXqm, [this](int i) { OptXqm_Click(i); });
    options(OptXqrq, [this](int i) { OptXqrq_Click(i); });
    options(OptBjm, [this](int i) { OptBjm_Click(i); });
    options(OptKcm, [this](int i) { OptKcm_Click(i); });
    options(OptJsm, [this](int i) { OptJsm_Click(i); });
    options(OptJshim, [this](int i) { OptJshim_Click(i); });
    options(CmbDqfs, [this](int i) { CmbDqfs_Click(i); });
    g.onClick(LstYrgs, [this] { LstYrgs_Click(); });
    textSizes().connectHandlers();
    g.onClick(ChkTh, [this] { ChkTh_Click(); });
    g.onClick(CmbMzksxq, [this] { CmbMzksxq_Click(); });
    g.onClick(CmbMlzs, [this] { CmbMlzs_Click(); });
    fillColour().connectHandlers();
    g.onClick(CmbXslzc, [this] { CmbXslzc_Click(); });
    g.connect(CmdFzgs, &QPushButton::clicked, [this] { CmdFzgs_Click(); });
}

// Stores the arrangement, then runs again the rules of the other pages and parts that depend on
// it: attachments, lists, day periods, paper and text sizes.
void DykbFormatPage::OptPl_Click(int i)
{
    if (gOperationMode != u"年历" && gOperationMode != u"校历") {
        // For the kinds up to the subject overview the horizontal arrangement has a weekday per
        // row, so the days stand in the first column. The later kinds have a teacher, room or
        // class there, or their days stand in the first column when the arrangement is vertical.
        const bool firstColumn = w.kind() <= Kind::SubjectOverview ? i == 1 : i == 0;
        FraXqrq->setTitle(firstColumn ? QStringLiteral("首列") : QStringLiteral("首行"));
    }
    // Set before the steps below, since Slkxsyc reads it to title the frame of the first column.
    w.Pl = i;
    output::OptPl_Click(w.options(), w.view()); // field 17 and the tables per row
    w.attachments().Jhjxsycyxjz();
    w.itemLists().Yktjxsycyxjz();
    w.dayPeriods().Wbxs();
    w.paper().Mypsmpzsxsyc();
    textSizes().Zwhgkxsyc();
    Slkxsyc();
    w.toolbarButton(2)->setEnabled(false);
    // The computed row height and column width belong to export, and turning the table round
    // changes what they are computed from.
    if (gOutputToExcel != 0)
        textSizes().showComputedSizes();
    // Rows after periods exist only in vertical class timetables.
    if (i == 1)
        w.attachments().clearAfterPeriodRows();
}

void DykbFormatPage::OptXqm_Click(int i)
{
    output::printSetting(w.HXmkb(), 11) = fieldIndex(i);
    w.toolbarButton(2)->setEnabled(false);
}

// Choosing dates opens the calendar window for the range and hides the weekday names, which a
// column of dates has no use for. Going back to weekdays closes that window, and the names return
// at the advanced level only.
void DykbFormatPage::OptXqrq_Click(int i)
{
    textSizes().Zwhgkxsyc();
    if (i == 1) {
        // The dates of the first column come from the date window's range (the model's range without it).
        changes::ShowCalendarWindow();
        FraXqm->hide();
    } else {
        changes::UnloadCalendarWindow();
        FraXqm->setVisible(gInterfaceLevel == 1);
    }
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::LstYrgs_Click()
{
    const int chosen = LstYrgs->currentRow();
    // With no row chosen the list answers -1, which is stored as 0, the first form.
    output::printSetting(w.HXmkb(), 53) = fieldIndex(std::max(0, chosen));
    // The first form "×月×日" is one character longer than "×月×". With it chosen, entry 6 of the
    // last column's width moves on to entry 7, provided the list has an eighth entry; other widths
    // stay as they are.
    if (CmbMlzs->currentIndex() == 6 && chosen == 0 && CmbMlzs->count() > 7)
        CmbMlzs->setCurrentIndex(7);
}

// Besides storing the choice this recomputes the printed width of a class name, on which the
// entries for the last column's width depend.
void DykbFormatPage::OptBjm_Click(int i)
{
    output::printSetting(w.HXmkb(), 19) = fieldIndex(i);
    w.Bjm = i;
    gPrintClassNameWidth = output::printClassNameWidth(i, gSchoolType, gClassNameWidth);
    if (w.table().lastColumnBox) {
        // The position in the list is carried over, not the text, so the same position can stand
        // for another width afterwards. No choice counts as position 0.
        const int was = std::max(0, CmbMlzs->currentIndex());
        {
            const QSignalBlocker quiet(CmbMlzs);
            CmbMlzs->clear();
            CmbMlzs->addItems(output::lastColumnEntries(gPrintClassNameWidth));
            // Taken back to no choice while signals are blocked, so that the choice below is a
            // change even for entry 0 and runs CmbMlzs_Click, which stores it.
            CmbMlzs->setCurrentIndex(-1);
        }
        // A shorter new list gets its last entry: position 10 of a list that now has eight entries
        // becomes 7.
        CmbMlzs->setCurrentIndex(std::min(was, CmbMlzs->count() - 1));
    }
    if (w.item() == Item::Timetables && i == 0)
        Czxd27(QStringLiteral("班级"));
}

void DykbFormatPage::OptKcm_Click(int i)
{
    output::printSetting(w.HXmkb(), 20) = fieldIndex(i);
    w.toolbarButton(2)->setEnabled(false);
    w.Kcm = i;
    if (i == 1) {
        gPrintCourseNameWidth = gCourseNameWidth;
        // In the vertical arrangement full course names bring the weekday form "周Ｘ" with them.
        // Going back to the short course name does not restore the earlier weekday form.
        if (w.Pl == 0)
            OptXqm[1]->setChecked(true);
    } else {
        gPrintCourseNameWidth = gCourseShortNameLength;
        // Short course and short teacher name together tick the same-line box. OptJsm_Click makes
        // the matching test, so it works whichever of the two is chosen last.
        if ((w.kind() == Kind::Class || w.kind() == Kind::SchoolOverview) && OptJsm[1]->isChecked())
            ChkTh->setChecked(true);
    }
    // The tip about short names comes up only for the short choice, and not for the subject
    // overview.
    if (w.item() == Item::Timetables && w.kind() != Kind::SubjectOverview && i == 0)
        Czxd27(QStringLiteral("课程"));
}

// The three buttons have different meanings by table. Record tables and day calendars keep the
// choice in field 53 and leave the printed width of teacher names alone; all other tables use
// field 18 and set that width.
void DykbFormatPage::OptJsm_Click(int i)
{
    const int kind = w.HXmkb();
    if (w.table().isRecordTable()) {
        // The third option works like the second in a record table, so Jsm becomes 1 for it. Field
        // 53 still gets the button's own index 2, from which showStored can choose the same button
        // again.
        w.Jsm = i == 2 ? 1 : i;
        output::printSetting(kind, 53) = fieldIndex(i);
    } else if (w.table().isDayCalendar()) {
        w.Jsm = i;
        output::printSetting(kind, 53) = fieldIndex(i);
    } else {
        w.Jsm = i;
        // The printed width follows the choice: one character, two characters, or the school's own
        // width for full names.
        if (i == 1) {
            gPrintTeacherNameWidth = 1;
            // The counterpart of the test in OptKcm_Click, for the case that the teacher's short
            // name is chosen after the course's.
            if ((w.kind() == Kind::Class || w.kind() == Kind::SchoolOverview) && OptKcm[0]->isChecked())
                ChkTh->setChecked(true);
        } else if (i == 2)
            gPrintTeacherNameWidth = 2;
        else
            gPrintTeacherNameWidth = gTeacherNameWidth;
        output::printSetting(kind, 18) = fieldIndex(i);
        if (w.item() == Item::Timetables && w.kind() <= Kind::SchoolOverview && (w.Jsm == 1 || w.Jsm == 2))
            Czxd27(QStringLiteral("教师"));
    }
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::OptJshim_Click(int i)
{
    output::printSetting(w.HXmkb(), 21) = fieldIndex(i);
    w.toolbarButton(2)->setEnabled(false);
    w.Jshim = i;
    gPrintRoomNameWidth = i == 1 ? gRoomNameWidth : gRoomShortNameWidth;
    if (w.item() == Item::Timetables && w.kind() <= Kind::SchoolOverview && i == 0)
        Czxd27(QStringLiteral("教室"));
}

void DykbFormatPage::ChkTh_Click()
{
    // The box is also ticked and cleared by the window's own steps; with user events off these
    // must not write field 25. Such callers set w.Th themselves.
    if (!gUserEventsEnabled)
        return;
    w.Th = ChkTh->isChecked() ? 1 : 0;
    output::printSetting(w.HXmkb(), 25) = fieldIndex(w.Th);
    // Two names on one line need fewer lines but more width than two lines, so both sizes are
    // computed again.
    textSizes().showComputedSizes();
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbMzksxq_Click()
{
    // The meaning of the index depends on how Bwjslszj filled the list: a weekday number for
    // calendars, the number of columns plus two for class timetables.
    output::printSetting(w.HXmkb(), 15) = fieldIndex(CmbMzksxq->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbMlzs_Click()
{
    // The entry's position is kept, not the width in characters, so the field is only meaningful
    // together with the list that the table offers.
    output::printSetting(w.HXmkb(), 30) = fieldIndex(CmbMlzs->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbDqfs_Click(int i)
{
    w.toolbarButton(2)->setEnabled(false);
    // List 0 is the horizontal alignment in field 33, list 1 the vertical one in field 34.
    output::printSetting(w.HXmkb(), i == 0 ? 33 : 34)
        = fieldIndex(CmbDqfs[static_cast<std::size_t>(i)]->currentIndex());
}

// Shows the tip about short names, worded for what is given, such as "班级" or "教师". The toolbar
// button is disabled only when showTip returns true.
void DykbFormatPage::Czxd27(const QString& what)
{
    if (windows::showTip(27, output::shortNameTip(what), w.wizardTipLeftTwips(), 90, 4600, 1620, &w.widget()))
        w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbXslzc_Click()
{
    // Only a plan calendar takes its week from this box; for other tables a change of the list
    // must not overwrite field 6.
    if (w.table().calendar != output::CalendarKind::Plan)
        return;
    output::printSetting(w.HXmkb(), 6) = fieldIndex(CmbXslzc->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
}

// ---- What the window's steps ask of the page
// ----------------------------------------------------------------

namespace {

// Field f of kind k's print format, and its whole number.
QString& formatRow(int k, int f)
{
    return output::printSetting(k, f);
}

int formatRowNumber(int k, int f)
{
    // The limit of 1048576 lies far above any option index, so in practice it leaves the stored
    // number as it is. The buttons are chosen from the field separately.
    return entryInField(formatRow(k, f), 1 << 20);
}

} // namespace

// The limits come from the lists' present entries, so this has to run after the lists are filled
// for the current table.
void DykbFormatPage::limitsForFormatCheck(output::PrintFormatCheckContext& c) const
{
    c.lastXslzc = lastEntryOf(CmbXslzc);
    c.lastMzksxq = lastEntryOf(CmbMzksxq);
    c.lastMlzs = lastEntryOf(CmbMlzs);
    c.lastDqfs0 = lastEntryOf(CmbDqfs[0]);
    c.lastDqfs1 = lastEntryOf(CmbDqfs[1]);
    fillColour().limitsForFormatCheck(c);
}

// Loads a kind's print format into the controls one group of fields per call, so that the window
// can put its own steps between the groups. Choosing an option or entry that differs from the
// present one may run its handler, which is why the host's values are set here as well.
void DykbFormatPage::showStored(int k, FormatRows rows)
{
    switch (rows) {
    case FormatRows::Week:
        CmbXslzc->setCurrentIndex(entryInField(formatRow(k, 6), lastEntryOf(CmbXslzc)));
        return;
    case FormatRows::Names:
        chooseOptionInField(OptXqm, formatRow(k, 11));
        CmbMzksxq->setCurrentIndex(entryInField(formatRow(k, 15), lastEntryOf(CmbMzksxq)));
        chooseOptionInField(OptPl, formatRow(k, 17));
        // Taken from the button that ended up checked, not from the field, so that Pl is 0 or 1
        // whatever the field held.
        w.Pl = OptPl[1]->isChecked() ? 1 : 0;
        // Record tables use these buttons for something other than teacher names, and their choice
        // comes from field 53 in the step for row height and colours. Field 18 must not choose a
        // button for them.
        if (!w.table().isRecordTable() && !w.table().fixedTeacherNames) {
            w.Jsm = formatRowNumber(k, 18);
            chooseOptionInField(OptJsm, formatRow(k, 18));
        }
        w.Bjm = formatRowNumber(k, 19);
        chooseOptionInField(OptBjm, formatRow(k, 19));
        w.Kcm = formatRowNumber(k, 20);
        chooseOptionInField(OptKcm, formatRow(k, 20));
        w.Jshim = formatRowNumber(k, 21);
        chooseOptionInField(OptJshim, formatRow(k, 21));
        return;
    case FormatRows::TableLines:
        w.Th = formatRowNumber(k, 25);
        // Only the exact value 1 ticks the box.
        ChkTh->setChecked(w.Th == 1);
        // A year calendar ignores field 30 and takes entry 6, or the last entry where the list is
        // shorter. Tables without this width leave the list as it is.
        if (w.table().lastColumnBox || w.table().isCalendar())
            CmbMlzs->setCurrentIndex(w.table().calendar == output::CalendarKind::Year
                    ? std::min(6, lastEntryOf(CmbMlzs))
                    : entryInField(formatRow(k, 30), lastEntryOf(CmbMlzs)));
        CmbDqfs[0]->setCurrentIndex(entryInField(formatRow(k, 33), lastEntryOf(CmbDqfs[0])));
        CmbDqfs[1]->setCurrentIndex(entryInField(formatRow(k, 34), lastEntryOf(CmbDqfs[1])));
        return;
    case FormatRows::RowHeightAndColours:
        textSizes().showStoredRowHeight(k);
        // The other half of the exception made under Names: here the record table's choice is read
        // from the field that OptJsm_Click writes for it.
        if (w.table().isRecordTable())
            chooseOptionInField(OptJsm, formatRow(k, 53));
        fillColour().showStored(k);
        return;
    case FormatRows::ColumnWidth:
        textSizes().showStoredColumnWidth(k);
        return;
    }
}

void DykbFormatPage::prepareForSchool()
{
    // The caption gives the school's own length of a short course name: a length of 2 reads "2字简称"
    // in place of the "1字简称" set by build.
    OptKcm[0]->setText(NumberText(gCourseShortNameLength) + QStringLiteral("字简称"));
    fillColour().prepareForSchool();
    LstYrgs->setCurrentRow(0);
}

void DykbFormatPage::showDigitChoice(bool shown)
{
    FraSzbqj->setVisible(shown);
}

void DykbFormatPage::showCaptionsForKind(Kind k)
{
    // The box names what shares a cell with the course: the teacher in class, school and blank
    // timetables, the class in the others.
    ChkTh->setText(k == Kind::Class || k == Kind::SchoolOverview || k == Kind::Blank
            ? QStringLiteral("格内课程教师同行")
            : QStringLiteral("格内课程班级同行"));
    // Relies on the order of the kinds: the teacher, room and school overviews must stand next to
    // one another in the enumeration. They have a teacher, room or class on the other side of the
    // table in place of the weekday, so a teacher overview reads "横（行教师列节次）".
    if (k >= Kind::TeacherOverview && k <= Kind::SchoolOverview) {
        const QString what = k == Kind::TeacherOverview
            ? QStringLiteral("教师")
            : (k == Kind::RoomOverview ? QStringLiteral("教室") : QStringLiteral("班级"));
        OptPl[1]->setText(QStringLiteral("横（行") + what + QStringLiteral("列节次）"));
        OptPl[0]->setText(QStringLiteral("竖（行节次列") + what + QStringLiteral("）"));
    } else {
        OptPl[1]->setText(QStringLiteral("横（行星期列节次）"));
        OptPl[0]->setText(QStringLiteral("竖（行节次列星期）"));
    }
}

void DykbFormatPage::showArrangement()
{
    FraPlfs->show();
}

void DykbFormatPage::allowShortClassNames(bool allowed)
{
    FraBjm->setEnabled(allowed);
}

void DykbFormatPage::hideClassNames()
{
    FraBjm->hide();
}

void DykbFormatPage::showCourseNames(bool shown)
{
    FraKcm->setVisible(shown);
}

void DykbFormatPage::showRoomNames(bool shown)
{
    FraJshim->setVisible(shown);
}

// For tables that are not timetables the captions name no weekday or period, since their rows and
// columns hold other things.
void DykbFormatPage::showArrangementCaptions(bool timetables)
{
    if (!timetables) {
        FraPlfs->setTitle(QStringLiteral("表格排列方式"));
        OptPl[1]->setText(QStringLiteral("横"));
        OptPl[0]->setText(QStringLiteral("竖"));
        return;
    }
    FraPlfs->setTitle(QStringLiteral("课表排列方式"));
    OptPl[1]->setText(QStringLiteral("横（行星期列节次）"));
    OptPl[0]->setText(QStringLiteral("竖（列星期行节次）"));
}

void DykbFormatPage::showArrangementOfWholeTable(bool wholeTable)
{
    // Leaving the whole-table state turns only the colour back. The timetable captions have to be
    // set again by showArrangementCaptions or showCaptionsForKind.
    if (wholeTable)
        showArrangementCaptions(false);
    // The caption in dark blue tells that the arrangement is of the whole table, not of a timetable.
    platform::setStyleSheetIfChanged(FraPlfs,
        wholeTable ? QStringLiteral("QGroupBox::title { color: #0000C0; }")
                   : QStringLiteral("QGroupBox::title { color: black; }"));
}

void DykbFormatPage::showArrangementOfTable(const QString& across, const QString& down)
{
    FraPlfs->show();
    // The vertical arrangement is chosen anew so that OptPl_Click runs for this table even if it
    // was already checked; field 17 and the dependent rules then fit the table.
    chooseAgain(OptPl[0]);
    OptPl[1]->setText(QStringLiteral("横（") + across + QStringLiteral("）"));
    OptPl[0]->setText(QStringLiteral("竖（") + down + QStringLiteral("）"));
}

// Each bit of `frames` shows one frame and a missing bit hides nothing, so frames from an earlier
// table must be hidden beforehand. Room names also need at least one room in the school, whatever
// the bit says.
void DykbFormatPage::showTableNameFrames(unsigned frames)
{
    if (frames & output::kClassNames)
        FraBjm->show();
    if (frames & output::kCourseNames)
        FraKcm->show();
    if (frames & output::kTeacherNames)
        FraJsm->show();
    if ((frames & output::kRoomNames) && gRoomCount > 0) {
        FraJshim->show();
        FraJshim->setEnabled(true);
    }
}

void DykbFormatPage::showTimetableNameFrames()
{
    FraKcm->show();
    FraBjm->show();
    FraJshim->setVisible(gRoomCount > 0);
}

// Lends the three teacher name buttons to a choice of date form: 0 with the year, 1 without it,
// the third hidden. An index of 3 or more keeps the present choice. showTeacherNameChoice gives
// the buttons their usual captions back.
void DykbFormatPage::showNamesAsDates(int dates)
{
    FraJsm->setTitle(QStringLiteral("日期"));
    if (dates < static_cast<int>(OptJsm.size()))
        chooseAgain(OptJsm[static_cast<std::size_t>(dates)]);
    OptJsm[1]->setText(QStringLiteral("月-日"));
    OptJsm[2]->hide();
    OptJsm[0]->setText(QStringLiteral("年-月-日"));
}

// Only the captions and the third button are restored; whichever button was checked as a date form
// stays checked as a teacher name.
void DykbFormatPage::showTeacherNameChoice()
{
    FraJsm->setTitle(QStringLiteral("教师名"));
    OptJsm[1]->setText(QStringLiteral("1字简称"));
    OptJsm[2]->show();
    OptJsm[0]->setText(QStringLiteral("姓名"));
}

void DykbFormatPage::showLastColumn(bool shown)
{
    LblMlkd->setVisible(shown);
    CmbMlzs->setVisible(shown);
}

void DykbFormatPage::showWeekNumber(bool shown)
{
    CmbXslzc->setVisible(shown);
    LblXslzc->setVisible(shown);
}

void DykbFormatPage::chooseFirstWeekNumber()
{
    // An empty list has no entry 0 to choose.
    if (CmbXslzc->count() > 0)
        CmbXslzc->setCurrentIndex(0);
}

bool DykbFormatPage::weekNumberShown() const
{
    // isHidden tells whether the box itself was hidden, so the answer is right even while another
    // page covers this one.
    return !CmbXslzc->isHidden();
}

void DykbFormatPage::showFirstWeekdayChoice(bool shown)
{
    FraMzksxq->setVisible(shown);
}

int DykbFormatPage::chosenFirstWeekday() const
{
    // The index equals the weekday number only while Bwjslszj has filled the list for a calendar.
    // It is -1 when nothing is chosen.
    return CmbMzksxq->currentIndex();
}

bool DykbFormatPage::datesInFirstColumn() const
{
    return OptXqrq[1]->isChecked();
}

void DykbFormatPage::chooseFullCourseNames()
{
    // If the short name was chosen, this change can run OptKcm_Click, which also stores field 20
    // and sets the printed width of course names.
    OptKcm[1]->setChecked(true);
}

void DykbFormatPage::offerCourseNames()
{
    FraKcm->setEnabled(true);
}

void DykbFormatPage::chooseFullNamesWithRooms()
{
    OptKcm[1]->setChecked(true);
    FraKcm->setEnabled(true);
    OptBjm[1]->setChecked(true);
    FraJshim->setEnabled(true);
    OptJshim[1]->setChecked(true);
    // Choosing and enabling above does not show the frame by itself: it needs rooms in the school
    // and the advanced level.
    FraJshim->setVisible(gRoomCount > 0 && gInterfaceLevel == 1);
}

void DykbFormatPage::chooseFullTeacherNames()
{
    OptJsm[0]->setChecked(true);
}

void DykbFormatPage::keepFullNamesOnly()
{
    // In each pair the full name is chosen first and the frame hidden after it. Hidden buttons
    // still count in readInto, so a short name left chosen would go on working with no way to see
    // or change it.
    OptBjm[1]->setChecked(true);
    FraBjm->hide();
    OptKcm[1]->setChecked(true);
    FraKcm->hide();
    OptJsm[0]->setChecked(true);
    FraJsm->hide();
    OptJshim[1]->setChecked(true);
    FraJshim->hide();
    FraXqm->hide();
}

void DykbFormatPage::showNameFrames(bool courseNames)
{
    FraBjm->show();
    FraKcm->setVisible(courseNames);
    FraJsm->show();
    FraJshim->setVisible(gRoomCount > 0);
    FraXqm->show();
}

void DykbFormatPage::showStoredClassTimetableNames(int k)
{
    // A stored index outside the two buttons is brought to the nearer one, 5 to 1 and -1 to 0,
    // before it is used to pick from the array.
    OptBjm[static_cast<std::size_t>(std::clamp(storedIndex(k, 19), 0, 1))]->setChecked(true);
    OptKcm[static_cast<std::size_t>(std::clamp(storedIndex(k, 20), 0, 1))]->setChecked(true);
    FraKcm->setVisible(gInterfaceLevel == 1);
    // Set before the tick, because ChkTh_Click does not copy the box into Th while user events are
    // off.
    w.Th = std::clamp(storedIndex(k, 25), 0, 1);
    ChkTh->setChecked(w.Th == 1);
}

void DykbFormatPage::showFirstColumnFrame(bool shown)
{
    FraXqrq->setVisible(shown);
}

void DykbFormatPage::showSameLine()
{
    // The box first takes over Th, then Thxsyc judges whether the table allows it; in the other
    // order a Th that the rule has just cleared could not be told from the box's old tick.
    ChkTh->setChecked(w.Th == 1);
    Thxsyc();
}

void DykbFormatPage::offerRoomNames(bool rooms)
{
    FraJshim->setEnabled(rooms);
    FraJshim->setVisible(rooms && gInterfaceLevel == 1);
}

void DykbFormatPage::chooseFullRoomNames()
{
    OptJshim[1]->setChecked(true);
}

void DykbFormatPage::chooseArrangement(int index)
{
    // Any other index, such as -1 for no stored arrangement, leaves the choice as it is.
    if (index >= 0 && index < 2)
        OptPl[static_cast<std::size_t>(index)]->setChecked(true);
}

int DykbFormatPage::weekNumber() const
{
    // The week number is read from the entry's text and not from its index, which is one less in a
    // list that starts at 1. Without an entry the result is 0.
    return CmbXslzc->currentText().toInt();
}

void DykbFormatPage::offerLastColumnEntries(const QStringList& entries, int index)
{
    refillAndChoose(CmbMlzs, entries, index);
}

void DykbFormatPage::offerWeekNumbers(int weeks)
{
    // Zero or fewer weeks still give a list with week 1, so that there is an entry to choose.
    refillAndChoose(CmbXslzc, numbers(1, std::max(1, weeks)), 0);
}

void DykbFormatPage::showStoredWeekStart(int kind)
{
    // A negative stored index counts as 0. One beyond the list is ignored and not cut to the last
    // entry, which would name a different weekday.
    const int index = std::max(0, storedIndex(kind, 15));
    if (index < CmbMzksxq->count())
        CmbMzksxq->setCurrentIndex(index);
}

void DykbFormatPage::showStoredDayFormat(int kind)
{
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs an upper
    // bound that is not below the lower one.
    LstYrgs->setCurrentRow(std::clamp(storedIndex(kind, 53), 0, std::max(0, LstYrgs->count() - 1)));
}

bool DykbFormatPage::arrangementOffered() const
{
    // The option pages are disabled while a view runs: the choice counts as offered when neither its frame
    // nor its buttons are disabled or hidden themselves.
    const auto offered
        = [](const QWidget* b) { return b && !b->isHidden() && !b->testAttribute(Qt::WA_ForceDisabled); };
    // An arrangement without a caption counts as not offered, even if its button is shown and
    // enabled.
    return offered(FraPlfs) && offered(OptPl[0]) && offered(OptPl[1]) && !OptPl[0]->text().isEmpty()
        && !OptPl[1]->text().isEmpty();
}

// Copies the choices from the controls whether they are shown or not, so a rule that hides a frame
// has to leave a fitting choice in it.
void DykbFormatPage::readInto(output::PrintWindowState& s) const
{
    snapshotCheck(s.ChkTh, ChkTh);
    snapshotCheck(s.ChkSclzxmkg, ChkSclzxmkg);
    for (std::size_t i = 0; i < 2; ++i)
        snapshotCombo(s.CmbDqfs[i], CmbDqfs[i]);
    snapshotCombo(s.CmbMlzs, CmbMlzs);
    snapshotCombo(s.CmbMzksxq, CmbMzksxq);
    snapshotCombo(s.CmbXslzc, CmbXslzc);
    s.OptBjm = chosenOption(OptBjm);
    s.OptKcm = chosenOption(OptKcm);
    s.OptJsm = chosenOption(OptJsm);
    s.OptJshim = chosenOption(OptJshim);
    s.OptXqm = chosenOption(OptXqm);
    s.OptXqrq = chosenOption(OptXqrq);
    s.OptSzbqj = chosenOption(OptSzbqj);
    snapshotList(s.LstYrgs, LstYrgs);
    // No choice is passed on as 0, the first distribution.
    s.CmbKbfbfs = std::max(0, CmbKbfbfs->currentIndex());
}

void DykbFormatPage::centreCells()
{
    CmbDqfs[0]->setCurrentIndex(1); // "居中" of "靠左", "居中", …
    CmbDqfs[1]->setCurrentIndex(0); // "居中" of "居中", "靠下", …
}

void DykbFormatPage::showSameLineCaptionOf(const output::ViewRegistration& table)
{
    // A table without a caption of its own gets the one for course and teacher, so no caption of
    // an earlier table stays behind.
    ChkTh->setText(QString::fromUtf16(table.sameLineCaption ? table.sameLineCaption : u"格内课程教师同行"));
}

// ---- What the window's rules of a kind and of a table ask of the page -------------------------------------

void DykbFormatPage::hideArrangement()
{
    FraPlfs->hide();
}

void DykbFormatPage::showFramesForPlainTable(bool teacherNames)
{
    for (QWidget* c : std::initializer_list<QWidget*> { FraPlfs, FraKcm, FraBjm, FraJshim, FraXqm })
        c->hide();
    // The teacher names are the one name choice that a plain table may keep.
    FraJsm->setVisible(teacherNames);
}
