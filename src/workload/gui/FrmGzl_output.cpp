// The workload window's exports to worksheets and its prints: the score table, the workload table and
// each teacher's formulas, run from the menus and the drop-down toolbar buttons.
#include "workload/gui/FrmGzl.h"

#include "workload/gui/FrmGzlChoices.h"
#include "workload/gui/FrmGzlMenus.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolBar>

using namespace Module1;

namespace {

// Returns exactly the asked number of cells. A position outside the grid gives an empty text, so a
// grid of 9 columns asked for 10 yields a blank last cell instead of a short row.
QStringList workloadGridRow(const platform::TimetableGrid* g, int row, int columns)
{
    QStringList cells;
    for (int c = 0; c < columns; ++c)
        cells << (row < g->rows() && c < g->cols() ? g->textMatrix(row, c) : QString());
    return cells;
}

} // namespace

// ---- What the exports and prints share ----------------------------------------------------------------

std::vector<workload::TeacherFormulaTexts> FrmGzl::formulaWalk()
{
    // Collects the formula texts in the grid's present row order and skips rows without a positive
    // teacher code. It has side effects: the grid's current row moves, and teacherFormulas leaves
    // the last teacher's number and formulas in st.
    std::vector<workload::TeacherFormulaTexts> out;
    for (int r = 1; r <= st.mTeacherRowCount && r < MSFGGzl->rows(); ++r) {
        const int code = rowTeacher(r);
        if (code <= 0)
            continue;
        MSFGGzl->setRow(r);
        teacherFormulas(r);
        // The two formulas are copied out at once because the next row's teacherFormulas writes
        // over the same members of st.
        out.push_back(
            { platform::Code(code, 3), MSFGGzl->textMatrix(r, 1), st.mPointsFormula, st.mAllowanceFormula });
    }
    return out;
}

// Takes the totals as the labels and the box show them, so the line repeats the last count and
// calculates nothing itself.
QString FrmGzl::summaryLine() const
{
    return workload::SummaryLine(st.mTeacherRowCount, LblGzlhj->text(), TxtFjt->text(), LblQxsjzjt->text(),
        DateText(platform::today()));
}

// ---- Exports --------------------------------------------------------------------------------------------

void FrmGzl::MnuDckcfz_Click()
{
    workload::ScoreSheetData d;
    d.schoolName = gSchoolShortName;
    // The caption must match the unit the grid is showing, periods per 10 points or points per
    // period, since the numbers alone do not tell which.
    d.unitCaption = OptSfjs->isChecked() ? OptSfjs->text() : OptYjfs->text();
    // Starts at row 0, so the headings travel with the scores; the texts come from the grid, not
    // from st.scores.
    for (int r = 0; r < MSFGKcfz->rows(); ++r)
        d.grid.push_back(workloadGridRow(MSFGKcfz, r, MSFGKcfz->cols()));
    d.gradeCount = gGradeCount;
    d.bodySize = st.mOutputFontSize;
    d.date = DateText(platform::today());
    const QString title = platform::TrimRight(gSchoolShortName) + QStringLiteral("课程分值表");
    // The writer captures d by reference, so d has to stay alive until the export has finished
    // with it; the same holds for the two exports below.
    workload::ExportWorkloadSheet(
        title, [&d](const workload::SheetProgress& p) { workload::WriteScoreSheet(d, p); },
        [this](int v) { ProgressBar1->setValue(v); });
}

void FrmGzl::MnuDcgzl_Click()
{
    // A blank code cell in the first row under the headings counts as an empty table.
    if (MSFGGzl->rows() < 2 || MSFGGzl->textMatrix(1, 0).isEmpty()) {
        ShowInfo(QStringLiteral(
            "　　如果希望工作量表格里有内容，请按“显示教师任课”按钮,再按它右边的下拉箭头，选中“工作量分”，"
            "等待工作量表里内容全部显示出来后，再单击本菜单。"));
        return;
    }
    workload::WorkloadSheetData d;
    d.title = mChoices->HGzlbbt();
    d.summary = summaryLine();
    d.maxCourseHeads = st.mMaxCourseHeads;
    // The width is the course heads plus 7 columns, code and allowance included: 3 course heads
    // give 10. Row 0 brings the headings, and the second bound stops the loop when the grid has
    // fewer rows than the teacher count says.
    for (int r = 0; r <= st.mTeacherRowCount && r < MSFGGzl->rows(); ++r)
        d.table.push_back(workloadGridRow(MSFGGzl, r, st.mMaxCourseHeads + 7));
    d.listedTeacherCount = st.mListedTeacherCount;
    d.bodySize = st.mOutputFontSize;
    ProgressBar1->setValue(0);
    workload::ExportWorkloadSheet(
        d.title, [&d](const workload::SheetProgress& p) { workload::WriteWorkloadSheet(d, p); },
        [this](int v) { ProgressBar1->setValue(v); });
}

