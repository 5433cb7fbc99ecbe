// The class-data window: its controls, its load, and the grids and lists that show a class's data.
#include "setup/gui/FrmBjsz.h"

#include "core/Backups.h"
#include "core/ClassDataReader.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "output/state/PrintWindowLink.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmBjszManyEdit.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmBjszRange.h"
#include "setup/gui/FrmBjszWorksheet.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszSchool.h"
#include "windows/ClassDataWindow.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Module1;
using platform::TimetableGrid;

namespace {

// Passed both to constructWindow and to the guard in connectControls, so the two use one name for
// this window.
const QString kWindowName = QStringLiteral("班级数据窗体");

} // namespace

QString& FrmBjsz::lastCapacityWarnings()
{
    // A function-local static: one text for the whole program, created at the first call and kept
    // when a window object goes. The returned reference lets callers replace it.
    static QString last;
    return last;
}

setup::CommitHooks& FrmBjsz::commitHooks()
{
    // Shared by all callers in the same way as the last warnings, so hooks set through the
    // reference stay set for later callers.
    static setup::CommitHooks hooks;
    return hooks;
}

FrmBjsz::FrmBjsz()
{
    // Takes two steps: the first builds the controls and the second fills them through Form_Load,
    // which relies on the controls and parts being there.
    windows::constructWindow(
        this, kWindowName, 9,
        [this] {
            setWindowTitle(QStringLiteral("班级排课数据"));
            // Closing the window does not delete the object.
            setAttribute(Qt::WA_DeleteOnClose, false);
            // Menus and edit part have to exist before buildControls, which puts their bars and
            // boxes into the layouts. The menus' build() comes last, when the controls are in
            // place.
            commands = new setup::ClassDataMenus(*this);
            edit = new setup::ManyClassEditPart(*this);
            buildControls();
            connectControls();
            commands->build();
        },
        [this] { Form_Load(); });
}

FrmBjsz::~FrmBjsz() = default;

