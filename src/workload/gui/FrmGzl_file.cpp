// The workload window's files: saving the score file and the results file (with their fixed-name copies),
// opening the results file, and the question about changed data when the window closes.
#include "workload/gui/FrmGzl.h"

#include "workload/gui/FrmGzlMenus.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "core/PersonNames.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "workload/OtherPoints.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>

using namespace Module1;

namespace {

// "<base>_Kcfz.txt" -> "<base>_Kcfz_备份.txt".
QString backupPath(const QString& path)
{
    QString p = path;
    if (p.endsWith(QLatin1String(".txt")))
        p.chop(4);
    return p + QStringLiteral("_备份.txt");
}

// Copies an existing file to its fixed-name copy; true when there is nothing to copy or the copy is made.
Module1::BackupResult fixedCopy(const QString& path)
{
    Module1::BackupResult r;
    r.backupPath = backupPath(path);
    if (!QFile::exists(path)) {
        r.ok = true;
        return r;
    }
    const platform::SaveResult copied = platform::copyFileAtomically(path, r.backupPath);
    r.ok = copied.ok;
    if (!r.ok)
        r.errorText = QStringLiteral("无法把“%1”复制为“%2”。").arg(path, r.backupPath) + copied.errorText;
    return r;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    platform::GbkTextWriter w;
    for (const QString& line : lines)
        w.writeLine(line);
    const platform::SaveResult saved = w.commit(path);
    if (!saved)
        ShowError(saved.errorText);
    return saved.ok;
}

} // namespace

workload::ScoreTables FrmGzl::scoresToSave() const
{
    workload::ScoreTables s = st.scores;
    if (s.teacher.size() > 1)
        std::stable_sort(
            s.teacher.begin() + 1, s.teacher.end(), [](const QStringList& a, const QStringList& b) {
                return platform::Val(a.value(0)) < platform::Val(b.value(0));
            });
    return s;
}

workload::WorkloadResults FrmGzl::resultsOfWindow() const
{
    workload::WorkloadResults r;
    r.date = st.scores.date;
    r.maxCourseHeads = st.mMaxCourseHeads;
    for (int row = 1; row <= st.mTeacherRowCount && row < MSFGGzl->rows(); ++row) {
        QStringList cells;
        for (int c = 0; c < st.mMaxCourseHeads + 7; ++c)
            cells << (c < MSFGGzl->cols() ? MSFGGzl->textMatrix(row, c) : QString());
        r.rows.push_back(cells);
    }
    r.schoolPoints = LblGzlhj->text();
    r.decimals = LblWs->text();
    r.plannedTotal = OptJtjsfs[0]->isChecked();
    r.plannedTotalText = TxtYdzjt->text();
    r.actualTotal = LblQxsjzjt->text();
    r.valuePerPoint = TxtFjt->text();
    return r;
}

bool FrmGzl::hasUnsavedChanges() const
{
    if (mChangesDropped || gUsagePasswordState != 2)
        return false;
    // Changed since the last load, open or save: a school without workload files that only looked is not
    // asked, and nothing is written for it.
    return workload::ScoreFileLines(scoresToSave()) != st.mSavedScoreLines
        || workload::ResultsFileLines(resultsOfWindow()) != st.mSavedResultsLines;
}

void FrmGzl::rememberSavedData()
{
    st.mSavedScoreLines = workload::ScoreFileLines(scoresToSave());
    st.mSavedResultsLines = workload::ResultsFileLines(resultsOfWindow());
}

bool FrmGzl::saveUnsavedChanges()
{
    return MnuBc_Click();
}

void FrmGzl::discardUnsavedChanges()
{
    mChangesDropped = true;
}

bool FrmGzl::MnuBc_Click()
{
    if (gUsagePasswordState != 2)
        return false;
    // The workload is made from the teachers, classes and timetable read; after a partial read of one of
    // them the save asks, naming what is missing, and backs the files up first.
    if (!MaySaveSchoolFile(
            SchoolFile::Derived, SaveRequest::Asked, { gCourseScoresPath, gAllowanceResultsPath }))
        return false;
    commitScoreEdits();
    // The teacher-score table goes to its file in code order, "升序" chosen.
    st.scores = scoresToSave();
    OptJspx[1]->setChecked(true);
    showScores();
    const workload::WorkloadResults results = resultsOfWindow();
    bool ok = true;
    // Each file gets its copy on its own; a copy that failed is asked about before the file is replaced.
    if (ConfirmAfterBackup(fixedCopy(gCourseScoresPath)))
        ok = writeLines(gCourseScoresPath, workload::ScoreFileLines(st.scores)) && ok;
    else
        ok = false;
    if (ConfirmAfterBackup(fixedCopy(gAllowanceResultsPath)))
        ok = writeLines(gAllowanceResultsPath, workload::ResultsFileLines(results)) && ok;
    else
        ok = false;
    if (ok)
        rememberSavedData();
    return ok;
}