void FrmGzl::MnuDcgzlfhjtjss_Click()
{
    workload::FormulaSheetData d;
    // The flag becomes 1 when one of the two allowance boxes gets a text. Without it the export
    // still goes on, with the points formulas alone and a title that leaves out the allowances.
    d.allowances = st.mAllowanceEntered == 1;
    if (!d.allowances)
        ShowInfo(QStringLiteral(
            "　　因为“全校预定总津贴”和“每一分津贴数”都无内容，所以只能导出工作量分，不能导出津贴数。"));
    ProgressBar1->setValue(0);
    d.schoolName = gSchoolShortName;
    d.summary = summaryLine();
    d.sameLine = ChkGzlfjtth->isChecked();
    // The formulas are worked out afresh from the grid's rows at this point, not taken from an
    // earlier click.
    d.teachers = formulaWalk();
    d.teacherRows = st.mTeacherRowCount;
    d.bodySize = st.mOutputFontSize;
    const QString title = platform::TrimRight(gSchoolShortName) + QStringLiteral("各教师的工作量分")
        + (d.allowances ? QStringLiteral("和津贴") : QString()) + QStringLiteral("计算式");
    workload::ExportWorkloadSheet(
        title, [&d](const workload::SheetProgress& p) { workload::WriteFormulaSheet(d, p); },
        [this](int v) { ProgressBar1->setValue(v); });
}

// ---- Prints ---------------------------------------------------------------------------------------------

void FrmGzl::printLines(const std::function<QStringList()>& lines, const QString& where)
{
    if (!AskYesNo(QStringLiteral("　　请准备好打印机。打印吗？")))
        return;
    // Closing the printer dialog without a choice prints nothing.
    windows::printJob(
        gVersionEditionText + where + gErrorReportSuffix, [this, &lines](platform::Printer& printer) {
            printer.setFont(QStringLiteral("宋体"), st.mOutputFontSize > 0 ? st.mOutputFontSize : 9);
            // lines() is called inside the job, so the texts are built only once printing really
            // starts; formulaPrintLines walks the whole grid at this moment.
            for (const QString& line : lines())
                printer.print(line);
        });
}

QStringList FrmGzl::scorePrintLines() const
{
    // Scores by course print an opening block, the unit and then the grid with its headings;
    // scores by teacher print bare rows. It reads the grids, so it shows what is on screen.
    QStringList lines { QString() };
    const QString two = QStringLiteral("  ");
    if (OptDfz[0]->isChecked()) {
        lines << gSchoolFullName + QStringLiteral("课程：") << QString();
        lines << (OptSfjs->isChecked() ? QStringLiteral("每10分的节数：") : QStringLiteral("每一节的分数："));
        for (int i = 0; i < MSFGKcfz->rows(); ++i) {
            QString line;
            for (int j = 0; j < MSFGKcfz->cols(); ++j) {
                line += MSFGKcfz->textMatrix(i, j) + two;
                // Each cell is followed by two spaces, and under the headings by two more except
                // after the last: the cells "a" and "b" become "a", four spaces, "b", two spaces.
                // Heading cells stay two spaces apart.
                if (i > 0 && j < MSFGKcfz->cols() - 1)
                    line += two;
            }
            lines << line;
        }
        return lines;
    }
    // By teacher: no heading lines, the grid's rows in their present order.
    lines.clear();
    // Row 0 is left out, and both the teacher count and the grid's own size bound the loops, so a
    // smaller grid prints fewer lines.
    for (int i = 1; i <= gTeacherCount && i < MSFGJsfz->rows(); ++i) {
        QString line;
        for (int j = 0; j < 3 && j < MSFGJsfz->cols(); ++j) {
            line += MSFGJsfz->textMatrix(i, j) + two;
            if (j < 2)
                line += two;
        }
        lines << line;
    }
    return lines;
}

QStringList FrmGzl::formulaPrintLines(bool allowances)
{
    // An empty line stands around the title and date block. Each teacher then takes the points
    // line, an empty line and, when asked for, the allowance line.
    QStringList lines { QString(), mChoices->HGzlbbt(),
        QStringLiteral("日期：") + DateText(platform::today()), QString() };
    for (const workload::TeacherFormulaTexts& t : formulaWalk()) {
        lines << t.pointsLine << QString();
        if (allowances)
            lines << t.allowanceLine;
        // The first choice, index 0, adds nothing between teachers; 1 adds a dashed line of 60
        // characters and 2 an empty line.
        if (OptDyjg[1]->isChecked())
            lines << QStringLiteral("- ").repeated(30);
        else if (OptDyjg[2]->isChecked())
            lines << QString();
    }
    return lines;
}

void FrmGzl::MnuDyfz_Click()
{
    printLines([this] { return scorePrintLines(); },
        QStringLiteral("工作量及津贴模块的MnuDyfz_Click'打印课程（或教师）及其分值表"));
}

void FrmGzl::MnuDygzlfjss_Click()
{
    printLines([this] { return formulaPrintLines(false); },
        QStringLiteral("工作量及津贴模块的MnuDygzlfjss_Click'打印各教师的工作量分的计算式"));
}

void FrmGzl::MnuDygzlfhjtjss_Click()
{
    // The value of one point is the mark that allowances can be worked out: the user types it, or
    // MnuTjjt_Click fills it in from the planned total.
    if (TxtFjt->text().isEmpty()) {
        ShowInfo(QStringLiteral(
            "　　如果需要打印各教师的工作量分和津贴的计算式，请先按“显示教师任课”按钮，再输入“全校总津贴”，"
            "按“统计（分津贴和人津贴）”按钮。"));
        return;
    }
    printLines([this] { return formulaPrintLines(true); },
        QStringLiteral("工作量及津贴模块的MnuDygzlfhjtjss_Click'打印各教师的工作量分和津贴的计算式"));
}
