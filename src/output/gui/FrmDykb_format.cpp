// Page ③格式 of the print-and-export window: the arrangement of the tables, the first column, the names of
// weekdays, classes, courses, teachers and rooms, alignment, back colour, row height and column width, the
// find and replace frame; the rules that show or hide these controls.
#include "output/gui/FrmDykb_format.h"

#include "changes/CalendarWindowLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_itemchoice.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/layout/PageGeometry.h"
#include "output/state/LayoutOptions.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/TimetableFormatCopy.h"
#include "platform/Clock.h"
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

DykbFormatPage::DykbFormatPage(DykbHost& frame)
    : w(frame)
{
}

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

void DykbFormatPage::Bwjslszj()
{
    const bool teacherColumns = w.timetablesOf({ Kind::Class }) && w.Bwfjs == 1;
    const bool calendars = w.table().isCalendar();
    if ((!teacherColumns && !calendars) || gInterfaceLevel != 1) {
        CmbMzksxq->setEditText(QStringLiteral("0"));
        FraMzksxq->hide();
        return;
    }
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    CmbMzksxq->clear();
    if (calendars) {
        FraMzksxq->setTitle(QStringLiteral("星期开始"));
        Label11->show();
        for (int d = 0; d <= 6; ++d)
            CmbMzksxq->addItem(gDayNumerals.inBounds({ d }) ? gDayNumerals(d) : QString());
    } else {
        FraMzksxq->setTitle(QStringLiteral("表外教师列数增加"));
        Label11->hide();
        for (int n = -2; n <= 4; ++n)
            CmbMzksxq->addItem(QString::number(n));
        CmbMzksxq->setCurrentIndex(2);
    }
    gUserEventsEnabled = was;
    FraMzksxq->show();
}

void DykbFormatPage::Czthycxs()
{
    if (gInterfaceLevel != 1 || (gOutputToExcel == 1 && !w.timetablesOf({ Kind::Teacher }))) {
        FraTh->hide();
        return;
    }
    FraTh->show();
    if (gOutputToExcel == 1) {
        OptCz[1]->setChecked(true);
        OptCz[0]->setEnabled(false);
    } else {
        OptCz[0]->setEnabled(true);
        ChkGs->setEnabled(true);
        ChkGs->show();
    }
}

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

void DykbFormatPage::Bjjcbxyc()
{
    OptBjm[1]->setChecked(true);
    FraBjm->hide();
}

void DykbFormatPage::Thxsyc()
{
    const bool shown = w.table().sameLineCaption
        || (w.timetablesOf({ Kind::Class, Kind::SchoolOverview, Kind::Blank }) && w.Bnfjs == 1)
        || (w.timetablesOf(
                { Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview, Kind::Merged })
            && w.Bnfkc == 1 && w.Bnfbj == 1);
    if (!shown)
        w.Th = 0;
    showOrUntick(ChkTh, shown);
}

void DykbFormatPage::Bfthxsyc()
{
    const bool shown = w.timetablesOf({ Kind::Class }) && gOutputToExcel == 0 && ChkTsth->isChecked();
    OptCz[2]->setVisible(shown);
    if (shown)
        CmbThjs->setCurrentIndex(0);
}

