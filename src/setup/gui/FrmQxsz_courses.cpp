// Page ② of the conditions window: the course table with its periods to avoid. Courses are added at the
// end, inserted and deleted (only while no later data refer to their codes), renamed in the grid, and
// the grid is confirmed into the course model when the page is left, saved or closed.
#include "setup/gui/FrmQxszCourses.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsCourses.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsPaste.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/TypedLimit.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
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

// The full-width blank that pads names and short names to a common width. Stored texts may end in
// it, so they are stripped before they are compared or measured.
const QChar kCourseBlank(0x3000);

constexpr int kYellow = setup::kQxszYellow;
constexpr int kMorning = setup::kQxszMorning;
constexpr int kAfternoon = setup::kQxszAfternoon;
constexpr int kEvening = setup::kQxszEvening;

// The widget placed just before w in the layout that holds it (its caption label), or nullptr. The search
// goes down through nested layouts and through the layouts of the widgets placed in them (frames).
QWidget* pasteWidgetBefore(QLayout* layout, QWidget* w)
{
    // Ends the recursion: an item that holds a widget has no nested layout, and a placed widget
    // may have no layout of its own.
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // A widget that comes first in its layout has nothing before it. The item before may also
        // be a spacer or a layout, whose widget() is null, so callers must accept nullptr.
        if (item->widget() == w)
            return i > 0 ? layout->itemAt(i - 1)->widget() : nullptr;
        if (QWidget* found = pasteWidgetBefore(item->layout(), w))
            return found;
        if (item->widget())
            if (QWidget* found = pasteWidgetBefore(item->widget()->layout(), w))
                return found;
    }
    return nullptr;
}

} // namespace

