// Page ② of the conditions window: the course table with its periods to avoid. Courses are added at the
// end, inserted and deleted (only while no later data refer to their codes), renamed in the grid, and
// the grid is confirmed into the course model when the page is left, saved or closed.
#include "setup/gui/FrmQxsz.h"

#include "setup/gui/FrmQxszRules.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsCourses.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsWindow.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("全校条件模块");
const QChar kCourseBlank(0x3000);

} // namespace

using setup::bareCourseName;

// ---- Controls
// ------------------------------------------------------------------------------------------------

void FrmQxsz::buildCourseControls(QWidget* page)
{
    TxtKcm = new QLineEdit(page);
    TxtKcm->setToolTip(QStringLiteral("在此输入需要添加的、插入的、修改后新的课程名称"));
    TxtKcjc = new QLineEdit(page);
    TxtKcjc->setToolTip(QStringLiteral("如果自动确定的简称不合要求可以在此输入简称"));
    TxtKcjc->setMaximumWidth(80);
    const QString kinds[3] = { QStringLiteral("主科"), QStringLiteral("普通"), QStringLiteral("副科") };
    const QString kindTips[3] = { QStringLiteral("主要的课程，通常指语数外"),
        QStringLiteral("既不是主科有不是副科的课程"), QStringLiteral("次要的课程，通常指体音美") };
    for (int i = 0; i < 3; ++i) {
        OptZkczf[size_t(i)] = new QRadioButton(kinds[i], page);
        OptZkczf[size_t(i)]->setToolTip(kindTips[i]);
    }
    OptZkczf[1]->setChecked(true);
    ToolbarZkc = new QToolBar(page);
    ToolbarZkc->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char16_t *caption, *key, *tip;
    } buttons[] = {
        { u"添 加", u"添加", u"输入课程名称、简称，选择主副，再按本按钮" },
        { u"插 入", u"插入", u"输入课程名及其简称，选择主副，在表中选择某课程，再按本按钮" },
        { u"删 除", u"删除", u"选择表中某课程，再按本按钮删除该课程" },
        { u"导 出", u"导出Excel", u"导出全校课程设置表到EXCEL" },
    };
    for (const auto& b : buttons) {
        QAction* a = ToolbarZkc->addAction(QString::fromUtf16(b.caption));
        a->setData(QString::fromUtf16(b.key));
        a->setToolTip(QString::fromUtf16(b.tip));
    }
    CmdCymrz[0] = new QPushButton(QStringLiteral("本页（②课程及指定位置尽量不排）采用默认置"), page);
    CmdKcjc1z = new QPushButton(QStringLiteral("所有课程简称都是1个字"), page);
    CmdKcjc2z = new QPushButton(QStringLiteral("所有课程简称都是2个字"), page);

    auto* frame
        = new QGroupBox(QStringLiteral("全校总课程（课程代码、名称、简称、主副科、尽量不排的节次）"), page);
    auto* gridBox = new QVBoxLayout(frame);
    gridBox->addWidget(MSFGQxkc, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("全校课程总数"), frame));
    countRow->addWidget(LblQxkcs);
    countRow->addWidget(
        new QLabel(QStringLiteral("“添加”的快捷键：回车。直接在表格中修改课程名称和简称。"), frame));
    countRow->addStretch();
    gridBox->addLayout(countRow);
    gridBox->addWidget(Label57);
    ChkZxsxtkc = new QCheckBox(QStringLiteral("只显示名称或简称相同的课程"), frame);
    LblXgjcbz = new QLabel(QStringLiteral("　　修改相同课程名的步骤：1、选中左框，2、在下表中直接修改名称或简"
                                          "称（输入新值后回车），3、不选中左框。"),
        frame);
    LblXgjcbz->setWordWrap(true);
    Txtkcmckz = new QLineEdit(frame);
    Txtkcmckz->setStyleSheet(QStringLiteral("QLineEdit { background: #80FF80; }"));
    Txtkcmckz->setMaximumWidth(120);
    LblKckz0
        = new QLabel(QStringLiteral("　　输入课程序号或课程若干字则快找，清绿框则显示全部课程。"), frame);
    LblKckz0->setWordWrap(true);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(ChkZxsxtkc);
    filterRow->addWidget(LblXgjcbz, 1);
    gridBox->addLayout(filterRow);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(QStringLiteral("快找："), frame));
    findRow->addWidget(Txtkcmckz);
    findRow->addWidget(LblKckz0, 1);
    gridBox->addLayout(findRow);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("输入课程名称(2~9个字)"), page));
    side->addWidget(TxtKcm);
    side->addWidget(new QLabel(QStringLiteral("输入课程简称(1~2个字)"), page));
    side->addWidget(TxtKcjc);
    auto* kindRow = new QHBoxLayout;
    for (QRadioButton* o : OptZkczf)
        kindRow->addWidget(o);
    side->addLayout(kindRow);
    side->addWidget(ToolbarZkc);
    auto* note = new QLabel(QStringLiteral("　　课程名2~"
                                           "9字。建议普通中小学课程名称都用2字，字多，排课时为了屏幕放得下，"
                                           "自动用小字，看得吃力，打印时表格大，纸可能放不下。"),
        page);
    note->setWordWrap(true);
    side->addWidget(note);
    auto* shortNote = new QLabel(QStringLiteral("    "
                                                "如果课程简称有的是1个字，有的是2个字，就请按下面的“所有课程"
                                                "简称都是2个字”按钮，这样显示和打印出来整齐美观。"),
        page);
    shortNote->setWordWrap(true);
    side->addWidget(shortNote);
    side->addWidget(CmdKcjc1z);
    side->addWidget(CmdKcjc2z);
    side->addStretch();
    side->addWidget(CmdCymrz[0]);
    auto* sideBox = new QWidget(page);
    sideBox->setLayout(side);
    sideBox->setFixedWidth(std::max(340, CmdCymrz[0]->sizeHint().width() + 20));
    auto* emptyNote = new QLabel(
        QStringLiteral("　　“空课”即无课，学生离校，和“自习”不同。设置的排课条件过宽不能满足排课需要，过严排"
                       "课困难，降低排课质量。注意使条件适当。若教师任课节数多，排课条件就更不宜严。全校课程"
                       "设置完成后才能进行下步，后面设置完成后对课程可以添加、改名，不可以插入、删除。"),
        frame);
    emptyNote->setWordWrap(true);
    gridBox->addWidget(emptyNote);
    Label57->setWordWrap(true);

    auto* body = new QHBoxLayout(page);
    body->addWidget(frame, 1);
    body->addWidget(sideBox);
}

