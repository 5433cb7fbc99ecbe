// The last stretch of the conditions file: teachers' special requirements, daily limit, research flag,
// bell schedule and last flags with the conversions of old files; then the end of the read and the
// removal of a teacher whose deletion is pending.
#include "core/ConditionsReader.h"

#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/FieldReader.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::ValInt;

namespace {

using namespace conditionsfile;

inline constexpr int kFirstVersionWithBellSchedule = 1870; // 18.7
inline constexpr int kFirstVersionWithLastFlags = 2300; // 23

const QString kOldEveningPairsLabel = QStringLiteral("'不同时排晚上某节的教师对数：");
const QString kOldEveningLessonsLabel = QStringLiteral("'晚上是否上新课（0－不上；1－上）：");

// Shows that the pending deletion is refused because the teacher stands in a group of the requirements,
// and cancels it; the read goes on with the file as it is.
void refuseDeletion(const QString& group, int position, const QString& end)
{
    ShowInfo(NumberText(gDeletedTeacherCode) + QStringLiteral("号教师")
        + gTeacherNames(0, gDeletedTeacherCode) + QStringLiteral("是“全校条件”模块的“⑤教师特殊要求”中的“")
        + group + QStringLiteral("”的第") + NumberText(position) + end);
    gDeletedTeacherCode = 0;
}

// The code of a teacher after teacher d has been removed: d itself becomes 0, larger codes move down.
int renumbered(int code, int d)
{
    return code == d ? 0 : code > d ? code - 1 : code;
}

// Removes the pairs that lost a member, moving the later pairs up.
void renumberPairs(IntArray2& table, int& count, int d)
{
    for (int p = 1; p <= count; ++p)
        for (int m = 1; m <= 2; ++m)
            table(m, p) = renumbered(table(m, p), d);
    for (int p = count; p >= 1; --p) {
        if (table(1, p) != 0 && table(2, p) != 0)
            continue;
        for (int q = p; q < count; ++q)
            for (int m = 1; m <= 2; ++m)
                table(m, q) = table(m, q + 1);
        table(1, count) = table(2, count) = 0;
        --count;
    }
}

} // namespace

