// Page ⑦ of the conditions window at work: the unified lesson shown, its scope, teachers, course, rooms
// and periods chosen, the period grid coloured by what is already taken, and the confirmations.
#include "setup/gui/FrmQxszUnified.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/Picker.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Module1;

namespace {

// Colours have red in the low byte, so 0x00A5FF is red 255, green 165, blue 0. They carry state as
// well as looks: unifiedLessonShown finds the chosen rooms by their cell colour, and MSFG6_Click
// refuses a period by its red.
constexpr int kUnifiedWhite = 0xFFFFFF;
constexpr int kUnifiedTaken = 0x0000FF; // red
constexpr int kUnifiedAvoided = 0x00A5FF; // orange, RGB 255, 165, 0
constexpr int kUnifiedRoomChosen = 0xFFFF00; // cyan, RGB 0, 255, 255
// The mark is the record of a chosen period while a lesson is being edited: unifiedLessonShown
// collects the cells whose text equals it.
const QString kUnifiedMark = QStringLiteral("√");

// True for adding and modifying, the two states in which the lesson's fields may be changed.
bool editingMode(const QString& mode)
{
    return mode == QStringLiteral("添加") || mode == QStringLiteral("修改");
}

// The name of a list item without its code and its filling blanks of either width.
QString bareItemName(const QString& item)
{
    return platform::Trim(item.mid(3)).remove(QChar(0x3000));
}

// The line "000无" gives 0, which is a real choice and differs from having none selected.
int codeOfUnifiedItem(const QListWidgetItem* item)
{
    return platform::ValInt(item->text().left(3));
}

// Qt does not let the ticked button of an exclusive group be unticked, so the exclusivity is
// lifted for the moment of the change and then restored.
void uncheck(QRadioButton* b)
{
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

} // namespace

namespace setup {

QxszUnifiedPage::QxszUnifiedPage(QxszHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    QWidget* page = this;
    LstJs[6] = new QListWidget(page);
    LstJs[6]->setFixedWidth(140);
    // A lesson may have several teachers, so this list takes a multiple selection, while the
    // course list below keeps the single selection that is Qt's default.
    LstJs[6]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstKc[6] = new QListWidget(page);
    LstKc[6]->setFixedWidth(140);
    FraTykfw = new QGroupBox(QStringLiteral("范围"), page);
    LstTyknj = new QListWidget(FraTykfw);
    LstTyknj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstTykbj = new QListWidget(FraTykfw);
    LstTykbj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    OptTykqx = new QRadioButton(QStringLiteral("全校"), FraTykfw);
    OptTykbf = new QRadioButton(QStringLiteral("部分年级或班级"), FraTykfw);
    OptTykbf->setChecked(true);
    auto* scope = new QVBoxLayout(FraTykfw);
    scope->addWidget(OptTykqx);
    scope->addWidget(OptTykbf);
    scope->addWidget(new QLabel(QStringLiteral("年级"), FraTykfw));
    scope->addWidget(LstTyknj, 1);
    scope->addWidget(new QLabel(QStringLiteral("班级"), FraTykfw));
    scope->addWidget(LstTykbj, 2);
    FraTykjshi = new QGroupBox(QStringLiteral("教室"), page);
    MSFGTykjshi = new platform::TimetableGrid(FraTykjshi);
    MSFGTykjshi->setMinimumHeight(110);
    auto* rooms = new QVBoxLayout(FraTykjshi);
    rooms->addWidget(MSFGTykjshi);
    LstTykxh = new QListWidget(page);
    LstTykxh->setMaximumWidth(160);
    ChkTykbzr = new QCheckBox(QStringLiteral("全校各班的班主任"), page);
    Label12 = wrapped(QString(), page);
    MSFG[6] = new platform::TimetableGrid(page);
    MSFG[6]->setMinimumSize(300, 190);
    FraQdjcfs = new QGroupBox(QStringLiteral("确定节次方式"), page);
    OptQdjcfs[0] = new QRadioButton(QStringLiteral("在表中单击选节次"), FraQdjcfs);
    OptQdjcfs[1] = new QRadioButton(QStringLiteral("按每周节数自动选"), FraQdjcfs);
    OptQdjcfs[1]->setEnabled(false);
    Label40 = new QLabel(QStringLiteral("本统一课每周节数"), FraQdjcfs);
    CmbMzjs = numberCombo(FraQdjcfs);
    CmbMzjs->setEnabled(false);
    FraNz = new QGroupBox(QStringLiteral("ｎ值"), FraQdjcfs);
    CmbLpnz = numberCombo(FraNz);
    CmbLpnz->setEnabled(false);
    (new QHBoxLayout(FraNz))->addWidget(CmbLpnz);
    auto* way = new QGridLayout(FraQdjcfs);
    way->addWidget(OptQdjcfs[0], 0, 0);
    way->addWidget(OptQdjcfs[1], 1, 0);
    way->addWidget(Label40, 0, 1);
    way->addWidget(CmbMzjs, 0, 2);
    way->addWidget(FraNz, 1, 1, 1, 2);
    // The frame for choosing periods starts closed; Anyx opens it once scope, teacher and course
    // are chosen.
    FraQdjcfs->setEnabled(false);
    CmdTykqd = new QPushButton(QStringLiteral("添加确定"), page);
    CmdTykqx = new QPushButton(QStringLiteral("添加取消"), page);
    CmdTykqd->setEnabled(false);
    CmdTykqx->setEnabled(false);
    auto* right = new QVBoxLayout;
    right->setSpacing(4); // close rows, so that the page fits a low screen
    right->addLayout(modeRow(OptTykzt, page));
    right->addWidget(FraQdjcfs);
    right->addWidget(MSFG[6], 1);
    right->addWidget(Label12);
    auto* listRow = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("统一课"), page));
    listColumn->addWidget(LstTykxh, 1);
    listRow->addLayout(listColumn);
    auto* commands = new QVBoxLayout;
    commands->addStretch();
    commands->addWidget(CmdTykqd);
    commands->addWidget(CmdTykqx);
    listRow->addLayout(commands);
    right->addLayout(listRow, 1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(FraTykfw, 2);
    middle->addWidget(FraTykjshi, 1);
    auto* l = new QHBoxLayout(page);
    const PickerColumn teachers = pickerColumn(LstJs[6], 6, true);
    JsPickers[6] = teachers.picker;
    FraTykjs = teachers.box;
    // Adding the box to this layout makes it a child of the teacher column, so OptTykzt_Click
    // greys it together with the teachers.
    FraTykjs->layout()->addWidget(ChkTykbzr);
    const PickerColumn courses = pickerColumn(LstKc[6], 6, false);
    KcPickers[6] = courses.picker;
    FraTykkc = courses.box;
    l->addWidget(FraTykjs);
    l->addWidget(FraTykkc);
    l->addLayout(middle);
    l->addLayout(right, 1);
}

// Fills the lists before choosing the state, because OptTykzt_Click at the end shows a lesson by
// selecting entries in them.
void QxszUnifiedPage::setUpPage7()
{
    mUnifiedLessonMode = startingMode(OptTykzt, gUnifiedLessonCount != 0, CmdTykqd, CmdTykqx);
    OptTykzt[1]->setToolTip(QStringLiteral("选择班级、课程、教师")
        + (gRoomCount != 0 ? QStringLiteral("、教室") : QString())
        + QStringLiteral("、选择节次的方式、节次后，按“添加确定”按钮"));
    Kbgsbjs(MSFG[6]);
    fillUnifiedLessonLists();
    // The previous value is saved and put back, so a page set up with events switched off leaves
    // them off. Meanwhile the choice of the first course does not run LstKc6_Click.
    const int events = gUserEventsEnabled;
    gUserEventsEnabled = 0;
    fillCourseList(LstKc[6]);
    selectFirst(LstKc[6]);
    gUserEventsEnabled = events;
    selectFirst(LstTykxh);
    Xssctykjshi();
    CmbMzjs->clear();
    // The count stops at 20 or at the number of periods in the week, whichever is smaller: 7
    // periods on 5 days give 35 and so 20 entries, 6 periods on 1 day give 6.
    for (int n = 1; n <= std::min(20, gPeriodsPerDay * gDaysPerWeek); ++n)
        CmbMzjs->addItem(NumberText(n));
    CmbLpnz->clear();
    for (int n = 1; n <= gPeriodsPerDay; ++n)
        CmbLpnz->addItem(NumberText(n));
    // Called directly so that the page is brought into line even if the option was already ticked.
    // With no lessons yet it starts by adding one.
    OptTykzt_Click(gUnifiedLessonCount != 0 ? 0 : 1);
    if (gUnifiedLessonCount > 0) {
        const QString text = roomLoadTipText();
        if (!text.isEmpty()) {
            const QRect g = window()->frameGeometry();
            windows::showTip(29, text, windows::pixelsToTwips(g.left() + g.width()) + 320,
                windows::pixelsToTwips(g.top()) + 300, 4530, 2590);
        }
    }
}

// Outside the modify state a changed teacher wipes the periods already marked, through
// unifiedChoiceChanged, since they were chosen against other occupied cells.
void QxszUnifiedPage::LstJs6_Click()
{
    if (!gUserEventsEnabled)
        return;
    Anyx();
    unifiedChoiceChanged();
    if (OptTykzt[2]->isChecked())
        CmdTykqd->setEnabled(true);
    CmdTykqx->setEnabled(true);
    // The modify state has just let the choice confirm; the confirmation checks the lesson itself.
    if (!OptTykzt[2]->isChecked())
        Tykyxjz();
}

void QxszUnifiedPage::LstKc6_Click()
{
    // The current item is read here, not the selected one, because a click makes an item current
    // before it is selected.
    const QListWidgetItem* current = LstKc[6]->currentItem();
    if (gUserEventsEnabled == 0 || !current)
        return;
    // Class meetings and team activities are the head teachers' lessons; the name is looked at without
    // its filling blanks.
    const QString name = bareItemName(current->text());
    // A name ending in "会", such as "班会", ticks the head teachers' box, but "社会" does not although
    // it has the same last character. Without gHeadTeacherPresence[0] set to 1 the box is unticked
    // for any course.
    const bool headTeachers = gHeadTeacherPresence[0] == 1
        && (name.endsWith(QStringLiteral("班队活动"))
            || (name.endsWith(QStringLiteral("会")) && !name.endsWith(QStringLiteral("社会"))));
    // Keeps ChkTykbzr_Click from running on this programmed change; the calls below do its work
    // once. Setting -1 afterwards restores the earlier state, since the method has already
    // returned if events were off.
    gUserEventsEnabled = 0;
    ChkTykbzr->setChecked(headTeachers);
    gUserEventsEnabled = -1;
    Anyx();
    unifiedChoiceChanged();
    if (OptTykzt[2]->isChecked())
        CmdTykqd->setEnabled(true);
    // Choosing the first course also chooses the first teacher line, which fillTeacherPicker sets
    // to "000无", and drops the teachers selected before.
    if (LstKc[6]->currentRow() == 0 && LstJs[6]->count() > 0) {
        LstJs[6]->clearSelection();
        LstJs[6]->item(0)->setSelected(true);
    }
    CmdTykqx->setEnabled(true);
    // The modify state has just let the choice confirm; the confirmation checks the lesson itself.
    if (!OptTykzt[2]->isChecked())
        Tykyxjz();
}

// Switches the page between its four states. Indexes 1 and 2, adding and modifying, open the
// frames for editing; the others show a stored lesson with those frames closed.
void QxszUnifiedPage::OptTykzt_Click(int index)
{
    mUnifiedLessonMode = modeWord(index);
    const bool editing = index == 1 || index == 2;
    for (QWidget* w : { static_cast<QWidget*>(FraTykfw), FraTykjs, FraTykkc })
        w->setEnabled(editing);
    // Index 0 leaves the captions as they were, since there is nothing to confirm or cancel in
    // that state.
    if (index != 0) {
        CmdTykqd->setText(modeWord(index) + QStringLiteral("确定"));
        CmdTykqx->setText(modeWord(index) + QStringLiteral("取消"));
    }
    FraTykjshi->setEnabled(editing);
    if (index == 1) {
        // An empty lesson to fill in.
        showUnifiedLesson(0);
        // Without the blocker the selection handler would run while the form is half reset. The
        // current row is dropped as well as the selection, because LstKc6_Click goes by the
        // current item.
        const QSignalBlocker quiet(LstKc[6]);
        LstKc[6]->clearSelection();
        LstKc[6]->setCurrentRow(-1);
    } else if (LstTykxh->currentItem()) {
        showUnifiedLesson(LstTykxh->currentRow() + 1);
    }
    // Runs after the empty lesson has been shown, so that the period grid and both ways of
    // choosing start blank.
    if (index == 1)
        Qdjcxkbcsh();
    // Closed first because Anyx returns at once outside adding and modifying; in those two states
    // it opens the frame again if the choice is complete.
    FraQdjcfs->setEnabled(false);
    Anyx();
    Tykyxjz();
}

void QxszUnifiedPage::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    // Row 0 is the line "000无", so row 1 is the first real teacher. A list holding just that line
    // is left alone.
    JsPickers[6]->afterCodeSort = [list = LstJs[6]] {
        if (list->count() > 1)
            list->setCurrentRow(1);
    };
    // The add state keeps the chosen course through a sort.
    KcPickers[6]->keepCurrentThroughSort = [this] { return addingLesson(); };
    KcPickers[6]->codeOptionWhenEmptied = true;
    guard.onClick(LstJs[6], [this] { LstJs6_Click(); });
    guard.onClick(LstKc[6], [this] { LstKc6_Click(); });
    for (int i = 0; i < 4; ++i)
        guard.onClick(OptTykzt[size_t(i)], [this, i] { OptTykzt_Click(i); });
    guard.onClick(LstTykxh, [this] { LstTykxh_Click(); });
    guard.onClick(OptTykqx, [this] { OptTykqx_Click(); });
    guard.onClick(OptTykbf, [this] { OptTykbf_Click(); });
    guard.connect(LstTyknj, &QListWidget::itemSelectionChanged, [this] { LstTyknj_Click(); });
    guard.connect(LstTykbj, &QListWidget::itemSelectionChanged, [this] { LstTykbj_Click(); });
    guard.onClick(ChkTykbzr, [this] { ChkTykbzr_Click(); });
    // A click makes an item current before it is selected: the choice is looked at again once the
    // selection of the course or teacher list has changed.
    for (QListWidget* l : { LstKc[6], LstJs[6] })
        guard.connect(l, &QListWidget::itemSelectionChanged, [this] {
            // Skips changes made while a page is being filled. Unlike the click handlers this does
            // not call unifiedChoiceChanged, so marks already in the period grid survive.
            if (gUserEventsEnabled == 0 || !editingMode(mUnifiedLessonMode))
                return;
            Anyx();
            if (!OptTykzt[2]->isChecked())
                Tykyxjz();
        });
    guard.onClick(OptQdjcfs[0], [this] { OptQdjcfs0_Click(); });
    guard.connect(
        MSFG[6], &platform::TimetableGrid::clicked, [this](int row, int col) { MSFG6_Click(row, col); });
    // The column is ignored: a click anywhere in a row means the room of that row.
    guard.connect(
        MSFGTykjshi, &platform::TimetableGrid::clicked, [this](int row, int) { MSFGTykjshi_Click(row); });
    guard.connect(CmdTykqd, &QPushButton::clicked, [this] { CmdTykqd_Click(); });
    guard.connect(CmdTykqx, &QPushButton::clicked, [this] { CmdTykqx_Click(); });
}

