// The hints before scheduling and the overload tip.
#include "adjust/KbHints.h"

#include "core/CapacityWarnings.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace adjust {

using namespace Module1;

namespace {

using platform::kCrLf;

QString number(int n)
{
    return QString::number(n);
}

QString teacherItem(int t)
{
    return platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t));
}

QString roomItem(int r)
{
    return platform::Code(r, 3) + platform::TrimRight(gRoomNames.inBounds({ r }) ? gRoomNames[r] : QString());
}

// The week's full capacity, with nothing taken off for blocked periods or unified lessons. Callers
// subtract those themselves.
int weekCells()
{
    return gPeriodsPerDay * gDaysPerWeek;
}

// A teacher outside the count array has no lessons, so the loops over gTeacherCount need no bounds
// test of their own.
int lessonsOfTeacher(int t)
{
    return gTeacherLessonCount.inBounds({ t }) ? gTeacherLessonCount[t] : 0;
}

int lessonsOfRoom(int r)
{
    return gRoomLessonCount.inBounds({ r }) ? gRoomLessonCount[r] : 0;
}

// Cells of the teacher's long-term week that hold a block (a short code, not a lesson).
int blockedCells(int t)
{
    int blocked = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            if (!gTeacherTimetable.inBounds({ 1, d, p, t }))
                continue;
            const QString& cell = gTeacherTimetable(1, d, p, t);
            // The test is on the cell's numeric value, not its length: "0012" counts as a block,
            // while a cell whose value is 10000 or more does not. Empty cells are free periods and
            // are not counted.
            if (!cell.isEmpty() && platform::Val(cell) < 10000)
                ++blocked;
        }
    return blocked;
}

// The stored count is capped at the array's upper bound, so callers may loop from 1 to this value
// and index gClassCourseData without a further test. A class outside the array has no entries.
int entryCount(int g, int c)
{
    if (!gClassCourseCount.inBounds({ g, c }))
        return 0;
    return std::min(gClassCourseCount(g, c), gClassCourseData.ubound(1));
}

// A course without a teacher that needs one: not self-study, a free period, a break or an activity.
bool needsTeacher(int course)
{
    const QString name
        = platform::TrimRight(gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString());
    // The self-study words match anywhere in the name, so "晚自习" is exempt too, while "空课" and "午休"
    // must be the whole name. A course code outside the name array gives an empty name, which
    // passes all these tests and counts as needing a teacher.
    if (name.contains(u"自修") || name.contains(u"自习") || name == u"空课" || name == u"午休")
        return false;
    return !name.endsWith(u"倒班") && !name.endsWith(u"活动") && !name.endsWith(u"活");
}

} // namespace
QString CheckTextHints()
{
    // Each check text is used as it stands and followed by its own advice, because the two are
    // cured in different places: the unified lessons or the teachers' blocked positions.
    QString out;
    if (!gClassTeacherCheckText.isEmpty())
        out += gClassTeacherCheckText
            + QStringLiteral("　　您可以在本窗体的“班级”框选中该班，按“删除”按钮，删除该班的课表重新编排或者"
                             "修改“全校排课条件”"
                             "中的“统一课”或者维持不变。")
            + kCrLf;
    if (!gTeacherBlockCheckText.isEmpty())
        out += gTeacherBlockCheckText
            + QStringLiteral("　　您可以在本窗体的“班级”框选中该班，按“删除”按钮，删除该班的课表重新编排或者"
                             "修改“全校排课条件”"
                             "中的“教师课表指定位置不排”或者维持不变。")
            + kCrLf;
    return out;
}

