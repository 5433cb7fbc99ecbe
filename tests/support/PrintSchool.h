#pragma once
// The small school the table builders of the print-and-export window are tested on: 2 grades of 2
// classes, 5 days of 4 + 3 + 1 periods, 6 courses, 5 teachers, 2 rooms, a joint-teaching pair, a grade
// unified lesson over two classes, a whole-school class meeting and a full week for every class, entered
// into the teacher and room timetables through the timetable store.
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/TestEnv.h"

#include <memory>

namespace testkit {

class PrintSchoolTest : public ModelTest {
protected:
    void SetUp() override;

    // Courses: 1 语文 (teacher 1), 2 数学 (2), 3 英语 (3), 4 物理 (4, room 1), 5 体育 (5, room 2), 6 班会.
    static constexpr int kCourses = 6;
    static constexpr int kTeachers = 5;
    static constexpr int kRooms = 2;
    static constexpr int kJointClassGrade = 7, kJointClass = 1, kJointCourse = 3, kJointTeacher = 2;
    // The grade lesson: 英语 by teacher 3 for 初一 (both classes), day 3 period 8.
    static constexpr int kGradeLessonDay = 3, kGradeLessonPeriod = 8;
    // The class meeting "班会" of the head teachers for the whole school, day 5 period 8.
    static constexpr int kSchoolLessonDay = 5, kSchoolLessonPeriod = 8;

    // The teacher of class (grade, cls) at that time in the full week (a rotation that never books a
    // teacher twice: class k of the four takes teacher (slot + k) mod 5 + 1).
    static int rotationTeacher(int grade, int cls, int day, int period);

    schedule::SchedulingSession session;
    std::unique_ptr<schedule::TimetableView> view;
    std::unique_ptr<schedule::TimetableStore> store;
};

} // namespace testkit
