#include "ClassDataTestSchool.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/TextFile.h"

#include <QFile>

using namespace Module1;

namespace {

class ClassDataWriterTest : public testkit::ClassDataSchool {
protected:
    void SetUp() override
    {
        ClassDataSchool::SetUp();
        // A fourth class, 初二２班, whose data were never entered.
        gClassesPerGrade[8] = 2;
        gTotalClassCount = 4;
        gClassNames(8, 2) = QStringLiteral("初二２班　");
        withMakeUpPeriod();
        ShapeModelToCounts();
    }

    static void setRows(int g, int l, const std::vector<std::vector<int>>& rows, int order, bool finished)
    {
        int n = 0;
        for (const auto& r : rows) {
            ++n;
            for (int item = 1; item <= 5; ++item)
                gClassCourseData(n, item, g, l) = r[static_cast<std::size_t>(item - 1)];
        }
        gClassCourseCount(g, l) = n;
        gClassScheduleOrder(g, l) = order;
        gClassDataFinished(g, l) = finished ? 1 : 0;
    }
    static void setJoint(const std::vector<std::vector<int>>& records)
    {
        gJointTeachingCount = static_cast<int>(records.size());
        gJointTeaching.redim({ { 1, 4 }, { 1, gJointTeachingCount } });
        for (int i = 1; i <= gJointTeachingCount; ++i)
            for (int f = 1; f <= 4; ++f)
                gJointTeaching(f, i)
                    = records[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(f - 1)];
    }

    // Joint teaching, make-up lessons in period 8, an unfinished class and a class without data.
    void fillSchool()
    {
        // {course, teacher, weekly, make-up, room}
        setRows(7, 1, { { 1, 1, 10, 2, 0 }, { 2, 2, 10, 2, 0 }, { 3, 3, 10, 1, 1 }, { 5, 4, 10, 0, 2 } }, 1,
            true);
        setRows(7, 2, { { 1, 1, 10, 0, 0 }, { 2, 6, 10, 0, 0 } }, 2, false);
        setRows(8, 1, { { 1, 7, 20, 3, 0 }, { 2, 8, 20, 2, 0 } }, 2, true);
        setJoint({ { 7, 1, 3, 6 }, { 8, 1, 2, 5 } });
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ClassDataWriterTest, WritesWhatTheReaderReadsAndAgainTheSameBytes)
{
    fillSchool();
    ASSERT_TRUE(SaveClassDataFile());
    const QStringList lines = readGbkFile(QStringLiteral("校_Bjsz.txt")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0],
        QStringLiteral("'Kelvora29.95版班级数据文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）"));
    EXPECT_EQ(lines.mid(2, 5),
        (QStringList { QStringLiteral("'合教数："), QStringLiteral(" 2 "),
            QStringLiteral("'合教序号，年级代码，班级代码，课程代码，合教教师代码："),
            QStringLiteral("(1), 7 , 1 ,003,006"), QStringLiteral("(2), 8 , 1 ,002,005") }));
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("'各班排课数据")));
    EXPECT_EQ(lines.mid(8, 6),
        (QStringList { QStringLiteral(" 7 , 1 ,初一１班"), QStringLiteral(" 1 , 1 , 10 , 0 , 2 "),
            QStringLiteral(" 2 , 2 , 10 , 0 , 2 "), QStringLiteral(" 3 , 3 , 10 , 1 , 1 "),
            QStringLiteral(" 5 , 4 , 10 , 2 , 0 "), QStringLiteral("-1 ") }));
    EXPECT_EQ(lines.mid(14, 4),
        (QStringList { QStringLiteral(" 7 , 2 ,初一２班未"), QStringLiteral(" 1 , 1 , 10 , 0 , 0 "),
            QStringLiteral(" 2 , 6 , 10 , 0 , 0 "), QStringLiteral("-2 ") }));
    EXPECT_EQ(lines.mid(22, 3),
        (QStringList { QStringLiteral(" 8 , 2 ,初二２班未"), QStringLiteral("-2 "), QString() }))
        << "the class without data (its order never chosen: the listed order), then the end of the file";

    // Into an empty model, and written again.
    const ModelValues before = gModel;
    gClassCourseData.redim({ { 1, 1 }, { 1, 1 }, { 7, 7 }, { 1, 1 } });
    gClassCourseCount.redim({ { 7, 7 }, { 1, 1 } });
    gClassScheduleOrder.redim({ { 7, 7 }, { 1, 1 } });
    gClassDataFinished.redim({ { 7, 7 }, { 1, 1 } });
    gJointTeaching.redim({ { 1, 4 }, { 1, 0 } });
    gJointTeachingCount = 0;
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(gClassCourseData, before.gClassCourseData);
    EXPECT_EQ(gClassCourseCount, before.gClassCourseCount);
    EXPECT_EQ(gClassDataFinished, before.gClassDataFinished);
    EXPECT_EQ(gJointTeaching, before.gJointTeaching);
    EXPECT_EQ(gClassScheduleOrder(7, 1), 1);
    EXPECT_EQ(gClassScheduleOrder(8, 1), 2);
    EXPECT_EQ(gClassesWithDataCount, 2);
    ASSERT_TRUE(SaveClassDataFile(path(QStringLiteral("again_Bjsz.txt"))));
    EXPECT_EQ(bytes(QStringLiteral("again_Bjsz.txt")), bytes(QStringLiteral("校_Bjsz.txt")));
}

