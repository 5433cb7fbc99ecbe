// Page ② of the invigilation window: the staff table filled from the teacher table, entries deleted, the
// table cleared and its role titles renamed.
#include "exams/gui/FrmJkbStaff.h"

#include "exams/InvigilationState.h"
#include "exams/StaffTable.h"
#include "exams/gui/FrmJkbPage.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "platform/gui/TypedText.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace exams {

// Shows the staff table held in the host's state and runs the commands that change it. A command
// first copies the current cell and the room range into the state with takeStaffCell(), then calls
// a function of the staff table that works on that state, and finally redraws from it. The grid is
// therefore a view: cells typed into it reach the state only through takeTable(). Deleting and
// clearing stay disabled until Rybancdyx() switches them on.
JkbStaffPage::JkbStaffPage(JkbHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    using namespace jkb;
    MSFG1 = new platform::TimetableGrid(this);
    MSFG1->setToolTip(QStringLiteral("工作人员表"));
    // One row more than the staff rows, because row 0 holds the titles; staff rows count from 1
    // here and in the state's table.
    MSFG1->setRows(1 + kStaffRows);
    MSFG1->setFixedRows(1);
    Toolbar3 = makeToolbar(this,
        { { u"修改", u"修 改", u"选择表内某格和所需项再按本按钮修改工作人员" },
            { u"删除", u"删 除", u"选择表内某格再按本按钮删除人员" }, { u"", u"", u"" },
            { u"清工作人员表", u"清 除", u"清除工作人员表" } });
    button(Toolbar3, QStringLiteral("删除"))->setEnabled(false);
    button(Toolbar3, QStringLiteral("清工作人员表"))->setEnabled(false);
    TxtRybxmm = new QLineEdit(this);
    platform::checkTypedText(TxtRybxmm, 4);
    ChkGzrybjk = check(u"工作人员不监考", this, true);
    CmbQskch = new QComboBox(this);
    CmbZzkch = new QComboBox(this);
    for (QComboBox* c : { CmbQskch, CmbZzkch }) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setEditText(QStringLiteral("1"));
    }
    auto* side = new QVBoxLayout;
    side->addWidget(Toolbar3);
    side->addWidget(label(u"选中工作人员表的某列，再在下框输入新的项目名（4个字，如果不足4字就用全角空格补足"
                          u"），可以修改工作人员表该列的项目名。",
        this, true));
    side->addWidget(TxtRybxmm);
    side->addWidget(ChkGzrybjk);
    side->addWidget(label(u"选择或输入场外服务人员的起始负责考场号", this, true));
    side->addWidget(CmbQskch);
    side->addWidget(label(u"选择或输入场外服务人员的终止负责考场号", this, true));
    side->addWidget(CmbZzkch);
    side->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addWidget(MSFG1, 1);
    row->addLayout(side);
}

void JkbStaffPage::connectHandlers()
{
    const windows::Guard guard = windows::Guard::forControl(this);
    for (QAction* a : Toolbar3->actions()) {
        // Actions are recognised by the key in their data, not by the spaced caption, so a caption
        // can change without losing its command. An action with another key stays unconnected.
        const QString key = a->data().toString();
        if (key == QStringLiteral("修改"))
            guard.connect(a, &QAction::triggered, [this] { MnuRybxg_Click(); });
        else if (key == QStringLiteral("删除"))
            guard.connect(a, &QAction::triggered, [this] { MnuRybsc_Click(); });
        else if (key == QStringLiteral("清工作人员表"))
            guard.connect(a, &QAction::triggered, [this] { MnuQcryb_Click(); });
    }
    guard.onChange(TxtRybxmm, [this] { TxtRybxmm_Change(); });
}

// The commands read their target from the state, so this must run before any of them; otherwise
// they would work on the cell chosen earlier.
void JkbStaffPage::takeStaffCell()
{
    InvigilationState& st = mHost.state();
    st.mStaffRow = MSFG1->row();
    st.mStaffColumn = MSFG1->col();
    mHost.takeTeacherCell();
    st.CmbQskch = CmbQskch->currentText();
    st.CmbZzkch = CmbZzkch->currentText();
}

void JkbStaffPage::showStaff()
{
    const InvigilationState& st = mHost.state();
    Xsrybt();
    // The stored position is forced into the grid: row 0, the titles, becomes row 1, and a column
    // past the end becomes the last one.
    MSFG1->setRow(std::clamp(st.mStaffRow, 1, kStaffRows));
    MSFG1->setCol(std::clamp(st.mStaffColumn, 0, kStaffColumns - 1));
    for (QComboBox* c : { CmbQskch, CmbZzkch }) {
        const QSignalBlocker block(c);
        c->setEditText(c == CmbQskch ? st.CmbQskch : st.CmbZzkch);
    }
    mHost.showTeacherGrid();
}