void QxszUnifiedPage::afterTeachersEmptied(std::function<void()> then)
{
    JsPickers[6]->afterEmptied = std::move(then);
}

bool QxszUnifiedPage::addingLesson() const
{
    return OptTykzt[1]->isChecked();
}

// The extra line for no teacher comes first, so after filling a teacher's row equals the code:
// teacher 12 is in row 12. On the other teacher page it would be row 11.
void QxszUnifiedPage::fillTeacherPicker()
{
    QListWidget* l = LstJs[6];
    l->clear();
    l->addItem(QStringLiteral("000无"));
    for (int t = 1; t <= gTeacherCount; ++t)
        l->addItem(teacherItem(t));
}

void QxszUnifiedPage::chooseFirstTeacher()
{
    if (LstJs[6]->count() > 0)
        LstJs[6]->item(0)->setSelected(true);
}

void QxszUnifiedPage::applyNewConditionsDefaults()
{
    LstTyknj->clear();
    // Grades without classes are left out, so a row does not tell the grade. The two-digit number
    // in front of the name does, and unifiedLessonShown reads it from there.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gClassesPerGrade[g] > 0)
            LstTyknj->addItem(NumberZeroPadded(2, g) + gGradeNames[g]);
    fillCourseList(LstKc[6]);
}

