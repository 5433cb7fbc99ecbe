// Step 1 of the score statistics window: the score workbook built from the window's boxes and saved.
#include "core/ExcelHelpers.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "students/PlacementValues.h"
#include "students/ScoreComputation.h"
#include "students/ScoreRowChecks.h"
#include "students/ScoreWorkbook.h"
#include "students/gui/FrmJf.h"
#include "students/gui/StudentWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using namespace Module1;

// Covers both ends of a score workbook: one handler packs the window's entries into a
// ScoreBuildRequest and builds a workbook to fill in, the other reads a filled workbook and writes
// a computed one. Both write through gExcelWorkbook, so StartExcel must succeed first, and an
// exception while writing ends the failed export before it is passed on. The computing step takes
// classes and subjects from the chosen workbook, not from the boxes, and overwrites mClassCount
// and mSubjectCount with them. The way zero scores are treated comes from the window in both.
void FrmJf::CmdCscjb_Click()
{
    const std::optional<std::array<int, 3>> thresholds
        = students::checkThresholds({ TxtYfjgcf[0]->text(), TxtYfjgcf[1]->text(), TxtYfjgcf[2]->text() });
    if (!thresholds)
        return;
    students::ScoreBuildRequest r;
    r.zeroScoreMode = mZeroScoreMode;
    // The list's order becomes the order of subjects in the request.
    for (int i = 0; i < CmbKm->count(); ++i)
        r.subjects << CmbKm->item(i)->text();
    if (r.subjects.isEmpty()) {
        ShowError(QStringLiteral("　　没有考试科目，请先添加科目！"));
        return;
    }
    r.largestClassSize = students::wholeNumberInBox(TxtCjbrs);
    if (r.largestClassSize > students::ScoreLayout::kMaxClassSize) {
        ShowError(QStringLiteral("　　本年级的班级学生数的最大值不能超过2010，请修改！"));
        return;
    }
    // A count equal to the maximum is accepted. The limits are tested before StartExcel, so a
    // refused entry returns without starting an export.
    if (mClassCount > students::kMaxClasses) {
        ShowError(QStringLiteral("　　本年级的班级数不能超过") + QString::number(students::kMaxClasses)
            + QStringLiteral("，请修改！"));
        return;
    }
    mSubjectCount = int(r.subjects.size());
    r.thresholds = *thresholds;
    r.classCount = mClassCount;
    r.gradeName = TxtNjm->text();
    r.examName = CmbKsmc->currentText();
    // Ticked means hidden. rankKindsShown must agree with the two rank flags: hiding only the
    // class rank goes with a value of 1, which ChkMc_Click maintains.
    r.hidePercent = ChkYcbfzcj->isChecked();
    r.hideClassRank = ChkMc[0]->isChecked();
    r.hideGradeRank = ChkMc[1]->isChecked();
    r.hideBands = ChkFsd->isChecked();
    r.hideRates = ChkFl->isChecked();
    r.rankKindsShown = mRankKindsShown;
    r.titleFontName = fonts.titleName;
    r.titleFontSize = fonts.titleSize;
    r.bodyFontName = fonts.bodyName;
    // A font name in bodyDialog makes its point size count; with an empty name the size held in
    // bodySize is used.
    r.bodyFontSize = fonts.bodyDialog.name.isEmpty() ? fonts.bodySize : fonts.bodyDialog.pointSize;

    if (!StartExcel())
        return;
    lblJd->setText(QStringLiteral("正在产生成绩表，请稍侯……"));
    ProgressBar1->setValue(0);
    try {
        students::buildScoreWorkbook(*gExcelWorkbook, r, [this](int v) { ProgressBar1->setValue(v); });
    } catch (...) {
        // Cleanup comes before the rethrow, which lets the exception travel on to the runHandler
        // call wrapped around this click.
        EndFailedExcelExport();
        throw;
    }
    gExcelSheet = gExcelWorkbook->sheetRef(1);
    CmdZt[0]->setText(fonts.titleName + QStringLiteral("　　标题字体字号    （现为")
        + QString::number(fonts.titleSize) + QStringLiteral("号）"));
    CmdZt[1]->setText(fonts.bodyName + QStringLiteral("　　正文字体字号    （现为")
        + QString::number(fonts.bodySize) + QStringLiteral("号）"));
    ProgressBar1->setValue(100);
    // Building again needs a new edit in one of the two number boxes, whose change handlers enable
    // the button when both values are positive.
    CmdCscjb->setEnabled(false);
    CompletionBeep();
    // An empty result ends the step without the closing message that tells the user to fill in the
    // yellow cells.
    if (ShowExcelWorkbook(r.gradeName + r.examName + QStringLiteral("成绩统计表")).isEmpty())
        return;
    ShowInfo(
        QStringLiteral("　　已生成包括各班成绩表和年级的成绩表的工作簿，请填写黄色区域的数据并保存进磁盘。"));
}