void FrmQxsz::connectCourseHandlers()
{
    const windows::Guard guard(this, kWindowName);
    guard.connect(MSFGQxkc, &platform::TimetableGrid::clicked, [this](int, int col) { MSFGQxkc_Click(col); });
    // "空课" keeps its name and short name; the editor does not open there.
    guard.connect(MSFGQxkc, &platform::TimetableGrid::doubleClicked, [this](int row, int col) {
        if (courseCodeOfRow(row) != 0)
            return;
        if (col == 1 && MSFGQxkc->textMatrix(row, 1) == QStringLiteral("空课"))
            ShowInfo(QStringLiteral("“空课”不能改名称！"));
        else if (col == 2 && MSFGQxkc->textMatrix(row, 2).startsWith(QStringLiteral("╳")))
            ShowInfo(QStringLiteral("“空课”不能改简称！"));
    });
    for (QAction* a : ToolbarZkc->actions()) {
        const QString key = a->data().toString();
        guard.connect(a, &QAction::triggered, [this, key] { ToolbarZkc_ButtonClick(key); });
    }
    guard.connect(CmdCymrz[0], &QPushButton::clicked, [this] { CmdCymrz0_Click(); });
    guard.connect(CmdKcjc1z, &QPushButton::clicked, [this] { CmdKcjc1z_Click(); });
    guard.connect(CmdKcjc2z, &QPushButton::clicked, [this] { CmdKcjc2z_Click(); });
    guard.connect(TxtKcm, &QLineEdit::textChanged, [this] { TxtKcm_Change(); });
    guard.connect(TxtKcjc, &QLineEdit::textChanged, [this] { TxtKcjc_Change(); });
    guard.connect(TxtKcm, &QLineEdit::returnPressed, [this] {
        showAllCourseRows();
        Tj();
    });
    guard.connect(TxtKcjc, &QLineEdit::returnPressed, [this] {
        showAllCourseRows();
        Tj();
    });
    guard.connect(ChkZxsxtkc, &QCheckBox::toggled, [this] { ChkZxsxtkc_Click(); });
    guard.connect(Txtkcmckz, &QLineEdit::textChanged, [this] { Txtkcmckz_Change(); });
}