void JkbStaffPage::Xsrybt()
{
    const InvigilationState& st = mHost.state();
    QStringList titles;
    for (const QString& t : st.mStaffColumnTitles)
        titles << t;
    // The titles are joined into one format string with a bar between columns, so a bar inside a
    // title would be read as a column break.
    MSFG1->setFormatString(titles.join(QLatin1Char('|')));
    // The grid and the stored table may differ in length; the loop stops at the shorter one and
    // leaves out row 0, which has just been given the titles.
    for (int r = 1; r < MSFG1->rows() && r < static_cast<int>(st.MSFG1.size()); ++r)
        for (int c = 0; c < kStaffColumns; ++c)
            MSFG1->setTextMatrix(r, c, st.MSFG1[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void JkbStaffPage::Rybancdyx()
{
    jkb::button(Toolbar3, QStringLiteral("删除"))->setEnabled(true);
    jkb::button(Toolbar3, QStringLiteral("清工作人员表"))->setEnabled(true);
    mHost.staffCommandsOn();
}

// The title of column 5 is written after Xsrybt(), which would overwrite it. It goes into the grid
// alone, so the next Xsrybt() shows the state's title again.
void JkbStaffPage::showOpening()
{
    Xsrybt();
    // Until the staff table is first rebuilt its header shows the form's own titles.
    MSFG1->setTextMatrix(0, 5, QStringLiteral("安　　全"));
    MSFG1->setRow(1);
    MSFG1->setCol(0);
}

void JkbStaffPage::showFromFile()
{
    const InvigilationState& st = mHost.state();
    Xsrybt();
    // Starts at row 0, unlike Xsrybt(), so the stored heading row replaces the titles just set.
    for (int r = 0; r < static_cast<int>(st.MSFG1.size()) && r < MSFG1->rows(); ++r)
        for (int c = 0; c < kStaffColumns; ++c)
            MSFG1->setTextMatrix(r, c, st.MSFG1[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void JkbStaffPage::takeTable()
{
    InvigilationState& st = mHost.state();
    // Row 0 is left out: titles change through TxtRybxmm_Change() and are not read back from the
    // grid.
    for (int r = 1; r < MSFG1->rows() && r < static_cast<int>(st.MSFG1.size()); ++r)
        for (int c = 0; c < kStaffColumns; ++c)
            st.MSFG1[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = MSFG1->textMatrix(r, c);
}

void JkbStaffPage::showConfirmed()
{
    // The first free row: with 3 staff rows it is row 4. In a full table the limit keeps it on the
    // last row.
    MSFG1->setRow(std::min(mHost.state().gStaffRowCount + 1, kStaffRows));
    MSFG1->setCol(0);
}

void JkbStaffPage::offerRooms(int count)
{
    for (QComboBox* c : { CmbQskch, CmbZzkch }) {
        // Clearing the list also empties the edit field, and adding the first number would put "1"
        // there. The text is kept and set again, even if it lies beyond count.
        const QString text = c->currentText();
        const QSignalBlocker block(c);
        c->clear();
        for (int i = 1; i <= count; ++i)
            c->addItem(QString::number(i));
        c->setEditText(text);
    }
}

bool JkbStaffPage::staffDoNotInvigilate() const
{
    return ChkGzrybjk->isChecked();
}

void JkbStaffPage::setStaffDoNotInvigilate(bool on)
{
    const QSignalBlocker block(ChkGzrybjk);
    ChkGzrybjk->setChecked(on);
}

// ---- Commands
// ----------------------------------------------------------------------------------------------

void JkbStaffPage::MnuRybxg_Click()
{
    takeStaffCell();
    InvigilationState& st = mHost.state();
    // Only the last column under its title "负责考场" takes a room range; renamed, it counts as an
    // ordinary role column. This is worked out before the entry is placed.
    const bool roomRange = st.mStaffColumn == kStaffColumns - 1
        && st.mStaffColumnTitles[kStaffColumns - 1] == QStringLiteral("负责考场");
    // When nothing was placed, the toolbar, the counts and the grids are left as they were.
    if (!placeStaffEntry(st, ChkGzrybjk->isChecked()))
        return;
    // A room range names no person, so it does not switch on deleting and clearing.
    if (!roomRange)
        Rybancdyx();
    mHost.Jzhan();
    showStaff();
}

void JkbStaffPage::MnuRybsc_Click()
{
    takeStaffCell();
    deleteStaffEntry(mHost.state());
    mHost.clearTeacherSort();
    mHost.Jzhan();
    showStaff();
}

void JkbStaffPage::MnuQcryb_Click()
{
    takeStaffCell();
    // The table is redrawn only if clearStaffTable() reports that it was cleared.
    if (clearStaffTable(mHost.state()))
        showStaff();
}

void JkbStaffPage::TxtRybxmm_Change()
{
    // Only the column is needed here. The title follows the text at each change, and the headings
    // are drawn again from the state.
    mHost.state().mStaffColumn = MSFG1->col();
    renameStaffTitle(mHost.state(), TxtRybxmm->text());
    Xsrybt();
}

} // namespace exams
