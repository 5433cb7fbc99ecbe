// Page ⑥ of the conditions window at work: the small weekday × period grids of pages ⑥ and ⑦, the
// do-not-schedule entry shown, changed and confirmed, and the connections of pages ⑤ to ⑦.
#include "setup/gui/FrmQxszBlocks.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "core/WizardTips.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsBlocks.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/Picker.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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

using namespace Module1;

namespace {

const QString kPeriodMark = QStringLiteral("√");

int codeOfItem(const QListWidgetItem* item)
{
    return platform::ValInt(item->text().left(3));
}

} // namespace

namespace setup {

QxszBlocksPage::QxszBlocksPage(QxszHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    QWidget* page = this;
    LstJs[5] = new QListWidget(page);
    LstJs[5]->setFixedWidth(140);
    LstKc[5] = new QListWidget(page);
    LstKc[5]->setFixedWidth(140);
    LstBpxh = new QListWidget(page);
    LstBpxh->setMaximumWidth(160);
    Label25 = wrapped(QString(), page);
    ChkJyyk = new QCheckBox(QStringLiteral("若教多个学科则只参加每周节数最多的一个学科的教研"), page);
    auto* entry = new QGroupBox(QStringLiteral("本次不排的教师"), page);
    mBlockEntryFrame = entry;
    LstBpbxjs = new QListWidget(entry);
    LstBpbxjs->setFixedWidth(140);
    LstBpbxjs->setEnabled(false);
    CmdBpjstj = new QPushButton(QStringLiteral("添加教师"), entry);
    CmdBpjstj->setEnabled(false);
    ChkBpqt[0] = new QCheckBox(QStringLiteral("全校教师"), entry);
    ChkBpqt[1] = new QCheckBox(QStringLiteral("全校班主任"), entry);
    FraBpnj = new QGroupBox(QStringLiteral("按年级和课程"), entry);
    FraBpnj->setCheckable(true);
    FraBpnj->setChecked(false);
    OptBpqx = new QRadioButton(QStringLiteral("全校"), FraBpnj);
    OptBpfw1 = new QRadioButton(QStringLiteral("小学"), FraBpnj);
    OptBpfw2 = new QRadioButton(QStringLiteral("初中"), FraBpnj);
    OptBpfw3 = new QRadioButton(QStringLiteral("高中"), FraBpnj);
    OptBpnj = new QRadioButton(QStringLiteral("年级"), FraBpnj);
    OptBpqx->setChecked(true);
    LstBpnj = new QListWidget(FraBpnj);
    LstBpnj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstBpnj->setFixedWidth(120);
    LstBpnj->setEnabled(false);
    auto* gradeLayout = new QGridLayout(FraBpnj);
    gradeLayout->addWidget(OptBpqx, 0, 0);
    gradeLayout->addWidget(OptBpfw1, 0, 1);
    gradeLayout->addWidget(OptBpfw2, 1, 0);
    gradeLayout->addWidget(OptBpfw3, 1, 1);
    gradeLayout->addWidget(OptBpnj, 2, 0);
    gradeLayout->addWidget(LstBpnj, 3, 0, 1, 2);
    auto* entryLayout = new QVBoxLayout(entry);
    entryLayout->addWidget(CmdBpjstj);
    entryLayout->addWidget(LstBpbxjs, 1);
    entryLayout->addWidget(ChkBpqt[0]);
    entryLayout->addWidget(ChkBpqt[1]);
    entryLayout->addWidget(FraBpnj);
    MSFG[5] = new platform::TimetableGrid(page);
    MSFG[5]->setMinimumSize(300, 190);
    CmbBpyy = combo(page);
    CmbBpyy->setEditable(true);
    CmbBpyy->setMinimumWidth(150);
    Label14 = new QLabel(page);
    CmdBpqd = new QPushButton(QStringLiteral("添加确定"), page);
    CmdBpqx = new QPushButton(QStringLiteral("添加取消"), page);
    CmdBpqd->setEnabled(false);
    CmdBpqx->setEnabled(false);
    const QString exports[]
        = { QStringLiteral("导出全部"), QStringLiteral("导出教研活动"), QStringLiteral("导出备课活动") };
    for (size_t i = 0; i < 3; ++i) {
        CmdBpdc[i] = new QPushButton(exports[i], page);
        CmdBpdc[i]->setEnabled(false);
    }
    auto* right = new QVBoxLayout;
    right->setSpacing(4); // close rows, so that the page fits a low screen
    right->addLayout(modeRow(OptBpzt, page));
    right->addWidget(Label14);
    right->addWidget(MSFG[5], 1);
    right->addWidget(Label25);
    auto* listRow = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("不排课的项目"), page));
    listColumn->addWidget(LstBpxh, 1);
    listRow->addLayout(listColumn);
    auto* commands = new QVBoxLayout;
    commands->setSpacing(3); // close rows, so that the page fits a low screen
    commands->addStretch();
    // The reason stands beside the confirm button, which waits for it.
    commands->addWidget(new QLabel(QStringLiteral("不排原因"), page));
    commands->addWidget(CmbBpyy);
    commands->addWidget(CmdBpqd);
    commands->addWidget(CmdBpqx);
    for (QPushButton* b : CmdBpdc)
        commands->addWidget(b);
    listRow->addLayout(commands);
    right->addLayout(listRow, 1);
    right->addWidget(ChkJyyk);
    auto* l = new QHBoxLayout(page);
    const PickerColumn teachers = pickerColumn(LstJs[5], 5, true);
    JsPickers[5] = teachers.picker;
    mTeacherColumn = teachers.box;
    const PickerColumn courses = pickerColumn(LstKc[5], 5, false);
    KcPickers[5] = courses.picker;
    ChkQbkc[5] = courses.allBox;
    mCourseColumn = courses.box;
    l->addWidget(teachers.box);
    l->addWidget(courses.box);
    l->addWidget(entry);
    l->addLayout(right, 1);
}

