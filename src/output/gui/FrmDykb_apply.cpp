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

void FrmDykb::Xsdysz()
{
    const int k = HXmkb();
    if (k < 0 || k > 30)
        return;
    auto field = [k](int f) -> QString& { return output::printSetting(k, f); };
    auto number = [&](int f) { return indexOf(field(f), 1 << 20); };

    output::PrintFormatCheckContext c;
    c.item = Xiangmu;
    c.arrangement = Pl;
    c.halfDayPeriodTotal = view().mHalfDayPeriodTotal;
    c.afternoonOrEveningAsMorning = gAfternoonAsMorning == 1 || gEveningAsMorning == 1;
    c.fiveDaysWithoutEvening = gLastWeekday - gFirstWeekday + 1 <= 5 && gEveningPeriods == 0;
    c.lastXslzc = lastIndex(format().cmbXslzc());
    c.lastMzksxq = lastIndex(format().cmbMzksxq());
    c.lastZjkkjs = lastIndex(attachments().cmbZjkkjs());
    c.lastZjmgkd = lastIndex(attachments().cmbZjmgkd());
    c.lastMpzs = lastIndex(paper().cmbMpzs());
    c.lastMyps = lastIndex(paper().cmbMyps());
    c.lastMlzs = lastIndex(format().cmbMlzs());
    c.lastDqfs0 = lastIndex(format().cmbDqfs()[0]);
    c.lastDqfs1 = lastIndex(format().cmbDqfs()[1]);
    c.lastDswz = lastIndex(format().cmbDswz());
    c.lastDise = lastIndex(format().cmbDise());
    c.lastFzmh = std::min(18, lastIndex(attachments().cmbfzmhzszj()));
    c.widthBoxBefore = paper().txtZk()->text();
    c.heightBoxBefore = paper().txtZg()->text();
    output::checkPrintFormat(k, c);

    const bool on = true;
    auto events = [](bool enabled) { gUserEventsEnabled = enabled; };

    // Rows 1-4: what the cells and the lists outside the table show.
    events(false);
    attachments().chkBnfjs()->setChecked(number(1) == 1);
    Bnfjs = attachments().chkBnfjs()->isChecked() ? 1 : 0;
    events(on);
    attachments().chkBwfjs()->setChecked(number(2) == 1);
    Bwfjs = attachments().chkBwfjs()->isChecked() ? 1 : 0;
    attachments().chkBnfjshi()->setChecked(gRoomCount >= 1 && number(3) == 1);
    attachments().chkBwfjshi()->setChecked(gRoomCount >= 1 && number(4) == 1);
    Bnfjshi = attachments().chkBnfjshi()->isChecked() ? 1 : 0;
    Bwfjshi = attachments().chkBwfjshi()->isChecked() ? 1 : 0;
    // Row 5: a value that is no whole number leaves both boxes as they are.
    const double blank = output::fieldNumber(field(5));
    if (blank == std::floor(blank)) {
        const int b = static_cast<int>(blank);
        attachments().chkJkhfs()[1]->setChecked((b & 1) != 0);
        attachments().chkJkhfs()[2]->setChecked((b & 2) != 0);
    }
    // Row 6: the record query, or the week number.
    if (itemIn({ Item::LessonChanges, Item::Substitutions }))
        chooseOption(recordFilters().optXzjlfs(), field(6));
    else if (itemIn({ Item::ActivityCalendar, Item::TeachingProgress }))
        format().cmbXslzc()->setCurrentIndex(indexOf(field(6), lastIndex(format().cmbXslzc())));
    attachments().chkBwzfbfjs()->setChecked(number(7) == 1);
    attachments().chkBhjm()->setChecked(number(8) == 1);
    if (view().mHalfDayPeriodTotal < 20)
        attachments().cmbZjkkjs()->setCurrentIndex(indexOf(field(9), lastIndex(attachments().cmbZjkkjs())));
    attachments().cmbZjmgkd()->setCurrentIndex(indexOf(field(10), lastIndex(attachments().cmbZjmgkd())));
    chooseOption(format().optXqm(), field(11));
    chooseOption(attachments().optQdbtnrfs(), field(54));
    Bt(k);
    format().cmbMzksxq()->setCurrentIndex(indexOf(field(15), lastIndex(format().cmbMzksxq())));
    chooseOption(format().optPl(), field(17));
    Pl = format().optPl()[1]->isChecked() ? 1 : 0;
    if (!itemIn({ Item::LessonChanges, Item::Substitutions, Item::TeacherNames })) {
        Jsm = number(18);
        chooseOption(format().optJsm(), field(18));
    }
    Bjm = number(19);
    chooseOption(format().optBjm(), field(19));
    Kcm = number(20);
    chooseOption(format().optKcm(), field(20));
    Jshim = number(21);
    chooseOption(format().optJshim(), field(21));
    chooseOption(attachments().optXxm(), field(22));

    // Rows 23-33 with user events off.
    events(false);
    paper().cmbMpzs()->setCurrentIndex(indexOf(field(23), lastIndex(paper().cmbMpzs())));
    paper().cmbMyps()->setCurrentIndex(indexOf(field(24), lastIndex(paper().cmbMyps())));
    Mpzs = paper().cmbMpzs()->currentText().toInt();
    Myps = paper().cmbMyps()->currentText().toInt();
    Th = number(25);
    format().chkTh()->setChecked(Th == 1);
    paper().txtZbj()->setText(field(26));
    paper().txtSbj()->setText(field(27));
    paper().txtSpjj()->setText(field(28));
    paper().txtSzjj()->setText(field(29));
    if (itemIn({ Item::TeacherAssignments, Item::RoomUsage, Item::SchoolCalendar, Item::ActivityCalendar,
            Item::TeachingProgress, Item::YearCalendar }))
        format().cmbMlzs()->setCurrentIndex(item() == Item::YearCalendar
                ? std::min(6, lastIndex(format().cmbMlzs()))
                : indexOf(field(30), lastIndex(format().cmbMlzs())));
    paper().txtZk()->setText(field(31));
    paper().txtZg()->setText(field(32));
    // The paper list follows the size: the entry whose width and height are those of the boxes.
    const float width = static_cast<float>(platform::Val(paper().txtZk()->text()));
    const float height = static_cast<float>(platform::Val(paper().txtZg()->text()));
    for (int i = 0; i < paper().cmbZx()->count(); ++i) {
        const std::optional<output::PaperSize> size = output::paperSize(paper().cmbZx()->itemText(i));
        if (size && static_cast<float>(size->width) == width && static_cast<float>(size->height) == height) {
            paper().cmbZx()->setCurrentIndex(i);
            break;
        }
    }
    events(on);
    format().cmbDqfs()[0]->setCurrentIndex(indexOf(field(33), lastIndex(format().cmbDqfs()[0])));
    format().cmbDqfs()[1]->setCurrentIndex(indexOf(field(34), lastIndex(format().cmbDqfs()[1])));

    // Rows 36-43: the three fonts and their buttons.
    output::PrintWindowState& s = *mState;
    auto font = [](platform::FontChoice& f, const QString& name, const QString& size, bool bold) {
        f.name = name;
        f.pointSize = platform::Val(size);
        f.bold = bold;
    };
    font(s.CMDialog1[0], field(35), field(36), field(37) == u"True");
    font(s.CMDialog1[1], field(39), field(40), field(41) == u"True");
    font(s.CMDialog1[2], field(38), field(42), s.CMDialog1[2].bold);
    paper().cmdZt()[0]->setText(
        QStringLiteral("选择标题字体，现为") + HDyzt(35) + field(36) + QStringLiteral("号"));
    paper().cmdZt()[1]->setText(
        QStringLiteral("选择正文字体，现为") + HDyzt(39) + field(40) + QStringLiteral("号"));
    paper().cmdZt()[2]->setText(
        QStringLiteral("选择附加内容字体，现为") + HDyzt(38) + field(42) + QStringLiteral("号"));

    attachments().chkFzxsj()->setChecked(gAppendBellSchedule != 0 && field(43) == u"1");
    attachments().chkFjsjshidm()->setChecked(number(44) == 1);
    view().mAppendHeadOrCode = attachments().chkFjsjshidm()->isChecked() ? 1 : 0;
    attachments().chkLpkhb()->setChecked(number(45) == 1);

    // Rows 47 to the end with user events off.
    events(false);
    if (!itemIn({ Item::SchoolCalendar, Item::YearCalendar })) {
        if (item() == Item::TeacherAssignments)
            objectSelection().optXzjsfs()[0]->setChecked(true);
        else
            chooseOption(objectSelection().optXzjsfs(), field(46));
    }
    if (item() == Item::RoomUsage)
        objectSelection().chkQbjshi()->setChecked(true);
    paper().chkZdjz()[0]->setChecked(number(47) == 1);
    paper().chkZdjz()[1]->setChecked(number(48) == 1);
    attachments().chkJbt()->setChecked(field(49) != u"0");
    chooseOption(format().optZwhg(), field(50));
    const bool customHeight = field(50) != u"0";
    format().txtZwhg()->setEnabled(customHeight);
    format().txtZwhg()->setText(
        customHeight ? field(51) : NumberText(std::lround(output::HHg(options(), view()))));
    attachments().chkBwftyk()->setChecked(field(52) == u"1");
    if (itemIn({ Item::LessonChanges, Item::Substitutions }))
        chooseOption(format().optJsm(), field(53));
    format().cmbDswz()->setCurrentIndex(indexOf(field(55), lastIndex(format().cmbDswz())));
    format().cmbDise()->setCurrentIndex(indexOf(field(56), lastIndex(format().cmbDise())));
    attachments().chkBnfkc()->setChecked(field(57) == u"1");
    chooseOption(format().optZwlk(), field(59));
    const bool customWidth = field(59) != u"0";
    format().txtZwlk()->setEnabled(customWidth);
    format().txtZwlk()->setText(customWidth ? field(60) : NumberText(output::HLkmrz(options(), view())));
    // The box's change stores its text as field 60, also when the code set it.
    field(60) = format().txtZwlk()->text();
    TxtFz->setText(field(61));
    attachments().cmbfzmhzszj()->setCurrentIndex(indexOf(field(62), lastIndex(attachments().cmbfzmhzszj())));
    // The three after-period rows of the class timetables live in kind 0 whatever the current kind.
    for (int i = 0; i < 3; ++i) {
        const QString row = output::printSetting(0, 63 + i);
        if (row.left(2) == u"-1")
            continue;
        const auto r = static_cast<std::size_t>(i);
        const int period = static_cast<int>(platform::Val(row.left(2)));
        if (period >= 0 && period < attachments().cmbJhjjc()[r]->count())
            attachments().cmbJhjjc()[r]->setCurrentIndex(period);
        attachments().cmbJhjnr()[r]->setEditText(row.mid(2));
    }
    itemLists().chkHwkkb()->setChecked(field(66) == u"1");
    // Whatever the state before, user events act again afterwards.
    events(on);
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
