#include "core/ClassDataReader.h"

#include "core/PartialReads.h"
#include "core/TimetableFile.h"
#include "core/UnifiedLessonPlacement.h"

#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace Module1 {

using platform::Code;
using platform::FieldReader;
using platform::RuntimeError;

namespace {

using platform::kCrLf;

QString N(int n)
{
    return NumberText(n);
}

// A stored text field must spell a number; the check before it only looked at its leading number.
int storedInt(const QString& text)
{
    double v = 0;
    if (!FieldReader::parseNumber(text, v))
        throw RuntimeError(platform::kTypeMismatch, QStringLiteral("not a number: ") + text);
    return platform::CInt(v);
}

void showDamagedFile()
{
    ShowError(QStringLiteral(
        "　　班级数据文件没有内容或内容有错！请在主菜单（有教学楼照片）按“还原”按钮，用保存在硬盘里"
        "的备份班级数据文件内容替换现有的班级数据文件（_Bjsz.txt）内容。"));
}

bool isEndAnswer(const QString& a)
{
    return a == QLatin1String("E") || a == QLatin1String("e");
}

// ---- Joint-teaching records -------------------------------------------------------------------------------

struct JointRecord {
    int grade, cls, course, teacher;
    friend bool operator==(const JointRecord&, const JointRecord&) = default;
};

JointRecord jointRecord(int i)
{
    return { gJointTeaching(1, i), gJointTeaching(2, i), gJointTeaching(3, i), gJointTeaching(4, i) };
}

void setJointRecord(int i, const JointRecord& r)
{
    gJointTeaching(1, i) = r.grade;
    gJointTeaching(2, i) = r.cls;
    gJointTeaching(3, i) = r.course;
    gJointTeaching(4, i) = r.teacher;
}

// Removes record i; the later ones move up by one. clearLast empties the position that falls free.
void removeJointRecord(int i, bool clearLast)
{
    for (int j = i; j < gJointTeachingCount; ++j)
        setJointRecord(j, jointRecord(j + 1));
    if (clearLast)
        setJointRecord(gJointTeachingCount, { 0, 0, 0, 0 });
    --gJointTeachingCount;
}

// ---- One read of the file ---------------------------------------------------------------------------------

// Thrown where the reading of class blocks ends after a message of its own.
struct ClassBlocksEnded { };

class ClassDataRead {
public:
    void run();
    // What of the file did not come into memory: "" after a whole read.
    QString loss() const;
    // Whether the file could be opened (a read that never started changes nothing).
    bool opened() const { return m_opened; }
    void noteDamage() { m_damageLine = std::max(m_in.lineNumber(), 1); }

private:
    bool readJointTeaching();
    void readJointRecords(int announced, int base);
    void mergeDuplicateJointRecords();
    void readClassBlocks();
    void readClassBlock(int ordinal, int& taken);
    void skipClassBlock();
    int readRows(int gradeRead, int g, int l, int course);
    int askCourseCode(int g, int l, int row, int code, bool mayEnd);
    int askNumber(const QString& prompt, int lo, int hi, bool mayEnd);
    int replaceTeacher(int g, int l, int course, int old);
    bool copyTimetableBeforeReplacement();
    void endOfBlock(int g, int l);
    void afterLastBlock();
    void closing();

    int itemGrade(int gradeRead, int g) const
    {
        return gUpgradeInProgress != 0 && gSchoolType != 1 ? gradeRead : g;
    }