QString FreePeriodHints()
{
    // With every class scheduled there is nothing left to warn about.
    if (gScheduledClassCount >= gTotalClassCount)
        return {};
    const int W = weekCells();
    QString impossible, hard, rooms;
    const int threshold = gDifficultyThresholdIndex;
    for (int t = 1; t <= gTeacherCount; ++t) {
        // Blocked cells reduce what a teacher can be given: a 40-period week with 4 blocks leaves
        // 36, so 37 lessons cannot be scheduled.
        const int free = W - blockedCells(t);
        const int need = lessonsOfTeacher(t);
        if (free < need)
            impossible += teacherItem(t) + QStringLiteral("：该教师课表中可排课的节数为") + number(free)
                + QStringLiteral("，小于该教师需排课的节数") + number(need) + QStringLiteral("；") + kCrLf;
        else if (threshold >= 1 && free > need && W * threshold * 0.05 > free - need)
            hard += QStringLiteral("　　") + teacherItem(t) + QStringLiteral("：该教师课表中可排课的节数为")
                + number(free) + QStringLiteral("，该教师需排课的节数为") + number(need)
                + QStringLiteral("；") + kCrLf;
    }
    // Rooms are measured against the whole week, as no blocked cells are taken off for them.
    for (int r = 1; r <= gRoomCount; ++r)
        if (W < lessonsOfRoom(r))
            rooms += roomItem(r) + QStringLiteral("：该教室课表中可排课的节数为") + number(W)
                + QStringLiteral("，小于该教室需排课的节数") + number(lessonsOfRoom(r)) + QStringLiteral("；")
                + kCrLf;
    // The three lists are independent and come out in order of gravity. Each brings its own advice
    // only when it has an entry, so the result is empty when no list has one.
    QString out;
    if (!impossible.isEmpty())
        out += impossible + QStringLiteral("以上教师的课表无法排！") + kCrLf + kCrLf;
    if (!hard.isEmpty())
        out += hard
            + QStringLiteral("　　以上教师的课表可能难排。为了使排课更加顺利，建议先用“人师（电脑指导人工编排"
                             "教师课表）”方式排"
                             "这些教师的课表（方法请见《用户手册》“排课调课”一页的“人师：电脑指引人工编排教"
                             "师课表”一节），然后"
                             "再用“机排”方式排各班级课表。")
            + kCrLf
            + QStringLiteral("　　如果您认为这些教师的空位不算少，课表不会难排，并且不希望出现本提示，请按“关"
                             "闭”按钮退到主菜单，"
                             "按“设置”按钮，在第4页“其他设置”的“难排值”框选择更小的值。")
            + kCrLf + kCrLf;
    if (!rooms.isEmpty())
        out += rooms
            + QStringLiteral("　　以上教室课表可能难排。为了使排课更加顺利，建议先用“人室（电脑指导人工编排教"
                             "室课表）”方式排"
                             "这些教室的课表（方法请见《用户手册》“排课调课”一页的“人室：电脑指引人工编排教"
                             "室课表”一节），"
                             "然后再用“机排”方式排各班级课表。")
            + kCrLf + kCrLf;
    return out;
}

