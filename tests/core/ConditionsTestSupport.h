/*
 * Supplies the conditions tests with a model, a reader and a file to work on. A test either hands
 * a few lines to reader() and calls one section of the ConditionsReader, or passes a whole list of
 * lines to writeConditionsFile() and loads it through gConditionsPath. setTeachers() has to run
 * before a read that touches teacher-indexed arrays, and stream() needs an earlier reader() call.
 * The fixture owns the stream and the reader, and each reader() call replaces both.
 */
#pragma once
// Shared set-up of the conditions-file tests: teachers as the teacher-name reader leaves them, a reader over
// a short fixture of lines, and the whole conditions file of a small school.
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "platform/FieldReader.h"
#include "support/TestEnv.h"

#include <memory>

namespace conditionstest {

// Goes in as the first line of smallSchoolFile(). Being inline, it is one object however many test
// sources include it.
inline const QString kHeader = QStringLiteral(
    "'Kelvora29.95版全校条件文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）");
inline const QString kMask8 = QStringLiteral("11111111000000000000");

class ConditionsTest : public testkit::ModelTest {
protected:
    // n teachers named 教师1.., with the teacher-indexed arrays sized as the teacher-name reader leaves
    // them.
    void setTeachers(int n)
    {
        using namespace Module1;
        // The two start out equal but mean different things: the count may later fall below the
        // bound, as in the test of a pending deletion, where 9 teachers are left in arrays sized
        // for 10.
        gTeacherCount = gTeacherArrayBound = n;
        // Column 0 takes the names, at the teacher's code as index, so teacher 6 is called 教师6 and
        // appears under that name in the message texts. Index 0 stays without a name.
        gTeacherNames.redim({ { 0, 3 }, { 0, n } });
        for (int t = 1; t <= n; ++t)
            gTeacherNames(0, t) = QStringLiteral("教师") + QString::number(t);
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, n + 2 } });
        gTeacherCourseGrades.redim({ { 0, n } });
        // Starts at 0, as do the course grades above: the tests also use element 0, which a read
        // of unified lessons leaves alone.
        gTeacherUnifiedLessonCount.redim({ { 0, n } });
    }

    // A reader over the lines, positioned at their start.
    Module1::ConditionsReader& reader(const QStringList& lines)
    {
        // The stream has to come first because the new reader is built on it. The old reader must
        // not be used between these two lines, since its stream is already gone; a reference from
        // an earlier call ends here too.
        m_in = std::make_unique<platform::FieldReader>(lines);
        m_reader = std::make_unique<Module1::ConditionsReader>(*m_in);
        return *m_reader;
    }
    // Valid only after reader(). Its position is where the last read stopped, so a test can check
    // the end of the input or the next unread line.
    platform::FieldReader& stream() { return *m_in; }

    // Writes the lines as the conditions file of the scheduling file and points gConditionsPath at it.
    void writeConditionsFile(const QStringList& lines)
    {
        // LoadSchoolConditions() takes no argument and finds the file through this global, so it
        // must be set before the load.
        Module1::gConditionsPath = writeGbkFile(QStringLiteral("学校_Qxsz.txt"), lines);
    }

private:
    // Declared before the reader so that it is destroyed after it: members go in reverse order,
    // and the reader works on this stream.
    std::unique_ptr<platform::FieldReader> m_in;
    std::unique_ptr<Module1::ConditionsReader> m_reader;
};

