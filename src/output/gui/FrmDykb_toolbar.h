#pragma once
// The toolbar part of the print-and-export window: "打印" (the preview on the printer, a copy or a page a
// document), "保存" (the preview as plain or rich text under a proposed name), "导出" (the worksheet of
// the view with its page set-up, saved beside the scheduling file and opened), "打开" (a text file into the
// preview) and "帮助".
class DykbHost;

class DykbToolbarPart {
public:
    explicit DykbToolbarPart(DykbHost& frame);
    DykbToolbarPart(const DykbToolbarPart&) = delete;
    DykbToolbarPart& operator=(const DykbToolbarPart&) = delete;

    void print();
    void save();
    void exportSheet();
    void open();
    void help();

    // The temporary replacement ends (DykbReplacePart::endReplacement).
    void endReplacement();

private:
    DykbHost& w;
};
