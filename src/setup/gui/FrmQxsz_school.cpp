// Page ① of the conditions window: its controls in their designed state, the in-place editors of the
// school-system, grade and class grids, the teacher picker of the head-teacher column, the paste of class
// names or head teachers, and the page filled from the model.
#include "setup/gui/FrmQxszSchool.h"

#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsPaste.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/Picker.h"
#include "setup/gui/TypedLimit.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Module1;

namespace {

constexpr int kYellowSchool = setup::kQxszYellow;
constexpr int kWhiteSchool = 0xFFFFFF;
constexpr int kGreenSchool = 0x00FF00;

// The class note in the two interface levels: the advanced one also says when the students may be left out.
const QString kClassNoteBasic = QStringLiteral("　　全部班级及班主任输完按“确定”按钮。　　班名和人数直接在左"
                                               "表中修改。班名１～４个字，可用数字、英文字母或汉字。"
                                               "输入新值后必须回车。");
const QString kClassNoteAdvanced = kClassNoteBasic
    + QStringLiteral(" 　　如果不要比较教室容量和班级人数而且不要自动计算考场人数就可以不输入班级人数。");

// How the grade grid is edited, beside it.
const QString kGradeNote
    = QStringLiteral("　　在表格里直接修改级名。级名１～２字，用数字、字母或汉字。如果需要增加年级的班数请"
                     "修改班数。若已做后面事就不能减少班数，以免出现混乱!　　　　输入每个级名或班数的新值"
                     "后都必须回车！所有级名和班数都修改后按“确定”按钮，编辑才有效！");

// A note that wraps within the width its column gives it, never widening the page, and as high as its
// lines need at that width.
QLabel* pageNote(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    l->setSizePolicy(policy);
    return l;
}

// The item of a combo at a position, when the combo has it.
void selectPosition(QComboBox* c, int position)
{
    if (position >= 0 && position < c->count())
        c->setCurrentIndex(position);
}

// The class-grid rows a class-name or head-teacher paste filled: the class name (with the grade name in
// column 1 when given) in column 2, a head teacher in column 3; then the reader's closing message.
// Returns 1 when the reader stopped on damage.
int showPastedClassRows(platform::TimetableGrid* grid, const setup::ClassPasteResult& result, int column)
{
    for (const setup::PastedClassRow& row : result.rows) {
        if (row.row >= grid->rows())
            break;
        grid->setRow(row.row);
        if (!row.grade.isEmpty())
            grid->setTextMatrix(row.row, 1, row.grade);
        grid->setTextMatrix(row.row, column, row.text);
    }
    if (result.warning) {
        ShowError(result.message);
    } else {
        ShowInfo(result.message);
        grid->setRow(1);
    }
    return result.failed ? 1 : 0;
}

} // namespace