void QxszUnifiedPage::fillFromModel()
{
    Label12->setText(
        (gTimetableOrientation == 1 ? QStringLiteral("行—星期，列—节次") : QStringLiteral("行—节次，列—星期"))
        + QStringLiteral("。单击－选中变不选或不选变选中。\r\n白色为可排，橙色为尽量不排，红色为不可排。"));
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        // The value "0000" in this field stands for the whole school. One such lesson is enough to
        // tick the option here; showUnifiedLesson sets it afresh for the lesson it shows.
        if (gUnifiedLessons(2, i) == QStringLiteral("0000"))
            OptTykqx->setChecked(true);
        const int course = platform::ValInt(gUnifiedLessons(4, i));
        // Course codes run from 0 to gCourseCount - 1. A code outside that range, such as 12 with
        // 12 courses, leaves the line with its number alone.
        LstTykxh->addItem(NumberBlankPadded(3, i)
            + (course >= 0 && course < gCourseCount ? gCourseShortNames[course] : QString()));
    }
    if (LstTykxh->count() > 0)
        LstTykxh->setCurrentRow(0);
}

// Builds the lesson purely from what the widgets show. Colouring, checking and confirming all go
// through this method, so they judge the same choice.
UnifiedLessonChoice QxszUnifiedPage::unifiedLessonShown() const
{
    UnifiedLessonChoice c;
    c.wholeSchool = OptTykqx->isChecked();
    if (!c.wholeSchool) {
        for (int i = 0; i < LstTyknj->count(); ++i)
            if (LstTyknj->item(i)->isSelected())
                c.grades << platform::ValInt(LstTyknj->item(i)->text().left(2));
        // Selected grades take precedence: single classes are collected when no grade is selected,
        // so the result does not mix the two.
        if (c.grades.isEmpty())
            for (int i = 0; i < LstTykbj->count(); ++i)
                if (LstTykbj->item(i)->isSelected()) {
                    const QString t = LstTykbj->item(i)->text();
                    // A line starting "0703" is grade 7, class 3.
                    c.classes.push_back({ platform::ValInt(t.left(2)), platform::ValInt(t.mid(2, 2)) });
                }
    }
    c.headTeachers = ChkTykbzr->isChecked();
    // The head teachers stand in place of named teachers, so the teacher list is skipped while the
    // box is ticked.
    if (!c.headTeachers)
        for (int i = 0; i < LstJs[6]->count(); ++i)
            if (LstJs[6]->item(i)->isSelected())
                c.teachers << codeOfUnifiedItem(LstJs[6]->item(i));
    // The item must be selected as well as current. After clearSelection an item can remain
    // current, and it must not count as the chosen course.
    if (const QListWidgetItem* course = LstKc[6]->currentItem(); course && course->isSelected())
        c.course = codeOfUnifiedItem(course);
    // Row 0 is the heading and row 1 is "000无", so real rooms begin at row 2. No coloured row
    // means that the lesson has no room.
    for (int r = 2; r < MSFGTykjshi->rows(); ++r)
        if (MSFGTykjshi->cellBackColor(r, 0) == kUnifiedRoomChosen)
            c.rooms << platform::ValInt(MSFGTykjshi->textMatrix(r, 0));
    const platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col)
            if (grid->textMatrix(r, col) == kUnifiedMark)
                c.periods.push_back(dayPeriodOfCell(r, col));
    return c;
}

