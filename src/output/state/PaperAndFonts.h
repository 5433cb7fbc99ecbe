#pragma once
// The paper, margin and font options of the print window's page ④ without widgets: the paper table by
// entry name, the gap that follows a margin, and what choosing one of the three fonts stores.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "platform/FontChoice.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace output {

// The paper list's entries: own printing "A4", "A3", "A5", "B4", "B5", "8K", "16K", "32K", "自定义"
// (9); worksheet output "A4", "A3", "A5", "B4", "B5", "16K" (6).
QStringList paperEntries(bool worksheets);

struct PaperSize {
    double width = 0; // cm
    double height = 0; // cm
};
// Width and height of a paper entry by its name ("自定义" starts at 29.7 × 42); nothing for another name.
std::optional<PaperSize> paperSize(const QString& entry);

// The gap between tables that a margin gives: twice the number at the start of the margin's text ("0"
// without one), "" for an empty margin.
QString gapForMargin(const QString& margin);
// A typed gap as the whole number it stands for (halves to even), 0 without a leading number; kept within
// the range of a whole number.
int gapValue(const QString& text);

// The three font buttons of page ④.
enum class FontButton { Title = 0, Body = 1, Attachment = 2 };

// What choosing a font did.
struct FontOutcome {
    bool stored = false; // the fields of the button were written
    bool attachmentLowered = false; // the body font lowered the attachment size (worksheets)
};

// Click of CmdZt(k) after the font dialog returned `chosen` (the dialog's previous font when cancelled):
// a name starting "@" is refused; for the class, teacher, room and blank timetables a size below 6.5 of
// any of the three fonts is raised to 6.5 with a message; the title stores fields 35-37, the body 39-41
// (lowering the attachment size in worksheet output while the attachment button is shown, and giving its
// name to the attachment font where the cells carry enough besides the lessons), the attachment 38 and 42
// unless its size passes the body's (refused: the dialog keeps its previous font). The print button is
// disabled; the body row height and column width boxes follow (TxtZwhg, TxtZwlk) unless refused.
FontOutcome CmdZt_Click(PrintWindowState& state, PrintViewState& view, PrintWindow& window, FontButton button,
    const platform::FontChoice& chosen, bool attachmentButtonShown);

// The caption of a font button from the stored fields of the current kind ("选择正文字体，现为宋体10.5号").
QString fontButtonCaption(const PrintWindowState& state, FontButton button);

} // namespace output
