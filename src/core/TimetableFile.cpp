#include "core/TimetableFile.h"

#include "core/Backups.h"
#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Module1 {

using platform::Code;
using platform::Mid;
using platform::RuntimeError;
using platform::ValInt;

namespace {

using platform::kCrLf;
constexpr int kHintCategories = 9; // 0..7 the repairs of single cells, 8 lessons of unfinished classes
constexpr int kDroppedLessonsHint = 8;

// Damage that stops the read: what was expected at the line.
struct Damage {
    int line;
    QString what;
};

bool sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Overwrites characters in place from the 1-based start, never lengthening the text (a cell code keeps
// its width).
void setMid(QString& t, int start, const QString& with)
{
    const int n = std::min<int>(with.size(), std::max<int>(0, t.size() - (start - 1)));
    if (n > 0)
        t.replace(start - 1, n, with.left(n));
}

// Val of the characters start..start+2 (1-based) of a cell: the common case of three digits directly.
int codeAt(const QString& t, int start)
{
    if (t.size() >= start + 2) {
        const QChar* s = t.constData() + start - 1;
        if (s[0].isDigit() && s[1].isDigit() && s[2].isDigit() && s[0].unicode() < 128 && s[1].unicode() < 128
            && s[2].unicode() < 128)
            return (s[0].unicode() - '0') * 100 + (s[1].unicode() - '0') * 10 + (s[2].unicode() - '0');
    }
    return ValInt(Mid(t, start, 3));
}

// The kind digit: the last character of the cell's code (the cell without the "*" that join consecutive
// periods), compared as a character.
QChar cellKind(const QString& t)
{
    if (t.isEmpty())
        return {};
    return t.endsWith(QLatin1Char('*')) ? t.at(std::min<qsizetype>(t.size(), 10) - 1) : t.back();
}

// The lines of the file, taken one at a time.
class LineCursor {
public:
    explicit LineCursor(const QStringList& lines)
        : m_lines(lines)
    {
    }
    QString take()
    {
        if (m_next >= m_lines.size())
            throw RuntimeError(platform::kInputPastEnd);
        return m_lines.at(m_next++);
    }
    // 1-based number of the line taken last.
    int line() const { return m_next; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    // The lines not taken yet.
    QStringList rest() const { return m_lines.mid(m_next); }
    bool onlyBlankLinesLeft() const
    {
        for (qsizetype i = m_next; i < m_lines.size(); ++i)
            if (!m_lines.at(i).trimmed().isEmpty())
                return false;
        return true;
    }

private:
    const QStringList& m_lines;
    qsizetype m_next = 0;
};

// The first field of a line by the rules of the data files (leading blanks skipped, trailing dropped).
QString firstField(const QString& line)
{
    if (line.isEmpty()
        || (line.front().isDigit() && !line.contains(QLatin1Char(',')) && !line.endsWith(QLatin1Char(' '))))
        return line;
    return platform::FieldReader::splitFields(line).value(0);
}

class TimetableReader {
public:
    TimetableReader(const QStringList& lines, const QString& path)
        : m_in(lines)
        , m_path(path)
        , m_upgradeMode(gOperationMode == QStringLiteral("升级"))
        , m_placingMode(gOperationMode == QStringLiteral("人师") || gOperationMode == QStringLiteral("人班")
              || gOperationMode == QStringLiteral("人室"))
    {
    }

    // Reads the whole file: Loaded, or WrongKind or Refused after the message.
    TimetableLoadStatus read()
    {
        if (!readHeader())
            return TimetableLoadStatus::WrongKind;
        if (!readCounts())
            return TimetableLoadStatus::Refused;
        expectLabel(m_in.take()); // the legend
        walkClasses();
        return TimetableLoadStatus::Loaded;
    }

    int line() const { return m_in.line(); }

    QString problem;

    // Cells the read deleted or changed (a code past its count, a room in a school without rooms, a teacher
    // other than the class data's): what memory then holds differs from the file.
    int repairedCells() const
    {
        int n = 0;
        for (int k : m_repairCounts)
            n += k;
        return n;
    }

    // What the repairs did, each kind with its number of cells, in the user's words; "" without repairs.
    QString repairText() const
    {
        // Courses past the count (categories 2 and 3) are one kind for the user.
        const int counts[] = { m_repairCounts[0], m_repairCounts[1], m_repairCounts[2] + m_repairCounts[3],
            m_repairCounts[4], m_repairCounts[5], m_repairCounts[6], m_repairCounts[7] };
        static const char16_t* const kinds[] = {
            u"节统一课在全校无统一课时已在内存中删除",
            u"节统一课的统一课号大于全校统一课次数，已在内存中删除",
            u"节课的课程号大于全校课程数，已在内存中删除",
            u"节课的教师号大于全校教师数，已在内存中删除",
            u"节课的教室号大于全校教室数，已在内存中删除",
            u"节课有教室但全校教室数为0，已在内存中改为无教室",
            u"节课的教师和班级数据中的不同，已在内存中改为班级数据中的教师",
        };
        QStringList parts;
        for (std::size_t k = 0; k < std::size(counts); ++k)
            if (counts[k] > 0)
                parts << QStringLiteral("有") + NumberText(counts[k]) + QString::fromUtf16(kinds[k]);
        return parts.join(QStringLiteral("；"));
    }

    QString joinedHints() const
    {
        QString all;
        for (const QString& h : m_hints)
            all += h;
        return all;
    }

private:
    bool readHeader()
    {
        const QString header = m_in.take();
        const int mark = header.indexOf(QStringLiteral("版"));
        const QString kind = mark < 0 ? QString() : header.mid(mark + 1);
        for (const char16_t* word : { u"教师姓名文件", u"全校条件文件", u"班级数据文件" }) {
            const QString w = QString::fromUtf16(word);
            if (kind.startsWith(w)) {
                problem = QStringLiteral("　　课表文件") + m_path + QStringLiteral("里面装的是") + w
                    + QStringLiteral(
                        "内容，错误！在此按“确定”按钮后，自动进入“排课调课”模块，然后按“还原”按钮。");
                ShowError(problem);
                return false;
            }
        }
        gFileVersion = VersionFromHeader(header);
        return true;
    }

    bool readCounts()
    {
        expectLabel(m_in.take());
        gTimetableFileDays = number(m_in.take(), 1, kMaxTimetableDays);
        expectLabel(m_in.take());
        gTimetableFilePeriods = number(m_in.take(), 1, kMaxPeriodIndex);
        if (gOperationMode == QStringLiteral("合并正课补课课表")) {
            gDaysPerWeek = std::max(gDaysPerWeek, gTimetableFileDays);
            gPeriodsPerDay = std::max(gPeriodsPerDay, gTimetableFilePeriods);
        } else if (gOperationMode == QStringLiteral("比较课表")) {
            if (gTimetableFileDays != gDaysPerWeek)
                problem = QStringLiteral("两课表文件的每周天数不同，不能比较！");
            else if (gTimetableFilePeriods > gPeriodsPerDay)
                problem = QStringLiteral("两课表文件的每天节数不同，不能比较！");
            if (!problem.isEmpty()) {
                ShowError(problem);
                return false;
            }
        } else if (gOperationMode == QStringLiteral("合并其他年级课表")) {
            problem = mergeRefusal();
            if (!problem.isEmpty()) {
                ShowError(problem);
                return false;
            }
        } else if (gOperationMode != QStringLiteral("班级设置")) {
            askAboutDifferentCounts();
        }
        return true;
    }

    // Another school's or another week's timetable file does not merge into this school's: its days and
    // periods and every class's grade code are looked at before any class is read, so that a refused file
    // changes nothing. "" when the file fits.
    QString mergeRefusal() const
    {
        QString q;
        if (gTimetableFileDays != gDaysPerWeek)
            q += QStringLiteral("　　全校排课条件文件的每周天数是") + NumberText(gDaysPerWeek)
                + QStringLiteral("，而课表文件的每周天数是") + NumberText(gTimetableFileDays)
                + QStringLiteral("，二者矛盾！");
        if (gTimetableFilePeriods != gPeriodsPerDay)
            q += QStringLiteral("　　全校排课条件文件的每天节数是") + NumberText(gPeriodsPerDay)
                + QStringLiteral("，而课表文件的每天节数是") + NumberText(gTimetableFilePeriods)
                + QStringLiteral("，二者矛盾！");
        if (!q.isEmpty())
            return q + QStringLiteral("不能合并课表文件") + m_path + QStringLiteral("！");
        for (const QString& line : m_in.rest()) {
            const QString label = platform::FieldReader::splitFields(line).value(0);
            if (!classLabelForm().match(label).hasMatch())
                continue;
            if (const int g = ValInt(label.left(2)); g < gFirstGrade || g > gLastGrade)
                return gradeOutsideText(label, g) + QStringLiteral("不能合并这个课表文件！");
        }
        return {};
    }

    static const QRegularExpression& classLabelForm()
    {
        static const QRegularExpression form(QStringLiteral("^\\d\\d年级\\d\\d班$"));
        return form;
    }

    QString gradeOutsideText(const QString& label, int g) const
    {
        return QStringLiteral("　　课表文件") + m_path + QStringLiteral("中") + label
            + QStringLiteral("的年级代码") + NumberText(g)
            + QStringLiteral("超出了全校条件模块设定的年级代码范围（") + NumberText(gFirstGrade)
            + QStringLiteral("～") + NumberText(gLastGrade) + QStringLiteral("）！");
    }

    void askAboutDifferentCounts()
    {
        const bool days = gTimetableFileDays != gDaysPerWeek;
        const bool periods = gTimetableFilePeriods != gPeriodsPerDay;
        if (!days && !periods)
            return;
        QString q;
        if (days)
            q += QStringLiteral("　　全校排课条件文件的每周天数是") + NumberText(gDaysPerWeek)
                + QStringLiteral("，而课表文件的每周天数是") + NumberText(gTimetableFileDays)
                + QStringLiteral("，二者矛盾！");
        if (periods)
            q += QStringLiteral("　　全校排课条件文件的每天节数是") + NumberText(gPeriodsPerDay)
                + QStringLiteral("，而课表文件的每天节数是") + NumberText(gTimetableFilePeriods)
                + QStringLiteral("，二者矛盾！");
        q += QStringLiteral("可能是因为您在开始排课后又回过头来在全校条件里修改了每周天数或每天节数。");
        q += QStringLiteral("如果希望按全校条件文件的数据（每周") + NumberText(gDaysPerWeek)
            + QStringLiteral("天，每天") + NumberText(gPeriodsPerDay)
            + QStringLiteral(
                "节）继续排课，请按“是”，然后请修改各班的排课数据，使“未确定的节数”为0，再继续排课；"
                "如果希望程序中止运行，请按“否”。");
        if (!AskYesNo(q))
            throw platform::ProgramEndRequested(q);
    }

    void walkClasses()
    {
        const int lastGrade = gLastGrade;
        for (int j = std::max(1, gFirstGrade); j <= lastGrade; ++j) {
            if (gClassesPerGrade[j] == 0)
                continue;
            int n = gClassesPerGrade[j];
            for (const QString& item : PackedItems(gGrownGradeList, 4)) {
                if (ValInt(item.left(2)) != j)
                    continue;
                const int former = ValInt(item.right(2));
                if (AskYesNo(QStringLiteral("您是否把") + gGradeNames[j] + QStringLiteral("年级的班级数由")
                        + NumberText(former) + QStringLiteral("改成了") + NumberText(gClassesPerGrade[j])
                        + QStringLiteral("？")))
                    n = former; // the file holds the former classes of the grade only
                break;
            }
            int end = n;
            for (int k = 1; k <= end; ++k) {
                if (m_in.onlyBlankLinesLeft())
                    return; // a file with fewer classes than the school ends here
                if (!readClassBlock(j, k, n, end)) {
                    --k; // a passed-over block takes no place of this grade
                    continue;
                }
                if (k == n)
                    break;
            }
        }
    }

    // One class block; the walk is realigned to the file when the file holds fewer classes of a grade.
    // False when the block was a surplus class of a lower grade and was passed over.
    bool readClassBlock(int& j, int& k, int& n, int& end)
    {
        const QString labelLine = m_in.take();
        const QString label = platform::FieldReader::splitFields(labelLine).value(0);
        if (!classLabelForm().match(label).hasMatch())
            throw Damage { m_in.line(),
                QStringLiteral("“") + labelLine
                    + QStringLiteral("”应当是班级名称行（例如“07年级03班,初一3班”）") };
        const int g = ValInt(label.left(2));
        if (g < gFirstGrade || g > gLastGrade) {
            const QString text = gradeOutsideText(label, g)
                + QStringLiteral("系统无法继续运行！请把《Kelvora》在文件夹") + gFileBasePath
                + QStringLiteral("自动产生的几个数据文件（.dat、_Rm.txt、_Qxsz.txt、_Bjsz.txt、_Kb."
                                 "txt，不要备份文件）传给")
                + gSupportContact + QStringLiteral("，寻求帮助。");
            ShowError(text);
            throw platform::ProgramEndRequested(text);
        }
        const bool upgrading = gUpgradeInProgress == 1;
        const int i = upgrading ? NextSchoolYearGrade(g) : g;
        const int c = ValInt(Mid(label, 5, 2));
        gClassScheduled.redimPreserve({ { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });

        if (j > i && !upgrading && k < c) {
            // A surplus class of a lower grade: passed over.
            m_in.take();
            forEachCell([](int, int, const QString&) {});
            return false;
        }
        if (!gSkippedGradeCodes.isEmpty() && !upgrading && IsGradeInUpgradeSkipList(i) == 1) {
            // A grade the user chose not to carry into the new school year: its timetable is emptied.
            m_in.take();
            gClassScheduled(i, c) = 0;
            forEachCell([&](int d, int p, const QString&) {
                if (p <= kMaxPeriodIndex) {
                    gClassTimetable(1, d, p, i, c).clear();
                    gClassTimetable(2, d, p, i, c).clear();
                }
            });
        } else {
            if (j <= i && !upgrading && k > c) {
                if (j != i)
                    end = gClassesPerGrade[i]; // the rest of that grade is read too
                j = i;
                n = gClassesPerGrade[i];
                k = c;
            }
            keepClass(i, c);
        }
        return true;
    }

    void keepClass(int i, int c)
    {
        int& scheduled = gClassScheduled(i, c);
        scheduled = number(m_in.take());
        if (gClassDataFinished(i, c) == 0 || gTimetableFileDays < gDaysPerWeek
            || gTimetableFilePeriods < gPeriodsPerDay)
            scheduled = 0;
        if (scheduled == 1)
            ++gScheduledClassCount;
        m_droppedLessons = 0;
        forEachCell([&](int d, int p, const QString& cell) {
            if (p > gPeriodsPerDay)
                return;
            const QString t = checkCell(cell, i, c, d, p);
            gClassTimetable(1, d, p, i, c) = t;
            gClassTimetable(2, d, p, i, c) = t;
        });
        if (m_droppedLessons > 0) {
            m_hints[kDroppedLessonsHint] += gClassNames(i, c)
                + QStringLiteral("的班级排课数据没有完成，课表文件中该班的") + NumberText(m_droppedLessons)
                + QStringLiteral("节课没有读入，保存课表前将自动备份课表文件。") + kCrLf;
            gTimetableDroppedLessonsPath = m_path;
        }
    }

    // Reads the file's days, each a day line and the file's periods, and hands every cell on.
    template <class F> void forEachCell(F&& onCell)
    {
        for (int d = gFirstWeekday; d < gFirstWeekday + gTimetableFileDays; ++d) {
            const QString dayLine = m_in.take();
            if (!dayLine.startsWith(QStringLiteral("星期")))
                throw Damage { m_in.line(),
                    QStringLiteral("“") + dayLine + QStringLiteral("”应当是星期行（例如“星期 1 ”）") };
            for (int p = 1; p <= gTimetableFilePeriods; ++p)
                onCell(d, p, firstField(m_in.take()));
        }
    }

    QString courseName(const QString& t) const
    {
        const int course = ValInt(Mid(t, 1, 3));
        if (course < 0 || course > gCourseNames.ubound())
            return {};
        return platform::TrimRight(gCourseNames[course]);
    }

    // Checks one cell against the model: repairs it, empties it, or corrects its teacher, with a hint.
    QString checkCell(QString t, int i, int c, int d, int p)
    {
        if (!t.isEmpty() && !m_upgradeMode && gClassDataFinished(i, c) == 0) {
            ++m_droppedLessons;
            t.clear();
        }
        if (!t.isEmpty() && !(t.front() >= QLatin1Char('0') && t.front() <= QLatin1Char('9')))
            t.clear();
        if (t.size() == 7 && gRoomCount == 0)
            t.insert(6, QStringLiteral("000")); // a cell of an old version without a room
        if (!gTeacherReplacementList.isEmpty() && cellKind(t) < QLatin1Char('5')) {
            for (const QString& group : PackedItems(gTeacherReplacementList, 6))
                if (group.left(3) == Mid(t, 4, 3)) {
                    setMid(t, 4, group.right(3));
                    break;
                }
        }
        if (t.isEmpty()) {
            if (!m_placingMode)
                gClassScheduled(i, c) = 0; // a class with a free cell is not finished
            return t;
        }

        const auto where = [&] { return gClassNames(i, c) + DayPeriodText(d, p); };
        const QChar kind = cellKind(t);
        const bool unified = kind > QLatin1Char('4');
        const int course = codeAt(t, 1);
        const int teacher = codeAt(t, 4);
        const int room = codeAt(t, 7);
        const QString courseCount = NumberText(gCourseCount - 1);
        if (unified && gUnifiedLessonCount == 0) {
            repaired(0)
                += where() + courseName(t) + QStringLiteral("是统一课但全校无统一课，已自动改正。") + kCrLf;
            t.clear();
        } else if (unified && teacher > gUnifiedLessonCount) {
            repaired(1) += QStringLiteral("　　") + where() + courseName(t)
                + QStringLiteral("是统一课但该节的统一课号大于全校统一课次数，已自动改正。") + kCrLf;
            t.clear();
        } else if (unified && course > gCourseCount - 1) {
            repaired(2) += QStringLiteral("　　") + where() + QStringLiteral("的课程号") + Mid(t, 1, 3)
                + QStringLiteral("大于全校课程数") + courseCount + QStringLiteral("，已自动改正。") + kCrLf;
            t.clear();
        } else if (course > gCourseCount - 1) {
            repaired(3) += QStringLiteral("　　") + where() + QStringLiteral("的课程号") + Mid(t, 1, 3)
                + QStringLiteral("大于全校课程数") + courseCount + QStringLiteral("，已把该节删除。") + kCrLf;
            t.clear();
            gClassScheduled(i, c) = 0;
        } else if (!unified && teacher > gTeacherArrayBound) {
            repaired(4) += QStringLiteral("　　") + where() + courseName(t) + QStringLiteral("的教师号")
                + Mid(t, 4, 3) + QStringLiteral("大于全校教师数") + NumberText(gTeacherArrayBound)
                + QStringLiteral("！已把该节删除。") + kCrLf;
            t.clear();
            gClassScheduled(i, c) = 0;
        } else if (room > 0 && gRoomCount == 0) {
            // Before the room count test, which would otherwise delete every such lesson.
            repaired(6) += QStringLiteral("　　") + where() + courseName(t) + QStringLiteral("有教室")
                + Mid(t, 7, 3) + QStringLiteral("但全校教室数为0，已改为该节无教室。") + kCrLf;
            setMid(t, 7, QStringLiteral("000"));
        } else if (room > gRoomCount) {
            repaired(5) += QStringLiteral("　　") + where() + QStringLiteral("的教室号") + Mid(t, 7, 3)
                + QStringLiteral("大于全校教室数") + NumberText(gRoomCount)
                + QStringLiteral("，已把该节删除。") + kCrLf;
            t.clear();
            gClassScheduled(i, c) = 0;
        } else if (!m_placingMode && gDeletedTeacherCode == 0 && gClassSwapMode == 0
            && gUpgradeInProgress == 0 && !unified) {
            matchTeacherToClassData(t, i, c, course, teacher, where);
        }
        return t;
    }

    // A lesson whose teacher no row of its course names gets the teacher of the course's first row. A
    // course may have several rows with different teachers; a lesson of any of them is kept as it is.
    template <class Where>
    void matchTeacherToClassData(QString& t, int i, int c, int course, int teacher, const Where& where)
    {
        int rowTeacher = -1;
        for (int r = 1; r <= gClassCourseCount(i, c); ++r) {
            if (gClassCourseData(r, 1, i, c) != course)
                continue;
            if (gClassCourseData(r, 2, i, c) == teacher)
                return;
            if (rowTeacher < 0)
                rowTeacher = gClassCourseData(r, 2, i, c);
        }
        if (rowTeacher < 0)
            return;
        const QString name = teacher <= gTeacherNames.ubound(2) ? gTeacherNames(0, teacher) : QString();
        repaired(7) += where() + courseName(t) + QStringLiteral("的教师") + Code(teacher, 3) + name
            + QStringLiteral("和班级数据中的教师不同，已自动改正为班级数据中的教师。") + kCrLf;
        setMid(t, 4, Code(rowTeacher, 3));
    }

    void expectLabel(const QString& line)
    {
        if (!line.startsWith(QLatin1Char('\'')))
            throw Damage { m_in.line(),
                QStringLiteral("“") + line + QStringLiteral("”应当是以“'”开头的说明行") };
    }

    // The number a line begins with; outside lo..hi the file is damaged.
    int number(const QString& line, int lo = std::numeric_limits<int>::min(),
        int hi = std::numeric_limits<int>::max())
    {
        double v = 0;
        if (!platform::FieldReader::parseNumber(firstField(line), v))
            throw Damage { m_in.line(), QStringLiteral("“") + line + QStringLiteral("”应当是数字") };
        const std::optional<int> whole = platform::wholeNumberIn(v, lo, hi);
        if (!whole)
            throw Damage { m_in.line(),
                QStringLiteral("“") + line + QStringLiteral("”超出了允许的范围（") + NumberText(lo)
                    + QStringLiteral("～") + NumberText(hi) + QStringLiteral("）") };
        return *whole;
    }

    LineCursor m_in;
    QString m_path;
    bool m_upgradeMode;
    bool m_placingMode;
    QString m_hints[kHintCategories];
    int m_droppedLessons = 0;
    int m_repairCounts[kDroppedLessonsHint] {}; // the cells repaired, by hint category

    // The hint text of a repair of one cell, which is counted. A unified lesson's cell whose number the
    // conditions do not have is no loss while the unified lessons were edited since the conditions were
    // saved: their cells are then placed anew from memory.
    QString& repaired(int category)
    {
        if (!((category == 0 || category == 1) && gUnifiedChangedSinceSave))
            ++m_repairCounts[category];
        return m_hints[category];
    }
};

// After a teacher was deleted in the teacher-name step: lessons of that teacher lose their teacher and
// every larger code moves down by one. Unified lessons hold their number there and are left alone.
void renumberAfterTeacherDeletion()
{
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassTimetable.ubound(5); ++c)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    QString& t = gClassTimetable(1, d, p, g, c);
                    if (t.isEmpty() || ValInt(Mid(t, 10, 1)) >= 5)
                        continue;
                    const int teacher = codeAt(t, 4);
                    if (teacher > gDeletedTeacherCode)
                        setMid(t, 4, Code(teacher - 1, 3));
                    else if (teacher == gDeletedTeacherCode)
                        setMid(t, 4, QStringLiteral("000"));
                    else
                        continue;
                    gClassTimetable(2, d, p, g, c) = t;
                }
    gTimetableAdjustedOnLoad = 1;
}

QString damageMessage(const QString& path, const Damage& d)
{
    const QString keep = QStringLiteral(
        "为了不丢失数据，保存课表时将先询问，并先自动备份要覆盖的课表文件。也可以按“还原”按钮还原课表文件。");
    // A file that is empty or cannot be read at all: no line was read.
    if (d.line <= 0)
        return QStringLiteral("　　课表文件“") + path + QStringLiteral("”") + d.what
            + QStringLiteral("，没有读入任何课表。") + keep;
    return QStringLiteral("　　课表文件“") + path + QStringLiteral("”第") + NumberText(d.line)
        + QStringLiteral("行") + d.what
        + QStringLiteral("，文件已损坏！已读入该行以前的课表，其后的课表没有读入。") + keep;
}

// The file's head: what it is, the days and periods, and the legend of the scheduled flags.
QString timetableFileHead()
{
    using platform::GbkTextWriter;
    QString head = QStringLiteral("'") + QString::fromUtf16(kProductName) + gVersionText
        + QStringLiteral("版课表文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）") + kCrLf;
    head += QStringLiteral("'每周天数：") + kCrLf + GbkTextWriter::numberField(gDaysPerWeek) + kCrLf;
    head += QStringLiteral("'每天节数：") + kCrLf + GbkTextWriter::numberField(gPeriodsPerDay) + kCrLf;
    head += QStringLiteral("'各年级名称下面的") + GbkTextWriter::numberField(1)
        + QStringLiteral("表示该班级课表已排，") + GbkTextWriter::numberField(0)
        + QStringLiteral("表示该班级课表未排。") + kCrLf;
    return head;
}

// Appends the GBK bytes of the text: characters below 0x80 are their own bytes, and only text with other
// characters goes through the encoder (GBK encodes character by character, so pieces encoded apart make
// the bytes of the whole).
void appendGbkOfTimetableText(QByteArray& out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* to = out.data() + at;
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x80) {
            out.truncate(at);
            out += platform::gbk::encode(text.toString());
            return;
        }
        *to++ = char(ch.unicode());
    }
}

