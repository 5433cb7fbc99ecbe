// Writing the conditions file from the model: the fit check, the text in the reader's order, the save.
#include "core/ConditionsWriter.h"

#include "core/ConditionsReader.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::GbkTextWriter;
using platform::kFullBlank;
using platform::ValInt;

namespace {

using namespace conditionsfile;

// Course and room codes are written in three digits elsewhere in the file, so neither count may go
// above 999.
inline constexpr int kMaxCourses = 999;
inline constexpr int kMaxRooms = 999;
inline constexpr int kEmptyBellTimeWidth = 5; // the reader's form of a missing time

QString number(long long n)
{
    return GbkTextWriter::numberField(n);
}

QString withoutFullBlanks(QString s)
{
    // The text is a copy, so the stored name keeps its filling blanks. Blanks inside the name go
    // as well as those at its ends.
    return s.remove(kFullBlank);
}

// The course name of a rule item of types 1 to 6 as the file holds it: the first gCourseNameWidth
// characters of the name as stored (full-width filling blanks kept), half-width blanks trimmed; never
// fewer than the name itself has. The reader takes everything before the two digits of n as the name, so
// both this form and a padded one read back.
QString ruleCourseName(const QString& stored)
{
    const int own = int(platform::TrimRight(stored).size());
    // Taking the larger of the two widths keeps a long name whole: with a width of 6 and a name of
    // 9 characters, all 9 are written.
    QString name = platform::Left(stored, std::max(gCourseNameWidth, own));
    // Only half-width blanks are cut at the two ends. Full-width ones belong to the stored padding
    // and stay.
    while (name.startsWith(u' '))
        name.remove(0, 1);
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

// A label line and the value under it in number form.
void labelled(GbkTextWriter& w, const QString& label, long long value)
{
    w.writeLine(label);
    w.writeNumberLine(value);
}

QString bellTime(const QString& time)
{
    return time.isEmpty() ? QString(kEmptyBellTimeWidth, u' ') : time;
}

// Collects the values that do not fit their fields.
class FitCheck {
public:
    // A text value: a half-width comma would split it, a line break would end its line, a leading
    // double quote would make the reader take it as a quoted field.
    void text(const QString& where, const QString& value)
    {
        // Blanks before the quote are passed over for the test, so a quote after leading blanks is
        // reported as well. A quote further inside the text is let through.
        if (value.contains(u',') || value.contains(u'\r') || value.contains(u'\n')
            || platform::TrimLeft(value).startsWith(u'"'))
            problems << where + QStringLiteral("“") + value
                    + QStringLiteral("”含有英文半角逗号、英文引号或换行符。");
    }
    void range(const QString& where, int value, int lo, int hi)
    {
        // Both ends are allowed values. Like text(), it only notes the problem and goes on, so one
        // attempt to save can list them all.
        if (value < lo || value > hi)
            problems << where + NumberText(value) + QStringLiteral("不在") + NumberText(lo)
                    + QStringLiteral("和") + NumberText(hi) + QStringLiteral("之间。");
    }
    // An empty list means that the data fits. The checks also add their own messages directly
    // where neither text() nor range() suits.
    QStringList problems;
};

void checkCourses(FitCheck& check)
{
    check.range(QStringLiteral("全校课程数"), gCourseCount, 1, kMaxCourses);
    // Bounded by the limit as well as by the count, so a count that is far too large gives one
    // message and not a walk past the table. A negative count runs no pass.
    for (int c = 0; c < std::min(gCourseCount, kMaxCourses); ++c) {
        const QString where = QStringLiteral("第") + NumberText(c) + QStringLiteral("号课程");
        // The name is tested in the form in which writeCourses puts it out, without full-width
        // blanks, so the test and the file agree.
        const QString name = withoutFullBlanks(gCourseNames[c]);
        check.text(where + QStringLiteral("的名称"), name);
        check.text(where + QStringLiteral("的简称"), withoutFullBlanks(gCourseShortNames[c]));
        check.text(where + QStringLiteral("的不排节次"), gCoursePeriodMask[c]);
        // The reader passes over lines of "空课" right after the first: a real course of that name would be
        // lost and every later code shifted.
        if (c > 0 && name == QStringLiteral("空课"))
            check.problems << where + QStringLiteral("的名称不能是“空课”。");
    }
    for (int t = 1; t <= kCourseRuleTypes; ++t) {
        const QString where = QStringLiteral("第") + NumberText(t) + QStringLiteral("类课程特殊要求");
        // Entry 0 of each rule type holds the number of its items as text, and the items follow
        // from 1.
        const int count = ValInt(gCourseRuleTable(t, 0));
        // The reader keeps at most one item per course of the table.
        check.range(where + QStringLiteral("的项数"), count, 0, std::max(gCourseCount, 0));
        for (int j = 1; j <= std::min(count, gCourseCount); ++j) {
            const QString item = where + QStringLiteral("的第") + NumberText(j) + QStringLiteral("项");
            check.text(item, gCourseRuleTable(t, j));
            // Types 1 to 6 write n right behind the name, so 100 would take a third digit and its
            // first one would be read as part of the name. Types 7 and 8 have no n in the file.
            if (t < 7) // n is written in two digits
                check.range(item + QStringLiteral("的n值"), gCourseRuleN(t, j), 0, 99);
        }
    }
}

void checkSchool(FitCheck& check)
{
    // The date is converted only to see whether that works, and the result is dropped. Catching
    // the error here lets the remaining checks run after a bad date.
    try {
        DateFromText(gTermStartDate);
    } catch (const platform::RuntimeError&) {
        check.problems << QStringLiteral("开学日期“") + gTermStartDate + QStringLiteral("”不是日期。");
    }
    check.text(QStringLiteral("学校全称"), gSchoolFullName);
    // The mode has no line of its own: it is written into the label above the school name, as one
    // digit.
    check.range(QStringLiteral("级名模式"), gGradeNamingMode, 0, 9);
    // The weekday and the two periods are packed into one line of six digits. 5, 1 and 8 give
    // "050108", and a value of 100 would push the digits behind it out of place.
    check.range(QStringLiteral("正课最大星期"), gRegularLastWeekday, 0, 99);
    check.range(QStringLiteral("正课最小节次"), gRegularFirstPeriod, 0, 99);
    check.range(QStringLiteral("正课最大节次"), gRegularLastPeriod, 0, 99);
    check.range(QStringLiteral("补课是否连排"), gMakeUpConsecutive, 0, 1);

    check.range(QStringLiteral("教室数"), gRoomCount, 0, kMaxRooms);
    for (int r = 1; r <= std::min(gRoomCount, kMaxRooms); ++r) {
        const QString where = QStringLiteral("第") + NumberText(r) + QStringLiteral("个教室的");
        check.text(where + QStringLiteral("名称"), gRoomNames[r]);
        check.text(where + QStringLiteral("简称"), gRoomShortNames[r]);
    }

    check.range(QStringLiteral("最低年级"), gFirstGrade, 1, kMaxGradeCode);
    check.range(QStringLiteral("最高年级"), gLastGrade, 1, kMaxGradeCode);
    // The bounds are cut to 1 to kMaxGradeCode, so a wrong first or last grade, already reported
    // above, does not lead to an index outside the tables.
    for (int g = std::max(gFirstGrade, 1); g <= std::min(gLastGrade, kMaxGradeCode); ++g) {
        const int classes = gClassesPerGrade[g];
        const QString where = NumberText(g) + QStringLiteral("年级");
        check.range(where + QStringLiteral("的班级数"), classes, 0, kMaxClassesPerGrade);
        // For a grade without classes the writer puts out neither its name nor class lines, so
        // there is nothing to test. The same condition stands in writeRoomsAndClasses and the two
        // must stay alike.
        if (classes <= 0)
            continue;
        check.text(where + QStringLiteral("的名称"), gGradeNames[g]);
        for (int c = 1; c <= std::min(classes, kMaxClassesPerGrade); ++c)
            check.text(where + QStringLiteral("的班级名"), gClassNames(g, c));
    }
}

void checkTeacherConditions(FitCheck& check)
{
    for (int e = 1; e <= gTeacherBlockCount; ++e)
        for (int col = 1; col <= 4; ++col)
            check.text(
                QStringLiteral("第") + NumberText(e) + QStringLiteral("次不排"), gTeacherBlocks(col, e));
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        const QString where = QStringLiteral("第") + NumberText(i) + QStringLiteral("次统一课");
        for (int col = 1; col <= 6; ++col)
            check.text(where, gUnifiedLessons(col, i));
        // Column 2 and the short scope are both tested, because the kind of the lesson decides
        // which of them is written.
        check.text(where, gUnifiedLessonScopes[i]);
    }
    // Times are written only when the schedule is switched on, so leftovers in the table do not
    // block a save.
    if (gHasBellSchedule == 1)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            for (int side = 1; side <= 2; ++side)
                check.text(QStringLiteral("作息时间"), gBellSchedule(side, p));
}

void writeCourses(GbkTextWriter& w)
{
    labelled(w, QStringLiteral("'全校课程数（含“空课”）："), gCourseCount);
    // It changes only the explanation, which tells the user whether a short name has two
    // characters or one. The short names below are written as they are stored.
    const bool twoCharShortNames = gSchoolType == 5 || gSchoolType == 6 || gSchoolType < 2;
    w.writeLine(QStringLiteral("'课程名称（2~9个字），课程简称（") + (twoCharShortNames ? u'2' : u'1')
        + QStringLiteral("个字），课程主副（1-主科；2-普通；3-"
                         "副科），不排节次（第n位为“0”表示第n节不排，为“1”表示第n节可排）。"
                         "注意：“空课”不可以删除！："));
    // Starting from 0 makes the free period the first line. The lines carry no code of their own:
    // a course's place in the list is its code, so none may be left out or reordered.
    for (int c = 0; c < gCourseCount; ++c)
        w.writeLine(withoutFullBlanks(gCourseNames[c]) + u',' + withoutFullBlanks(gCourseShortNames[c]) + u','
            + NumberText(gCourseKind[c]) + u',' + gCoursePeriodMask[c] + u',');
    // The same setting is written a second time in writeTeacherRequirements, and both lines take
    // it from one variable.
    labelled(w, QStringLiteral("'全校教师是否只参加一科教研活动（0－否，1－是）？"), gOneSubjectResearch);

    w.writeLine(QStringLiteral("'各类型的课程（类型号，本类型课程数，各课程名及n值）："));
    w.writeLine(QStringLiteral(
        "'1-大多数排前N节；2-最多只有一次n节连排；3-最高年级N节连排；4-全校N节连排；5-同级同节最多N班；"
        "6-全校同节最多N班；7-两科尽量排在同天；8-两科尽量不排同天"));
    for (int t = 1; t <= kCourseRuleTypes; ++t) {
        const int count = ValInt(gCourseRuleTable(t, 0));
        QString line = number(t) + u',' + number(count);
        // Items of types 1 to 6 are the name with n in two digits, so a course 语文 with n 3 is
        // written as 语文03. Types 7 and 8 write the stored text unchanged.
        for (int j = 1; j <= count; ++j)
            line += u','
                + (t < 7 ? ruleCourseName(gCourseRuleTable(t, j)) + NumberZeroPadded(2, gCourseRuleN(t, j))
                         : gCourseRuleTable(t, j));
        w.writeLine(line);
    }
    // Two settings share these two lines: the one for make-up lessons stands at the end of the
    // label, and the number below is the grade. Changing the label's ending would change data.
    w.writeLine(
        QStringLiteral("'哪个年级及以下年级尽量不连排？补课是否连排：") + NumberText(gMakeUpConsecutive));
    w.writeNumberLine(gNoConsecutiveGrade);
}

void writeRoomsAndClasses(GbkTextWriter& w)
{
    labelled(w, QStringLiteral("'教室数："), gRoomCount);
    // With no rooms the heading is left out together with the room lines, and the school type
    // follows the zero directly.
    if (gRoomCount > 0) {
        w.writeLine(QStringLiteral("'教室代码，名称（6个字），简称（5个字），容量："));
        for (int r = 1; r <= gRoomCount; ++r)
            w.writeLine(NumberZeroPadded(3, r) + u',' + gRoomNames[r] + u',' + gRoomShortNames[r] + u','
                + number(gRoomCapacity[r]));
    }
    labelled(w, QString::fromUtf16(kSchoolTypeLabel), gSchoolType);
    // Each grade from the first to the last gets its class count, even when it is 0. Only a count
    // above 0 is followed by the grade name and one line per class.
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        const QString code = NumberZeroPadded(2, g);
        w.writeLine(u'\'' + code + QStringLiteral("年级的班级数"));
        w.writeNumberLine(gClassesPerGrade[g]);
        if (gClassesPerGrade[g] <= 0)
            continue;
        w.writeLine(u'\'' + code + QStringLiteral("年级名："));
        w.writeLine(gGradeNames[g]);
        w.writeLine(QStringLiteral("'班级名（用3~6个字表示）和班主任教师号、人数（若为0则表示未输入）："));
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            w.writeLine(gClassNames(g, c) + u',' + number(gHeadTeacher(g, c)) + u','
                + number(gClassStudentCount(g, c)) + u',');
    }
}

