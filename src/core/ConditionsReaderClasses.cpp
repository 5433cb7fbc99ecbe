// The stretch of the conditions file after the courses: special rooms, school type and grade range, grade
// blocks with classes and head teachers, and the do-not-schedule entries with their teacher marks.
#include "core/ConditionsReader.h"

#include "core/CellCoding.h"
#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::kFullBlank;
using platform::Left;
using platform::Mid;
using platform::ValInt;

namespace {

using namespace conditionsfile;

// A class number as class names carry it: "１", "１２".
QString fullWidthNumber(int n)
{
    return DigitsToFullWidth(NumberText(n));
}

// Trailing "　" and the code-page-936 character A3A0 are padding, not part of a class name.
QString withoutTrailingPadding(QString name)
{
    // Decoded once and kept. If the decoder does not give one character that maps back to A3A0,
    // the full-width blank stands in, so the loop below strips just that blank and cannot cut a
    // real character by mistake.
    static const QChar a3a0 = [] {
        const QString c = platform::gbk::decode(QByteArray("\xA3\xA0"));
        return c.size() == 1 && platform::gbk::charCode(c.front()) == 0xA3A0 ? c.front() : kFullBlank;
    }();
    // The emptiness test comes first because back() needs a character; a name made of padding
    // alone ends as "".
    while (!name.isEmpty() && (name.back() == kFullBlank || name.back() == a3a0))
        name.chop(1);
    return name;
}

// Short reasons of older files, each expanded by an exact comparison.
QString normalizedReason(const QString& reason)
{
    // The expansion also decides the block digit: "行" holds none of the words
    // TeacherBlockCodeOfReason looks for and would give 9, while "行政会议" holds "会" and gives 6. A
    // longer reason that merely contains one of the short forms stays as it is.
    static const std::pair<const char*, const char*> expansions[]
        = { { "教师要求", "教师要求不排" }, { "全", "全体教师会议" }, { "行", "行政会议" },
              { "支", "支委会议" }, { "班", "班主任会议" }, { "支书会", "支书会议" } };
    for (const auto& [from, to] : expansions)
        if (reason == QString::fromUtf8(from))
            return QString::fromUtf8(to);
    return reason;
}

// The text takes the teacher from gDeletedTeacherCode itself, so callers must build it before they
// set that code to 0 to cancel the deletion.
QString refusedDeletionText(const QString& place)
{
    return NumberText(gDeletedTeacherCode) + QStringLiteral("号教师") + gTeacherNames(0, gDeletedTeacherCode)
        + place;
}

} // namespace

QString TeacherBlockCodeOfReason(const QString& reason)
{
    // The order of the tests decides for reasons holding several of the words: "教研会" has both "会"
    // and "研" and counts as a meeting, 6. A new word must be placed with this precedence in mind.
    if (reason.contains(QStringLiteral("会")))
        return QString::number(kBlockMeeting);
    if (reason.contains(QStringLiteral("研")))
        return QString::number(kBlockResearch);
    if (reason.contains(QStringLiteral("备")))
        return QString::number(kBlockPreparation);
    if (reason.contains(QStringLiteral("教师要求")))
        return QString::number(kBlockTeacherRequest);
    return QString::number(kBlockOther);
}

ConditionsReader::Next ConditionsReader::readRoomsAndClasses()
{
    readRooms();
    m_in.readText(); // "'学校类型："
    gSchoolType = m_in.readInt();
    // Has to run between the school type and the grade blocks: it derives gGradeCount, the number
    // of blocks to expect, from the type, and resets the totals and widths that readGradeBlocks
    // builds up.
    setGradeRange();

    bool blocksEndedEarly = false;
    // A read that stops in the grade blocks still gives the grades read tables of their size, so that what
    // is in memory can be shown and saved.
    if (readGradeBlocks(blocksEndedEarly) == Next::Stop) {
        ShapeModelToCounts();
        return Next::Stop;
    }
    // When the blocks ended early, readGradeBlocks has already consumed the "'不排次数：" label.
    // Reading it again here would swallow the entry count and shift every later field by one.
    if (!blocksEndedEarly) {
        if (gClassNameWidth > 6)
            ShowError(QStringLiteral("班级名的字数不能大于6，需要修改过长的班级名！"));
        checkClassNames();
        m_in.readText(); // "'不排次数："
    }
    ShapeModelToCounts();
    // Padding comes after the duplicate check, so names are compared and shown without their
    // filling blanks. It also runs when the blocks ended early, and then it is the step that names
    // the unnamed classes.
    padClassNames();
    return Next::Continue;
}