// Creates the controls and lays them out from left to right: classes, courses with weekly periods,
// the class's rows with statistics, the worksheet and range parts, then teachers and rooms. Only
// fixed texts are set here, since the model may not be loaded yet; Form_Load adds the data.
void FrmBjsz::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(4);
    outer->setMenuBar(commands->menuBar);
    outer->addWidget(commands->Toolbar1);

    // Input modes.
    FraSrfs = new QGroupBox(QStringLiteral("先选输入方式"), this);
    auto* modes = new QHBoxLayout(FraSrfs);
    const QStringList captions { QStringLiteral("逐班输入逐班查看"), QStringLiteral("逐人输入逐班查看"),
        QStringLiteral("从Excel表格导入"), QStringLiteral("同时编辑多班的某课程数据") };
    const QStringList tips { QStringLiteral("逐班输入班级排课数据或查看数据"),
        QStringLiteral("逐班输入班级排课数据或查看数据"),
        QStringLiteral("从本窗体产生的Excel表格导入班级排课数据"),
        QStringLiteral("同时自动修改多班某科排课设置数据") };
    // The position in this row is the input mode number that connectControls passes to
    // OptSrfs_Click, so captions, tips and buttons must keep one order.
    for (int i = 0; i < 4; ++i) {
        OptSrfs[size_t(i)] = new QRadioButton(captions[i], FraSrfs);
        OptSrfs[size_t(i)]->setToolTip(tips[i]);
        modes->addWidget(OptSrfs[size_t(i)]);
    }
    modes->addStretch(1);
    CmdTyk = new QPushButton(QStringLiteral("查看本班的统一课"), FraSrfs);
    modes->addWidget(CmdTyk);
    outer->addWidget(FraSrfs);

    auto* main = new QHBoxLayout;
    main->setSpacing(4);
    outer->addLayout(main, 1);

    // Classes.
    FraBj = new QGroupBox(QStringLiteral("班级"), this);
    auto* bj = new QVBoxLayout(FraBj);
    Label5[0] = new QLabel(QStringLiteral("单击选择班级"), FraBj);
    MSFGBj = new TimetableGrid(FraBj);
    MSFGBj->setFixedRows(1);
    MSFGBj->setFixedCols(0);
    // These three columns are relied on elsewhere: HNj and HBj read the code in column 0, and
    // colorClassRow colours columns 0 to 2.
    MSFGBj->setFormatString(QStringLiteral("代码|班　　级|班主任"));
    MSFGBj->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFGBj->setAllowBigSelection(false);
    Label17[0] = new QLabel(QStringLiteral("橙底色未输完 白底色已输完"), FraBj);
    bj->addWidget(Label5[0]);
    bj->addWidget(MSFGBj, 1);
    bj->addWidget(Label17[0]);
    main->addWidget(FraBj);

    // Courses and weekly periods.
    auto* middle = new QVBoxLayout;
    FraKc = new QGroupBox(QStringLiteral("课程"), this);
    auto* kc = new QVBoxLayout(FraKc);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("快找："), FraKc));
    TxtKckz = new QLineEdit(FraKc);
    find->addWidget(TxtKckz, 1);
    kc->addLayout(find);
    auto* order = new QHBoxLayout;
    OptDmkc = new QRadioButton(QStringLiteral("代码排序"), FraKc);
    OptDmkc->setToolTip(QStringLiteral("对课程按序号排序"));
    OptMckc = new QRadioButton(QStringLiteral("名称排序"), FraKc);
    OptMckc->setToolTip(QStringLiteral("对课程按拼音排序"));
    order->addWidget(OptDmkc);
    order->addWidget(OptMckc);
    kc->addLayout(order);
    LstKc = new QListWidget(FraKc);
    kc->addWidget(LstKc, 1);
    middle->addWidget(FraKc, 1);
    FraMzjs = new QGroupBox(QStringLiteral("每周节数"), this);
    auto* mz = new QVBoxLayout(FraMzjs);
    mz->addWidget(edit->buildOperationBox(FraMzjs));
    CmbMzjs = new QComboBox(FraMzjs);
    // The list offers 0 to 30, but as the box is editable another number can be typed too.
    CmbMzjs->setEditable(true);
    for (int k = 0; k <= 30; ++k)
        CmbMzjs->addItem(QString::number(k));
    mz->addWidget(CmbMzjs);
    ChkZdxzxykc = new QCheckBox(QStringLiteral("添加后自动选择下一课程"), FraMzjs);
    ChkZdxzxyjs = new QCheckBox(QStringLiteral("添加后自动选择下一教师"), FraMzjs);
    mz->addWidget(ChkZdxzxykc);
    mz->addWidget(ChkZdxzxyjs);
    middle->addWidget(FraMzjs);
    main->addLayout(middle);

    // The class's course rows and statistics.
    FraBjsz = new QGroupBox(this);
    auto* bjsz = new QVBoxLayout(FraBjsz);
    auto* classLine = new QHBoxLayout;
    classLine->addWidget(new QLabel(QStringLiteral("班主任："), FraBjsz));
    LblBzr = new QLabel(FraBjsz);
    classLine->addWidget(LblBzr);
    classLine->addSpacing(24);
    Label3 = new QLabel(QStringLiteral("人数："), FraBjsz);
    Label3->setVisible(false);
    classLine->addWidget(Label3);
    LblBjrs = new QLabel(FraBjsz);
    classLine->addWidget(LblBjrs);
    classLine->addStretch(1);
    bjsz->addLayout(classLine);
    MSFGBjsz = new TimetableGrid(FraBjsz);
    MSFGBjsz->setFixedRows(1);
    MSFGBjsz->setFixedCols(0);
    MSFGBjsz->setAllowBigSelection(false);
    bjsz->addWidget(MSFGBjsz, 1);
    bjsz->addWidget(commands->Toolbar4);
    // The counts table with the scheduling order under it: side by side they would make the window wider
    // than the smallest screen.
    auto* below = new QVBoxLayout;
    MSFGTjjs = new TimetableGrid(FraBjsz);
    MSFGTjjs->setFixedRows(1);
    MSFGTjjs->setFixedCols(1);
    // The part before the semicolon heads the columns and the part after it the rows, with an
    // empty first place for the corner. The five rows follow the order of the fields in
    // PeriodStatistics.
    MSFGTjjs->setFormatString(
        QStringLiteral("|总节数|其中补课;节数统计表|每周总节数|已有统一课|需安排节数|已安排节数|未安排节数"));
    {
        // Measures the longest caption of each column in the grid's own font, so the texts fit
        // whatever font the system uses.
        const QFontMetrics fm(MSFGTjjs->font());
        MSFGTjjs->setColumnWidth(
            0, fm.horizontalAdvance(QStringLiteral("每周总节数")) + fm.averageCharWidth() * 2);
        for (int c = 1; c <= 2; ++c)
            MSFGTjjs->setColumnWidth(
                c, fm.horizontalAdvance(QStringLiteral("其中补课")) + fm.averageCharWidth() * 2);
        MSFGTjjs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MSFGTjjs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With both scroll bars off, anything beyond the edge could not be reached, so the grid is
        // fixed at the size of its contents plus 2 pixels for the frame. The column widths must be
        // set before this.
        MSFGTjjs->setFixedSize(MSFGTjjs->contentSize() + QSize(2, 2));
    }
    below->addWidget(MSFGTjjs, 0, Qt::AlignLeft);
    auto* orderBox = new QGroupBox(QStringLiteral("排课顺序"), FraBjsz);
    auto* ob = new QVBoxLayout(orderBox);
    OptPksx[0] = new QRadioButton(QStringLiteral("根据各课程排课难易自动确定排课顺序(推荐)"), orderBox);
    OptPksx[1] = new QRadioButton(QStringLiteral("按上表各课程先后顺序排课"), orderBox);
    ob->addWidget(OptPksx[0]);
    ob->addWidget(OptPksx[1]);
    below->addWidget(orderBox);
    bjsz->addLayout(below);
    main->addWidget(FraBjsz, 3);

    // Worksheet template and import, and the class range (input mode 2).
    auto* sheetColumn = new QVBoxLayout;
    // The worksheet part, the range part and the edit items share this one column; Form_Load
    // starts with the first two hidden.
    worksheet = new setup::WorksheetPart(*this);
    sheetColumn->addWidget(worksheet->FraDr, 1);
    range = new setup::ClassRangePart(this);
    sheetColumn->addWidget(range->FraNjbj, 1);
    edit->buildItems(sheetColumn);
    sheetColumn->addStretch(0);
    main->addLayout(sheetColumn);

    // Teachers and rooms.
    auto* right = new QVBoxLayout;
    FraJs = new QGroupBox(QStringLiteral("教师及其已定节数"), this);
    auto* js = new QVBoxLayout(FraJs);
    auto* sortRow = new QHBoxLayout;
    // The index 0, 1 or 2 is what OptJspx_Click receives as the sort order: unsorted, ascending,
    // descending.
    OptJspx[0] = new QRadioButton(QStringLiteral("不重新排序"), FraJs);
    OptJspx[1] = new QRadioButton(QStringLiteral("升序"), FraJs);
    OptJspx[2] = new QRadioButton(QStringLiteral("降序"), FraJs);
    for (QRadioButton* b : OptJspx)
        sortRow->addWidget(b);
    js->addLayout(sortRow);
    LblJssm = new QLabel(QStringLiteral("选中某教师时下表不重新排序"), FraJs);
    js->addWidget(LblJssm);
    auto* jsFind = new QHBoxLayout;
    jsFind->addWidget(new QLabel(QStringLiteral("快找："), FraJs));
    TxtJskz = new QLineEdit(FraJs);
    jsFind->addWidget(TxtJskz, 1);
    CmdDcjsjs = new QPushButton(QStringLiteral("导出下表"), FraJs);
    CmdDcjsjs->setToolTip(QStringLiteral("导出下表到Excel"));
    jsFind->addWidget(CmdDcjsjs);
    js->addLayout(jsFind);
    LblXmkz
        = new QLabel(QStringLiteral("输入教师序号或姓名中的若干字则快找，清除快找框则显示全部教师。"), FraJs);
    LblXmkz->setWordWrap(true);
    js->addWidget(LblXmkz);
    MSFGJs = new TimetableGrid(FraJs);
    MSFGJs->setFixedRows(1);
    MSFGJs->setFixedCols(0);
    MSFGJs->setAllowBigSelection(false);
    js->addWidget(MSFGJs, 1);
    Label2[0]
        = new QLabel(QStringLiteral("　　“节”列是教师在各班已定的每周节数，节数多的教师要先排。"), FraJs);
    Label2[1] = new QLabel(
        QStringLiteral("　　“快找”框不能输入半角英文字符！请输入教师姓名中的前几个汉字或全角字符！"), FraJs);
    for (QLabel* l : Label2) {
        l->setWordWrap(true);
        js->addWidget(l);
    }
    // The hint about typing is created hidden.
    Label2[1]->setVisible(false);
    right->addWidget(FraJs, 3);
    FraJshi = new QGroupBox(QStringLiteral("专用教室及其已安排节数"), this);
    auto* jshi = new QVBoxLayout(FraJshi);
    MSFGJshi = new TimetableGrid(FraJshi);
    MSFGJshi->setFixedRows(1);
    MSFGJshi->setFixedCols(0);
    MSFGJshi->setAllowBigSelection(false);
    jshi->addWidget(MSFGJshi, 1);
    CmdDcjshijs = new QPushButton(QStringLiteral("导出上表"), FraJshi);
    CmdDcjshijs->setToolTip(QStringLiteral("导出上表到Excel"));
    jshi->addWidget(CmdDcjshijs, 0, Qt::AlignRight);
    right->addWidget(FraJshi, 2);
    main->addLayout(right, 2);
    mMainLayout = main;
    mTeacherColumn = right;

    // Narrow margins inside the boxes: the columns side by side fit the width of the smallest screen.
    for (QLayout* l : std::initializer_list<QLayout*> { bj, kc, mz, bjsz, ob, js, jshi })
        l->setContentsMargins(4, 4, 4, 4);

    // Gives both quick-find boxes the same light green background, so they stand out from the
    // other fields.
    for (QLineEdit* box : { TxtKckz, TxtJskz })
        box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 255, 192); }"));

    // At 96 dots per inch a pixel is 15 twips, which makes this 1280 by 760 pixels.
    resize(windows::twipsToPixels(19200), windows::twipsToPixels(11400));
}

