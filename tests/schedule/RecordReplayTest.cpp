#include "changes/RecordFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/TextFile.h"
#include "schedule/RecordReplay.h"

using namespace Module1;
using namespace changes;
using namespace schedule;
using testkit::RecordTest;

namespace {

class ReplayTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // Long-term lessons (placed on layer 1, which the store repeats on layer 2).
        place(7, 1, 1, 2, kMaths, 1, 1);
        place(7, 1, 3, 6, kChinese, 2, 0);
        place(7, 2, 1, 3, kComputing, 3, 2);
        place(8, 1, 4, 6, kComputing, 5, 2);
        for (int layer = 1; layer <= 2; ++layer)
            classCell(layer, 4, 6, 8, 1)[9] = kKindLocked;
    }

    void appendSwapIn71() const
    {
        ASSERT_TRUE(AppendTempChangeRecord(
            change(1, 2, 1, kMaths, 1, 2, kChinese, 0, 3, 6), 7, 1, TempChangeKind::Swap)
                        .ok());
    }
    void appendForcedChangeIn72() const
    {
        ASSERT_TRUE(AppendTempChangeRecord(
            change(1, 3, 3, kComputing, 2, 4, kMaths, 1), 7, 2, TempChangeKind::ForcedChange)
                        .ok());
    }
    void appendSubstitutionIn81() const
    {
        ASSERT_TRUE(AppendSubstitutionRecord(change(4, 6, 5, kComputing, 2, 6, kComputing, 2), 8, 1).ok());
    }

    // A record's lines with its dates replaced.
    static QStringList dated(QStringList lines, const QString& start, const QString& end)
    {
        lines[5] = start;
        lines[7] = end;
        return lines;
    }
};

} // namespace

using RecordRangeTest = testkit::ModelTest;

TEST_F(RecordRangeTest, ARecordConcernsTheRangeWhenTheyShareADayOrTodayWithoutARange)
{
    struct Case {
        const char* rangeStart;
        const char* rangeEnd;
        const char* start;
        const char* end;
        bool applies;
    };
    const Case cases[] = {
        { "2026/08/31", "2026/09/06", "2026/08/31", "2026/09/06", true }, // the range itself
        { "2026/08/31", "2026/09/06", "2026/08/28", "2026/09/01", true }, // began before, ends inside
        { "2026/08/31", "2026/09/06", "2026/09/02", "2026/09/02", true }, // inside
        { "2026/08/31", "2026/09/06", "2026/09/06", "2026/09/10", true }, // begins on the last day
        { "2026/08/31", "2026/09/06", "2026/08/24", "2026/08/30", false }, // ended the day before
        { "2026/08/31", "2026/09/06", "2026/09/07", "2026/09/08", false }, // after
        { "2026/08/31", "2026/09/06", "", "", false }, // written without a range
        { "", "", "2026/09/01", "2026/09/01", true }, // today (the fixed clock's 2026/09/01)
        { "", "", "2026/08/25", "2026/09/03", true },
        { "", "", "2026/09/02", "2026/09/05", false },
        { "", "", "2026/08/20", "2026/08/31", false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.rangeStart) + " " + k.start + ".." + k.end);
        gRangeStartDate = QString::fromLatin1(k.rangeStart);
        gRangeEndDate = QString::fromLatin1(k.rangeEnd);
        EXPECT_EQ(
            RecordConcernsChosenRange(QString::fromLatin1(k.start), QString::fromLatin1(k.end)), k.applies);
    }
}