void writeBlocksAndUnifiedLessons(GbkTextWriter& w)
{
    labelled(w, QString::fromUtf16(kBlockCountLabel), gTeacherBlockCount);
    if (gTeacherBlockCount > 0) {
        w.writeLine(QStringLiteral("'各次不排的星期节次集合，不排原因，教师是否是全体教师或全体班主任，除班主"
                                   "任外的人号集合（或年级课程）："));
        for (int e = 1; e <= gTeacherBlockCount; ++e)
            w.writeLine(gTeacherBlocks(1, e) + u',' + gTeacherBlocks(2, e) + u',' + gTeacherBlocks(3, e)
                + u',' + gTeacherBlocks(4, e));
    }
    labelled(w, QStringLiteral("'统一课次数："), gUnifiedLessonCount);
    // At zero the long explanation must be left out too, because readUnifiedLessons stops after
    // the count and would leave it for the next section.
    if (gUnifiedLessonCount <= 0)
        return;
    w.writeLine(QStringLiteral(
        "'各节统一课的类型（5-任课教师是班主任的全校统一课；6-其他全校统一课；7-年级统一课；8-班级统一课），"
        "全校(0000)、年级(**00，**"
        "为年级代码。每4位一个级）或班级（左起第1、2位：年级，第3、4位：班级。每4位一个班），"
        "星期节次（第1、2位-星期；第3、4位-"
        "节次），科号，教师号（000表示没有教师），教室号（000表示没有指定教室）："));
    // An empty teacher or room field is written as "000", the form of "none" that the reader's
    // checks compare with.
    auto noneIfEmpty = [](const QString& field) { return field.isEmpty() ? QStringLiteral("000") : field; };
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        const QString& kind = gUnifiedLessons(1, i);
        // Kinds 5 to 7 are written with their short scope, since column 2 of a grade lesson may
        // hold its classes one by one. "0700" goes out instead of "070107020703", and the next
        // read expands it by the class counts of that time. Kind 8 writes its class list from
        // column 2.
        const bool scoped = kind == u"5" || kind == u"6" || kind == u"7";
        w.writeLine(kind + u',' + (scoped ? gUnifiedLessonScopes[i] : gUnifiedLessons(2, i)) + u','
            + gUnifiedLessons(3, i) + u',' + gUnifiedLessons(4, i) + u',' + noneIfEmpty(gUnifiedLessons(5, i))
            + u',' + noneIfEmpty(gUnifiedLessons(6, i)));
    }
}

