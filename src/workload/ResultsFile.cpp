/*
 * Writes the workload results as a sequence of text fields and reads them back. Most fields have
 * no key: the reader skips the labels unchecked and goes by position, so ResultsFileLines and
 * ReadResultsLines must change in step. The two counts near the top tell the reader how many rows
 * and cells follow. ReadResultsFile first sorts out files that cannot be read or are UTF-8, then
 * hands the lines on.
 */
#include "workload/ResultsFile.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"

using namespace Module1;

namespace workload {
namespace {

const QString kHeaderTail
    = QStringLiteral("版工作量及津贴文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）");
const QString kDamaged = QStringLiteral("工作量及津贴文件没有内容或内容有错！");
constexpr int kHeadTeacherField = 6; // the seventh cell carries "班主任" in the file
// Bounds the count taken from the file before it sets the width of the rows to be read.
constexpr int kMaxHeads = 500;

QString field(const QString& text)
{
    return platform::GbkTextWriter::textField(text);
}

} // namespace

QStringList ResultsFileLines(const WorkloadResults& r)
{
    QStringList lines;
    lines << QStringLiteral("'Kelvora") + gVersionText + kHeaderTail << r.date
          << QStringLiteral("'参与统计的人数：")
          << platform::GbkTextWriter::numberField(qsizetype(r.rows.size())) << QStringLiteral("'课头最大值：")
          << platform::GbkTextWriter::numberField(r.maxCourseHeads)
          << QStringLiteral("'各教师的工作量分和津贴：");
    for (const QStringList& row : r.rows) {
        QStringList cells;
        for (int c = 0; c < r.maxCourseHeads + 7; ++c) {
            // value(c) gives an empty cell where a row is short, so each row has the M + 7 fields
            // the reader counts on.
            QString cell = row.value(c);
            // "2" is written as "2班主任"; the reader chops the same three characters again. An empty
            // cell stays empty on both ways.
            if (c == kHeadTeacherField && !cell.isEmpty())
                cell += QStringLiteral("班主任");
            cells << field(cell);
        }
        lines << cells.join(QLatin1Char(','));
    }
    // The label before the chosen amount is data, not decoration: the reader learns from it which
    // of the two methods was in use.
    lines << QStringLiteral("'全校分：") << field(r.schoolPoints) << QStringLiteral("'津贴保留小数位数：")
          << r.decimals << (r.plannedTotal ? QStringLiteral("全校预定总津贴") : QStringLiteral("每一分津贴"))
          << field(r.plannedTotal ? r.plannedTotalText : r.valuePerPoint) << QStringLiteral("全校实际总津贴")
          << field(r.actualTotal) << QStringLiteral("'每分津贴：") << field(r.valuePerPoint);
    return lines;
}

ResultsRead ReadResultsLines(const QStringList& lines, WorkloadResults& r)
{
    platform::FieldReader in(lines);
    bool damaged = false;
    try {
        in.readText();
        r.date = in.readText();
        in.readText();
        const int rows = in.readInt();
        in.readText();
        const int heads = in.readInt();
        // Impossible counts are thrown as the reader's own kind of error, so they share the damage
        // path of the catch below.
        if (rows < 0 || heads < 0 || heads > kMaxHeads)
            throw platform::RuntimeError(platform::kInputPastEnd);
        // One row per teacher: no more than the school can have.
        if (rows > kMaxTeachers) {
            // Returns at once because this message replaces the general one at the end. Until here
            // only the date in r has changed.
            ShowError(kDamaged + QStringLiteral("\n　　参与统计的人数为") + QString::number(rows)
                + QStringLiteral("，最多") + QString::number(kMaxTeachers) + QStringLiteral("人。"));
            return ResultsRead::Damaged;
        }
        r.maxCourseHeads = heads;
        r.rows.clear();
        in.readText();
        for (int i = 0; i < rows; ++i) {
            // The row joins r before its cells are read, so a row broken off half-way keeps the
            // cells it got.
            r.rows.emplace_back();
            QStringList& row = r.rows.back();
            for (int c = 0; c < heads + 7; ++c) {
                QString cell = in.readText();
                if (c == kHeadTeacherField && !cell.isEmpty())
                    cell.chop(3);
                row << cell;
            }
        }
        in.readText();
        r.schoolPoints = in.readText();
        in.readText();
        r.decimals = in.readText();
        bool number = false;
        const int d = r.decimals.trimmed().toInt(&number);
        // A bad value, such as "3", does not stop the reading: "2" is put in, the remaining fields
        // are still read, and the damage is reported at the end.
        if (!number || d < 0 || d > 2) {
            r.decimals = QStringLiteral("2");
            damaged = true;
        }
        const QString method = in.readText();
        // Two labels stand for the planned total; another text means the value per point. In that
        // case valuePerPoint is read here and again from the last field, which wins.
        r.plannedTotal = method == u"全校预定总津贴" || method == u"全校津贴";
        (r.plannedTotal ? r.plannedTotalText : r.valuePerPoint) = in.readText();
        in.readText();
        r.actualTotal = in.readText();
        in.readText();
        r.valuePerPoint = in.readText();
    } catch (const platform::RuntimeError&) {
        damaged = true;
    }
    if (damaged) {
        ShowError(kDamaged);
        return ResultsRead::Damaged;
    }
    return ResultsRead::Read;
}

ResultsRead ReadResultsFile(const QString& path, WorkloadResults& r)
{
    QStringList lines;
    // A file that cannot be read returns silently before the encoding is looked at, and r is
    // untouched in both cases.
    if (path.isEmpty() || !platform::readGbkLines(path, lines))
        return ResultsRead::Missing;
    if (platform::gbk::isUtf8File(path)) {
        ShowError(platform::gbk::utf8FileMessage(QStringLiteral("工作量及津贴文件"), path));
        return ResultsRead::Damaged;
    }
    return ReadResultsLines(lines, r);
}

} // namespace workload