void ConditionsReader::readRooms()
{
    m_in.readText(); // "'教室数："
    gRoomCount = m_in.readCount(kMaxRoomCode, "rooms", 4);
    // Without rooms the heading line and the room lines are not read; the next field taken is the
    // school type label. The room tables keep the size they had.
    if (gRoomCount <= 0) {
        gRoomCount = 0;
        return;
    }
    gRoomNames.redim({ { 0, gRoomCount } });
    gRoomShortNames.redim({ { 0, gRoomCount } });
    gRoomCapacity.redimPreserve({ { 0, gRoomCount } });
    gRoomLessonCount.redimPreserve({ { 0, gRoomCount } });
    gRoomUnifiedLessonCount.redimPreserve({ { 0, gRoomCount } });
    const VbArray<QString, 4>::BoundList roomTimetable { { { 1, 2 }, { 0, kMaxDayIndex },
        { 0, kMaxPeriodIndex }, { 0, gRoomCount + 2 } } };
    // The timetable is redimensioned only when its bounds differ from the wanted ones, so reading
    // a file with the same number of rooms leaves it untouched.
    if (gRoomTimetable.bounds() != roomTimetable)
        gRoomTimetable.redimPreserve(roomTimetable);

    m_in.readText(); // "'教室代码，名称（6个字），简称（5个字），容量："
    for (int i = 1; i <= gRoomCount; ++i) {
        m_in.readText(); // the code: rooms are numbered by their order in the file
        gRoomNames[i] = DigitsToFullWidth(m_in.readText());
        gRoomNameWidth = std::max(gRoomNameWidth, int(gRoomNames[i].size()));
        QString shortName = m_in.readText();
        // An empty answer is accepted here and leaves the short name blank. The comparison below
        // reports it only if another room's short name is blank too.
        if (shortName.isEmpty())
            shortName = InputBox(
                QStringLiteral("请输入教室") + gRoomNames[i] + QStringLiteral("的简称（1~5个字）："));
        gRoomShortNames[i] = DigitsToFullWidth(shortName);
        gRoomShortNameWidth = std::max(gRoomShortNameWidth, int(gRoomShortNames[i].size()));
        gRoomCapacity[i] = m_in.readInt();
    }

    const QString where = QStringLiteral(
        "，请在“全校条件”模块第④页“专用教室和作息时间”的表格里直接修改（输入新值后要回车）！");
    // Compares each pair once and only reports; nothing is renamed. Three rooms with one name give
    // three messages: 1 and 2, 1 and 3, 2 and 3. Two blank names count as equal and are shown as
    // "空白".
    auto reportEqual = [&](const platform::VbArray<QString, 1>& names, const QString& what) {
        for (int i = 1; i <= gRoomCount; ++i)
            for (int j = i + 1; j <= gRoomCount; ++j)
                if (names[i] == names[j])
                    ShowError(QStringLiteral("　　第") + NumberText(i) + QStringLiteral("个") + what
                        + QStringLiteral("和第") + NumberText(j) + QStringLiteral("个") + what
                        + QStringLiteral("相同，都是")
                        + (names[i].isEmpty() ? QStringLiteral("空白") : names[i]) + where);
    };
    reportEqual(gRoomNames, QStringLiteral("教室名"));
    reportEqual(gRoomShortNames, QStringLiteral("教室简称"));
}

