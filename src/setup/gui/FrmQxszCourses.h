#pragma once
// Page ② of the conditions window ("②课程及指定位置尽量不排"): the course table with its periods to avoid,
// the course to add or insert, the short-name buttons, the filter of courses sharing a name or short name
// and the quick find, with the page's paste of course names. Courses are added at the end, inserted and
// deleted (only while no later data refer to their codes), renamed in the grid, and the grid is confirmed
// into the course model when the page is left, saved or closed; the rule lists of page ③ follow the
// courses. The page owns its controls; the window reaches it through the procedures below.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace platform {
class GridCellEditor;
class TimetableGrid;
} // namespace platform
namespace setuptest {
struct QxszPageAccess;
}

namespace setup {

class QxszHost;
class QxszRulesPage;

// The controls of page ②. The defaults button is element 0 (page ③ holds 1).
struct QxszCoursesControls {
    platform::TimetableGrid* MSFGQxkc = nullptr;
    platform::GridCellEditor* TxtEditkc = nullptr;
    QLabel* LblQxkcs = nullptr;
    QLabel* Label57 = nullptr; // colour legend
    // The course to add or insert: name, short name and kind ("主科", "普通", "副科").
    QLineEdit* TxtKcm = nullptr;
    QLineEdit* TxtKcjc = nullptr;
    std::array<QRadioButton*, 3> OptZkczf {};
    // "添 加", "插 入", "删 除", "导 出" (keys "添加", "插入", "删除", "导出Excel").
    QToolBar* ToolbarZkc = nullptr;
    std::array<QPushButton*, 2> CmdCymrz {};
    QPushButton* CmdKcjc1z = nullptr; // "所有课程简称都是1个字"
    QPushButton* CmdKcjc2z = nullptr; // "所有课程简称都是2个字"
    // "只显示名称或简称相同的课程": the grid shows only courses sharing a name or short name.
    QCheckBox* ChkZxsxtkc = nullptr;
    QLabel* LblXgjcbz = nullptr; // how to rename such courses
    // The quick find of the course grid and its hint.
    QLineEdit* Txtkcmckz = nullptr;
    QLabel* LblKckz0 = nullptr;
    // The paste option ("课程输入方式"): typed one by one, or pasted into the window's paste box.
    QGroupBox* FraKcsrfs = nullptr;
    std::array<QRadioButton*, 2> OptKcsrfs {};
};

class QxszCoursesPage : public QWidget, private QxszCoursesControls {
public:
    // Builds the page's controls in their designed state; nothing is connected yet. The rule lists of
    // `rules` follow the courses.
    QxszCoursesPage(QxszHost& host, QxszRulesPage& rules, QWidget* parent = nullptr);

    // The handlers, connected once the window has loaded.
    void connectHandlers();
    // The course input shown or hidden with the paste option (set by the window: other pages follow).
    std::function<void(bool)> onCourseInputShown;

    // The opening: the default course list, the grid from the model, the layout of an interface level.
    void Qxsz2mrsz(); // the default course list, shown in the grid
    void fillCourseGrid(int rows);
    void applyLayout(bool advanced);
    // The page entered; the filter ended (the full grid back) before another page; the grid's choice at
    // row `row`, column 1.
    void setUpPage2();
    void endFilter();
    void chooseRow(int row);

    // The course grid into the course model.
    void Qxkcqd();
    // The course grid's header: code, name, short name, kind and the periods of the day.
    void Qxkcbg();
    // The header's colours by part of the day.
    void Kcbgbjs();

    // The paste of course names: the input-mode option, whether pasting is chosen, the pasted text.
    void OptKcsrfs_Click(int index);
    bool pasteChosen() const;
    void pastedText(const QString& text);
    void Dkkcm(const QStringList& items); // reads pasted course names, kept after or instead of the old ones

    // The grid's clicks, its toolbar by key, the defaults, the boxes of the course to add and the two
    // buttons for all short names.
    void MSFGQxkc_Click(int col);
    void ToolbarZkc_ButtonClick(const QString& key);
    void CmdCymrz0_Click();
    void Jrqxsz2mrz(); // the grid's default header, legend and open periods for every course
    void Tj(); // adds the course of the name and short-name boxes
    void Cdkcdm(); // renumbers the grid's course codes
    void TxtKcm_Change();
    void TxtKcjc_Change();
    void CmdKcjc1z_Click();
    void CmdKcjc2z_Click();
    // The automatic short name of a name for length n, against the grid's short names.
    QString HKcjc(QString& name, int& n) const;
    // The duplicate report over the course grid while it holds unconfirmed edits.
    void Jcxtkcm();
    // Writes course `code` into grid row `row` (code, name, short name, kind, periods to avoid).
    void Xsqxkc(int row, int code);
    void ChkZxsxtkc_Click();
    void Txtkcmckz_Change();
    // True while the filter or the quick find shows only some courses: rows no longer follow codes.
    bool courseGridNarrowed() const;
    // The course code in column 0 of a grid row, -1 when the row holds no course.
    int courseCodeOfRow(int row) const;
    // Ends the filter and the quick find, keeping the chosen course chosen in the full grid.
    void showAllCourseRows();
    void commitCourseCell(int row, int col, const QString& text);

private:
    void buildCourseControls();
    void showCourseInput(bool shown);
    void insertCourse();
    void deleteCourse();
    bool exportCourses();
    bool courseLaterWorkExists() const;
    // The name and short-name checks of adding and inserting; true when both may be used.
    bool checkNewCourse(const QString& name, const QString& shortName);
    QString chosenCourseKindText() const;
    void showTip28(const QString& text);
    // The name or short-name cells of the course rows in code order.
    QStringList courseCells(int col) const;
    // The course grid's rows from the model, marks from the period masks.
    void showCourseRows();

    // The codes shown by the filter, in row order.
    std::vector<int> mSameNameCourseCodes;
    // True while the grid shows the filter's rows.
    bool mFilterShown = false;
    // The quick-find text whose rows the grid shows.
    QString mShownQuickFindText;
    // Courses added or inserted since the window opened.
    int mCoursesAddedCount = 0;
    QxszHost& mHost;
    QxszRulesPage& mRules;
    friend struct setuptest::QxszPageAccess;
};

} // namespace setup