    FieldReader m_in;
    int m_weekCells = 0;
    int m_regularCells = 0;
    std::vector<char> m_courseUsed; // course slots 0..gCourseCount
    IntArray2 m_classJointRecords; // [grade][class]: joint-teaching records read for the class
    IntArray2 m_classRoomRows; // [grade][class]: rows with a room
    QString m_pairList; // during an upgrade, the block's course(3) + teacher(3) as read
    int m_blockWeekly = 0;
    int m_blockMakeUp = 0;
    int m_blockTeacherRows = 0;
    int m_schoolMakeUp = 0;
    bool m_noMakeUp = false;
    bool m_repairsCancelled = false; // a repair question was cancelled: later ones take 0 without asking
    int m_droppedJointRecords = 0; // joint-teaching records deleted by the read (a class or code that is not)
    // A record the read deleted is not in memory: a save would drop it from the file. An upgrade moves the
    // grades on and drops the records of classes that leave the school on purpose.
    void noteDroppedJointRecord()
    {
        if (gUpgradeInProgress != 1)
            ++m_droppedJointRecords;
    }
    int m_roomlessRows = 0; // course rows whose room the read set to none (a school without rooms)
    bool m_opened = false;
    int m_damageLine = 0; // the line at which the read stopped at damage; 0 when it did not
    QString m_weeklyList; // classes whose lessons do not fill the week
    QString m_makeUpList; // classes whose make-up lessons do not fill the cells outside the regular range
};

void ClassDataRead::run()
{
    ShapeModelToCounts();
    const bool merging = gOperationMode == QStringView(u"合并其他年级课表");
    const Bounds teachers { 0, gTeacherArrayBound };
    const Bounds rooms { 0, gRoomCount };
    gTeacherUnifiedLessonCount.redimPreserve({ teachers });
    gRoomUnifiedLessonCount.redimPreserve({ rooms });
    gRoomCapacity.redimPreserve({ rooms });
    gRoomLessonCount.redimPreserve({ rooms });
    // During an upgrade the list is kept as it stands, but it must still hold every teacher.
    if (gOperationMode != QStringView(u"升级") || gTeacherCourseGrades.lbound() > 0
        || gTeacherCourseGrades.ubound() < gTeacherArrayBound)
        gTeacherCourseGrades.redimPreserve({ teachers });

    QStringList lines;
    if (!platform::readGbkLines(merging ? gMergeGradesSourcePath : gClassDataPath, lines))
        return;
    m_opened = true;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    m_in = FieldReader(std::move(lines));

    for (int t = 1; t <= gTeacherCount; ++t)
        gTeacherLessonCount[t] = 0;
    for (int r = 1; r <= gRoomCount; ++r)
        gRoomLessonCount[r] = 0;

    const Bounds grades { gFirstGrade, gLastGrade };
    const Bounds classes { 1, gMaxClassesPerGrade };
    m_classJointRecords.redim({ grades, classes });
    m_classRoomRows.redim({ grades, classes });
    m_weekCells = gPeriodsPerDay * gDaysPerWeek;
    m_regularCells
        = (gRegularLastPeriod - gRegularFirstPeriod + 1) * (gRegularLastWeekday - gFirstWeekday + 1);

    if (!readJointTeaching())
        return;
    readClassBlocks();
}

// Header and joint-teaching records, up to and including the label that opens the class section. A damaged
// file is reported here and ends the read (false).
bool ClassDataRead::readJointTeaching()
{
    const bool merging = gOperationMode == QStringView(u"合并其他年级课表");
    const int base = merging ? gJointTeachingCount : 0;
    try {
        gFileVersion = VersionFromHeader(m_in.readText());
        m_in.readText(); // note line
        m_in.readText(); // "'合教数："
        const int announced = m_in.readCount(kMaxListEntries - base, "joint-teaching records");
        gJointTeachingCount = base + announced;
        if (gJointTeachingCount < 1 || announced < 1) {
            m_in.readText(); // the label that opens the class section
            return true;
        }
        m_in.readText(); // column labels of the records
        gJointTeaching.redimPreserve({ Bounds { 1, 4 }, Bounds { 1, gJointTeachingCount } });
        readJointRecords(announced, base);
    } catch (const RuntimeError&) {
        noteDamage();
        showDamagedFile();
        return false;
    }
    return true;
}

void ClassDataRead::readJointRecords(int announced, int base)
{
    int kept = base; // the last kept position; the count follows it so that a failure leaves no stale record
    gJointTeachingCount = kept;
    const auto skip = [this](int fields) {
        for (int i = 0; i < fields; ++i)
            m_in.readText();
    };
    for (int i = 0; i < announced; ++i) {
        const int pos = kept + 1;
        const QString number = m_in.readText();
        if (number.left(7) == QStringView(kClassSectionMark))
            return; // the class section begins before the announced number of records
        int grade = m_in.readInt();
        if (gUpgradeInProgress == 1)
            grade = NextSchoolYearGrade(grade);
        if (grade < gFirstGrade || grade > gLastGrade) {
            skip(3);
            ShowError(QStringLiteral("　　在班级数据文件中，第") + N(pos) + QStringLiteral("个合教的年级代码")
                + N(grade) + QStringLiteral("不在") + N(gFirstGrade) + QStringLiteral("和") + N(gLastGrade)
                + QStringLiteral("间。已自动删除这个合教！"));
            noteDroppedJointRecord();
            continue;
        }
        const QString gradeName = gGradeNames[grade];
        if (gClassesPerGrade[grade] == 0) {
            skip(3);
            ShowError(QStringLiteral("　　在班级数据文件中，第") + N(pos) + QStringLiteral("个合教是")
                + gradeName
                + QStringLiteral(
                    "年级，但是在“全校条件”模块中已设置该年级的班级数为0。已自动删除这个合教！"));
            noteDroppedJointRecord();
            continue;
        }
        gJointTeaching(1, pos) = grade;
        const int cls = m_in.readInt();
        if (cls > gClassesPerGrade[grade] || cls < 1) {
            skip(2);
            ShowError(QStringLiteral("　　在班级数据文件中，第") + N(pos) + QStringLiteral("个合教是")
                + gradeName + QStringLiteral("年级") + N(cls) + QStringLiteral("班，其中的班级代码是")
                + N(cls) + QStringLiteral("，大于该年级的班级数") + N(gClassesPerGrade[grade])
                + QStringLiteral("。已自动删除这个合教！"));
            noteDroppedJointRecord();
            continue;
        }
        gJointTeaching(2, pos) = cls;
        const QString courseText = m_in.readText();
        const double courseValue = platform::Val(courseText);
        // A negative code names no course either; it goes the way of a code above the largest.
        if (courseValue > gCourseCount - 1 || courseValue < 0) {
            skip(1);
            ShowError(QStringLiteral("　　在班级数据文件中，第") + N(pos) + QStringLiteral("个合教是")
                + gradeName + QStringLiteral("年级") + N(cls) + QStringLiteral("班，其中的课程代码是")
                + courseText + QStringLiteral("，大于允许的最大课程代码") + N(gCourseCount - 1)
                + QStringLiteral("。已自动删除这个合教！"));
            noteDroppedJointRecord();
            continue;
        }
        const int course = storedInt(courseText);
        gJointTeaching(3, pos) = course;
        const QString teacherText = m_in.readText();
        const double teacherValue = platform::Val(teacherText);
        const QString courseName = platform::Trim(gCourseNames[course]);
        if (gDeletedTeacherCode > 0 && teacherValue == gDeletedTeacherCode) {
            // The teacher still teaches here, so the deletion is cancelled; the record stays and the read
            // goes on, so that nothing after it is left unread.
            ShowInfo(QStringLiteral("　　") + N(gDeletedTeacherCode) + QStringLiteral("号教师")
                + gTeacherNames(0, gDeletedTeacherCode) + QStringLiteral("是“班级排课数据”模块中的")
                + gClassNames(grade, cls) + QStringLiteral("的“") + courseName
                + QStringLiteral("”的合教教师，不能删除！"));
            gDeletedTeacherCode = 0;
        }
        if (teacherValue > gTeacherCount || teacherValue < 0) {
            ShowError(QStringLiteral("　　在“班级排课数据”模块中，第") + N(pos) + QStringLiteral("个合教是")
                + gradeName + QStringLiteral("年级") + N(cls) + QStringLiteral("班的“") + courseName
                + QStringLiteral("”，其中的合教教师代码") + teacherText + QStringLiteral("大于全校教师数")
                + N(gTeacherCount) + QStringLiteral("。已自动删除这个合教！"));
            noteDroppedJointRecord();
            continue;
        }
        const int teacher = storedInt(teacherText);
        gJointTeaching(4, pos) = teacher;
        gTeacherCourseGrades[teacher] += Code(course, 3) + Code(grade, 2);
        ++m_classJointRecords(grade, cls);
        gJointTeachingCount = kept = pos;
    }
    mergeDuplicateJointRecords();
    m_in.readText(); // the label that opens the class section
}

// Repeated records go, the first of each kept; records of one class and course all take the teacher of the
// last of them.
void ClassDataRead::mergeDuplicateJointRecords()
{
    std::vector<JointRecord> records;
    for (int i = 1; i <= gJointTeachingCount; ++i) {
        const JointRecord r = jointRecord(i);
        if (std::find(records.begin(), records.end(), r) == records.end())
            records.push_back(r);
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t j = i + 1; j < records.size(); ++j)
            if (records[i].grade == records[j].grade && records[i].cls == records[j].cls
                && records[i].course == records[j].course)
                records[i].teacher = records[j].teacher;
    gJointTeachingCount = static_cast<int>(records.size());
    for (int i = 1; i <= gJointTeachingCount; ++i)
        setJointRecord(i, records[static_cast<std::size_t>(i - 1)]);
}

void ClassDataRead::readClassBlocks()
{
    gClassesWithDataCount = 0;
    gMaxClassTeacherEntries = 0;
    gMaxClassRoomEntries = 0;
    gMaxClassCourseCount = 1;
    m_courseUsed.assign(static_cast<std::size_t>(std::max(gCourseCount, 0)) + 1, 0);

    try {
        int taken = 0;
        for (int ordinal = 1; taken < gTotalClassCount; ++ordinal)
            readClassBlock(ordinal, taken);
        afterLastBlock();
    } catch (const ClassBlocksEnded&) {
    } catch (const RuntimeError&) {
        // The blocks read so far stay; the user is told, so that damaged data are not taken for whole.
        noteDamage();
        showDamagedFile();
    }
    closing();
}

void ClassDataRead::readClassBlock(int ordinal, int& taken)
{
    m_blockWeekly = 0;
    m_blockMakeUp = 0;
    m_blockTeacherRows = 0;

    // The file may hold fewer blocks than the school has classes: classes added in the conditions after the
    // class data were saved. That is no damage, and the classes keep what they hold.
    if (m_in.atEnd())
        throw ClassBlocksEnded {};
    const QString gradeText = m_in.readText();
    const double gradeValue = platform::Val(gradeText);
    if (gradeValue < gFirstGrade || gradeValue > gLastGrade) {
        ShowError(QStringLiteral("在班级数据模块中，第") + N(ordinal) + QStringLiteral("个班级的级代码“")
            + gradeText + QStringLiteral("”不在“") + N(gFirstGrade) + QStringLiteral("”和“") + N(gLastGrade)
            + QStringLiteral("”间，需修改！"));
        noteDamage();
        throw ClassBlocksEnded {};
    }
    const int gradeRead = platform::CInt(gradeValue);
    const int g = gUpgradeInProgress != 0 ? NextSchoolYearGrade(gradeRead) : gradeRead;

    const double classValue = platform::Val(m_in.readText());
    if (classValue > gClassesPerGrade[g] || classValue <= 0) {
        // A class removed from the conditions after the class data were saved.
        skipClassBlock();
        return;
    }
    const int l = platform::CInt(classValue);
    const bool unfinished = NameFieldMarksUnfinished(m_in.readText(), gClassNames(g, l));
    gClassDataFinished(g, l) = unfinished ? 0 : 1;
    if (!unfinished)
        ++gClassesWithDataCount;

    int course = m_in.readInt();
    if (course < 0) {
        // No rows. An unfinished class keeps what it held; a finished one has no rows.
        if (!unfinished) {
            gClassCourseCount(itemGrade(gradeRead, g), l) = 0;
            gMaxClassTeacherEntries = std::max(gMaxClassTeacherEntries, m_classJointRecords(g, l));
        }
    } else {
        if (course > gCourseCount - 1)
            course = askCourseCode(g, l, 1, course, false);
        const int rows = readRows(gradeRead, g, l, course);
        gClassCourseCount(itemGrade(gradeRead, g), l) = rows;
        gMaxClassTeacherEntries
            = std::max(gMaxClassTeacherEntries, m_blockTeacherRows + m_classJointRecords(g, l));
    }
    endOfBlock(g, l);
    ++taken;
}

// Passes over a block up to and including its closing mark.
void ClassDataRead::skipClassBlock()
{
    m_in.readText(); // name
    int code = m_in.readInt();
    while (code >= 0) {
        for (int i = 0; i < 4; ++i)
            m_in.readInt();
        code = m_in.readInt();
    }
}

// Reads the rows of a class from its first course code on, up to its closing mark; returns the rows stored.
int ClassDataRead::readRows(int gradeRead, int g, int l, int course)
{
    const int ig = itemGrade(gradeRead, g);
    m_pairList.clear();
    int k = 0;
    while (course >= 0) {
        m_courseUsed.at(static_cast<std::size_t>(course)) = 1;
        int teacher = m_in.readInt();
        int weekly = m_in.readInt();
        if (teacher > gTeacherArrayBound || teacher < 0)
            teacher = replaceTeacher(g, l, course, teacher);
        const QString courseName = gCourseNames[course];
        const int row = k + 1;
        if (weekly > m_weekCells || weekly < 0) {
            weekly = askNumber(QStringLiteral("　　") + gClassNames(g, l) + QStringLiteral("的第") + N(row)
                    + QStringLiteral("科") + courseName + QStringLiteral("的每周节数") + N(weekly)
                    + QStringLiteral("大于全周总节数") + N(gDaysPerWeek) + QStringLiteral("×")
                    + N(gPeriodsPerDay) + QStringLiteral("=") + N(m_weekCells)
                    + QStringLiteral("，需修改！请用半角数字输入第") + N(row)
                    + QStringLiteral("科新的每周节数（1～") + N(m_weekCells)
                    + QStringLiteral("） ，如果输入“e”或“E”则关闭“Kelvora”。"),
                0, m_weekCells, true);
        }
        if (weekly == 0) {
            m_in.readText(); // room
            m_in.readText(); // make-up lessons
        } else {
            const bool overDailyLimit = gDailyLimitWarningOff == 0 && gDaysPerWeek > 0
                && static_cast<double>(weekly) / gDaysPerWeek > gTeacherDailyLessonLimit;
            const QString shortName = overDailyLimit ? platform::Trim(courseName) : QString();
            if (overDailyLimit && shortName != QStringView(u"自习") && shortName != QStringView(u"自修")
                && shortName != QStringView(u"空课")) {
                if (AskYesNo(QStringLiteral("　　每周上课") + N(gDaysPerWeek) + QStringLiteral("天，")
                        + gClassNames(gradeRead, l) + shortName + QStringLiteral("每周节数为") + N(weekly)
                        + QStringLiteral("，而“全校条件”的“教师特殊要求”里设置了“教师每天排课节数”不超过")
                        + N(gTeacherDailyLessonLimit)
                        + QStringLiteral(
                            "，这个条件无法满足，需要加大教师每天排课节数的允许最大值。现在是否停止"
                            "运行本软件以便在"
                            "“全校条件”模块修改该设置？")))
                    EndProgram({});
                gDailyLimitWarningOff
                    = AskYesNo(QStringLiteral("下面再出现这情况是否不让本提示出现？")) ? 1 : 0;
            }

            k = row;
            gClassCourseData(k, 1, ig, l) = course;
            gClassCourseData(k, 2, g, l) = teacher;
            gClassCourseData(k, 3, ig, l) = weekly;
            if (gUpgradeInProgress != 0)
                m_pairList += Code(course, 3) + Code(teacher, 3);
            m_blockWeekly += weekly;
            gMaxCourseWeeklyLessons = std::max(gMaxCourseWeeklyLessons, weekly);
            if (teacher >= 1 && teacher <= gTeacherCount) {
                ++m_blockTeacherRows;
                gTeacherCourseGrades[teacher] += Code(course, 3) + Code(g, 2);
            }
            gMaxClassTeacherEntries = std::max(gMaxClassTeacherEntries, m_blockTeacherRows);
            gMaxClassCourseCount = std::max(gMaxClassCourseCount, k);
            if (teacher > 0)
                gTeacherLessonCount[teacher] += weekly;

            int room = m_in.readInt();
            if (room >= 1 && gRoomCount == 0) {
                room = 0;
                if (gUpgradeInProgress != 1)
                    ++m_roomlessRows;
            } else if (room > gRoomCount || room < 0) {
                room = askNumber(QStringLiteral("　　") + gClassNames(g, l) + QStringLiteral("的第") + N(row)
                        + QStringLiteral("科") + courseName + QStringLiteral("的教室代码") + N(room)
                        + QStringLiteral("大于教室数") + N(gRoomCount)
                        + QStringLiteral("，需修改！请用半角数字输入第") + N(row)
                        + QStringLiteral("科新的教室代码（0～") + N(gRoomCount)
                        + QStringLiteral("，0表示无教室），如果输入“e”或“E”则关闭“Kelvora”。"),
                    0, gRoomCount, true);
            }
            gClassCourseData(k, 5, ig, l) = room;
            if (room > 0 && gRoomCount > 0) {
                gRoomLessonCount[room] += weekly;
                gMaxClassRoomEntries = std::max(gMaxClassRoomEntries, ++m_classRoomRows(g, l));
            }

            int makeUp = m_in.readInt();
            if (makeUp >= 1 && gMakeUpSeparate == 0) {
                if (m_noMakeUp) {
                    makeUp = 0;
                } else {
                    const QString answer = InputBox(QStringLiteral("　　") + gClassNames(g, l)
                        + QStringLiteral("的第") + N(row) + QStringLiteral("科") + courseName
                        + QStringLiteral("的补课节数为") + N(makeUp)
                        + QStringLiteral("，但是在“全校条件”模块中设定“无补课”，二者矛盾！请回答：有补课吗？")
                        + kCrLf
                        + QStringLiteral("　　如果输入“y”，将确定为“有补课”，保留所有班级所有课程的补课节数，"
                                         "用户还必需退到“全校条件”"
                                         "模块的第①页，选中“有补课”同时选择“正课范围”；")
                        + kCrLf
                        + QStringLiteral(
                            "　　如果输入“n”,将确定为“无补课”，所有班级所有课程的补课节数自动改为“0”；")
                        + kCrLf
                        + QStringLiteral("　　如果输入其他字符，则不做任何改动，关闭“Kelvora”。也可以在“主菜"
                                         "单”按“还原”，还原到正常"
                                         "状态。"));
                    if (answer == QLatin1String("y")) {
                        gMakeUpSeparate = 1;
                    } else if (answer == QLatin1String("n")) {
                        makeUp = 0;
                        m_noMakeUp = true;
                    } else {
                        EndProgram({});
                    }
                }
            } else if (makeUp > m_weekCells || makeUp < 0) {
                makeUp = askNumber(QStringLiteral("　　") + gClassNames(g, l) + QStringLiteral("的第")
                        + N(row) + QStringLiteral("科") + courseName + QStringLiteral("的补课节数")
                        + N(makeUp) + QStringLiteral("大于全周总节数") + N(gDaysPerWeek) + QStringLiteral("×")
                        + N(gPeriodsPerDay) + QStringLiteral("=") + N(m_weekCells)
                        + QStringLiteral("，需修改！请用半角数字输入第") + N(row)
                        + QStringLiteral("科新的补课节数（0～") + N(m_weekCells)
                        + QStringLiteral("，0表示该科无补课节数），如果输入“e”或“E”则关闭“Kelvora”。"),
                    0, m_weekCells, true);
            }
            m_blockMakeUp += makeUp;
            gClassCourseData(k, 4, ig, l) = makeUp;
            gMaxCourseMakeUpLessons = std::max(gMaxCourseMakeUpLessons, makeUp);
            if (makeUp > 0)
                m_schoolMakeUp += makeUp;
        }

        course = m_in.readInt();
        if (course > gCourseCount - 1)
            course = askCourseCode(g, l, k + 1, course, true);
        if (course < 0)
            gClassScheduleOrder(g, l) = std::abs(course);
    }
    return k;
}

int ClassDataRead::askCourseCode(int g, int l, int row, int code, bool mayEnd)
{
    const int largest = gCourseCount - 1;
    QString prompt = QStringLiteral("　　") + gClassNames(g, l) + QStringLiteral("的第") + N(row)
        + QStringLiteral("科的课程代码") + N(code) + QStringLiteral("大于允许的最大课程代码") + N(largest)
        + QStringLiteral("，需修改！请用半角数字输入第") + N(row) + QStringLiteral("科新的课程代码（0～")
        + N(largest) + QStringLiteral("，0表示“空课”）");
    prompt += mayEnd ? QStringLiteral("，如果输入“e”或“E”则关闭“Kelvora”。") : QStringLiteral(":");
    return askNumber(prompt, 0, largest, mayEnd);
}

// Asks until the answer's number lies in lo..hi: a value outside its table would end the read half-way.
int ClassDataRead::askNumber(const QString& prompt, int lo, int hi, bool mayEnd)
{
    if (hi < lo)
        throw RuntimeError(platform::kSubscriptRange, QStringLiteral("no value to ask for"));
    for (;;) {
        if (m_repairsCancelled)
            return std::clamp(0, lo, hi);
        const QString answer = InputBox(prompt);
        if (platform::Trim(answer).isEmpty()) {
            // Cancel: 0, and no more repair questions in this read.
            m_repairsCancelled = true;
            continue;
        }
        if (mayEnd && isEndAnswer(answer))
            EndProgram({});
        if (const auto v = platform::wholeNumberIn(platform::Val(answer), lo, hi))
            return *v;
        ShowInfo(QStringLiteral("输入的数值超出允许的范围，输入作废！请重新输入。"));
    }
}

// The replacement of a teacher code that no teacher has; returns the new code. The first replacement of a
// read asks whether the timetable should follow; once one pair is recorded, every later one is recorded.
int ClassDataRead::replaceTeacher(int g, int l, int course, int old)
{
    const QString className = platform::TrimRight(gClassNames(g, l));
    const QString courseName = platform::TrimRight(gCourseNames[course]);
    int fresh = 0;
    for (;;) {
        if (m_repairsCancelled)
            break; // a Cancel earlier in this read: no teacher
        const QString answer = InputBox(QStringLiteral("　　") + className + QStringLiteral("的") + courseName
            + QStringLiteral("的任课教师序号") + N(old) + QStringLiteral("大于教师数") + N(gTeacherArrayBound)
            + QStringLiteral("，需修改！请用半角数字输入") + courseName
            + QStringLiteral("新的任课教师代码（0～") + N(gTeacherCount)
            + QStringLiteral("，0表示无教师），或者输入“e”,关闭“Kelvora”,再重新运行“Kelvora”，"
                             "在“编辑教师姓名”模块添加全校教师数。"));
        if (answer == QLatin1String("e"))
            EndProgram({});
        if (platform::Trim(answer).isEmpty()) {
            m_repairsCancelled = true;
            break;
        }
        if (const auto v = platform::wholeNumberIn(platform::Val(answer), 0, gTeacherArrayBound)) {
            fresh = *v;
            break;
        }
        ShowInfo(QStringLiteral("输入的教师序号大于教师数，输入作废！请重新输入。"));
    }

    bool record = !gTeacherReplacementList.isEmpty();
    if (gTeacherReplacementList.isEmpty() && fresh > 0) {
        const bool replace = AskYesNo(QStringLiteral("　　是否需要系统自动把已排好的课表里原") + N(old)
            + QStringLiteral("号老师任的课全部换成") + N(fresh) + QStringLiteral("号")
            + gTeacherNames(0, fresh)
            + QStringLiteral("老师？如果需要，就不要退出《Kelvora》，不要关机，一定要进入“排课调课”模块，然后"
                             "按“关闭”按钮正常"
                             "退出，系统将自动修改排课数据文件中的有关数据。"));
        record = replace && copyTimetableBeforeReplacement();
    }
    // Timetable cells hold 3-digit teacher codes; a longer code cannot stand in one.
    if (record && old >= 0 && old <= 999)
        gTeacherReplacementList += Code(old, 3) + Code(fresh, 3);
    return fresh;
}

// Copies the timetable file beside itself before its teachers are replaced. Without a timetable file there
// is nothing to copy. A failed copy is reported, and the timetable is then left as it is.
bool ClassDataRead::copyTimetableBeforeReplacement()
{
    const QFileInfo source(gTimetablePath);
    if (gTimetablePath.isEmpty() || !source.exists())
        return true;
    const QString target = source.absolutePath() + QLatin1Char('/') + source.completeBaseName()
        + QLatin1Char('_') + NowText() + QStringLiteral("课程更换教师前备份.txt");
    QFile file(gTimetablePath);
    if (file.copy(target))
        return true;
    ShowError(QStringLiteral("　　课表文件“") + gTimetablePath + QStringLiteral("”复制到“") + target
        + QStringLiteral("”失败（") + file.errorString()
        + QStringLiteral("），已排好的课表里的教师不会自动更换。"));
    return false;
}

// ---- Completeness and closing steps
// ------------------------------------------------------------------------

void ClassDataRead::endOfBlock(int g, int l)
{
    const int unified = UnifiedPeriodsOfClass(g, l);
    const int extra = UnifiedExtraPeriodsOfClass(g, l);
    const bool weekFilled = unified + m_blockWeekly == m_weekCells;
    const bool makeUpFilled = extra + m_blockMakeUp == m_weekCells - m_regularCells;
    const bool makeUpChecked = gMakeUpSeparate > 0 && m_schoolMakeUp > 0;
    const QString code = Code(g, 2) + Code(l, 2);

    if (gUpgradeInProgress == 0) {
        gClassDataFinished(g, l) = weekFilled && makeUpFilled ? 1 : 0;
        if (!weekFilled)
            m_weeklyList += code;
        if (makeUpChecked && !makeUpFilled)
            m_makeUpList += code;
        return;
    }

    // The class moved up to grade g: rows without a teacher take the teacher the class had for the course.
    std::vector<bool> used(static_cast<std::size_t>(m_pairList.size() / 6), false);
    for (int n = 1; n <= gClassCourseCount(g, l); ++n) {
        if (gClassCourseData(n, 2, g, l) != 0)
            continue;
        for (std::size_t p = 0; p < used.size(); ++p) {
            const QString pair = m_pairList.mid(static_cast<qsizetype>(p) * 6, 6);
            if (!used[p] && platform::ValInt(pair.left(3)) == gClassCourseData(n, 1, g, l)) {
                gClassCourseData(n, 2, g, l) = platform::ValInt(pair.mid(3));
                used[p] = true;
                break;
            }
        }
    }
    if (gClassDataFinished(g, l) == 1 && !weekFilled) {
        m_weeklyList += code;
        gClassDataFinished(g, l) = 0;
    }
    if (gClassDataFinished(g, l) == 1 && makeUpChecked && !makeUpFilled) {
        m_makeUpList += code;
        gClassDataFinished(g, l) = 0;
    }
}

void ClassDataRead::afterLastBlock()
{
    if (m_schoolMakeUp == 0 && gClassesWithDataCount == gTotalClassCount)
        gMakeUpSeparate = gRegularLastWeekday < gLastWeekday || gRegularLastPeriod < gPeriodsPerDay ? 1 : 0;

    for (int t = 1; t <= gTeacherCount; ++t)
        RemoveDuplicatePackedCodes(gTeacherCourseGrades[t], 5);

    // Grade and class unified lessons count as used courses too.
    for (int n = 1; n <= gUnifiedLessonCount; ++n) {
        if (gUnifiedLessons(1, n).compare(QLatin1String("7")) < 0)
            continue;
        const int course = platform::ValInt(gUnifiedLessons(4, n));
        if (course >= 1 && course < static_cast<int>(m_courseUsed.size()))
            m_courseUsed[static_cast<std::size_t>(course)] = 1;
    }

    // A joint-teaching record stays only where its class takes its course; the joint teacher gives the
    // lessons of the class's first row of that course.
    for (int i = 1; i <= gJointTeachingCount;) {
        const JointRecord r = jointRecord(i);
        int row = 0;
        for (int n = 1; n <= gClassCourseCount(r.grade, r.cls) && row == 0; ++n)
            if (gClassCourseData(n, 1, r.grade, r.cls) == r.course)
                row = n;
        if (row == 0) {
            removeJointRecord(i, false);
            continue;
        }
        gTeacherLessonCount[r.teacher] += gClassCourseData(row, 3, r.grade, r.cls);
        ++i;
    }

    for (int t = 1; t <= gTeacherCount; ++t)
        gTeacherLessonCount[t] += gTeacherUnifiedLessonCount[t];
    for (int r = 1; r <= gRoomCount; ++r)
        gRoomLessonCount[r] += gRoomUnifiedLessonCount[r];

    std::vector<int> usedCourses;
    for (int c = 1; c <= gCourseCount; ++c)
        if (m_courseUsed[static_cast<std::size_t>(c)])
            usedCourses.push_back(c);
    gUsedCourseCount = static_cast<int>(usedCourses.size());
    if (gUsedCourseCount > 0) {
        gUsedCourses.redimPreserve({ Bounds { 0, gUsedCourseCount } });
        for (int i = 1; i <= gUsedCourseCount; ++i)
            gUsedCourses[i] = usedCourses[static_cast<std::size_t>(i - 1)];
    }

    // Unified lessons held in a room add to the class's rows with a room ("000" is no room).
    if (gRoomCount > 0 && gUnifiedLessonCount > 0) {
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
                for (int n = 1; n <= gUnifiedLessonCount; ++n) {
                    const QString& rooms = gUnifiedLessons(6, n);
                    if (!rooms.isEmpty() && rooms != QLatin1String("000")
                        && UnifiedLessonConcernsClass(n, g, l))
                        ++m_classRoomRows(g, l);
                }
                gMaxClassRoomEntries = std::max(gMaxClassRoomEntries, m_classRoomRows(g, l));
            }
        }
    }
}