// Rebuilds the scope lists and the room table. The line formats matter, because the leading digits
// are later read back as codes.
void QxszUnifiedPage::fillUnifiedLessonLists()
{
    // Clearing a list with a selection would otherwise start its selection handler, which could
    // wipe the period grid.
    const QSignalBlocker q1(LstTyknj), q2(LstTykbj);
    LstTyknj->clear();
    LstTykbj->clear();
    // A first grade below 1 ends the loop before it touches the class table.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) {
        if (gClassesPerGrade[g] <= 0)
            continue;
        LstTyknj->addItem(NumberZeroPadded(2, g) + gGradeNames[g]);
        for (int c = 1; c <= gClassesPerGrade[g] && gClassNames.inBounds({ g, c }); ++c) {
            const QString name = platform::TrimRight(gClassNames(g, c));
            // Classes without a name are skipped, so a row number is not a class number; the code
            // at the start of the line has to be used.
            if (name.isEmpty())
                continue;
            // Two digits for the grade, two for the class, then the name filled to six characters
            // with wide blanks, so that the student counts line up. An unknown count is left out.
            LstTykbj->addItem(NumberZeroPadded(2, g) + NumberZeroPadded(2, c)
                + name.leftJustified(6, QChar(0x3000))
                + (gClassStudentCount(g, c) > 0 ? NumberBlankPadded(3, gClassStudentCount(g, c))
                                                : QString()));
        }
    }
    FraTykjshi->setVisible(gRoomCount > 0);
    MSFGTykjshi->clear();
    MSFGTykjshi->setFormatString(QStringLiteral("代码|　教室名称　|容量"));
    // Two rows more than rooms, for the heading and for "000无": 5 rooms need 7 rows, and room r is
    // in row r + 1.
    MSFGTykjshi->setRows(std::max(gRoomCount, 0) + 2);
    MSFGTykjshi->setFixedRows(1);
    MSFGTykjshi->setFixedCols(0);
    MSFGTykjshi->setTextMatrix(1, 0, QStringLiteral("000"));
    MSFGTykjshi->setTextMatrix(1, 1, QStringLiteral("无"));
    for (int r = 1; r <= gRoomCount; ++r) {
        MSFGTykjshi->setTextMatrix(r + 1, 0, NumberZeroPadded(3, r));
        MSFGTykjshi->setTextMatrix(r + 1, 1, gRoomNames[r]);
        if (gRoomCapacity[r] > 0)
            MSFGTykjshi->setTextMatrix(r + 1, 2, NumberText(gRoomCapacity[r]));
    }
    MSFGTykjshi->setCol(1);
}