// The first line of a class's part of the file: grade, class and name.
QByteArray encodedClassNameLine(int g, int c)
{
    QByteArray out;
    appendGbkOfTimetableText(out,
        Code(g, 2) + QStringLiteral("年级") + Code(c, 2) + QStringLiteral("班,") + gClassNames(g, c) + kCrLf);
    return out;
}

// The bytes of a number field and its line end (" 5 \r\n", "-1 \r\n"): the field GbkTextWriter writes.
void appendNumberLine(QByteArray& out, long long n)
{
    // The lines of the small numbers a class's part holds (its flag, the weekdays), each made once.
    static std::array<QByteArray, 16> small;
    if (n >= 0 && n < qsizetype(small.size())) {
        QByteArray& line = small[std::size_t(n)];
        if (line.isEmpty())
            line = platform::GbkTextWriter::numberField(n).toLatin1() + "\r\n";
        out += line;
        return;
    }
    out += platform::GbkTextWriter::numberField(n).toLatin1();
    out += "\r\n";
}

// Appends the cell's line: its GBK bytes and CR LF.
void appendCellLine(QByteArray& out, const QString& cell)
{
    appendGbkOfTimetableText(out, cell);
    out += "\r\n";
}

// Appends the lines of `count` cells, `stride` cells apart from `first`, each ended by CR LF, when every
// character of them is below 0x80 (a cell's codes are digits): their bytes are the characters, written in
// one pass into room made once. False, with `out` as it was, when a cell holds another character.
bool appendAsciiCellLines(QByteArray& out, const QString* first, std::ptrdiff_t stride, qsizetype count)
{
    qsizetype bytes = 0;
    for (qsizetype p = 0; p < count; ++p)
        bytes += first[p * stride].size() + 2;
    const qsizetype at = out.size();
    out.resize(at + bytes);
    char* to = out.data() + at;
    for (qsizetype p = 0; p < count; ++p) {
        for (const QChar ch : first[p * stride]) {
            if (ch.unicode() >= 0x80) {
                out.truncate(at);
                return false;
            }
            *to++ = char(ch.unicode());
        }
        *to++ = '\r';
        *to++ = '\n';
    }
    return true;
}