void QxszBlocksPage::setUpPage6()
{
    mBlockEntryMode = startingMode(OptBpzt, gTeacherBlockCount != 0, CmdBpqd, CmdBpqx);
    Kbgsbjs(MSFG[5]);
    if (CmbBpyy->count() == 0)
        CmbBpyy->addItems(TeacherBlockEntryReasons());
    // The stage options the school type has; "全校" and "年级" always.
    const QStringList stages = blockStageWords(gSchoolType);
    OptBpfw1->setVisible(stages.contains(QStringLiteral("小学")));
    OptBpfw2->setVisible(stages.contains(QStringLiteral("初中")));
    OptBpfw3->setVisible(stages.contains(QStringLiteral("高中")));
    {
        const QSignalBlocker quiet(LstBpnj);
        LstBpnj->clear();
        for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
            if (gClassesPerGrade[g] > 0)
                LstBpnj->addItem(NumberZeroPadded(2, g) + gGradeNames[g]);
        selectFirst(LstBpnj);
    }
    LstKc[5]->clear();
    for (int k = 0; k < gCourseCount; ++k)
        LstKc[5]->addItem(
            NumberZeroPadded(3, k) + QString(gCourseNames[k]).leftJustified(gCourseNameWidth, QChar(0x3000)));
    selectFirst(LstBpxh);
    OptBpzt_Click(gTeacherBlockCount != 0 ? 0 : 1);
    Scjybkhd();
    for (int e = 1; e <= gTeacherBlockCount; ++e) {
        const QString text = crowdedBlockEntryText(e);
        if (!text.isEmpty())
            ShowInfo(text);
    }
}

void QxszBlocksPage::Scjybkhd()
{
    if (gCourseCount <= 0 || !WizardTipOn(4))
        return;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const int n = researchBlockedCourses(d, p);
            if (double(n) / gCourseCount <= 0.2)
                continue;
            // One tip window serves every tip: the first crowded period is the one shown.
            windows::showTip(4,
                QStringLiteral("　　") + DayPeriodText(d, p) + QStringLiteral("全校有") + NumberText(n)
                    + QStringLiteral(
                        "科教研活动或备课活动，太多，有可能使排课难度增大，质量下降，建议修改，使其分散！"),
                windows::pixelsToTwips(window()->frameGeometry().right()),
                windows::pixelsToTwips(window()->y()), 0, 0);
            return;
        }
    }
}

