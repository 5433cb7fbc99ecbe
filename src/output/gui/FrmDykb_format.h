#pragma once
// Page ③格式 of the print-and-export window: the arrangement of the tables, the first column, the names of
// weekdays, classes, courses, teachers and rooms, alignment, back colour, row height and column width; the
// rules that show or hide these controls. The find-and-replace frame, the fill colour's frame and the frames
// of the row height and column width are parts of their own (DykbReplacePart, DykbFillColourPart,
// DykbTextSizesPart), which the page places in its columns.
// The page owns its controls: the window's steps and the other parts ask it (the methods under "What the
// window's steps ask of the page"); the accessors below are for tests and reads.
#include "output/state/PrintWindowState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class DykbHost;
class DykbFillColourPart;
class DykbReplacePart;
class DykbTextSizesPart;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
namespace platform {
class PreviewBox;
}
namespace output {
enum class TimetableKind : int;
struct PrintFormatCheckContext;
struct ViewRegistration;
} // namespace output

// The groups of rows of a stored print format that the format page shows: row 6, the week number; rows 11,
// 15 and 17-21, the weekday names, the week's start or teacher columns, the arrangement and the names (the
// teachers' unless the table keeps them); rows 25, 30, 33 and 34, course and teacher on one line, the last
// column and the alignment; rows 50, 51, 53, 55 and 56, the row height (typed, or computed), the teachers'
// names of the record tables and the fill colour; rows 59 and 60, the column width (typed, or computed),
// which field 60 then holds.
enum class FormatRows { Week, Names, TableLines, RowHeightAndColours, ColumnWidth };

class DykbFormatPage {
public:
    explicit DykbFormatPage(DykbHost& frame);
    ~DykbFormatPage();
    DykbFormatPage(const DykbFormatPage&) = delete;
    DykbFormatPage& operator=(const DykbFormatPage&) = delete;
    // The page's parts, each owning its frames' controls and handlers; the page builds them and places their
    // frames (the window reaches them as DykbHost::findReplace, fillColour and textSizes).
    DykbReplacePart& findReplace() const { return *FindReplace; } // "查找和临时替换"
    DykbFillColourPart& fillColour() const { return *FillColour; } // "底色"
    DykbTextSizesPart& textSizes() const { return *TextSizes; } // "正文行高", "正文列宽(字数)"
    // The page's controls built into `page` in their designed state.
    void build(QWidget* page);
    // The page's controls arranged for the output method (gOutputToExcel) after a method change.
    void arrangeForOutputMethod();
    // The find-and-replace frame in a column of its own where the page is wide enough for it, under the
    // names' column where it is not (a window of 1000 px): the page grows down rather than across.
    void fitColumns(int pageWidth);
    // The page's controls connected to their handlers.
    void connectHandlers();

    // ---- Handlers -----------------------------------------------------------------------------------------
    // Each keeps its choice in the window's value and in the current kind's print format and refreshes what
    // depends on it; a choice that changes the table disables "打印" until the next view.
    void OptPl_Click(int index); // vertical or horizontal arrangement
    void OptXqm_Click(int index); // weekday names
    void OptXqrq_Click(int index); // weekdays or consecutive dates in the first column
    void LstYrgs_Click(); // month-day format of the calendars
    void OptBjm_Click(int index); // class, course, teacher and room names
    void OptKcm_Click(int index);
    void OptJsm_Click(int index);
    void OptJshim_Click(int index);
    void ChkTh_Click(); // course and teacher on one line
    void CmbMzksxq_Click();
    void CmbMlzs_Click();
    void CmbDqfs_Click(int index); // alignment in the cells, across (0) and down (1)
    // "复制格式": the formats of one row of tables of the saved export laid onto every row of tables.
    void CmdFzgs_Click();
    // Wizard tip 27 when it is on: `what` ("班级", "课程", "教师", "教室") is printed with short names.
    void Czxd27(const QString& what);