void ConditionsReader::setGradeRange()
{
    // Grades are numbered straight through the four stages, so a stage begins one after the sum of
    // the years before it. With 6, 3, 3 and 3 years, type 3 gives grades 10 to 12, type 2 gives 7
    // to 12 and type 1 gives 13 to 15.
    const int y0 = gSchoolSystemYears[0], y1 = gSchoolSystemYears[1], y2 = gSchoolSystemYears[2],
              y3 = gSchoolSystemYears[3];
    switch (gSchoolType) {
    case 2:
    case 13:
        gFirstGrade = y0 + 1, gLastGrade = y0 + y1 + y2;
        break;
    case 3:
        gFirstGrade = y0 + y1 + 1, gLastGrade = y0 + y1 + y2;
        break;
    case 4:
    case 12:
        gFirstGrade = y0 + 1, gLastGrade = y0 + y1;
        break;
    case 5:
        gFirstGrade = y0 + 1, gLastGrade = y0 + y1 + y2 + y3;
        break;
    case 6:
        gFirstGrade = y0 + y1 + 1, gLastGrade = y0 + y1 + y2 + y3;
        break;
    case 7:
        gFirstGrade = 1, gLastGrade = y0;
        break;
    case 8:
        gFirstGrade = 1, gLastGrade = y0 + y1;
        break;
    case 9:
        gFirstGrade = 1, gLastGrade = y0 + y1 + y2;
        break;
    case 11:
        gFirstGrade = 1, gLastGrade = 4;
        break;
    default:
        if (gSchoolType < 2)
            gFirstGrade = y0 + y1 + y2 + 1, gLastGrade = y0 + y1 + y2 + y3;
        else
            gFirstGrade = 1, gLastGrade = y0 + y1 + y2 + y3;
        break;
    }
    // Checked before the range serves as array bounds and loop limits. A type whose stage has no
    // years fails here: with 6, 3, 3 and 0 years, type 1 gives first grade 13 and last grade 12,
    // which raises the error that ends as the damage message.
    if (gFirstGrade < 1 || gLastGrade > kMaxGradeCode || gFirstGrade > gLastGrade)
        throw platform::RuntimeError(platform::kSubscriptRange, QStringLiteral("grade range"));
    gGradeCount = gLastGrade - gFirstGrade + 1;
    gTotalClassCount = 0;
    // Starts at 1, not 0, so that the class dimension 1..gMaxClassesPerGrade is a valid range even
    // when no grade has classes.
    gMaxClassesPerGrade = 1;
    gClassNameWidth = 0;
    gHeadTeacherPresence[0] = 0;
}

