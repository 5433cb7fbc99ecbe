#pragma once
// The scheduling window's guided placing by class ("人班"): entering the state for one or several
// unscheduled classes, the guided course list LstRbkc with the lessons each course still has to place, the
// verdict of every period for the course chosen there, placing and removing lessons by clicks on the class
// grid, and the undo of the last guided change.
#include "adjust/KbGuidedJudgement.h"
#include "adjust/KbGuidedRecord.h"

#include <QString>

class KbHost;
namespace schedule {
struct SchedulingSession;
}

class KbGuidedPlacing {
public:
    explicit KbGuidedPlacing(KbHost& frame);
    KbGuidedPlacing(const KbGuidedPlacing&) = delete;
    KbGuidedPlacing& operator=(const KbGuidedPlacing&) = delete;

    // The command "MnuRpbb", the click of LstRbkc and the class-grid route of "人班".
    void connectEntries();

    void MnuRpbb_Click(); // enter "人班" for the classes selected in the class box
    void MnuRprb_Click(); // enter "人师" for the teacher selected in the teacher box
    void MnuRpsb_Click(); // enter "人室" for the room selected in the room box
    // "人师"/"人室" prepared for the teacher or room chosen: the guided course table, the course box (its
    // first course chosen, which fills the class box) and grid 0; the number of courses found.
    int Rprbsbyb();
    void teacherOrRoomGridClick(); // a click on grid 0 in "人师" or "人室"
    void Rpbbyb(); // the guided course list prepared for the selected classes
    void LstRbkc_Click(); // a course chosen in the guided course list
    void classGridClick(); // a click on the class grid in "人班"
    // The undo of the last guided change of "人班", "人师" or "人室" named by the session's record: a
    // placement (a whole block) taken out, a removal put back. False when the record names no such change.
    bool undoLast();

private:
    void enterByTeacherOrRoom(bool byTeacher);
    // "人师"/"人室": the lesson written into the class cell of both layers and the teacher and room
    // timetables, drawn into grid 0 (orange) and the class's grid k; a full week marks the class scheduled.
    void putLessonBack(int g, int c, int d, int p, int course, int teacher, int room, QChar kind, int k);
    // An orange period of the teacher's (room's) week: what occupies it deleted after a question.
    void clearTeacherOrRoomPeriod(bool byTeacher, int fixed, int d, int p);
    void courseClickOneClass();
    void courseClickSeveralClasses();
    void clickOneClass(int grade, int cls, int day, int period);
    void clickSeveralClasses(int day, int period);
    // The classes (packed codes) whose week a click of several classes filled: finished, dropped from the
    // classes chosen together; the class that comes up next gets its course chosen.
    void finishFilledClasses(const QString& filled);
    // The lesson placed at the clicked period and, for a course taught in blocks, the rest of its block;
    // returns every period placed.
    std::vector<int> placeWithBlock(int grade, int cls, int day, int period, int course, int teacher,
        int room, bool oneClass, int& blockLength);
    void placeOne(int grade, int cls, int day, int period, int course, int teacher, int room);
    // The class grid's cell marked as a lesson placed in the state (orange, black text unless locked).
    int markPlaced(int grade, int cls, int day, int period);
    // The teacher of the course in the class data (the first row), a meeting course's head teacher.
    static int courseTeacher(int grade, int cls, int course, bool headTeacherForMeetings);
    // The lessons still to place per course of the guided list.
    QHash<int, int> listCounts() const;
    int currentCourse() const;
    int currentCount(int at) const;
    bool someCourseLeft() const;
    // The class is complete: its grid grey, the class finished (saved), the next class prepared.
    void finishClass(int grade, int cls);
    void offerUndo(const adjust::GuidedChange& change);
    int lastPeriod() const;
    bool weekFull(int grade, int cls) const;
    int lastWeekday() const;

    KbHost& w;
    schedule::SchedulingSession& m_session;
    // The classes chosen together (packed 4-digit codes) while "人班" lasts for several classes.
    QString mSelectedClassCodes;
    // Several classes: why the course chosen cannot be placed in all of them ("" when it can); the grid
    // click refuses it too, so that no class gets a lesson its class data lack or a teacher twice.
    QString mSeveralCourseRefusal;
    // The course chosen for one class, with its teacher and room: the verdict of a cell judged again.
    adjust::GuidedSubject mSubject;
};
