// The course grid's filter (courses sharing a name or short name) and its quick find. Both show only some
// courses, so a row's course is the code in column 0, not the row number.
#include "setup/gui/FrmQxszCourses.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsCourses.h"
#include "setup/ConditionsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

namespace {

// Rebuilds the course grid for three views: all courses, the courses the checkbox filter picks,
// and the hits of the quick find. In the full view course code c stands in row c + 1; in the
// narrowed views courseCodeOfRow reads the code from the row itself. Edits still waiting in the
// grid are confirmed through Qxkcqd before a rebuild, while the find text still matches the rows
// on screen. Filter and quick find exclude each other: starting one ends the other.
constexpr int kFilterHeaderYellow = 0x00FFFF; // RGB 255, 255, 0
const QString kQuickFindHint = QStringLiteral("　　输入课程序号或课程若干字则快找，清绿框则显示全部课程。");

} // namespace

namespace setup {

// Marks are only added here and never removed, so the grid has to be cleared before a row is
// filled again. A code outside the course tables still gets its number, with the other cells
// blank.
void QxszCoursesPage::Xsqxkc(int row, int code)
{
    if (row < 1 || row >= MSFGQxkc->rows())
        return;
    MSFGQxkc->setTextMatrix(row, 0, NumberZeroPadded(3, code));
    const bool held = code >= 0 && code <= gCourseNames.ubound();
    MSFGQxkc->setTextMatrix(row, 1, held ? gCourseNames[code] : QString());
    MSFGQxkc->setTextMatrix(
        row, 2, held && code <= gCourseShortNames.ubound() ? gCourseShortNames[code] : QString());
    const int kind = held && code <= gCourseKind.ubound() ? gCourseKind[code] : 2;
    MSFGQxkc->setTextMatrix(row, 3,
        kind == 1       ? QStringLiteral("主科")
            : kind == 3 ? QStringLiteral("副科")
                        : QString());
    const QString mask = held && gCoursePeriodMask.inBounds({ code }) ? gCoursePeriodMask[code] : QString();
    // Character p - 1 of the mask belongs to period p, shown in column p + 3: a mask "1101" marks
    // only period 3, in column 6. A mask too short for a period leaves it unmarked.
    for (int p = 1; p <= gPeriodsPerDay && p + 3 < MSFGQxkc->cols(); ++p)
        if (mask.mid(p - 1, 1) == QStringLiteral("0"))
            MSFGQxkc->setTextMatrix(row, p + 3, QStringLiteral("△"));
    // Each call moves the current cell to row 1, column 2, so a caller that wants another cell
    // sets it after the last row is filled.
    MSFGQxkc->setRow(1);
    MSFGQxkc->setCol(2);
}

bool QxszCoursesPage::courseGridNarrowed() const
{
    // The find text is read live from the box, so changing it, even with signals blocked, changes
    // how rows are translated into codes.
    return mFilterShown || (Txtkcmckz && !Txtkcmckz->text().isEmpty());
}

int QxszCoursesPage::courseCodeOfRow(int row) const
{
    if (row < 1 || row >= MSFGQxkc->rows())
        return -1;
    // With 10 courses, rows 1 to 10 give codes 0 to 9 and row 11 gives -1.
    if (!courseGridNarrowed())
        return row <= gCourseCount ? row - 1 : -1;
    const QString cell = MSFGQxkc->textMatrix(row, 0);
    // Code 0 is a real course, so a blank row must be told apart before its cell is read as a
    // number.
    if (cell.isEmpty())
        return -1;
    const int code = platform::ValInt(cell);
    return code >= 0 && code < gCourseCount ? code : -1;
}

void QxszCoursesPage::showAllCourseRows()
{
    if (!courseGridNarrowed())
        return;
    ConditionsWindowState& st = conditionsWindowState();
    // The course is looked up while the narrowed rows are still there; rebuilding the grid sets
    // mGridRow to 1.
    const int code = courseCodeOfRow(st.mGridRow);
    if (ChkZxsxtkc->isChecked())
        ChkZxsxtkc->setChecked(false);
    if (!Txtkcmckz->text().isEmpty())
        Txtkcmckz->clear();
    if (code >= 0) {
        st.mGridRow = code + 1;
        MSFGQxkc->setRow(st.mGridRow);
    }
}

void QxszCoursesPage::ChkZxsxtkc_Click()
{
    const int rows = MSFGQxkc->rows();
    if (ChkZxsxtkc->isChecked()) {
        // The filter shows names from the course tables: grid edits not yet confirmed go there first.
        Qxkcqd();
        // The text goes only after the confirmation, which needs it to translate the rows. The
        // signals are blocked because the quick find's handler would switch this filter off again.
        if (!Txtkcmckz->text().isEmpty()) {
            const QSignalBlocker quiet(Txtkcmckz);
            Txtkcmckz->clear();
        }
        mShownQuickFindText.clear();
        mSameNameCourseCodes = sameNameCourseCodes();
        if (mSameNameCourseCodes.empty()) {
            MSFGQxkc->show();
            ShowInfo(QStringLiteral("没有名称或简称相同的课程！"));
            ChkZxsxtkc->setChecked(false);
            return;
        }
        MSFGQxkc->hide();
        MSFGQxkc->clear();
        MSFGQxkc->setCols(3);
        MSFGQxkc->setRows(rows);
        MSFGQxkc->setTextMatrix(0, 0, QStringLiteral("代码"));
        MSFGQxkc->setTextMatrix(0, 1, QStringLiteral("　课　程　名　称　"));
        MSFGQxkc->setTextMatrix(0, 2, QStringLiteral("简称"));
        MSFGQxkc->setCellBackColor(0, 1, kFilterHeaderYellow);
        MSFGQxkc->setCellBackColor(0, 2, kFilterHeaderYellow);
        for (size_t k = 0; k < mSameNameCourseCodes.size() && int(k) + 1 < rows; ++k) {
            const int code = mSameNameCourseCodes[k];
            MSFGQxkc->setTextMatrix(int(k) + 1, 0, NumberZeroPadded(3, code));
            MSFGQxkc->setTextMatrix(int(k) + 1, 1, gCourseNames[code]);
            MSFGQxkc->setTextMatrix(int(k) + 1, 2, gCourseShortNames[code]);
        }
        MSFGQxkc->setRow(1);
        conditionsWindowState().mGridRow = 1;
        // Set only once the filtered rows are in place: from here on courseCodeOfRow reads column
        // 0.
        mFilterShown = true;
        MSFGQxkc->show();
        CmdKcjc2z->setEnabled(false);
        CmdKcjc1z->setEnabled(false);
        ToolbarZkc->setEnabled(false);
        return;
    }
    // Short names edited in the filtered rows go back to their courses.
    for (size_t k = 0; k < mSameNameCourseCodes.size() && int(k) + 1 < rows; ++k) {
        // Column 2 of each filtered row is stored under the code beside it; a code outside the
        // course list is skipped.
        const int code = platform::ValInt(MSFGQxkc->textMatrix(int(k) + 1, 0));
        if (code >= 0 && code < gCourseCount)
            gCourseShortNames[code] = MSFGQxkc->textMatrix(int(k) + 1, 2);
    }
    mSameNameCourseCodes.clear();
    mFilterShown = false;
    MSFGQxkc->hide();
    MSFGQxkc->clear();
    MSFGQxkc->setRows(std::max(rows, gCourseCount + 2));
    Qxkcbg();
    for (int c = 0; c < gCourseCount; ++c)
        Xsqxkc(c + 1, c);
    conditionsWindowState().mGridRow = 1;
    MSFGQxkc->show();
    CmdKcjc2z->setEnabled(true);
    CmdKcjc1z->setEnabled(true);
    ToolbarZkc->setEnabled(true);
}

void QxszCoursesPage::Txtkcmckz_Change()
{
    const QString typed = Txtkcmckz->text();
    if (courseGridFindRefused(typed)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入课程序号或课程中的若干个汉字或全角字符！"));
        Txtkcmckz->clear();
        Txtkcmckz->setFocus();
        return;
    }
    // The filter ends first, its short names going back to their courses.
    if (ChkZxsxtkc->isChecked()) {
        // An empty text makes the grid count as the full list while the filter's handler refills
        // it. The blocker keeps these two text changes from starting this handler again.
        const QSignalBlocker quiet(Txtkcmckz);
        Txtkcmckz->setText(QString());
        ChkZxsxtkc->setChecked(false);
        Txtkcmckz->setText(typed);
    }
    // The rows are rebuilt from the course tables: grid edits not yet confirmed go there first. The
    // confirmation reads the rows shown before this change, by the codes in their column 0.
    if (conditionsWindowState().mCourseGridEdited == 1) {
        // The old text makes the row translation fit the rows still on screen. If the first
        // character was just typed, all courses are still shown, and the new text would wrongly
        // mark them as narrowed.
        const QSignalBlocker quiet(Txtkcmckz);
        Txtkcmckz->setText(mShownQuickFindText);
        Qxkcqd();
        Txtkcmckz->setText(typed);
    }
    mShownQuickFindText = typed;
    const int rows = std::max(MSFGQxkc->rows(), gCourseCount + 2);
    MSFGQxkc->clear();
    MSFGQxkc->setRows(rows);
    Qxkcbg();
    MSFGQxkc->hide();
    int filled = 0;
    if (!typed.isEmpty()) {
        for (const int c : courseGridFind(typed))
            Xsqxkc(++filled, c);
        if (filled < gCourseCount)
            Txtkcmckz->setFocus();
    } else {
        // The loop runs one past the last course: with 12 courses, row 13 shows code 012, for
        // which courseCodeOfRow returns -1.
        for (int c = 0; c <= gCourseCount; ++c)
            Xsqxkc(c + 1, c);
    }
    MSFGQxkc->setCol(1);
    MSFGQxkc->show();
    LblKckz0->setText(kQuickFindHint);
    // Three hits make row 4 current, the one below them; no hit, one hit or the full list makes it
    // row 1. The limit keeps it inside the grid.
    const int current = filled >= 2 ? filled + 1 : 1;
    MSFGQxkc->setRow(std::min(current, MSFGQxkc->rows() - 1));
    conditionsWindowState().mGridRow = 1;
}

} // namespace setup