// Ties the controls to their handlers through one guard that carries the window's name. It is
// called after buildControls, because every control named here must already exist.
void FrmBjsz::connectControls()
{
    const windows::Guard guard(this, kWindowName);
    guard.connect(MSFGBj, &TimetableGrid::clicked, &FrmBjsz::MSFGBj_Click);
    guard.connect(MSFGBjsz, &TimetableGrid::clicked, &FrmBjsz::MSFGBjsz_Click);
    guard.connect(MSFGJs, &TimetableGrid::clicked, &FrmBjsz::MSFGJs_Click);
    guard.onClick(LstKc, &FrmBjsz::LstKc_Click);
    guard.onChange(TxtKckz, &FrmBjsz::TxtKckz_Change);
    guard.onChange(TxtJskz, &FrmBjsz::TxtJskz_Change);
    guard.onClick(OptDmkc, &FrmBjsz::OptDmkc_Click);
    guard.onClick(OptMckc, &FrmBjsz::OptMckc_Click);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on. The two loops below do the same.
    for (int i = 0; i < 3; ++i)
        guard.onClick(OptJspx[size_t(i)], [this, i] { OptJspx_Click(i); });
    for (int i = 0; i < 4; ++i)
        guard.onClick(OptSrfs[size_t(i)], [this, i] { OptSrfs_Click(i); });
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptPksx[size_t(i)], [this, i] { OptPksx_Click(i); });
    guard.connect(CmdTyk, &QPushButton::clicked, &FrmBjsz::CmdTyk_Click);
    guard.connect(CmdDcjsjs, &QPushButton::clicked, &FrmBjsz::CmdDcjsjs_Click);
    guard.connect(CmdDcjshijs, &QPushButton::clicked, &FrmBjsz::CmdDcjshijs_Click);
}