void DykbFormatPage::Slkxsyc()
{
    const bool calendars = w.table().isCalendar();
    const bool shown = gInterfaceLevel == 1 && (w.item() == Item::Timetables || calendars);
    FraXqrq->setVisible(shown);
    if (!shown)
        return;
    if (w.item() == Item::Timetables) {
        const int k = static_cast<int>(w.kind());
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
    if (w.table().calendar == output::CalendarKind::Plan) {
        LstYrgs->clear();
        LstYrgs->addItems({ QStringLiteral("×月×日"), QStringLiteral("×月×") });
        LstYrgs->setCurrentRow(0);
    } else if (LstYrgs->count() == 2)
        LstYrgs->addItem(QStringLiteral("最简"));
}

void DykbFormatPage::Zwhgkxsyc()
{
    const bool consecutive = OptXqrq[1]->isChecked();
    const bool shown = gOutputToExcel == 1
        && ((w.weekTimetables() && (!consecutive || w.Pl == 0)) || w.table().isDayCalendar());
    FraZwhg->setVisible(shown);
    if (shown)
        TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
}

void DykbFormatPage::Zwlkkxsyc()
{
    const bool shown = w.item() == Item::Timetables;
    FraZwlk->setVisible(shown);
    if (shown)
        TxtZwlk->setText(NumberText(output::HLkmrz(w.options(), w.view())));
}

void DykbFormatPage::TxtZwlk_Change()
{
    output::printSetting(w.HXmkb(), 60) = TxtZwlk->text();
}

void DykbFormatPage::build(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    auto options = [](QGroupBox* f, auto& array, const char* base,
                       std::initializer_list<const char16_t*> captions, bool across = true) {
        QBoxLayout* l = across ? static_cast<QBoxLayout*>(new QHBoxLayout(f)) : new QVBoxLayout(f);
        l->setContentsMargins(3, 1, 3, 1);
        l->setSpacing(2);
        int i = 0;
        for (const char16_t* c : captions) {
            const QByteArray name = QByteArray(base) + "(" + QByteArray::number(i) + ")";
            array[static_cast<std::size_t>(i)] = opt(f, name.constData(), c);
            l->addWidget(array[static_cast<std::size_t>(i)]);
            ++i;
        }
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
    LstYrgs->setFixedHeight(3 * QFontMetrics(w.widget().font()).height() + 6);
    LstYrgs->setFixedWidth(QFontMetrics(w.widget().font()).horizontalAdvance(u16(u"×月×日")) + 12);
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
        l->setMinimumHeight(l->heightForWidth(l->width()));
    }
    FraDise = frame(page, "FraDise", u"底色");
    CmbDswz = combo(FraDise, "CmbDswz",
        { u16(u"整个课表"), u16(u"隔行"), u16(u"隔列"), u16(u"首行首列"), u16(u"非首行列"), u16(u"正课"),
            u16(u"补课") });
    CmbDise = combo(FraDise, "CmbDise",
        { u16(u"白"), u16(u"黄"), u16(u"绿"), u16(u"橙"), u16(u"红"), u16(u"蓝"), u16(u"紫"), u16(u"灰") });
    {
        auto* h = new QHBoxLayout(FraDise);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(CmbDswz);
        h->addWidget(CmbDise);
    }
    FraMzksxq = frame(page, "FraMzksxq", u"每周星期");
    Label11 = label(FraMzksxq, "Label11", u"开始");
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

    FraZwhg = frame(page, "FraZwhg", u"正文行高");
    OptZwhg[0] = opt(FraZwhg, "OptZwhg(0)", u"取默认值");
    OptZwhg[1] = opt(FraZwhg, "OptZwhg(1)", u"自定义值");
    OptZwhg[0]->setChecked(true);
    TxtZwhg = txt(FraZwhg, "TxtZwhg", 5);
    {
        // The default above, the own value with its box below: the page's columns fit a narrow window.
        QGridLayout* g = grid(FraZwhg);
        g->addWidget(OptZwhg[0], 0, 0);
        g->addWidget(OptZwhg[1], 1, 0);
        g->addWidget(TxtZwhg, 1, 1);
    }
    FraZwlk = frame(page, "FraZwlk", u"正文列宽(字数)");
    OptZwlk[0] = opt(FraZwlk, "OptZwlk(0)", u"取默认值");
    OptZwlk[1] = opt(FraZwlk, "OptZwlk(1)", u"自定义值");
    OptZwlk[0]->setChecked(true);
    TxtZwlk = txt(FraZwlk, "TxtZwlk", 5);
    {
        // The default above, the own value with its box below: the page's columns fit a narrow window.
        QGridLayout* g = grid(FraZwlk);
        g->addWidget(OptZwlk[0], 0, 0);
        g->addWidget(OptZwlk[1], 1, 0);
        g->addWidget(TxtZwlk, 1, 1);
    }
    FraKbfbfs = frame(page, "FraKbfbfs", u"课表分布方式");
    CmbKbfbfs = combo(FraKbfbfs, "CmbKbfbfs",
        { u16(u"全部课表在一张工作表"), u16(u"一张课表是一张工作表"), u16(u"一张课表是一个工作簿文件") });
    vbox(FraKbfbfs)->addWidget(CmbKbfbfs);
    FraKbfbfs->hide();
    CmdFzgs = new QPushButton(u16(u"复制格式"), page);
    CmdFzgs->setObjectName(QStringLiteral("CmdFzgs"));
    CmdFzgs->setToolTip(u16(u"把用户指定的一排Excel表格的格式复制给全部表格"));
    CmdFzgs->hide();

    FraTh = frame(page, "FraTh", u"查找和临时替换");
    LblTh[0] = label(FraTh, "LblTh(0)", u"查找内容");
    LblTh[1] = label(FraTh, "LblTh(1)", u"临时替换为");
    LblTh[2] = label(FraTh, "LblTh(2)", u"附加标题时不可以替换");
    LblTh[3] = label(FraTh, "LblTh(3)", u"替换节数");
    TxtCz[0] = txt(FraTh, "TxtCz(0)", 8);
    TxtCz[1] = txt(FraTh, "TxtCz(1)", 8);
    OptCz[0] = opt(FraTh, "OptCz(0)", u"逐个");
    OptCz[0]->setToolTip(u16(u"每按一次查找或替换一个"));
    OptCz[1] = opt(FraTh, "OptCz(1)", u"全部");
    OptCz[1]->setToolTip(u16(u"按查找按钮后查找或替换全部"));
    OptCz[2] = opt(FraTh, "OptCz(2)", u"部分");
    OptCz[1]->setChecked(true);
    OptCz[2]->hide();
    ChkTsth = chk(FraTh, "ChkTsth", u"同时替换");
    ChkTsth->setEnabled(false); // until a sought text is typed
    ChkGs = chk(FraTh, "ChkGs", u"改色");
    ChkGs->setChecked(true);
    CmbThjs = combo(FraTh, "CmbThjs", numbers(1, 12));
    CmdCz = new QPushButton(u16(u"查看后查找"), FraTh);
    CmdCz->setObjectName(QStringLiteral("CmdCz"));
    CmdCz->setToolTip(u16(u"按“查看”按钮后再按本按钮查找"));
    {
        QGridLayout* g = grid(FraTh);
        // The texts and their boxes, then the choices and the button a row each: the page's columns fit a
        // narrow window.
        g->addWidget(LblTh[0], 0, 0);
        g->addWidget(TxtCz[0], 0, 1);
        g->addWidget(LblTh[1], 1, 0);
        g->addWidget(TxtCz[1], 1, 1);
        g->addWidget(row(FraTh, { ChkTsth, ChkGs }), 2, 0, 1, 2);
        g->addWidget(row(FraTh, { OptCz[0], OptCz[1], OptCz[2], LblTh[3], CmbThjs }), 3, 0, 1, 2);
        g->addWidget(CmdCz, 4, 0, 1, 2, Qt::AlignLeft);
        g->addWidget(LblTh[2], 5, 0, 1, 2);
        LblTh[1]->hide();
        TxtCz[1]->hide();
        LblTh[2]->hide();
        LblTh[3]->hide();
        CmbThjs->hide();
    }
    // The widest choices (the weekday's and the teacher's names) stand with the spreadsheet's distribution
    // in the last column of the format but one; the find-and-replace frame stands last, or under them in a
    // narrow window (fitColumns).
    column(cols, { FraPlfs, FraXqrq });
    column(cols, { FraBjm, FraKcm, FraJshim });
    column(cols, { FraSzbqj, ChkSclzxmkg, FraMzksxq, ChkTh, CmdFzgs });
    Columns.align = column(cols,
        { row(page, { LblDqfs[0], CmbDqfs[0] }), row(page, { LblDqfs[1], CmbDqfs[1] }), FraDise,
            row(page, { LblMlkd, CmbMlzs }), row(page, { LblXslzc, CmbXslzc }), FraZwlk });
    Columns.sizes = column(cols, { FraZwhg });
    Columns.names = column(cols, { FraXqm, FraJsm, FraKbfbfs });
    Columns.th = column(cols, { FraTh }, 1);
    Columns.row = cols;
}

void DykbFormatPage::fitColumns(int pageWidth)
{
    if (!Columns.row || !Columns.names || !Columns.th)
        return;
    const bool ownColumn = Columns.th->indexOf(FraTh) >= 0;
    Columns.row->invalidate();
    const int frame = FraTh->isVisibleTo(FraTh->parentWidget()) ? FraTh->minimumSizeHint().width() : 0;
    const int names = std::max({ FraXqm->minimumSizeHint().width(), FraJsm->minimumSizeHint().width(),
        FraKbfbfs->minimumSizeHint().width() });
    // The columns' width with the frame in its own column.
    const int wide = ownColumn ? Columns.row->minimumSize().width()
                               : Columns.row->minimumSize().width() - std::max(names, frame) + names + frame
            + Columns.row->spacing();
    const bool fits = wide <= pageWidth;
    if (fits == ownColumn)
        return;
    if (fits) {
        Columns.names->removeWidget(FraTh);
        Columns.th->insertWidget(0, FraTh);
    } else {
        Columns.th->removeWidget(FraTh);
        Columns.names->insertWidget(Columns.names->count() - 1, FraTh); // before the column's closing stretch
    }
}

void DykbFormatPage::arrangeForOutputMethod()
{
    const bool worksheets = gOutputToExcel == 1;
    const bool advanced = gInterfaceLevel == 1;
    // The column width under the row height in export (the alignment lists and the back colour fill their
    // column), under the one alignment list in own printing (no column more for it).
    QVBoxLayout* sizes = worksheets ? Columns.sizes : Columns.align;
    if (sizes->indexOf(FraZwlk) < 0) {
        (worksheets ? Columns.align : Columns.sizes)->removeWidget(FraZwlk);
        sizes->insertWidget(sizes->count() - 1, FraZwlk); // before the column's closing stretch
    }
    // The last column's width: report tables in both methods, the calendars in own printing only.
    LblMlkd->setVisible(w.table().lastColumnBox || (!worksheets && w.table().isCalendar()));
    CmbMlzs->setVisible(LblMlkd->isVisibleTo(LblMlkd->parentWidget()));
    if (worksheets) {
        FraSzbqj->setEnabled(true);
        LblTh[2]->setVisible(w.kind() == Kind::Teacher);
        if (w.item() == Item::Timetables && w.kind() == Kind::Teacher)
            TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
        LblXslzc->hide();
        CmbXslzc->hide();
        if (advanced && w.item() == Item::Timetables)
            FraDise->show();
        return;
    }
    FraDise->hide();
    ChkGs->setEnabled(true);
    ChkGs->show();
    LblTh[2]->show();
    // Own printing always uses full-width digits.
    OptSzbqj[1]->setChecked(true);
    FraSzbqj->setEnabled(false);
    if (!advanced)
        return;
    OptCz[0]->setEnabled(true);
    ChkTsth->setEnabled(true);
    if (w.table().calendar == output::CalendarKind::Plan)
        w.itemChoice().showWeekBox(); // the weeks of the range, from the first
}

// ---- Handlers ---------------------------------------------------------------------------------------------

namespace {

QString fieldIndex(int i)
{
    return NumberText(i);
}

} // namespace

void DykbFormatPage::connectHandlers()
{
    const windows::Guard& g = w.guard();
    auto options = [&g](const auto& buttons, auto handler) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            g.onClick(buttons[i], [handler, i] { handler(static_cast<int>(i)); });
    };
    options(OptPl, [this](int i) { OptPl_Click(i); });
    options(OptXqm, [this](int i) { OptXqm_Click(i); });
    options(OptXqrq, [this](int i) { OptXqrq_Click(i); });
    options(OptZwhg, [this](int i) { OptZwhg_Click(i); });
    options(OptZwlk, [this](int i) { OptZwlk_Click(i); });
    options(OptBjm, [this](int i) { OptBjm_Click(i); });
    options(OptKcm, [this](int i) { OptKcm_Click(i); });
    options(OptJsm, [this](int i) { OptJsm_Click(i); });
    options(OptJshim, [this](int i) { OptJshim_Click(i); });
    options(CmbDqfs, [this](int i) { CmbDqfs_Click(i); });
    g.onClick(LstYrgs, [this] { LstYrgs_Click(); });
    g.onChange(TxtZwhg, [this] { TxtZwhg_Change(); });
    g.onClick(ChkTh, [this] { ChkTh_Click(); });
    g.onClick(CmbMzksxq, [this] { CmbMzksxq_Click(); });
    g.onClick(CmbMlzs, [this] { CmbMlzs_Click(); });
    g.onClick(CmbDswz, [this] { CmbDswz_Click(); });
    g.onClick(CmbDise, [this] { CmbDise_Click(); });
    g.onClick(CmbXslzc, [this] { CmbXslzc_Click(); });
    g.connect(CmdFzgs, &QPushButton::clicked, [this] { CmdFzgs_Click(); });
}