// ---- Grid helpers
// ---------------------------------------------------------------------------------------------

QStringList FrmQxsz::courseCells(int col) const
{
    QStringList cells;
    // A narrowed grid shows some courses: the others come from the course tables.
    if (courseGridNarrowed()) {
        for (int k = 0; k < gCourseCount; ++k)
            cells << (col == 1 ? gCourseNames[k] : gCourseShortNames[k]);
        for (int r = 1; r < MSFGQxkc->rows(); ++r)
            if (const int code = courseCodeOfRow(r); code >= 0)
                cells[code] = MSFGQxkc->textMatrix(r, col);
        return cells;
    }
    for (int r = 1; r <= gCourseCount && r < MSFGQxkc->rows(); ++r)
        cells << MSFGQxkc->textMatrix(r, col);
    return cells;
}

void FrmQxsz::Cdkcdm()
{
    const int row = MSFGQxkc->row();
    for (int r = 1; r <= gCourseCount && r < MSFGQxkc->rows(); ++r)
        MSFGQxkc->setTextMatrix(r, 0, NumberZeroPadded(3, r - 1));
    MSFGQxkc->setRow(row);
}

QString FrmQxsz::chosenCourseKindText() const
{
    return OptZkczf[0]->isChecked() ? QStringLiteral("主科")
        : OptZkczf[2]->isChecked()  ? QStringLiteral("副科")
                                    : QString();
}

QString FrmQxsz::HKcjc(QString& name, int& n) const
{
    return setup::automaticShortName(name, n, courseCells(2));
}

void FrmQxsz::showCourseRows()
{
    for (int k = 0; k < gCourseCount && k + 1 < MSFGQxkc->rows(); ++k) {
        const QString mask = gCoursePeriodMask.inBounds({ k }) ? gCoursePeriodMask[k] : QString();
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            MSFGQxkc->setTextMatrix(
                k + 1, p + 3, mask.mid(p - 1, 1) == QStringLiteral("0") ? QStringLiteral("△") : QString());
    }
}

bool FrmQxsz::courseLaterWorkExists() const
{
    return QFile::exists(gTimetablePath) || QFile::exists(gClassDataPath) || gUnifiedLessonCount > 0
        || gTeacherBlockCount > 0;
}

void FrmQxsz::showTip28(const QString& text)
{
    const QRect g = frameGeometry();
    windows::showTip(28, text, windows::pixelsToTwips(g.left() + g.width()) - 1200,
        windows::pixelsToTwips(g.top()) + 2670, 4600, 3600);
}

// ---- Clicks and the toolbar -------------------------------------------------------------------------------