namespace {

// Repaints every row below the heading, so a room dropped from the choice turns white again. As
// the colour is what unifiedLessonShown reads, calling this is what sets the chosen rooms.
void colourRoomRows(platform::TimetableGrid* grid, const QList<int>& rooms)
{
    for (int r = 1; r < grid->rows(); ++r) {
        const bool chosen = r >= 2 && rooms.contains(platform::ValInt(grid->textMatrix(r, 0)));
        for (int c = 0; c <= 2 && c < grid->cols(); ++c)
            grid->setCellBackColor(r, c, chosen ? kUnifiedRoomChosen : kUnifiedWhite);
    }
}

} // namespace

void QxszUnifiedPage::Xssctykjshi()
{
    if (gRoomCount <= 0)
        return;
    QList<int> rooms;
    // Lesson 1 is the one selected when the page opens. Without any lesson the empty list paints
    // all rows white.
    if (gUnifiedLessonCount >= 1)
        rooms = unifiedLessonChoiceOf(1).rooms;
    colourRoomRows(MSFGTykjshi, rooms);
}

// Colours the cells for the choice now shown and leaves the marks alone. It must run again
// whenever scope, teacher or course changes, because the states depend on them.
void QxszUnifiedPage::colourUnifiedGrid()
{
    const UnifiedLessonChoice choice = unifiedLessonShown();
    // A lesson being modified is passed as the exception, so that its own periods do not block it:
    // list row 2 is lesson 3. In other states 0 excepts none.
    const int except = mUnifiedLessonMode == QStringLiteral("修改") ? LstTykxh->currentRow() + 1 : 0;
    platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col) {
            const DayPeriod dp = dayPeriodOfCell(r, col);
            const UnifiedCellState state = unifiedCellState(choice, except, dp.day, dp.period);
            grid->setCellBackColor(r, col,
                state == UnifiedCellState::Taken         ? kUnifiedTaken
                    : state == UnifiedCellState::Avoided ? kUnifiedAvoided
                                                         : kUnifiedWhite);
        }
}

