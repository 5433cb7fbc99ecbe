#pragma once
// A small school for the class-data tests: the values the conditions and teacher-name readers would fill,
// set directly, and helpers that write class-data files line by line.
#include "core/ClassDataReader.h"
#include "core/Model.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

namespace testkit {

// Grades 7 (初一, 2 classes) and 8 (初二, 1 class); courses 空课 语文 数学 英语 自习 体育 (codes 0..5);
// 8 teachers; 2 rooms; 5 days of 8 periods, the whole week regular; at most 4 lessons a day.
class ClassDataSchool : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        using namespace Module1;
        gFirstGrade = 7;
        gLastGrade = 8;
        gGradeCount = 2;
        gClassesPerGrade[7] = 2;
        gClassesPerGrade[8] = 1;
        gMaxClassesPerGrade = 2;
        gTotalClassCount = 3;
        gGradeNames[7] = QStringLiteral("初一");
        gGradeNames[8] = QStringLiteral("初二");
        gClassNameWidth = 5;
        gClassNames.redim({ { 7, 8 }, { 1, 2 } });
        gClassNames(7, 1) = QStringLiteral("初一１班　");
        gClassNames(7, 2) = QStringLiteral("初一２班　");
        gClassNames(8, 1) = QStringLiteral("初二１班　");

        const QStringList courses { QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"),
            QStringLiteral("英语"), QStringLiteral("自习"), QStringLiteral("体育") };
        gCourseCount = static_cast<int>(courses.size());
        gCourseNames.redim({ { 0, gCourseCount } });
        for (int c = 0; c < gCourseCount; ++c)
            gCourseNames[c] = courses[c];

        gTeacherCount = gTeacherArrayBound = 8;
        gTeacherNames.redim({ { 0, 3 }, { 0, 8 } });
        gTeacherNames(0, 0) = QStringLiteral("　　　");
        const QString digits = QStringLiteral("一二三四五六七八");
        for (int t = 1; t <= 8; ++t)
            gTeacherNames(0, t) = QStringLiteral("张") + digits.at(t - 1);
        gTeacherCourseGrades.redim({ { 0, 8 } });
        gTeacherUnifiedLessonCount.redim({ { 0, 8 } });

        gRoomCount = 2;
        gRoomUnifiedLessonCount.redim({ { 0, 2 } });

        gFirstWeekday = 1;
        gLastWeekday = gRegularLastWeekday = 5;
        gDaysPerWeek = 5;
        gPeriodsPerDay = 8;
        gRegularFirstPeriod = 1;
        gRegularLastPeriod = 8;
        gMakeUpSeparate = 0;
        gTeacherDailyLessonLimit = 4;
        gSchoolType = 4;
        gUsagePasswordState = 2;

        gClassDataPath = path(QStringLiteral("校_Bjsz.txt"));
        gTimetablePath = path(QStringLiteral("校_Kb.txt"));
    }

    // Make-up lessons in periods 8: the regular range ends at period 7, leaving 5 cells a week.
    void withMakeUpPeriod()
    {
        Module1::gMakeUpSeparate = 1;
        Module1::gRegularLastPeriod = 7;
    }

    static QString num(int n) { return platform::GbkTextWriter::numberField(n); }
    static QString row(int course, int teacher, int weekly, int room = 0, int makeUp = 0)
    {
        return num(course) + QLatin1Char(',') + num(teacher) + QLatin1Char(',') + num(weekly)
            + QLatin1Char(',') + num(room) + QLatin1Char(',') + num(makeUp);
    }
    static QString head(int grade, int cls, const QString& name)
    {
        return num(grade) + QLatin1Char(',') + num(cls) + QLatin1Char(',') + name;
    }

    // The three classes, each filling its 40 periods, in the listed order except 初二１班 (automatic).
    static QStringList fullSchool()
    {
        return { head(7, 1, QStringLiteral("初一１班")), row(1, 1, 8), row(2, 2, 8), row(3, 3, 8),
            row(5, 4, 8, 1), row(4, 5, 8), num(-1), head(7, 2, QStringLiteral("初一２班")), row(1, 1, 10),
            row(2, 6, 10), row(3, 3, 10), row(5, 4, 10, 2), num(-1), head(8, 1, QStringLiteral("初二１班")),
            row(1, 7, 20), row(2, 8, 20), num(-2) };
    }

    // A class-data file: header, the joint-teaching records as given (announced as count, by default their
    // number), then the class lines.
    QString writeClassData(const QStringList& joint, const QStringList& classLines, int announced = -1,
        const QString& name = QStringLiteral("校_Bjsz.txt"))
    {
        const int count = announced < 0 ? static_cast<int>(joint.size()) : announced;
        QStringList l {
            QStringLiteral(
                "'Kelvora29.95版班级数据文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）"),
            QStringLiteral("'注意：以下各数据间的逗号必需是英文半角标点，不能是中文标点！"),
            QStringLiteral("'合教数："), num(count)
        };
        if (count >= 1)
            l << QStringLiteral("'合教序号，年级代码，班级代码，课程代码，合教教师代码：");
        l << joint;
        l << QStringLiteral("'各班排课数据：");
        l << classLines;
        return writeGbkFile(name, l);
    }

    // Row n of a class as {course, teacher, weekly, make-up, room}.
    static std::vector<int> classRow(int g, int l, int n)
    {
        std::vector<int> v;
        for (int item = 1; item <= 5; ++item)
            v.push_back(Module1::gClassCourseData(n, item, g, l));
        return v;
    }
    static std::vector<int> jointRecord(int i)
    {
        return { Module1::gJointTeaching(1, i), Module1::gJointTeaching(2, i), Module1::gJointTeaching(3, i),
            Module1::gJointTeaching(4, i) };
    }
};

} // namespace testkit