// The rest of a class's part: its scheduled flag and its week, each line ended by CR LF. A day's cells are
// read through the located cell of its first period (the periods of the class lie one row of the school
// apart).
QByteArray encodedClassWeek(int g, int c)
{
    // The line "星期" and the weekday's number line of each weekday, each made once.
    static std::array<QByteArray, 16> dayLines;
    const qsizetype periods = std::max(0, gPeriodsPerDay);
    QByteArray out;
    out.reserve(qsizetype(gLastWeekday - gFirstWeekday + 1) * (16 + periods * 14) + 8);
    appendNumberLine(out, gClassScheduled(g, c));
    const auto& b = gClassTimetable.bounds();
    const std::ptrdiff_t periodStride = std::ptrdiff_t(b[3].size()) * std::ptrdiff_t(b[4].size());
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        if (d >= 0 && std::size_t(d) < dayLines.size()) {
            QByteArray& lines = dayLines[std::size_t(d)];
            if (lines.isEmpty()) {
                lines = platform::gbk::encode(QStringLiteral("星期"));
                appendNumberLine(lines, d);
            }
            out += lines;
        } else {
            out += platform::gbk::encode(QStringLiteral("星期"));
            appendNumberLine(out, d);
        }
        if (periods == 0)
            continue;
        const QString* first = &gClassTimetable(1, d, 1, g, c);
        if (!gClassTimetable.inBounds({ 1, d, gPeriodsPerDay, g, c })) {
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                appendCellLine(out, gClassTimetable(1, d, p, g, c));
        } else if (!appendAsciiCellLines(out, first, periodStride, periods)) {
            for (int p = 0; p < periods; ++p)
                appendCellLine(out, first[p * periodStride]);
        }
    }
    return out;
}