// The conditions file of a small junior secondary school (grades 7 to 9, 6 teachers) as the writer
// writes it: rooms, rules, do-not-schedule entries, unified lessons of every kind, teacher lists and
// pairs, a bell schedule.
inline QStringList smallSchoolFile()
{
    // Each call returns a list of its own, which a test may alter. Tests find value lines by the
    // start of the label before them and other lines by their full text, so rewording a line here
    // also means changing the tests that look for it. Counts must agree with the lines that
    // follow: 6 courses, 2 rooms, 2 do-not-schedule entries and 4 unified lessons. Grade 9 has 0
    // classes and therefore no name or class lines. The bell schedule has a row for each of the 8
    // periods, the last one blank.
    return QStringList {
        kHeader,
        QStringLiteral("'注意：以下各数据间的逗号必需是英文半角标点，不能是中文标点！说明中的逗号必需用中文标"
                       "点，不能用英文标点！"),
        QStringLiteral("'开学日期："),
        QStringLiteral("2023/ 2/ 6"),
        QStringLiteral("'小学、初中、高中、大学的学制："),
        QStringLiteral(" 6 , 3 , 3 , 4 "),
        QStringLiteral("'学校全称（级名模式：1)："),
        QStringLiteral("第一实验中学"),
        QStringLiteral("'起始星期："),
        QStringLiteral(" 1 "),
        QStringLiteral("'结束星期："),
        QStringLiteral(" 5 "),
        QStringLiteral("'每天节数（必须大于或等于下面的上午节数与下午节数之和）："),
        QStringLiteral(" 8 "),
        QStringLiteral("'上午节数（上午首节是早自习）："),
        QStringLiteral(" 4 "),
        QStringLiteral("'下午节数："),
        QStringLiteral(" 4 "),
        QStringLiteral("'正课星期节次范围：（1、2位－正课最大星期，3、4位－正课最小节次，5、6位－正课最大节次"
                       "，必须小于或等于每天节数）"),
        QStringLiteral("050107"),
        QStringLiteral("'全校课程数（含“空课”）："),
        QStringLiteral(" 6 "),
        QStringLiteral("'课程名称（2~9个字），课程简称（1个字），课程主副（1-主科；2-普通；3-"
                       "副科），不排节次（第n位为“0”表示第n节不排，"
                       "为“1”表示第n节可排）。注意：“空课”不可以删除！："),
        QStringLiteral("空课,╳,3,11111111000000000000,"),
        QStringLiteral("语文,语,1,11111111000000000000,"),
        QStringLiteral("数学,数,1,11111111000000000000,"),
        QStringLiteral("英语,英,1,11111110000000000000,"),
        QStringLiteral("体育,体,3,00111111000000000000,"),
        QStringLiteral("班会,班,3,11111111000000000000,"),
        QStringLiteral("'全校教师是否只参加一科教研活动（0－否，1－是）？"),
        QStringLiteral(" 1 "),
        QStringLiteral("'各类型的课程（类型号，本类型课程数，各课程名及n值）："),
        QStringLiteral("'1-大多数排前N节；2-最多只有一次n节连排；3-最高年级N节连排；4-全校N节连排；5-"
                       "同级同节最多N班；6-全校同节最多N班；"
                       "7-两科尽量排在同天；8-两科尽量不排同天"),
        QStringLiteral(" 1 , 2 ,语文04,数学03"),
        QStringLiteral(" 2 , 1 ,语文02"),
        QStringLiteral(" 3 , 0 "),
        QStringLiteral(" 4 , 0 "),
        QStringLiteral(" 5 , 1 ,体育02"),
        QStringLiteral(" 6 , 0 "),
        QStringLiteral(" 7 , 1 ,001语文&002数学"),
        QStringLiteral(" 8 , 0 "),
        QStringLiteral("'哪个年级及以下年级尽量不连排？补课是否连排：1"),
        QStringLiteral(" 0 "),
        QStringLiteral("'教室数："),
        QStringLiteral(" 2 "),
        QStringLiteral("'教室代码，名称（6个字），简称（5个字），容量："),
        QStringLiteral("001,微机室１,微１, 50 "),
        QStringLiteral("002,操场,操场, 400 "),
        QStringLiteral("'学校类型："),
        QStringLiteral(" 4 "),
        QStringLiteral("'07年级的班级数"),
        QStringLiteral(" 2 "),
        QStringLiteral("'07年级名："),
        QStringLiteral("初一"),
        QStringLiteral("'班级名（用3~6个字表示）和班主任教师号、人数（若为0则表示未输入）："),
        QStringLiteral("初一１班, 1 , 45 ,"),
        QStringLiteral("初一２班, 2 , 44 ,"),
        QStringLiteral("'08年级的班级数"),
        QStringLiteral(" 1 "),
        QStringLiteral("'08年级名："),
        QStringLiteral("初二"),
        QStringLiteral("'班级名（用3~6个字表示）和班主任教师号、人数（若为0则表示未输入）："),
        QStringLiteral("初二１班, 0 , 0 ,"),
        QStringLiteral("'09年级的班级数"),
        QStringLiteral(" 0 "),
        QStringLiteral("'不排次数："),
        QStringLiteral(" 2 "),
        QStringLiteral("'各次不排的星期节次集合，不排原因，教师是否是全体教师或全体班主任，除班主任外的人号集"
                       "合（或年级课程）："),
        QStringLiteral("01070108,教研活动,非全体,年级07课程001002"),
        QStringLiteral("0305,教师要求不排,非全体,004006"),
        QStringLiteral("'统一课次数："),
        QStringLiteral(" 4 "),
        QStringLiteral("'各节统一课的类型（5-任课教师是班主任的全校统一课；6-其他全校统一课；7-年级统一课；8-"
                       "班级统一课），全校(0000)、"
                       "年级(**00，**"
                       "为年级代码。每4位一个级）或班级（左起第1、2位：年级，第3、4位：班级。每4位一个班），"
                       "星期节次（第1、2位-星期；第3、4位-"
                       "节次），科号，教师号（000表示没有教师），教室号（000表示没有指定教室）："),
        QStringLiteral("5,0000,0508,005,班主任,000"),
        QStringLiteral("6,0000,0101,000,000,000"),
        QStringLiteral("7,0700,02050206,004,005,002"),
        QStringLiteral("8,07010702,0407,003,003006,001002"),
        QStringLiteral("'半天内尽量连续排课的人数："),
        QStringLiteral("全体教师"),
        QStringLiteral("'连排课在同一天的人数："),
        QStringLiteral(" 2 "),
        QStringLiteral("'连排课在同一天的人号："),
        QStringLiteral(" 1 "),
        QStringLiteral(" 3 "),
        QStringLiteral("'同一天上午末节下午首节不都排课的人数："),
        QStringLiteral(" 1 "),
        QStringLiteral("'同一天上午末节下午首节不都排课的人号："),
        QStringLiteral(" 2 "),
        QStringLiteral("'同一天下午末节晚上首节不都排课的人数："),
        QStringLiteral(" 0 "),
        QStringLiteral("'不同时排上午末节的教师对数："),
        QStringLiteral(" 1 "),
        QStringLiteral("'各对不同时排上午末节的教师代码："),
        QStringLiteral(" 1 , 2 "),
        QStringLiteral("'不同时排所有节的教师对数："),
        QStringLiteral(" 2 "),
        QStringLiteral("'各对不同时排所有节的教师代码："),
        QStringLiteral(" 3 , 4 "),
        QStringLiteral(" 5 , 6 "),
        QStringLiteral("'教师每天排课节数的最大值："),
        QStringLiteral(" 5 "),
        QStringLiteral("'如果教多个学科是否只参加每周节数较多的学科教研？（0-否；1-是）"),
        QStringLiteral(" 1 "),
        QStringLiteral("'是否有作息时间？（0-无；1-有）"),
        QStringLiteral(" 1 "),
        QStringLiteral("'作息时间表内容："),
        QStringLiteral("7:30,8:10"),
        QStringLiteral("8:20,9:00"),
        QStringLiteral("9:20,10:00"),
        QStringLiteral("10:10,10:50"),
        QStringLiteral("14:00,14:40"),
        QStringLiteral("14:50,15:30"),
        QStringLiteral("15:40,16:20"),
        QStringLiteral("     ,     "),
        QStringLiteral("'语文是否至少1次2节连排？（0-否；1-是）"),
        QStringLiteral(" 1 "),
        QStringLiteral("'两科尽量排在同天的课程是否两节连排？（0-否；1-是）"),
        QStringLiteral(" 0 "),
        QStringLiteral("'是否首日首节一定排班主任的课？（0-否；1-是）"),
        QStringLiteral(" 1 "),
        QStringLiteral("'是否末日(非双休日)白天末节排班主任的课？（0-否；1-是）"),
        QStringLiteral(" 0 "),
    };
}

} // namespace conditionstest
