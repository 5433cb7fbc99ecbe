#pragma once
// Page ②附加 of the print-and-export window: what the cells and the table carry besides the lessons
// (courses, classes, teachers, rooms, unified lessons), the blank lines and extra rows, the start date; the
// rules that show or hide these controls. The table title and the school's name in it are a part of their own
// (DykbTitlesPart), which the page builds and places.
// The page owns its controls: the window's steps and the other parts ask it (the methods under "What the
// window's steps ask of the page"); the accessors below are for tests and reads.
#include "output/gui/FrmDykb_titles.h"
#include "output/state/PrintWindowState.h"

#include <QString>
#include <array>
#include <functional>

class DykbHost;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace platform {
class PreviewBox;
}
namespace output {
struct PrintFormatCheckContext;
enum class TimetableKind : int;
enum class RangeRule;
} // namespace output
class QDate;

class DykbAttachmentsPage {
public:
    explicit DykbAttachmentsPage(DykbHost& frame);
    DykbAttachmentsPage(const DykbAttachmentsPage&) = delete;
    DykbAttachmentsPage& operator=(const DykbAttachmentsPage&) = delete;
    // The frame "表格标题", a part of its own that the page builds and places (the window reaches it as
    // DykbHost::titles).
    DykbTitlesPart& titles() { return Titles; }
    // The page's controls built into `page` in their designed state.
    void build(QWidget* page);
    // The page's controls arranged for the output method (gOutputToExcel) after a method change.
    void arrangeForOutputMethod();
    // The page's controls connected to their handlers.
    void connectHandlers();
    void ChkLpkhb_Click(); // merged consecutive lessons: field 45

    // ---- Handlers -----------------------------------------------------------------------------------------
    // Each keeps its box in the window's value and the current kind's print format and refreshes what
    // depends on it; most make the built table outdated.
    void ChkBnfkc_Click(); // course, class, teacher and room in the cells
    void ChkBnfbj_Click();
    void ChkBnfjs_Click();
    void ChkBnfjshi_Click();
    void ChkBwfjs_Click(); // teachers, rooms and unified lessons listed below the table
    void ChkBwfjshi_Click();
    void ChkBwftyk_Click();
    void ChkBwzfbfjs_Click(); // only some teachers below the table (and the box's other captions)
    void ChkFjsjshidm_Click();
    void ChkBhjm_Click();
    void ChkFzxsj_Click(); // the bell schedule
    void ChkJkhfs_Click(); // blank lines in the cells: field 5 ("" for none)
    void CmbZjkkjs_Click(); // blank periods or rows added
    void CmbZjmgkd_Click();
    void CmbZjmgkd_Change(); // a typed width below the least the item allows is reported
    void Cmbfzmhzszj_Click();
    void TxtFz_Change(); // the footnote, and the box that widens its lines
    void ChkFqyrq_Click(); // the start date of the timetable
    void OptQyrq_Click(int index);

    // ---- Procedures ---------------------------------------------------------------------------------------
    void Jhjxsycyxjz(); // the frame "班级课表节后加" shown with its rows, or hidden
    void Bwftykxsyc(); // "课表外附统一课" shown for teacher and room tables
    void Gnjkhxsyc(); // the frame "格内加空行" shown or hidden
    void Btydxsyc(); // "标题左移1格" and "标题右移1格" shown or hidden
    void Bhjmxsyc(); // "包含级名" shown or hidden
    void Fjsdmxsyc(); // the caption of ChkFjsjshidm: head teacher, teacher or room code
    void Zhlsdktzxsyc(); // "转换成临时代课通知" shown for the record tables
    void Bwzfbfjsxsyc(); // ChkBwzfbfjs shown or hidden (and unticked)
    void Bwfbfjskmc(); // the caption of ChkBwzfbfjs by the item
    void Bwfjshixsyc(); // "课表外附教室" (or "每行加表格项目") shown or hidden
    void Ywjshi(); // the room choices offered only when the school has rooms
    void Zdsxbtzhxsyc(); // the frame of the name row above each table shown or hidden
    void Lpkhbxsyc(); // "连排课合并" shown or hidden