namespace setup {

QxszSchoolPage::QxszSchoolPage(QxszHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
}

void QxszSchoolPage::buildControls()
{
    buildPage1();
    buildPasteOption();
    buildEditors();
}

void QxszSchoolPage::buildPage1()
{
    const windows::Guard& guard = mHost.guard();
    QWidget* page = this;
    CmbXxlx = combo(page, SchoolTypeNames());
    CmbXxlx->setToolTip(QStringLiteral("单击右边下拉箭头选择学校类型"));
    MSFGXz = new platform::TimetableGrid(page);
    MSFGXz->setFormatString(QStringLiteral(" |小学|初中|高中|职校中专大学"));
    MSFGXz->setRows(2);
    MSFGXz->setFixedRows(1);
    MSFGXz->setFixedCols(1);
    MSFGXz->setTextMatrix(1, 0, QStringLiteral("学制"));
    MSFGXz->setToolTip(QStringLiteral("在表格里直接修改学制年数"));
    // The row title and the stages show whole, and the grid is as high as its two rows, without a scroll
    // bar: the reminder under it takes the height a scroll bar would.
    MSFGXz->setColumnWidth(0, MSFGXz->fontMetrics().horizontalAdvance(QStringLiteral("学制")) + 10);
    MSFGXz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFGXz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFGXz->setFixedHeight(MSFGXz->contentSize().height() + 2 * MSFGXz->frameWidth());
    MSFGXz->setMinimumWidth(MSFGXz->contentSize().width() + 2 * MSFGXz->frameWidth());
    LblXzhc = new QLabel(QStringLiteral("按回车键才能完成修改。"), page);
    CmbJmms = combo(page,
        { QStringLiteral("普通"), QStringLiteral("自然数"), QStringLiteral("入学年份"),
            QStringLiteral("毕业年份"), QStringLiteral("自然数普通混合") });
    LblJmms = new QLabel(QStringLiteral("选择级名的模式"), page);

    FraNj = new QGroupBox(QStringLiteral("输入各年级的班数"), page);
    MSFGNj = new platform::TimetableGrid(FraNj);
    CmdNjqd = new QPushButton(QStringLiteral("确定"), FraNj);
    CmdNjqd->setEnabled(false);
    LblQxbjs = new QLabel(QStringLiteral("0"), FraNj);
    Label9[0] = pageNote(kGradeNote, FraNj);
    MSFGNj->setMinimumHeight(130); // four grades in view
    MSFGNj->setMaximumHeight(230); // eight; more scroll inside the table
    // The class total and 确定 stand right under the grade table, the instruction beside them all, in the
    // width the table leaves in the column; the table takes what height the instruction's lines leave.
    auto* njLayout = new QGridLayout(FraNj);
    njLayout->setContentsMargins(6, 2, 6, 2);
    njLayout->setVerticalSpacing(2);
    njLayout->addWidget(MSFGNj, 0, 0);
    auto* njCount = new QHBoxLayout;
    njCount->addWidget(new QLabel(QStringLiteral("全校班级数"), FraNj));
    njCount->addWidget(LblQxbjs);
    njCount->addStretch();
    njLayout->addLayout(njCount, 1, 0);
    njLayout->addWidget(CmdNjqd, 2, 0, Qt::AlignLeft);
    njLayout->addWidget(Label9[0], 0, 1, 3, 1);
    njLayout->setRowStretch(0, 1);
    njLayout->setColumnStretch(1, 1);
    Qnjbg();
    // The table as wide as its three columns and its scroll bar; the instruction takes the rest.
    MSFGNj->setFixedWidth(MSFGNj->contentSize().width() + 2 * MSFGNj->frameWidth()
        + MSFGNj->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);

    // The school-system cells take one digit and show it with "年"; Enter goes on to the next stage.
    TxtEditXz = new platform::GridCellEditor(MSFGXz);
    TxtEditXz->canEdit = [](int row, int col) { return row == 1 && col >= 1 && col <= 4; };
    TxtEditXz->setMaxLength(1, 1);
    TxtEditXz->setMaxLength(2, 1);
    TxtEditXz->setMaxLength(3, 1);
    TxtEditXz->setMaxLength(4, 1);
    TxtEditXz->arrowKeysMove = false;
    TxtEditXz->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitSchoolSystemCell(row, col, text); });
    // The grade names and class counts; an edit begun on the code edits the name.
    TxtEditNj = new platform::GridCellEditor(MSFGNj);
    TxtEditNj->canEdit
        = [this](int row, int col) { return row >= 1 && row < MSFGNj->rows() && (col == 1 || col == 2); };
    TxtEditNj->editColumn = [](int col) { return col == 0 ? 1 : col; };
    TxtEditNj->setMaxLength(1, 2);
    TxtEditNj->setMaxLength(2, 2);
    TxtEditNj->arrowKeysMove = false;
    TxtEditNj->doubleClickText = [](int, int col, const QString& text) {
        return col == 1 && text.startsWith(QChar(0x3000)) ? text.mid(1) : text;
    };
    TxtEditNj->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitGradeCell(row, col, text); });

    buildClassFrame();

    DTPicker1 = new QDateEdit(page);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy/M/d"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDate(platform::today());
    CmbXq[0] = combo(page,
        { QStringLiteral("０"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
            QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日") });
    CmbXq[0]->setToolTip(QStringLiteral("选择每个排课循环的第1天是星期几"));
    CmbXq[1] = combo(page,
        { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
            QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日"), QStringLiteral("㈠"),
            QStringLiteral("㈡"), QStringLiteral("㈢"), QStringLiteral("㈣"), QStringLiteral("㈤"),
            QStringLiteral("㈥"), QStringLiteral("㈦") });
    CmbXq[1]->setToolTip(QStringLiteral("按照每周上课天数最多的班级选择结束星期"));
    LblMzts = new QLabel(page);
    CmbMtjs = combo(page, numbers(1, 9, 2) + numbers(10, 20));
    CmbMtjs->setToolTip(QStringLiteral("按每天上课节数最多的班级选择总节数"));
    ChkZzx = new QCheckBox(QStringLiteral("其中上午首节早自习"), page);
    CmbSwjs = numberCombo(page);
    CmbXwjs = numberCombo(page);
    CmbXwjs->setToolTip(QStringLiteral("不含晚上节数"));
    LblWjjs = new QLabel(QStringLiteral("0"), page);
    FraZkfw = new QGroupBox(QStringLiteral("正课范围"), page);
    FraZkfw->setToolTip(QStringLiteral("通常指星期一至星期六白天上的课"));
    LblZkxq = new QLabel(FraZkfw);
    CmbZkzdxq = combo(FraZkfw,
        { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
            QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日"), QStringLiteral("㈠"),
            QStringLiteral("㈡"), QStringLiteral("㈢"), QStringLiteral("㈣"), QStringLiteral("㈤"),
            QStringLiteral("㈥") });
    CmbZkzdxq->setToolTip(QStringLiteral("正课的最大星期"));
    LblZkzxjc = new QLabel(FraZkfw);
    CmbZkzdjc = numberCombo(FraZkfw);
    CmbZkzdjc->setToolTip(QStringLiteral("正课的最大节次"));
    auto* zk = new QHBoxLayout(FraZkfw);
    zk->addWidget(new QLabel(QStringLiteral("星期"), FraZkfw));
    zk->addWidget(LblZkxq);
    zk->addWidget(new QLabel(QStringLiteral("至"), FraZkfw));
    zk->addWidget(CmbZkzdxq);
    zk->addWidget(new QLabel(QStringLiteral("第"), FraZkfw));
    zk->addWidget(LblZkzxjc);
    zk->addWidget(new QLabel(QStringLiteral("节至"), FraZkfw));
    zk->addWidget(CmbZkzdjc);
    zk->addWidget(new QLabel(QStringLiteral("节"), FraZkfw));
    zk->addStretch();
    ChkYbk = new QCheckBox(QStringLiteral("有补课（晚上或双休日）"), page);
    ChkYbk->setToolTip(QStringLiteral("通常指晚上和双休日上的课"));
    ChkXgtsjs = new QCheckBox(QStringLiteral("改天数或节数"), page);
    ChkXgtsjs->hide();

    auto* left = new QGridLayout;
    int r = 0;
    left->addWidget(new QLabel(QStringLiteral("学校类型"), page), r, 0);
    left->addWidget(CmbXxlx, r++, 1);
    left->addWidget(MSFGXz, r++, 0, 1, 2);
    left->addWidget(LblXzhc, r++, 0, 1, 2);
    left->addWidget(LblJmms, r, 0);
    left->addWidget(CmbJmms, r++, 1);
    // The grade table keeps to its rows: its 确定 stays right under it, whatever the window's height.
    left->addWidget(FraNj, r++, 0, 1, 2);
    left->addWidget(new QLabel(QStringLiteral("开学日期"), page), r, 0);
    left->addWidget(DTPicker1, r++, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("星期"), page));
    days->addWidget(CmbXq[0]);
    days->addWidget(new QLabel(QStringLiteral("至"), page));
    days->addWidget(CmbXq[1]);
    days->addWidget(new QLabel(QStringLiteral("每周天数"), page));
    days->addWidget(LblMzts);
    days->addWidget(ChkXgtsjs);
    days->addStretch();
    left->addLayout(days, r++, 0, 1, 2);
    auto* periods = new QHBoxLayout;
    periods->addWidget(new QLabel(QStringLiteral("每天节数"), page));
    periods->addWidget(CmbMtjs);
    periods->addWidget(new QLabel(QStringLiteral("上午"), page));
    periods->addWidget(CmbSwjs);
    periods->addWidget(new QLabel(QStringLiteral("下午"), page));
    periods->addWidget(CmbXwjs);
    periods->addWidget(new QLabel(QStringLiteral("晚上"), page));
    periods->addWidget(LblWjjs);
    periods->addStretch();
    left->addLayout(periods, r++, 0, 1, 2);
    left->addWidget(ChkZzx, r++, 0, 1, 2);
    left->addWidget(FraZkfw, r++, 0, 1, 2);
    left->addWidget(ChkYbk, r++, 0, 1, 2);
    left->setRowStretch(r, 1); // what height is left goes below the controls
    left->setVerticalSpacing(2); // close rows, so that the column fits a low screen
    FraZkfw->layout()->setContentsMargins(6, 2, 6, 2);
    auto* body = new QHBoxLayout(page);
    body->addLayout(left, 0);
    body->addWidget(FraBj, 1);
}

void QxszSchoolPage::buildClassFrame()
{
    QWidget* page = this;
    FraBj = new QGroupBox(QStringLiteral("班级和班主任"), page);
    MSFGBjmbzr = new platform::TimetableGrid(FraBj);
    ToolbarBjmbzr = new QToolBar(FraBj);
    ToolbarBjmbzr->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<QString, QString> classButtons[] = {
        { QStringLiteral("删除"), QStringLiteral("选择表中某班，按本按钮删除被选班级") },
        { QString(), QString() },
        { QStringLiteral("确定"), QStringLiteral("确定所有班级名和班主任") },
        { QString(), QString() },
        { QStringLiteral("导出"), QStringLiteral("导出全校班级班主任表到EXCEL") },
    };
    for (const auto& [caption, tip] : classButtons) {
        if (caption.isEmpty()) {
            ToolbarBjmbzr->addSeparator();
            continue;
        }
        QAction* a = ToolbarBjmbzr->addAction(caption);
        a->setToolTip(tip);
        a->setEnabled(false);
    }
    ToolbarBjmbzr->setMinimumWidth(ToolbarBjmbzr->sizeHint().width());
    ChkBmjkh = new QCheckBox(QStringLiteral("所有班名加括号"), FraBj);
    ChkBmjkh->setEnabled(false);
    ChkBmjbz = new QCheckBox(QStringLiteral("所有班名加“班”字"), FraBj);
    ChkBm1wg2w = new QCheckBox(QStringLiteral("班名１位数改为２位数"), FraBj);
    ChkBm1wg2w->hide();
    LblBmzdzs = new QLabel(FraBj);
    Label9[2] = pageNote(kClassNoteBasic, FraBj);
    LblBjqdsm = pageNote(QStringLiteral("　　修改、删除后必须按“确定”按钮，设置才有效！"), FraBj);
    CmdJhbh = new QPushButton(QStringLiteral("交换班号"), FraBj);
    CmdJhbh->setEnabled(false);
    LstJs[0] = new QListWidget(FraBj);
    LstJs[0]->setFixedWidth(140);
    Qbjbg();
    // The class table with its commands and counts, the teacher picker beside them, the input options
    // below (added with the paste option). Box layouts, not a grid: a grid takes the height the picker
    // would like, its list's full height, as its least, and the page then outgrows a low screen.
    auto* bjBox = new QVBoxLayout(FraBj);
    auto* bjTop = new QHBoxLayout;
    auto* bjTable = new QVBoxLayout;
    bjTable->addWidget(MSFGBjmbzr, 1);
    const PickerColumn teachers = pickerColumn(LstJs[0], 0, true);
    JsPickers[0] = teachers.picker;
    LblJsqjz1 = teachers.refusedHint;
    // The commands under the table: one line while the frame is wide, two when it is narrow.
    QBoxLayout* commands = turningRow();
    auto* names = new QHBoxLayout;
    names->addWidget(ToolbarBjmbzr);
    names->addWidget(ChkBmjkh);
    names->addStretch();
    // The longest class name's length follows the exchange command, on the commands' lines: the height
    // of a line of its own goes to the class table on a low screen.
    auto* exchange = new QHBoxLayout;
    exchange->addWidget(ChkBmjbz);
    exchange->addWidget(CmdJhbh);
    exchange->addWidget(new QLabel(QStringLiteral("班名最大字数"), FraBj));
    exchange->addWidget(LblBmzdzs);
    exchange->addStretch();
    commands->addLayout(names);
    commands->addLayout(exchange);
    bjTable->addLayout(commands);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(ChkBm1wg2w);
    countRow->addStretch();
    bjTable->addLayout(countRow);
    bjTable->addWidget(LblBjqdsm);
    bjTable->addWidget(Label9[2]);
    bjTop->addLayout(bjTable, 1);
    bjTop->addWidget(teachers.box);
    bjBox->addLayout(bjTop, 1);
}

void QxszSchoolPage::Qnjbg()
{
    MSFGNj->clear();
    MSFGNj->setFormatString(QStringLiteral("代码|级名|班数"));
    MSFGNj->setRows(2);
    MSFGNj->setFixedRows(1);
    MSFGNj->setFixedCols(1);
    MSFGNj->setCellBackColor(0, 1, 65535);
    MSFGNj->setCellBackColor(0, 2, 65535);
}

void QxszSchoolPage::Qbjbg()
{
    MSFGBjmbzr->clear();
    // The students' column shows in the advanced interface only (applyLayout); its cells are kept in both.
    MSFGBjmbzr->setFormatString(QStringLiteral("代码|级名|班　　名|　班　 主　 任 |人数"));
    MSFGBjmbzr->setRows(2);
    MSFGBjmbzr->setFixedRows(1);
    MSFGBjmbzr->setFixedCols(1);
    // The columns edited in place have yellow titles.
    MSFGBjmbzr->setCellBackColor(0, 2, kYellowSchool);
    MSFGBjmbzr->setCellBackColor(0, 4, kYellowSchool);
    MSFGBjmbzr->setColumnWidth(0, MSFGBjmbzr->columnWidth(0) + 12);
}

int QxszSchoolPage::HBnbjs() const
{
    int n = 0;
    for (int r = 1; r < MSFGBjmbzr->rows(); ++r)
        if (!MSFGBjmbzr->textMatrix(r, 0).isEmpty() && !MSFGBjmbzr->textMatrix(r, 1).isEmpty()
            && !MSFGBjmbzr->textMatrix(r, 2).isEmpty())
            ++n;
    return n;
}

void QxszSchoolPage::commitSchoolSystemCell(int row, int col, const QString& text)
{
    QString years = text;
    years.remove(QStringLiteral("年"));
    MSFGXz->setTextMatrix(row, col, years + QStringLiteral("年"));
    mHost.markEdited();
}

void QxszSchoolPage::commitGradeCell(int row, int col, const QString& text)
{
    if (col == 1) {
        QString name = platform::Trim(text);
        if (name.size() == 1)
            name.prepend(QChar(0x3000));
        MSFGNj->setTextMatrix(row, col, Module1::ToFullWidth(name));
    } else {
        MSFGNj->setTextMatrix(row, col, text);
    }
    CmdNjqd->setEnabled(true);
}

void QxszSchoolPage::buildEditors()
{
    const windows::Guard& guard = mHost.guard();
    // Classes: the class name (at most 4 characters) and the students (at most 3) of the class rows.
    TxtEditBj = new platform::GridCellEditor(MSFGBjmbzr);
    TxtEditBj->canEdit = [](int row, int col) {
        return row >= 1 && row <= conditionsWindowState().mClassRowCount && (col == 2 || col == 4);
    };
    TxtEditBj->setMaxLength(2, 4);
    TxtEditBj->setMaxLength(4, 3);
    TxtEditXz->onTooLong = windows::guardedCallback(
        guard, [](int) { ShowInfo(tooLongMessage(QStringLiteral("学制年数"), 1)); });
    TxtEditNj->onTooLong = windows::guardedCallback(guard, [](int col) {
        ShowInfo(
            col == 1 ? tooLongMessage(QStringLiteral("级名"), 2) : tooLongMessage(QStringLiteral("班数"), 2));
    });
    TxtEditBj->onTooLong = windows::guardedCallback(guard, [](int col) {
        ShowInfo(col == 2 ? tooLongMessage(QStringLiteral("班名"), 4)
                          : tooLongMessage(QStringLiteral("学生数"), 3));
    });
    TxtEditBj->onCommit = windows::guardedCallback(
        guard, [this](int row, int col, const QString& text) { commitClassCell(row, col, text); });
}

void QxszSchoolPage::commitClassCell(int row, int col, const QString& text)
{
    // Code that walks the grid with its events off commits nothing.
    if (!gUserEventsEnabled)
        return;
    if (col == 4) {
        // A head count is digits only (half or full width); anything else is refused and the count entered
        // before stays. An empty cell or 0 means no count entered.
        const QString typed = platform::Trim(text);
        const bool digits
            = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.digitValue() >= 0; });
        if (!digits) {
            ShowInfo(QStringLiteral("　　学生数只能输入数字，“") + typed
                + QStringLiteral("”不是学生数，原来的学生数不变。"));
            return;
        }
        int count = 0;
        for (const QChar c : typed)
            count = count * 10 + c.digitValue();
        MSFGBjmbzr->setTextMatrix(row, col, count > 0 ? QString::number(count) : QString());
    } else {
        MSFGBjmbzr->setTextMatrix(row, col, ToFullWidth(platform::Trim(text)));
    }
    conditionsWindowState().mClassesUnconfirmed = 1;
}

