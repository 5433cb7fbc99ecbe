#pragma once
// Page ①内容 of the print-and-export window: the item and kind lists (DykbItemLists), the record filters
// (DykbRecordFilters), the weekday and period choice (DykbDayPeriods) and the object selection
// (DykbObjectSelection) laid out in columns. Each part owns its controls and places its frames in the columns
// the page gives it; the window reaches the parts through its accessors (itemLists(), ...). The page keeps
// what spans its parts.

class DykbHost;
class QWidget;

class DykbContentsPage {
public:
    explicit DykbContentsPage(DykbHost& frame);
    DykbContentsPage(const DykbContentsPage&) = delete;
    DykbContentsPage& operator=(const DykbContentsPage&) = delete;
    // The parts' controls built into `page` in their designed state and laid out in its columns.
    void build(QWidget* page);
    // The parts' controls connected to their handlers.
    void connectHandlers();
    // Hides the options that belong to timetables (on this page and the attachment and format pages).
    void Ckyc();

private:
    DykbHost& w;
};