// Decides whether periods may be chosen yet. Outside adding and modifying it changes nothing, so
// callers that need the frame closed must do it themselves.
void QxszUnifiedPage::Anyx()
{
    if (!editingMode(mUnifiedLessonMode))
        return;
    const UnifiedLessonChoice c = unifiedLessonShown();
    // The line "000无" counts as a choice here, because any selected line is enough.
    const bool teacher = ChkTykbzr->isChecked() || !LstJs[6]->selectedItems().isEmpty();
    // A greyed frame says what is still to be chosen.
    QStringList missing;
    if (!unifiedScopeChosen(c))
        missing << QStringLiteral("范围（全校、年级或班级）");
    if (!teacher)
        missing << QStringLiteral("教师（或班主任）");
    // Code 0 is a valid course; a negative value means that none is chosen.
    if (c.course < 0)
        missing << QStringLiteral("课程");
    FraQdjcfs->setEnabled(missing.isEmpty());
    FraQdjcfs->setToolTip(missing.isEmpty() ? QString()
                                            : QStringLiteral("请先选择") + missing.join(QStringLiteral("、"))
                + QStringLiteral("，才能确定节次方式。"));
}

// Sends the choice of periods back to its start: neither way is ticked and the cells are blank and
// white.
void QxszUnifiedPage::Qdjcxkbcsh()
{
    Anyx();
    uncheck(OptQdjcfs[0]);
    uncheck(OptQdjcfs[1]);
    platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col) {
            grid->setTextMatrix(r, col, QString());
            grid->setCellBackColor(r, col, kUnifiedWhite);
        }
    // The grid stays closed until OptQdjcfs0_Click, so a way of choosing has to be ticked again
    // first.
    grid->setEnabled(false);
}

void QxszUnifiedPage::unifiedChoiceChanged()
{
    // Outside the modify state all the marks go, since they were made for another choice.
    if (mUnifiedLessonMode != QStringLiteral("修改")) {
        Qdjcxkbcsh();
        return;
    }
    Anyx();
    // The colours must be fresh before the loop below reads them. If a new teacher is already busy
    // in one of three marked periods, that mark is removed and the other two stay.
    colourUnifiedGrid();
    platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col)
            if (grid->cellBackColor(r, col) == kUnifiedTaken)
                grid->setTextMatrix(r, col, QString());
}

// The button follows the same test that CmdTykqd_Click makes again on confirming. The choice is
// read from the widgets, so call this after they have been changed.
void QxszUnifiedPage::Tykyxjz()
{
    CmdTykqd->setEnabled(unifiedLessonConfirmable(mUnifiedLessonMode, unifiedLessonShown()));
}

// Puts stored lesson i into the widgets; OptTykzt_Click passes 0 for an empty form. The grid is
// coloured last, as the colours are computed from the widgets.
void QxszUnifiedPage::showUnifiedLesson(int i)
{
    Kbgsbjs(MSFG[6]);
    const UnifiedLessonChoice c = unifiedLessonChoiceOf(i);
    {
        // Setting these widgets one by one would otherwise run the handlers on a half-loaded
        // lesson, and those can wipe the grid.
        const QSignalBlocker q1(OptTykqx), q2(OptTykbf), q3(LstTyknj), q4(LstTykbj), q5(ChkTykbzr),
            q6(LstJs[6]), q7(LstKc[6]);
        (c.wholeSchool ? OptTykqx : OptTykbf)->setChecked(true);
        ChkTykbzr->setText(
            c.wholeSchool ? QStringLiteral("全校各班的班主任") : QStringLiteral("各班的班主任"));
        LstTyknj->setEnabled(!c.wholeSchool);
        LstTykbj->setEnabled(!c.wholeSchool);
        for (int k = 0; k < LstTyknj->count(); ++k)
            LstTyknj->item(k)->setSelected(
                c.grades.contains(platform::ValInt(LstTyknj->item(k)->text().left(2))));
        for (int k = 0; k < LstTykbj->count(); ++k) {
            const QString t = LstTykbj->item(k)->text();
            const ClassCode code { platform::ValInt(t.left(2)), platform::ValInt(t.mid(2, 2)) };
            // Classes are selected when the lesson has no grades, the same precedence that
            // unifiedLessonShown applies on reading back.
            LstTykbj->item(k)->setSelected(
                c.grades.isEmpty() && std::find(c.classes.begin(), c.classes.end(), code) != c.classes.end());
        }
        ChkTykbzr->setChecked(c.headTeachers);
        for (int k = 0; k < LstJs[6]->count(); ++k)
            LstJs[6]->item(k)->setSelected(
                !c.headTeachers && c.teachers.contains(codeOfUnifiedItem(LstJs[6]->item(k))));
        // If no course matches, the old item may stay current but is not selected, so
        // unifiedLessonShown reports no course.
        LstKc[6]->clearSelection();
        for (int k = 0; k < LstKc[6]->count(); ++k)
            if (codeOfUnifiedItem(LstKc[6]->item(k)) == c.course) {
                LstKc[6]->setCurrentRow(k);
                LstKc[6]->item(k)->setSelected(true);
            }
    }
    colourRoomRows(MSFGTykjshi, c.rooms);
    for (const DayPeriod& dp : c.periods) {
        const auto [row, col] = cellOfDayPeriod(dp);
        // A stored period that falls outside the present grid gets no mark.
        if (row >= 1 && row < MSFG[6]->rows() && col >= 1 && col < MSFG[6]->cols())
            MSFG[6]->setTextMatrix(row, col, kUnifiedMark);
    }
    colourUnifiedGrid();
    // Looking at a lesson must not change it; the grid opens again in OptQdjcfs0_Click.
    MSFG[6]->setEnabled(false);
}

