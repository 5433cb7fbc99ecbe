// The print-and-export window applying a table kind's stored print format: every field is checked (and
// repaired in the table) by output::checkPrintFormat, then the option controls are set from it.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PaperAndFonts.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using namespace Module1;
using Item = output::PrintItem;

namespace {

// The whole number a checked field stands for (halves to even), kept within 0 .. last.
int indexOf(const QString& text, int last)
{
    const double v = std::nearbyint(output::fieldNumber(text));
    return std::clamp(static_cast<int>(v), 0, std::max(0, last));
}

template <std::size_t N> void chooseOption(const std::array<QRadioButton*, N>& options, const QString& text)
{
    options[static_cast<std::size_t>(indexOf(text, static_cast<int>(N) - 1))]->setChecked(true);
}

} // namespace

namespace {

// The steps of showing the print format of kind k (Xsdysz), in its order: the stored format checked against
// what the lists can show; rows 1-22, the cells and the lists outside the table; rows 23-34, the page; rows
// 35-45, the fonts and their buttons; rows 46 to the end.

void checkShownFormat(FrmDykb& w, int k)
{
    output::PrintFormatCheckContext c;
    c.item = w.Xiangmu;
    c.arrangement = w.Pl;
    c.halfDayPeriodTotal = w.view().mHalfDayPeriodTotal;
    c.afternoonOrEveningAsMorning = gAfternoonAsMorning == 1 || gEveningAsMorning == 1;
    c.fiveDaysWithoutEvening = gLastWeekday - gFirstWeekday + 1 <= 5 && gEveningPeriods == 0;
    w.format().limitsForFormatCheck(c);
    w.attachments().limitsForFormatCheck(c);
    w.paper().limitsForFormatCheck(c);
    output::checkPrintFormat(k, c);
}

void showCellRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };

    // Rows 1-5: what the cells and the lists outside the table show, the blank lines.
    w.attachments().showStoredCellBoxes(k);
    // Row 6: the record query, or the week number.
    if (w.table().isRecordTable())
        w.recordFilters().restoreQuery(indexOf(field(6), 8));
    else if (w.table().calendar == output::CalendarKind::Plan)
        w.format().showStored(k, FormatRows::Week);
    // Rows 7-10 and 54, the title (14, 49 and 54), then rows 11, 15 and 17-21 and the school's name (22).
    w.attachments().showStoredExtras(k);
    w.Bt(k);
    w.format().showStored(k, FormatRows::Names);
    w.titles().showStoredSchoolName(k);
}

void showPageRows(FrmDykb& w, int k)
{
    const bool on = true;
    auto events = [](bool enabled) { gUserEventsEnabled = enabled; };

    // Rows 23-34 with user events off: the page, then the table's lines and alignment.
    events(false);
    w.paper().showStoredPlacement(k);
    w.format().showStored(k, FormatRows::TableLines);
    events(on);
}

void showFontRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };

    // Rows 36-43: the three fonts and their buttons.
    output::PrintWindowState& s = w.storedOptions();
    auto font = [](platform::FontChoice& f, const QString& name, const QString& size, bool bold) {
        f.name = name;
        f.pointSize = platform::Val(size);
        f.bold = bold;
    };
    font(s.CMDialog1[0], field(35), field(36), field(37) == u"True");
    font(s.CMDialog1[1], field(39), field(40), field(41) == u"True");
    font(s.CMDialog1[2], field(38), field(42), s.CMDialog1[2].bold);
    w.paper().showFontCaptions(k);
    // Rows 43-45.
    w.attachments().showStoredAppendices(k);
}

void showLaterRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };
    const bool on = true;
    auto events = [](bool enabled) { gUserEventsEnabled = enabled; };

    // Rows 47 to the end with user events off.
    events(false);
    const output::ViewRegistration& table = w.table();
    if (!table.isDayCalendar()) {
        // A table of teachers takes them by code or name unless it keeps the mode in its format.
        DykbObjectSelection& o = w.objectSelection();
        if (table.chooses(output::kTeachers) && table.teacherChoice != output::TeacherChoice::ModeStored)
            o.chooseTeachersBy(false);
        else
            o.chooseTeachersBy(indexOf(field(46), 1) == 1);
        // A table of teachers kept by class and course starts from every course of the whole school, which
        // is every teacher: it starts with all of them by code or name, whatever course the table chosen
        // before it left in the course list (a subject overview leaves one).
        if (table.chooses(output::kTeachers) && o.byClassAndCourseChosen())
            o.startFromEveryCourse();
    }
    if (table.chooses(output::kRooms))
        w.objectSelection().chooseAllRooms();
    // Rows 47-48, the centring. Rows 50-56 (row height, record names, fill colour) before rows 49, 52 and 57
    // (title, unified lessons, courses in the cells): the courses' box may untick "格内课程教师同行", which
    // the computed row height must not see yet; the computed column width (59-60) after them sees it.
    w.paper().showStoredCentring(k);
    w.format().showStored(k, FormatRows::RowHeightAndColours);
    w.attachments().showStoredTitleAndCells(k);
    w.format().showStored(k, FormatRows::ColumnWidth);
    w.showFootnote(field(61));
    // Row 62 after the footnote, which sets the widening box's entry by its own rule; kind 0's rows 63-65.
    w.attachments().showStoredWidthAndAfterRows(k);
    w.itemLists().tickWithoutLessons(field(66) == u"1");
    // Whatever the state before, user events act again afterwards.
    events(on);
}

} // namespace

void FrmDykb::Xsdysz()
{
    const int k = HXmkb();
    if (k < 0 || k > 30)
        return;
    checkShownFormat(*this, k);
    showCellRows(*this, k);
    showPageRows(*this, k);
    showFontRows(*this, k);
    showLaterRows(*this, k);
}

void FrmDykb::Bt(int kind)
{
    paper().showTitleFontButton(titles().showStored(kind));
}