QString UnassignedTeacherHints()
{
    // No hint is given while gDeletedTeacherCode holds a teacher.
    if (gDeletedTeacherCode > 0)
        return {};
    QString classes, grades;
    // Each grade is collected on its own first, because only after its last class is it known
    // whether the whole grade can be named instead of its classes.
    for (const int g : schedule::checks::gradesWithClasses()) {
        const int count = schedule::checks::classesOf(g);
        QString ofGrade;
        int affected = 0;
        for (int c = 1; c <= count; ++c) {
            const QString code = platform::Code(g, 2) + platform::Code(c, 2);
            const int entries = entryCount(g, c);
            // A class without any entries is reported whatever the prompt setting says. The
            // setting governs only the search for courses without a teacher below.
            bool hit = entries == 0;
            if (hit)
                ofGrade += code;
            // The setting is part of the loop condition, so any value but 1 skips the search
            // altogether.
            for (int r = 1; r <= entries && gPromptUnassignedTeacher == 1; ++r)
                if (gClassCourseData(r, 2, g, c) == 0 && needsTeacher(gClassCourseData(r, 1, g, c))) {
                    // The code is added once for each course found, so a class with two such
                    // courses gives "01020102" here. The repeats are taken out after the loop over
                    // the grades.
                    ofGrade += code;
                    hit = true;
                }
            // Counts the class once however many courses it has without a teacher, otherwise the
            // comparison with the number of classes would not hold.
            affected += hit ? 1 : 0;
        }
        // If all 3 classes of grade 1 are affected, only "01" goes into the grade list. If 2 of
        // them are, their four-digit codes go into the class list. A grade is thus never named in
        // both.
        if (count > 0 && affected == count)
            grades += platform::Code(g, 2);
        else
            classes += ofGrade;
    }
    // Class codes are four digits and grade codes two, so the width given here must match the way
    // each list was packed.
    RemoveDuplicatePackedCodes(classes, 4);
    RemoveDuplicatePackedCodes(grades, 2);
    QString out;
    if (!grades.isEmpty()) {
        QStringList names;
        for (const QString& g : PackedItems(grades, 2))
            names << platform::Trim(gGradeNames[platform::ValInt(g)]) + QStringLiteral("年级");
        out += QStringLiteral("　　以下年级各班有的课程（非自习、非空课）没有安排教师：") + kCrLf
            + QStringLiteral("　　") + names.join(QStringLiteral("，")) + kCrLf;
    }
    if (!classes.isEmpty())
        out += QStringLiteral("　　以下班级有的课程（非自习、非空课）没有安排教师：") + kCrLf
            + QStringLiteral("　　") + ClassListText(classes) + kCrLf;
    // The closing advice belongs to both lists and is added once, only if at least one of them was
    // written.
    if (!out.isEmpty())
        out += QStringLiteral("　　如果需要安排教师，请按“上步”按钮退到“班级排课数据”模块进行修改。") + kCrLf
            + QStringLiteral("　　如果不需要本提示，请在主菜单按“设置”按钮，在第4页“其他设置”中不选<"
                             "若非“空课”、“自习”的课程"
                             "未安排教师则提示>。")
            + kCrLf + kCrLf;
    return out;
}

QString MeetingHint()
{
    // The names form the outermost loop, so their order decides: a "班会" in the last class is found
    // before a "班队" in the first. The function returns at the first hit, so one course at most is
    // named.
    for (const QString& name : { QStringLiteral("班会"), QStringLiteral("班队"), QStringLiteral("校会"),
             QStringLiteral("校班会"), QStringLiteral("晨会") })
        for (const int g : schedule::checks::gradesWithClasses())
            for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
                for (int r = 1; r <= entryCount(g, c); ++r) {
                    const int course = gClassCourseData(r, 1, g, c);
                    // The whole name must match apart from trailing blanks, so a longer name that
                    // merely contains one of these does not count.
                    if (gCourseNames.inBounds({ course })
                        && platform::TrimRight(gCourseNames[course]) == name)
                        return QStringLiteral("　　如果需要把“") + name
                            + QStringLiteral("”排进课表，而且各班的“") + name
                            + QStringLiteral(
                                "”在同一时间，任课教师都是班主任，就应该在“全校排课条件”模块的“统一课”页中把"
                                "它设置成“统一课”，而班级的排课数据里就不要放入“")
                            + name + QStringLiteral("”。");
                }
    return {};
}

QString ManyPeriodsHint()
{
    // Both conditions are needed: at least 10 periods a day and make-up lessons kept separate.
    if (gPeriodsPerDay <= 9 || gMakeUpSeparate < 1)
        return {};
    return QStringLiteral("　　每天节数很多，又有补课，课表难排。建议：先用“机排”方式排正课课表，方法：在“期"
                          "限”框选择“正课”,"
                          "在“班级”框选择一个未排班级，按“机排”按钮。再用“人班”或“人师”方式排补课。")
        + kCrLf;
}

