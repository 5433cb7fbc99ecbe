// The invigilation window's controls in their designed state: page ③ and the lists below the pages; the
// builders the pages share.
#include "exams/gui/FrmJkb.h"
#include "exams/gui/FrmJkbPage.h"

#include "core/Model.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace exams::jkb {

// Controls are created here in their starting state, mostly shut, and are opened later by the
// handlers as the steps are completed. The small builders keep toolbars, labels and boxes uniform.
// FlowRows arranges the parts of a page side by side and moves them to further rows when the width
// is too small: append registers a part, wrapTo works out a row for each, and place moves them
// there. buildPageTable and buildLowerFrames must run before the handlers are connected, because
// those use the widgets made here.
QToolBar* makeToolbar(QWidget* parent, std::initializer_list<ButtonSpec> specs)
{
    auto* bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ButtonSpec& b : specs) {
        // An entry with an empty key stands for a separator.
        if (!*b.key) {
            bar->addSeparator();
            continue;
        }
        QAction* a = bar->addAction(QString::fromUtf16(b.caption));
        // The key is what the program looks up, the caption what the user reads. They can differ:
        // the button captioned "清监考教师表" has the key "清除".
        a->setData(QString::fromUtf16(b.key));
        a->setToolTip(QString::fromUtf16(b.tip));
    }
    return bar;
}

// Returns the first action with this key, or null when there is none. Callers such as Zccqd use
// the result directly, so a key changed in a toolbar has to be changed there as well.
QAction* button(QToolBar* bar, const QString& key)
{
    for (QAction* a : bar->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

QLabel* label(const char16_t* text, QWidget* parent, bool wrap)
{
    auto* l = new QLabel(QString::fromUtf16(text), parent);
    l->setWordWrap(wrap);
    return l;
}

QCheckBox* check(const char16_t* text, QWidget* parent, bool checked, const char16_t* tip)
{
    auto* c = new QCheckBox(QString::fromUtf16(text), parent);
    c->setChecked(checked);
    // The tip may be null, in which case no tooltip is set.
    if (tip)
        c->setToolTip(QString::fromUtf16(tip));
    return c;
}

// Base is the palette colour behind the text of an input field; labels use Window instead, as
// setBack does.
void makeGreen(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    w->setPalette(p);
}

// Limits the width on screen, not the length of the text: room for widthChars zeros plus 16
// pixels, so 4 characters at 8 pixels a digit give 48.
QLineEdit* box(const QString& text, QWidget* parent, int widthChars)
{
    auto* e = new QLineEdit(text, parent);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * widthChars + 16);
    return e;
}

// Refilling drops the selection, and with the signals blocked no handler hears of it. Buttons that
// depend on the selection have to be updated by the caller.
void fillList(QListWidget* list, const QStringList& items)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
}

// The answer is never below the layout's minimum height: 180 for the width and a minimum of 240
// give 240. When no item depends on the width the base class answers -1, and the minimum is used
// too.
int FlowColumnLayout::heightForWidth(int width) const
{
    return std::max(QVBoxLayout::heightForWidth(width), minimumSize().height());
}

// Keeps a plain pointer to the column and does not own it, so the column has to live as long as
// the rows are used.
FlowRows::FlowRows(QBoxLayout* column)
    : mColumn(column)
{
}

void FlowRows::add(QWidget* part, int stretch, bool tall)
{
    // A part holds either a widget or a layout, the other pointer being null. Row -1 means that it
    // has not been placed yet.
    append({ part, nullptr, stretch, tall, -1 });
}

void FlowRows::add(QLayout* part, int stretch, bool tall)
{
    append({ nullptr, part, stretch, tall, -1 });
}

// Adds one row for every part, so even with each part on a line of its own there are enough rows.
// Rows not in use simply stay empty.
void FlowRows::append(Part part)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mColumn->addLayout(row);
    mRows.push_back(row);
    mParts.push_back(part);
    // Until wrapped, every part on the first row.
    place(std::vector<int>(mParts.size(), 0));
}

