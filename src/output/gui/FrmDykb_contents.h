#pragma once
// Page ①内容 of the print-and-export window: the item and timetable-kind lists, the count of tables, the
// record filters and date range, the weekdays and periods, and the selection of grades and classes, courses,
// teachers and rooms; the rules that show or hide these controls.
// The page owns its controls; the window reaches them through the accessors below.
#include "output/state/PrintWindowState.h"

#include <QString>
#include <array>

class FrmDykb;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
namespace platform {
class PreviewBox;
}

class DykbContentsPage {
public:
    explicit DykbContentsPage(FrmDykb& frame);
    DykbContentsPage(const DykbContentsPage&) = delete;
    DykbContentsPage& operator=(const DykbContentsPage&) = delete;
    // The page's controls built into `page` in their designed state.
    void build(QWidget* page);
    // The page's controls arranged for the output method (gOutputToExcel) after a method change.
    void arrangeForOutputMethod();
    // The page's controls connected to their handlers.
    void connectHandlers();

    // ---- Handlers of the selection ------------------------------------------------------------------------
    // Most choices recompose the automatic title, make the built table outdated and count the chosen tables
    // again (refreshTitle, w.Dydcjz, refreshCount).
    void LstXq_Click();
    void ChkQz_Click();
    void ChkQt_Click();
    void ChkWb_Click(int index);
    void LstJc_Click();
    void Qtwb(); // the half-day boxes shown, the period list deselected
    void OptCq_Click(); // the long-term timetable
    void Optls_Click(); // the temporary timetable (the date window beside the print window)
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
    void ChkGtykjstj_Click(); // the two lesson statistics of the teacher overview, one at a time
    void ChkGjyktstj_Click();
    void ChkHwkkb_Click(); // tables without lessons included: field 66
    void refreshTitle();
    void refreshCount();
    // The common end of the panel's handlers: title, "打印" outdated, the count of tables.
    void refreshSelection();

    // ---- The selection panel ------------------------------------------------------------------------------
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

    // ---- Procedures ---------------------------------------------------------------------------------------
    // The date range the item proposes (year, term, the coming week), in the range values, both date pickers
    // and the day count; items that keep their range leave them.
    void Ksjsrq();
    void Ckyc(); // hides the options that belong to timetables
    void Bxxq(const QString& unused = QString()); // collects the chosen weekdays ("全周" or the weekday list)
    void Bxjc(); // collects the chosen periods (with the selection page's handlers)
    // Show/hide rules used by the layouts and the load.
    void Yktjxsycyxjz(); // the frame "教师总表有课统计" shown or hidden
    void Njbjxsyc(); // the frame "年级和班级" shown or hidden
    void Kcxsyc(); // the frame "课程" shown or hidden
    void Cgzyx(); // "初中" and "高中" enabled by the school type
    void Bxsxsyc(); // the selection labels and "含无课的课表" shown or hidden
    void Wbxs(); // the half-day boxes of the periods shown
    void fillSelectionLists();
    // Items and timetable kinds without a builder are disabled in their lists: nothing offers a table that
    // cannot be made.
    void enableBuiltEntries();
    // Kinds 1 and 4 and items 6 and 15 with teachers chosen by class and course.
    bool teachersByClassAndCourse() const;
    // Both date pickers lie before 2021/01/01.
    bool datesBefore2021() const;

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    QGroupBox* fraXiangmu() const { return FraXiangmu; } // "项目种类"
    QComboBox* cmbXiangmu() const { return CmbXiangmu; }
    QGroupBox* fraKb() const { return FraKb; } // "课表种类"
    QComboBox* cmbKbzl() const { return CmbKbzl; }
    QGroupBox* fraKkbzs() const { return FraKkbzs; } // "张数"
    QComboBox* cmbKkbzs() const { return CmbKkbzs; }
    QGroupBox* fraQx() const { return FraQx; } // "期限"
    QRadioButton* optCq() const { return OptCq; } // "长期"
    QRadioButton* optls() const { return Optls; } // "临时"
    QGroupBox* fraXzjsfs() const { return FraXzjsfs; } // "选教师方式"
    const std::array<QRadioButton*, 2>& optXzjsfs() const { return OptXzjsfs; }
    QGroupBox* fraXzjlfs() const { return FraXzjlfs; } // "查询方式"
    const std::array<QRadioButton*, 9>& optXzjlfs() const { return OptXzjlfs; }
    QGroupBox* fraBtqxjl() const { return FraBtqxjl; } // records by period of validity
    const std::array<QCheckBox*, 3>& chkBtqxjl() const { return ChkBtqxjl; }
    QPushButton* cmdScgqjl() const { return CmdScgqjl; } // delete expired records
    QGroupBox* fraRqfw() const { return FraRqfw; } // "日期范围"
    QDateEdit* dtPicker1() const { return DTPicker1; }
    QDateEdit* dtPicker2() const { return DTPicker2; }
    QLabel* lblBxts() const { return LblBxts; } // "被选天数"
    QGroupBox* fraXq() const { return FraXq; } // "星期"
    QCheckBox* chkQz() const { return ChkQz; } // "全周"
    QListWidget* lstXq() const { return LstXq; }
    QGroupBox* fraJc() const { return FraJc; } // "节次"
    QCheckBox* chkQt() const { return ChkQt; } // "全天"
    const std::array<QCheckBox*, 3>& chkWb() const { return ChkWb; } // "上午", "下午", "晚上"
    QListWidget* lstJc() const { return LstJc; }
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
    QRadioButton* optMckc() const { return OptMckc; } // "名称排序"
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
    QCheckBox* chkddkjshi() const { return Chkddkjshi; } // "长期调课的教室"
    QGroupBox* fraYktj() const { return FraYktj; } // "教师总表有课统计"
    QCheckBox* chkGtykjstj() const { return ChkGtykjstj; } // "各天有课节数统计"
    QCheckBox* chkGjyktstj() const { return ChkGjyktstj; } // "各节有课天数统计"
    const std::array<QLabel*, 2>& lblBxkbzs() const { return LblBxkbzs; } // "被选课表张数", the count
    QCheckBox* chkHwkkb() const { return ChkHwkkb; } // "含无课的课表"
    QGroupBox* fraKszc() const { return FraKszc; } // "考试周次"
    QComboBox* cmbKszc() const { return CmbKszc; }

private:
    // Every teacher (or course, "空课" first) in code order.
    void fillAllTeachers();
    void fillAllCourses();
    // The captions of the three boxes that choose what the last changes touched.
    void captionChangedBoxes(bool temporary);
    // Selects the items whose first `width` characters are one of the packed codes; every other item is
    // deselected.
    static void selectCodes(QListWidget* list, const QString& codes, int width);
    // A statistics box ticked: the other one cleared and the cell boxes it replaces hidden.
    void statisticsChosen(QCheckBox* box, QCheckBox* other);