// The encoded parts of the file last written, one per grade and class of the timetable's bounds: a class
// whose name, scheduled flag and cells are the same again is not encoded again. GBK encodes character by
// character, so the parts put together are the whole file.
struct EncodedPart {
    int scheduled = 0;
    QString name;
    QByteArray nameLine; // the encoded first line, made from `name`
    QByteArray bytes; // the whole part; empty while it is to be encoded anew
};

struct EncodedFile {
    // The head's bytes and what they were made from: the version, the days and the periods.
    QString headVersion;
    int headDays = -1, headPeriods = -1;
    QByteArray headBytes;
    // The saved week, the timetable's bounds and the saved classes (grade by grade, from the first grade)
    // that the copies and the parts were taken with.
    int firstDay = 0, lastDay = -1, periods = 0;
    std::array<platform::Bounds, 5> bounds {};
    std::vector<int> classCounts;
    // Copies of the saved classes' cells of layer 1 over the saved week, in the timetable's own order (day,
    // period, grade, class), which share their text with the model's cells.
    std::vector<QString> cells;
    std::vector<EncodedPart> parts; // by grade and class, in the timetable's order
    // The pieces handed out by the last save: an entry that still shares its bytes with its part is
    // kept, so that a save after one class replaces one entry, not the whole list.
    QList<QByteArray> pieces;
};