TEST_F(ReplayTest, SwapsChangesAndSubstitutionsRebuildLayerTwoAndLeaveLayerOne)
{
    appendSwapIn71();
    appendForcedChangeIn72();
    gLeaveReason = QStringLiteral("病　");
    appendSubstitutionIn81();
    gLeaveReason = QStringLiteral("事　"); // the substitution being entered now
    // Names get longer after the records were written: the records keep their own widths.
    gTeacherNames(0, 6) = QStringLiteral("欧阳小明");
    gTeacherNameWidth = 4;
    gCourseNames[kMaths] = QStringLiteral("数学与统计");
    gCourseNameWidth = 5;
    const QStringList longTerm = layerCells(1);

    const ReplayOutcome out = RebuildTemporaryLayer(store);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(out.skipped.empty());
    EXPECT_EQ(out.appliedLessons, 4);
    EXPECT_EQ(layerCells(1), longTerm) << "the long-term layer is never touched";

    // The swap in 7/1 exchanges the two lessons with their teachers and rooms.
    EXPECT_EQ(classCell(2, 1, 2, 7, 1), u"0010020000");
    EXPECT_EQ(classCell(2, 3, 6, 7, 1), u"0020010010");
    EXPECT_EQ(teacherCell(2, 1, 2, 1), QString());
    EXPECT_EQ(teacherCell(2, 1, 2, 2), u"0010701000");
    EXPECT_EQ(teacherCell(2, 3, 6, 2), QString());
    EXPECT_EQ(teacherCell(2, 3, 6, 1), u"0020701001");
    EXPECT_EQ(roomCell(2, 1, 2, 1), QString());
    EXPECT_EQ(roomCell(2, 3, 6, 1), u"0020701001");
    // The forced change in 7/2: another teacher, course and room.
    EXPECT_EQ(classCell(2, 1, 3, 7, 2), u"0020040010");
    EXPECT_EQ(teacherCell(2, 1, 3, 3), QString());
    EXPECT_EQ(teacherCell(2, 1, 3, 4), u"0020702001");
    EXPECT_EQ(roomCell(2, 1, 3, 2), QString());
    EXPECT_EQ(roomCell(2, 1, 3, 1), u"0020702004");
    // The substitution in 8/1 keeps the lesson locked and in its room.
    EXPECT_EQ(classCell(2, 4, 6, 8, 1), u"0030060021");
    EXPECT_EQ(teacherCell(2, 4, 6, 5), QString());
    EXPECT_EQ(teacherCell(2, 4, 6, 6), u"0030801002");
    EXPECT_EQ(roomCell(2, 4, 6, 2), u"0030801006");

    EXPECT_EQ(gTempChangedClassList, u"070107020801");
    EXPECT_EQ(gRecordClassName, u"初二１班　");
    EXPECT_EQ(gLeaveReason, u"事　") << "the reason of the substitution being entered stays";

    // Apart from the 17 cells above (8 of the swap, 5 of the change, 4 of the substitution) layer 2 is
    // layer 1.
    const QStringList temporary = layerCells(2);
    int differing = 0;
    for (qsizetype i = 0; i < temporary.size(); ++i)
        differing += temporary[i] != longTerm[i];
    EXPECT_EQ(differing, 17);

    // Replaying the same records again, without a fresh copy, gives the same cells and no message.
    const QStringList rebuilt = layerCells(2);
    ApplyTemporaryChangeRecords(store);
    ApplySubstitutionRecords(store);
    EXPECT_EQ(layerCells(2), rebuilt);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gTempChangedClassList, u"070107020801");
}