// ---- The load ---------------------------------------------------------------------------------------------

void FrmBjsz::Form_Load()
{
    // While an upgrade is in progress the mode text set by other code is left alone.
    if (gUpgradeInProgress == 0)
        gOperationMode = QStringLiteral("班级设置");
    gTimetableLayer = 1;
    // The scheduling window reads the class-data file at its opening and close unless this window holds
    // changes the file does not.
    windows::classDataWindowLinks().unsavedChanges = [] {
        const FrmBjsz* w = platform::Forms::find<FrmBjsz>();
        return w && w->holdsClassDataNotInFile();
    };
    // The second test is reached only when the file exists. It keeps the file from being read
    // twice when it was already read for this window.
    if (QFileInfo::exists(gClassDataPath) && !TakeClassDataReadForWindow()) // not read on the way in
        LoadClassData();
    // Comes after the load and before the fills, which index the model's arrays by grade, class,
    // teacher and room.
    ShapeModelToCounts();
    // The caption names the program's version, the school and the file the window edits, as the other
    // modules' captions do.
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 班级排课数据模块 ")
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 文件名：") + gClassDataPath);

    // Depends on the days and periods in the model, so it is worked out only after the load.
    mWeekPeriods = setup::WeekPeriods();
    // One empty entry per course. The max matters because a negative count cast to size_t would
    // become a huge size.
    mCopyBuffer.assign(size_t(std::max(gCourseCount, 0)), {});

    range->fill();
    // Without special rooms there is nothing to change about them, so the option is hidden, as the
    // room box is below.
    if (gRoomCount == 0)
        edit->ChkXgjshi->setVisible(false);
    platform::checkTypedText(TxtJskz, std::max(gTeacherNameWidth, 1));

    fillCourseList();
    fillClassGrid();
    Qjsjshjtj();
    CmdTyk->setVisible(gUnifiedLessonCount > 0);

    {
        // The defaults are set with signals blocked, so checking these buttons does not start
        // their handlers in the middle of the load. The blockers end with this scope, and user
        // clicks work normally afterwards.
        const QSignalBlocker b0(OptSrfs[0]), b1(OptDmkc), b2(OptJspx[0]), b3(range->OptQx),
            b4(worksheet->OptYbsy[0]), b5(OptPksx[0]), b6(OptPksx[1]);
        OptSrfs[0]->setChecked(true);
        OptDmkc->setChecked(true);
        OptJspx[0]->setChecked(true);
        range->OptQx->setChecked(true);
        worksheet->OptYbsy[0]->setChecked(true);
        OptPksx[0]->setChecked(true);
        edit->ChkXgqr->setChecked(true);
    }
    // From here the controls of the other input modes are hidden, to match mode 0 checked above.
    worksheet->FraDr->setVisible(false);
    range->FraNjbj->setVisible(false);
    edit->FraXgxm->setVisible(false);
    edit->CmbGzj->setVisible(false);
    edit->CmbGzj->setCurrentIndex(0);
    edit->CmdDbbj->setVisible(false);
    edit->ChkXgqr->setVisible(false);
    edit->OptXgjs[0]->setVisible(false);
    edit->OptXgjs[1]->setVisible(false);
    FraJshi->setVisible(gRoomCount > 0);
    worksheet->Xssm();

    // The exchange state of the conditions window before its pair was confirmed is no exchange to finish
    // here: the conditions window leaves it (and says so), as its own next step does.
    if (gClassSwapMode == 1 && setup::conditionsWindowState().mSwapListsExchanged == 0) {
        if (FrmQxsz* conditions = platform::Forms::find<FrmQxsz>())
            conditions->school().Cxjhbh();
        else
            gClassSwapMode = 0;
    }
    // Tested again because the block above may have ended the exchange.
    if (gClassSwapMode == 1)
        startClassExchange();
    Xs();
    // Must stay last: it colours the class rows and then acts as if the first class had been
    // clicked.
    Xsdkdrsj();
}

