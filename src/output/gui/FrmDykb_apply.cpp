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

int lastIndex(const QComboBox* box)
{
    return box->count() - 1;
}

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
    c.lastXslzc = lastIndex(w.format().cmbXslzc());
    c.lastMzksxq = lastIndex(w.format().cmbMzksxq());
    c.lastZjkkjs = lastIndex(w.attachments().cmbZjkkjs());
    c.lastZjmgkd = lastIndex(w.attachments().cmbZjmgkd());
    c.lastMpzs = lastIndex(w.paper().cmbMpzs());
    c.lastMyps = lastIndex(w.paper().cmbMyps());
    c.lastMlzs = lastIndex(w.format().cmbMlzs());
    c.lastDqfs0 = lastIndex(w.format().cmbDqfs()[0]);
    c.lastDqfs1 = lastIndex(w.format().cmbDqfs()[1]);
    c.lastDswz = lastIndex(w.format().cmbDswz());
    c.lastDise = lastIndex(w.format().cmbDise());
    c.lastFzmh = std::min(18, lastIndex(w.attachments().cmbfzmhzszj()));
    c.widthBoxBefore = w.paper().txtZk()->text();
    c.heightBoxBefore = w.paper().txtZg()->text();
    output::checkPrintFormat(k, c);
}

void showCellRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };
    auto number = [&](int f) { return indexOf(field(f), 1 << 20); };
    const bool on = true;
    auto events = [](bool enabled) { gUserEventsEnabled = enabled; };

    // Rows 1-4: what the cells and the lists outside the table show.
    events(false);
    w.attachments().chkBnfjs()->setChecked(number(1) == 1);
    w.Bnfjs = w.attachments().chkBnfjs()->isChecked() ? 1 : 0;
    events(on);
    w.attachments().chkBwfjs()->setChecked(number(2) == 1);
    w.Bwfjs = w.attachments().chkBwfjs()->isChecked() ? 1 : 0;
    w.attachments().chkBnfjshi()->setChecked(gRoomCount >= 1 && number(3) == 1);
    w.attachments().chkBwfjshi()->setChecked(gRoomCount >= 1 && number(4) == 1);
    w.Bnfjshi = w.attachments().chkBnfjshi()->isChecked() ? 1 : 0;
    w.Bwfjshi = w.attachments().chkBwfjshi()->isChecked() ? 1 : 0;
    // Row 5: a value that is no whole number leaves both boxes as they are.
    const double blank = output::fieldNumber(field(5));
    if (blank == std::floor(blank)) {
        const int b = static_cast<int>(blank);
        w.attachments().chkJkhfs()[1]->setChecked((b & 1) != 0);
        w.attachments().chkJkhfs()[2]->setChecked((b & 2) != 0);
    }
    // Row 6: the record query, or the week number.
    if (w.table().isRecordTable())
        w.recordFilters().restoreQuery(indexOf(field(6), 8));
    else if (w.table().calendar == output::CalendarKind::Plan)
        w.format().cmbXslzc()->setCurrentIndex(indexOf(field(6), lastIndex(w.format().cmbXslzc())));
    w.attachments().chkBwzfbfjs()->setChecked(number(7) == 1);
    w.attachments().chkBhjm()->setChecked(number(8) == 1);
    if (w.view().mHalfDayPeriodTotal < 20)
        w.attachments().cmbZjkkjs()->setCurrentIndex(
            indexOf(field(9), lastIndex(w.attachments().cmbZjkkjs())));
    w.attachments().cmbZjmgkd()->setCurrentIndex(indexOf(field(10), lastIndex(w.attachments().cmbZjmgkd())));
    chooseOption(w.format().optXqm(), field(11));
    chooseOption(w.attachments().optQdbtnrfs(), field(54));
    w.Bt(k);
    w.format().cmbMzksxq()->setCurrentIndex(indexOf(field(15), lastIndex(w.format().cmbMzksxq())));
    chooseOption(w.format().optPl(), field(17));
    w.Pl = w.format().optPl()[1]->isChecked() ? 1 : 0;
    if (!w.table().isRecordTable() && !w.table().fixedTeacherNames) {
        w.Jsm = number(18);
        chooseOption(w.format().optJsm(), field(18));
    }
    w.Bjm = number(19);
    chooseOption(w.format().optBjm(), field(19));
    w.Kcm = number(20);
    chooseOption(w.format().optKcm(), field(20));
    w.Jshim = number(21);
    chooseOption(w.format().optJshim(), field(21));
    chooseOption(w.attachments().optXxm(), field(22));
}

void showPageRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };
    auto number = [&](int f) { return indexOf(field(f), 1 << 20); };
    const bool on = true;
    auto events = [](bool enabled) { gUserEventsEnabled = enabled; };

    // Rows 23-33 with user events off.
    events(false);
    w.paper().cmbMpzs()->setCurrentIndex(indexOf(field(23), lastIndex(w.paper().cmbMpzs())));
    w.paper().cmbMyps()->setCurrentIndex(indexOf(field(24), lastIndex(w.paper().cmbMyps())));
    w.Mpzs = w.paper().cmbMpzs()->currentText().toInt();
    w.Myps = w.paper().cmbMyps()->currentText().toInt();
    w.Th = number(25);
    w.format().chkTh()->setChecked(w.Th == 1);
    w.paper().txtZbj()->setText(field(26));
    w.paper().txtSbj()->setText(field(27));
    w.paper().txtSpjj()->setText(field(28));
    w.paper().txtSzjj()->setText(field(29));
    if (w.table().lastColumnBox || w.table().isCalendar())
        w.format().cmbMlzs()->setCurrentIndex(w.table().calendar == output::CalendarKind::Year
                ? std::min(6, lastIndex(w.format().cmbMlzs()))
                : indexOf(field(30), lastIndex(w.format().cmbMlzs())));
    w.paper().txtZk()->setText(field(31));
    w.paper().txtZg()->setText(field(32));
    // The paper list follows the size: the entry whose width and height are those of the boxes.
    const float width = static_cast<float>(platform::Val(w.paper().txtZk()->text()));
    const float height = static_cast<float>(platform::Val(w.paper().txtZg()->text()));
    for (int i = 0; i < w.paper().cmbZx()->count(); ++i) {
        const std::optional<output::PaperSize> size = output::paperSize(w.paper().cmbZx()->itemText(i));
        if (size && static_cast<float>(size->width) == width && static_cast<float>(size->height) == height) {
            w.paper().cmbZx()->setCurrentIndex(i);
            break;
        }
    }
    events(on);
    w.format().cmbDqfs()[0]->setCurrentIndex(indexOf(field(33), lastIndex(w.format().cmbDqfs()[0])));
    w.format().cmbDqfs()[1]->setCurrentIndex(indexOf(field(34), lastIndex(w.format().cmbDqfs()[1])));
}

void showFontRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };
    auto number = [&](int f) { return indexOf(field(f), 1 << 20); };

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
    w.paper().cmdZt()[0]->setText(
        QStringLiteral("选择标题字体，现为") + w.HDyzt(35) + field(36) + QStringLiteral("号"));
    w.paper().cmdZt()[1]->setText(
        QStringLiteral("选择正文字体，现为") + w.HDyzt(39) + field(40) + QStringLiteral("号"));
    w.paper().cmdZt()[2]->setText(
        QStringLiteral("选择附加内容字体，现为") + w.HDyzt(38) + field(42) + QStringLiteral("号"));

    w.attachments().chkFzxsj()->setChecked(gAppendBellSchedule != 0 && field(43) == u"1");
    w.attachments().chkFjsjshidm()->setChecked(number(44) == 1);
    w.view().mAppendHeadOrCode = w.attachments().chkFjsjshidm()->isChecked() ? 1 : 0;
    w.attachments().chkLpkhb()->setChecked(number(45) == 1);
}

void showLaterRows(FrmDykb& w, int k)
{
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };
    auto number = [&](int f) { return indexOf(field(f), 1 << 20); };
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
    w.paper().chkZdjz()[0]->setChecked(number(47) == 1);
    w.paper().chkZdjz()[1]->setChecked(number(48) == 1);
    w.attachments().chkJbt()->setChecked(field(49) != u"0");
    chooseOption(w.format().optZwhg(), field(50));
    const bool customHeight = field(50) != u"0";
    w.format().txtZwhg()->setEnabled(customHeight);
    w.format().txtZwhg()->setText(
        customHeight ? field(51) : NumberText(std::lround(output::HHg(w.options(), w.view()))));
    w.attachments().chkBwftyk()->setChecked(field(52) == u"1");
    if (table.isRecordTable())
        chooseOption(w.format().optJsm(), field(53));
    w.format().cmbDswz()->setCurrentIndex(indexOf(field(55), lastIndex(w.format().cmbDswz())));
    w.format().cmbDise()->setCurrentIndex(indexOf(field(56), lastIndex(w.format().cmbDise())));
    w.attachments().chkBnfkc()->setChecked(field(57) == u"1");
    chooseOption(w.format().optZwlk(), field(59));
    const bool customWidth = field(59) != u"0";
    w.format().txtZwlk()->setEnabled(customWidth);
    w.format().txtZwlk()->setText(
        customWidth ? field(60) : NumberText(output::HLkmrz(w.options(), w.view())));
    // The box's change stores its text as field 60, also when the code set it.
    field(60) = w.format().txtZwlk()->text();
    w.txtFz()->setText(field(61));
    w.attachments().cmbfzmhzszj()->setCurrentIndex(
        indexOf(field(62), lastIndex(w.attachments().cmbfzmhzszj())));
    // The three after-period rows of the class timetables live in kind 0 whatever the current kind.
    for (int i = 0; i < 3; ++i) {
        const QString row = output::printSetting(0, 63 + i);
        if (row.left(2) == u"-1")
            continue;
        const auto r = static_cast<std::size_t>(i);
        const int period = static_cast<int>(platform::Val(row.left(2)));
        if (period >= 0 && period < w.attachments().cmbJhjjc()[r]->count())
            w.attachments().cmbJhjjc()[r]->setCurrentIndex(period);
        w.attachments().cmbJhjnr()[r]->setEditText(row.mid(2));
    }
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
    const bool on = output::printSetting(kind, 49) != u"0";
    attachments().chkJbt()->setChecked(on);
    for (QRadioButton* o : attachments().optQdbtnrfs())
        o->setVisible(on);
    if (on) {
        const QString stored = output::printSetting(kind, 14);
        chooseOption(attachments().optQdbtnrfs(), output::printSetting(kind, 54));
        attachments().txtBtnr()->setEnabled(attachments().optQdbtnrfs()[2]->isChecked());
        attachments().txtBtnr()->setText(stored);
        if (gOperationMode != u"班级设置" && gOperationMode != u"代课" && stored != u"1"
            && !attachments().optQdbtnrfs()[0]->isChecked())
            attachments().txtBtnr()->setText(stored);
    }
    attachments().txtBtnr()->setVisible(on);
    attachments().lblBtnr()->setVisible(on);
    attachments().fraXm()->setVisible(on);
    paper().cmdZt()[0]->setVisible(on);
}