QString LoadHints()
{
    // The order of the calls is the order on the page. ManyPeriodsHint and CheckTextHints are not
    // part of this text, so a caller that wants them has to ask for them separately.
    return FreePeriodHints() + UnassignedTeacherHints() + CapacityWarnings() + MeetingHint();
}

QString HintPage()
{
    QString page;
    // The heading tells how to copy the warnings, so it appears only together with them.
    if (!gLoadWarnings.isEmpty())
        page = QStringLiteral(
                   "　　可以单击菜单“文件”-“复制排前提示内容进剪贴板”，然后在文本编辑器上粘贴查看以下内容。")
            + kCrLf + QStringLiteral("　　看完本说明内容后在“班级”框单击某班级。") + kCrLf + kCrLf
            + gLoadWarnings;
    // Once a class has been scheduled the introduction to the methods is left out, and the page is
    // the warnings alone or empty.
    if (gScheduledClassCount != 0)
        return page;
    // Appended rather than assigned, so that warnings already on the page stay above the
    // introduction.
    page += QStringLiteral("　　现在您可以排课了。") + kCrLf
        + QStringLiteral("　　排课方法有五种：（1）机排：计算机逐班自动排课。在“班级”框选择一个需排课的班级，"
                         "不一定要按班级框内的顺序，"
                         "最好先排难排的班级，例如毕业班，按“机排”按钮，一个班的课表排好后让用户审查，不合适"
                         "的用“调课”功能调一调。推荐使"
                         "用本方法；（2）快排：在“班级”框选择第一个班级，按“快排”按钮，计算机连续自动排课，排"
                         "课速度特快，如果只需要排通，"
                         "对课表质量没有要求，可以用本方法；（3）人班：在“班级”框选择一个需排课的班级，按“人"
                         "班”按钮，电脑指导人工编排班"
                         "级课表；（4）人师：在“教师”框选择一个需排课的教师，按“人师”按钮，电脑指导人工编排教"
                         "师课表；（5）人室：在“教室”"
                         "框选择一个需排课的教室，按“人室”按钮，电脑指导人工编排教室课表。具体使用方法请见本"
                         "软件的《用户手册》的“排课调课”"
                         "一页。")
        + kCrLf
        + QStringLiteral(
            "　　这五种排课方式可以不分先后地任意混合使用。例如可以先用“人班”、“人师”、“人室”（即电脑指导人工"
            "编排"
            "班级课表、教师或教室课表）方式排好有特殊要求需要指定位置的课或难排的课，再“机排”其他课；")
        + (gMakeUpSeparate >= 1 ? QStringLiteral("也可以先“机排”正课课表，再“人排”补课课表；") : QString())
        + QStringLiteral("也可以“人班”、“人师”或“人室”方式排班级、教师或教室课表的所有课。") + kCrLf
        + QStringLiteral("　　单击班级课表上方的表头，就显示该班级的详细课表。") + kCrLf
        + QStringLiteral("　　在班级框选择某班级再右击或按“调课”按钮，就进入调课状态。") + kCrLf
        + QStringLiteral("　　在教师框选择某教师再右击或在教师课表上方的表头左击，就显示该教师的详细课表。")
        + kCrLf
        + (gRoomCount > 0
                ? QStringLiteral(
                      "　　在教室框选择某教室再右击或在教室课表上方的表头左击，就显示该教室的详细课表。")
                    + kCrLf
                : QString())
        + QStringLiteral(
            "　　可以用改变班级课表每格内字的大小和个数的方法来改变班级课表的大小，请按“关闭”按钮，退回主菜单"
            "，"
            "再按“设置”按钮，在第3页选择课表的字号和课程名的字数，这样就同时自动改变了课表的大小。");
    return page;
}

