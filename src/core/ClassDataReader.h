#pragma once
// Reading the class-data file (_Bjsz.txt): each class's course rows, scheduling order and finished mark and
// the joint-teaching records, checked against the conditions, then each class's completeness and the totals.
#include <QString>

namespace Module1 {

// The label that opens the class section; a reader recognises it by these first seven characters.
inline constexpr char16_t kClassSectionMark[] = u"'各班排课数据";
// The mark after a class's name in its block when the class's data are not complete.
inline constexpr QChar kUnfinishedMark { u'未' };

// Reads gClassDataPath (gMergeGradesSourcePath while gOperationMode is "合并其他年级课表") into the class
// data of the model. A file that cannot be opened is passed over without a word; a damaged one is reported.
// Answers that end the program throw ProgramEndRequested.
void LoadClassData();

// A read made on the way into a window that reads the file again as it loads (the scheduling window, the
// class-data window): the window takes the mark and does not read a second time, so that the user is not
// asked the same repairs twice. Any other read of the file drops the mark.
void MarkClassDataReadForWindow();
bool TakeClassDataReadForWindow();

// True when a class block's name field marks the class unfinished: "未" after the name (the form written
// here) or before it (an older form). A field that is just the class's own name, which may itself begin
// or end with "未", carries no mark.
bool NameFieldMarksUnfinished(const QString& field, const QString& className);

} // namespace Module1