    // ---- What the window's steps ask of the page ----------------------------------------------------------
    // The last entries of the page's lists, against which a stored print format is checked.
    void limitsForFormatCheck(output::PrintFormatCheckContext& c) const;
    // Kind k's stored print format shown (the steps of showing a kind's format, in their order): rows 1-5,
    // what the cells and the lists outside the table carry and the blank lines (user events off for the
    // teachers in the cells, on afterwards); rows 7-10 and 54, the partial list, the grade names, the blank
    // periods (while a half day has fewer than 20 periods), the wider cells and where the title comes from;
    // rows 43-45, the bell schedule (when the school has one), the head teacher or codes and merged lessons;
    // rows 49, 52 and 57, the title, the unified lessons and the courses in the cells; row 62 and kind 0's
    // rows 63-65, the footnote's widening and the rows after periods. The school's name in the title (row 22)
    // is the titles part's (DykbTitlesPart::showStoredSchoolName).
    void showStoredCellBoxes(int k);
    void showStoredExtras(int k);
    void showStoredAppendices(int k);
    void showStoredTitleAndCells(int k);
    void showStoredWidthAndAfterRows(int k);
    // The load's steps: the head teacher's box where a class has one; the blank periods a half day can take
    // (enabled below 20 periods a day); the after-period rows with the day's periods; the room boxes ticked
    // as the kind's format stores them (unticked without rooms); the bell schedule's box where the school
    // has a bell schedule; the start date's choice (today or the term start) and the wider cells' counts;
    // the start date as chosen; the blank periods' caption by the half days; kind 0's merged lessons and
    // unified lessons.
    void showHeadTeacherBox();
    void fillBlankPeriodCounts();
    void fillAfterPeriodRows();
    void showStoredRoomBoxes(int kind);
    void showBellScheduleBox();
    void fillStartDateAndWidths(const QDate& termStart);
    void showStartDate(const QDate& termStart);
    void showBlankPeriodsCaption();
    void showKindZeroBoxes();
    // The record tables: the captions of the notices' and the partial list's boxes by the record word `x`
    // ("调", "代"); the start date today, quietly.
    void nameRecordBoxes(const QString& x);
    void startToday();
    // The teachers' and (with rooms) the rooms' boxes of the cells shown.
    void showCellTeacherAndRoomBoxes();
    // The steps of a timetable kind chosen, in the order the window runs them: the cells' class and course
    // boxes and "包含级名" for the kind (the class ticked where the kind's sheets need it); the captions that
    // name the kind's objects; the kind's rules on the cells' teacher and room boxes (the room names' frame
    // follows the room box for the subject overview; the added width cleared for teachers and the school
    // overview).
    void showCellBoxesForKind(output::TimetableKind k);
    void showCaptionsForKind(output::TimetableKind k);
    void offerCellBoxesForKind(output::TimetableKind k);
    // The blank periods added ("下午增加空课节数"): shown or hidden (first cleared when `clear`); enabled, or
    // cleared and disabled (the compared and merged timetables).
    void showBlankPeriods(bool shown, bool clear);
    void enableBlankPeriods(bool enabled);
    // An item chosen: the cells' teacher and room boxes (and the window's Bnfjs, Bwfjs, Bnfjshi, Bwfjshi)
    // and the blank lines in the cells (1 above, 2 below, 3 both) as the item's format stores them.
    void restoreItemCellBoxes();
    // An item chosen: the start date's frame and "附作息时间" for the timetables (with the partial box's
    // caption), hidden for the other tables; the timetables' cell boxes shown.
    void showStartDateAndBells(bool timetables);
    void showTimetableCellBoxes();
    // The window's Bnfbj, Bnfkc, Bnfjs, Bwfjs, Bnfjshi and Bwfjshi as the boxes are ticked.
    void keepCellChoices();
    // What the other parts read: the partial list's box, "转换成临时代课通知".
    bool partialBoxTicked() const;
    bool convertsToNotices() const;
    // The option snapshot's part of the page: its boxes, drop-downs and options, the title and the start
    // date.
    void readInto(output::PrintWindowState& s) const;