void QxszSchoolPage::buildPasteOption()
{
    // Page ①: below the class grid.
    FraXgfs = pasteModeFrame(QStringLiteral("选择输入方式"), FraBj,
        { QStringLiteral("在表内修改已有的默认班名"), QStringLiteral("从剪贴板粘贴全校班级名(前2字为级名)"),
            QStringLiteral("从剪贴板粘贴全校班名(不含级名)"),
            QStringLiteral("从剪贴板粘贴全校班主任姓名(不含代码)") },
        OptXgfs.data());
    // How the yellow-titled columns are edited in place stands beside the options, in the width they leave,
    // as high as its lines need though the basic interface shows one option only.
    LblZjxg
        = pageNote(QStringLiteral("　　本软件表格标题为黄底色的列均可在表中直接修改：在需要修改的位置双击进入"
                                  "修改状态，或用键盘的“↑”、“↓”键把焦点移至需修改处再按空格键进入修改状态，"
                                  "按ESC键取消修改。"),
            FraXgfs);
    auto* frameBox = static_cast<QVBoxLayout*>(FraXgfs->layout());
    auto* options = new QVBoxLayout;
    for (QRadioButton* option : OptXgfs) {
        frameBox->removeWidget(option);
        options->addWidget(option);
    }
    auto* besideOptions = new QHBoxLayout;
    besideOptions->addLayout(options, 1);
    besideOptions->addWidget(LblZjxg, 1);
    frameBox->addLayout(besideOptions);
    LblBzrff = new QLabel(
        QStringLiteral(
            "　输入和修改班主任的方法：选中右上方表格中某班级的班主任位置，再在教师框选中某教师。"),
        FraXgfs);
    LblBzrff->setWordWrap(true);
    // The way to enter head teachers stands in red: the message of a school without head teachers points
    // to the red text.
    LblBzrff->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 0, 0); }"));
    FraXgfs->layout()->addWidget(LblBzrff);
    if (auto* box = qobject_cast<QBoxLayout*>(FraBj->layout()))
        box->addWidget(FraXgfs);
}

