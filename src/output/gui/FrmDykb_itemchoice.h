#pragma once
// The print-and-export window's choice of an item ("项目种类"): the output method some items force, the
// captions and frames each item shows, the lists that change with it, the options restored from its print
// format, its date range, and at the end its stored format applied. Every control set here runs its own
// handler, as the user's choice would. The calendar items put their mode word in place of the caller's until
// another item is chosen.
#include <QObject>
#include <QString>

class DykbHost;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace output {
struct ViewRegistration;
}

class DykbItemChoice : public QObject {
public:
    // Made with the frame: the note of the tables counted from the class data goes under the footnote box.
    explicit DykbItemChoice(DykbHost& frame);
    DykbItemChoice(const DykbItemChoice&) = delete;
    DykbItemChoice& operator=(const DykbItemChoice&) = delete;

    // The whole choice of the item in CmbXiangmu, step by step.
    void CmbXiangmu_Click();
    // The rules an item change runs before the item's own settings, and those that read what the applied
    // print format set (the timetable kinds run these too).
    void runItemRules();
    void runRulesAfterFormat();
    // The week box of the activity calendar and the progress table filled with the weeks of the date range
    // and shown on its first week.
    void showWeekBox();

    // "本表不是根据课表而是根据“班级排课数据”统计的结果", shown for items 5 to 9.
    QLabel* lblSm2() const { return LblSm2; }
    // The mode word the caller had before a calendar item put its own ("" while no calendar is chosen).

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of the choice, in their order.
    void forceOutputMethod();
    void arrangementAndStartDate();
    void levelLayout();
    void enableByItem();
    void placeSelectionFrames();
    // The captions of the record frames with the record word ("调" or "代"), and the stored query applied.
    // The captions of the record frames with the record word ("调" or "代"); the stored query applied.
    void recordQueryFrames(const QString& x);
    void attachmentCaptions();
    void singleItemOptions();
    void widthsAndLastColumn();
    void dateRangeAndWidthLists();
    void itemFrames();
    void timetableFrames();
    void reportFrames();
    // The teacher frame of a table that chooses teachers, by the way it chooses them.
    void teacherFrames(const output::ViewRegistration& table);
    void calendarFrames();
    void takeCalendarModeWord();
    // The month-day format of the calendars' days as the school calendar's stored format has it.
    void dayFormatOfSchoolCalendar();
    void placeNote();

    DykbHost& w;
    QLabel* LblSm2 = nullptr;
    QString mModeBeforeCalendar;
};