ConditionsReader::Next ConditionsReader::readGradeBlocks(bool& blocksEndedEarly)
{
    // Counts of an earlier file would otherwise stand for grades this file does not list.
    gClassesPerGrade.fill(0);
    const bool collegeUpgrade = gUpgradeInProgress == 1 && gSchoolType < 2;
    for (int b = 1; b <= gGradeCount; ++b) {
        QString label = m_in.readText();
        // The label that normally follows the last block has come early: the file lists fewer
        // grades than the range holds. The flag tells the caller that the label is already
        // consumed.
        if (label == kBlockCountLabel) {
            blocksEndedEarly = true;
            return Next::Continue;
        }
        if (label == kSeniorGradesLabel) { // files of older versions
            gSecondaryGradeCounts[2] = m_in.readInt();
            // The block after this label counts as the fourth, and the loop goes on with 5. With
            // gGradeCount 6, this block and two more are read.
            b = 4;
            label = m_in.readText();
        }
        // The label starts with an apostrophe, so the grade is in its characters 2 and 3: "'07…"
        // gives 7. Here j is the grade as the file has it and g the grade its classes belong to
        // after a pending change of school year; without one they are equal.
        const int j = ValInt(Mid(label, 2, 2));
        const int g = gUpgradeInProgress == 1 ? NextSchoolYearGrade(j) : j;
        const int count = m_in.readInt();
        if (count > kMaxClassesPerGrade) {
            ShowError(QStringLiteral("每个年级的班级数不能超过92，请减少") + NumberText(j)
                + QStringLiteral("年级的班级数！"));
            return Next::Stop;
        }
        // A block without classes consists of its label and count alone. The loop must go on at
        // once, since reading a grade name here would take the label of the next block.
        gClassesPerGrade[g] = std::max(count, 0);
        if (count < 1)
            continue;

        gHighestClassGrade = std::max(gHighestClassGrade, j);
        m_in.readText(); // "'GG年级名："
        const int n = collegeUpgrade ? j + 1 : j;
        const bool lastCollegeBlock = collegeUpgrade && b == gGradeCount;
        if (lastCollegeBlock) {
            // The classes of the last grade become the new intake, named after its year.
            m_in.readText();
            // The two-digit year after the one in which the stored school year starts: "2023/ 9/
            // 1" gives 23 + 1 = 24, and the grade is named "２４".
            const int intake = ValInt(Left(gSchoolYearStartDate, 4)) % 100 + 1;
            gGradeNames[gUpgradeWrapGrade] = DigitsToFullWidth(NumberZeroPadded(2, intake));
        } else {
            QString gradeName = m_in.readText();
            // A one-character grade name gets a leading full-width blank to fill two characters.
            // The flag stays set for the rest of the read and makes the class names below take the
            // same blank, so that their first two characters still match the grade name.
            if (gradeName.size() == 1) {
                gradeName.prepend(kFullBlank);
                m_oneCharGradeName = true;
            }
            gGradeNames[n] = gradeName;
        }

        gTotalClassCount += count;
        // The tables grow whenever a grade has more classes than those before it, and the
        // preserving redimension keeps the classes already read. References into these tables must
        // therefore not be held from one block to the next.
        gMaxClassesPerGrade = std::max(gMaxClassesPerGrade, count);
        const platform::Bounds grades { gFirstGrade, gLastGrade }, classes { 1, gMaxClassesPerGrade };
        gClassNames.redimPreserve({ grades, classes });
        gHeadTeacher.redimPreserve({ grades, classes });
        gClassStudentCount.redimPreserve({ grades, classes });
        gClassDataFinished.redimPreserve({ grades, classes });

        m_in.readText(); // "'班级名（用3~6个字表示）和班主任教师号、人数（若为0则表示未输入）："
        const int nameGrade = collegeUpgrade ? g : n;
        for (int k = 1; k <= count; ++k) {
            const QString name = withoutTrailingPadding(m_in.readText());
            if (!collegeUpgrade)
                gClassNames(n, k) = name;
            else if (lastCollegeBlock)
                gClassNames(g, k) = gGradeNames[gUpgradeWrapGrade] + fullWidthNumber(k);
            QString& className = gClassNames(nameGrade, k);
            // An unnamed class stays unnamed (it is named after its grade below) rather than become "　".
            if (Left(gGradeNames[j], 1) == QString(kFullBlank) && m_oneCharGradeName && !className.isEmpty())
                className.prepend(kFullBlank);
            gClassNameWidth = std::max(gClassNameWidth, int(className.size()));
            gPrintClassNameWidth = gClassNameWidth;
            // The grade name follows the first two characters of its class names; if classes of a
            // grade differ there, the last one read decides. This must come after the blank is
            // prepended above, or one-character grades would lose their blank again.
            if (!className.isEmpty() && Left(className, 2) != gGradeNames[nameGrade])
                gGradeNames[nameGrade] = Left(className, 2);

            int head = m_in.readInt();
            if (head > 0)
                gHeadTeacherPresence[0] = 1;
            if (gDeletedTeacherCode > 0 && head == gDeletedTeacherCode) {
                ShowInfo(refusedDeletionText(
                    QStringLiteral("是") + gClassNames(g, k) + QStringLiteral("的班主任，不能删除！")));
                gDeletedTeacherCode = 0; // the deletion is cancelled; the read goes on with the file as it is
            }
            // 0 lies in the allowed range, so a Cancel is a valid answer here: the class gets no
            // head teacher and the read goes on.
            if (head < 0 || head > gTeacherCount)
                head = askNumber(0, gTeacherCount, NumberText(head), [&](const QString& shown) {
                    return QStringLiteral("　　") + className + QStringLiteral("班的班主任代码") + shown
                        + QStringLiteral("大于教师人数") + NumberText(gTeacherCount)
                        + QStringLiteral("，需修改！请用半角数字输入") + className
                        + QStringLiteral("班新的班主任代码（0～") + NumberText(gTeacherCount)
                        + QStringLiteral("，0表示无班主任）：");
                });
            // Head teacher and student count are stored under g, so that they follow the class
            // into its grade of the new school year.
            gHeadTeacher(g, k) = head;
            gClassStudentCount(g, k) = m_in.readInt();
            m_in.readText(); // the empty field after the line's last comma
        }
    }
    return Next::Continue;
}