QString OverloadTipText()
{
    // The tip is given only when the setting is exactly 1.
    if (gPromptOnOverload != 1)
        return {};
    const int W = weekCells();
    int U = 0;
    // Field 3 packs one period in four characters, so "01020304" stands for 2 periods. Only kinds
    // 5 and 6 take the period from every class, so the others do not lower the capacity. The
    // bounds test ends the loop if the count runs past the array.
    for (int n = 1; n <= gUnifiedLessonCount && gUnifiedLessons.inBounds({ 3, n }); ++n)
        if (gUnifiedLessons(1, n) == u"5" || gUnifiedLessons(1, n) == u"6")
            U += int(gUnifiedLessons(3, n).size()) / 4;
    // The capacity left for ordinary lessons, against which both teachers and rooms are measured.
    const int F = W - U;
    QString teachers;
    // With 40 periods and 2 unified ones, 38 remain and the limit is 32.3, so 33 lessons are
    // reported and 32 are not.
    for (int t = 1; t <= gTeacherCount; ++t)
        if (lessonsOfTeacher(t) >= 0.85 * F)
            teachers += teacherItem(t) + QStringLiteral("安排了") + number(lessonsOfTeacher(t))
                + QStringLiteral("节，");
    QString out;
    if (!teachers.isEmpty()) {
        // Every item ends in a comma, so the last character can be turned into the full stop. The
        // text must not be empty here, as back() needs a character.
        teachers.back() = u'。';
        // The sentence on the unified periods is left out when there are none, since the remaining
        // figure would only repeat the week's total.
        out += QStringLiteral("　　全周共") + number(W) + QStringLiteral("节，")
            + (U > 0 ? QStringLiteral("除去") + number(U) + QStringLiteral("节全校统一课，还有") + number(F)
                        + QStringLiteral("节可以安排。")
                     : QString())
            + kCrLf + QStringLiteral("　　教师：") + kCrLf + QStringLiteral("　　") + teachers + kCrLf
            + QStringLiteral(
                "　　这些教师安排的节数太多，用“机排”方式排课困难，建议先用高级界面的“人师”方式排好这些教师的"
                "课表，然后再“机排”各班级课表。")
            + kCrLf;
    }
    QString rooms;
    for (int r = 1; r <= gRoomCount; ++r)
        if (lessonsOfRoom(r) >= 0.85 * F)
            rooms
                += roomItem(r) + QStringLiteral("安排了") + number(lessonsOfRoom(r)) + QStringLiteral("节，");
    if (!rooms.isEmpty())
        out += QStringLiteral("　　教室：") + kCrLf + QStringLiteral("　　") + rooms + kCrLf
            + QStringLiteral(
                "　　这些教室安排的节数太多，用“机排”方式排课困难，建议先用高级界面的“人室”方式排好这些教室的"
                "课表，然后再“机排”各班级课表。");
    return out;
}

