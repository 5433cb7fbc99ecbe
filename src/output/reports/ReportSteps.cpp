/*
 * Carries the steps around a report's own content: running its worksheet writer, fitting its text
 * table to the paper and composing its title. The text steps leave the table width, margin and
 * automatic title in the view state for the code that writes the lines. A false result from
 * fitReportTable means the caller has to stop before writing.
 */
#include "output/reports/ReportSteps.h"

#include "core/ExcelHelpers.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/Titles.h"
#include "platform/Errors.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <cmath>

using namespace Module1;

namespace output {

void writeReportSheet(const QString& reportName, const std::function<void()>& write)
{
    // A started export is busy (gExcelBusy 1) until it is saved or ended.
    if (!StartExcel())
        return;
    // Just the platform's own runtime error is handled here; another exception passes on to the
    // caller without the export being ended.
    try {
        write();
    } catch (const platform::RuntimeError&) {
        EndFailedExcelExport();
        ShowError(QStringLiteral("　　写") + reportName + QStringLiteral("的工作表时出错，导出没有完成。"));
    }
}

bool fitReportTable(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int width)
{
    v.mTableWidthChars = width;
    // Wider than the paper: the view runs again in a smaller body font.
    if (askForFittingFont(s, v, 0))
        return false;
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return false;
    const int scroll = v.mTableWidthChars * 100;
    // A table of 60 characters gives a range of 6000 and a page of 2000.
    w.setHScroll(scroll, static_cast<int>(std::lround(scroll / 3.0)));
    return true;
}

int reportTitleIndent(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& word)
{
    // The word is appended after Xsbt has composed the title; the other way round it would be
    // lost.
    Xsbt(src, s, v);
    v.mAutoTitle += word;
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(
            (s.OptXxm == 0 ? platform::TrimRight(src.model.gSchoolShortName) : src.model.gSchoolFullName)
            + v.mAutoTitle);
    // Half of the free width goes in front, with 0.5 added to round: ratio 0.5, paper 60 and a
    // title of 21 characters give (30 - 21) / 2 + 0.5 = 5.
    const double free
        = (v.mBodyToTitleRatio * v.mPaperWidthChars - static_cast<double>(s.TxtBtnr.size())) / 2 + 0.5;
    return static_cast<int>(platform::Int(free));
}

int reportTitleIndent(const PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& word)
{
    return reportTitleIndent(programTableSource(), s, v, w, word);
}

} // namespace output