void QxszUnifiedPage::LstTykxh_Click()
{
    // While a lesson is being added a click in the list is ignored, so that the half-filled form
    // is not overwritten.
    if (mUnifiedLessonMode == QStringLiteral("添加") || !LstTykxh->currentItem())
        return;
    showUnifiedLesson(LstTykxh->currentRow() + 1);
    Anyx();
    Tykyxjz();
}

void QxszUnifiedPage::OptTykqx_Click()
{
    {
        // Both lists are cleared silently, and the single refresh below then sees the finished
        // state.
        const QSignalBlocker q1(LstTyknj), q2(LstTykbj);
        LstTyknj->clearSelection();
        LstTykbj->clearSelection();
    }
    LstTyknj->setEnabled(false);
    LstTykbj->setEnabled(false);
    ChkTykbzr->setText(QStringLiteral("全校各班的班主任"));
    unifiedChoiceChanged();
    Tykyxjz();
    if (editingMode(mUnifiedLessonMode))
        CmdTykqx->setEnabled(true);
}

// After a change from the whole school both lists are empty, so the scope counts as missing until
// a grade or class is selected.
void QxszUnifiedPage::OptTykbf_Click()
{
    LstTyknj->setEnabled(true);
    LstTykbj->setEnabled(true);
    ChkTykbzr->setText(QStringLiteral("各班的班主任"));
    unifiedChoiceChanged();
    Tykyxjz();
}

void QxszUnifiedPage::LstTyknj_Click()
{
    // Grades and single classes exclude each other: the lesson is either a grade lesson or a class lesson.
    if (!LstTyknj->selectedItems().isEmpty()) {
        // Without the blocker, clearing the classes would run LstTykbj_Click and do the refresh
        // twice.
        const QSignalBlocker quiet(LstTykbj);
        LstTykbj->clearSelection();
    }
    unifiedChoiceChanged();
    Tykyxjz();
    if (editingMode(mUnifiedLessonMode))
        CmdTykqx->setEnabled(true);
}

void QxszUnifiedPage::LstTykbj_Click()
{
    // The grades are cleared only for a selection that is not empty. Deselecting the last class
    // therefore leaves the grades untouched.
    if (!LstTykbj->selectedItems().isEmpty()) {
        const QSignalBlocker quiet(LstTyknj);
        LstTyknj->clearSelection();
    }
    unifiedChoiceChanged();
    Tykyxjz();
    if (editingMode(mUnifiedLessonMode))
        CmdTykqx->setEnabled(true);
}

void QxszUnifiedPage::ChkTykbzr_Click()
{
    // LstKc6_Click sets this box with events off and does the refresh itself.
    if (gUserEventsEnabled == 0)
        return;
    unifiedChoiceChanged();
    Tykyxjz();
}

void QxszUnifiedPage::OptQdjcfs0_Click()
{
    if (!editingMode(mUnifiedLessonMode))
        return;
    MSFG[6]->setEnabled(true);
    // Must be done before the first click, because MSFG6_Click tells an occupied period by its
    // colour.
    colourUnifiedGrid();
    Tykyxjz();
}