QString SchedulingFaqText()
{
    // A comma ends a line of the text. Adjacent literals without a comma between them are joined
    // into one line, so a comma added or lost inside an answer changes the line breaks.
    static const char16_t* const kLines[] = {
        u"　　（1）本界面比较复杂，怎样了解各部分的含义？",
        u"　　答：请看用户手册“排课调课”一页的“屏幕的显示”一节。",
        u"　　（2）怎样调整课表的大小？",
        u"　　答:按“关闭”，进入主菜单，按“设置”，选择第3页，调整班级课表大小要选择“班级课表字号”，"
        u"调整教师课表大小要选择“教师课表字号”。字号大则课表大。",
        u"　　（3）怎样调整班级课表和教师课表在屏幕上的宽度？",
        u"　　答:"
        u"按“关闭”，进入主菜单，按“设置”，选择第3页，调整班级课表宽度要选择“班级课表宽度是教师课表宽度的倍数”"
        u"，"
        u"调整教师课表宽度要选择“教师课表宽度是默认值的倍数”。",
        u"　　（4）怎样保证同一教师同年级同课程的各班课在全周内分布均匀、各班的教学进度相同？",
        u"　　答：排课部份的程序注意了使同一教师同年级同课程的各班课在全周内分布均匀、各班教学进度相同，"
        u"但是由于其他排课条件的限制以及调课，特别是“全校排课条件”设置得太苛刻或教师任课负担过重或排到年级的"
        u"最后几个班时，会有少量教师课表会出现同年级同课程的各班课在全周内分布不均匀、各班教学进度不同的现象"
        u"，"
        u"在“机排”、“人排”、“查班”时，这样的教师课表的左上角的课程简称为红底色，用户可以进行适当调课，"
        u"还有一个办法是所有班级的课表排好后，按“检查”按钮，“项目”框选择“(11)同年级同课程的各班级进度不同的"
        u"教师 ”，然后再用“调课”功能调整。",
        u"　　（５）怎样才能既快速又高质量地排好课表？",
        u"　　答:1、用“机排”方式排不太难排的课表，速度快，排好一个班课表就用“调课”功能调整；2、用“人班”、"
        u"“人师”方式排难排的和有特殊要求的课表，虽然较慢但质量较好；3、先排难排的班级或教师的课表；"
        u"4、“全校排课条件”的设置只要够用就行，不要太苛刻。",
        u"　　在《用户手册》上可以看到更多的操作方法。",
    };
    QStringList lines;
    // Without a length, fromUtf16 reads up to the terminating zero that each literal has.
    for (const char16_t* line : kLines)
        lines << QString::fromUtf16(line);
    return lines.join(QStringLiteral("\r\n"));
}

QString ClosingBackupAdvice(const QString& markerPath)
{
    // Takes off the four characters of the extension: "School.dat" gives "School". The lower limit
    // of 0 keeps the length from going negative for a shorter path.
    const QString base = markerPath.left(std::max<qsizetype>(0, markerPath.size() - 4));
    // The data files "另存" copies, as the school has them, and the school's other files beside them
    // (the record files and those of the other modules), which it does not copy.
    QStringList saved;
    // Only files that exist are listed, and the number in the text is the size of this list, so
    // the count and the names agree.
    for (const char* suffix : { "_Rm.txt", "_Qxsz.txt", "_Bjsz.txt", "_Kb.txt" })
        if (QFileInfo::exists(base + QLatin1String(suffix)))
            saved << QLatin1String(suffix);
    QStringList others;
    // These paths are globals that may be empty or name a file outside this set, so a path counts
    // only if it begins with the base name and an underscore. The base is then cut off, leaving
    // the suffix in the same form as in the list above.
    for (const QString& path : { gTempChangeRecordsPath, gSubstitutionRecordsPath, gHistoryRecordsPath,
             gInvigilationPath, gWorkloadPath, gAllowanceResultsPath, gCourseScoresPath, gOtherPointsPath,
             gCourseFullNamesPath, gClassFullNamesPath })
        if (path.startsWith(base + u'_') && QFileInfo::exists(path))
            others << path.mid(base.size());
    QString text
        = QStringLiteral("　　为了防止意外，强烈建议您做以下工作：按“关闭”按钮，回到主菜单，按“另存”，"
                         "自动保存本套排课数据文件：文件名为“")
        + base + QStringLiteral("”的一个dat文件和") + number(int(saved.size()))
        + QStringLiteral("个txt文件（") + saved.join(QStringLiteral("、")) + QStringLiteral("）。");
    // Without such files the sentence is dropped instead of reporting 0 files.
    if (!others.isEmpty())
        text += QStringLiteral("本套排课数据还有") + number(int(others.size())) + QStringLiteral("个文件（")
            + others.join(QStringLiteral("、")) + QStringLiteral("），“另存”不保存它们。");
    return text + QStringLiteral("还强烈建议您用U盘再次保存全部排课数据文件！");
}

} // namespace adjust