void ClassDataRead::closing()
{
    if (gDeletedTeacherCode > 0 && gClassDataDeletionApplied == 0) {
        const auto renumber = [](int teacher) {
            gCodeListScratch = Code(teacher, 3);
            RemoveCodeFromList();
            return platform::ValInt(gCodeListScratch);
        };
        for (int i = 1; i <= gJointTeachingCount; ++i)
            gJointTeaching(4, i) = renumber(gJointTeaching(4, i));
        for (int i = gJointTeachingCount; i >= 1; --i)
            if (gJointTeaching(4, i) == 0)
                removeJointRecord(i, true);
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
                for (int n = 1; n <= gClassCourseCount(g, l); ++n) {
                    int& teacher = gClassCourseData(n, 2, g, l);
                    if (teacher <= 0)
                        continue;
                    teacher = renumber(teacher);
                    if (teacher == 0)
                        ShowInfo(QStringLiteral("　　") + gClassNames(g, l)
                            + gCourseNames[gClassCourseData(n, 1, g, l)]
                            + QStringLiteral("无教师，可以在“班级排课数据”里用“修改”功能重新输入。"));
                }
            }
        }
        for (int t = gDeletedTeacherCode; t <= gTeacherArrayBound - 1; ++t) {
            gTeacherCourseGrades[t] = gTeacherCourseGrades[t + 1];
            gTeacherLessonCount[t] = gTeacherLessonCount[t + 1];
        }
        gTeacherCourseGrades[gTeacherArrayBound].clear();
        gTeacherLessonCount[gTeacherArrayBound] = 0;
        gClassDataDeletionApplied = 1;
    }

    if (gUpgradeInProgress != 0) {
        for (const QString& code : PackedItems(m_weeklyList, 4))
            if (platform::Trim(gClassNames(code.left(2).toInt(), code.mid(2).toInt())).isEmpty())
                return;
    }

    if (gUpgradeInProgress == 0 && gClassSwapMode == 0) {
        // The scheduling entry refuses while no class at all has complete data.
        UpdateNoClassDataComplete();
    }

    // A joint-teaching record whose course no class of its grade takes goes.
    if (gJointTeachingCount >= 1) {
        std::vector<std::vector<char>> gradeCourses(static_cast<std::size_t>(kMaxGradeCode) + 1);
        std::vector<int> marked;
        for (int i = 1; i <= gJointTeachingCount; ++i) {
            const JointRecord r = jointRecord(i);
            if (r.grade < gFirstGrade || r.grade > gLastGrade || r.grade > kMaxGradeCode) {
                marked.push_back(i);
                continue;
            }
            std::vector<char>& courses = gradeCourses[static_cast<std::size_t>(r.grade)];
            if (courses.empty()) {
                courses.assign(static_cast<std::size_t>(gCourseCount) + 1, 0);
                for (int l = 1; l <= gClassesPerGrade[r.grade]; ++l)
                    for (int n = 1; n <= gClassCourseCount(r.grade, l); ++n) {
                        const int c = gClassCourseData(n, 1, r.grade, l);
                        if (c >= 0 && c <= gCourseCount)
                            courses[static_cast<std::size_t>(c)] = 1;
                    }
            }
            if (r.course < 0 || r.course > gCourseCount || !courses[static_cast<std::size_t>(r.course)])
                marked.push_back(i);
        }
        for (auto it = marked.rbegin(); it != marked.rend(); ++it)
            removeJointRecord(*it, false);
    }
}

} // namespace

