// The workload window's "显示教师任课": the chosen teachers counted over the chosen days and periods into
// the workload table; and the table emptied again after any change of a choice.
#include "workload/gui/FrmGzl.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "workload/gui/FrmGzlChoices.h"
#include "workload/gui/FrmGzlMenus.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

using namespace Module1;

// Runs in three stages: check and store the choices, count each teacher into st, then write the
// table from those counts. A return during the checks leaves the table as it was, though the
// progress bar is reset and the selected classes are already replaced.
void FrmGzl::Xsjsrk()
{
    ProgressBar1->setValue(0);
    const workload::ChoiceControls c = mChoices->choiceControls();
    st.mSelectedClasses = workload::ChosenClasses(c);
    if (c.scope != workload::ChoiceControls::Scope::Classes)
        mChoices->HBxnjjh();
    QString teachers = mChoices->HBxykjsjh();
    // An empty list must stop here; the steps below rely on at least one code.
    if (teachers.isEmpty()) {
        ShowInfo(QStringLiteral("请在教师框选择一个或若干个教师！"));
        return;
    }
    if (!mChoices->spanChosenInOrder())
        return;
    SortPackedCodes(teachers, 3);
    st.mSelectedTeachers = teachers;
    // Codes are packed three characters each, so "003007012" has length 9 and gives 3 teachers.
    st.mSelectedTeacherCount = int(teachers.size() / 3);
    st.mListedTeacherCount = st.mSelectedTeacherCount;
    st.mAllowanceEntered = !TxtFjt->text().isEmpty() || !TxtYdzjt->text().isEmpty() ? 1 : 0;

    // Count first, so that the table has the columns the counts need.
    const workload::CountChoices choices = mChoices->countChoices();
    const QStringList codes = PackedItems(teachers, 3);
    for (int i = 0; i < codes.size(); ++i) {
        workload::CountTeacherInto(st, codes[i].toInt(), choices);
        // Whole-number division: three teachers give 33, 66 and 100.
        ProgressBar1->setValue((i + 1) * 100 / int(codes.size()));
    }
    MSFGGzl->setVisible(false);
    Gzlbgscsh();
    st.mTeacherRowCount = 0;
    // Read only after the counting. Columns are code, name, h course heads, then the head-teacher
    // cell: with h = 4 the heads fill columns 2 to 5 and that cell is column 6, followed by the
    // other points in column 7.
    const int h = st.mMaxCourseHeads;
    for (const QString& code : codes) {
        const int t = code.toInt();
        const auto& heads = st.mCourseHeads[size_t(t)];
        // A skipped teacher takes no row number, so the rows stay without gaps.
        if (heads.empty() && !mChoices->includesIdleTeachers())
            continue;
        const int row = ++st.mTeacherRowCount;
        // Row 0 holds the headings, so row 5 needs rows() to be at least 6.
        if (row >= MSFGGzl->rows())
            MSFGGzl->setRows(row + 1);
        MSFGGzl->setTextMatrix(row, 0, code);
        MSFGGzl->setTextMatrix(row, 1, gTeacherNames(0, t));
        int classes = 0;
        MSFGGzl->setTextMatrix(row, h + 2, workload::HeadTeacherCell(t, classes));
        if (size_t(t) < st.mHeadTeacherClassCount.size())
            st.mHeadTeacherClassCount[size_t(t)] = classes;
        for (int n = 0; n < int(heads.size()); ++n)
            MSFGGzl->setTextMatrix(row, n + 2, workload::CourseHeadText(heads[size_t(n)]));
    }
    MSFGGzl->setRow(1);
    MSFGGzl->setVisible(true);
    MSFGGzl->setEnabled(true);

    mMenus->MnuDcgzl->setEnabled(true);
    // The drop-down item is enabled along with its menu entry; the formula export is left as it
    // is.
    if (QAction* exportButton = mMenus->Toolbar1Button(QStringLiteral("导出Excel")))
        for (QAction* a : exportButton->menu()->actions())
            if (a->data().toString() == u"导出工作量表到Excel")
                a->setEnabled(true);
    mMenus->MnuTjgzlf->setEnabled(true);
    CmdTjgzlf->setEnabled(true);
    // Shows the rows listed, which is less than the selected count when teachers without course
    // heads were skipped.
    LblCytjrs->setText(QString::number(st.mTeacherRowCount));
    LblYrf->clear();
    for (QWidget* w : std::initializer_list<QWidget*> { Label16, LblCytjrs, Label1, CmbZjfxk, Label3,
             CmbZjfbzr, Label11, CmbZh, Label8, CmdFzqtf, Label9, LblRq })
        w->setVisible(true);
}

void FrmGzl::Gbsxtj()
{
    // The same reset that Xsjsrk() makes before filling the table, here with no filling after it.
    // Toolbar2 stays hidden until something such as showResults() shows it again.
    Gzlbgscsh();
    Toolbar2->setVisible(false);
}
