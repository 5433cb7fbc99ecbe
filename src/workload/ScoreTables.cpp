/*
 * Builds the course and teacher score tables from the model's names, converts the course table
 * between its two units, and writes and reads the score file. LayOutScoreTables has to run first,
 * since filling and reading go through rows that exist. The course cells and pointsPerPeriod
 * belong together: ConvertCourseUnit changes both, while FillCourseDefaults writes cells without
 * looking at the flag. A file holds one table, and ReadScoreLines tells which from its header.
 */
#include "workload/ScoreTables.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <cmath>

using namespace Module1;

namespace workload {
namespace {

// ReadScoreLines knows a course file by the two characters after "版", so this beginning is part of
// the format.
const QString kCourseHeaderTail
    = QStringLiteral("版课程及其分值文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）");
const QString kTeacherHeaderTail
    = QStringLiteral("版教师及其分值文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）");
// The reader compares the unit lines whole; a text that matches neither leaves the unit as it is.
const QString kPeriodsUnitLine = QStringLiteral("每10分的节数：");
const QString kPointsUnitLine = QStringLiteral("每一节的分数：");
const QString kExtraPerHeadLabel = QStringLiteral("'每多一课头增加分：");
const QString kHeadTeacherLabel = QStringLiteral("'班主任增加分：");

struct DefaultRow {
    const char16_t* names; // two-character name beginnings, one after another
    const char16_t* primary;
    const char16_t* secondary;
};

// The scores are periods per 10 points, so "12" is worth 0.833 a period. Each names text must hold
// whole pairs, as the lookup steps through it by two.
const DefaultRow kDefaults[] = {
    { u"语文数学", u"12", u"10" },
    { u"英语", u"14", u"10" },
    { u"思品社会自然", u"14", u"12" },
    { u"物理化学政治科学", u"14", u"12" },
    { u"生物历史地理", u"14", u"14" },
    { u"劳技信息电脑", u"16", u"14" },
    { u"劳动说话", u"16", u"12" },
    { u"体育音乐美术", u"16", u"16" },
    { u"艺术保健写字", u"14", u"16" },
    { u"体活", u"20", u"20" },
    { u"自习娱活科活课活", u"30", u"30" },
    { u"自修", u"14", u"30" },
};

// The number of cells in a course row, with code, name and short name, not the number of grades.
int gradeColumns()
{
    return gGradeCount + 3;
}

// The date of a score or results file as the window shows it: "-" read as "/", written YYYY/MM/DD.
QString fileDate(QString text)
{
    // The slashes go in before the date is parsed, so a text that gives no date is still returned
    // with them.
    text.replace(QLatin1Char('-'), QLatin1Char('/'));
    try {
        const QString slashed = DateTextSlashed(text);
        return slashed.isEmpty() ? text : slashed;
    } catch (const platform::RuntimeError&) {
        return text;
    }
}

QString joinedRow(const QStringList& cells)
{
    QStringList out;
    for (const QString& c : cells)
        out << platform::GbkTextWriter::textField(c);
    return out.join(QLatin1Char(','));
}

} // namespace

QStringList CourseScoreHeadings()
{
    QStringList h { QStringLiteral("代码"), QStringLiteral("课　　　　　　　程"), QStringLiteral("简称") };
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        // DefaultCourseScore takes a heading that begins with a full-width blank as primary, so an
        // unnamed grade gets the primary defaults.
        if (gGradeNames[g].isEmpty())
            gGradeNames[g] = QStringLiteral("　　");
        h << gGradeNames[g];
    }
    return h;
}

QString DefaultCourseScore(const QString& courseName, const QString& gradeHeading)
{
    // An empty heading gives a null character, which matches none of the primary signs and so
    // counts as secondary.
    const QChar first = gradeHeading.isEmpty() ? QChar() : gradeHeading.at(0);
    const bool primary = first == u'小' || first == u'幼' || first == platform::kFullBlank;
    const QString start = courseName.left(2);
    if (start.size() == 2)
        for (const DefaultRow& row : kDefaults) {
            const QString names = QString::fromUtf16(row.names);
            // Stepping by two keeps a match on name boundaries: "文数" is not found in "语文数学".
            for (int i = 0; i + 1 < names.size(); i += 2)
                if (names.mid(i, 2) == start)
                    return QString::fromUtf16(primary ? row.primary : row.secondary);
        }
    // Names shorter than two characters and names not in the table end here.
    return primary ? QStringLiteral("14") : QStringLiteral("12");
}