void writeTeacherRequirements(GbkTextWriter& w)
{
    struct List {
        int list;
        const char16_t* countLabel;
        const char16_t* memberLabel;
    };
    // The order 3, 4, 1, 2 is the order of the sections in the file, not of the list numbers.
    // Sorting the table would put the members under the wrong headings.
    static const List lists[] = {
        { 3, u"'半天内尽量连续排课的人数：", u"'半天内尽量连续排课的教师号：" },
        { 4, u"'连排课在同一天的人数：", u"'连排课在同一天的人号：" },
        { 1, u"'同一天上午末节下午首节不都排课的人数：", u"'同一天上午末节下午首节不都排课的人号：" },
        { 2, u"'同一天下午末节晚上首节不都排课的人数：", u"'同一天下午末节晚上首节不都排课的教师代码：" },
    };
    for (const List& l : lists) {
        w.writeLine(QString::fromUtf16(l.countLabel));
        const int count = gTeacherRuleCounts[l.list];
        // When the count equals the number of teachers, the word for all teachers takes the place
        // of the number, and no member label or codes follow.
        if (count == gTeacherCount) {
            w.writeLine(QString::fromUtf16(kAllTeachers));
            continue;
        }
        w.writeNumberLine(count);
        if (count <= 0)
            continue;
        w.writeLine(QString::fromUtf16(l.memberLabel));
        for (int p = 1; p <= count; ++p)
            w.writeNumberLine(gTeacherRuleMembers(l.list, p));
    }

    // Both kinds of pairs have the same layout: a count, then a label and one line of two codes
    // for each pair. At a count of 0 the label is left out with the lines.
    auto pairs = [&](const QString& countLabel, const QString& codeLabel, const IntArray2& table, int count) {
        w.writeLine(countLabel);
        w.writeNumberLine(count);
        if (count <= 0)
            return;
        w.writeLine(codeLabel);
        for (int p = 1; p <= count; ++p)
            w.writeLine(number(table(1, p)) + u',' + number(table(2, p)));
    };
    pairs(QStringLiteral("'不同时排上午末节的教师对数："),
        QStringLiteral("'各对不同时排上午末节的教师代码："), gTeacherPairsMorningLastTable,
        gTeacherPairsNotMorningLast);
    pairs(QStringLiteral("'不同时排所有节的教师对数："), QStringLiteral("'各对不同时排所有节的教师代码："),
        gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod);

    labelled(w, QStringLiteral("'教师每天排课节数的最大值："), gTeacherDailyLessonLimit);
    labelled(w, QStringLiteral("'如果教多个学科是否只参加每周节数较多的学科教研？（0-否；1-是）"),
        gOneSubjectResearch);
    labelled(w, QStringLiteral("'是否有作息时间？（0-无；1-有）"), gHasBellSchedule);
    if (gHasBellSchedule == 1) {
        w.writeLine(QStringLiteral("'作息时间表内容："));
        // One line is written for each period of the day, even where no time is set. bellTime
        // fills such a place with five blanks, so the two fields are still there.
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            w.writeLine(bellTime(gBellSchedule(1, p)) + u',' + bellTime(gBellSchedule(2, p)));
    }
    labelled(w, QStringLiteral("'语文是否至少1次2节连排？（0-否；1-是）"), gChineseDoubleLesson);
    // The value is a fixed 0 and is not taken from the model.
    labelled(w, QStringLiteral("'两科尽量排在同天的课程是否两节连排？（0-否；1-是）"), 0);
    labelled(w, QStringLiteral("'是否首日首节一定排班主任的课？（0-否；1-是）"), gHeadTeacherEdgeLessons[0]);
    labelled(w, QStringLiteral("'是否末日(非双休日)白天末节排班主任的课？（0-否；1-是）"),
        gHeadTeacherEdgeLessons[1]);
}

} // namespace