    FrmDykb& w;
    QGroupBox* FraXiangmu = nullptr; // "项目种类"
    QComboBox* CmbXiangmu = nullptr;
    QGroupBox* FraKb = nullptr; // "课表种类"
    QComboBox* CmbKbzl = nullptr;
    QGroupBox* FraKkbzs = nullptr; // "张数"
    QComboBox* CmbKkbzs = nullptr;
    QGroupBox* FraQx = nullptr; // "期限"
    QRadioButton* OptCq = nullptr; // "长期"
    QRadioButton* Optls = nullptr; // "临时"
    QGroupBox* FraXzjsfs = nullptr; // "选教师方式"
    std::array<QRadioButton*, 2> OptXzjsfs {};
    QGroupBox* FraXzjlfs = nullptr; // "查询方式"
    std::array<QRadioButton*, 9> OptXzjlfs {};
    QGroupBox* FraBtqxjl = nullptr; // records by period of validity
    std::array<QCheckBox*, 3> ChkBtqxjl {};
    QPushButton* CmdScgqjl = nullptr; // delete expired records
    QGroupBox* FraRqfw = nullptr; // "日期范围"
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QLabel* LblBxts = nullptr; // "被选天数"
    QGroupBox* FraXq = nullptr; // "星期"
    QCheckBox* ChkQz = nullptr; // "全周"
    QListWidget* LstXq = nullptr;
    QGroupBox* FraJc = nullptr; // "节次"
    QCheckBox* ChkQt = nullptr; // "全天"
    std::array<QCheckBox*, 3> ChkWb {}; // "上午", "下午", "晚上"
    QListWidget* LstJc = nullptr;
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
    QGroupBox* FraYktj = nullptr; // "教师总表有课统计"
    QCheckBox* ChkGtykjstj = nullptr; // "各天有课节数统计"
    QCheckBox* ChkGjyktstj = nullptr; // "各节有课天数统计"
    std::array<QLabel*, 2> LblBxkbzs {}; // "被选课表张数", the count
    QCheckBox* ChkHwkkb = nullptr; // "含无课的课表"
    QGroupBox* FraKszc = nullptr; // "考试周次"
    QComboBox* CmbKszc = nullptr;
};