void FrmGzl::MnuDk_Click()
{
    workload::WorkloadResults r = resultsOfWindow();
    if (workload::ReadResultsFile(gAllowanceResultsPath, r) == workload::ResultsRead::Missing)
        return;
    showResults(r);
    rememberSavedData();
}

void FrmGzl::showResults(const workload::WorkloadResults& r)
{
    st.mTeacherRowCount = int(r.rows.size());
    LblCytjrs->setText(QString::number(st.mTeacherRowCount));
    st.mMaxCourseHeads = r.maxCourseHeads;
    Gzlbgscsh();
    if (MSFGGzl->rows() <= st.mTeacherRowCount)
        MSFGGzl->setRows(st.mTeacherRowCount + 1);
    for (int row = 1; row <= st.mTeacherRowCount; ++row)
        for (int c = 0; c < MSFGGzl->cols(); ++c)
            MSFGGzl->setTextMatrix(row, c, r.rows[size_t(row - 1)].value(c));
    st.mSchoolTotalPoints = float(platform::Val(r.schoolPoints));
    LblGzlhj->setText(NumberText(st.mSchoolTotalPoints));
    HScroll1->setValue(std::clamp(r.decimals.toInt(), 0, 2));
    OptJtjsfs[r.plannedTotal ? 0 : 1]->setChecked(true);
    if (r.plannedTotal)
        TxtYdzjt->setText(r.plannedTotalText);
    LblQxsjzjt->setText(r.actualTotal);
    TxtFjt->setText(r.valuePerPoint);
    st.scores.date = DateTextSlashed(platform::today());
    LblRq->setText(st.scores.date);

    LblYrf->clear();
    MSFGGzl->setVisible(true);
    MSFGGzl->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*> { LblYrf, Toolbar2, Label1, CmbZjfxk, Label3, CmbZjfbzr,
             Label11, CmbZh, Label8, CmdFzqtf, FraJt, Label6, LblGzlhj, Label13, Label5, LblWs, HScroll1,
             ChkGzlfjtth, Frame4, Label14, LblQxsjzjt, Label9, LblRq, Label16, LblCytjrs })
        w->setVisible(true);
    for (QAction* a : { mMenus->MnuTjjt, mMenus->MnuDcgzl, mMenus->MnuDcgzlfhjtjss })
        a->setEnabled(true);
    mMenus->MnuTji->menuAction()->setVisible(true);
    mMenus->enableFormulaPrints();
    CmdTjjt->setEnabled(true);
    if (QAction* exportButton = mMenus->Toolbar1Button(QStringLiteral("导出Excel")))
        for (QAction* a : exportButton->menu()->actions())
            if (a->data().toString() != u"导出课程（或教师）及分值表到Excel") {
                a->setVisible(true);
                a->setEnabled(true);
            }
}

// ---- Other points pasted from another program -----------------------------------------------------------

void FrmGzl::CmdFzqtf_Click()
{
    TxtQtf->setVisible(true);
    TxtQtf->setFocus();
    if (!AskYesNo(QStringLiteral(
            "　　请把其他软件（例如电子表格、文字处理软件或文本文件）中的各教师的“其他分”（必须每行一名教师的"
            "“其他分”，"
            "可以是正数、负数、小数或0，不含教师名，顺序和工作量表中教师顺序必需完全相同。）复制到剪贴板上，"
            "然后在右下方的淡绿色框按鼠标右键，选择“粘贴”。“其他分”进表格的“其他分”列。使用本方式输入“其他分”"
            "吗？")))
        TxtQtf->setVisible(false);
}