void ConditionsReader::checkClassNames()
{
    for (int j = gFirstGrade; j <= gLastGrade; ++j) {
        const int count = gClassesPerGrade[j];
        for (int m = 1; m <= count; ++m) {
            QString& name = gClassNames(j, m);
            // Filled just before the comparison with the later classes, so two unnamed classes are
            // not reported as equal: class 1 has its made-up name by then, while class 2 is still
            // empty.
            if (name.isEmpty())
                name = gGradeNames[j] + NumberText(m);
            for (int k = m + 1; k <= count; ++k)
                if (gClassNames(j, k) == name)
                    ShowError(QStringLiteral("　　") + gGradeNames[j] + QStringLiteral("年级的第")
                        + NumberText(m) + QStringLiteral("班和第") + NumberText(k)
                        + QStringLiteral("班的班级名相同，都是") + name
                        + QStringLiteral("，请在第①页“学校和班级”的右边表格中直接修改（输入新值后要回车）！修"
                                         "改后“确定”按纽。"));
        }
    }
}

void ConditionsReader::padClassNames()
{
    for (int j = gFirstGrade; j <= gLastGrade; ++j)
        for (int m = 1; m <= gClassesPerGrade[j]; ++m) {
            QString padded = PadToClassNameWidth(gClassNames(j, m));
            // Tested on the padded text with its trailing blanks removed, so a name that is empty
            // or blank is replaced by the grade name and a full-width number: "初一" and 3 give
            // "初一３".
            if (platform::TrimRight(padded).isEmpty())
                padded = gGradeNames[j] + fullWidthNumber(m);
            gClassNames(j, m) = padded;
        }
}

// ---- Do-not-schedule entries ------------------------------------------------------------------------------

ConditionsReader::Next ConditionsReader::readTeacherBlocks()
{
    gTeacherBlockCount = m_in.readCount(kMaxListEntries, "do-not-schedule entries", 4);
    if (gTeacherBlockCount > 0) {
        // Column 1 holds the positions, column 2 the reason, column 3 the mark for all teachers or
        // all head teachers, and column 4 the teacher codes or a grade-and-course scope.
        gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, gTeacherBlockCount } });
        m_in.readText(); // "'各次不排的星期节次集合，不排原因，…"
        for (int a = 1; a <= gTeacherBlockCount; ++a)
            if (readTeacherBlock(a) == Next::Stop)
                return Next::Stop;
    }
    // Runs after all entries, when the counts per stage slot are complete. Course 0, the free
    // period, is left out; a stage is flagged as soon as one real course has a research position
    // in it.
    for (int s = 0; s <= 2; ++s)
        for (int c = 1; c <= gCourseCount - 1; ++c)
            if (gCourseBlockCount(s, c) >= 1)
                gCourseBlockStageUsed[s] = 1;
    return Next::Continue;
}