void LayOutScoreTables(ScoreTables& t)
{
    const QStringList headings = CourseScoreHeadings();
    // gCourseCount is one more than the last course number, so it also makes room for row 0; the
    // maximum keeps that heading row when there are no courses.
    t.course.assign(size_t(std::max(1, gCourseCount)), QStringList());
    t.course[0] = headings;
    for (int k = 1; k < gCourseCount; ++k) {
        QStringList row;
        row << platform::Code(k, 3) << gCourseNames[k] << gCourseShortNames[k];
        // Rows are filled up to the width of the headings, because FillCourseDefaults sets
        // existing cells and adds none.
        while (row.size() < headings.size())
            row << QString();
        t.course[size_t(k)] = row;
    }
    FillCourseDefaults(t);
    FillTeacherDefaults(t);
}

// The cells go in as periods per 10 points and pointsPerPeriod is not touched; a caller with the
// flag on has to convert afterwards, as RestoreDefaults does. The names come from the model by row
// number, so the table must be laid out for the current courses.
void FillCourseDefaults(ScoreTables& t)
{
    for (int k = 1; k < int(t.course.size()); ++k)
        for (int c = 3; c < gradeColumns() && c < t.course[size_t(k)].size(); ++c)
            t.course[size_t(k)][c] = DefaultCourseScore(gCourseNames[k], t.course[0].value(c));
}

void FillTeacherDefaults(ScoreTables& t)
{
    // One more than the teachers, as row 0 holds the headings and row i teacher i.
    t.teacher.assign(size_t(gTeacherCount + 1), QStringList());
    t.teacher[0]
        = QStringList { QStringLiteral("代码"), QStringLiteral("教　　　　师"), QStringLiteral("分　值") };
    for (int i = 1; i <= gTeacherCount; ++i)
        t.teacher[size_t(i)]
            = QStringList { platform::Code(i, 3), gTeacherNames(0, i), QStringLiteral("10") };
}

void RestoreDefaults(ScoreTables& t)
{
    if (t.teacherMode) {
        FillTeacherDefaults(t);
        return;
    }
    FillCourseDefaults(t);
    if (t.pointsPerPeriod) {
        // The new defaults are in periods, so the flag is first set to match them. Otherwise
        // ConvertCourseUnit would see no change and return, and a "12" would count as 12 points
        // per period.
        t.pointsPerPeriod = false;
        ConvertCourseUnit(t, true);
    }
}