void FrmGzl::TxtQtf_Change()
{
    // The box emptied by the program itself is no paste.
    if (!gUserEventsEnabled) {
        gUserEventsEnabled = true;
        return;
    }
    if (!AskYesNo(QStringLiteral(
            "　　您确认绿色框中放的是各教师的“其他分”而且每行一名教师的“其他分”（不含教师名）吗？"))) {
        ShowInfo(QStringLiteral("　　绿色框的内容将被清除。"));
        gUserEventsEnabled = false;
        TxtQtf->clear();
        gUserEventsEnabled = true;
        return;
    }
    const QStringList lines = workload::OtherPointsFileLines(TxtQtf->toPlainText());
    if (gUsagePasswordState == 2 && !gOtherPointsPath.isEmpty())
        writeLines(gOtherPointsPath, lines);
    const std::vector<float> values = workload::ReadOtherPoints(lines);
    if (st.mPastedOtherPoints.size() < size_t(gTeacherCount + 1))
        st.mPastedOtherPoints.resize(size_t(gTeacherCount + 1), 0.0f);
    for (size_t k = 0; k < values.size() && k + 1 < st.mPastedOtherPoints.size(); ++k)
        st.mPastedOtherPoints[k + 1] = values[k];
    // Values go into the other-points column of the table's rows only, never past its last row.
    const int column = st.mMaxCourseHeads + 3;
    for (int r = 1; r <= st.mTeacherRowCount && r < int(st.mPastedOtherPoints.size()) && r < MSFGGzl->rows();
         ++r)
        if (st.mPastedOtherPoints[size_t(r)] != 0)
            MSFGGzl->setTextMatrix(r, column, NumberText(st.mPastedOtherPoints[size_t(r)]));
    MSFGGzl->setRow(1);
    MSFGGzl->setCol(1);
    ShowInfo(QStringLiteral("　　已完成各教师的“其他分”的复制，您可以在表格中修改。"));
    TxtQtf->setVisible(false);
}

// ---- People added to and rows deleted from the workload table ---------------------------------------

QString FrmGzl::HXm(const QString& typed) const
{
    QString bare = typed;
    bare.remove(QLatin1Char(' '));
    const PersonName person = NormalisePersonName(typed);
    const int length = int(platform::Trim(bare).size());
    if (person.problem != PersonName::Problem::None || length < 2 || length > 4) {
        ShowError(QStringLiteral("人名必须是2或3个汉字！重输！"));
        return {};
    }
    return person.name;
}

void FrmGzl::MnuTj_Click()
{
    if (TxtRm->text().isEmpty()) {
        ShowInfo(QStringLiteral("请输入需添加的教师姓名！"));
        TxtRm->setFocus();
        return;
    }
    const QString name = HXm(TxtRm->text());
    if (!name.isEmpty()) {
        // The person's code lies above every teacher's; he has no course heads.
        const int code = ++st.mCourseHeadTeacherBound;
        const size_t needed = size_t(code) + 1;
        if (st.mCourseHeads.size() < needed)
            st.mCourseHeads.resize(needed);
        for (auto* v : { &st.mHeadTeacherClassCount, &st.mTeacherRow })
            if (v->size() < needed)
                v->resize(needed, 0);
        if (st.mTeacherAllowance.size() < needed)
            st.mTeacherAllowance.resize(needed, 0.0f);
        const int row = ++st.mTeacherRowCount;
        if (MSFGGzl->rows() <= row)
            MSFGGzl->setRows(row + 1);
        for (int c = 0; c < MSFGGzl->cols(); ++c)
            MSFGGzl->setTextMatrix(row, c, QString());
        MSFGGzl->setTextMatrix(row, 0, platform::Code(code, 3));
        MSFGGzl->setTextMatrix(row, 1, name);
        TxtRm->clear();
    }
    TxtRm->setFocus();
}

void FrmGzl::MnuSc_Click()
{
    const int row = MSFGGzl->row();
    if (row < 1 || row > st.mTeacherRowCount)
        return;
    MSFGGzl->setVisible(false);
    // The grid keeps one row below its headings.
    if (MSFGGzl->rows() > 2) {
        MSFGGzl->removeItem(row);
    } else {
        for (int c = 0; c < MSFGGzl->cols(); ++c)
            MSFGGzl->setTextMatrix(row, c, QString());
    }
    --st.mTeacherRowCount;
    if (row > 1)
        MSFGGzl->setRow(row - 1);
    MSFGGzl->setVisible(true);
}