void FrmQxsz::MSFGQxkc_Click(int col)
{
    setup::ConditionsWindowState& st = setup::conditionsWindowState();
    const int row = MSFGQxkc->row();
    st.mGridRow = row;
    // Spare rows below the table hold no course.
    if (courseCodeOfRow(row) < 0)
        return;
    if (col == 1) {
        mRules->enableRuleAdds();
        TxtKcm->setText(bareCourseName(MSFGQxkc->textMatrix(row, 1)));
    } else if (col == 2) {
        TxtKcjc->setText(bareCourseName(MSFGQxkc->textMatrix(row, 2)));
    } else if (col == 3) {
        MSFGQxkc->setTextMatrix(row, 3, chosenCourseKindText());
        st.mCourseGridEdited = 1;
        markEdited();
    } else if (col >= 4 && col <= 3 + gPeriodsPerDay) {
        MSFGQxkc->setTextMatrix(
            row, col, MSFGQxkc->textMatrix(row, col).isEmpty() ? QStringLiteral("△") : QString());
        st.mCourseGridEdited = 1;
        markEdited();
    }
}

void FrmQxsz::ToolbarZkc_ButtonClick(const QString& key)
{
    TxtEditkc->commit();
    // Adding, inserting and deleting work on the full grid, whose rows follow the codes.
    showAllCourseRows();
    if (key == QStringLiteral("添加")) {
        markEdited();
        Tj();
    } else if (key == QStringLiteral("插入")) {
        insertCourse();
    } else if (key == QStringLiteral("删除")) {
        deleteCourse();
    } else if (key == QStringLiteral("导出Excel")) {
        exportCourses();
    }
}

// ---- Adding, inserting, deleting
// ----------------------------------------------------------------------------

bool FrmQxsz::checkNewCourse(const QString& name, const QString& shortName)
{
    const int skip = setup::conditionsWindowState().mGridRow - 1;
    const QString nameRefusal = setup::courseNameRefusal(name, courseCells(1), skip);
    if (!nameRefusal.isEmpty()) {
        ShowError(nameRefusal);
        TxtKcm->clear();
        TxtKcjc->clear();
        TxtKcm->setFocus();
    }
    const QString shortRefusal
        = setup::courseShortNameRefusal(shortName, courseCells(2), skip, !TxtKcm->text().isEmpty());
    if (!shortRefusal.isEmpty()) {
        ShowError(shortRefusal);
        TxtKcjc->clear();
        TxtKcjc->setFocus();
    }
    return nameRefusal.isEmpty() && shortRefusal.isEmpty();
}

void FrmQxsz::Tj()
{
    setup::ConditionsWindowState& st = setup::conditionsWindowState();
    const QString name = ToFullWidth(platform::Trim(TxtKcm->text()));
    const QString shortName = ToFullWidth(platform::Trim(TxtKcjc->text()));
    if (!checkNewCourse(name, shortName))
        return;
    if (gCourseCount >= 999) {
        ShowError(QStringLiteral("课程数已有999，不能再添加课程！"));
        return;
    }
    if (name == QStringLiteral("作文")) {
        if (!AskYesNo(QStringLiteral(
                "　　《Kelvora》自动根据一个班级各课程排课的难易来决定各课程排课的先后，如果把“作文”单独作为"
                "一门课程，由于它每周节数少，系统就把它放在后面排，这时班级课表不容易有两节连着的空格，两节作"
                "文就不能连排了。另外还有可能在一天里同时排语文和作文，教师的负担重。需要添加“作文”吗？")))
            return;
    }
    ++gCourseCount;
    setup::resizeCourseArrays(gCourseCount);
    const int rows = gCourseCount == 100 ? 201 : gCourseCount == 200 ? 401 : gCourseCount == 400 ? 1000 : 0;
    if (rows > MSFGQxkc->rows())
        MSFGQxkc->setRows(rows);
    if (MSFGQxkc->rows() <= gCourseCount + 1)
        MSFGQxkc->setRows(gCourseCount + 2);
    const int row = gCourseCount;
    MSFGQxkc->setTextMatrix(row, 0, NumberZeroPadded(3, gCourseCount - 1));
    MSFGQxkc->setTextMatrix(row, 1, name);
    MSFGQxkc->setTextMatrix(row, 2, shortName);
    MSFGQxkc->setTextMatrix(row, 3, chosenCourseKindText());
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        MSFGQxkc->setTextMatrix(row, p + 3, QString());
    LblQxkcs->setText(NumberText(gCourseCount));
    const QString hint = mCoursesAddedCount == 0
        ? QStringLiteral(
            "　　如果课程已到表格的最下部，添加课程后看不见新增的课程，只要把表格右边的滑块向下拉即可。\r\n"
            "　　如果需要给添加或插入的课程设置类型，就把添加或插入的课程加入到右边的课程某类型中。")
        : QString();
    TxtKcm->clear();
    TxtKcm->setFocus();
    MSFGQxkc->setRow(row);
    MSFGQxkc->setCol(1);
    st.mCourseGridEdited = 1;
    ++mCoursesAddedCount;
    showTip28(hint
        + QStringLiteral("　　需要添加的课程全部添加后必须按“主菜单”，再按“退出”，然后重新运行Kelvora。"));
}