EncodedFile& encodedFile()
{
    static EncodedFile file;
    return file;
}

// The path the last save wrote when it succeeded (its bytes are the encoded file's pieces); cleared as
// every save begins.
QString& lastSavedPath()
{
    static QString path;
    return path;
}

// True when the copy still holds the cell's text without reading it: copies that share their text are the
// same (a change of the model's cell, in place or by assignment, leaves it text of its own).
bool sameCellWithoutReading(const QString& copy, const QString& cell)
{
    return copy.size() == cell.size()
        && (copy.isEmpty() || (copy.isSharedWith(cell) && copy.constData() == cell.constData()));
}

// The storage's cell of the first saved grade's class 1 on the first day's period 1, and the distances
// between the cells of neighbouring classes, periods and days.
struct CellLayout {
    const QString* first = nullptr;
    std::ptrdiff_t classStride = 0, periodStride = 0, dayStride = 0;
    std::ptrdiff_t firstClass = 0; // the part of the first saved grade's class 1
    std::size_t perPeriod = 0; // the saved classes of the school
};

// Checks that the saved classes lie inside the timetable and that the copies and parts were taken with
// this week, these bounds and these classes; when they were not, the copies and parts start afresh (every
// part is encoded anew). False when a saved class lies outside the timetable: nothing is kept then (every
// class is encoded through the checked access).
bool keepLayout(EncodedFile& file, CellLayout& at)
{
    const auto& b = gClassTimetable.bounds();
    const int days = gLastWeekday - gFirstWeekday + 1;
    const int firstGrade = std::max(1, gFirstGrade);
    bool inside = !gClassTimetable.empty() && days >= 1 && gPeriodsPerDay >= 1 && firstGrade <= gLastGrade
        && gClassTimetable.inBounds({ 1, gFirstWeekday, 1, b[3].lo, b[4].lo })
        && gClassTimetable.inBounds({ 1, gLastWeekday, gPeriodsPerDay, b[3].lo, b[4].lo })
        && b[3].contains(firstGrade) && b[3].contains(gLastGrade);
    std::vector<int> counts;
    std::size_t perPeriod = 0;
    for (int g = firstGrade; inside && g <= gLastGrade; ++g) {
        const int n = std::max(0, gClassesPerGrade[g]);
        inside = n == 0 || (b[4].contains(1) && b[4].contains(n));
        counts.push_back(n);
        perPeriod += std::size_t(n);
    }
    if (!inside) {
        file.cells.clear();
        file.parts.clear();
        file.classCounts.clear();
        file.bounds = {};
        return false;
    }
    const std::size_t row = std::size_t(b[3].size()) * std::size_t(b[4].size());
    const std::size_t cells = std::size_t(days) * std::size_t(gPeriodsPerDay) * perPeriod;
    if (file.bounds != b || file.firstDay != gFirstWeekday || file.lastDay != gLastWeekday
        || file.periods != gPeriodsPerDay || file.classCounts != counts || file.cells.size() != cells
        || file.parts.size() != row) {
        file.bounds = b;
        file.firstDay = gFirstWeekday;
        file.lastDay = gLastWeekday;
        file.periods = gPeriodsPerDay;
        file.classCounts = counts;
        file.cells.assign(cells, QString());
        file.parts.assign(row, EncodedPart());
        file.pieces.clear();
    }
    at.classStride = b[4].size();
    at.periodStride = std::ptrdiff_t(row);
    at.dayStride = std::ptrdiff_t(b[2].size()) * at.periodStride;
    at.firstClass = (firstGrade - b[3].lo) * at.classStride + (1 - b[4].lo);
    at.first = &gClassTimetable(1, gFirstWeekday, 1, b[3].lo, b[4].lo) + at.firstClass;
    at.perPeriod = perPeriod;
    return true;
}