// Shows the parts used when working class by class. The room box is the exception, since it
// appears only if the school has special rooms.
void FrmBjsz::Xs()
{
    Label5[0]->setVisible(true);
    MSFGBj->setVisible(true);
    Label17[0]->setVisible(true);
    FraJs->setVisible(true);
    FraBjsz->setVisible(true);
    FraJshi->setVisible(gRoomCount > 0);
}

void FrmBjsz::fillCourseList()
{
    // Clearing and refilling the list could otherwise change the current item and run LstKc_Click
    // halfway through.
    const QSignalBlocker block(LstKc);
    LstKc->clear();
    LstKc->addItem(QStringLiteral("000空课"));
    // The "000" entry takes item 0, so item c is course c as the list is filled here. With
    // gCourseCount 12 the list holds "000" and courses 1 to 11.
    for (int c = 1; c <= gCourseCount - 1 && c <= gCourseNames.ubound(); ++c)
        LstKc->addItem(setup::CourseCellText(c));
    // No item is current: the list taking the focus then makes none current ("000空课" unasked).
    LstKc->setCurrentIndex(QModelIndex());
}

void FrmBjsz::fillClassGrid()
{
    // Redrawing is off while the rows are filled and measured, so the grid is painted once at the
    // end.
    MSFGBj->setRedraw(false);
    MSFGBj->setRows(std::max(gTotalClassCount, 0) + 1);
    int row = 0;
    for (const auto& [g, l] : setup::ClassesInOrder()) {
        ++row;
        // The total only gives the starting size. If the ordered list yields more classes than
        // that, the grid grows row by row instead of writing past its end.
        if (row >= MSFGBj->rows())
            MSFGBj->setRows(row + 1);
        // Grade and number are two digits each, so class 3 of grade 7 is "0703". HNj and HBj take
        // this text apart again, and the format must not change without them.
        MSFGBj->setTextMatrix(row, 0, NumberZeroPadded(2, g) + NumberZeroPadded(2, l));
        MSFGBj->setTextMatrix(row, 1, platform::Trim(gClassNames(g, l)));
        // A class outside the head teacher table counts as having none, and a number that fits no
        // teacher leaves the cell blank.
        const int head = gHeadTeacher.inBounds({ g, l }) ? gHeadTeacher(g, l) : 0;
        MSFGBj->setTextMatrix(
            row, 2, head >= 1 && head <= gTeacherCount ? platform::Trim(gTeacherNames(0, head)) : QString());
    }
    // Each column as wide as its longest text.
    const QFontMetrics fm(MSFGBj->font());
    const int pad = fm.averageCharWidth() * 2;
    for (int c = 0; c < MSFGBj->cols(); ++c) {
        int width = 0;
        for (int r = 0; r < MSFGBj->rows(); ++r)
            width = std::max(width, fm.horizontalAdvance(MSFGBj->textMatrix(r, c)));
        MSFGBj->setColumnWidth(c, width + pad);
    }
    // The horizontal scroll bar is off, so the grid is kept wide enough for all columns plus the
    // vertical scroll bar.
    MSFGBj->setMinimumWidth(MSFGBj->contentSize().width() + MSFGBj->verticalScrollBar()->sizeHint().width());
    MSFGBj->setRedraw(true);
}