// Fills rows from the left and starts a new one when the next part does not fit. With a width of
// 400, a spacing of 6 and parts of 200, 150 and 300, the first two take 356 and the third, which
// would need 662, goes to the second row.
void FlowRows::wrapTo(int width)
{
    std::vector<int> rows;
    int row = 0;
    int used = 0;
    for (const Part& p : mParts) {
        // A hidden or empty part takes no width but still gets a row number, because place expects
        // one entry for each part.
        if (p.widget ? p.widget->isHidden() : p.layout->isEmpty()) {
            rows.push_back(row);
            continue;
        }
        // A negative spacing counts as 0, so it cannot make a row seem shorter than it is.
        const int spacing = std::max(0, mRows[static_cast<std::size_t>(row)]->spacing());
        // The width a widget cannot go below is the larger of its own hint and the minimum set on
        // it.
        const int need = p.widget ? p.widget->minimumSizeHint().expandedTo(p.widget->minimumSize()).width()
                                  : p.layout->minimumSize().width();
        // The test for used keeps a part wider than the whole window on the row it starts, instead
        // of leaving an empty row before it.
        if (used > 0 && used + spacing + need > width) {
            ++row;
            used = 0;
        }
        used += (used > 0 ? spacing : 0) + need;
        rows.push_back(row);
    }
    place(rows);
}

void FlowRows::place(const std::vector<int>& rows)
{
    // Nothing is touched when every part already has its row, which spares a new layout on each
    // resize. A new part has row -1, so it does not pass as unchanged.
    bool same = true;
    for (std::size_t i = 0; i < mParts.size(); ++i)
        same = same && mParts[i].row == rows[i];
    if (same)
        return;
    // All parts are taken out before any is put back. Adding them again in their original order
    // keeps that order within each row. Taking out detaches a part without deleting it.
    for (Part& p : mParts) {
        if (p.row < 0)
            continue;
        QHBoxLayout* from = mRows[static_cast<std::size_t>(p.row)];
        if (p.widget)
            from->removeWidget(p.widget);
        else
            from->removeItem(p.layout);
    }
    // A row holding a tall part gets the spare height. The others are set back to 0, including a
    // row that held the tall part before.
    std::vector<int> tall(mRows.size(), 0);
    for (std::size_t i = 0; i < mParts.size(); ++i) {
        Part& p = mParts[i];
        p.row = rows[i];
        QHBoxLayout* to = mRows[static_cast<std::size_t>(p.row)];
        if (p.widget)
            to->addWidget(p.widget, p.stretch);
        else
            to->addLayout(p.layout, p.stretch);
        if (p.tall)
            tall[static_cast<std::size_t>(p.row)] = 1;
    }
    for (std::size_t r = 0; r < mRows.size(); ++r)
        mColumn->setStretchFactor(mRows[r], tall[r]);
}

} // namespace exams::jkb