// Takes the model's cell into its copy; the part's bytes are dropped when the text differs.
void takeCell(QString& copy, const QString& cell, EncodedPart& part)
{
    if (std::memcmp(static_cast<const void*>(&copy), static_cast<const void*>(&cell), sizeof(QString)) == 0
        || sameCellWithoutReading(copy, cell))
        return;
    if (copy != cell)
        part.bytes.clear();
    copy = cell;
}

// Compares the saved classes' cells of layer 1 over the saved week with the copies of the last save, in
// the order the cells lie in the storage, and marks the parts of the classes whose cells changed; the
// copies take the model's cells. Most cells are passed over without reading their text.
void markChangedClasses(EncodedFile& file, const CellLayout& at)
{
    const int days = gLastWeekday - gFirstWeekday + 1;
    const std::vector<int>& counts = file.classCounts;
    QString* copy = file.cells.data();
    for (int d = 0; d < days; ++d)
        for (int p = 0; p < gPeriodsPerDay; ++p) {
            const QString* period = at.first + d * at.dayStride + p * at.periodStride;
            for (std::size_t gi = 0; gi < counts.size(); ++gi) {
                const QString* cell = period + std::ptrdiff_t(gi) * at.classStride;
                EncodedPart* part = file.parts.data() + at.firstClass + std::ptrdiff_t(gi) * at.classStride;
                // The grade's cells of the period lie side by side, as their copies do: when every copy
                // still is the cell itself (the same text at the same place, byte for byte), the whole
                // row is passed over at once.
                if (std::memcmp(static_cast<const void*>(copy), static_cast<const void*>(cell),
                        std::size_t(counts[gi]) * sizeof(QString))
                    == 0) {
                    copy += counts[gi];
                    continue;
                }
                for (int k = 0; k < counts[gi]; ++k, ++copy)
                    takeCell(*copy, cell[k], part[k]);
            }
        }
}

// The same for one saved class only.
void markChangedClass(EncodedFile& file, const CellLayout& at, int g, int c)
{
    const int firstGrade = std::max(1, gFirstGrade);
    std::size_t before = 0; // the saved classes ahead of it in a period's row of copies
    for (int k = firstGrade; k < g; ++k)
        before += std::size_t(file.classCounts[std::size_t(k - firstGrade)]);
    const std::ptrdiff_t offset = std::ptrdiff_t(g - firstGrade) * at.classStride + (c - 1);
    EncodedPart& part = file.parts[std::size_t(at.firstClass + offset)];
    const int days = gLastWeekday - gFirstWeekday + 1;
    QString* copy = file.cells.data() + before + std::size_t(c - 1);
    for (int d = 0; d < days; ++d)
        for (int p = 0; p < gPeriodsPerDay; ++p, copy += at.perPeriod)
            takeCell(*copy, at.first[d * at.dayStride + p * at.periodStride + offset], part);
}

// The part of the class, null when the class lies outside the parts kept.
EncodedPart* partOf(EncodedFile& file, int g, int c)
{
    const auto& b = file.bounds;
    if (file.parts.empty() || !b[3].contains(g) || !b[4].contains(c))
        return nullptr;
    return &file.parts[std::size_t(g - b[3].lo) * std::size_t(b[4].size()) + std::size_t(c - b[4].lo)];
}