QStringList ConditionsFileProblems()
{
    FitCheck check;
    // Reading past the end of a table raises a runtime error. It becomes one more entry in the
    // list, and the problems found before it are kept, though the checks after it no longer run.
    try {
        checkSchool(check);
        checkCourses(check);
        checkTeacherConditions(check);
    } catch (const platform::RuntimeError&) {
        // A table smaller than its count: the text could not be written either.
        check.problems << QStringLiteral("全校条件的数据不完整（表格小于它的数目）。");
    }
    return check.problems;
}

QString ConditionsFileText()
{
    GbkTextWriter w;
    // Explanation lines start with a single quote mark. Their commas must be full-width, because a
    // half-width comma separates fields, as the second line of the file tells the user.
    w.writeLine(u'\'' + QString::fromUtf16(kProductName) + gVersionText
        + QStringLiteral("版全校条件文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）"));
    w.writeLine(QStringLiteral("'注意：以下各数据间的逗号必需是英文半角标点，不能是中文标点！说明中的逗号必需"
                               "用中文标点，不能用英文标点！"));
    w.writeLine(QStringLiteral("'开学日期："));
    w.writeLine(gTermStartDate);
    w.writeLine(QStringLiteral("'小学、初中、高中、大学的学制："));
    w.writeLine(number(gSchoolSystemYears[0]) + u',' + number(gSchoolSystemYears[1]) + u','
        + number(gSchoolSystemYears[2]) + u',' + number(gSchoolSystemYears[3]));
    // The naming mode travels inside this label, so the label is data as well as explanation, and
    // its wording must keep the digit where it is.
    w.writeLine(
        QStringLiteral("'学校全称（级名模式：") + NumberText(gGradeNamingMode) + QStringLiteral(")："));
    w.writeLine(gSchoolFullName);
    labelled(w, QStringLiteral("'起始星期："), gFirstWeekday);
    labelled(w, QStringLiteral("'结束星期："), gLastWeekday);
    labelled(w, QStringLiteral("'每天节数（必须大于或等于下面的上午节数与下午节数之和）："), gPeriodsPerDay);
    // Whether the morning starts with early study shows only in the wording of this label. The
    // number below it is the count of morning periods in both cases.
    w.writeLine(gEarlyStudyFirstPeriod != 0 ? QStringLiteral("'上午节数（上午首节是早自习）：")
                                            : QStringLiteral("'上午节数："));
    w.writeNumberLine(gMorningPeriods);
    labelled(w, QStringLiteral("'下午节数："), gAfternoonPeriods);
    w.writeLine(QStringLiteral("'正课星期节次范围：（1、2位－正课最大星期，3、4位－正课最小节次，5、6位－正课"
                               "最大节次，必须小于或等于每天节数）"));
    w.writeLine(NumberZeroPadded(2, gRegularLastWeekday) + NumberZeroPadded(2, gRegularFirstPeriod)
        + NumberZeroPadded(2, gRegularLastPeriod));
    // The four sections follow in a fixed order. A section moved or left out would shift the lines
    // behind it for the reader.
    writeCourses(w);
    writeRoomsAndClasses(w);
    writeBlocksAndUnifiedLessons(w);
    writeTeacherRequirements(w);
    return w.text();
}