void QxszSchoolPage::connectPicker()
{
    const windows::Guard& guard = mHost.guard();
    Picker* head = JsPickers[0];
    head->onRefused = [this, head] {
        head->hintLabel->hide();
        LblJsqjz1->show();
    };
    head->onFound = [this, head] {
        head->hintLabel->show();
        LblJsqjz1->hide();
    };
    head->afterCodeSort = [list = LstJs[0]] {
        if (list->count() > 1)
            list->setCurrentRow(1);
    };
    // The whole teacher list back: nothing on page ⑤ can be added until a teacher is chosen again.
    head->afterEmptied = [this] { mTeachers->disableAdds(); };
    guard.onClick(LstJs[0], [this] { LstJs0_Click(); });
}

void QxszSchoolPage::LstJs0_Click()
{
    // Only while the head-teacher column of the class grid is current.
    const QListWidgetItem* current = LstJs[0]->currentItem();
    if (MSFGBjmbzr->col() != 3 || !current)
        return;
    const QString item = current->text();
    const bool none = item == QStringLiteral("000无");
    const int row = MSFGBjmbzr->row();
    const QString cell = MSFGBjmbzr->textMatrix(row, 3);
    QLineEdit* find = JsPickers[0]->findBox;
    if (!cell.isEmpty()) {
        if (!AskYesNo(none ? QStringLiteral("　　该班已有班主任") + cell
                        + QStringLiteral("，需要修改成没有班主任吗？修改后必须按“确定”按钮。")
                           : QStringLiteral("　　该班已有班主任") + cell + QStringLiteral("，需要修改成")
                        + item + QStringLiteral("吗？修改后必须按“确定”按钮。"))) {
            QMetaObject::invokeMethod(find, &QLineEdit::clear, Qt::QueuedConnection);
            return;
        }
    }
    MSFGBjmbzr->setCol(0);
    find->setFocus();
    if (MSFGBjmbzr->textMatrix(row, 0).isEmpty())
        return;
    MSFGBjmbzr->setTextMatrix(row, 3, none ? QString() : item);
    MSFGBjmbzr->setCellBackColor(row, 3, kWhiteSchool);
    if (row < MSFGBjmbzr->rows() - 1)
        MSFGBjmbzr->setRow(row + 1);
    MSFGBjmbzr->setCol(3);
    MSFGBjmbzr->setCellBackColor(kGreenSchool);
    ToolbarBjmbzr->actions()[2]->setEnabled(true);
    conditionsWindowState().mClassesUnconfirmed = 1;
    // The list may be in the middle of changing its current item: the box is emptied afterwards.
    QMetaObject::invokeMethod(find, &QLineEdit::clear, Qt::QueuedConnection);
}