void FrmJf::CmdCxjs_Click()
{
    if (!AskYesNo(
            QStringLiteral("　　计算前必需做到：1、用本软件生成的成绩表上黄底色的所有成绩都已填写好而且表格"
                           "的格式没有变动而且已存在硬盘中；"
                           "2、已选择“0分处理方式”。现在计算吗？")))
        return;
    lblJd->setText(QStringLiteral("正在打开成绩表，请稍候……"));
    const QString path = platform::commonDialogs().openFile(QStringLiteral("打开成绩表"), ExcelExportFolder(),
        QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx"), 1);
    // The label already says the table is being opened, so this and the following refusals clear
    // it before returning.
    if (path.isEmpty()) {
        lblJd->clear();
        return;
    }
    QString error;
    const std::shared_ptr<platform::Workbook> opened = platform::readXlsx(path, &error);
    if (!opened) {
        lblJd->clear();
        ShowInfo(QStringLiteral("　　") + error);
        return;
    }
    std::optional<students::FilledScoreWorkbook> filled = students::readFilledScoreWorkbook(*opened, &error);
    if (!filled) {
        lblJd->clear();
        ShowInfo(error);
        return;
    }
    if (filled->namesEntered == 0) {
        lblJd->clear();
        ShowInfo(QStringLiteral("还没有输入成绩，无法计算！"));
        return;
    }
    // Scores that are no number or stand in a row without a name are named, and the computation goes on
    // without them only when told to.
    if (const std::vector<students::UnusableScoreRow> unusable = students::takeScoreNumbers(*filled);
        !unusable.empty() && !AskYesNo(students::unusableScoresQuestion(unusable))) {
        lblJd->clear();
        return;
    }
    // Reached only when no score was unusable or the user agreed to go on without those scores.
    students::dropScoresWithoutName(*filled);
    ProgressBar1->setValue(0);
    lblJd->setText(QStringLiteral("正在计算成绩表，请稍候……"));
    // From here the window's counts describe the opened workbook, whatever was typed in the boxes.
    mClassCount = filled->request.classCount;
    mSubjectCount = int(filled->request.subjects.size());
    // The result goes beside the chosen workbook, which stays as it was.
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    if (!StartExcel(folder))
        return;
    try {
        // Rows are marked before writing because the writer works from the same filled object;
        // both calls must get the same zero score mode.
        students::markRowsLeftOut(*filled, mZeroScoreMode);
        students::writeComputedScoreWorkbook(
            *gExcelWorkbook, *filled, mZeroScoreMode, [this](int v) { ProgressBar1->setValue(v); });
    } catch (...) {
        EndFailedExcelExport();
        throw;
    }
    gExcelSheet = gExcelWorkbook->sheetRef(1);
    ProgressBar1->setValue(100);
    QString title = filled->titles.last();
    title.remove(QChar(0x3000));
    // An empty result counts as a failed export here: it is ended, and the completion beep is not
    // sounded.
    if (ShowExcelWorkbook(title, folder).isEmpty()) {
        EndFailedExcelExport();
        return;
    }
    CompletionBeep();
}