bool SaveConditionsFile(const QString& path)
{
    // The two refusals come before any work on the data: a merged timetable is read-only, and
    // without the password state 2 nothing is saved. Each shows its own message, and false then
    // means that the file was not touched.
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableReadOnlyText);
        return false;
    }
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        return false;
    }
    const QString target = path.isEmpty() ? gConditionsPath : path;
    const QString notSaved = QStringLiteral("　　全校条件文件没有保存，原来的全校条件文件没有改变。");
    QStringList problems = ConditionsFileProblems();
    QString text;
    // The text is built only when the checks found nothing. A runtime error while building it ends
    // the save here, before anything is written.
    if (problems.isEmpty()) {
        try {
            text = ConditionsFileText();
        } catch (const platform::RuntimeError& e) {
            ShowRuntimeError(QStringLiteral("（保存全校条件文件）"), e.code);
            return false;
        }
    }
    QByteArray bytes;
    // Encoding comes before the file is touched, so characters that cannot be stored join the list
    // of problems shown below. If the checks already found something, the text is still empty at
    // this point.
    if (const platform::SaveResult refused = platform::encodeForFile(target, text, bytes); !refused)
        problems << platform::unencodableTextProblem(text) + QStringLiteral("。");
    if (!problems.isEmpty()) {
        ShowError(notSaved + QStringLiteral("下面的数据不能写入全校条件文件，请修改后再保存：\r\n　　")
            + problems.join(QStringLiteral("\r\n　　")));
        return false;
    }
    // Permission is sought only once the data is known to fit and the bytes are ready. A refusal
    // ends the save without a further message from here.
    if (!MaySaveSchoolFile(SchoolFile::Conditions, SaveRequest::Asked, { target }))
        return false;
    // The bytes encoded above are what is written, with no second conversion. The message on
    // failure tells the user that the old file is unchanged, so the write must replace it as a
    // whole or not at all.
    const platform::SaveResult result = platform::saveBytesAtomically(target, bytes);
    if (!result) {
        ShowError(notSaved + result.errorText);
        return false;
    }
    // Noted only after the write has succeeded. Any earlier and a failed save would count as done.
    NoteSchoolFileSaved(SchoolFile::Conditions);
    return true;
}

} // namespace Module1
