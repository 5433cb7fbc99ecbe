#pragma once
// The record filter of the two record tables ("临时调课表", "临时代课表"): whether one changed lesson of a
// record belongs in the table, by the record query option the user chose (OptXzjlfs) and its selection.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// The codes of one changed lesson: before and after the change (for a substitution the absent teacher
// and the substitute). 0 stands for no course, teacher or room.
struct RecordLessonCodes {
    int oldCourse = 0;
    int newCourse = 0;
    int oldTeacher = 0;
    int newTeacher = 0;
    int oldRoom = 0;
    int newRoom = 0;
};

// True when the lesson matches the query option s.OptXzjlfs (0 "按班级" … 8 "按新教室"), with the classes
// and the chosen range of the model m:
//  0: the record's class line (v.mRecordClassLine) names a selected class of v.mRecordFilterCodes (every
//     "　" removed from both; a class number above its grade's class count is named "已删班"), or "全校"
//     is chosen while some class is selected;
//  1: m.gRangeStartDate ≤ v.mRecordArrangedDate ≤ m.gRangeEndDate;
//  2: the record's start and end dates both lie in m.gRangeStartDate..m.gRangeEndDate;
//  3-8: the former or new course, teacher or room is one of the packed 3-digit codes of
//     v.mRecordFilterCodes; an empty selection matches exactly code 0.
// A match adds 1 to v.mRecordOldTeacherCounts at the former teacher and to v.mRecordNewTeacherCounts at
// the new teacher (codes outside 0..999 are not counted).
bool Pdsfbx(const Module1::ModelValues& m, const PrintWindowState& s, PrintViewState& v,
    const RecordLessonCodes& lesson);

// The name the filter compares for a selected class: its name, or "已删班" for a class number above its
// grade's class count (or a grade the school does not have).
QString recordFilterClassName(const Module1::ModelValues& m, int grade, int cls);

} // namespace output