ConditionsReader::Next ConditionsReader::readTeacherRequirements()
{
    const int all = gTeacherCount;
    gTeacherRuleMembers.redimPreserve({ { 0, 4 }, { 1, gTeacherArrayBound } });
    const QString first = m_in.readText();
    if (platform::Left(first, 4) != QStringLiteral("'半天内")) {
        // A file from before the teacher requirements: everybody's lessons are kept together, nothing else.
        gTeacherRuleCounts[3] = gTeacherRuleCounts[4] = all;
        gTeacherRuleCounts[1] = gTeacherRuleCounts[2] = 0;
        gTeacherPairsNotMorningLast = gTeacherPairsNotSamePeriod = 0;
        gTeacherDailyLessonLimit = 4;
        gOneSubjectResearch = 0;
        gHasBellSchedule = 0;
        finishRead();
        return Next::Continue;
    }

    // The file holds the lists in the order 3, 4, 1, 2.
    if (readTeacherList(3, QStringLiteral("半天内连续排课"), true) == Next::Stop)
        return Next::Stop;
    m_in.readText();
    if (readTeacherList(4, QStringLiteral("连排课在同一天"), true) == Next::Stop)
        return Next::Stop;
    m_in.readText();
    if (readTeacherList(1, QStringLiteral("上午末节下午首节不都排"), false) == Next::Stop)
        return Next::Stop;
    if (gMorningPeriods == 0 || gAfternoonPeriods == 0)
        gTeacherRuleCounts[1] = 0;
    m_in.readText();
    if (readTeacherList(2, QStringLiteral("下午末节晚上首节不都排"), false) == Next::Stop)
        return Next::Stop;
    if (gAfternoonPeriods == 0 || gEveningPeriods == 0)
        gTeacherRuleCounts[2] = 0;

    m_in.readText(); // "'不同时排上午末节的教师对数："
    if (readTeacherPairs(
            gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast, QStringLiteral("不同时排上午末节"))
        == Next::Stop)
        return Next::Stop;
    if (gMorningPeriods == 0)
        gTeacherPairsNotMorningLast = 0;
    if (m_in.readText() == kOldEveningPairsLabel) { // a group of old files, read past
        const int n = m_in.readCount(kMaxListEntries, "old teacher pairs", 2);
        if (n > 0) {
            m_in.readText();
            for (int i = 0; i < 2 * n; ++i)
                m_in.readText();
        }
        m_in.readText(); // "'不同时排所有节的教师对数："
    }
    if (readTeacherPairs(
            gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod, QStringLiteral("不同时排所有节"))
        == Next::Stop)
        return Next::Stop;

    m_in.readText(); // "'教师每天排课节数的最大值："
    gTeacherDailyLessonLimit = m_in.readInt();
    if (gTeacherDailyLessonLimit < 1)
        gTeacherDailyLessonLimit = 4;
    if (gTeacherDailyLessonLimit > gPeriodsPerDay)
        gTeacherDailyLessonLimit = gPeriodsPerDay;

    // Old files with evening periods may still hold the question of new lessons in the evening.
    if (m_in.readText() == kOldEveningLessonsLabel && gEveningPeriods > 0) {
        m_in.readText();
        m_in.readText();
    }
    gOneSubjectResearch = m_in.readInt();

    if (gFileVersion < kFirstVersionWithBellSchedule) {
        gHasBellSchedule = 0;
    } else {
        m_in.readText();
        gHasBellSchedule = m_in.readInt();
        if (gHasBellSchedule == 1) {
            m_in.readText(); // "'作息时间表内容："
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                for (int side = 1; side <= 2; ++side) {
                    const QString time = m_in.readText();
                    gBellSchedule(side, p) = time.isEmpty() ? QStringLiteral("     ") : time;
                }
        }
    }

    if (gFileVersion < kFirstVersionWithLastFlags) {
        // Older files kept "Chinese gets a double lesson" as a first rule item of type 2 for 语文: that one
        // item becomes the flag, the later items of the list move up.
        const int count = ValInt(gCourseRuleTable(2, 0));
        if (count >= 1 && platform::Trim(gCourseRuleTable(2, 1)) == QStringLiteral("语文")) {
            for (int j = 1; j < count; ++j) {
                gCourseRuleTable(2, j) = gCourseRuleTable(2, j + 1);
                gCourseRuleN(2, j) = gCourseRuleN(2, j + 1);
            }
            gCourseRuleTable(2, count).clear();
            gCourseRuleN(2, count) = 0;
            gCourseRuleTable(2, 0) = NumberText(count - 1);
            gChineseDoubleLesson = 1;
        }
        gHeadTeacherEdgeLessons[0] = gHeadTeacherEdgeLessons[1] = 0;
    } else {
        m_in.readText();
        gChineseDoubleLesson = m_in.readInt();
        m_in.readText();
        m_in.readInt(); // whether paired courses get double lessons: always 0
        m_in.readText();
        gHeadTeacherEdgeLessons[0] = m_in.readInt();
        m_in.readText();
        gHeadTeacherEdgeLessons[1] = m_in.readInt();
    }
    finishRead();
    return Next::Continue;
}

// One teacher list after its count label. Lists 3 and 4 keep only the teachers they name (codes of 0 or
// less are dropped and the rest close up); lists 1 and 2 keep every position. Codes past the number of
// teachers are read past, and a count above it means every teacher.
ConditionsReader::Next ConditionsReader::readTeacherList(
    int list, const QString& name, bool keepsOnlyTeachers)
{
    const int all = gTeacherCount;
    const QString countField = m_in.readText();
    if (countField == kAllTeachers) {
        gTeacherRuleCounts[list] = all;
        return Next::Continue;
    }
    int count = std::max(ValInt(countField), 0);
    if (count > 0) {
        m_in.readText(); // the code label
        int kept = 0;
        for (int i = 1; i <= count; ++i) {
            if (i > all) {
                m_in.readText();
                continue;
            }
            int member = m_in.readInt();
            if (keepsOnlyTeachers && member <= 0)
                continue;
            if (gDeletedTeacherCode >= 1 && member == gDeletedTeacherCode) {
                refuseDeletion(name, i, QStringLiteral("个教师，不能删除！"));
            }
            if (member > all)
                member = askNumber(1, all, NumberText(member), [&](const QString& shown) {
                    return QStringLiteral("　　“") + name + QStringLiteral("”的第") + NumberText(i)
                        + QStringLiteral("位教师代码") + shown + QStringLiteral("大于教师数")
                        + NumberText(all) + QStringLiteral("，需修改！请用半角数字输入“") + name
                        + QStringLiteral("”的教师代码（1～") + NumberText(all) + QStringLiteral("）")
                        + QStringLiteral(":");
                });
            gTeacherRuleMembers(list, keepsOnlyTeachers ? ++kept : i) = member;
        }
        if (keepsOnlyTeachers)
            count = kept;
    }
    gTeacherRuleCounts[list] = std::min(count, all);
    return Next::Continue;
}