TEST_F(ClassDataWriterTest, WithoutJointTeachingTheClassSectionFollowsTheCount)
{
    fillSchool();
    gJointTeachingCount = 0;
    ASSERT_TRUE(SaveClassDataFile());
    const QStringList lines = readGbkFile(QStringLiteral("校_Bjsz.txt")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[3], QStringLiteral(" 0 "));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("'各班排课数据")));
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gClassCourseCount(8, 1), 2);
}

TEST_F(ClassDataWriterTest, NamesThatCouldBreakAFieldOrLookUnfinished)
{
    fillSchool();
    gClassNames(7, 1) = QStringLiteral("初一,\"1\"班"); // a comma and quotes typed half-width
    gClassNames(8, 1) = QStringLiteral("初二未"); // a name that itself ends with the mark
    ASSERT_TRUE(SaveClassDataFile());
    const QString text = readGbkFile(QStringLiteral("校_Bjsz.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral(" 7 , 1 ,初一，＂１＂班\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 8 , 1 ,初二未\r\n")));
    LoadClassData();
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(gClassCourseCount(7, 1), 4);
    EXPECT_EQ(gClassDataFinished(8, 1), 1);
    EXPECT_EQ(gClassesWithDataCount, 2) << "初一１班 and 初二未";
}

TEST_F(ClassDataWriterTest, RefusedWithoutTheRightToSave)
{
    fillSchool();
    gUsagePasswordState = 1;
    EXPECT_FALSE(SaveClassDataFile());
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存班级数据文件！")));
    EXPECT_FALSE(QFile::exists(gClassDataPath));
}

TEST_F(ClassDataWriterTest, FailedWriteKeepsTheOldFileAndIsReported)
{
    writeGbkFile(QStringLiteral("校_Bjsz.txt"), { QStringLiteral("旧内容") });
    const QByteArray oldBytes = bytes(QStringLiteral("校_Bjsz.txt"));
    fillSchool();
    platform::setWriteFaultForTests([] { return true; });
    const bool saved = SaveClassDataFile();
    platform::setWriteFaultForTests({});
    EXPECT_FALSE(saved);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　班级数据文件没有保存成功！")));
    // The message says what became of the file on the disk, as every writer's does.
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("原来的文件没有改变。")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_EQ(bytes(QStringLiteral("校_Bjsz.txt")), oldBytes);
}

TEST_F(ClassDataWriterTest, NegativeValueIsRefusedBeforeAnythingIsWritten)
{
    fillSchool();
    gClassCourseData(2, 1, 7, 2) = -1; // would read as the class's closing mark
    platform::GbkTextWriter out;
    EXPECT_FALSE(WriteClassData(out));
    EXPECT_TRUE(out.text().isEmpty());
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("　　初一２班的第2科的排课数据中有负数，不能保存班级数据文件！")));
    EXPECT_FALSE(SaveClassDataFile());
    EXPECT_FALSE(QFile::exists(gClassDataPath));
}

} // namespace