// The first lines of the classes' parts, their names encoded in one call of the encoder (GBK encodes
// character by character; a line feed, which parts the names there, never lies inside a character's
// bytes). Empty when a name holds a line feed or a character GBK cannot hold: the lines are then encoded
// one by one, so that the refusal names the first such name.
std::vector<QByteArray> encodedNameLines(const std::vector<std::pair<int, int>>& classes)
{
    QString names;
    for (const auto& [g, c] : classes) {
        const QString& name = gClassNames(g, c);
        if (name.contains(QLatin1Char('\n')))
            return {};
        names += name;
        names += QLatin1Char('\n');
    }
    bool lossy = false;
    const QByteArray bytes = platform::gbk::encode(names, &lossy);
    if (lossy)
        return {};
    static const QByteArray gradeWord = platform::gbk::encode(QStringLiteral("年级"));
    static const QByteArray classWord = platform::gbk::encode(QStringLiteral("班,"));
    std::vector<QByteArray> lines;
    lines.reserve(classes.size());
    qsizetype from = 0;
    for (const auto& [g, c] : classes) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            return {};
        QByteArray line = Code(g, 2).toLatin1();
        line += gradeWord;
        line += Code(c, 2).toLatin1();
        line += classWord;
        line += QByteArrayView(bytes).sliced(from, end - from);
        line += "\r\n";
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

// The pieces of the file: the head, then each class's part.
class FilePieces {
public:
    explicit FilePieces(QList<QByteArray>& pieces)
        : m_pieces(pieces)
    {
    }
    // The next piece: an entry that still shares its bytes with it is kept.
    void put(const QByteArray& bytes)
    {
        if (m_at == m_pieces.size())
            m_pieces.append(bytes);
        else if (!m_pieces.at(m_at).isSharedWith(bytes))
            m_pieces[m_at] = bytes;
        ++m_at;
    }
    void end()
    {
        if (m_at < m_pieces.size())
            m_pieces.resize(m_at);
    }

private:
    QList<QByteArray>& m_pieces;
    qsizetype m_at = 0;
};

// Encodes the class's part again when its name, flag or cells changed; false when its new name cannot be
// written (refusal says why).
bool refreshPart(EncodedPart& part, int g, int c, const QByteArray* nameLine, QString& refusal)
{
    const QString& name = gClassNames(g, c);
    if (part.nameLine.isEmpty() || !(sameCellWithoutReading(part.name, name) || part.name == name)) {
        if (nameLine) {
            part.nameLine = *nameLine;
        } else {
            refusal = platform::gbk::refusalOfText(QStringLiteral("班级名称"), name);
            if (!refusal.isEmpty())
                return false;
            part.nameLine = encodedClassNameLine(g, c);
        }
        part.name = name;
        part.bytes.clear();
    }
    const int scheduled = gClassScheduled(g, c);
    if (part.bytes.isEmpty() || part.scheduled != scheduled) {
        part.bytes = part.nameLine + encodedClassWeek(g, c);
        part.scheduled = scheduled;
    }
    return true;
}

// The classes whose part needs a new first line, with the lines encoded together.
void encodeNewNameLines(
    EncodedFile& file, std::vector<std::pair<int, int>>& named, std::vector<QByteArray>& lines)
{
    for (int g = std::max(1, gFirstGrade); g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            const EncodedPart* part = partOf(file, g, c);
            if (part
                && (part->nameLine.isEmpty()
                    || !(sameCellWithoutReading(part->name, gClassNames(g, c))
                        || part->name == gClassNames(g, c))))
                named.emplace_back(g, c);
        }
    lines = named.empty() ? std::vector<QByteArray>() : encodedNameLines(named);
    if (lines.size() != named.size()) {
        named.clear();
        lines.clear();
    }
}

// The pieces of a save that knows every class whose cells, name or flag may have changed since the last
// save: only their cells are compared and their parts encoded. False when the last save's pieces do not
// fit this school (the whole school is then looked at).
bool refreshChangedPieces(EncodedFile& file, const CellLayout& at,
    const std::vector<std::pair<int, int>>& changed, QString& refusal, bool& refused)
{
    const int firstGrade = std::max(1, gFirstGrade);
    if (file.pieces.size() != qsizetype(at.perPeriod) + 1
        || !file.pieces.front().isSharedWith(file.headBytes))
        return false;
    for (const auto& [g, c] : changed) {
        if (g < firstGrade || g > gLastGrade || c < 1 || c > gClassesPerGrade[g])
            continue;
        markChangedClass(file, at, g, c);
        EncodedPart* part = partOf(file, g, c);
        if (!part || !refreshPart(*part, g, c, nullptr, refusal)) {
            refused = part != nullptr;
            return refused;
        }
        qsizetype index = 1 + (c - 1);
        for (int k = firstGrade; k < g; ++k)
            index += file.classCounts[std::size_t(k - firstGrade)];
        if (!file.pieces.at(index).isSharedWith(part->bytes))
            file.pieces[index] = part->bytes;
    }
    return true;
}

// The file in pieces: the head, then each class's part, shared with the parts kept (not copied). A
// class name that GBK cannot hold is never written as "?": refusal then names it, and no pieces are made.
// With `changed`, the classes whose cells, name or flag may have changed since the last save, only those
// are looked at.
QList<QByteArray> encodedTimetableFile(QString& refusal, const std::vector<std::pair<int, int>>* changed)
{
    EncodedFile& file = encodedFile();
    if (file.headBytes.isEmpty() || file.headDays != gDaysPerWeek || file.headPeriods != gPeriodsPerDay
        || file.headVersion != gVersionText) {
        file.headBytes = platform::gbk::encode(timetableFileHead());
        file.headVersion = gVersionText;
        file.headDays = gDaysPerWeek;
        file.headPeriods = gPeriodsPerDay;
    }
    const std::array<platform::Bounds, 2> flags { { { gFirstGrade, gLastGrade },
        { 1, gMaxClassesPerGrade } } };
    if (gClassScheduled.empty() || gClassScheduled.bounds() != flags)
        gClassScheduled.redimPreserve(flags);
    CellLayout at;
    const bool kept = keepLayout(file, at);
    if (kept && changed) {
        bool refused = false;
        if (refreshChangedPieces(file, at, *changed, refusal, refused))
            return refused ? QList<QByteArray>() : file.pieces;
    }
    if (kept)
        markChangedClasses(file, at);
    std::vector<std::pair<int, int>> named;
    std::vector<QByteArray> lines;
    encodeNewNameLines(file, named, lines);
    std::size_t nextNamed = 0;
    FilePieces pieces(file.pieces);
    pieces.put(file.headBytes);
    for (int g = std::max(1, gFirstGrade); g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            EncodedPart* part = partOf(file, g, c);
            if (!part) {
                refusal = platform::gbk::refusalOfText(QStringLiteral("班级名称"), gClassNames(g, c));
                if (!refusal.isEmpty())
                    return {};
                pieces.put(encodedClassNameLine(g, c) + encodedClassWeek(g, c));
                continue;
            }
            const QByteArray* line = nullptr;
            if (nextNamed < named.size() && named[nextNamed] == std::pair(g, c))
                line = &lines[nextNamed++];
            if (!refreshPart(*part, g, c, line, refusal))
                return {};
            pieces.put(part->bytes);
        }
    pieces.end();
    return file.pieces;
}

} // namespace

namespace {
// What reading a timetable file changes of the school's own timetable, kept to be put back.
struct SchoolTimetableBefore {
    TextArray5 timetable = gClassTimetable;
    IntArray2 scheduled = gClassScheduled;
    int scheduledCount = gScheduledClassCount;
    int fileDays = gTimetableFileDays;
    int filePeriods = gTimetableFilePeriods;
    int fileVersion = gFileVersion;
    void putBack() const
    {
        gClassTimetable = timetable;
        gClassScheduled = scheduled;
        gScheduledClassCount = scheduledCount;
        gTimetableFileDays = fileDays;
        gTimetableFilePeriods = filePeriods;
        gFileVersion = fileVersion;
    }
};
} // namespace