ConditionsReader::Next ConditionsReader::readTeacherBlock(int a)
{
    for (int col = 1; col <= 4; ++col)
        gTeacherBlocks(col, a) = m_in.readText();
    // A reference into the table: the repairs below change the stored entry, and the marks set
    // afterwards use the repaired positions.
    QString& dayPeriods = gTeacherBlocks(1, a);
    const QString reason = gTeacherBlocks(2, a) = normalizedReason(gTeacherBlocks(2, a));
    const QString& allMark = gTeacherBlocks(3, a);
    QString& teachers = gTeacherBlocks(4, a);
    const QString prompt = QStringLiteral("　　第") + NumberText(a) + QStringLiteral("次“不排”（原因：")
        + reason + QStringLiteral("）的");
    // Taken from the expanded reason, not from the field as read; otherwise the short forms would
    // get the digit of another kind.
    const QString blockCode = TeacherBlockCodeOfReason(reason);

    // Days and periods outside the week: asked until they fit, so that every mark lands in the week. The
    // course-based research entry below then records the repaired position.
    const int codes = int(dayPeriods.size()) / 4;
    // Each position is four digits, weekday then period: "02030504" is day 2 period 3 and day 5
    // period 4. Repairs put back exactly two digits, so the offsets of the later positions stay
    // valid.
    for (int i = 0; i < codes; ++i) {
        const int day = ValInt(dayPeriods.mid(4 * i, 2));
        if (day < gFirstWeekday || day > gLastWeekday) {
            const int fixed
                = askNumber(gFirstWeekday, gLastWeekday, NumberText(day), [&](const QString& shown) {
                      return prompt + QStringLiteral("星期") + shown + QStringLiteral("不在")
                          + NumberText(gFirstWeekday) + QStringLiteral("和") + NumberText(gLastWeekday)
                          + QStringLiteral("间，需修改！请用半角数字输入第") + NumberText(a)
                          + QStringLiteral("次不排的星期（") + NumberText(gFirstWeekday)
                          + QStringLiteral("～") + NumberText(gLastWeekday) + QStringLiteral("）:");
                  });
            dayPeriods.replace(4 * i, 2, NumberZeroPadded(2, fixed));
        }
        const int period = ValInt(dayPeriods.mid(4 * i + 2, 2));
        // The range starts at 1, so a Cancel is no possible answer and ends the whole read, unlike
        // the head teacher question.
        if (period < 1 || period > gPeriodsPerDay) {
            const int fixed = askNumber(1, gPeriodsPerDay, NumberText(period), [&](const QString& shown) {
                return prompt + QStringLiteral("节次") + shown + QStringLiteral("不在") + NumberText(1)
                    + QStringLiteral("和") + NumberText(gPeriodsPerDay)
                    + QStringLiteral("间，需修改！请用半角数字输入第") + NumberText(a)
                    + QStringLiteral("次不排的节次（") + NumberText(1) + QStringLiteral("～")
                    + NumberText(gPeriodsPerDay) + QStringLiteral("）:");
            });
            dayPeriods.replace(4 * i + 2, 2, NumberZeroPadded(2, fixed));
        }
    }

    if (blockCode == QStringLiteral("7"))
        recordCourseResearchBlock(a, prompt);

    if (allMark == kAllHeadTeachers) {
        // A class without a head teacher passes 0, so its marks go to slot 0 and not to a real
        // teacher.
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                markTeachers(dayPeriods, blockCode, gHeadTeacher(g, k));
    } else if (allMark == kAllTeachers) {
        for (int t = 1; t <= gTeacherCount; ++t)
            markTeachers(dayPeriods, blockCode, t);
    }

    // "0" and a scope beginning with "年级" are no lists of teacher codes; cutting them into groups
    // of three would mark the wrong teachers. Marks for all teachers or head teachers are already
    // set at this point.
    if (teachers == QStringLiteral("0") || teachers.startsWith(QStringLiteral("年级")))
        return Next::Continue;
    for (int k = 1; k <= teachers.size() / 3; ++k) {
        const QString codeText = Mid(teachers, 3 * k - 2, 3);
        int t = ValInt(codeText);
        if (gDeletedTeacherCode > 0 && t == gDeletedTeacherCode) {
            ShowInfo(refusedDeletionText(QStringLiteral("是“全校条件”模块的“⑥教师指定位置不排”中的第")
                + NumberText(a) + QStringLiteral("个不排的教师，不能删除！")));
            gDeletedTeacherCode = 0; // the deletion is cancelled; the read goes on with the file as it is
        }
        if (t < 0 || t > gTeacherCount) {
            t = askNumber(1, gTeacherCount, codeText, [&](const QString& shown) {
                return prompt + QStringLiteral("第") + NumberText(k) + QStringLiteral("位教师的代码") + shown
                    + QStringLiteral("大于教师数") + NumberText(gTeacherCount)
                    + QStringLiteral("，需修改！请用半角数字输入第") + NumberText(a)
                    + QStringLiteral("次不排的新的教师代码（1～") + NumberText(gTeacherCount)
                    + QStringLiteral("）") + QStringLiteral(":");
            });
            // replace counts from 0 and Mid from 1, hence 3k - 3 here and 3k - 2 above: for k = 2
            // both mean the fourth character. Three digits go back in, so the following codes keep
            // their places.
            teachers.replace(3 * k - 3, 3, NumberZeroPadded(3, t));
        }
        markTeachers(dayPeriods, blockCode, t);
    }
    return Next::Continue;
}