void QxszBlocksPage::LstJs5_Click()
{
    CmdBpjstj->setEnabled(true);
    LstBpbxjs->setEnabled(true);
}

void QxszBlocksPage::LstJs5_DblClick()
{
    CmdBpjstj_Click();
    CmdBpjstj->setEnabled(false);
}

void QxszBlocksPage::CmdBpjstj_Click()
{
    QListWidget* list = LstJs[5];
    if (!list->currentItem())
        return;
    for (int i = list->count() - 1; i >= 0; --i) {
        if (!list->item(i)->isSelected())
            continue;
        LstBpbxjs->addItem(list->item(i)->text());
        delete list->takeItem(i);
    }
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(-1);
    }
    Tjyx5();
    CmdBpjstj->setEnabled(false);
    JsPickers[5]->findBox->clear();
    CmdBpqx->setEnabled(true);
}

void QxszBlocksPage::OptBpzt_Click(int index)
{
    mBlockEntryMode = modeWord(index);
    const bool editing = index == 1 || index == 2;
    for (QWidget* w : { mTeacherColumn, mCourseColumn, mBlockEntryFrame })
        w->setEnabled(editing);
    if (index != 0) {
        CmdBpqd->setText(modeWord(index) + QStringLiteral("确定"));
        CmdBpqx->setText(modeWord(index) + QStringLiteral("取消"));
    }
    MSFG[5]->setEnabled(editing);
    if (index == 1) {
        LstBpbxjs->clear();
        JsPickers[5]->fillAll();
        clearBlockEntry();
        Label14->clear();
    } else if (LstBpxh->currentItem()) {
        showBlockEntry(LstBpxh->currentRow() + 1);
        Label14->setText(Hsmknr());
    }
    Tjyx5();
}

void QxszBlocksPage::ChkQbkc_Click(int i)
{
    QListWidget* list = LstKc[size_t(i)];
    if (ChkQbkc[size_t(i)]->isChecked()) {
        list->setEnabled(false);
        KcPickers[size_t(i)]->findBox->clear();
        list->clear();
        list->addItems(CourseItems());
    } else {
        list->setEnabled(true);
    }
    Tjyx5();
    CmdBpqx->setEnabled(true);
}

void QxszBlocksPage::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    KcPickers[5]->codeOptionWhenEmptied = true;
    KcPickers[5]->beforeFind = [this] { ChkQbkc[5]->setChecked(false); };
    JsPickers[5]->afterCodeSort = [this] { chooseFirstTeacherWhenAdding(); };
    guard.onClick(LstJs[5], [this] { LstJs5_Click(); });
    guard.connect(LstJs[5], &QListWidget::itemDoubleClicked, [this] { LstJs5_DblClick(); });
    guard.onClick(ChkQbkc[5], [this] { ChkQbkc_Click(5); });
    guard.connect(CmdBpjstj, &QPushButton::clicked, [this] { CmdBpjstj_Click(); });
    for (int i = 0; i < 4; ++i)
        guard.onClick(OptBpzt[size_t(i)], [this, i] { OptBpzt_Click(i); });
    guard.onClick(ChkJyyk, [this] { ChkJyyk_Click(); });
    guard.onClick(LstBpxh, [this] { LstBpxh_Click(); });
    guard.connect(
        MSFG[5], &platform::TimetableGrid::clicked, [this](int row, int col) { MSFG5_Click(row, col); });
    guard.connect(CmdBpqd, &QPushButton::clicked, [this] { CmdBpqd_Click(); });
    guard.connect(CmdBpqx, &QPushButton::clicked, [this] { CmdBpqx_Click(); });
    guard.connect(LstBpbxjs, &QListWidget::itemDoubleClicked, [this] { LstBpbxjs_DblClick(); });
    auto entryChanged = [this] {
        Tjyx5();
        CmdBpqx->setEnabled(true);
    };
    guard.connect(CmbBpyy, &QComboBox::editTextChanged, entryChanged);
    for (QCheckBox* box : ChkBpqt)
        guard.connect(box, &QCheckBox::toggled, entryChanged);
    guard.connect(FraBpnj, &QGroupBox::toggled, entryChanged);
    for (QRadioButton* o : { OptBpqx, OptBpfw1, OptBpfw2, OptBpfw3, OptBpnj })
        guard.connect(o, &QRadioButton::toggled, [this, entryChanged] {
            LstBpnj->setEnabled(OptBpnj->isChecked());
            entryChanged();
        });
    guard.connect(LstBpnj, &QListWidget::itemSelectionChanged, entryChanged);
    guard.connect(LstKc[5], &QListWidget::itemSelectionChanged, [this] { Tjyx5(); });
}

