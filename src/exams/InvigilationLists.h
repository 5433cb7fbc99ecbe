#pragma once
// The invigilation window's state filled from the open scheduling file, and the lists of one exam edited
// without widgets: subjects and rooms added by name with the next free code, items deleted and restored,
// the classes or grades of the exam, and the teachers added or renamed for this window only.
#include "exams/InvigilationState.h"

namespace exams {

// The exam names offered for a school type: types 1 and 7 lack the six names of the middle-school exams.
QStringList examNames(int schoolType);
// The school's subjects (3-digit code + name), with "综理", "综文", "综合" after the courses for school types
// other than 1, 7 and 11.
QStringList schoolSubjectItems();
// The school's classes (2-digit grade + 2-digit class + name), rooms (running 3-digit number + class name)
// and grades with classes (2-digit code + name).
QStringList schoolClassItems();
QStringList schoolRoomItems();
QStringList schoolGradeItems();

// Fills the state as the window's load does from the shared scheduling data: teachers, lists, counts,
// headings and defaults.
void loadInvigilationState(InvigilationState& state);

// The rooms (list 2 of Cmb) and classes of the exam.
int roomCount(const InvigilationState& state);
int classCount(const InvigilationState& state);
// The number shown beside the class or grade list: classes, or the grades without "无" in the grade form.
int classListCount(const InvigilationState& state);
bool gradeForm(const InvigilationState& state);

// FrmJkb::Tj: adds the name typed into list i (0 subjects, 1 classes, 2 rooms) with the next free code.
// Refusals show their message and change no list (a name starting with a digit loses its first three
// characters in the box; a duplicate empties the box). True when an item was added.
bool Tj(InvigilationState& state, int list);
// Deletes the selected item of list i (the grade list in the grade form). The last class is never deleted.
// True when an item was removed.
bool deleteListItem(InvigilationState& state, int list);
// Chooses item i of list 0 to 2 as a click does (mListIndex, the find category).
void chooseListItem(InvigilationState& state, int list, int index);
// Whether the delete button of a list may be enabled: the class list while it has more than one class, the
// room list while it has a room, the subject list while it has a subject.
bool deleteAllowed(const InvigilationState& state, int list);

// The restore buttons: all rooms back, or the recorded rooms removed again, by turns; the same for classes.
// In the grade form the class button brings back every grade.
void restoreRooms(InvigilationState& state);
void restoreClasses(InvigilationState& state);
// Every class back in the class list.
void Hfyyqbbj(InvigilationState& state);
// Every grade back in the class list of the grade form.
void Hfyyqbnj(InvigilationState& state);

// Refills LstMbkcs with "1" to the room count and selects "2".
void refillRoomsPerClass(InvigilationState& state);
// After a change of the lists: the notes by room exam emptied, the candidates recounted.
void listsChanged(InvigilationState& state);

// FrmJkb::Tjjs: adds the teacher typed into TxtJs as the next row of the teacher table, for this window only
// (the shared teacher table is never written). True when added.
bool Tjjs(InvigilationState& state);
// Renames the teacher of the current row of the teacher table to the name typed into TxtJs. True when
// renamed.
bool renameTeacher(InvigilationState& state);

// Tabs 2 to 4 need teachers: false, with the message, when the teacher table has none.
bool tabAllowed(const InvigilationState& state, int tab);

} // namespace exams