TEST_F(ReplayTest, RecordsThatCannotBeAppliedAreSkippedWithOneHintAndTheOthersStillApply)
{
    appendSwapIn71();
    const QStringList forced = TempChangeRecordLines(
        change(1, 3, 3, kComputing, 2, 4, kMaths, 1), 7, 2, TempChangeKind::ForcedChange);
    QStringList removedClass = forced;
    removedClass[1] = QStringLiteral("初三９班");
    QStringList damaged = forced;
    damaged[9] = QStringLiteral(" 3 ");
    const QStringList removedTeacher = TempChangeRecordLines(
        change(1, 3, 3, kComputing, 2, 9, kMaths, 1), 7, 2, TempChangeKind::ForcedChange);
    const QStringList lostCourse
        = TempChangeRecordLines(change(1, 3, 3, kComputing, 2, 4, 7, 1), 7, 2, TempChangeKind::ForcedChange);
    const QStringList outOfRange = dated(TempChangeRecordLines(change(1, 3, 3, kComputing, 2, 5, kMaths, 1),
                                             7, 2, TempChangeKind::ForcedChange),
        QStringLiteral("2026/08/01"), QStringLiteral("2026/08/02"));
    gClassScheduled(8, 2) = 0;
    const QStringList unscheduled = TempChangeRecordLines(
        change(1, 3, 3, kComputing, 2, 5, kMaths, 1), 8, 2, TempChangeKind::ForcedChange);
    QStringList file = fileLines(QStringLiteral("school_Dk.txt"));
    file << removedClass << removedTeacher << damaged << lostCourse << outOfRange << unscheduled << forced;
    writeGbkFile(QStringLiteral("school_Dk.txt"), file);

    ASSERT_TRUE(AppendSubstitutionRecord(change(4, 6, 5, kComputing, 2, 6, kComputing, 2), 0, 3).ok());
    appendSubstitutionIn81();

    const QStringList longTerm = layerCells(1);
    ReplayOutcome out = RebuildTemporaryLayer(store);
    EXPECT_EQ(out.appliedLessons, 4);
    ASSERT_EQ(out.skipped.size(), 5u);
    EXPECT_EQ(layerCells(1), longTerm);
    // The records before and after the bad ones are in layer 2.
    EXPECT_EQ(classCell(2, 1, 2, 7, 1), u"0010020000");
    EXPECT_EQ(classCell(2, 1, 3, 7, 2), u"0020040010");
    EXPECT_EQ(teacherCell(2, 1, 3, 4), u"0020702001");
    EXPECT_EQ(classCell(2, 4, 6, 8, 1), u"0030060021");
    EXPECT_EQ(gTempChangedClassList, u"070107020801");

    // One message names every skipped record and where to get help for the damaged one.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString hint = dialogs->prompts[0].text;
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
    for (const char16_t* fragment :
        { u"第2个临时调课记录（初三９班）不能用于临时课表：没有名为“初三９班”的班级",
            u"第3个临时调课记录（初一２班）不能用于临时课表：教师代码009超出了现有教师的代码",
            u"第4个临时调课记录格式错误！", u"第5个临时调课记录（初一２班）不能用于临时课表：课程代码007",
            u"第1个临时代课记录（统一课序号003）不能用于临时课表",
            u"以上记录已跳过，其余记录照常用于临时课表", u"school_Dk.txt" })
        EXPECT_TRUE(hint.contains(QString::fromUtf16(fragment)))
            << QString::fromUtf16(fragment).toStdString();
    EXPECT_FALSE(hint.contains(QStringLiteral("第6个"))) << "a record outside the range is no concern";
    EXPECT_FALSE(hint.contains(QStringLiteral("第7个"))) << "an unscheduled class is passed over quietly";

    // The same records again: the same layer, and the hint is not repeated in this run.
    const QStringList rebuilt = layerCells(2);
    out = RebuildTemporaryLayer(store);
    EXPECT_EQ(out.skipped.size(), 5u);
    EXPECT_EQ(layerCells(2), rebuilt);
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

TEST_F(ReplayTest, AUnifiedLessonNumberBeyondAnyCodeIsSkippedWithItsProblemNamed)
{
    // A damaged unified lesson's substitution, then a good one of class 8/1.
    ASSERT_TRUE(AppendSubstitutionRecord(change(4, 6, 5, kComputing, 2, 6, kComputing, 2), 0, 3).ok());
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(gSubstitutionRecordsPath, lines));
    ASSERT_EQ(lines.value(1), u"统一课序号003");
    lines[1] = QStringLiteral("统一课序号1e30");
    writeGbkFile(QStringLiteral("school_Daik.txt"), lines);
    appendSubstitutionIn81();

    const ReplayOutcome out = RebuildTemporaryLayer(store);
    ASSERT_EQ(out.skipped.size(), 1u);
    EXPECT_TRUE(out.skipped[0].unreadable);
    EXPECT_EQ(out.appliedLessons, 1);
    EXPECT_EQ(classCell(2, 4, 6, 8, 1), u"0030060021");
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString hint = dialogs->prompts[0].text;
    for (const char16_t* fragment :
        { u"第1个临时代课记录格式错误！", u"“统一课序号1e30”中的统一课序号不是", u"以上记录已跳过" })
        EXPECT_TRUE(hint.contains(QString::fromUtf16(fragment))) << hint.toStdString();
}