void FrmQxsz::insertCourse()
{
    setup::ConditionsWindowState& st = setup::conditionsWindowState();
    if (courseLaterWorkExists()) {
        ShowInfo(QStringLiteral(
            "您已经进行了后面的工作，为了避免课程代码混乱，现在不能在全校课程表格中插入课程，可以添加。"));
        return;
    }
    const QString name = ToFullWidth(platform::Trim(TxtKcm->text()));
    const QString shortName = ToFullWidth(platform::Trim(TxtKcjc->text()));
    const bool accepted = checkNewCourse(name, shortName);
    const int at = st.mGridRow;
    MSFGQxkc->setRow(std::max(at, 1));
    if (!accepted)
        return;
    if (gCourseCount >= 999) {
        ShowError(QStringLiteral("课程数已有999，不能再插入课程！"));
        return;
    }
    if (at == 1) {
        ShowInfo(QStringLiteral("不能在“空课”前面插入！"));
        return;
    }
    // A spare row further below the table is no position in it.
    if (at < 2 || at > gCourseCount + 1)
        return;
    if (gCourseCount == 200 && MSFGQxkc->rows() < 401)
        MSFGQxkc->setRows(401);
    else if (gCourseCount == 400 && MSFGQxkc->rows() < 1000)
        MSFGQxkc->setRows(1000);
    QStringList texts { QString(), name, shortName, chosenCourseKindText() };
    MSFGQxkc->addItem(texts.join(QLatin1Char('\t')), at);
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        MSFGQxkc->setTextMatrix(at, p + 3, QString());
    ++gCourseCount;
    setup::resizeCourseArrays(gCourseCount);
    LblQxkcs->setText(NumberText(gCourseCount));
    Cdkcdm();
    // Pairs of courses name them by code: later codes move with their courses.
    mRules->remapRulePairs(at - 1, true);
    TxtKcm->clear();
    TxtKcjc->clear();
    TxtKcm->setFocus();
    if (MSFGQxkc->rows() >= at + 2) {
        st.mGridRow = at + 1;
        MSFGQxkc->setRow(st.mGridRow);
    }
    st.mCourseGridEdited = 1;
    markEdited();
    if (mCoursesAddedCount++ == 0)
        ShowInfo(QStringLiteral(
            "　　添加或插入的课程如果需要设置不排节次，就请在本表中选择节次。\r\n"
            "　　添加或插入的课程如果需要设置类型，就把添加或插入的课程加入到课程的某类型中。"));
}

void FrmQxsz::deleteCourse()
{
    setup::ConditionsWindowState& st = setup::conditionsWindowState();
    if (courseLaterWorkExists()) {
        ShowInfo(QStringLiteral("　　您已经进行了后面的工作，为了避免课程代码混乱，现在不能在全校课程表格中删"
                                "除课程，无用的课程放在这里不碍事。"));
        return;
    }
    const int at = st.mGridRow;
    if (at == 1) {
        ShowError(QStringLiteral("“空课”就是没有课，学生离校，和“自习”不同。不允许删除“空课”！"));
        return;
    }
    if (at < 2 || at > gCourseCount)
        return;
    MSFGQxkc->setRow(at);
    MSFGQxkc->setCol(1);
    // The first entry of the course leaves every list of a single course.
    mRules->dropCourseItems(bareCourseName(MSFGQxkc->textMatrix(at, 1)));
    MSFGQxkc->removeItem(at);
    if (MSFGQxkc->rows() <= gCourseCount)
        MSFGQxkc->setRows(gCourseCount + 1);
    --gCourseCount;
    LblQxkcs->setText(NumberText(gCourseCount));
    Cdkcdm();
    mRules->remapRulePairs(at - 1, false);
    if (MSFGQxkc->rows() == at + 1)
        --st.mGridRow;
    TxtKcm->clear();
    TxtKcjc->clear();
    st.mCourseGridEdited = 1;
    markEdited();
}