void QxszSchoolPage::applyNewConditionsDefaults()
{
    // A new school's term starts with the school year its file names; the grade names of entry years
    // below follow it.
    {
        const QSignalBlocker quiet(DTPicker1);
        DTPicker1->setDate(defaultTermStart(gFileFolder + gFileBaseName, platform::today()));
    }
    gGradeNamingMode = 0;
    for (int c = 1; c <= 4; ++c)
        MSFGXz->setCellBackColor(0, c, kYellowSchool);
    const int y0 = gSchoolSystemYears[0];
    const int y1 = gSchoolSystemYears[1];
    const int y2 = gSchoolSystemYears[2];
    int code = 0;
    auto name = [&](const QString& prefix, int count) {
        for (int k = 1; k <= count && code < kMaxGradeCode; ++k)
            gGradeNames[++code] = prefix + gDayNumerals[k];
    };
    name(QStringLiteral("小"), y0);
    name(QStringLiteral("初"), y1);
    name(QStringLiteral("高"), y2);
    const int year = DTPicker1->date().year();
    for (int i = 1; i <= 5 && code < kMaxGradeCode; ++i) {
        const int yy = (year - i + 1) % 100;
        gGradeNames[++code] = gFullWidthDigits[yy / 10] + gFullWidthDigits[yy % 10];
    }
    gFirstGrade = 7;
    gLastGrade = 9;
    gGradeCount = 3;
    gClassesPerGrade.fill(0);
    gSchoolType = 4;
    gFirstWeekday = 1;
    gLastWeekday = 5;
    if (gDaysPerWeek == 0)
        gDaysPerWeek = 5;
    LblMzts->setText(NumberText(gDaysPerWeek));
    BuildWeekdayNames();
    if (gPeriodsPerDay == 0)
        gPeriodsPerDay = 8;
    gRegularLastWeekday = gDaysPerWeek;
    gRegularFirstPeriod = 1;
    gRegularLastPeriod = gPeriodsPerDay;
    gMorningPeriods = 4;
    gAfternoonPeriods = 4;
    gEveningPeriods = 0;
    gMakeUpSeparate = 0;
    const QDate start = DTPicker1->date();
    gTermStartDate = blankPaddedDate(start.year(), start.month(), start.day());
    Qbjbg();
}