TEST_F(ReplayTest, ASubstitutionIsAppliedWhateverTheCellHoldsNow)
{
    // The locked lesson of 8/1 went to teacher 3 for the week; the substitution for teacher 5 came before.
    ASSERT_TRUE(AppendTempChangeRecord(
        change(4, 6, 5, kComputing, 2, 3, kMaths, 0), 8, 1, TempChangeKind::ForcedChange)
                    .ok());
    appendSubstitutionIn81();

    const ReplayOutcome out = RebuildTemporaryLayer(store);
    EXPECT_TRUE(out.skipped.empty());
    EXPECT_TRUE(dialogs->prompts.empty());
    // The substitute's lesson, in the room of the absent teacher's long-term lesson; the kind stays.
    EXPECT_EQ(classCell(2, 4, 6, 8, 1), u"0030060020");
    EXPECT_EQ(teacherCell(2, 4, 6, 3), QString());
    EXPECT_EQ(teacherCell(2, 4, 6, 5), QString());
    EXPECT_EQ(teacherCell(2, 4, 6, 6), u"0030801002");
    EXPECT_EQ(roomCell(2, 4, 6, 2), u"0030801006");

    // A class cell that is free on layer 2 stays free while the teachers' cells still change.
    classCell(2, 4, 6, 8, 1).clear();
    teacherCell(2, 4, 6, 5) = TeacherLessonCellText(kComputing, 8, 1, 2);
    teacherCell(2, 4, 6, 6).clear();
    RecordedLesson lesson;
    lesson.weekday = 4;
    lesson.period = 6;
    lesson.oldTeacher = 5;
    lesson.newTeacher = 6;
    lesson.newCourse = kComputing;
    EXPECT_EQ(ApplySubstitutedLesson(store, 8, 1, lesson), QString());
    EXPECT_EQ(classCell(2, 4, 6, 8, 1), QString());
    EXPECT_EQ(teacherCell(2, 4, 6, 5), QString());
    EXPECT_EQ(teacherCell(2, 4, 6, 6), u"0030801002");

    // A unified lesson there is refused, and nothing changes.
    classCell(2, 4, 6, 8, 1) = QStringLiteral("0030010005");
    const QStringList layer = layerCells(2);
    EXPECT_TRUE(ApplySubstitutedLesson(store, 8, 1, lesson).contains(QStringLiteral("统一课")));
    EXPECT_EQ(layerCells(2), layer);
}

TEST_F(ReplayTest, AMissingOrEmptyFileLeavesLayerTwoAsItWas)
{
    teacherCell(2, 2, 2, 1) = QStringLiteral("6"); // a meeting on the temporary layer only
    const QStringList before = layerCells(2);
    EXPECT_EQ(ApplyTemporaryChangeRecords(store).appliedLessons, 0);
    writeGbkFile(QStringLiteral("school_Daik.txt"), {});
    EXPECT_EQ(ApplySubstitutionRecords(store).appliedLessons, 0);
    EXPECT_EQ(layerCells(2), before);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ReplayTest, ASwapIsAppliedWholeOrNotAtAll)
{
    // The partner lesson's teacher has since been removed from the staff (code 9 of 6).
    ASSERT_TRUE(
        AppendTempChangeRecord(change(1, 2, 1, kMaths, 1, 9, kChinese, 0, 3, 6), 7, 1, TempChangeKind::Swap)
            .ok());
    const QStringList before = layerCells(2);
    const ReplayOutcome out = RebuildTemporaryLayer(store);
    EXPECT_EQ(out.appliedLessons, 0);
    ASSERT_EQ(out.skipped.size(), 1u);
    EXPECT_EQ(layerCells(2), before);
    EXPECT_EQ(gTempChangedClassList, QString());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师代码009")));
}