// Lists the teachers in code order and leaves the period column blank; Xgjsbgjs writes a teacher's
// figure there when the load changes.
void FrmBjsz::fillTeacherGrid()
{
    MSFGJs->setRedraw(false);
    MSFGJs->clear();
    MSFGJs->setFormatString(QStringLiteral("代码|姓　名|节"));
    // Wide enough for the longest name plus one full-width character, and for at least four in
    // all. With a name width of 4, five characters are measured.
    MSFGJs->setColumnWidth(1,
        std::max(MSFGJs->columnWidth(1),
            MSFGJs->fontMetrics().horizontalAdvance(
                QString(std::max(gTeacherNameWidth, 3) + 1, QChar(0x3000)))));
    MSFGJs->setColumnWidth(2, MSFGJs->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    // The header and the "000" row come before the teachers, so teacher t stands in row t + 1
    // until the grid is sorted or narrowed: teacher 12 is in row 13.
    MSFGJs->setRows(gTeacherCount + 2);
    MSFGJs->setTextMatrix(1, 0, QStringLiteral("000"));
    MSFGJs->setTextMatrix(1, 1, QStringLiteral("无"));
    for (int t = 1; t <= gTeacherCount; ++t) {
        MSFGJs->setTextMatrix(t + 1, 0, NumberZeroPadded(3, t));
        MSFGJs->setTextMatrix(t + 1, 1, platform::Trim(gTeacherNames(0, t)));
    }
    MSFGJs->setRedraw(true);
}

void FrmBjsz::fillRoomGrid()
{
    // Without rooms the grid is left as it is; Form_Load and Xs keep its box hidden then.
    if (gRoomCount <= 0)
        return;
    MSFGJshi->setRedraw(false);
    MSFGJshi->clear();
    MSFGJshi->setFormatString(QStringLiteral("代码|专用教室名称|容量|节数"));
    MSFGJshi->setRows(gRoomCount + 2);
    MSFGJshi->setTextMatrix(1, 0, QStringLiteral("000"));
    MSFGJshi->setTextMatrix(1, 1, QStringLiteral("无"));
    for (int r = 1; r <= gRoomCount; ++r) {
        MSFGJshi->setTextMatrix(r + 1, 0, NumberZeroPadded(3, r));
        MSFGJshi->setTextMatrix(r + 1, 1, platform::Trim(gRoomNames[r]));
        // A room without a recorded capacity, or with 0, shows a blank cell instead of a figure.
        const int capacity = r <= gRoomCapacity.ubound() ? gRoomCapacity[r] : 0;
        MSFGJshi->setTextMatrix(r + 1, 2, capacity > 0 ? NumberText(capacity) : QString());
    }
    MSFGJshi->setRedraw(true);
}

void FrmBjsz::colorClassRow(int row, bool complete)
{
    // Ignores the header row and rows past the end, so callers need not check the row they pass.
    if (row < 1 || row >= MSFGBj->rows())
        return;
    for (int c = 0; c <= 2; ++c)
        MSFGBj->setCellBackColor(row, c, complete ? platform::kSysWindow : kIncompleteClassColor);
}

// Brings the grids into line with the loaded model: class colours, teacher and room rows,
// commands, and finally the first class.
void FrmBjsz::Xsdkdrsj()
{
    int row = 0;
    // Rows are counted along ClassesInOrder, the same sequence that fillClassGrid used, so each
    // colour meets its own class. A class outside the finished table is coloured as incomplete.
    for (const auto& [g, l] : setup::ClassesInOrder())
        colorClassRow(++row, gClassDataFinished.inBounds({ g, l }) && gClassDataFinished(g, l) == 1);
    fillTeacherGrid();
    fillRoomGrid();
    enableCommands();
    // Without a class there is only the header row, and nothing is selected. Otherwise the
    // position is set first, because the handler works from the current row.
    if (MSFGBj->rows() > 1) {
        MSFGBj->setRow(1);
        MSFGBj->setCol(0);
        MSFGBj_Click();
    }
}

// Sets menu entries from three things: whether an exchange of classes is on, whether there are
// classes, and whether something was copied. Call it again when one of these changes, as the
// entries do not follow by themselves.
void FrmBjsz::enableCommands()
{
    const bool exchange = gClassSwapMode == 1;
    const bool hasClasses = gTotalClassCount > 0;
    commands->MnuBc->setEnabled(!exchange && hasClasses);
    // The row commands are set by the class chosen and by each commit; an exchange leaves none of them.
    if (exchange || !hasClasses)
        for (QAction* a : { commands->MnuTj, commands->MnuXg, commands->Mnusc, commands->MnuSy,
                 commands->MnuXy, commands->MnuFz, commands->MnuQc })
            a->setEnabled(false);
    // Pasting needs an earlier copy and is off during an exchange.
    commands->MnuZt->setEnabled(!exchange && mCopied);
    commands->MnuSb->setEnabled(!exchange);
    // An exchange in progress always allows the next step; otherwise at least one class must have
    // data.
    const bool nextStep = exchange || gClassesWithDataCount > 0;
    commands->MnuXb->setEnabled(nextStep);
    // A grey 下步 says what it waits for.
    const QString waiting = QStringLiteral("“下步”（排课调课）还不能按：至少要有一个班级的排课数据输入完整，"
                                           "即各课程的每周节数之和排满每周的全部节次。");
    commands->MnuXb->setToolTip(nextStep ? QString() : waiting);
    if (QAction* button = commands->Toolbar1Button(QStringLiteral("下步")))
        button->setToolTip(nextStep ? QStringLiteral("下一步（排课调课）") : waiting);
    // Each report entry (requests 3 to 10 in this order) is on when the print-and-export window makes it.
    int request = 3;
    // The number advances with each entry, from 3 for the first to 10 for the eighth, so the order
    // of this list must match the request numbers. The availability call stands first in the
    // condition so that the number advances during an exchange too.
    for (QAction* a : { commands->MnuDyqxsz, commands->MnuDybzr, commands->MnuDyjs, commands->MnuDyrk,
             commands->MnuDysk, commands->MnuDyxkjs, commands->MnuDynjjs, commands->MnuDytyk })
        a->setEnabled(output::printRequestAvailable(request++) && !exchange);
}

// ---- Grids and lists --------------------------------------------------------------------------------------

bool FrmBjsz::currentClass(int& grade, int& cls)
{
    // Row 0 is the header, so there is no class to report, and grade and cls are left untouched.
    if (MSFGBj->row() < 1)
        return false;
    grade = HNj();
    cls = HBj();
    // The codes read from the grid are checked against the model, so a caller that gets true may
    // index gClassCourseCount with them. On false from here, both outputs have already been
    // written.
    return gClassCourseCount.inBounds({ grade, cls });
}

int FrmBjsz::HNj()
{
    // text() gives the current cell, so the current column is moved to the code first; this stays
    // changed afterwards. From "0703" the first two digits give 7.
    MSFGBj->setCol(0);
    return platform::ValInt(MSFGBj->text().left(2));
}

int FrmBjsz::HBj()
{
    // Also moves the current column to 0. From "0703" the two digits at position 2 give class 3.
    MSFGBj->setCol(0);
    return platform::ValInt(MSFGBj->text().mid(2, 2));
}

int FrmBjsz::Hbzbjks()
{
    int n = 0;
    // Counts the filled course cells, skipping the header and any blank rows in between, and looks
    // no further than row gCourseCount, or row 1 if that is smaller.
    for (int r = 1; r < MSFGBjsz->rows() && r <= std::max(gCourseCount, 1); ++r)
        if (!MSFGBjsz->textMatrix(r, 0).isEmpty())
            ++n;
    return n;
}

int FrmBjsz::Hjshibh(int room)
{
    // A room that no row shows has no row: its counts go nowhere.
    for (int r = 1; r < MSFGJshi->rows() && r <= gRoomCount + 1; ++r)
        if (platform::ValInt(MSFGJshi->textMatrix(r, 0)) == room)
            return r;
    return 0;
}

void FrmBjsz::Xgjsbgjs(int teacher, double minus, double plus)
{
    // The model is changed first and whatever the grid shows. The figure displayed is then read
    // back from it, so the two cannot drift apart.
    setup::AdjustTeacherLoad(teacher, minus, plus);
    if (teacher < 1 || teacher > gTeacherCount)
        return;
    // The teacher's row, whatever order the grid is sorted in.
    for (int r = 2; r < MSFGJs->rows(); ++r)
        if (platform::ValInt(MSFGJs->textMatrix(r, 0)) == teacher) {
            const int n = gTeacherLessonCount[teacher];
            // A load of 0 is shown as a blank cell.
            MSFGJs->setTextMatrix(r, 2, n >= 1 ? NumberText(n) : QString());
        }
}

void FrmBjsz::Xgjshibgjs(int room, double minus, double plus)
{
    // As with teachers, the model changes even if the room has no row in the grid.
    setup::AdjustRoomLoad(room, minus, plus);
    const int r = room >= 1 ? Hjshibh(room) : 0;
    // Row 0 means not found and row 1 is the "000" entry, so a figure is written only from row 2
    // on. The room's count is read inside this test, after a matching row has been found.
    if (r >= 2) {
        const int n = gRoomLessonCount[room];
        MSFGJshi->setTextMatrix(r, 3, n >= 1 ? NumberText(n) : QString());
    }
}