    // ---- Procedures ---------------------------------------------------------------------------------------
    void Bjjcbxyc(); // full class names, and their choice hidden
    void Spdqfsxsyc(); // the alignment across the cells shown or hidden
    void Szdqfsxsyc(); // "格　　内竖直对齐" shown or hidden
    void Fzgsxsyc(); // "复制格式" shown for class, teacher and room timetables on worksheets, advanced level
    void Bwjslszj(); // the frame "每周星期" shown or hidden
    void Kbfbfsxsyc(); // the frame "课表分布方式" shown or hidden
    void Sclzxmkgxsyc(); // "删两字姓名中空格" shown or hidden
    void Thxsyc(); // "格内课程教师同行" shown or hidden
    void Slkxsyc(); // the frame "首列" shown or hidden

    // The week number of the activity calendar and teaching progress chosen: field 6.
    void CmbXslzc_Click();

    // ---- What the window's steps ask of the page ----------------------------------------------------------
    // The last entries of the page's lists, against which a stored print format is checked.
    void limitsForFormatCheck(output::PrintFormatCheckContext& c) const;
    // Kind k's stored print format shown, a group of rows at a time (the steps of showing a kind's format
    // take them in their order, see FormatRows).
    void showStored(int k, FormatRows rows);
    // The load's steps: the lists and captions that follow the school (the short course names' length; the
    // fill colour's places, "正课" and "补课" only where a week has more than five days or evenings, and the
    // first colour; the first month-day format); the choice of digits shown or hidden.
    void prepareForSchool();
    void showDigitChoice(bool shown);
    // A timetable kind chosen: "格内课程教师同行" or "…班级同行", and the arrangement's captions by what the
    // kind's rows and columns hold.
    void showCaptionsForKind(output::TimetableKind k);
    // The frames a kind's rules show: "课表排列方式"; the class names' frame enabled or hidden; the course
    // names' and the room names' frames shown or hidden.
    void showArrangement();
    void allowShortClassNames(bool allowed);
    void hideClassNames();
    void showCourseNames(bool shown);
    void showRoomNames(bool shown);
    // An item chosen: the arrangement's title and captions for the timetables or for the other tables; for
    // a whole table (the tables other than timetables, and the basic level) its caption in dark blue; a
    // table's own arrangement ("横（…）", "竖（…）", the vertical one chosen); the name frames the table
    // shows (output::NameFrame bits); the name frames of the timetables at the advanced level.
    void showArrangementCaptions(bool timetables);
    void showArrangementOfWholeTable(bool wholeTable);
    void showArrangementOfTable(const QString& across, const QString& down);
    void showTableNameFrames(unsigned frames);
    void showTimetableNameFrames();
    // The teacher names' frame as the record tables' dates ("日期", the stored choice `dates` chosen), or as
    // the teachers' names.
    void showNamesAsDates(int dates);
    void showTeacherNameChoice();
    // "末列字数" shown or hidden; the calendars' week number ("周次") shown or hidden, its first entry
    // chosen, whether it shows; the week's first day ("每周星期") offered, and the one chosen.
    void showLastColumn(bool shown);
    void showWeekNumber(bool shown);
    void chooseFirstWeekNumber();
    bool weekNumberShown() const;
    void showFirstWeekdayChoice(bool shown);
    int chosenFirstWeekday() const;
    // The dates of the week in the first column ("首列" on the dates): the row height follows the page then.
    bool datesInFirstColumn() const;
    // The course names' frame: the full names chosen; the frame enabled.
    void chooseFullCourseNames();
    void offerCourseNames();
    // Rooms attached in the cells: the full course, class and room names chosen, the course and room names'
    // frames enabled, the room names' frame shown where the school has rooms, at the advanced level.
    void chooseFullNamesWithRooms();
    // The basic level's names: the teachers' full names chosen; all names full, with the name frames and the
    // weekday names' frame hidden. The advanced level's name frames shown, the course names' frame when
    // `courseNames` (the table has course names), the room names' frame when the school has rooms.
    void chooseFullTeacherNames();
    void keepFullNamesOnly();
    void showNameFrames(bool courseNames);
    // Class timetables: kind k's stored class and course names (fields 19 and 20) and "格内课程教师同行"
    // (field 25, kept as the window's value Th) chosen, the course names' frame shown at the advanced level.
    void showStoredClassTimetableNames(int k);
    // The frame "首列" shown or hidden with the interface level.
    void showFirstColumnFrame(bool shown);
    // "格内课程教师同行" ticked as the window's value Th holds, and shown or hidden by its rule (Thxsyc).
    void showSameLine();
    // The room names' frame offered only when the school has rooms; the full room names chosen.
    void offerRoomNames(bool rooms);
    void chooseFullRoomNames();
    // The arrangement (0 vertical, 1 horizontal; other indexes are ignored).
    void chooseArrangement(int index);
    // The chosen week number of the activity calendar and teaching progress (0 when none is chosen).
    int weekNumber() const;
    // "末列字数" filled with `entries` without running its handler, then entry `index` chosen as the user
    // would choose it. The calendars' week numbers ("周次") 1 to `weeks` (at least 1) offered the same way,
    // the first chosen.
    void offerLastColumnEntries(const QStringList& entries, int index);
    void offerWeekNumbers(int weeks);
    // Kind `kind`'s stored format chosen: the week's first day (field 15; a negative number is the first
    // entry, one past the list keeps the entry chosen), the calendars' month-day format (53, within the
    // list).
    void showStoredWeekStart(int kind);
    void showStoredDayFormat(int kind);
    // The arrangement ("课表排列方式") can be chosen: its frame and both its options neither hidden nor
    // disabled themselves, and both captioned.
    bool arrangementOffered() const;

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    QGroupBox* fraPlfs() const { return FraPlfs; } // "课表排列方式"
    const std::array<QRadioButton*, 2>& optPl() const { return OptPl; }
    QGroupBox* fraXqrq() const { return FraXqrq; } // "首列"
    QGroupBox* fraXqm() const { return FraXqm; } // "星期名"
    const std::array<QRadioButton*, 3>& optXqm() const { return OptXqm; }
    QGroupBox* fraBjm() const { return FraBjm; } // "班级名"
    const std::array<QRadioButton*, 2>& optBjm() const { return OptBjm; }
    QGroupBox* fraKcm() const { return FraKcm; } // "课程名"
    const std::array<QRadioButton*, 2>& optKcm() const { return OptKcm; }
    QGroupBox* fraJsm() const { return FraJsm; } // "教师名"
    const std::array<QRadioButton*, 3>& optJsm() const { return OptJsm; }
    QGroupBox* fraJshim() const { return FraJshim; } // "教室名"
    const std::array<QRadioButton*, 2>& optJshim() const { return OptJshim; }
    QCheckBox* chkTh() const { return ChkTh; } // "格内课程教师同行"
    const std::array<QLabel*, 2>& lblDqfs() const { return LblDqfs; }
    const std::array<QComboBox*, 2>& cmbDqfs() const { return CmbDqfs; }
    QGroupBox* fraSzbqj() const { return FraSzbqj; } // "数字用"
    const std::array<QRadioButton*, 2>& optSzbqj() const { return OptSzbqj; } // "半角", "全角"
    QComboBox* cmbMzksxq() const { return CmbMzksxq; }
    QComboBox* cmbMlzs() const { return CmbMlzs; }
    QListWidget* lstYrgs() const { return LstYrgs; } // "×月×日", "×月×", "最简"
    QComboBox* cmbXslzc() const { return CmbXslzc; }
    QComboBox* cmbKbfbfs() const { return CmbKbfbfs; }
    QPushButton* cmdFzgs() const { return CmdFzgs; } // "复制格式"