void QxszBlocksPage::keepCourseThroughSort(std::function<bool()> keep)
{
    KcPickers[5]->keepCurrentThroughSort = std::move(keep);
}

void QxszBlocksPage::afterTeachersEmptied(std::function<void()> then)
{
    JsPickers[5]->afterEmptied = std::move(then);
}

void QxszBlocksPage::chooseFirstTeacherWhenAdding()
{
    if (OptBpzt[1]->isChecked() && LstJs[5]->count() > 0)
        LstJs[5]->item(0)->setSelected(true);
}

void QxszBlocksPage::fillTeacherPicker()
{
    QListWidget* l = LstJs[5];
    l->clear();
    for (int t = 1; t <= gTeacherCount; ++t)
        l->addItem(teacherItem(t));
}

void QxszBlocksPage::selectFirstTeacher()
{
    LstJs[5]->setCurrentRow(0);
}

void QxszBlocksPage::applyNewConditionsDefaults()
{
    fillCourseList(LstKc[5]);
    gOneSubjectResearch = 0;
}

void QxszBlocksPage::fillFromModel()
{
    Label25->setText(
        (gTimetableOrientation == 1 ? QStringLiteral("行-星期,列-节次") : QStringLiteral("行-节次,列-星期"))
        + QStringLiteral("。单击－选中变不选或不选变选中。"));
    for (int i = 1; i <= gTeacherBlockCount; ++i)
        LstBpxh->addItem(NumberBlankPadded(3, i) + gTeacherBlocks(2, i).left(4));
    if (LstBpxh->count() > 0)
        LstBpxh->setCurrentRow(0);
    ChkJyyk->setChecked(gOneSubjectResearch != 0);
    Scjybkhd();
}

void QxszBlocksPage::applyLayout(bool advanced)
{
    // The export buttons (not offered yet, so disabled) belong to the advanced layout.
    for (QPushButton* b : CmdBpdc)
        b->setVisible(advanced);
}

// ---- Page ⑥
// ------------------------------------------------------------------------------------------------

QString QxszBlocksPage::Hsmknr() const
{
    const QListWidgetItem* item = LstBpxh->currentItem();
    if (!item)
        return {};
    return QStringLiteral("本次序号为“") + item->text().left(3).trimmed() + QStringLiteral("”的节次");
}