namespace {

void setBack(QLabel* l, const QColor& c)
{
    // A label does not fill its background by itself, so without this the colour would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

} // namespace

void FrmJkb::buildPageTable()
{
    using namespace exams::jkb;
    // A note of the page wraps within the width of its column and never widens it.
    const auto note = [](const char16_t* text, QWidget* parent) {
        QLabel* l = label(text, parent, true);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return l;
    };
    auto* page = new QWidget(this);
    picOptions[2] = page;

    Frame3 = new QGroupBox(QStringLiteral("第1步输入或修改"), page);
    TxtZcs = box(QString(), Frame3, 4);
    TxtQxzkcs = box(QString(), Frame3, 4);
    TxtZcc = box(QString(), Frame3, 5);
    CmdQdkszcc = new QPushButton(QStringLiteral("考试总场次确定"), Frame3);
    LblMrxjcc = new QLabel(page);
    LblJszxjcc = new QLabel(page);
    LblJszxjcc->setMinimumWidth(LblJszxjcc->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    setBack(LblJszxjcc, QColor(0xE0, 0xC0, 0xFF));
    LblZxjcc = new QLabel(page);
    CmdXjqd = new QPushButton(QStringLiteral("需监确定"), page);
    // Opened by commitNeeded, once a count has been typed into the teacher table.
    CmdXjqd->setEnabled(false);
    TxtQxzkcs->setToolTip(QStringLiteral("全校同时用于考试的最大教室数"));
    // The total and its button wait for an accepted number of exams in TxtZcs_Change.
    TxtZcc->setEnabled(false);
    CmdQdkszcc->setEnabled(false);
    auto* step1 = new QGridLayout(Frame3);
    step1->addWidget(label(u"考　试总次数", Frame3), 0, 0);
    step1->addWidget(TxtZcs, 0, 1);
    step1->addWidget(label(u"全校总考场数", Frame3), 1, 0);
    step1->addWidget(TxtQxzkcs, 1, 1);
    step1->addWidget(label(u"考　试总场次", Frame3), 2, 0);
    step1->addWidget(TxtZcc, 2, 1);
    step1->addWidget(
        note(u"  如果不是每考场每次都有考试则用户需要计算并修改考试总场次。", Frame3), 3, 0, 1, 2);
    step1->addWidget(note(u"场次——1个考场考1次为1场次", Frame3), 4, 0, 1, 2);
    step1->addWidget(CmdQdkszcc, 5, 0, 1, 2);
    // The step frames keep room for their boxes however the page is sized: their least height is the
    // height their contents ask for once the window's font is in force.
    Frame3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* totals = new QGridLayout;
    totals->addWidget(label(u"平均每人需监场次", page), 4, 0);
    totals->addWidget(LblMrxjcc, 4, 1);
    totals->addWidget(label(u"教师总需监考场次", page), 5, 0);
    totals->addWidget(LblJszxjcc, 5, 1);
    totals->addWidget(label(u"表格里的总需监场次", page), 6, 0);
    totals->addWidget(LblZxjcc, 6, 1);
    totals->addWidget(CmdXjqd, 7, 0, 1, 2);

    FraZjcc = new QGroupBox(QStringLiteral("第2步修改本校教师需要监考的场次"), page);
    OptKm = new QRadioButton(QStringLiteral("某科目教师"), FraZjcc);
    OptKm->setToolTip(QStringLiteral("再选考试科目和增加场次按增减按钮"));
    OptNj = new QRadioButton(QStringLiteral("某年级教师"), FraZjcc);
    OptNj->setToolTip(QStringLiteral("再选年级和增加场次按增减按钮"));
    // The starting choice is set before any handler is connected, so the hidden grade list and the
    // tooltip below are set by hand to match what OptKm_Click would do.
    OptKm->setChecked(true);
    LstKm = new QListWidget(FraZjcc);
    LstNj = new QListWidget(FraZjcc);
    for (QListWidget* l : { LstKm, LstNj }) {
        // A click switches one entry on or off, so several subjects or grades can go into one
        // batch.
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setMaximumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000信息技术")) + 30);
    }
    LstNj->hide();
    TxtXcc = box(QString(), FraZjcc, 4);
    TxtXcc->setToolTip(QStringLiteral("被选科目教师的需监场次"));
    CmdQdplxgxjcc = new QPushButton(QStringLiteral("批量修改后确定"), FraZjcc);
    CmdQdplxgxjcc->setEnabled(false);
    auto* batch = new QGridLayout(FraZjcc);
    batch->addWidget(OptKm, 0, 0);
    batch->addWidget(OptNj, 1, 0);
    batch->addWidget(label(u"需监场次", FraZjcc), 2, 0);
    batch->addWidget(TxtXcc, 3, 0);
    // A short note: one line that never wraps (a wrapping one would let the list beside it squeeze the
    // frame).
    batch->addWidget(label(u"默认改后锁定", FraZjcc), 4, 0);
    // Both lists occupy the same cells, since only one of them is shown at a time.
    batch->addWidget(LstKm, 0, 1, 5, 1);
    batch->addWidget(LstNj, 0, 1, 5, 1);
    // The command under the list: the frame stays narrow enough for the table beside it.
    batch->addWidget(CmdQdplxgxjcc, 5, 0, 1, 2);
    FraZjcc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Shown by Zccqd or dutyLimitChanged when their conditions are met.
    FraZjcc->hide();

    Label10 = label(u"第3步选择第", page);
    HScrollCxh = new QScrollBar(Qt::Horizontal, page);
    // Sequences count from 1. The label and the caption of the arrangement button start with the
    // same 1.
    HScrollCxh->setRange(1, 99);
    HScrollCxh->setValue(1);
    HScrollCxh->setEnabled(false);
    HScrollCxh->setMinimumWidth(80);
    LblCxh = new QLabel(QStringLiteral("1"), page);
    setBack(LblCxh, QColor(0xFF, 0, 0));
    DTPicker1 = new QDateEdit(page);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setEnabled(false);
    TxtKssj = box(QStringLiteral("8:00"), page, 5);
    TxtJssj = box(QStringLiteral("9:40"), page, 5);
    TxtRs = box(QStringLiteral("30"), page, 4);
    TxtQshm = box(QString(), page, 12);
    TxtZzhm = box(QString(), page, 12);
    // The end number is worked out from the start number and the room size, so it is not typed.
    TxtZzhm->setReadOnly(true);
    // Zccqd opens these inputs together with the date once the totals are confirmed.
    for (QWidget* w : std::initializer_list<QWidget*> { TxtKssj, TxtJssj, TxtRs, TxtQshm })
        w->setEnabled(false);
    LblCcch = new QLabel(QStringLiteral("0"), page);
    LblYpcc = new QLabel(QStringLiteral("0"), page);
    LblZsjcc = new QLabel(QStringLiteral("0"), page);
    CmdZdbp = new QPushButton(QStringLiteral("自动      编排  第 1 次考试"), page);
    CmdZdbp->setEnabled(false);
    auto* inputs = new QGridLayout;
    auto* sequence = new QHBoxLayout;
    sequence->addWidget(Label10);
    sequence->addWidget(HScrollCxh);
    sequence->addWidget(LblCxh);
    sequence->addWidget(label(u"次", page));
    inputs->addLayout(sequence, 0, 0, 1, 4);
    inputs->addWidget(label(u"日期", page), 1, 0);
    inputs->addWidget(DTPicker1, 1, 1);
    inputs->addWidget(label(u"开始", page), 1, 2);
    inputs->addWidget(TxtKssj, 1, 3);
    inputs->addWidget(label(u"结束", page), 2, 2);
    inputs->addWidget(TxtJssj, 2, 3);
    inputs->addWidget(label(u"每考场考生数", page), 2, 0);
    inputs->addWidget(TxtRs, 2, 1);
    inputs->addWidget(label(u"本考场的起始考号", page), 3, 0);
    inputs->addWidget(TxtQshm, 3, 1, 1, 3);
    inputs->addWidget(label(u"本考场的终止考号", page), 4, 0);
    inputs->addWidget(TxtZzhm, 4, 1, 1, 3);
    inputs->addWidget(label(u"本次考试已排场次", page), 5, 0);
    inputs->addWidget(LblCcch, 5, 1);
    // The counts one under the other: the inputs stay narrow enough for the table beside them.
    inputs->addWidget(label(u"全部已排场次", page), 6, 0);
    inputs->addWidget(LblYpcc, 6, 1);
    inputs->addWidget(label(u"总监考场次", page), 7, 0);
    inputs->addWidget(LblZsjcc, 7, 1);
    inputs->addWidget(CmdZdbp, 8, 0, 1, 4);

    Toolbar5 = makeToolbar(page,
        { { u"添加", u"添加", u"选择所需各项再按本按钮添加考试一个场次" },
            { u"插入", u"插入", u"选择表内某场考试和所需各项再按本按钮插入考试一个场次" },
            { u"修改", u"修改", u"全部排好后选择表内某格和所需项再按本按钮修改考试某场次" },
            { u"对调", u"对调", u"选监考表内某教师按本按钮再选另一教师" },
            { u"查找", u"查找", u"在监考表中查找科目、班级、考场、教师" },
            { u"删除", u"删除", u"全部排好后删除某场次考试" }, { u"", u"", u"" },
            { u"清监考教师表", u"清除", u"清除监考教师表" } });
    // Of these buttons Zccqd opens "添加" first. The separator is an action too and is harmlessly
    // included.
    for (QAction* a : Toolbar5->actions())
        a->setEnabled(false);
    MSFG = new platform::TimetableGrid(page);
    MSFG->setFixedRows(1);
    // The table scrolls inside the height the page gives it: its rows never stretch the window (nor push
    // the confirm button and the teacher table out of view).
    MSFG->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The Ignored policy disregards the grid's own height hint, so eight lines of text are set as
    // the least height to keep it usable.
    MSFG->setMinimumHeight(8 * MSFG->fontMetrics().height());

    // The page's three columns: the steps 1 and 2, the inputs of step 3, the table. On a narrow screen the
    // table wraps below the other two (mPageFlow).
    const auto column = [] { return new exams::jkb::FlowColumnLayout; };
    QVBoxLayout* left = column();
    left->addWidget(Frame3);
    left->addLayout(totals);
    left->addWidget(FraZjcc);
    // The stretch takes the spare height, so the groups stay together at the top of the column.
    left->addStretch();
    QVBoxLayout* middle = column();
    middle->addLayout(inputs);
    middle->addStretch();
    Label34
        = label(u"淡绿－完全符合条件；绿－只不符合优先条件或监考次数太多；橙－不符合回避条件；红－本次已排",
            page, true);
    // The legend of the colours starts hidden.
    Label34->hide();
    QVBoxLayout* tableSide = column();
    tableSide->addWidget(Toolbar5);
    tableSide->addWidget(MSFG, 1);
    tableSide->addWidget(Label34);
    // The outer layout belongs to the page, which keeps it alive for the FlowRows that points to
    // it.
    mPageFlow = std::make_unique<exams::jkb::FlowRows>(new QVBoxLayout(page));
    mPageFlow->add(left);
    mPageFlow->add(middle);
    // The table side alone has a stretch and is marked tall: spare width goes to it, and so does
    // spare height in whichever row it lands.
    mPageFlow->add(tableSide, 1, true);
}

void FrmJkb::buildLowerFrames()
{
    using namespace exams::jkb;
    // Teachers.
    Frajs = new QGroupBox(QStringLiteral("工作人员或教师及其已排场次"), this);
    MSFGJs = new platform::TimetableGrid(Frajs);
    // The bars separate the four columns: code, name, needed and actual count. showTeacherGrid and
    // mayEditNeeded rely on these positions, with the needed count in column 2.
    MSFGJs->setFormatString(QStringLiteral(" 码|姓　名|需监|实监"));
    MSFGJs->setFixedRows(1);
    // The teacher table scrolls too: one row a teacher would make the window as tall as the staff.
    MSFGJs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // Six lines of text at least, since the Ignored policy drops the grid's own height hint.
    MSFGJs->setMinimumHeight(6 * MSFGJs->fontMetrics().height());
    TxtJs = new QLineEdit(Frajs);
    makeGreen(TxtJs);
    ToolbarJs = makeToolbar(Frajs,
        { { u"添加", u"添加", u"输入姓名按本按钮添加监考教师" },
            { u"修改", u"修改", u"输入新姓名再选择原姓名按本按钮修改监考教师" } });
    LblJkrs = new QLabel(Frajs);
    ChkSx = check(u"升序", Frajs, false);
    ChkJx = check(u"降序", Frajs, false);
    ChkQhsdjs = check(u"切换锁定解锁状态", Frajs, false);
    auto* teachers = new QGridLayout(Frajs);
    teachers->addWidget(MSFGJs, 0, 0, 1, 4);
    teachers->addWidget(TxtJs, 1, 0, 1, 2);
    teachers->addWidget(ToolbarJs, 1, 2, 1, 2);
    teachers->addWidget(label(u"人数", Frajs), 2, 0);
    teachers->addWidget(LblJkrs, 2, 1);
    teachers->addWidget(ChkSx, 2, 2);
    teachers->addWidget(ChkJx, 2, 3);
    teachers->addWidget(ChkQhsdjs, 3, 0, 1, 4);
    // Spare height goes to the table, while the rows of controls under it keep theirs.
    teachers->setRowStretch(0, 1);

    CmdQd = new QPushButton(QStringLiteral("人员表和监考表编制或修改以后按本按钮确定"), this);
    CmdQd->setToolTip(QStringLiteral("全部排好后确定工作人员表和监考教师表"));
    CmdQd->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    // Progress is given in percent: setProgress and CmdDlkh_Click pass values on this scale.
    ProgressBar1->setRange(0, 100);
}