    // The option snapshot's part of the page: the names, the arrangement, the cells' alignment, the dates.
    void readInto(output::PrintWindowState& s) const;

    // ---- What the load and the item choice ask of the page ------------------------------------------------
    // The cells' alignment as the load starts it: centred across and down.
    void centreCells();
    // An item chosen: "格内课程教师同行" captioned as the table's row names it, by default as itself.
    void showSameLineCaptionOf(const output::ViewRegistration& table);

    // ---- What the window's rules of a kind and of a table ask of the page ---------------------------------
    // The arrangement's frame hidden (the teacher and room overviews). A table without timetable cells: the
    // frames of the arrangement and of the class, course, room and weekday names hidden, the teacher names'
    // frame shown when the table always names its teachers.
    void hideArrangement();
    void showFramesForPlainTable(bool teacherNames);

private:
    DykbHost& w;
    std::unique_ptr<DykbReplacePart> FindReplace;
    std::unique_ptr<DykbFillColourPart> FillColour;
    std::unique_ptr<DykbTextSizesPart> TextSizes;
    QGroupBox* FraPlfs = nullptr; // "课表排列方式"
    std::array<QRadioButton*, 2> OptPl {};
    QGroupBox* FraXqrq = nullptr; // "首列"
    std::array<QRadioButton*, 2> OptXqrq {}; // "星期", "连续日期（排寒暑假课表）"
    QGroupBox* FraXqm = nullptr; // "星期名"
    std::array<QRadioButton*, 3> OptXqm {};
    QGroupBox* FraBjm = nullptr; // "班级名"
    std::array<QRadioButton*, 2> OptBjm {};
    QGroupBox* FraKcm = nullptr; // "课程名"
    std::array<QRadioButton*, 2> OptKcm {};
    QGroupBox* FraJsm = nullptr; // "教师名"
    std::array<QRadioButton*, 3> OptJsm {};
    QGroupBox* FraJshim = nullptr; // "教室名"
    std::array<QRadioButton*, 2> OptJshim {};
    QCheckBox* ChkTh = nullptr; // "格内课程教师同行"
    QCheckBox* ChkSclzxmkg = nullptr; // "删两字姓名中空格"
    std::array<QLabel*, 2> LblDqfs {};
    std::array<QComboBox*, 2> CmbDqfs {};
    QGroupBox* FraSzbqj = nullptr; // "数字用"
    std::array<QRadioButton*, 2> OptSzbqj {}; // "半角", "全角"
    QGroupBox* FraMzksxq = nullptr; // "每周星期"
    QLabel* Label11 = nullptr; // "开始"
    QComboBox* CmbMzksxq = nullptr;
    QLabel* LblMlkd = nullptr; // "末列字数"
    QComboBox* CmbMlzs = nullptr;
    QListWidget* LstYrgs = nullptr; // "×月×日", "×月×", "最简"
    QLabel* LblXslzc = nullptr; // "周次"
    QComboBox* CmbXslzc = nullptr;
    // The page's row of columns and the columns frames move between: the column width's frame (widthFrame)
    // stands under the alignment (align) in own printing, beside it under the row height (sizes) in export;
    // the find-and-replace frame (findFrame) in a column of its own (th) or under the names (names).
    struct PageColumns {
        QHBoxLayout* row = nullptr;
        QVBoxLayout* align = nullptr;
        QVBoxLayout* sizes = nullptr;
        QVBoxLayout* names = nullptr;
        QVBoxLayout* th = nullptr;
        QWidget* findFrame = nullptr;
        QWidget* widthFrame = nullptr;
    } Columns;
    QGroupBox* FraKbfbfs = nullptr; // "课表分布方式"
    QComboBox* CmbKbfbfs = nullptr;
    QPushButton* CmdFzgs = nullptr; // "复制格式"
};