void DykbFormatPage::OptPl_Click(int i)
{
    if (gOperationMode != u"年历" && gOperationMode != u"校历") {
        const bool firstColumn = w.kind() <= Kind::SubjectOverview ? i == 1 : i == 0;
        FraXqrq->setTitle(firstColumn ? QStringLiteral("首列") : QStringLiteral("首行"));
    }
    w.Pl = i;
    output::OptPl_Click(w.options(), w.view()); // field 17 and the tables per row
    w.attachments().Jhjxsycyxjz();
    w.itemLists().Yktjxsycyxjz();
    w.dayPeriods().Wbxs();
    w.paper().Mypsmpzsxsyc();
    Zwhgkxsyc();
    Slkxsyc();
    w.toolbarButton(2)->setEnabled(false);
    if (gOutputToExcel != 0) {
        TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
        TxtZwlk->setText(NumberText(output::HLk(w.options(), w.view())));
    }
    // Rows after periods exist only in vertical class timetables.
    if (i == 1)
        for (QComboBox* row : w.attachments().cmbJhjnr())
            row->setCurrentIndex(0);
}

void DykbFormatPage::OptXqm_Click(int i)
{
    output::printSetting(w.HXmkb(), 11) = fieldIndex(i);
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::OptXqrq_Click(int i)
{
    Zwhgkxsyc();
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
    output::printSetting(w.HXmkb(), 53) = fieldIndex(std::max(0, chosen));
    if (CmbMlzs->currentIndex() == 6 && chosen == 0 && CmbMlzs->count() > 7)
        CmbMlzs->setCurrentIndex(7);
}

void DykbFormatPage::OptZwhg_Click(int i)
{
    if (!gUserEventsEnabled)
        return;
    const int kind = w.HXmkb();
    if (i == 1) {
        TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
        TxtZwhg->setEnabled(true);
    } else {
        TxtZwhg->setText(NumberText(2 * platform::Val(output::printSetting(kind, 40))));
        TxtZwhg->setEnabled(false);
    }
    output::printSetting(kind, 50) = fieldIndex(i);
    output::printSetting(kind, 51) = TxtZwhg->text();
}

void DykbFormatPage::OptZwlk_Click(int i)
{
    if (!gUserEventsEnabled)
        return;
    const int width = i == 1 ? output::HLk(w.options(), w.view()) : output::HLkmrz(w.options(), w.view());
    TxtZwlk->setText(NumberText(width));
    TxtZwlk->setEnabled(i == 1);
    const int kind = w.HXmkb();
    output::printSetting(kind, 59) = fieldIndex(i);
    output::printSetting(kind, 60) = TxtZwlk->text();
}

void DykbFormatPage::TxtZwhg_Change()
{
    output::printSetting(w.HXmkb(), 51) = TxtZwhg->text();
}

void DykbFormatPage::OptBjm_Click(int i)
{
    output::printSetting(w.HXmkb(), 19) = fieldIndex(i);
    w.Bjm = i;
    gPrintClassNameWidth = output::printClassNameWidth(i, gSchoolType, gClassNameWidth);
    if (w.table().lastColumnBox) {
        const int was = std::max(0, CmbMlzs->currentIndex());
        {
            const QSignalBlocker quiet(CmbMlzs);
            CmbMlzs->clear();
            CmbMlzs->addItems(output::lastColumnEntries(gPrintClassNameWidth));
            CmbMlzs->setCurrentIndex(-1);
        }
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
        if (w.Pl == 0)
            OptXqm[1]->setChecked(true);
    } else {
        gPrintCourseNameWidth = gCourseShortNameLength;
        if ((w.kind() == Kind::Class || w.kind() == Kind::SchoolOverview) && OptJsm[1]->isChecked())
            ChkTh->setChecked(true);
    }
    if (w.item() == Item::Timetables && w.kind() != Kind::SubjectOverview && i == 0)
        Czxd27(QStringLiteral("课程"));
}

void DykbFormatPage::OptJsm_Click(int i)
{
    const int kind = w.HXmkb();
    if (w.table().isRecordTable()) {
        w.Jsm = i == 2 ? 1 : i;
        output::printSetting(kind, 53) = fieldIndex(i);
    } else if (w.table().isDayCalendar()) {
        w.Jsm = i;
        output::printSetting(kind, 53) = fieldIndex(i);
    } else {
        w.Jsm = i;
        if (i == 1) {
            gPrintTeacherNameWidth = 1;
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
    if (!gUserEventsEnabled)
        return;
    w.Th = ChkTh->isChecked() ? 1 : 0;
    output::printSetting(w.HXmkb(), 25) = fieldIndex(w.Th);
    TxtZwhg->setText(NumberText(std::lround(output::HHg(w.options(), w.view()))));
    TxtZwlk->setText(NumberText(output::HLk(w.options(), w.view())));
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbMzksxq_Click()
{
    output::printSetting(w.HXmkb(), 15) = fieldIndex(CmbMzksxq->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbMlzs_Click()
{
    output::printSetting(w.HXmkb(), 30) = fieldIndex(CmbMlzs->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbDqfs_Click(int i)
{
    w.toolbarButton(2)->setEnabled(false);
    output::printSetting(w.HXmkb(), i == 0 ? 33 : 34)
        = fieldIndex(CmbDqfs[static_cast<std::size_t>(i)]->currentIndex());
}

namespace {

void paintCombo(QComboBox* box, int colour)
{
    QPalette p = box->palette();
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    box->setPalette(p);
}

} // namespace

void DykbFormatPage::CmbDswz_Click()
{
    output::printSetting(w.HXmkb(), 55) = fieldIndex(CmbDswz->currentIndex());
    w.toolbarButton(2)->setEnabled(false);
    const bool wholeTable = CmbDswz->currentIndex() <= 0;
    bool changed = false;
    if (wholeTable && CmbDise->count() == 7) {
        CmbDise->insertItem(0, QStringLiteral("白"));
        changed = true;
    } else if (!wholeTable && CmbDise->count() == 8) {
        CmbDise->removeItem(0);
        changed = true;
    }
    if (changed) {
        CmbDise->setCurrentIndex(0);
        CmbDise_Click();
    }
}

void DykbFormatPage::CmbDise_Click()
{
    output::printSetting(w.HXmkb(), 56) = fieldIndex(CmbDise->currentIndex());
    const auto colour
        = output::fillBackColour(output::fillColourPlace(CmbDise->currentIndex(), CmbDise->count()));
    if (colour)
        paintCombo(CmbDise, *colour);
}

void DykbFormatPage::Czxd27(const QString& what)
{
    if (windows::showTip(27, output::shortNameTip(what), w.wizardTipLeftTwips(), 90, 4600, 1620, &w.widget()))
        w.toolbarButton(2)->setEnabled(false);
}

void DykbFormatPage::CmbXslzc_Click()
{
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
    return entryInField(formatRow(k, f), 1 << 20);
}

} // namespace

void DykbFormatPage::limitsForFormatCheck(output::PrintFormatCheckContext& c) const
{
    c.lastXslzc = lastEntryOf(CmbXslzc);
    c.lastMzksxq = lastEntryOf(CmbMzksxq);
    c.lastMlzs = lastEntryOf(CmbMlzs);
    c.lastDqfs0 = lastEntryOf(CmbDqfs[0]);
    c.lastDqfs1 = lastEntryOf(CmbDqfs[1]);
    c.lastDswz = lastEntryOf(CmbDswz);
    c.lastDise = lastEntryOf(CmbDise);
}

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
        w.Pl = OptPl[1]->isChecked() ? 1 : 0;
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
        ChkTh->setChecked(w.Th == 1);
        if (w.table().lastColumnBox || w.table().isCalendar())
            CmbMlzs->setCurrentIndex(w.table().calendar == output::CalendarKind::Year
                    ? std::min(6, lastEntryOf(CmbMlzs))
                    : entryInField(formatRow(k, 30), lastEntryOf(CmbMlzs)));
        CmbDqfs[0]->setCurrentIndex(entryInField(formatRow(k, 33), lastEntryOf(CmbDqfs[0])));
        CmbDqfs[1]->setCurrentIndex(entryInField(formatRow(k, 34), lastEntryOf(CmbDqfs[1])));
        return;
    case FormatRows::RowHeightAndColours: {
        chooseOptionInField(OptZwhg, formatRow(k, 50));
        const bool customHeight = formatRow(k, 50) != u"0";
        TxtZwhg->setEnabled(customHeight);
        TxtZwhg->setText(
            customHeight ? formatRow(k, 51) : NumberText(std::lround(output::HHg(w.options(), w.view()))));
        if (w.table().isRecordTable())
            chooseOptionInField(OptJsm, formatRow(k, 53));
        CmbDswz->setCurrentIndex(entryInField(formatRow(k, 55), lastEntryOf(CmbDswz)));
        CmbDise->setCurrentIndex(entryInField(formatRow(k, 56), lastEntryOf(CmbDise)));
        return;
    }
    case FormatRows::ColumnWidth: {
        chooseOptionInField(OptZwlk, formatRow(k, 59));
        const bool customWidth = formatRow(k, 59) != u"0";
        TxtZwlk->setEnabled(customWidth);
        TxtZwlk->setText(customWidth ? formatRow(k, 60) : NumberText(output::HLkmrz(w.options(), w.view())));
        // The box's change stores its text as field 60, also when the code set it.
        formatRow(k, 60) = TxtZwlk->text();
        return;
    }
    }
}

void DykbFormatPage::prepareForSchool()
{
    OptKcm[0]->setText(NumberText(gCourseShortNameLength) + QStringLiteral("字简称"));
    if (gDaysPerWeek < 6 && gEveningPeriods == 0) {
        CmbDswz->removeItem(6);
        CmbDswz->removeItem(5);
    }
    CmbDswz->setCurrentIndex(0);
    CmbDise->setCurrentIndex(0);
    LstYrgs->setCurrentRow(0);
}

void DykbFormatPage::showDigitChoice(bool shown)
{
    FraSzbqj->setVisible(shown);
}

void DykbFormatPage::restoreRowHeightChoice(int kind)
{
    OptZwhg[output::printSetting(kind, 50) == u"1" ? 1 : 0]->setChecked(true);
    if (output::printSetting(kind, 50) == u"1")
        TxtZwhg->setText(output::printSetting(kind, 51));
}

void DykbFormatPage::restoreColumnWidthChoice(int kind)
{
    OptZwlk[output::printSetting(kind, 59) == u"1" ? 1 : 0]->setChecked(true);
    TxtZwlk->setText(output::printSetting(kind, 60));
}

void DykbFormatPage::showRowHeight(const QString& text)
{
    TxtZwhg->setText(text);
}

void DykbFormatPage::showSizeBoxes(bool typedHeight, const QString& columnWidth)
{
    if (typedHeight)
        TxtZwhg->setEnabled(true);
    TxtZwlk->setText(columnWidth);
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

bool DykbFormatPage::untickReplacement(bool offerAgain)
{
    const bool was = ChkTsth->isChecked();
    ChkTsth->setChecked(false);
    if (offerAgain)
        ChkTsth->setEnabled(true);
    return was;
}

void DykbFormatPage::noteFindAfterView()
{
    FraTh->setToolTip(QStringLiteral("按“查看”按钮后才能按查找替换按钮"));
}

void DykbFormatPage::chooseArrangement(int index)
{
    if (index >= 0 && index < 2)
        OptPl[static_cast<std::size_t>(index)]->setChecked(true);
}

int DykbFormatPage::weekNumber() const
{
    return CmbXslzc->currentText().toInt();
}