    // The interface level laid out: at the basic level the added periods and widths hidden, the unified
    // lessons below the table ticked and hidden, the footnote's widening and the name row above each table
    // hidden; at the advanced level the added periods shown for the timetables and the added width for the
    // teaching plans, the unified lessons' box, the widening's caption and the name row's frame shown.
    void layOutForLevel(bool advanced);
    // The preparations of a timetable kind: the class timetables' room and teacher boxes in the cells and
    // the added width as kind k's format stores them (a school without rooms offers none; the room names'
    // frame shown at the advanced level); the teacher and room timetables' teacher box as kind k stores it
    // (hidden for the teachers' own timetables and overview); the added width cleared.
    void offerClassTimetableBoxes(int k);
    void showStoredCellTeacherBox(int k);
    void clearAddedWidth();
    // `handler` runs when "转换成临时代课通知" is ticked or unticked, after the page's own handlers.
    void connectNoticesChoice(std::function<void()> handler);
    // A table without timetable cells (the calendars, the record tables): the cells' boxes, the bell
    // schedule and the added periods hidden, the box below the table shown where the table has a caption
    // for it.
    void showBoxesForPlainTable();
    // The start date for the chosen date range: a term calendar's weekdays count from it; every range but
    // the year's starts the timetable today.
    void startDateForRange(output::RangeRule rule);
    // An item chosen, the steps in their order: the box below the table by the table's caption ("附班主任"
    // for the teacher overview); the table's totals caption and its preset ticks (fields 7 and 8); the
    // captions of merged lessons and of the codes; the added width's caption, and for the teaching plans in
    // own printing the week's blank rows (shown with the width at the advanced level); the added periods'
    // and the added width's entries (the term calendars may narrow their cells) with the stored width.
    void showBelowBoxForTable();
    void presetBoxesForTable();
    void captionBoxesForTable();
    void captionWidthsForTable(bool weekRows);
    void fillWidthLists();
    // The timetables chosen: blank periods are added after the last half day that has periods, as many as
    // make nine.
    void offerBlankPeriodsAfterLastHalfDay();
    // The load's step: lessons merged by default where the school type merges them (types 0 and 1).
    void startMergedLessons();
    // The teacher overview's lesson statistics: the cells' class, course and room boxes and "包含级名" shown
    // while neither statistics is ticked, hidden while one is.
    void showCellBoxesBesideStatistics(bool shown);
    // The rows after periods back to "不加" (a kind other than the class timetables chosen).
    void clearAfterPeriodRows();
    // The calendars' lunar dates ("附农历", the partial box) offered for dates before 2021, or hidden and
    // unticked.
    void offerLunarDates(bool offered);

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    QCheckBox* chkBnfkc() const { return ChkBnfkc; } // "课表内附课程"
    QCheckBox* chkBnfbj() const { return ChkBnfbj; } // "课表内附班级"
    QCheckBox* chkBnfjs() const { return ChkBnfjs; } // "课表内附教师"
    QCheckBox* chkBnfjshi() const { return ChkBnfjshi; } // "课表内附教室"
    QCheckBox* chkBwfjs() const { return ChkBwfjs; } // "课表外附教师"
    QCheckBox* chkBwfjshi() const { return ChkBwfjshi; } // "课表外附教室"
    QCheckBox* chkBwftyk() const { return ChkBwftyk; } // "课表外附统一课"
    QCheckBox* chkFjsjshidm() const { return ChkFjsjshidm; } // "附班主任姓名"
    QCheckBox* chkBwzfbfjs() const { return ChkBwzfbfjs; } // "表外只附部分教师" and other captions
    QCheckBox* chkBhjm() const { return ChkBhjm; } // "包含级名"
    QCheckBox* chkFzxsj() const { return ChkFzxsj; } // "附作息时间"
    QCheckBox* chkFqyrq() const { return ChkFqyrq; } // "附启用日期"
    QCheckBox* chkLpkhb() const { return ChkLpkhb; } // "连排课合并"
    QCheckBox* chkZhlsdktz() const { return ChkZhlsdktz; } // "转换成临时代课通知"
    const std::array<QCheckBox*, 3>& chkJkhfs() const
    {
        return ChkJkhfs;
    } // (1) "上空行", (2) "下空行"; 0 unused
    QLabel* lblZjkk() const { return LblZjkk; } // "下午增加空课节数"
    QComboBox* cmbZjkkjs() const { return CmbZjkkjs; }
    QComboBox* cmbZjmgkd() const { return CmbZjmgkd; }
    QGroupBox* fraJhj() const { return FraJhj; } // "班级课表节后加"
    const std::array<QComboBox*, 3>& cmbJhjjc() const { return CmbJhjjc; }
    const std::array<QComboBox*, 3>& cmbJhjnr() const { return CmbJhjnr; }
    QGroupBox* fraBgsfyhzh() const { return FraBgsfyhzh; } // "每张表格上方一行"
    QLabel* lblFzmhzs() const { return LblFzmhzs; } // "附注内容每行字数增加"
    QComboBox* cmbfzmhzszj() const { return Cmbfzmhzszj; }

private:
    DykbHost& w;
    DykbTitlesPart Titles;
    QCheckBox* ChkBnfkc = nullptr; // "课表内附课程"
    QCheckBox* ChkBnfbj = nullptr; // "课表内附班级"
    QCheckBox* ChkBnfjs = nullptr; // "课表内附教师"
    QCheckBox* ChkBnfjshi = nullptr; // "课表内附教室"
    QCheckBox* ChkBwfjs = nullptr; // "课表外附教师"
    QCheckBox* ChkBwfjshi = nullptr; // "课表外附教室"
    QCheckBox* ChkBwftyk = nullptr; // "课表外附统一课"
    QCheckBox* ChkFjsjshidm = nullptr; // "附班主任姓名"
    QCheckBox* ChkBwzfbfjs = nullptr; // "表外只附部分教师" and other captions
    QCheckBox* ChkBhjm = nullptr; // "包含级名"
    QCheckBox* ChkFzxsj = nullptr; // "附作息时间"
    QCheckBox* ChkFqyrq = nullptr; // "附启用日期"
    QCheckBox* ChkLpkhb = nullptr; // "连排课合并"
    QCheckBox* ChkZhlsdktz = nullptr; // "转换成临时代课通知"
    QCheckBox* ChkZdabksx = nullptr; // "自动按班级顺序"
    std::array<QCheckBox*, 2> ChkZhzj {}; // notices: "附原课", "附新课"
    QGroupBox* FraJkh = nullptr; // "格内加空行"
    std::array<QCheckBox*, 3> ChkJkhfs {}; // (1) "上空行", (2) "下空行"; 0 unused
    QLabel* LblZjkk = nullptr; // "下午增加空课节数"
    QComboBox* CmbZjkkjs = nullptr;
    QLabel* LblZjmgkd = nullptr; // "增加每格宽度字数"
    QComboBox* CmbZjmgkd = nullptr;
    QGroupBox* FraJhj = nullptr; // "班级课表节后加"
    std::array<QComboBox*, 3> CmbJhjjc {};
    std::array<QComboBox*, 3> CmbJhjnr {};
    QGroupBox* FraBgsfyhzh = nullptr; // "每张表格上方一行"
    std::array<QCheckBox*, 2> ChkBty1g {}; // "标题左移1格", "标题右移1格"
    QLabel* LblFzmhzs = nullptr; // "附注内容每行字数增加"
    QComboBox* Cmbfzmhzszj = nullptr;
    QGroupBox* FraQyrq = nullptr; // "课表启用日期"
    std::array<QRadioButton*, 3> OptQyrq {}; // "开学日期", "今天", "在上框自选"
    QDateEdit* DTPickerQyrq = nullptr;
};