// Teaching research by grade and course: the course keeps the entry's first position and its number of
// positions in the stage slot of the entry (the junior or senior stage of a school of type 2, else the
// whole school).
void ConditionsReader::recordCourseResearchBlock(int a, const QString& prompt)
{
    const QString& dayPeriods = gTeacherBlocks(1, a);
    const QString& scope = gTeacherBlocks(4, a);
    int slot = 0;
    if (gSchoolType == 2 && Mid(scope, 3, 2) == QStringLiteral("初中"))
        slot = 1;
    else if (gSchoolType == 2 && Mid(scope, 3, 2) == QStringLiteral("高中"))
        slot = 2;
    if (!scope.startsWith(QStringLiteral("年")))
        return;
    // The codes start two characters after the position of "课", behind the word "课程": in
    // "年级课程003007" it stands at 3, so the text from 5 on is "003007", courses 3 and 7.
    const QString courses = Mid(scope, platform::InStr(scope, QStringLiteral("课")) + 2);
    for (int i = 0; i < courses.size() / 3; ++i) {
        int c = ValInt(courses.mid(3 * i, 3));
        // gCourseCount includes the free period at index 0, so the highest real course code is
        // gCourseCount - 1: a count of 20 allows codes up to 19.
        if (c < 0 || c >= gCourseCount) {
            if (gCourseCount < 2)
                continue; // no course to choose instead
            c = askNumber(1, gCourseCount - 1, NumberText(c), [&](const QString& shown) {
                return prompt + QStringLiteral("课程号是") + shown + QStringLiteral("，但是全校课程数只有")
                    + NumberText(gCourseCount) + QStringLiteral("，需修改！请用半角数字输入第")
                    + NumberText(a) + QStringLiteral("次不排的课程号（") + NumberText(1)
                    + QStringLiteral("～") + NumberText(gCourseCount - 1) + QStringLiteral("）：");
            });
        }
        // Only the first position is kept, together with the number of positions: "02030204"
        // stores day 2, period 3 and count 2. A later entry for the same course and slot replaces
        // these values.
        gCourseBlockPeriods(slot, 1, c) = ValInt(Left(dayPeriods, 2));
        gCourseBlockPeriods(slot, 2, c) = ValInt(Mid(dayPeriods, 3, 2));
        gCourseBlockCount(slot, c) = int(dayPeriods.size()) / 4;
    }
}

void ConditionsReader::markTeachers(const QString& dayPeriods, const QString& blockCode, int teacher)
{
    // The indices are used unchecked, so callers must repair positions and teacher codes first.
    // Both layers get the digit, and where two entries name the same cell the later one in the
    // file stands.
    for (int i = 0; i < dayPeriods.size() / 4; ++i) {
        const int day = ValInt(dayPeriods.mid(4 * i, 2));
        const int period = ValInt(dayPeriods.mid(4 * i + 2, 2));
        for (int layer = 1; layer <= 2; ++layer)
            gTeacherTimetable(layer, day, period, teacher) = blockCode;
    }
}

} // namespace Module1
