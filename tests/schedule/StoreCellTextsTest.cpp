// The texts the store writes into class, teacher and room cells: it keeps the texts it has built by their
// codes, so a cell must still get the text of its own lesson's codes after many other codes have come and
// gone, and a cell changed after the write must leave the kept text alone.
#include "StoreFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"

#include <vector>

using namespace Module1;
using testkit::StoreTest;

namespace {

struct LessonCodes {
    int course, grade, cls, code; // `code`: the room of a teacher cell, the teacher of a class cell
};

// Far more codes than the store keeps texts for, each twice: once in order and once from the end, so that
// codes come back after others have taken their places, and codes that differ in the last code alone meet
// in one place of the store's keeping.
std::vector<LessonCodes> manyLessons(int firstCode, int lastCode)
{
    std::vector<LessonCodes> lessons;
    for (int course = 0; course <= 1; ++course)
        for (int grade = 7; grade <= 8; ++grade)
            for (int cls = 1; cls <= 2; ++cls)
                for (int code = firstCode; code <= lastCode; ++code)
                    lessons.push_back({ course, grade, cls, code });
    const std::vector<LessonCodes> once = lessons;
    lessons.insert(lessons.end(), once.rbegin(), once.rend());
    return lessons;
}

} // namespace

TEST_F(StoreTest, TeacherAndRoomCellsGetTheTextsOfTheirOwnLessonsAmongManyCodes)
{
    // Rooms past gRoomCount still name the room in the teacher cell; rooms 1 and 2 get their room cells.
    for (const LessonCodes& l : manyLessons(0, 999)) {
        SCOPED_TRACE(testing::Message() << l.course << " " << l.grade << "/" << l.cls << " room " << l.code);
        store.Sjjrbjshib(1, 2, 3, l.course, l.code, l.grade, l.cls, 2);
        ASSERT_EQ(teacherCell(2, 2, 3, 1), TeacherLessonCellText(l.course, l.grade, l.cls, l.code));
        if (l.code >= 1 && l.code <= kRooms) {
            ASSERT_EQ(roomCell(2, 2, 3, l.code), RoomLessonCellText(l.course, l.grade, l.cls, 1));
            roomCell(2, 2, 3, l.code).clear();
        }
    }
}

TEST_F(StoreTest, ClassCellsGetTheTextsOfTheirOwnLessonsAndKindsAmongManyCodes)
{
    // Teachers past gTeacherCount have no teacher cell: the lesson is never on a busy teacher.
    int daysUsed = 0;
    for (const LessonCodes& l : manyLessons(kTeachers + 1, 999)) {
        SCOPED_TRACE(
            testing::Message() << l.course << " " << l.grade << "/" << l.cls << " teacher " << l.code);
        store.Clbbyjk(l.grade, l.cls, 1, 2, l.course, l.code, l.cls, daysUsed, 2);
        ASSERT_EQ(classCell(2, 1, 2, l.grade, l.cls), ClassCellText(l.course, l.code, l.cls, kKindOrdinary));
    }

    // The same codes on a busy teacher, then on a free one again: the kind is part of the text.
    teacherCell(2, 1, 2, 1) = QStringLiteral("1");
    store.Clbbyjk(7, 1, 1, 2, kMaths, 1, 1, daysUsed, 2);
    EXPECT_EQ(classCell(2, 1, 2, 7, 1), ClassCellText(kMaths, 1, 1, kKindTeacherBusy));
    teacherCell(2, 1, 2, 1).clear();
    store.Clbbyjk(7, 1, 1, 2, kMaths, 1, 1, daysUsed, 2);
    EXPECT_EQ(classCell(2, 1, 2, 7, 1), ClassCellText(kMaths, 1, 1, kKindOrdinary));
}

TEST_F(StoreTest, ACellChangedAfterItsWriteLeavesTheTextOfTheNextSameLesson)
{
    place(7, 1, 1, 1, kMaths, 1, 1);
    const QString classText = classCell(1, 1, 1, 7, 1);
    const QString teacherText = teacherCell(1, 1, 1, 1);
    const QString roomText = roomCell(1, 1, 1, 1);
    // Written in place, as the swaps and the join marks change cells.
    for (int layer = 1; layer <= 2; ++layer) {
        classCell(layer, 1, 1, 7, 1)[9] = u'1';
        classCell(layer, 1, 1, 7, 1) += u'*';
        teacherCell(layer, 1, 1, 1)[0] = u'9';
        roomCell(layer, 1, 1, 1).replace(0, 3, QStringLiteral("999"));
    }

    place(7, 1, 2, 1, kMaths, 1, 1);
    for (int layer = 1; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(classCell(layer, 2, 1, 7, 1), classText);
        EXPECT_EQ(teacherCell(layer, 2, 1, 1), teacherText);
        EXPECT_EQ(roomCell(layer, 2, 1, 1), roomText);
        EXPECT_EQ(classCell(layer, 1, 1, 7, 1), classText.left(9) + QStringLiteral("1*"));
    }
    EXPECT_EQ(classText, ClassCellText(kMaths, 1, 1, kKindOrdinary));
    EXPECT_EQ(teacherText, TeacherLessonCellText(kMaths, 7, 1, 1));
    EXPECT_EQ(roomText, RoomLessonCellText(kMaths, 7, 1, 1));
}