BlockEntryChoice QxszBlocksPage::blockEntryShown() const
{
    BlockEntryChoice c;
    const platform::TimetableGrid* grid = MSFG[5];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col)
            if (grid->textMatrix(r, col) == kPeriodMark)
                c.periods.push_back(dayPeriodOfCell(r, col));
    c.reason = CmbBpyy->currentText();
    c.allTeachers = ChkBpqt[0]->isChecked();
    c.allHeadTeachers = ChkBpqt[1]->isChecked();
    for (int i = 0; i < LstBpbxjs->count(); ++i)
        c.teachers << codeOfItem(LstBpbxjs->item(i));
    c.byGradeAndCourse = FraBpnj->isChecked();
    if (OptBpqx->isChecked())
        c.grades = QStringLiteral("全校");
    else if (OptBpfw1->isChecked())
        c.grades = QStringLiteral("小学");
    else if (OptBpfw2->isChecked())
        c.grades = QStringLiteral("初中");
    else if (OptBpfw3->isChecked())
        c.grades = QStringLiteral("高中");
    else
        for (int i = 0; i < LstBpnj->count(); ++i)
            if (LstBpnj->item(i)->isSelected())
                c.grades += LstBpnj->item(i)->text().left(2);
    c.allCourses = ChkQbkc[5]->isChecked();
    for (int i = 0; i < LstKc[5]->count(); ++i)
        if (LstKc[5]->item(i)->isSelected())
            c.courses << codeOfItem(LstKc[5]->item(i));
    return c;
}

void QxszBlocksPage::clearBlockEntry()
{
    Kbgsbjs(MSFG[5]);
    const QSignalBlocker q1(CmbBpyy), q2(ChkBpqt[0]), q3(ChkBpqt[1]), q4(FraBpnj), q5(LstBpnj), q6(LstKc[5]),
        q7(ChkQbkc[5]);
    CmbBpyy->setCurrentIndex(-1);
    CmbBpyy->setEditText(QString());
    ChkBpqt[0]->setChecked(false);
    ChkBpqt[1]->setChecked(false);
    LstBpbxjs->clear();
    FraBpnj->setChecked(false);
    OptBpqx->setChecked(true);
    LstBpnj->clearSelection();
    LstKc[5]->clearSelection();
    ChkQbkc[5]->setChecked(false);
    LstKc[5]->setEnabled(true);
}

void QxszBlocksPage::showBlockEntry(int e)
{
    clearBlockEntry();
    if (e < 1 || e > gTeacherBlockCount)
        return;
    const BlockEntryChoice c = blockEntryChoiceOf(e);
    for (const DayPeriod& dp : c.periods) {
        const auto [row, col] = cellOfDayPeriod(dp);
        if (row >= 1 && row < MSFG[5]->rows() && col >= 1 && col < MSFG[5]->cols())
            MSFG[5]->setTextMatrix(row, col, kPeriodMark);
    }
    const QSignalBlocker q1(CmbBpyy), q2(ChkBpqt[0]), q3(ChkBpqt[1]), q4(FraBpnj), q5(LstBpnj), q6(LstKc[5]),
        q7(ChkQbkc[5]);
    CmbBpyy->setEditText(c.reason);
    ChkBpqt[0]->setChecked(c.allTeachers);
    ChkBpqt[1]->setChecked(c.allHeadTeachers);
    for (int t : c.teachers)
        if (t >= 1 && t <= gTeacherCount)
            LstBpbxjs->addItem(teacherItem(t));
    FraBpnj->setChecked(c.byGradeAndCourse);
    if (c.byGradeAndCourse) {
        QRadioButton* stage = c.grades == QStringLiteral("全校") ? OptBpqx
            : c.grades == QStringLiteral("小学")                 ? OptBpfw1
            : c.grades == QStringLiteral("初中")                 ? OptBpfw2
            : c.grades == QStringLiteral("高中")                 ? OptBpfw3
                                                                 : OptBpnj;
        stage->setChecked(true);
        LstBpnj->setEnabled(stage == OptBpnj);
        if (stage == OptBpnj)
            for (int i = 0; i < LstBpnj->count(); ++i)
                LstBpnj->item(i)->setSelected(
                    PackedListContains(c.grades, LstBpnj->item(i)->text().left(2), 2));
        ChkQbkc[5]->setChecked(c.allCourses);
        if (c.allCourses) {
            LstKc[5]->setEnabled(false);
        } else {
            for (int i = 0; i < LstKc[5]->count(); ++i)
                LstKc[5]->item(i)->setSelected(c.courses.contains(codeOfItem(LstKc[5]->item(i))));
        }
    }
}

