#pragma once
// A small school for the timetable store tests: grade 7 with three classes and grade 8 with two, five days
// of eight periods (4 morning, 3 afternoon, 1 evening), six teachers, two rooms and four courses.
#include "RecordingView.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "support/TestEnv.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace testkit {

class StoreTest : public ModelTest {
protected:
    void SetUp() override;

    // Course codes; 0 is "空课". Names are padded with "　" to four characters, as the reader keeps them.
    static constexpr int kChinese = 1; // 语文
    static constexpr int kMaths = 2; // 数学
    static constexpr int kComputing = 3; // 信息技术
    static constexpr int kTeachers = 6;
    static constexpr int kRooms = 2;
    static constexpr int kMorning = 4; // the last morning period; 5 is the first afternoon period

    static QString& classCell(int layer, int day, int period, int grade, int cls);
    static QString& teacherCell(int layer, int day, int period, int teacher);
    static QString& roomCell(int layer, int day, int period, int room);

    // Teacher rule list 1 ("上午末节下午首节不都排") or 2 ("下午末节晚上首节不都排").
    static void setRuleList(int list, std::initializer_list<int> teachers);
    static void setMorningLastPairs(std::initializer_list<std::pair<int, int>> pairs);
    static void setSamePeriodPairs(std::initializer_list<std::pair<int, int>> pairs);
    // Rows of grade, class, course and joint-teaching teacher.
    static void setJointTeaching(std::initializer_list<std::array<int, 4>> rows);
    // Items (course names) of course rules 5 and 6; each course named gets the rule in its rule codes.
    // Dimensions the session's tables again.
    void setSamePeriodRules(const QStringList& gradeItems, const QStringList& schoolItems);
    // Teacher lists, teacher pairs, joint teaching and same-period rules that meet often in a small week
    // (teacher 2 is in list 1 and in pairs of both kinds): the set-up of the seeded sequence tests.
    void setRulesThatMeetOften();

    // Places a lesson as the scheduler does (class cell, then teacher and room cells) on the long-term layer.
    void place(int grade, int cls, int day, int period, int course, int teacher, int room);
    // Forces a lesson in as the scheduler's last resort does: the class cell, the teacher, joint teacher
    // and room cells that are free, and a conflict record of those that already hold something (none
    // when all are free).
    void force(int grade, int cls, int day, int period, int course, int teacher, int room);
    // True when forcing a lesson keeps the cell as it is: it holds a lesson or a requirement block.
    static bool keeps(const QString& cell);
    // Removes the lesson of a class cell as the removal of one lesson does: the class cell is emptied on
    // both layers, then the lesson is erased from the teacher and room timetables (or the other way round).
    void remove(int grade, int cls, int day, int period, bool eraseFirst = false);

    schedule::SchedulingSession session;
    RecordingView view;
    schedule::TimetableStore store { session, view };
};

} // namespace testkit