namespace setup {

// Builds the page in a fixed order. The grid and the two labels come first, because
// buildCourseControls puts them into its layouts; the input-mode frame comes after it, because its
// place depends on the box of the side column.
QxszCoursesPage::QxszCoursesPage(QxszHost& host, QxszRulesPage& rules, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
    , mRules(rules)
{
    QWidget* page = this;
    MSFGQxkc = new platform::TimetableGrid(page);
    MSFGQxkc->setFixedRows(1);
    MSFGQxkc->setFixedCols(1);
    LblQxkcs = new QLabel(page);
    Label57 = new QLabel(page);
    buildCourseControls();
    // Page ②: above the boxes of the course to add.
    FraKcsrfs = pasteModeFrame(QStringLiteral("课程输入方式"), TxtKcm->parentWidget(),
        { QStringLiteral("逐个输入课程名"), QStringLiteral("从剪贴板粘贴课程名") }, OptKcsrfs.data());
    // The two choices are taken out of the frame's own layout and put side by side in one row. The
    // cast relies on pasteModeFrame giving the frame a QVBoxLayout.
    auto* row = new QHBoxLayout;
    FraKcsrfs->layout()->removeWidget(OptKcsrfs[0]);
    FraKcsrfs->layout()->removeWidget(OptKcsrfs[1]);
    static_cast<QVBoxLayout*>(FraKcsrfs->layout())->addLayout(row);
    row->addWidget(OptKcsrfs[0]);
    row->addWidget(OptKcsrfs[1]);
    if (auto* side = qobject_cast<QVBoxLayout*>(TxtKcm->parentWidget()->layout()))
        side->insertWidget(0, FraKcsrfs);

    // Courses: name (at most 9) and short name (at most 2) of the courses after "空课", which stays as it is;
    // the code column and the spare rows below the table never open, so a name stays under its own code.
    TxtEditkc = new platform::GridCellEditor(MSFGQxkc);
    // The course of a row is its code in column 0 (the filter and the quick find show some courses only).
    TxtEditkc->canEdit
        = [this](int row, int col) { return courseCodeOfRow(row) >= 1 && (col == 1 || col == 2); };
    TxtEditkc->setMaxLength(1, 9);
    TxtEditkc->setMaxLength(2, 2);
    TxtEditkc->onTooLong = windows::guardedCallback(mHost.guard(), [](int col) {
        ShowInfo(col == 1 ? tooLongMessage(QStringLiteral("课程名"), 9)
                          : tooLongMessage(QStringLiteral("课程简称"), 2));
    });
    TxtEditkc->onCommit = windows::guardedCallback(
        mHost.guard(), [this](int row, int col, const QString& text) { commitCourseCell(row, col, text); });
}

// ---- Controls
// ------------------------------------------------------------------------------------------------

void QxszCoursesPage::buildCourseControls()
{
    QWidget* page = this;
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
    // The ordinary kind is preselected. chosenCourseKindText gives an empty text for it, which is
    // how the grid shows such a course.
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
    // Each action carries its key in data(), since the captions contain spaces and cannot serve as
    // keys. The export stays last in the table: applyLayout shows and hides the last action of the
    // toolbar.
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
    // setLayout makes this widget the parent of the controls placed in the side column. The
    // constructor relies on that when it asks for TxtKcm's parent and inserts the input-mode frame
    // at the top of its layout.
    auto* sideBox = new QWidget(page);
    sideBox->setLayout(side);
    // At least 340 pixels, and wider when the defaults button with its long caption needs it.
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

void QxszCoursesPage::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptKcsrfs[size_t(i)], [this, i] { OptKcsrfs_Click(i); });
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
    // Typing a name sets off a chain: TxtKcm_Change puts an automatic short name into TxtKcjc,
    // whose own change handler then takes over that text's length as the short name length in use.
    guard.connect(TxtKcm, &QLineEdit::textChanged, [this] { TxtKcm_Change(); });
    guard.connect(TxtKcjc, &QLineEdit::textChanged, [this] { TxtKcjc_Change(); });
    // Enter adds the course as the toolbar does. The full grid is brought back first, because Tj
    // writes to the row that follows from the course count.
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

QStringList QxszCoursesPage::courseCells(int col) const
{
    // The names (column 1) or short names (column 2) with the course code as index, whatever the
    // grid shows at the moment. Duplicate checks rely on this: entry 5 is course 005 even when the
    // quick find has left that course in row 1.
    QStringList cells;
    // A narrowed grid shows some courses: the others come from the course tables.
    if (courseGridNarrowed()) {
        // The list starts from the model so that hidden courses have a text. The shown rows are
        // then laid over it by their codes, so what the grid holds wins over the tables.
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

// Writes the codes anew from the row positions: row 1 gets 000 and row 12 gets 011. This is right
// just for the full grid, where position and code agree, so adding, inserting and deleting bring
// that grid back first. The selected row is kept.
void QxszCoursesPage::Cdkcdm()
{
    const int row = MSFGQxkc->row();
    for (int r = 1; r <= gCourseCount && r < MSFGQxkc->rows(); ++r)
        MSFGQxkc->setTextMatrix(r, 0, NumberZeroPadded(3, r - 1));
    MSFGQxkc->setRow(row);
}

// An ordinary course has an empty text, which Qxkcqd turns back into kind 2.
QString QxszCoursesPage::chosenCourseKindText() const
{
    return OptZkczf[0]->isChecked() ? QStringLiteral("主科")
        : OptZkczf[2]->isChecked()  ? QStringLiteral("副科")
                                    : QString();
}

// Asks for a short name in view of the short names already in column 2. Both name and n are passed
// on by reference, so callers hand in copies whose change does no harm.
QString QxszCoursesPage::HKcjc(QString& name, int& n) const
{
    return automaticShortName(name, n, courseCells(2));
}

// Draws the period marks from the model. Period p is character p - 1 of the mask and column p + 3
// of the grid, and "0" means to be avoided: the mask "1101" puts a mark in column 6, period 3. A
// course without a mask, or a period past its end, gets no mark.
void QxszCoursesPage::showCourseRows()
{
    for (int k = 0; k < gCourseCount && k + 1 < MSFGQxkc->rows(); ++k) {
        const QString mask = gCoursePeriodMask.inBounds({ k }) ? gCoursePeriodMask[k] : QString();
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            MSFGQxkc->setTextMatrix(
                k + 1, p + 3, mask.mid(p - 1, 1) == QStringLiteral("0") ? QStringLiteral("△") : QString());
    }
}

// True once something refers to courses by code: a timetable file, a class data file, unified
// lessons or teacher blocks. Inserting, deleting, restoring the defaults and replacing by pasting
// are then refused. Adding stays possible, since a new last code moves no other.
bool QxszCoursesPage::courseLaterWorkExists() const
{
    return QFile::exists(gTimetablePath) || QFile::exists(gClassDataPath) || gUnifiedLessonCount > 0
        || gTeacherBlockCount > 0;
}

void QxszCoursesPage::showTip28(const QString& text)
{
    const QRect g = window()->frameGeometry();
    windows::showTip(28, text, windows::pixelsToTwips(g.left() + g.width()) - 1200,
        windows::pixelsToTwips(g.top()) + 2670, 4600, 3600);
}

// ---- Clicks and the toolbar -------------------------------------------------------------------------------

void QxszCoursesPage::MSFGQxkc_Click(int col)
{
    // Remembers the clicked row for a later insertion or deletion. It is stored even when a spare
    // row was clicked, so those two check the range themselves.
    ConditionsWindowState& st = conditionsWindowState();
    const int row = MSFGQxkc->row();
    st.mGridRow = row;
    // Spare rows below the table hold no course.
    if (courseCodeOfRow(row) < 0)
        return;
    // Columns 1 and 2 copy the course into the input boxes and leave the grid alone. Column 3 sets
    // the kind chosen by the radio buttons, and the period columns switch their mark on or off:
    // with 8 periods a day these are columns 4 to 11.
    if (col == 1) {
        mRules.enableRuleAdds();
        TxtKcm->setText(bareCourseName(MSFGQxkc->textMatrix(row, 1)));
    } else if (col == 2) {
        TxtKcjc->setText(bareCourseName(MSFGQxkc->textMatrix(row, 2)));
    } else if (col == 3) {
        MSFGQxkc->setTextMatrix(row, 3, chosenCourseKindText());
        st.mCourseGridEdited = 1;
        mHost.markEdited();
    } else if (col >= 4 && col <= 3 + gPeriodsPerDay) {
        MSFGQxkc->setTextMatrix(
            row, col, MSFGQxkc->textMatrix(row, col).isEmpty() ? QStringLiteral("△") : QString());
        st.mCourseGridEdited = 1;
        mHost.markEdited();
    }
}

void QxszCoursesPage::ToolbarZkc_ButtonClick(const QString& key)
{
    // The open editor is written back while the grid still has the rows it was opened on; showing
    // the full grid may put another course in that row.
    TxtEditkc->commit();
    // Adding, inserting and deleting work on the full grid, whose rows follow the codes.
    showAllCourseRows();
    if (key == QStringLiteral("添加")) {
        mHost.markEdited();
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

bool QxszCoursesPage::checkNewCourse(const QString& name, const QString& shortName)
{
    // The row last clicked, as a course code: row 1 is code 0.
    const int skip = conditionsWindowState().mGridRow - 1;
    const QString nameRefusal = courseNameRefusal(name, courseCells(1), skip);
    if (!nameRefusal.isEmpty()) {
        ShowError(nameRefusal);
        TxtKcm->clear();
        TxtKcjc->clear();
        TxtKcm->setFocus();
    }
    // The short name is checked even after the name was refused, using the text read before the
    // boxes were cleared. The last argument tells whether the name box still has text, which is no
    // longer so after a refused name.
    const QString shortRefusal
        = courseShortNameRefusal(shortName, courseCells(2), skip, !TxtKcm->text().isEmpty());
    if (!shortRefusal.isEmpty()) {
        ShowError(shortRefusal);
        TxtKcjc->clear();
        TxtKcjc->setFocus();
    }
    return nameRefusal.isEmpty() && shortRefusal.isEmpty();
}

// Adds a course at the end. With 12 courses in rows 1 to 12 (codes 000 to 011), the new one gets
// code 012 in row 13. Its name, short name and kind go into the grid; the course tables receive
// them when Qxkcqd confirms it.
void QxszCoursesPage::Tj()
{
    ConditionsWindowState& st = conditionsWindowState();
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
    // Adding, inserting, deleting and pasting all call this after they change gCourseCount, so
    // that the model's tables fit the new number of courses.
    ShapeModelToCounts();
    // The grid grows in large steps when the count reaches 100, 200 or 400. Other counts give 0,
    // which changes nothing.
    const int rows = gCourseCount == 100 ? 201 : gCourseCount == 200 ? 401 : gCourseCount == 400 ? 1000 : 0;
    if (rows > MSFGQxkc->rows())
        MSFGQxkc->setRows(rows);
    // Whatever the step above did, the grid keeps at least one spare row: a heading, the courses
    // and one more make gCourseCount + 2 rows.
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
    // The longer hint is shown for the first course that is added or inserted on this page;
    // mCoursesAddedCount counts both.
    const QString hint = mCoursesAddedCount == 0
        ? QStringLiteral(
            "　　如果课程已到表格的最下部，添加课程后看不见新增的课程，只要把表格右边的滑块向下拉即可。\r\n"
            "　　如果需要给添加或插入的课程设置类型，就把添加或插入的课程加入到右边的课程某类型中。")
        : QString();
    // Clearing the name box is enough, because TxtKcm_Change clears the short name box when the
    // name becomes empty.
    TxtKcm->clear();
    TxtKcm->setFocus();
    MSFGQxkc->setRow(row);
    MSFGQxkc->setCol(1);
    st.mCourseGridEdited = 1;
    ++mCoursesAddedCount;
    showTip28(hint
        + QStringLiteral("　　需要添加的课程全部添加后必须按“主菜单”，再按“退出”，然后重新运行Kelvora。"));
}

// Inserts a course at the row last clicked and moves the later courses one code up. The refusals
// all come before the grid or the count is touched.
void QxszCoursesPage::insertCourse()
{
    ConditionsWindowState& st = conditionsWindowState();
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
    // The grid is widened before the row goes in, at the same course counts of 200 and 400 at
    // which Tj changes the size.
    if (gCourseCount == 200 && MSFGQxkc->rows() < 401)
        MSFGQxkc->setRows(401);
    else if (gCourseCount == 400 && MSFGQxkc->rows() < 1000)
        MSFGQxkc->setRows(1000);
    // addItem takes one text with tabs between the cells. The code column is left empty here and
    // filled by Cdkcdm once the count includes the new course.
    QStringList texts { QString(), name, shortName, chosenCourseKindText() };
    MSFGQxkc->addItem(texts.join(QLatin1Char('\t')), at);
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        MSFGQxkc->setTextMatrix(at, p + 3, QString());
    ++gCourseCount;
    ShapeModelToCounts();
    LblQxkcs->setText(NumberText(gCourseCount));
    // With an insertion at row 5 the new course takes code 004, and the course that had 004
    // becomes 005. The rule pairs are moved straight after this by the same code, at - 1.
    Cdkcdm();
    // Pairs of courses name them by code: later codes move with their courses.
    mRules.remapRulePairs(at - 1, true);
    TxtKcm->clear();
    TxtKcjc->clear();
    TxtKcm->setFocus();
    // The selection moves below the new course, still on the course it stood on before, so several
    // courses inserted one after another end up in the order they were typed.
    if (MSFGQxkc->rows() >= at + 2) {
        st.mGridRow = at + 1;
        MSFGQxkc->setRow(st.mGridRow);
    }
    st.mCourseGridEdited = 1;
    mHost.markEdited();
    if (mCoursesAddedCount++ == 0)
        ShowInfo(QStringLiteral(
            "　　添加或插入的课程如果需要设置不排节次，就请在本表中选择节次。\r\n"
            "　　添加或插入的课程如果需要设置类型，就把添加或插入的课程加入到课程的某类型中。"));
}

// Deletes the course of the row last clicked and moves the later codes down by one. The course 空课
// in row 1 stays, and rows past the last course are ignored.
void QxszCoursesPage::deleteCourse()
{
    ConditionsWindowState& st = conditionsWindowState();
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
    mRules.dropCourseItems(bareCourseName(MSFGQxkc->textMatrix(at, 1)));
    // Removed after dropCourseItems has read the name from this row; from here on the row holds
    // the next course.
    MSFGQxkc->removeItem(at);
    // gCourseCount is still the old count here. With 12 courses in 13 rows the removal leaves 12
    // rows, and the grid goes back to 13: the heading, 11 courses and a spare row.
    if (MSFGQxkc->rows() <= gCourseCount)
        MSFGQxkc->setRows(gCourseCount + 1);
    --gCourseCount;
    LblQxkcs->setText(NumberText(gCourseCount));
    Cdkcdm();
    ShapeModelToCounts();
    // Pairs in the rule lists hold codes, so they are adjusted for the code at - 1 that has gone
    // and for the later ones that moved down.
    mRules.remapRulePairs(at - 1, false);
    // When the grid ends right after the deleted row, as with row 12 in a grid of 13 rows, the
    // remembered row steps back to the course before it.
    if (MSFGQxkc->rows() == at + 1)
        --st.mGridRow;
    TxtKcm->clear();
    TxtKcjc->clear();
    st.mCourseGridEdited = 1;
    mHost.markEdited();
}

// ---- The in-place editor's commit
// ----------------------------------------------------------------------------

void QxszCoursesPage::commitCourseCell(int row, int col, const QString& text)
{
    // The course is the code in column 0: the filter and the quick find show some courses only.
    const int code = courseCodeOfRow(row);
    // Code 0 is 空课 and a negative code is a spare row; neither may change. The grid still holds
    // the old text at this point and this method writes the new one itself, so a return from here
    // or from a later refusal leaves the cell as it was.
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
        // A name shorter than the common width is filled up with full-width blanks: with a width
        // of 4, a name of two characters gets two. A longer name is stored as typed, and
        // gCourseNameWidth follows when Qxkcqd next measures the names.
        const QString stored
            = typed.size() < gCourseNameWidth ? typed.leftJustified(gCourseNameWidth, kCourseBlank) : typed;
        gCourseNames[code] = stored;
        const int length = gCourseShortNameLength == 0 ? 2 : gCourseShortNameLength;
        // A short name of the user's own (not the one the old name gave) is kept through a rename; the
        // short name the old name gave follows the new name.
        QString shown = MSFGQxkc->textMatrix(row, 2);
        while (shown.endsWith(kCourseBlank))
            shown.chop(1);
        // With a length of 2, the old name 信息技术 gives 信息. If the cell shows 信息, it counts as
        // automatic and is replaced from the new name; if it shows 信技, it is the user's own and
        // stays.
        const bool ownShortName = !shown.isEmpty() && shown != bareCourseName(oldName).left(length);
        if (ownShortName) {
            gCourseShortNames[code] = MSFGQxkc->textMatrix(row, 2);
        } else {
            gCourseShortNames[code] = typed.left(length);
            MSFGQxkc->setTextMatrix(row, 2, gCourseShortNames[code]);
            ShowInfo(QStringLiteral("已经自动把该课程的简称修改为“") + gCourseShortNames[code]
                + QStringLiteral("”，如果不合适请自行修改。"));
        }
        MSFGQxkc->setTextMatrix(row, 1, stored);
        // The name box that showed the old name shows the new one.
        if (platform::Trim(TxtKcm->text()) == bareCourseName(oldName)) {
            // Without the block, setting the text would run TxtKcm_Change, which would make
            // another short name, fill TxtKcjc with it and change the length in use.
            const QSignalBlocker quiet(TxtKcm);
            TxtKcm->setText(typed);
        }
        // The rule lists hold courses as text, so a rename must reach them too. The user is told
        // when something there changed.
        if (mRules.renameInRuleLists(oldName, stored))
            ShowInfo(QStringLiteral("已经自动修改了下一页“③课程特殊要求”各框内相应的课程名。"));
    } else if (col == 2) {
        QString shortName = typed;
        while (shortName.endsWith(kCourseBlank))
            shortName.chop(1);
        if (shortName.isEmpty()) {
            ShowError(QStringLiteral("课程简称不能为空白！"));
            return;
        }
        // Both sides are compared without trailing blanks, since a short name of one character may
        // be stored with a blank added.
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
        // One character is filled up to two when two is the length in use, so that the short names
        // line up.
        if (shortName.size() == 1 && gCourseShortNameLength == 2)
            shortName += kCourseBlank;
        // A typed short name goes into the grid alone and reaches gCourseShortNames through
        // Qxkcqd, whereas a rename above writes the tables at once.
        MSFGQxkc->setTextMatrix(row, 2, shortName);
    } else {
        return;
    }
    mHost.markEdited();
}

// ---- Defaults
// ----------------------------------------------------------------------------------------------

void QxszCoursesPage::CmdCymrz0_Click()
{
    // Replaces the courses by the default list and then sets the default periods to avoid. Nothing
    // happens while there is no conditions file.
    showAllCourseRows();
    if (!QFile::exists(gConditionsPath))
        return;
    // The defaults renumber every course: nothing later may refer to the codes yet.
    if (courseLaterWorkExists()) {
        ShowInfo(QStringLiteral("　　您已经进行了后面的工作，为了避免课程代码混乱，现在不能在全校课程表格中采"
                                "用默认值，可以添加课程或修改课程名。"));
        return;
    }
    if (!confirmPageDefaults())
        return;
    // The course rows are emptied first: kinds and marks come from the defaults alone.
    for (int k = 0; k <= gCoursePeriodMask.ubound(); ++k)
        gCoursePeriodMask[k] = openPeriodMask(gPeriodsPerDay);
    // The order matters. The masks were opened just before, so the grid filled here shows no marks
    // from the old courses. Jrqxsz2mrz then takes over whatever marks the grid has, and old ones
    // would otherwise end up on the new courses.
    Qxsz2mrsz();
    Jrqxsz2mrz();
}

// Sets the default periods to avoid on top of the marks in the grid: the masks are opened, the
// grid's marks are written into them, the defaults are added and the result is drawn.
void QxszCoursesPage::Jrqxsz2mrz()
{
    Kcbgbjs();
    Label57->setText(courseGridLegend(gEveningPeriods > 0));
    Qxkcbg();
    for (int k = 0; k <= gCourseCount && k <= gCoursePeriodMask.ubound(); ++k)
        gCoursePeriodMask[k] = openPeriodMask(gPeriodsPerDay);
    // Marks already in the grid stay.
    for (int r = 1; r <= gCourseCount && r < MSFGQxkc->rows(); ++r) {
        // Row r is course r - 1. Character p - 1 is assigned in place, which needs a mask of at
        // least gPeriodsPerDay characters; the loop above has just given each course one.
        QString mask = gCoursePeriodMask[r - 1];
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (!MSFGQxkc->textMatrix(r, p + 3).isEmpty())
                mask[p - 1] = QLatin1Char('0');
        gCoursePeriodMask[r - 1] = mask;
    }
    applyDefaultAvoidPeriods();
    showCourseRows();
}

// ---- The boxes of the course to add
// ------------------------------------------------------------------------

void QxszCoursesPage::TxtKcm_Change()
{
    // Makes a short name while the user types. One character is too little to work with and leaves
    // the short name box as it is; an empty name clears it.
    const QString text = TxtKcm->text();
    if (text.size() < 2) {
        if (text.isEmpty())
            TxtKcjc->clear();
        return;
    }
    QString name = platform::TrimRight(text);
    if (text.startsWith(kCourseBlank)) {
        ShowInfo(QStringLiteral("课程名称的首字符不能是空格！"));
        // Clearing the box calls this handler again with an empty text; that inner call returns
        // early, so the two do not chase each other.
        TxtKcm->clear();
        TxtKcjc->clear();
        TxtKcm->setFocus();
    } else if (name.size() > 9) {
        ShowError(QStringLiteral("课程名必须是2~9个字，请重新输入！"));
        TxtKcm->clear();
        TxtKcjc->clear();
        TxtKcm->setFocus();
    } else {
        // A length of 0 means none has been set yet and counts as 2. HKcjc receives local copies
        // of the name and the length, so what the user typed stays in the box.
        int n = gCourseShortNameLength == 0 ? 2 : gCourseShortNameLength;
        const QString shortName = HKcjc(name, n);
        if (!shortName.isEmpty()) {
            TxtKcjc->setText(shortName);
        } else {
            // No usable short name came back, so the box is left empty for the user to fill.
            TxtKcjc->clear();
            TxtKcm->setFocus();
        }
    }
    MSFGQxkc->setRow(std::max(conditionsWindowState().mGridRow, 1));
}

// The length of the last text in this box becomes the length for the automatic short names that
// follow, whether the user typed it or TxtKcm_Change put it there: after "体育" it is 2, after "体"
// it is 1.
void QxszCoursesPage::TxtKcjc_Change()
{
    // An emptied box says nothing about the length in use, which the timetables read.
    if (!TxtKcjc->text().isEmpty())
        gCourseShortNameLength = int(TxtKcjc->text().size());
}

void QxszCoursesPage::CmdKcjc1z_Click()
{
    // Shortens the short names to one character. The new ones are first put into the grid as a
    // preview, then the user is asked; yes copies them into the course tables, no fills the grid
    // from the tables again. Code 0, 空课, is left out throughout.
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
        // Each result is in the grid before the next one is made. HKcjc reads the short names from
        // there, so later courses are compared with the new ones above them.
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
    // A refusal goes back to 2, which fits because the check above found short names of two
    // characters.
    if (!confirmed)
        gCourseShortNameLength = 2;
    else
        mHost.markEdited();
}

// The counterpart of CmdKcjc1z_Click, with the same preview and question, but it changes just the
// courses whose short name has fewer than two characters.
void QxszCoursesPage::CmdKcjc2z_Click()
{
    showAllCourseRows();
    // Filling blanks do not count: "体" with a full-width blank after it is one character.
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
        // A name of exactly two characters is its own short name, such as 体育; for a longer one
        // HKcjc looks for two characters.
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
    // Set for both answers, because the length was already changed to 2 for the preview. A refusal
    // returns to 1, since a short name below two characters was found.
    gCourseShortNameLength = yes ? 2 : 1;
    if (yes)
        mHost.markEdited();
}

// ---- The duplicate report and the export
// -------------------------------------------------------------------

void QxszCoursesPage::Jcxtkcm()
{
    // Reports repeated names and then repeated short names, but blocks nothing: Qxkcqd goes on to
    // store the grid afterwards. An unedited grid is not checked again.
    if (conditionsWindowState().mCourseGridEdited != 1)
        return;
    int last = -1;
    for (const int col : { 1, 2 }) {
        const QStringList messages = duplicateCourseMessages(
            courseCells(col), col == 1 ? QStringLiteral("名称") : QStringLiteral("简称"), last);
        for (const QString& m : messages)
            ShowError(m);
    }
    // The selection goes to the row of the last duplicate found, where code last is row last + 1,
    // or to row 1 when there was none.
    MSFGQxkc->setRow(last >= 0 ? last + 1 : 1);
}

// Copies the heading and the courses, marks included, to a worksheet: grid row i goes to sheet row
// i + 2, below the title. Returns false, with nothing written, when Excel could not be started.
bool QxszCoursesPage::exportCourses()
{
    if (!StartExcel() || gExcelBusy == 0)
        return false;
    platform::Worksheet& sheet = *gExcelSheet;
    // The code column becomes text before it is filled; otherwise Excel would turn 007 into the
    // number 7.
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
    Dcbgjw();
    return true;
}

// Confirms the grid into the course tables: names, short names, kinds and period masks, then the
// common name width. How a row maps to a course depends on the view: the full grid goes by
// position, a narrowed one by the code in column 0.
void QxszCoursesPage::Qxkcqd()
{
    ConditionsWindowState& st = conditionsWindowState();
    const int count = gCourseCount;
    ShapeModelToCounts();
    // The filter shows names and short names only: names went into the tables when typed, short names
    // are taken from its rows.
    if (mFilterShown) {
        for (size_t k = 0; k < mSameNameCourseCodes.size() && int(k) + 1 < MSFGQxkc->rows(); ++k) {
            const int code = courseCodeOfRow(int(k) + 1);
            if (code >= 0)
                gCourseShortNames[code] = MSFGQxkc->textMatrix(int(k) + 1, 2);
        }
        return;
    }
    Jcxtkcm();
    int width = 0;
    // While the quick find shows some courses, each row confirms the course of its column 0.
    const bool narrowed = courseGridNarrowed();
    // The quick find may leave fewer rows than there are courses, so it is the grid's own rows
    // that are read there, and those without a code are skipped.
    const int rowCount = narrowed ? MSFGQxkc->rows() - 1 : count;
    for (int row = 1; row <= rowCount; ++row) {
        const int i = narrowed ? courseCodeOfRow(row) : row - 1;
        if (i < 0)
            continue;
        gCourseNames[i] = MSFGQxkc->textMatrix(row, 1);
        gCourseShortNames[i] = MSFGQxkc->textMatrix(row, 2);
        const QString kind = MSFGQxkc->textMatrix(row, 3);
        // Anything other than the two named kinds, the empty cell included, is stored as the
        // ordinary kind 2.
        gCourseKind[i] = kind == QStringLiteral("主科") ? 1 : kind == QStringLiteral("副科") ? 3 : 2;
        QString mask;
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            mask += MSFGQxkc->textMatrix(row, p + 3).isEmpty() ? QLatin1Char('1') : QLatin1Char('0');
        // The mask is brought to exactly 20 characters, with "0" for the periods the day does not
        // have. Eight periods with a mark on the third give 11011111 followed by twelve zeros.
        gCoursePeriodMask[i] = mask.leftJustified(20, QLatin1Char('0'), true);
    }
    // Measured over the whole course list, not just the rows read above, and without the filling
    // blanks, so the width can also shrink after a long name is gone.
    for (int i = 0; i < count; ++i)
        width = std::max(width, int(QString(gCourseNames[i]).remove(QChar(0x3000)).size()));
    gCourseNameWidth = width;
    st.mCourseGridEdited = 0;
}

void QxszCoursesPage::Qxkcbg()
{
    QStringList head { QStringLiteral("代码"), QStringLiteral("　课　程　名　称　"), QStringLiteral("简称"),
        QStringLiteral("主副") };
    // Early study takes the first period column, and the numbers begin after it: 9 periods with
    // early study give 早 and then 1 to 8, in columns 4 to 12.
    if (gEarlyStudyFirstPeriod == 1)
        head << QStringLiteral("早");
    for (int p = 1; p <= gPeriodsPerDay - gEarlyStudyFirstPeriod; ++p)
        head << NumberBlankPadded(2, p);
    if (MSFGQxkc->cols() < 25)
        MSFGQxkc->setCols(25);
    // The cells past the last period are emptied as well, so headings from a longer day do not
    // remain.
    for (int c = 0; c < 25; ++c)
        MSFGQxkc->setTextMatrix(0, c, c < head.size() ? head[c] : QString());
    // The name column shows its whole heading.
    MSFGQxkc->setColumnWidth(
        1, std::max(MSFGQxkc->columnWidth(1), MSFGQxkc->fontMetrics().horizontalAdvance(head[1]) + 12));
    Kcbgbjs();
}

// Colours the headings from column 4 on: first the morning, then the afternoon, then the evening
// up to the last period. With 4, 3 and 2 periods these are columns 4 to 7, 8 to 10 and 11 to 12.
// The bound on c keeps the colours inside the day when the parts add up to more than
// gPeriodsPerDay.
void QxszCoursesPage::Kcbgbjs()
{
    MSFGQxkc->setCellBackColor(0, 1, kYellow);
    MSFGQxkc->setCellBackColor(0, 2, kYellow);
    int c = 4;
    for (int i = 0; i < gMorningPeriods && c <= 3 + gPeriodsPerDay; ++i)
        MSFGQxkc->setCellBackColor(0, c++, kMorning);
    for (int i = 0; i < gAfternoonPeriods && c <= 3 + gPeriodsPerDay; ++i)
        MSFGQxkc->setCellBackColor(0, c++, kAfternoon);
    while (gEveningPeriods > 0 && c <= 3 + gPeriodsPerDay)
        MSFGQxkc->setCellBackColor(0, c++, kEvening);
}

void QxszCoursesPage::setUpPage2()
{
    Kcbgbjs();
    Label57->setText(QStringLiteral("　　蓝-上午节次 橙-下午节次")
        + (gEveningPeriods > 0 ? QStringLiteral(" 紫-晚上节次") : QString())
        + QStringLiteral(" △-尽量不排 单击-选中变不选或不选变选中"));
    Qxkcbg();
    mRules.coursePageEntered();
}

// Rebuilds the whole grid from the course tables. Grid edits that Qxkcqd has not confirmed are
// lost, so they must be stored first. The parameter counts the heading too and must be at least
// gCourseCount + 1.
void QxszCoursesPage::fillCourseGrid(int rows)
{
    MSFGQxkc->clear();
    MSFGQxkc->setRows(rows);
    MSFGQxkc->setCols(25);
    Qxkcbg();
    for (int k = 0; k < gCourseCount; ++k) {
        MSFGQxkc->setTextMatrix(k + 1, 0, NumberZeroPadded(3, k));
        MSFGQxkc->setTextMatrix(k + 1, 1, gCourseNames[k]);
        MSFGQxkc->setTextMatrix(k + 1, 2, gCourseShortNames[k]);
        MSFGQxkc->setTextMatrix(k + 1, 3,
            gCourseKind[k] == 1       ? QStringLiteral("主科")
                : gCourseKind[k] == 3 ? QStringLiteral("副科")
                                      : QString());
        const QString mask = gCoursePeriodMask.inBounds({ k }) ? gCoursePeriodMask[k] : QString();
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            MSFGQxkc->setTextMatrix(
                k + 1, p + 3, mask.mid(p - 1, 1) == QStringLiteral("0") ? QStringLiteral("△") : QString());
    }
    // The remembered row belonged to the old contents; it starts again at 空课.
    conditionsWindowState().mGridRow = 1;
    MSFGQxkc->setRow(1);
    MSFGQxkc->setCol(1);
    LblQxkcs->setText(NumberText(gCourseCount));
}

void QxszCoursesPage::Qxsz2mrsz()
{
    // New conditions start without periods to avoid: the grid shows the model's masks, which the default
    // list leaves as they are.
    applyDefaultCourses();
    // One heading row and 100 spare rows besides the courses.
    fillCourseGrid(gCourseCount + 101);
    gUserEventsEnabled = -1;
}

// Switches between typing courses one by one (0) and pasting a list (1). For pasting, the full
// grid comes back first, the input boxes give way to the paste box, and that box is emptied and
// focused.
void QxszCoursesPage::OptKcsrfs_Click(int index)
{
    // A button that is not checked has not been chosen, so its call changes nothing.
    if (!OptKcsrfs[size_t(index)]->isChecked())
        return;
    if (index == 0) {
        mHost.hidePasteBox();
        showCourseInput(true);
        return;
    }
    showAllCourseRows();
    showCourseInput(false);
    mHost.showPasteBox(kPasteBoxNames);
    mHost.emptyPasteBox();
    ShowInfo(
        QStringLiteral("　　请在其他软件（例如：Excel，文字处理软件，文本文件等）中选中全校课程名（必须每行一"
                       "门课程，允许的字数为2~9，"
                       "不含代码和简称。如果课程名的首字是数字请改用全角字符），单击鼠标右键，选择“复制”，这"
                       "些课程名就复制到剪贴板中，"
                       "然后在本界面最右边的绿色框中单击鼠标右键，选择“粘贴”。系统自动加代码和简称。"
                       "高级界面可以选中“只显示简称相同的课程”框，检查修改相同的课程简称（步骤见右边说明）"));
    mHost.focusPasteBox();
}

void QxszCoursesPage::showCourseInput(bool shown)
{
    // The boxes have captions that no member refers to, so these are found through the layout as
    // the label just before each box. A caption placed anywhere else would stay visible.
    for (QWidget* w :
        { static_cast<QWidget*>(Label57), static_cast<QWidget*>(TxtKcm), static_cast<QWidget*>(TxtKcjc),
            static_cast<QWidget*>(LblQxkcs), static_cast<QWidget*>(ToolbarZkc) })
        w->setVisible(shown);
    for (QRadioButton* o : OptZkczf)
        o->setVisible(shown);
    // The captions of the two boxes and of the course count.
    for (QWidget* w :
        { static_cast<QWidget*>(TxtKcm), static_cast<QWidget*>(TxtKcjc), static_cast<QWidget*>(LblQxkcs) })
        if (auto* caption = qobject_cast<QLabel*>(pasteWidgetBefore(layout(), w)))
            caption->setVisible(shown);
    if (onCourseInputShown)
        onCourseInputShown(shown);
}

// Imports pasted names, either after the present courses or in their place. The questions and
// checks come first, then the grid is confirmed and the list read; a refused list returns with the
// course count and the present courses unchanged.
void QxszCoursesPage::Dkkcm(const QStringList& items)
{
    ConditionsWindowState& st = conditionsWindowState();
    if (gCourseCount < 1 || gCourseCount > 999) {
        ShowError(QStringLiteral("全校课程数不能超过999！请减少全校课程数！"));
        return;
    }
    const bool keep = AskYesNo(QStringLiteral("　　是否保留原有课程？按“是”，保留原有课程，导入的课程添加在原"
                                              "有课程的后面；按“否”，不保留原有课程，只要导入的课程。"));
    // Replacing the courses would give later work's course codes to other courses.
    if (!keep && courseLaterWorkExists()) {
        ShowInfo(QStringLiteral("　　您已经进行了后面的工作，为了避免课程代码混乱，现在不能不保留原有课程，只"
                                "能保留原有课程，把导入的课程添加在原有课程的后面。"));
        return;
    }
    // The grid's edits reach the course tables first; the kept rows stay as they are.
    showAllCourseRows();
    Qxkcqd();
    // The second argument is the number of courses that stay: all of them when keeping, otherwise
    // just 空课.
    const NamePasteResult read = readPastedCourseNames(items, keep ? gCourseCount : 1);
    if (!read.refusal.isEmpty()) {
        ShowError(read.refusal);
        return;
    }
    // The code of the first imported course. With 30 courses kept, 12 names get the codes 30 to 41
    // and the count becomes 42; without keeping, they get 1 to 12 and the count becomes 13.
    const int first = keep ? gCourseCount : 1;
    gCourseCount = first + int(read.names.size());
    ShapeModelToCounts();
    // Drawing is off during the many cell writes. There is no return before it is switched on
    // again, and a new early exit would have to restore it.
    MSFGQxkc->setRedraw(false);
    if (!keep) {
        MSFGQxkc->clear();
        Qxkcbg();
    }
    // The grid is made large enough before any row is written, with spare rows below the last
    // course, and it is never made smaller here.
    MSFGQxkc->setRows(std::max(MSFGQxkc->rows(), gCourseCount + 100));
    if (!keep) {
        for (int r = 2; r < MSFGQxkc->rows(); ++r)
            for (int c = 0; c < MSFGQxkc->cols(); ++c)
                MSFGQxkc->setTextMatrix(r, c, QString());
        Xsqxkc(1, 0);
    }
    int n = gCourseShortNameLength;
    QList<int> noted;
    for (int k = 0; k < read.names.size(); ++k) {
        const int code = first + k;
        QString name = read.names[k];
        gCourseNames[code] = name;
        // The width can only grow here, as the kept courses may have longer names.
        gCourseNameWidth = std::max(gCourseNameWidth, int(name.size()));
        // The grid row is written before the next short name is made, which must differ from it.
        MSFGQxkc->setTextMatrix(code + 1, 1, name);
        // HKcjc may change the length it is given, so each name starts again from the same n.
        int length = n;
        QString shortName = HKcjc(name, length);
        // "Ｘ" stands for a short name none of the name's characters could give: the row is left for the
        // user to name.
        const QChar none(0xFF38);
        if (shortName.isEmpty() || (shortName == QString(shortName.size(), none) && !name.contains(none))) {
            shortName.clear();
            // Noted as grid rows, not codes, because the first one becomes the remembered row
            // below.
            noted << code + 1;
        }
        gCourseShortNames[code] = shortName;
        SetDefaultCourseKind(code);
        Xsqxkc(code + 1, code);
    }
    MSFGQxkc->setRedraw(true);
    LblQxkcs->setText(NumberText(gCourseCount));
    // The tables were written together with the grid, so there is no open edit left for Jcxtkcm to
    // look at.
    st.mCourseGridEdited = 0;
    mHost.markEdited();
    ShowInfo(QStringLiteral("　　已成功导入课程！请确定各课程是否是“主科”或“副科”，有哪些节次最好不排。"));
    if (!noted.isEmpty()) {
        ShowInfo(QStringLiteral("　　有") + NumberText(int(noted.size()))
            + QStringLiteral("个课程名称每个字都不能作为简称，请您在表格中直接修改（输入新值后要回车）。"));
        st.mGridRow = noted.first();
    }
    MSFGQxkc->setRow(1);
    MSFGQxkc->setCol(1);
}

void QxszCoursesPage::pastedText(const QString& text)
{
    if (!AskYesNo(QStringLiteral(
            "　　您确认绿色框中放的是全校课程名而且每行一门课程（不含代码和简称）、每门课程的字数在2到9之"
            "间吗？"
            "如果按“是”，系统将把它们导入课程表格里，请等待至出现提示“已成功导入课程！”。"))) {
        // A refusal empties the paste box and keeps the paste mode, ready for another try.
        ShowInfo(QStringLiteral(
            "　　绿色框的内容将被清除。请重新复制其他软件上的全校课程名，然后粘贴到绿色框中。"));
        mHost.emptyPasteBox();
        mHost.focusPasteBox();
        return;
    }
    Dkkcm(pastedItems(text));
    // The page returns to typing one by one even when Dkkcm refused the list, since it gives no
    // result back.
    OptKcsrfs[0]->setChecked(true);
}

bool QxszCoursesPage::pasteChosen() const
{
    return OptKcsrfs[1]->isChecked();
}

void QxszCoursesPage::applyLayout(bool advanced)
{
    CmdCymrz[0]->setVisible(advanced);
    // The last action is the export; the order of the table in buildCourseControls decides this.
    ToolbarZkc->actions().constLast()->setVisible(advanced);
    // The course filter and its hint belong to the advanced layout; a hidden filter shows all courses.
    if (!advanced && ChkZxsxtkc->isChecked())
        ChkZxsxtkc->setChecked(false);
    ChkZxsxtkc->setVisible(advanced);
    LblXgjcbz->setVisible(advanced);
}

// Unticking from code still runs ChkZxsxtkc_Click, because that box is connected through toggled
// and not clicked. An unticked box is left alone.
void QxszCoursesPage::endFilter()
{
    if (ChkZxsxtkc->isChecked())
        ChkZxsxtkc->setChecked(false);
}

void QxszCoursesPage::chooseRow(int row)
{
    MSFGQxkc->setRow(row);
    MSFGQxkc->setCol(1);
}

} // namespace setup
