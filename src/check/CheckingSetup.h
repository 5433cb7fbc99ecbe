#pragma once
// The checking window without its widgets: the check items and what choosing one sets up, the lines of
// its lists, the period picker's shape and headings, and the packed code sets that the window's choices
// turn into. FrmJc fills a CheckingChoices from its controls and applies a CheckItemSetup to them.
#include "check/CheckDef.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace check {

// The lines of the check list, item k being check k + 1: the list line of every row of the check table.
QStringList checkItemTexts();

// What choosing check item `item` sets up, from the model's day shape (gPeriodsPerDay,
// gDaysPerWeek, gMorningPeriods).
struct CheckItemSetup {
    QString heading; // Label7
    bool textFindings = false; // check 19: the rich text box instead of the finding list
    QString exportCaption; // toolbar button 3
    QString exportTip;
    QString modeWord; // "检查教师", "检查教室" or "检查班级"
    CheckObjects objects = CheckObjects::Teachers;
    QString objectFrameCaption; // "选择教师", "选择班级" (empty for rooms: the frame is hidden)
    bool refillRooms = false; // checks 17 and 18 refill the room list
    bool wholeSchoolForced = false; // checks 23-26: "全校" and all courses, "年级"/"班级" disabled

    // The n list: refilled when refillN; nChosen is the chosen line (-1 none).
    bool nShown = false;
    bool refillN = false;
    QStringList nLines;
    int nChosen = -1;
    bool relationShown = false; // OptDydy
    bool relationGreaterEqual = false; // select ">="

    bool weekdaysShown = false; // FraXq
    bool periodsShown = false; // FraJc
    bool lessonRangeShown = false; // FraYksjfw
    bool meetingsShown = false; // ChkHhyhd
    bool meetingsTicked = false;
    bool sameCourseShown = false; // ChkTkcbj
    bool courseGroupsShown = false; // Frame1, Frame2, the move buttons, Label8, LblSm

    // The period picker.
    bool pickerWhitened = false; // every cell's back colour white
    bool pickerEmptied = false; // every cell's text emptied
    bool pickerShown = false; // MSFG and Label9
    QString pickerLabel; // Label9, when not empty
    bool markOptionsShown = false;
    QString markCaption0, markCaption1;

    // The thresholds of the course groups (checks 1 and 2 only).
    bool setThresholds = false;
    int threshold1 = 0, threshold2 = 0, barMaximum = 0;
    QString unit; // "天" or "节"
};
CheckItemSetup checkItemSetup(int item);

// The mark a click puts into an empty picker cell while the item is chosen: "●" for check 7, "×" for
// check 8, nothing (the click leaves the cell empty) for the others.
QString pickerMarkOf(int item);

// ---- Lines of the lists ---------------------------------------------------------------------------------
// Each line begins with its fixed-width code.
QStringList teacherLines(); // 3-digit code & name, teachers 1..gTeacherCount
QStringList roomLines(); // 3-digit code & name, rooms 1..gRoomCount
QStringList courseLines(); // 3-digit code & name filled to gCourseNameWidth, 0..gCourseCount - 1
QStringList courseGroupLines(int first, int last); // 3-digit code & name, codes first..last
QStringList weekdayLines(); // the day marks of gFirstWeekday..gLastWeekday
QStringList periodLines(); // "早" with early self-study, then "1", "2", ...
struct GradeAndClassLines {
    QStringList grades; // 2-digit grade code & grade name, grades that have classes
    QStringList classes; // grade & class (2 digits each) & class name, named classes
    QString gradeCodes; // the packed codes of those grades
};
GradeAndClassLines gradeAndClassLines();

// ---- The period picker --------------------------------------------------------------------------------
struct PeriodPickerShape {
    int rows = 0; // without the heading row
    int cols = 0; // without the heading column
    QString periodHeadings; // "  |早| 1| 2…"
    QString dayHeadings; // "  |一|二…"
    QString formatString; // the column headings, ";", the row headings
    int widthTwips = 0;
    int heightTwips = 0;
};
// By gTimetableOrientation: 1 a row per weekday and a column per period, else a row per period.
PeriodPickerShape periodPickerShape();
// The picker cell (row and column counted from 1 after the headings) of a weekday and period, by the
// model's gTimetableOrientation: 1 a row per weekday and a column per period, else a row per period.
struct PickerCell {
    int row = 0;
    int col = 0;
};
PickerCell pickerCellOf(const Module1::ModelValues& m, int day, int period);

// ---- The choices and the sets they make ---------------------------------------------------------------
struct CheckingChoices {
    // Periods: "全天", "上午"/"下午"/"晚上" and the selected periods of the period list (1-based).
    bool wholeDay = true;
    std::array<bool, 3> halfDays { false, false, false };
    std::vector<int> selectedPeriods;
    bool wholeWeek = true; // "全周"
    // Grades and classes: "全校", "年级" or "班级".
    enum class Scope { WholeSchool, Grades, Classes };
    Scope scope = Scope::WholeSchool;
    QStringList selectedGradeLines; // selected lines of the grade list, in list order
    // Teachers: "按代码或姓名选择教师" or "按班级和课程选择教师".
    bool byClassAndCourse = false;
    bool allTeachers = true; // "全部"
    QStringList teacherListLines; // every line of the teacher list, in list order
    std::vector<bool> teacherSelected; // by list position
    // Courses: "全部" and the course list (line 0 is "空课").
    bool allCourses = true;
    QStringList courseListLines;
    std::vector<bool> courseSelected;
};

// The chosen periods as 2-digit numbers: the selected periods ascending; else every period for "全天";
// else the morning, afternoon and evening periods of the ticked half-days in that order; else empty.
QString chosenPeriodCodes(const CheckingChoices& c);
// The chosen grades that have classes as 2-digit codes: every grade for "全校", else the selected lines
// of the grade list in list order.
QString chosenGradeCodes(const CheckingChoices& c);
// The chosen courses as 3-digit codes: the selected lines 1..gCourseCount - 1 of the course list ("空课"
// never), or every one of them under "全部".
QString chosenCourseCodes(const CheckingChoices& c);
// The teachers of each course of `courses` in order and, within it, each class of `classes` in order,
// from the class data; each teacher once, at his first place.
QString classCourseTeacherCodes(const QString& courses, const QString& classes);
// True when the teacher list itself gives the teachers: by code or name, or by class and course with
// "全校" and every course.
bool teachersFromList(const CheckingChoices& c);
// The teachers of the teacher list in list order: every line under "全部", else the selected lines.
QString listedTeacherCodes(const CheckingChoices& c);

} // namespace check