// One pair list after its count label; the table is rebuilt from scratch.
ConditionsReader::Next ConditionsReader::readTeacherPairs(IntArray2& table, int& count, const QString& name)
{
    const int all = gTeacherCount;
    count = m_in.readCount(kMaxListEntries, "teacher pairs", 2);
    if (count == 0)
        return Next::Continue;
    table.redim({ { 1, 2 }, { 1, count } });
    m_in.readText(); // the label of the codes
    for (int i = 1; i <= count; ++i)
        for (int k = 1; k <= 2; ++k) {
            int member = m_in.readInt();
            if (gDeletedTeacherCode >= 1 && member == gDeletedTeacherCode) {
                refuseDeletion(name, i, QStringLiteral("对教师之一，不能删除！"));
            }
            if (member > all)
                member = askNumber(1, all, NumberText(member), [&](const QString& shown) {
                    return QStringLiteral("　　") + name + QStringLiteral("的第") + NumberText(i)
                        + QStringLiteral("对第") + NumberText(k) + QStringLiteral("位教师的序号") + shown
                        + QStringLiteral("大于教师数") + NumberText(all)
                        + QStringLiteral("，需修改！请用半角数字输入“") + name + QStringLiteral("”的第")
                        + NumberText(i) + QStringLiteral("对教师的代码（1～") + NumberText(all)
                        + QStringLiteral("）:");
                });
            table(k, i) = member;
        }
    return Next::Continue;
}

void ConditionsReader::finishRead()
{
    gConditionsFullyRead = 1;
    if (gDeletedTeacherCode >= 1 && gConditionsReadState[1] == 0)
        applyPendingDeletion();
    gHeadTeacherPresence[1] = 1;
}

// Removes the teacher whose deletion is pending from everything the conditions hold: the code goes, every
// larger code moves down by one.
void ConditionsReader::applyPendingDeletion()
{
    const int d = gDeletedTeacherCode;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int k = 1; k <= gClassesPerGrade[g]; ++k) {
            int& head = gHeadTeacher(g, k);
            if (head == d)
                ShowInfo(QStringLiteral("　　") + gClassNames(g, k)
                    + QStringLiteral("已没有班主任，可以在“全校条件”的第1页用“修改”功能重新输入班主任。"));
            head = renumbered(head, d);
        }

    for (int e = 1; e <= gTeacherBlockCount; ++e) {
        const QString& all = gTeacherBlocks(3, e);
        QString& teachers = gTeacherBlocks(4, e);
        if (teachers.startsWith(QStringLiteral("年级")) || all == kAllTeachers
            || (all == kAllHeadTeachers && teachers.isEmpty()))
            continue;
        RemoveCodeFromList(teachers, d);
    }
    for (int e = gTeacherBlockCount; e >= 1; --e) {
        if (gTeacherBlocks(4, e) != QStringLiteral("000"))
            continue;
        for (int f = e; f < gTeacherBlockCount; ++f)
            for (int col = 1; col <= 4; ++col)
                gTeacherBlocks(col, f) = gTeacherBlocks(col, f + 1);
        for (int col = 1; col <= 4; ++col)
            gTeacherBlocks(col, gTeacherBlockCount).clear();
        --gTeacherBlockCount;
    }

    for (int i = 1; i <= gUnifiedLessonCount; ++i)
        if (gUnifiedLessons(5, i) != kHeadTeachers && gUnifiedLessons(5, i) != QStringLiteral("000"))
            RemoveCodeFromList(gUnifiedLessons(5, i), d);

    for (int list = 1; list <= 4; ++list) {
        int& count = gTeacherRuleCounts[list];
        if (count <= 0)
            continue;
        if (count == gTeacherCount) {
            for (int p = 1; p <= count; ++p)
                gTeacherRuleMembers(list, p) = p;
            continue;
        }
        for (int p = 1; p <= count; ++p)
            gTeacherRuleMembers(list, p) = renumbered(gTeacherRuleMembers(list, p), d);
        for (int p = count; p >= 1; --p) {
            if (gTeacherRuleMembers(list, p) != 0)
                continue;
            for (int q = p; q < count; ++q)
                gTeacherRuleMembers(list, q) = gTeacherRuleMembers(list, q + 1);
            gTeacherRuleMembers(list, count) = 0;
            --count;
        }
    }
    renumberPairs(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast, d);
    renumberPairs(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod, d);

    gTeacherUnifiedLessonCount.redimPreserve({ { 0, gTeacherArrayBound } });
    for (int t = d; t < gTeacherArrayBound; ++t)
        gTeacherUnifiedLessonCount[t] = gTeacherUnifiedLessonCount[t + 1];
    if (d <= gTeacherArrayBound)
        gTeacherUnifiedLessonCount[gTeacherArrayBound] = 0;
    gConditionsReadState[1] = 1;
}

} // namespace Module1