// ---- The in-place editor's commit
// ----------------------------------------------------------------------------

void FrmQxsz::commitCourseCell(int row, int col, const QString& text)
{
    // The course is the code in column 0: the filter and the quick find show some courses only.
    const int code = courseCodeOfRow(row);
    if (!gUserEventsEnabled || code < 1)
        return;
    const QString typed = ToFullWidth(platform::Trim(text));
    if (col == 1) {
        const QString oldName = MSFGQxkc->textMatrix(row, 1);
        if (typed.isEmpty()) {
            ShowError(QStringLiteral("课程名不能为空白！"));
            return;
        }
        for (int k = 0; k < gCourseCount; ++k) {
            if (bareCourseName(gCourseNames[k]) == typed) {
                ShowInfo(QStringLiteral("代码") + NumberZeroPadded(3, k)
                    + QStringLiteral("的课程已用该课程名，不能修改！"));
                return;
            }
        }
        const QString stored
            = typed.size() < gCourseNameWidth ? typed.leftJustified(gCourseNameWidth, kCourseBlank) : typed;
        gCourseNames[code] = stored;
        const int length = gCourseShortNameLength == 0 ? 2 : gCourseShortNameLength;
        gCourseShortNames[code] = typed.left(length);
        MSFGQxkc->setTextMatrix(row, 2, gCourseShortNames[code]);
        ShowInfo(QStringLiteral("已经自动把该课程的简称修改为“") + gCourseShortNames[code]
            + QStringLiteral("”，如果不合适请自行修改。"));
        MSFGQxkc->setTextMatrix(row, 1, stored);
        if (mRules->renameInRuleLists(oldName, stored))
            ShowInfo(QStringLiteral("已经自动修改了下一页“③课程特殊要求”各框内相应的课程名。"));
    } else if (col == 2) {
        QString shortName = typed;
        while (shortName.endsWith(kCourseBlank))
            shortName.chop(1);
        if (shortName.isEmpty()) {
            ShowError(QStringLiteral("课程简称不能为空白！"));
            return;
        }
        for (int k = 0; k < gCourseCount; ++k) {
            QString other = gCourseShortNames[k];
            while (other.endsWith(kCourseBlank) || other.endsWith(QLatin1Char(' ')))
                other.chop(1);
            if (other == shortName) {
                ShowInfo(QStringLiteral("代码") + NumberZeroPadded(3, k)
                    + QStringLiteral("的课程已用该课程简称，不能修改！"));
                return;
            }
        }
        if (shortName.size() == 1 && gCourseShortNameLength == 2)
            shortName += kCourseBlank;
        MSFGQxkc->setTextMatrix(row, 2, shortName);
    } else {
        return;
    }
    markEdited();
}

// ---- Defaults
// ----------------------------------------------------------------------------------------------

void FrmQxsz::CmdCymrz0_Click()
{
    showAllCourseRows();
    if (!QFile::exists(gConditionsPath))
        return;
    // The defaults renumber every course: nothing later may refer to the codes yet.
    if (courseLaterWorkExists()) {
        ShowInfo(QStringLiteral("　　您已经进行了后面的工作，为了避免课程代码混乱，现在不能在全校课程表格中采"
                                "用默认值，可以添加课程或修改课程名。"));
        return;
    }
    if (!setup::confirmPageDefaults())
        return;
    // The course rows are emptied first: kinds and marks come from the defaults alone.
    for (int k = 0; k <= gCoursePeriodMask.ubound(); ++k)
        gCoursePeriodMask[k] = setup::openPeriodMask(gPeriodsPerDay);
    Qxsz2mrsz();
    Jrqxsz2mrz();
}