void QxszSchoolPage::fillPage1()
{
    ConditionsWindowState& st = conditionsWindowState();
    if (gTotalClassCount != 0) {
        FraNj->setTitle(QStringLiteral("年级"));
        FraBj->show();
    } else {
        FraNj->setTitle(QStringLiteral("输入各年级的班数"));
    }
    if (!gTermStartDate.isEmpty())
        DTPicker1->setDate(DateFromText(gTermStartDate));
    if (gSchoolType == 12 || gSchoolType == 13) {
        gSchoolSystemYears[0] = 5;
        gSchoolSystemYears[1] = 4;
    }
    for (int c = 1; c <= 4; ++c)
        MSFGXz->setTextMatrix(1, c, NumberText(gSchoolSystemYears[c - 1]) + QStringLiteral("年"));
    if (gSchoolSystemYears[3] == 5)
        CmbXxlx->setItemText(9, QStringLiteral("十七年制学校"));
    gUserEventsEnabled = 0;
    CmbXxlx->setCurrentIndex(gSchoolType > 0 ? gSchoolType - 1 : 0);
    selectPosition(CmbJmms, gGradeNamingMode);
    gUserEventsEnabled = -1;

    // Grades.
    Qnjbg();
    MSFGNj->setRows(gGradeCount + 1);
    gTotalClassCount = 0;
    for (int g = gFirstGrade; g <= gLastGrade && g > 0; ++g) {
        const int row = g - gFirstGrade + 1;
        if (row >= MSFGNj->rows())
            MSFGNj->setRows(row + 1);
        MSFGNj->setTextMatrix(row, 0, NumberZeroPadded(2, g));
        MSFGNj->setTextMatrix(row, 1, gGradeNames[g]);
        MSFGNj->setTextMatrix(row, 2, NumberText(gClassesPerGrade[g]));
        gTotalClassCount += gClassesPerGrade[g];
    }
    MSFGNj->setRow(1);
    MSFGNj->setCol(1);
    if (gTotalClassCount > 0) {
        FraNj->setTitle(QStringLiteral("年级"));
        CmbXxlx->setEnabled(false);
        MSFGXz->setEnabled(false);
    } else {
        FraNj->setTitle(QStringLiteral("输入各年级的班数"));
    }

    // Classes and head teachers.
    Qbjbg();
    if (gTotalClassCount >= 1) {
        const auto buttons = ToolbarBjmbzr->actions();
        buttons[0]->setEnabled(true);
        buttons[4]->setEnabled(true);
        if (MSFGBjmbzr->rows() < gTotalClassCount + 1)
            MSFGBjmbzr->setRows(gTotalClassCount + 101);
        st.mGridRow = 0;
        gHeadTeacherPresence[0] = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
                const int row = ++st.mGridRow;
                MSFGBjmbzr->setTextMatrix(row, 0, NumberZeroPadded(2, g) + NumberZeroPadded(2, c));
                MSFGBjmbzr->setTextMatrix(row, 1, gGradeNames[g]);
                const QString shown = classNameShown(gClassNames(g, c), c, gMaxClassesPerGrade);
                MSFGBjmbzr->setTextMatrix(row, 2, shown);
                if (shown != gClassNames(g, c) && !platform::Trim(gClassNames(g, c).mid(2)).isEmpty()) {
                    gUserEventsEnabled = 0;
                    if (shown.contains(QStringLiteral("（")))
                        ChkBmjkh->setChecked(true);
                    if (shown.contains(QStringLiteral("班")))
                        ChkBmjbz->setChecked(true);
                    gUserEventsEnabled = -1;
                }
                const int t = gHeadTeacher(g, c);
                if (t > 0) {
                    MSFGBjmbzr->setTextMatrix(row, 3, teacherItem(t));
                    gHeadTeacherPresence[0] = 1;
                }
                if (gClassStudentCount(g, c) > 0)
                    MSFGBjmbzr->setTextMatrix(row, 4, NumberText(gClassStudentCount(g, c)));
            }
        }
        ChkBm1wg2w->setVisible(gMaxClassesPerGrade > 9 && gInterfaceLevel == 1);
        ChkBmjkh->setEnabled(true);
        LblBmzdzs->setText(NumberText(gClassNameWidth - 2));
    }
    st.mClassRowCount = HBnbjs();
    MSFGBjmbzr->setRow(1);
    MSFGBjmbzr->setCol(1);

    // Days and periods.
    gUserEventsEnabled = 0;
    selectPosition(CmbXq[0], gFirstWeekday);
    // The last weekday is offered from the first one on: its position is the days after the first.
    CmbXq[1]->clear();
    CmbXq[1]->addItems(lastWeekdayItems(gFirstWeekday));
    selectPosition(CmbXq[1], gLastWeekday - gFirstWeekday);
    LblMzts->setText(NumberText(gDaysPerWeek));
    BuildWeekdayNames();
    selectPosition(CmbMtjs, gPeriodsPerDay - 1);
    gBellSchedule.redimPreserve({ { 1, 2 }, { 0, gPeriodsPerDay } });
    ChkZzx->setChecked(gEarlyStudyFirstPeriod != 0);
    fillNumbers(CmbSwjs, 0, gPeriodsPerDay);
    fillNumbers(CmbXwjs, 0, gPeriodsPerDay);
    selectPosition(CmbSwjs, gMorningPeriods);
    if (gMorningPeriods == 0) {
        ChkZzx->setChecked(false);
        ChkZzx->hide();
    }
    selectPosition(CmbXwjs, gAfternoonPeriods);
    fillRegularRange();
    ChkYbk->setChecked(gMakeUpSeparate == 1);
    gUserEventsEnabled = -1;
    Qdwjjs();

    if (gTotalClassCount > 0 && gUpgradeInProgress == 0) {
        if (onPrintOffered)
            onPrintOffered();
        const auto buttons = ToolbarBjmbzr->actions();
        buttons[0]->setEnabled(true);
        buttons[2]->setEnabled(true);
    }
    LblQxbjs->setText(NumberText(gTotalClassCount));
    if (st.mTimetableFileExists == 1) {
        CmbXq[0]->setEnabled(false);
        CmbXq[1]->setEnabled(false);
        CmbMtjs->setEnabled(false);
    }
    CmdJhbh->setEnabled(gTotalClassCount > 1 && gClassSwapMode == 0);
    Bmxs();
}

