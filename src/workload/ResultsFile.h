#pragma once
// The workload and allowance file <base>_Gzljt.txt: the workload table's rows with their course heads,
// points and allowances, the school totals and the allowance settings.
#include <QString>
#include <QStringList>
#include <vector>

namespace workload {

struct WorkloadResults {
    QString date;
    int maxCourseHeads = 0; // M: the table has M + 7 columns
    std::vector<QStringList> rows; // the table's rows 1..N, M + 7 cells each
    QString schoolPoints; // "全校总工作量分"
    QString decimals = QStringLiteral("2");
    bool plannedTotal = true; // "全校预定总津贴数" chosen; else "每一分津贴数"
    QString plannedTotalText; // TxtYdzjt
    QString actualTotal; // "全校实际总津贴数(元)"
    QString valuePerPoint; // TxtFjt
};

// The lines of the file (Bcnr2).
QStringList ResultsFileLines(const WorkloadResults& r);

enum class ResultsRead { Missing, Read, Damaged };
// Reads the file: what was read before a damage stays in r, and the damage has been reported. A missing
// file changes nothing and says nothing. A decimals value outside 0..2 is taken as 2 and reported. More
// rows than the school has teachers (998) is damage, reported with that bound, as is a UTF-8 file (nothing
// of it is read).
ResultsRead ReadResultsFile(const QString& path, WorkloadResults& r);
ResultsRead ReadResultsLines(const QStringList& lines, WorkloadResults& r);

} // namespace workload