void FrmQxsz::Jrqxsz2mrz()
{
    Kcbgbjs();
    Label57->setText(setup::courseGridLegend(gEveningPeriods > 0));
    Qxkcbg();
    for (int k = 0; k <= gCourseCount && k <= gCoursePeriodMask.ubound(); ++k)
        gCoursePeriodMask[k] = setup::openPeriodMask(gPeriodsPerDay);
    // Marks already in the grid stay.
    for (int r = 1; r <= gCourseCount && r < MSFGQxkc->rows(); ++r) {
        QString mask = gCoursePeriodMask[r - 1];
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (!MSFGQxkc->textMatrix(r, p + 3).isEmpty())
                mask[p - 1] = QLatin1Char('0');
        gCoursePeriodMask[r - 1] = mask;
    }
    setup::applyDefaultAvoidPeriods();
    showCourseRows();
}

// ---- The boxes of the course to add
// ------------------------------------------------------------------------

void FrmQxsz::TxtKcm_Change()
{
    const QString text = TxtKcm->text();
    if (text.size() < 2) {
        if (text.isEmpty())
            TxtKcjc->clear();
        return;
    }
    QString name = platform::TrimRight(text);
    if (text.startsWith(kCourseBlank)) {
        ShowInfo(QStringLiteral("课程名称的首字符不能是空格！"));
        TxtKcm->clear();
        TxtKcjc->clear();
        TxtKcm->setFocus();
    } else if (name.size() > 9) {
        ShowError(QStringLiteral("课程名必须是2~9个字，请重新输入！"));
        TxtKcm->clear();
        TxtKcjc->clear();
        TxtKcm->setFocus();
    } else {
        int n = gCourseShortNameLength == 0 ? 2 : gCourseShortNameLength;
        const QString shortName = HKcjc(name, n);
        if (!shortName.isEmpty()) {
            TxtKcjc->setText(shortName);
        } else {
            TxtKcjc->clear();
            TxtKcm->setFocus();
        }
    }
    MSFGQxkc->setRow(std::max(setup::conditionsWindowState().mGridRow, 1));
}

void FrmQxsz::TxtKcjc_Change()
{
    // An emptied box says nothing about the length in use, which the timetables read.
    if (!TxtKcjc->text().isEmpty())
        gCourseShortNameLength = int(TxtKcjc->text().size());
}

void FrmQxsz::CmdKcjc1z_Click()
{
    showAllCourseRows();
    if (gSchoolType == 1) {
        if (!AskYesNo(
                QStringLiteral("　　大中专职校的课程数多，课程名长，课程简称不宜用1个字。还是要用1个字吗？")))
            return;
    }
    bool twoCharacters = false;
    for (int k = 1; k < gCourseCount; ++k)
        if (platform::Trim(QString(gCourseShortNames[k]).remove(kCourseBlank)).size() == 2)
            twoCharacters = true;
    if (!twoCharacters) {
        ShowInfo(QStringLiteral("现在所有的课程简称都已经是1字，不需要修改。"));
        return;
    }
    gCourseShortNameLength = 1;
    for (int k = 1; k < gCourseCount && k + 1 < MSFGQxkc->rows(); ++k) {
        QString name = gCourseNames[k];
        int n = 1;
        MSFGQxkc->setTextMatrix(k + 1, 2, HKcjc(name, n).left(1));
    }
    MSFGQxkc->setRow(1);
    const bool confirmed = AskYesNo(
        QStringLiteral("　　已经使课程简称都是1个字。确定这样修改吗？如果确定，请按“是”，再选中高级界面的“只"
                       "显示名称或简称相同的课程”框，并请看此框右边的说明。在表格里修改重复的课程简称。"));
    for (int k = 1; k < gCourseCount && k + 1 < MSFGQxkc->rows(); ++k) {
        if (confirmed)
            gCourseShortNames[k] = MSFGQxkc->textMatrix(k + 1, 2).left(1);
        else
            MSFGQxkc->setTextMatrix(k + 1, 2, gCourseShortNames[k]);
    }
    if (!confirmed)
        gCourseShortNameLength = 2;
    else
        markEdited();
}

