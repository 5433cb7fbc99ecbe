#pragma once
// The object selection of page ①: grades and classes, courses, teachers and rooms, how teachers are chosen,
// the boxes that choose what the last changes touched, and the rules that show these frames.
#include "output/state/TableKinds.h"

#include <QString>
#include <array>

class DykbHost;
namespace output {
struct PrintWindowState;
struct RecordQueryFrames;
} // namespace output
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class DykbObjectSelection {
public:
    explicit DykbObjectSelection(DykbHost& frame);
    DykbObjectSelection(const DykbObjectSelection&) = delete;
    DykbObjectSelection& operator=(const DykbObjectSelection&) = delete;
    // The controls built into `page` in their designed state (the page lays them out).
    void build(QWidget* page);
    // The controls connected to their handlers.
    void connectHandlers();
    // "选教师方式" placed at the foot of a column of the contents page; the frames of grades and classes,
    // courses, teachers and rooms placed as its last columns, the lists' frames sharing its width 3:2:3:2.
    void placeSelectionWay(QVBoxLayout* column);
    void placeListsInContents(QHBoxLayout* columns);
    // The teacher and room frames hidden (the tables other than timetables that choose neither).
    void hideTeacherAndRoomFrames();
    // The interface level's controls: "长期调课的班级" and "移到教师框" shown at the advanced level, hidden
    // at the basic one.
    void layOutForLevel(bool advanced);

    void LstJs_Click();
    void LstKc_Click();
    void LstJshi_Click();
    void ChkQbjs_Click();
    void ChkQbkc_Click();
    void ChkQbjshi_Click();
    void TxtJskz_Change(); // quick find of teachers and courses
    void TxtKckz_Change();
    void sortTeachers(bool byName); // OptDmjs / OptXmjs
    void sortCourses(bool byName); // OptDmkc / OptMckc
    void OptXzjsfs_Click(int index); // teachers by code or name (0), by class and course (1)
    void ChkBzr_Click(); // "全　部班主任"
    void CmdYdjsk_Click(); // the teachers of the chosen classes and courses moved into the teacher list
    // The classes, teachers or rooms touched by the long-term change ("长期"), or whose temporary timetable
    // differs from the long-term one ("临时"), selected by themselves.
    void Chkddkbj_Click();
    void Chkddkjs_Click();
    void Chkddkjshi_Click();
    // The grade-and-class frame.
    void OptQx_Click();
    void OptFw_Click(); // "初中" / "高中"
    void OptNj_Click();
    void LstNj_Click();
    void OptBj_Click();
    void LstBj_Click();
    void Njbjbxjz(); // every grade and class deselected, both lists disabled
    void Xskck(); // the course list filled: course 001 chosen, every course for items 8 and 9
    void OptXxzb(); // the panel preset for the school overview
    void Njbjxsyc(); // the frame "年级和班级" shown or hidden
    void Kcxsyc(); // the frame "课程" shown or hidden
    void Cgzyx(); // "初中" and "高中" enabled by the school type
    void fillSelectionLists();
    // Kinds 1 and 4 and items 6 and 15 with teachers chosen by class and course.
    bool teachersByClassAndCourse() const;
    QGroupBox* fraXzjsfs() const { return FraXzjsfs; } // "选教师方式"
    const std::array<QRadioButton*, 2>& optXzjsfs() const { return OptXzjsfs; }
    QGroupBox* fraNjbj() const { return FraNjbj; } // "年级和班级"
    QRadioButton* optQx() const { return OptQx; } // "全校"
    QRadioButton* optFw2() const { return OptFw2; } // "初中"
    QRadioButton* optFw3() const { return OptFw3; } // "高中"
    QRadioButton* optNj() const { return OptNj; } // "年级"
    QRadioButton* optBj() const { return OptBj; } // "班级"
    QListWidget* lstNj() const { return LstNj; }
    QListWidget* lstBj() const { return LstBj; }
    QCheckBox* chkddkbj() const { return Chkddkbj; } // "长期调课的班级"
    QGroupBox* fraKc() const { return FraKc; } // "课程"
    QCheckBox* chkQbkc() const { return ChkQbkc; } // "全部"
    QRadioButton* optDmkc() const { return OptDmkc; } // "代码排序"
    QLineEdit* txtKckz() const { return TxtKckz; } // quick find
    QListWidget* lstKc() const { return LstKc; }
    QGroupBox* fraJs() const { return FraJs; } // "教师"
    QCheckBox* chkQbjs() const { return ChkQbjs; } // "全部"
    QCheckBox* chkBzr() const { return ChkBzr; } // "全　部班主任"
    QRadioButton* optDmjs() const { return OptDmjs; } // "代码排序"
    QRadioButton* optXmjs() const { return OptXmjs; } // "姓名排序"
    QLineEdit* txtJskz() const { return TxtJskz; } // quick find
    QListWidget* lstJs() const { return LstJs; }
    QCheckBox* chkddkjs() const { return Chkddkjs; } // "长期调课教师"
    QPushButton* cmdYdjsk() const { return CmdYdjsk; } // "移到教师框"
    QGroupBox* fraJshi() const { return FraJshi; } // "专用教室"
    QCheckBox* chkQbjshi() const { return ChkQbjshi; } // "全部"
    QListWidget* lstJshi() const { return LstJshi; }

    // The captions of the three boxes that choose what the last changes touched.
    void captionChangedBoxes(bool temporary);
    // The three boxes that choose what the last changes touched, enabled or disabled.
    void enableChangedBoxes(bool enabled);
    // An item's choice: "班级" offered when the item chooses classes, the changed-object boxes when it does
    // and classes were changed.
    void enableClassChoice(bool byClass, bool changedClasses);
    // The name lists run down in columns as wide as their longest name and code.
    void namesInColumns();
    // "全校" chosen; its handler runs when another scope was chosen.
    void chooseWholeSchool();
    // How teachers are chosen: by class and course (true) or by code or name; "按班级和课程选教师" offered.
    void chooseTeachersBy(bool classAndCourse);
    void offerTeachersByClass();
    // An item's choice of the teacher mode: the frame "选教师方式" shown, teachers by code or name chosen and
    // "全部" of the courses offered (`modeFrame`, a table that keeps its mode), else the frame hidden and,
    // for a table of whole rooms (`byCodeOrName`), the teachers taken by code or name.
    void offerTeacherChoice(bool modeFrame, bool byCodeOrName);
    // The timetables choose their objects by kind: the changed-class box cleared and the teacher frame
    // hidden; after the kind's rules "全部" of the courses cleared and disabled.
    void startTimetables();
    void withoutCourses();
    // A timetable kind's choice: how teachers are chosen (by class and course for the teacher timetables and
    // the teacher overview, "移到教师框" at the advanced level), the course box, the teacher and room frames.
    void showForKind(output::TimetableKind kind, bool advanced);
    // A record query's frames: the classes (also on its own, for the query by class), teachers and rooms;
    // then "全部" ticked where the query chooses courses, teachers or rooms, their lists in columns.
    void showForQuery(const output::RecordQueryFrames& frames);
    void showClassFrame(bool shown);
    void presetForQuery(const output::RecordQueryFrames& frames);
    // The class and blank timetables: the whole school chosen among the scopes the school type offers, the
    // grades offered, the teacher and room frames hidden.
    void startClassTimetables();
    // Every room chosen ("全部" of the rooms), every teacher ("全部" of the teachers).
    void chooseAllRooms();
    void chooseAllTeachers();
    // The kind rules of the timetables. The box that chooses the classes (teachers, rooms) the last changes
    // touched cleared for the class (teacher, room) timetables, and whether more than one class (teacher,
    // room) is chosen; "班级" unchosen with the changed-class box for the school overview.
    void clearChanged(output::TimetableKind kind);
    bool severalChosen(output::TimetableKind kind) const;
    void clearClassChoice();
    // The teacher timetables start with the first teacher chosen, "全部" cleared without its handler's rules.
    void startWithFirstTeacher();
    // The teacher overview chooses in the teacher frame.
    void enableTeacherFrame();
    // The subject overview: a course chosen (the first after "空课" when none is), in code order, of the
    // whole school, as the class timetables start.
    void startSubjectOverview();
    // "全校" chosen as a click chooses it (chosen already, its handler runs again).
    void clickWholeSchool();
    // An item's choice: the teacher and room frames narrow for the record tables, as wide as the page gives
    // them for the others; the teacher and room lists a table chooses from run down in columns by name.
    void fitForItem(bool records, bool teachers, bool rooms);
    // The frames of a report: a record table starts with "全部" of the courses offered and no changed class;
    // a table by grade with the whole school (the grade list off unless it chooses courses too), its courses
    // or the school type's scopes; a table of rooms with every room.
    void startRecordTable();
    void startGradeTable(bool courses);
    void offerAllRooms();
    // The teacher frames of a table that chooses teachers. Keeping its mode, by code or name: the teacher
    // frame with every teacher; by class and course: the courses of the chosen classes of the whole school
    // stand for the teachers. Else every teacher by code or name, with the mode frame when the table stores
    // its mode (`modeFrame`), and every course.
    void showTeachersByMode();
    void showEveryTeacher(bool modeFrame);
    // A table of teachers starts from every teacher by code or name (their handlers run).
    void startWithEveryTeacher();
    // Teachers are chosen by class and course.
    bool byClassAndCourseChosen() const;
    // Every course of the whole school, by code or name, which is every teacher (their handlers run).
    void startFromEveryCourse();
    // The selection into the option snapshot.
    void readInto(output::PrintWindowState& s) const;

private:
    // Every teacher (or course, "空课" first) in code order.
    void fillAllTeachers();
    void fillAllCourses();
    // Selects the items whose first `width` characters are one of the packed codes; every other item is
    // deselected.
    static void selectCodes(QListWidget* list, const QString& codes, int width);
    QGroupBox* FraXzjsfs = nullptr; // "选教师方式"
    std::array<QRadioButton*, 2> OptXzjsfs {};
    QGroupBox* FraNjbj = nullptr; // "年级和班级"
    QRadioButton* OptQx = nullptr; // "全校"
    QRadioButton* OptFw2 = nullptr; // "初中"
    QRadioButton* OptFw3 = nullptr; // "高中"
    QRadioButton* OptNj = nullptr; // "年级"
    QRadioButton* OptBj = nullptr; // "班级"
    QListWidget* LstNj = nullptr;
    QListWidget* LstBj = nullptr;
    QCheckBox* Chkddkbj = nullptr; // "长期调课的班级"
    QGroupBox* FraKc = nullptr; // "课程"
    QCheckBox* ChkQbkc = nullptr; // "全部"
    QRadioButton* OptDmkc = nullptr; // "代码排序"
    QRadioButton* OptMckc = nullptr; // "名称排序"
    QLineEdit* TxtKckz = nullptr; // quick find
    QListWidget* LstKc = nullptr;
    QGroupBox* FraJs = nullptr; // "教师"
    QCheckBox* ChkQbjs = nullptr; // "全部"
    QCheckBox* ChkBzr = nullptr; // "全　部班主任"
    QRadioButton* OptDmjs = nullptr; // "代码排序"
    QRadioButton* OptXmjs = nullptr; // "姓名排序"
    QLineEdit* TxtJskz = nullptr; // quick find
    QListWidget* LstJs = nullptr;
    QCheckBox* Chkddkjs = nullptr; // "长期调课教师"
    QPushButton* CmdYdjsk = nullptr; // "移到教师框"
    QGroupBox* FraJshi = nullptr; // "专用教室"
    QCheckBox* ChkQbjshi = nullptr; // "全部"
    QListWidget* LstJshi = nullptr;
    QCheckBox* Chkddkjshi = nullptr; // "长期调课的教室"

    DykbHost& w;
};