void QxszSchoolPage::fillRegularRange()
{
    if (gFirstWeekday > 5) {
        LblZkxq->setText(QStringLiteral("一"));
        selectPosition(CmbZkzdxq, gRegularLastWeekday - 1);
    } else {
        LblZkxq->setText(gDayLabels(0, gFirstWeekday == 0 ? 1 : gFirstWeekday));
        CmbZkzdxq->clear();
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            CmbZkzdxq->addItem(gDayLabels(0, d));
        // An impossible range is asked again until the answer is a day of the cycle; cancel takes the
        // cycle's last day. The question names the day found wrong, whatever was typed in between.
        bool asking = gRegularLastWeekday < gFirstWeekday;
        const int wrong = std::max(gRegularLastWeekday, 0);
        while (asking) {
            const QString answer = InputBox(QStringLiteral("　　正课最大星期（") + gDayLabels(2, wrong)
                + QStringLiteral("）不能小于最小的星期（") + gDayLabels(2, gFirstWeekday)
                + QStringLiteral("）！软件无法继续运行！请输入正确的正课最大星期（")
                + NumberText(gFirstWeekday) + QStringLiteral("～") + NumberText(gLastWeekday)
                + QStringLiteral("）。"));
            if (answer.isEmpty()) {
                gRegularLastWeekday = gLastWeekday;
                break;
            }
            const int typed = platform::ValInt(answer);
            asking = typed < gFirstWeekday || typed > gLastWeekday;
            if (!asking)
                gRegularLastWeekday = typed;
        }
        selectPosition(CmbZkzdxq, gRegularLastWeekday - gFirstWeekday);
    }
    LblZkzxjc->setText(QStringLiteral("1"));
    fillNumbers(CmbZkzdjc, 1, gPeriodsPerDay);
    selectPosition(CmbZkzdjc, gRegularLastPeriod - 1);
}

void QxszSchoolPage::decorationBoxes(bool advanced)
{
    MSFGBjmbzr->setCol(2);
    bool shortNames = true;
    for (int r = 1; r <= gTotalClassCount && r < MSFGBjmbzr->rows(); ++r)
        if (MSFGBjmbzr->textMatrix(r, 2).size() > 2)
            shortNames = false;
    if (shortNames)
        ChkBmjkh->setVisible(advanced);
    MSFGBjmbzr->setRow(1);
    if (gTotalClassCount == 0)
        return;
    int firstGradeWithClasses = gFirstGrade;
    while (firstGradeWithClasses < gLastGrade && gClassesPerGrade[firstGradeWithClasses] == 0)
        ++firstGradeWithClasses;
    const QString name = gClassNames(firstGradeWithClasses, 1);
    const QString x = name.mid(2, 1);
    const QString y = name.mid(3, 1);
    auto fullWidthDigit
        = [](const QString& c) { return c.size() == 1 && c[0] >= QChar(0xFF10) && c[0] <= QChar(0xFF19); };
    const bool show = (fullWidthDigit(x) && gMaxClassesPerGrade > 9 && advanced)
        || (x == QStringLiteral("（") && fullWidthDigit(y));
    ChkBm1wg2w->setVisible(show);
    if (!show)
        return;
    gUserEventsEnabled = 0;
    ChkBm1wg2w->setChecked(
        x == QStringLiteral("０") || (x == QStringLiteral("（") && y == QStringLiteral("０")));
    gUserEventsEnabled = -1;
}

void QxszSchoolPage::Bmxs()
{
    decorationBoxes(gInterfaceLevel == 1);
}

void QxszSchoolPage::Qdwjjs()
{
    gEveningPeriods = gPeriodsPerDay - gMorningPeriods - gAfternoonPeriods;
    LblWjjs->setText(NumberText(gEveningPeriods));
    if (gEveningPeriods > 0 && gAfternoonPeriods > 0)
        mTeachers->enableAfternoonEveningList(true);
    else if (gEveningPeriods <= 0)
        mTeachers->enableAfternoonEveningList(false);
    Ywbp();
}

void QxszSchoolPage::Ywbp()
{
    const bool makeUp = !regularRangeCoversCycle();
    ChkYbk->setChecked(makeUp);
    gMakeUpSeparate = makeUp ? 1 : 0;
}

void QxszSchoolPage::applyLayout(bool advanced)
{
    CmbJmms->setVisible(advanced);
    LblJmms->setVisible(advanced);
    ChkBmjkh->setVisible(advanced);
    ChkBmjbz->setVisible(advanced);
    CmdJhbh->setVisible(advanced);
    // The guard box offers a backup copy through the scheduling-file dialog; without that dialog the
    // days and periods of a file with a timetable stay locked.
    ChkXgtsjs->setVisible(
        advanced && QFile::exists(gConditionsPath) && bool(windows::mainMenuWindows().showFileDialog));
    // The two-digit box follows the first class name in both layouts.
    decorationBoxes(advanced);
    // The student counts are kept in the grid; the basic layout only narrows their column away.
    MSFGBjmbzr->setColumnWidth(4, advanced ? 50 : 0);
    ToolbarBjmbzr->actions().constLast()->setVisible(advanced);
    Label9[2]->setText(advanced ? kClassNoteAdvanced : kClassNoteBasic);
    for (int i = 1; i <= 3; ++i)
        OptXgfs[size_t(i)]->setVisible(advanced);
}

