#pragma once
// The view part of the print-and-export window: the toolbar's "查看" with its footnote question, the
// report views other windows run at once, and the item and timetable-kind entries that have no builder
// greyed out, so that the lists offer only tables the window can make.
#include "output/view/ViewDispatcher.h"

#include <utility>
#include <vector>

class DykbHost;

class DykbViewPart {
public:
    explicit DykbViewPart(DykbHost& frame);
    DykbViewPart(const DykbViewPart&) = delete;
    DykbViewPart& operator=(const DykbViewPart&) = delete;

    // "查看": the footnote question, the preview shown, reports with their title, the view; after a view
    // that was not stopped the font buttons and "保存" (own printing, advanced interface) are enabled and
    // the print format is saved.
    // "查看"; `asked` is false for the view the window makes by itself when it opens on a calendar.
    void Toolbar_View(bool asked = true);
    // FrmDykb::Fzsm: with a footnote typed, asks whether to print it (mPrintFootnote).
    void Fzsm();
    // The view on the window's current choice, its weekdays, periods and cell choices read afresh.
    void runView(output::ViewStart start);
    // The pages the preview prints on, in the window's top line (none for worksheets or an empty preview).
    void showPages();
    // Another window's report (item 3 to 10, or item 10 under "查统"): the item chosen and its list
    // disabled, own printing (worksheets for the class course table), then the view at once.
    void viewItemAtOnce(int item);

private:
    // Where the printed pages put blank lines the preview's text does not hold: positions in the text and
    // the lines before each.
    std::vector<std::pair<int, int>> printedLinesBetweenRows(
        output::PrintWindowState& s, output::PrintViewState& v);
    DykbHost& w;
};