void FrmQxsz::CmdKcjc2z_Click()
{
    showAllCourseRows();
    const auto shortOf
        = [](int k) { return platform::Trim(QString(gCourseShortNames[k]).remove(kCourseBlank)); };
    bool oneCharacter = false;
    for (int k = 1; k < gCourseCount; ++k)
        if (shortOf(k).size() < 2)
            oneCharacter = true;
    if (!oneCharacter) {
        ShowInfo(QStringLiteral("现在所有的课程简称都已经是2个字，不需要修改。"));
        return;
    }
    gCourseShortNameLength = 2;
    for (int k = 1; k < gCourseCount && k + 1 < MSFGQxkc->rows(); ++k) {
        if (shortOf(k).size() >= 2)
            continue;
        QString name = bareCourseName(platform::Trim(gCourseNames[k]));
        int n = 2;
        MSFGQxkc->setTextMatrix(k + 1, 2, name.size() == 2 ? name : HKcjc(name, n));
    }
    MSFGQxkc->setRow(1);
    const bool yes = AskYesNo(
        QStringLiteral("　　已经使课程简称都是2个字。确定这样修改吗？如果确定，请按“是”，再选中高级界面的“只"
                       "显示名称或简称相同的课程”框，并请看此框右边的说明。在表格里修改重复的课程简称。"));
    for (int k = 1; k < gCourseCount && k + 1 < MSFGQxkc->rows(); ++k) {
        if (yes)
            gCourseShortNames[k] = MSFGQxkc->textMatrix(k + 1, 2);
        else
            MSFGQxkc->setTextMatrix(k + 1, 2, gCourseShortNames[k]);
    }
    gCourseShortNameLength = yes ? 2 : 1;
    if (yes)
        markEdited();
}

// ---- The duplicate report and the export
// -------------------------------------------------------------------

void FrmQxsz::Jcxtkcm()
{
    if (setup::conditionsWindowState().mCourseGridEdited != 1)
        return;
    int last = -1;
    for (const int col : { 1, 2 }) {
        const QStringList messages = setup::duplicateCourseMessages(
            courseCells(col), col == 1 ? QStringLiteral("名称") : QStringLiteral("简称"), last);
        for (const QString& m : messages)
            ShowError(m);
    }
    MSFGQxkc->setRow(last >= 0 ? last + 1 : 1);
}

bool FrmQxsz::exportCourses()
{
    if (!StartExcel() || gExcelBusy == 0)
        return false;
    platform::Worksheet& sheet = *gExcelSheet;
    sheet.setNumberFormat(platform::CellRange::columns(1, 1), QStringLiteral("@"));
    for (int i = 0; i <= gCourseCount && i < MSFGQxkc->rows(); ++i)
        for (int c = 0; c <= gPeriodsPerDay + 3; ++c)
            sheet.setText(i + 2, c + 1, platform::TrimRight(MSFGQxkc->textMatrix(i, c)));
    sheet.setText(1, 1, platform::TrimRight(gSchoolShortName) + QStringLiteral("课程设置表"));
    sheet.merge(platform::CellRange(1, 1, 1, gPeriodsPerDay + 4));
    ExcelAutoFitColumns();
    ExcelRowBorders(2, 1, gPeriodsPerDay + 4, 3, 9);
    ExcelRowBorders(3, 1, gPeriodsPerDay + 4, 3, 2);
    ExcelColumnRightBorders(2, gCourseCount + 2, 2, 2);
    ExcelColumnRightBorders(2, gCourseCount + 2, 4, 2);
    setup::Dcbgjw();
    return true;
}