TimetableLoadResult LoadTimetableFile(const QString& path)
{
    TimetableLoadResult result;
    gClassCourseCount.redimPreserve({ { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
    QStringList lines;
    QString unreadable;
    if (!platform::readGbkLines(path, lines, &unreadable) && !QFile::exists(path)) {
        gTimetableFileDays = gDaysPerWeek;
        gTimetableFilePeriods = gPeriodsPerDay;
        return result; // Missing: nothing is shown, the timetable stays as it was
    }
    if (sameFile(path, gTimetablePath)) {
        // The file's own timetable replaces what is in memory: earlier reads no longer matter.
        gTimetableDamagedPath.clear();
        gTimetableDamageText.clear();
        gTimetableDroppedLessonsPath.clear();
        ForgetPartialRead(SchoolFile::Timetable);
    }
    // A merge that is refused or stops at damage leaves the school's timetable in memory as it was.
    std::optional<SchoolTimetableBefore> beforeMerge;
    if (gOperationMode == QStringLiteral("合并其他年级课表"))
        beforeMerge.emplace();
    gScheduledClassCount = 0;

    TimetableReader reader(lines, path);
    try {
        if (!unreadable.isEmpty())
            throw Damage { 0, QStringLiteral("无法读取（") + unreadable + QStringLiteral("）") };
        if (std::all_of(
                lines.cbegin(), lines.cend(), [](const QString& l) { return platform::Trim(l).isEmpty(); }))
            throw Damage { 0, QStringLiteral("是空的") };
        result.status = platform::guardAllocation([&] { return reader.read(); });
        if (result.status != TimetableLoadStatus::Loaded) {
            result.problem = reader.problem;
            if (beforeMerge)
                beforeMerge->putBack();
            return result;
        }
    } catch (const Damage& d) {
        result.line = d.line;
        result.problem = damageMessage(path, d);
    } catch (const RuntimeError& e) {
        Damage d { reader.line(), {} };
        if (e.code == platform::kInputPastEnd)
            d.what = QStringLiteral("以后文件意外结束，缺少后面的内容");
        else if (e.code == platform::kSubscriptRange)
            d.what = QStringLiteral("的位置（星期、节次或班级）超出了全校条件的范围");
        else if (e.code == platform::kOverflow || e.code == platform::kOutOfMemory)
            d.what = QStringLiteral("中的数值超出了程序能容纳的范围");
        else
            d.what = QStringLiteral("无法识别（错误代码：") + NumberText(e.code) + QStringLiteral("）");
        result.line = d.line;
        result.problem = damageMessage(path, d);
    }
    if (!result.problem.isEmpty() && beforeMerge) {
        // The other file is damaged, not the school's: nothing of the school was read in part.
        beforeMerge->putBack();
        result.status = TimetableLoadStatus::Damaged;
        ShowError(result.problem);
        return result;
    }
    if (!result.problem.isEmpty()) {
        gTimetableFileDays = gDaysPerWeek;
        gTimetableFilePeriods = gPeriodsPerDay;
        gTimetableDamagedPath = path;
        gTimetableDamageText = result.problem;
        NotePartialRead(SchoolFile::Timetable, path,
            result.line <= 0 ? QStringLiteral("没有读入任何课表")
                             : QStringLiteral("读到第") + NumberText(result.line)
                    + QStringLiteral("行时发现已损坏，其后的课表没有读入"));
        result.status = TimetableLoadStatus::Damaged;
        ShowError(result.problem);
        return result;
    }

    gLoadWarnings = reader.joinedHints();
    // A repaired cell holds in memory what the file does not: the file is saved only when the user asks.
    // An upgrade writes the repaired timetable as the new year's on purpose.
    if (reader.repairedCells() > 0 && gUpgradeInProgress == 0 && sameFile(path, gTimetablePath))
        NotePartialRead(SchoolFile::Timetable, path, reader.repairText());
    gTeacherReplacementList.clear();
    gGrownGradeList.clear();
    if (gDeletedTeacherCode >= 1 && gTimetableAdjustedOnLoad == 0)
        renumberAfterTeacherDeletion();
    result.status = TimetableLoadStatus::Loaded;
    return result;
}

TimetableSaveResult SaveTimetableFile(
    TimetableSaveForce force, const std::vector<std::pair<int, int>>* changedClasses)
{
    TimetableSaveResult result;
    lastSavedPath().clear();
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableReadOnlyText);
        result.status = TimetableSaveStatus::NoPermission;
        return result;
    }
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存课表文件！"));
        result.status = TimetableSaveStatus::NoPermission;
        return result;
    }
    const QString target = gTimetableWritePath;
    const bool afterDamage = !gTimetableDamagedPath.isEmpty();
    const bool afterDrop = sameFile(gTimetableDroppedLessonsPath, target);
    const bool afterPartialRead = HasPartialReadBehind(SchoolFile::Timetable) || afterDamage;
    // A save written in the background must not land after this one (which holds newer content), nor be
    // missed by the backup: those not begun are dropped, one being written is waited for.
    if (force == TimetableSaveForce::Forced)
        platform::supersedeBackgroundSaves(target);
    else if (afterPartialRead || afterDrop)
        FinishTimetableSaves();
    // Saves of the timetable come from the user's commands and from the steps of scheduling; each of them
    // asks after a partial read (a closing window does not come here then).
    QStringList copies;
    if (!MaySaveSchoolFile(SchoolFile::Timetable, SaveRequest::Asked, { target }, &copies)) {
        result.status = TimetableSaveStatus::Declined;
        return result;
    }
    if (!copies.isEmpty())
        result.backupPath = copies.front();
    if (afterDrop && !afterPartialRead && QFile::exists(target)) {
        const BackupResult b = BackupDataFile(target, QStringLiteral("未读入未完成班级的课表后保存前自动"));
        if (!ConfirmAfterBackup(b)) {
            result.status = TimetableSaveStatus::Declined;
            return result;
        }
        result.backupPath = b.backupPath;
    }

    QString refusal;
    const QList<QByteArray> pieces = encodedTimetableFile(refusal, changedClasses);
    if (!refusal.isEmpty()) {
        ShowError(
            QStringLiteral("　　课表文件没有保存！") + refusal + QStringLiteral("原来的文件没有改变。"));
        result.errorText = refusal;
        return result;
    }
    if (force == TimetableSaveForce::Unforced) {
        platform::saveInBackground(target, pieces);
    } else if (const platform::SaveResult r = platform::saveBytesAtomically(target, pieces.join()); !r) {
        ShowError(
            QStringLiteral("　　课表文件没有保存！") + r.errorText + QStringLiteral("原来的文件没有改变。"));
        result.errorText = r.errorText;
        return result;
    }
    gTimetableDamagedPath.clear();
    gTimetableDamageText.clear();
    if (afterDrop)
        gTimetableDroppedLessonsPath.clear();
    NoteSchoolFileSaved(SchoolFile::Timetable);
    lastSavedPath() = target;
    result.status = TimetableSaveStatus::Saved;
    return result;
}

QList<QByteArray> TimetableBytesOfLastSave(const QString& path)
{
    return sameFile(lastSavedPath(), path) ? encodedFile().pieces : QList<QByteArray>();
}

bool FinishTimetableSaves()
{
    const platform::SaveResult r = platform::finishBackgroundSaves();
    if (!r)
        ShowError(
            QStringLiteral("　　课表文件没有保存！") + r.errorText + QStringLiteral("原来的文件没有改变。"));
    return r.ok;
}

int IsGradeInUpgradeSkipList(int grade)
{
    for (const QString& item : PackedItems(gSkippedGradeCodes, 2))
        if (ValInt(item) == grade)
            return 1;
    return 0;
}

void UpdateNoClassDataComplete()
{
    for (int g = std::max(1, gFirstGrade); g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            if (gClassDataFinished.inBounds({ g, c }) && gClassDataFinished(g, c) == 1) {
                gNoClassDataComplete = 0;
                return;
            }
    gNoClassDataComplete = 1;
}

} // namespace Module1