void QxszUnifiedPage::MSFG6_Click(int row, int col)
{
    // Row 0 and column 0 are headings. Ticking the way of choosing first is required, even if the
    // grid is enabled.
    if (!editingMode(mUnifiedLessonMode) || !OptQdjcfs[0]->isChecked() || row < 1 || col < 1)
        return;
    // A period already taken by a class or a teacher of the lesson cannot be marked.
    if (MSFG[6]->cellBackColor(row, col) == kUnifiedTaken && MSFG[6]->textMatrix(row, col) != kUnifiedMark)
        return;
    // A click toggles the mark. An orange cell can be marked like a white one, and a mark on a red
    // cell can still be taken away.
    MSFG[6]->setTextMatrix(
        row, col, MSFG[6]->textMatrix(row, col) == kUnifiedMark ? QString() : kUnifiedMark);
    Tykyxjz();
    CmdTykqx->setEnabled(true);
}

void QxszUnifiedPage::MSFGTykjshi_Click(int row)
{
    if (!editingMode(mUnifiedLessonMode) || row < 1)
        return;
    // The present rooms are read from the row colours, changed, and painted back. With rooms 2 and
    // 5 chosen, a click on 5 leaves 2, a click on 7 gives 2, 5 and 7, and a click on "000无" in row
    // 1 clears them all.
    QList<int> rooms = unifiedLessonShown().rooms;
    const int room = platform::ValInt(MSFGTykjshi->textMatrix(row, 0));
    if (row == 1)
        rooms.clear();
    else if (rooms.contains(room))
        rooms.removeAll(room);
    else
        rooms << room;
    colourRoomRows(MSFGTykjshi, rooms);
    Tykyxjz();
    CmdTykqx->setEnabled(true);
}

// Carries out the add, change or deletion in the model, then rebuilds the list from it and returns
// to viewing. Up to this point the edits exist in the widgets alone.
void QxszUnifiedPage::CmdTykqd_Click()
{
    // Lessons are numbered from 1, so 0 means that no line is current.
    const int current = LstTykxh->currentRow() + 1;
    int shown = current;
    if (editingMode(mUnifiedLessonMode)) {
        const UnifiedLessonChoice choice = unifiedLessonShown();
        // Checked again because LstJs6_Click and LstKc6_Click enable the button in the modify
        // state without looking at the whole lesson.
        if (!unifiedLessonConfirmable(mUnifiedLessonMode, choice)) {
            ShowInfo(QStringLiteral("　　请选择统一课的范围、课程、教师（或班主任）和节次后再按“")
                + CmdTykqd->text() + QStringLiteral("”！"));
            return;
        }
        const UnifiedLesson lesson = unifiedLessonOf(choice);
        if (mUnifiedLessonMode == QStringLiteral("添加")) {
            addUnifiedLesson(lesson);
            shown = gUnifiedLessonCount;
        } else if (current >= 1) {
            replaceUnifiedLesson(current, lesson);
        }
    } else if (mUnifiedLessonMode == QStringLiteral("删除")) {
        if (current < 1)
            return;
        removeUnifiedLesson(current);
        // The lesson that moves into the gap is shown next: deleting 3 of 5 shows 3, and deleting
        // 5 of 5 shows min(5, 4) = 4.
        shown = std::min(current, gUnifiedLessonCount);
    } else {
        return;
    }
    {
        // The whole list is rebuilt, as a deletion shifts the numbers of later lessons. Its
        // signals are held back so that no lesson is shown while the list is incomplete.
        const QSignalBlocker quiet(LstTykxh);
        LstTykxh->clear();
        for (int i = 1; i <= gUnifiedLessonCount; ++i)
            LstTykxh->addItem(unifiedLessonListItem(i));
    }
    // A unified lesson confirmed is saved with the next save; the closing needs no backup of its own for it.
    conditionsWindowState().mConditionsEdited = 0;
    mHost.markUnsaved();
    CmdTykqd->setEnabled(false);
    CmdTykqx->setEnabled(false);
    // Viewing, modifying and deleting need a lesson to work on. Index 1, adding, is left out and
    // stays available.
    for (int i : { 0, 2, 3 })
        OptTykzt[size_t(i)]->setEnabled(gUnifiedLessonCount > 0);
    if (gUnifiedLessonCount > 0) {
        // The row is chosen before the state changes, because OptTykzt_Click shows the lesson of
        // the current row.
        LstTykxh->setCurrentRow(shown - 1);
        // Ticking a radio button that is already ticked changes nothing and sends no signal, so
        // the handler is then called directly.
        if (OptTykzt[0]->isChecked())
            OptTykzt_Click(0);
        else
            OptTykzt[0]->setChecked(true);
    } else if (OptTykzt[1]->isChecked()) {
        OptTykzt_Click(1);
    } else {
        OptTykzt[1]->setChecked(true);
    }
}

// Nothing has been written to the model before a confirmation, so going back to the viewing state
// reloads the stored lesson and drops the edits. With no lessons the empty form is started afresh.
void QxszUnifiedPage::CmdTykqx_Click()
{
    CmdTykqx->setEnabled(false);
    if (gUnifiedLessonCount > 0) {
        if (OptTykzt[0]->isChecked())
            OptTykzt_Click(0);
        else
            OptTykzt[0]->setChecked(true);
    } else {
        OptTykzt_Click(1);
    }
}

} // namespace setup
