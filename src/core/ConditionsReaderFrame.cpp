// The procedure that reads the conditions file, its two passes, and the first stretch of the file: header,
// dates, stage years, school name, weekdays and the day structure.
#include "core/ConditionsReader.h"

#include "core/PartialReads.h"

#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/Checked.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <cmath>

namespace Module1 {

using platform::FieldReader;
using platform::Mid;
using platform::Repeat;
using platform::RuntimeError;

namespace {

using namespace conditionsfile;

} // namespace

QString blankPaddedDate(int year, int month, int day)
{
    return NumberText(year) + QLatin1Char('/') + NumberBlankPadded(2, month) + QLatin1Char('/')
        + NumberBlankPadded(2, day);
}

QString ConditionsFileDamagedText()
{
    return QStringLiteral(
        "　　全校条件文件没有内容或内容有错！请在主菜单（有教学楼照片）按“还原”按钮，用保存在硬盘里"
        "的备份全校条件文件内容替换现有的全校条件文件（_Qxsz.txt）内容。");
}

QString ConditionsReadCancelledText()
{
    return QStringLiteral("　　修改已取消，全校条件文件没有读完。为了不用不完整的条件排课，“Kelvora”将关闭；"
                          "没有保存任何文件，全校条件文件保持原样。");
}

void LoadSchoolConditions()
{
    QStringList lines;
    if (!platform::readGbkLines(gConditionsPath, lines))
        return; // a file that cannot be opened is simply not read
    // What the stretches from each one on hold, for the message about a read that stopped in it.
    static const char16_t* const kStretchContents[] = { u"学校、作息和正课范围", u"课程和课程特殊要求",
        u"年级和班级", u"教师指定位置不排", u"统一课", u"教师特殊要求和作息时间表" };
    QString loss;
    try {
        platform::guardAllocation([&] {
            FieldReader firstPass(lines);
            ConditionsReader::readFirstPass(firstPass);

            FieldReader in(lines);
            ConditionsReader reader(in);
            using Next = ConditionsReader::Next;
            using Stretch = Next (ConditionsReader::*)();
            int k = 0;
            for (Stretch stretch : { &ConditionsReader::readFrame, &ConditionsReader::readCourses,
                     &ConditionsReader::readRoomsAndClasses, &ConditionsReader::readTeacherBlocks,
                     &ConditionsReader::readUnifiedLessons, &ConditionsReader::readTeacherRequirements }) {
                if ((reader.*stretch)() == Next::Stop) {
                    // Ended early: what was read stays, and the rest of the file is not in memory.
                    QStringList rest;
                    for (int j = k; j < 6; ++j)
                        rest << QString::fromUtf16(kStretchContents[j]);
                    loss = QStringLiteral("读到第") + NumberText(std::max(in.lineNumber(), 1))
                        + QStringLiteral("行就停止了，其后的") + rest.join(QStringLiteral("、"))
                        + QStringLiteral("没有读入");
                    return;
                }
                ++k;
            }
            QStringList repairs;
            if (reader.repairsCancelled())
                repairs << QStringLiteral("要修改的数值的输入框被取消，这些数值在内存中记为0");
            if (const QString more = reader.repairText(); !more.isEmpty())
                repairs << more;
            loss = repairs.join(QStringLiteral("；"));
        });
    } catch (const RuntimeError& e) {
        ShowError(ConditionsFileDamagedText());
        throw platform::ProgramEndRequested(QStringLiteral("conditions file damaged: ") + e.detail);
    } catch (const ConditionsReader::RepairCancelled&) {
        ShowInfo(ConditionsReadCancelledText());
        throw platform::ProgramEndRequested(QStringLiteral("conditions read cancelled"));
    }
    // Whatever stretch the read ended in, every table follows the counts read.
    ShapeModelToCounts();
    if (loss.isEmpty())
        ForgetPartialRead(SchoolFile::Conditions);
    else
        NotePartialRead(SchoolFile::Conditions, gConditionsPath, loss);
}

int ConditionsReader::askNumber(int lo, int hi, const QString& readValue, const PromptFor& prompt)
{
    if (lo > hi) {
        // Nothing the user could type would pass: the value is refused and read as a Cancel reads it.
        const QString asked = prompt(readValue);
        const qsizetype question = asked.indexOf(QStringLiteral("请"));
        ShowInfo((question > 0 ? asked.left(question) : asked)
            + QStringLiteral("\r\n　　现在没有可以输入的值（") + NumberText(lo) + QStringLiteral("～")
            + NumberText(hi) + QStringLiteral("），此项作废，记为0。"));
        ++m_voidedValues;
        return 0;
    }
    QString shown = readValue;
    for (;;) {
        if (m_repairsCancelled) {
            if (0 >= lo && 0 <= hi)
                return 0;
            throw RepairCancelled {};
        }
        const QString answer = InputBox(prompt(shown));
        if (platform::Trim(answer).isEmpty()) {
            m_repairsCancelled = true;
            continue;
        }
        // The value of the answer, checked before rounding so that a huge number asks again rather than
        // overflowing.
        const double v = platform::Val(answer);
        if (std::isfinite(v) && v > lo - 1.0 && v < hi + 1.0) {
            const int n = platform::CInt(v);
            if (n >= lo && n <= hi)
                return n;
        }
        shown
            = std::isfinite(v) && std::fabs(v) < 2e9 ? NumberText(platform::CInt(v)) : platform::Trim(answer);
    }
}

QString ConditionsReader::repairText() const
{
    QStringList parts;
    if (m_voidedValues > 0)
        parts << QStringLiteral("有") + NumberText(m_voidedValues)
                + QStringLiteral("个数值超出范围而没有可以输入的值，已在内存中记为0");
    if (m_cutCourseNames > 0)
        parts << QStringLiteral("有") + NumberText(m_cutCourseNames)
                + QStringLiteral("个课程名称超过9个字，已在内存中截为前9个字");
    return parts.join(QStringLiteral("；"));
}

int ConditionsReader::askNumber(const QString& prompt, int lo, int hi)
{
    return askNumber(lo, hi, QString(), [&](const QString&) { return prompt; });
}

void ConditionsReader::readFirstPass(FieldReader& in)
{
    gFileVersion = VersionFromHeader(in.readText());
    while (in.readText() != kSchoolTypeLabel) { }
    gSchoolType = in.readInt();
    QString label = in.readText();
    gConditionsReadState[0] = 0;
    for (;;) {
        if (label == kSeniorGradesLabel) { // files of older versions hold it before the first block
            in.readInt();
            label = in.readText();
            continue;
        }
        const int classes = in.readInt();
        // The second pass stops at a grade of more than 92 classes with its own message; so does this
        // count, rather than take the file's further lines for that grade's classes.
        if (classes > kMaxClassesPerGrade)
            break;
        if (classes > 0) {
            for (int i = 0; i < 3; ++i)
                in.readText(); // grade-name label, grade name, class label
            for (int k = 1; k <= classes; ++k)
                for (int i = 0; i < 4; ++i)
                    in.readText(); // name, head teacher, head count, the empty field after the last comma
            ++gConditionsReadState[0];
        }
        label = in.readText();
        if (label == kBlockCountLabel)
            break;
    }
}

ConditionsReader::Next ConditionsReader::readFrame()
{
    // Header and dates.
    gFileVersion = VersionFromHeader(m_in.readText());
    m_in.readText(); // the note on commas
    m_in.readText(); // "'开学日期："
    const QDate start = DateFromText(platform::TrimRight(m_in.readLine()));
    const int year = gUpgradeInProgress == 1 ? platform::today().year() : start.year();
    gTermStartDate = blankPaddedDate(year, start.month(), start.day());
    gSchoolYearStartDate = start.month() >= 8 ? gTermStartDate : blankPaddedDate(year - 1, 9, start.day());

    // Stage years; a college names its grades after the year of their intake ("２３" for 2023).
    m_in.readText();
    for (int i = 0; i <= 3; ++i)
        gSchoolSystemYears[i] = m_in.readInt(0, kMaxGradeCode, "stage years");
    if (gSchoolType < 2) {
        const int base = gSchoolSystemYears[0] + gSchoolSystemYears[1] + gSchoolSystemYears[2];
        const int intakeYear = platform::ValInt(platform::Left(gSchoolYearStartDate, 4));
        for (int i = 0; i < gSchoolSystemYears[3]; ++i) {
            const QString digits = NumberText(intakeYear - i);
            QString name;
            for (int pos = 3; pos <= 4; ++pos)
                name += gFullWidthDigits[platform::ValInt(Mid(digits, pos, 1))];
            gGradeNames[base + i + 1] = name;
        }
    }

    // School name; its label keeps the grade naming mode.
    const QString nameLabel = m_in.readText();
    if (Mid(nameLabel, 7, 4) == QStringLiteral("级名模式"))
        gGradeNamingMode = platform::ValInt(Mid(nameLabel, 12, 1));
    const QString schoolName = m_in.readText();
    if (gSchoolFullName.isEmpty())
        gSchoolFullName = schoolName;
    if (gSchoolFullName.size() < 5)
        gSchoolFullName += Repeat(platform::kFullBlank, 5 - gSchoolFullName.size());

    // Weekdays and the day structure.
    // The cycle starts on day 0 to 7 and ends on day 1 to 14 (a second week is days 8 to 14).
    m_in.readText();
    gFirstWeekday = m_in.readInt(0, 7, "first weekday");
    m_in.readText();
    gLastWeekday = m_in.readInt(std::max(gFirstWeekday, 1), 14, "last weekday");
    gDaysPerWeek = gLastWeekday - gFirstWeekday + 1;
    BuildWeekdayNames();

    m_in.readText();
    gPeriodsPerDay = m_in.readInt(1, kMaxPeriodIndex, "periods per day");
    gBellSchedule.redim({ { 1, 2 }, { 0, gPeriodsPerDay } });

    gEarlyStudyFirstPeriod = Mid(m_in.readText(), 7, 8) == QStringLiteral("上午首节是早自习") ? 1 : 0;
    gMorningPeriods = m_in.readInt(0, gPeriodsPerDay, "morning periods");
    m_in.readText();
    gAfternoonPeriods = m_in.readInt(0, gPeriodsPerDay - gMorningPeriods, "afternoon periods");
    gEveningPeriods = gPeriodsPerDay - gMorningPeriods - gAfternoonPeriods;

    m_in.readText();
    const QString range = m_in.readText();
    gRegularLastWeekday = platform::ValInt(platform::Left(range, 2));
    gRegularFirstPeriod = platform::ValInt(Mid(range, 3, 2));
    gRegularLastPeriod = platform::ValInt(platform::Right(range, 2));

    // A regular range that reaches past the day: ask for the day's periods and the range's last period
    // until both fit, then size everything that depends on the day anew.
    // The day keeps room for its morning and afternoon periods: no evening count below 0.
    if (gRegularLastPeriod > gPeriodsPerDay) {
        const int oldLast = gRegularLastPeriod;
        const int maxPeriods = std::min(oldLast, kMaxPeriodIndex);
        const int minPeriods = std::max(1, gMorningPeriods + gAfternoonPeriods);
        gPeriodsPerDay = askNumber(QStringLiteral("　　正课最大节次") + NumberText(oldLast)
                + QStringLiteral("不能大于每天节数") + NumberText(gPeriodsPerDay)
                + QStringLiteral("，需修改！\r\n　　请用半角数字输入每天节数（") + NumberText(minPeriods)
                + QStringLiteral("～") + NumberText(maxPeriods) + QStringLiteral("）:"),
            minPeriods, maxPeriods);
        gRegularLastPeriod = askNumber(QStringLiteral("　　请再用半角数字输入正课最大节次（") + NumberText(1)
                + QStringLiteral("～") + NumberText(gPeriodsPerDay) + QStringLiteral("）:"),
            1, gPeriodsPerDay);
        gEveningPeriods = gPeriodsPerDay - gMorningPeriods - gAfternoonPeriods;
        gBellSchedule.redim({ { 1, 2 }, { 0, gPeriodsPerDay } });
    }

    gMakeUpSeparate = (gRegularLastWeekday == gLastWeekday && gRegularFirstPeriod == 1
                          && gPeriodsPerDay == gRegularLastPeriod)
        ? 0
        : 1;
    return Next::Continue;
}

} // namespace Module1
