#pragma once
// A stand-in for the invigilation window, for tests that build one of its pages alone against the model:
// it holds the state, counts what a page asks of the window and records the avoidance boxes, the
// candidates' source and the progress it is given.
#include "exams/InvigilationConditions.h"
#include "exams/InvigilationState.h"
#include "exams/gui/FrmJkbPage.h"
#include "windows/gui/WindowKit.h"

#include <QWidget>
#include <optional>

namespace examstest {

class JkbPageHost : public QWidget, public exams::JkbHost {
public:
    exams::InvigilationState& state() override { return st; }
    void takeConditions() override { ++conditionsTaken; }
    void takeTeacherCell() override { ++teacherCellsTaken; }
    void showTeacherGrid() override { ++teacherGridsShown; }
    void Jzhan() override { ++teacherButtonsOff; }
    void clearTeacherSort() override { ++sortsCleared; }
    QString chosenRoomCode() const override { return roomCode; }
    void chooseRoom(int index) override { chosenRoom = index; }
    void setProgress(int value) override { progress.push_back(value); }
    void staffCommandsOn() override { ++staffCommandsSwitchedOn; }
    bool gradeTeachersAvoid() const override { return gradeAvoid; }
    void showAvoidance(const exams::ChoiceBoxes& boxes) override { avoidance = boxes; }
    void candidateSourceChosen(int index) override { source = index; }
    void invigilatorsPerRoomChosen() override { ++perRoomChanges; }
    void roomListLocked() override { ++roomLocks; }
    void dutyLimitChanged(bool limited) override { dutyLimited = limited; }

    exams::InvigilationState st;
    QString roomCode = QStringLiteral("001");
    bool gradeAvoid = false;
    int conditionsTaken = 0;
    int teacherCellsTaken = 0;
    int teacherGridsShown = 0;
    int teacherButtonsOff = 0;
    int sortsCleared = 0;
    int staffCommandsSwitchedOn = 0;
    int perRoomChanges = 0;
    int roomLocks = 0;
    std::optional<int> chosenRoom;
    std::optional<int> source;
    std::optional<bool> dutyLimited;
    std::optional<exams::ChoiceBoxes> avoidance;
    std::vector<int> progress;

private:
    const windows::Guard mGuard { this, QStringLiteral("监考表模块") };
};

} // namespace examstest