QString ToPointsPerPeriod(const QString& cell)
{
    const double v = platform::Val(cell);
    if (!(v > 0))
        return {};
    // Rounds to thousandths: 10000 / 12 is 833.33, which becomes 833 and then 0.833.
    QString text = NumberText(std::floor(10000.0 / v + 0.5) / 1000.0);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

QString ToPeriodsPerTenPoints(const QString& cell)
{
    const double v = platform::Val(cell);
    if (!(v > 0))
        return {};
    // Rounds to whole periods, which brings 0.833 back to 12 but not each entry: 12.5 becomes 0.8
    // and returns as 13.
    return NumberText(std::floor(10.0 / v + 0.5));
}

void ConvertCourseUnit(ScoreTables& t, bool pointsPerPeriod)
{
    // Stops a second conversion to the same unit, which would turn 12 into 0.833 and then into
    // 12.005.
    if (t.pointsPerPeriod == pointsPerPeriod)
        return;
    t.pointsPerPeriod = pointsPerPeriod;
    // Starts behind the heading row and the three leading cells, which hold no scores.
    for (int k = 1; k < int(t.course.size()); ++k)
        for (int c = 3; c < t.course[size_t(k)].size(); ++c) {
            QString& cell = t.course[size_t(k)][c];
            cell = pointsPerPeriod ? ToPointsPerPeriod(cell) : ToPeriodsPerTenPoints(cell);
        }
}

QStringList ScoreFileLines(const ScoreTables& t)
{
    QStringList lines;
    const QString head = QStringLiteral("'Kelvora") + gVersionText;
    if (t.teacherMode) {
        lines << head + kTeacherHeaderTail << t.date;
        for (int i = 1; i < int(t.teacher.size()); ++i)
            lines << joinedRow(t.teacher[size_t(i)]);
        return lines;
    }
    // The course file alone carries a unit line and the two extra boxes; the teacher file is date
    // and rows. ReadScoreLines expects this order.
    lines << head + kCourseHeaderTail << t.date << (t.pointsPerPeriod ? kPointsUnitLine : kPeriodsUnitLine);
    for (int k = 1; k < int(t.course.size()); ++k)
        lines << joinedRow(t.course[size_t(k)]);
    lines << kExtraPerHeadLabel << platform::GbkTextWriter::textField(t.extraPerHead) << kHeadTeacherLabel
          << platform::GbkTextWriter::textField(t.headTeacherExtra);
    return lines;
}

ScoreFileRead ReadScoreLines(const QStringList& lines, ScoreTables& t)
{
    platform::FieldReader in(lines);
    try {
        const QString header = in.readText();
        gFileVersion = VersionFromHeader(header);
        const int mark = header.indexOf(u'版');
        // A header without "版" or without "课程" after it is read as a teacher file.
        const bool courseFile = mark >= 0 && header.mid(mark + 1, 2) == u"课程";
        t.date = fileDate(in.readText());
        if (courseFile) {
            // The conversion sets the flag for the cells about to come in. It also converts the
            // present cells, so rows the file does not reach stay in the same unit as those read.
            const QString unit = in.readText();
            if (unit == kPeriodsUnitLine)
                ConvertCourseUnit(t, false);
            else if (unit == kPointsUnitLine)
                ConvertCourseUnit(t, true);
            for (int k = 1; k < gCourseCount && k < int(t.course.size()); ++k)
                for (int c = 0; c < gradeColumns(); ++c) {
                    QString item = in.readText();
                    // A file from before the short names grew to two characters keeps the current ones.
                    if (c == 2 && item.size() == 1 && gCourseShortNameLength == 2 && gCourseNameWidth > 2)
                        item = gCourseShortNames[k];
                    QStringList& row = t.course[size_t(k)];
                    while (row.size() <= c)
                        row << QString();
                    row[c] = item;
                }
            // Rows of courses removed since the file was written end at the first label.
            while (!in.readText().startsWith(QLatin1Char('\'')))
                ;
            // The loop above has consumed the label as well, so the next field is the value
            // itself.
            const QString extra = in.readText();
            t.extraPerHead = extra.isEmpty() ? QStringLiteral("0") : extra;
            in.readText();
            t.headTeacherExtra = in.readText();
        } else {
            for (int i = 1; i <= gTeacherCount && i < int(t.teacher.size()); ++i)
                for (int c = 0; c < 3; ++c) {
                    QStringList& row = t.teacher[size_t(i)];
                    while (row.size() <= c)
                        row << QString();
                    row[c] = in.readText();
                }
            // The mode switches after the last row, so a teacher file that breaks off leaves it as
            // it was, and the message below follows that earlier mode.
            t.teacherMode = true;
        }
    } catch (const platform::RuntimeError&) {
        ShowError(t.teacherMode ? QStringLiteral("教师及其分值文件没有内容或内容有错！")
                                : QStringLiteral("课程（或教师）及其分值文件没有内容或内容有错！"));
        return ScoreFileRead::Damaged;
    }
    return ScoreFileRead::Read;
}

ScoreFileRead ReadScoreFile(const QString& path, ScoreTables& t)
{
    QStringList lines;
    // An empty path or an unreadable file returns before the tables are touched; the UTF-8 test
    // comes after it and does report.
    if (path.isEmpty() || !platform::readGbkLines(path, lines))
        return ScoreFileRead::Missing;
    if (platform::gbk::isUtf8File(path)) {
        ShowError(platform::gbk::utf8FileMessage(QStringLiteral("课程（或教师）及其分值文件"), path));
        return ScoreFileRead::Damaged;
    }
    return ReadScoreLines(lines, t);
}

} // namespace workload