void QxszSchoolPage::OptXgfs_Click(int index)
{
    if (!OptXgfs[size_t(index)]->isChecked())
        return;
    if (index == 0) {
        LblBzrff->show();
        mHost.hidePasteBox();
        MSFGBjmbzr->setEnabled(true);
        return;
    }
    mHost.emptyPasteBox();
    mHost.showPasteBox(index == 1 ? kPasteBoxClassNames
            : index == 2          ? kPasteBoxClassParts
                                  : kPasteBoxHeadTeachers);
    MSFGBjmbzr->setEnabled(false);
    LblBzrff->setVisible(index != 3);
    if (index == 1) {
        QString grades;
        for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) { // no grades before the range is set
            if (gClassesPerGrade[g] <= 0)
                continue;
            grades += gGradeNames[g] + QStringLiteral("年级") + NumberText(gClassesPerGrade[g])
                + QStringLiteral("个班");
            if (g != gLastGrade)
                grades += QStringLiteral("，");
        }
        if (!AskYesNo(QStringList { QStringLiteral("　　请在其他软件（例如：Excel、文字处理软件、文本文件等）"
                                                   "中选中全校所有班级的班级名（每行一个班级名），"
                                                   "单击鼠标右键，选择“复制”，这些班级名就复制到剪贴板中，然"
                                                   "后在本界面最右边的绿色框里单击鼠标右键，选择“粘贴”。"),
                QStringLiteral("　　这些班级名必需符合以下要求："), QStringLiteral("　　1、每行一个班级名；"),
                QStringLiteral("　　2、每个班级名3～6字，前2字为级名；"),
                QStringLiteral("　　3、各班级名的顺序和“年级”框里各年级的级名、班数都吻合（") + grades
                    + QStringLiteral(")。"),
                QStringLiteral("　　能满足以上要求吗？") }
                          .join(QStringLiteral("\r\n")))) {
            OptXgfs[0]->setChecked(true);
            return;
        }
    } else if (index == 2) {
        ShowInfo(QStringLiteral("　　请在其他软件（例如：Excel、文字处理软件、文本文件等）中选中全校所有班级"
                                "的班名（每行一个班名，不含级名），"
                                "单击鼠标右键，选择“复制”，这些班名就复制到剪贴板中，然后在本界面最右边的绿色"
                                "框里单击鼠标右键，选择“粘贴”。"));
    } else {
        ShowInfo(QStringLiteral(
            "　　请在其他软件（例如：Excel、文字处理软件、文本文件等）中选中全校班主任姓名（每行一个姓名，不"
            "含代码，"
            "人数必须和全校班级数相同。请检查是不是每个姓名在“教师姓名”模块里面都有，不能用同音字代替）。"
            "单击鼠标右键，选择“复制”，这些姓名就复制到剪贴板中，然后在本界面最右边的绿色框里单击鼠标右键，选"
            "择“粘贴”。"));
    }
    mHost.focusPasteBox();
}

void QxszSchoolPage::pastedText(const QString& text)
{
    int m = 0;
    for (int i = 1; i <= 3; ++i)
        if (OptXgfs[size_t(i)]->isChecked())
            m = i;
    if (m == 0)
        return;
    const QString p[]
        = { QString(), QStringLiteral("班级名而且每行一个班级名（前2字为级名）、每个班级名的字数在3到6"),
              QStringLiteral("班名而且每行一个班名（不含级名）、每个班名的字数在1到4"),
              QStringLiteral("班主任姓名而且每行一个班主任姓名（不含代码）、每个班主任姓名的字数在2到6") };
    const QString q[]
        = { QString(), QStringLiteral("班级名"), QStringLiteral("班名"), QStringLiteral("班主任姓名") };
    const QString s[]
        = { QString(), QStringLiteral("班级"), QStringLiteral("班"), QStringLiteral("班主任姓名") };
    const QString r[] = { QString(), QStringLiteral("班级名（前2字为级名"), QStringLiteral("班名（不含级名"),
        QStringLiteral("班主任姓名（不含序号") };
    if (!AskYesNo(QStringLiteral("　　您确认绿色框中放的是全校的所有班级的") + p[m]
            + QStringLiteral(
                "之间吗？如果按“是”，系统将把它们导入班级和班主任表格里，请等待至出现提示“已成功导入")
            + q[m] + QStringLiteral("！”后，一定要按下面的“确定”按钮输入才有效！"))) {
        ShowInfo(QStringLiteral("　　绿色框的内容将被清除。请重新复制其他软件上的全校所有") + s[m]
            + QStringLiteral("名，每行一个") + r[m] + QStringLiteral("），然后粘贴到绿色框中。"));
        mHost.emptyPasteBox();
        mHost.focusPasteBox();
        return;
    }
    mHost.hidePasteBox();
    const QStringList items = pastedItems(text);
    if (m == 3)
        Dkrm(items);
    else
        Dkbm(items, m);
    if (mPasteImportFailed == 1)
        return;
    OptXgfs[0]->setChecked(true);
    conditionsWindowState().mClassesUnconfirmed = 1;
}

void QxszSchoolPage::Dkbm(const QStringList& items, int mode)
{
    mPasteImportFailed
        = showPastedClassRows(MSFGBjmbzr, readPastedClassNames(items, gTotalClassCount, mode), 2);
}

void QxszSchoolPage::Dkrm(const QStringList& items)
{
    mPasteImportFailed = showPastedClassRows(MSFGBjmbzr, readPastedHeadTeachers(items, gTotalClassCount), 3);
}

void QxszSchoolPage::linkPages(QxszRulesPage& rules, QxszTeachersPage& teachers)
{
    mRules = &rules;
    mTeachers = &teachers;
}

void QxszSchoolPage::connectHandlers()
{
    connectDayHandlers();
    connectGradeHandlers();
    connectClassHandlers();
    const windows::Guard& guard = mHost.guard();
    for (int i = 0; i < 4; ++i)
        guard.onClick(OptXgfs[size_t(i)], [this, i] { OptXgfs_Click(i); });
}

void QxszSchoolPage::showTermStart()
{
    if (!gTermStartDate.isEmpty())
        DTPicker1->setDate(DateFromText(gTermStartDate));
}

void QxszSchoolPage::fillTeacherPicker()
{
    QListWidget* l = LstJs[0];
    l->clear();
    l->addItem(QStringLiteral("000无"));
    for (int t = 1; t <= gTeacherCount; ++t)
        l->addItem(teacherItem(t));
}

void QxszSchoolPage::selectFirstTeacher()
{
    LstJs[0]->setCurrentRow(gTeacherCount > 0 ? 1 : 0);
}

void QxszSchoolPage::lockDaysAndPeriods()
{
    // Days and periods are locked again at every change of page.
    CmbXq[0]->setEnabled(false);
    CmbXq[1]->setEnabled(false);
    CmbMtjs->setEnabled(false);
    const QSignalBlocker quiet(ChkXgtsjs);
    ChkXgtsjs->setChecked(false);
}

void QxszSchoolPage::showClassFrame()
{
    FraBj->show();
}

} // namespace setup