void QxszBlocksPage::Tjyx5()
{
    // A grey button says what it waits for.
    const QString missing = blockEntryMissing(mBlockEntryMode, blockEntryShown());
    CmdBpqd->setEnabled(missing.isEmpty());
    CmdBpqd->setToolTip(
        missing.isEmpty() ? QString() : CmdBpqd->text() + QStringLiteral("还不能按：") + missing);
}

void QxszBlocksPage::ChkJyyk_Click()
{
    const int value = ChkJyyk->isChecked() ? 1 : 0;
    CmdBpqx->setEnabled(true);
    if (gOneSubjectResearch == value)
        return;
    gOneSubjectResearch = value;
    mHost.markEdited();
}

void QxszBlocksPage::LstBpxh_Click()
{
    if (mBlockEntryMode == QStringLiteral("添加") || !LstBpxh->currentItem())
        return;
    showBlockEntry(LstBpxh->currentRow() + 1);
    Label14->setText(Hsmknr());
    Tjyx5();
}

void QxszBlocksPage::MSFG5_Click(int row, int col)
{
    if ((mBlockEntryMode != QStringLiteral("添加") && mBlockEntryMode != QStringLiteral("修改")) || row < 1
        || col < 1)
        return;
    MSFG[5]->setTextMatrix(row, col, MSFG[5]->textMatrix(row, col) == kPeriodMark ? QString() : kPeriodMark);
    Tjyx5();
    CmdBpqx->setEnabled(true);
}

void QxszBlocksPage::LstBpbxjs_DblClick()
{
    if (mBlockEntryMode != QStringLiteral("添加") && mBlockEntryMode != QStringLiteral("修改"))
        return;
    delete LstBpbxjs->takeItem(LstBpbxjs->currentRow());
    Tjyx5();
    CmdBpqx->setEnabled(true);
}

namespace {

void refillBlockEntryNumbers(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (int e = 1; e <= gTeacherBlockCount; ++e)
        list->addItem(blockEntryListItem(e));
}

} // namespace

void QxszBlocksPage::CmdBpqd_Click()
{
    const int current = LstBpxh->currentRow() + 1;
    int shown = current;
    if (mBlockEntryMode == QStringLiteral("添加") || mBlockEntryMode == QStringLiteral("修改")) {
        const BlockEntryChoice choice = blockEntryShown();
        if (!blockEntryConfirmable(mBlockEntryMode, choice))
            return;
        const BlockEntry entry = blockEntryOf(choice);
        if (mBlockEntryMode == QStringLiteral("添加")) {
            addBlockEntry(entry);
            shown = gTeacherBlockCount;
        } else if (current >= 1) {
            replaceBlockEntry(current, entry);
        }
    } else if (mBlockEntryMode == QStringLiteral("删除")) {
        if (current < 1)
            return;
        removeBlockEntry(current);
        shown = std::min(current, gTeacherBlockCount);
    } else {
        return;
    }
    refillBlockEntryNumbers(LstBpxh);
    mHost.markEdited();
    CmdBpqd->setEnabled(false);
    CmdBpqx->setEnabled(false);
    // The page goes back to looking at the entries; without any only adding is left.
    for (int i : { 0, 2, 3 })
        OptBpzt[size_t(i)]->setEnabled(gTeacherBlockCount > 0);
    if (gTeacherBlockCount > 0) {
        LstBpxh->setCurrentRow(shown - 1);
        if (OptBpzt[0]->isChecked())
            OptBpzt_Click(0);
        else
            OptBpzt[0]->setChecked(true);
    } else {
        if (OptBpzt[1]->isChecked())
            OptBpzt_Click(1);
        else
            OptBpzt[1]->setChecked(true);
    }
    Scjybkhd();
}

void QxszBlocksPage::CmdBpqx_Click()
{
    CmdBpqx->setEnabled(false);
    if (gTeacherBlockCount > 0) {
        if (OptBpzt[0]->isChecked())
            OptBpzt_Click(0);
        else
            OptBpzt[0]->setChecked(true);
    } else {
        OptBpzt_Click(1);
    }
}

} // namespace setup