bool NameFieldMarksUnfinished(const QString& field, const QString& className)
{
    const QString name = platform::Trim(ToFullWidth(className));
    if (!name.isEmpty() && platform::Trim(field) == name)
        return false;
    return field.endsWith(kUnfinishedMark) || field.startsWith(kUnfinishedMark);
}

QString ClassDataRead::loss() const
{
    QString text;
    if (m_damageLine > 0)
        text = QStringLiteral("读到第") + N(m_damageLine)
            + QStringLiteral("行时发现有错，其后的合教记录和各班排课数据没有读入");
    if (m_repairsCancelled) {
        if (!text.isEmpty())
            text += QStringLiteral("；");
        text += QStringLiteral("要修改的数值的输入框被取消，这些数值在内存中记为0");
    }
    if (m_droppedJointRecords > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("；");
        text += QStringLiteral("有") + N(m_droppedJointRecords)
            + QStringLiteral("个合教记录的年级、班级、课程或教师不存在，已在内存中自动删除");
    }
    if (m_roomlessRows > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("；");
        text += QStringLiteral("有") + N(m_roomlessRows)
            + QStringLiteral("个课程行有教室但全校教室数为0，已在内存中改为无教室");
    }
    return text;
}

namespace {
bool s_readForWindow = false;
} // namespace

void LoadClassData()
{
    s_readForWindow = false;
    const bool ownFile = gOperationMode != QStringView(u"合并其他年级课表");
    ClassDataRead read;
    try {
        platform::guardAllocation([&] { read.run(); });
    } catch (const RuntimeError&) {
        // Only an allocation failure gets here: the read reports every other damage itself.
        read.noteDamage();
        showDamagedFile();
    }
    // A merge reads another file into what memory holds; the own file loses nothing by it.
    if (!ownFile)
        return;
    if (!read.opened()) {
        if (QFileInfo::exists(gClassDataPath))
            NotePartialRead(SchoolFile::ClassData, gClassDataPath,
                QStringLiteral("文件无法读取，内存中的班级数据不是它的内容"));
        else
            ForgetPartialRead(SchoolFile::ClassData);
        return;
    }
    if (const QString loss = read.loss(); !loss.isEmpty())
        NotePartialRead(SchoolFile::ClassData, gClassDataPath, loss);
    else
        ForgetPartialRead(SchoolFile::ClassData);
}

void MarkClassDataReadForWindow()
{
    s_readForWindow = true;
}

bool TakeClassDataReadForWindow()
{
    return std::exchange(s_readForWindow, false);
}

} // namespace Module1
