// The print-and-export window applying a table kind's stored print format: every field is checked (and
// repaired in the table) by output::checkPrintFormat, then the option controls are set from it.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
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
    c.lastXslzc = lastIndex(CmbXslzc);
    c.lastMzksxq = lastIndex(CmbMzksxq);
    c.lastZjkkjs = lastIndex(CmbZjkkjs);
    c.lastZjmgkd = lastIndex(CmbZjmgkd);
    c.lastMpzs = lastIndex(CmbMpzs);
    c.lastMyps = lastIndex(CmbMyps);
    c.lastMlzs = lastIndex(CmbMlzs);
    c.lastDqfs0 = lastIndex(CmbDqfs[0]);
    c.lastDqfs1 = lastIndex(CmbDqfs[1]);
    c.lastDswz = lastIndex(CmbDswz);
    c.lastDise = lastIndex(CmbDise);
    c.lastFzmh = std::min(18, lastIndex(Cmbfzmhzszj));
    c.widthBoxBefore = TxtZk->text();
    c.heightBoxBefore = TxtZg->text();
    output::checkPrintFormat(k, c);

    const bool on = true;
    auto events = [](bool enabled) { gUserEventsEnabled = enabled; };

    // Rows 1-4: what the cells and the lists outside the table show.
    events(false);
    ChkBnfjs->setChecked(number(1) == 1);
    Bnfjs = ChkBnfjs->isChecked() ? 1 : 0;
    events(on);
    ChkBwfjs->setChecked(number(2) == 1);
    Bwfjs = ChkBwfjs->isChecked() ? 1 : 0;
    ChkBnfjshi->setChecked(gRoomCount >= 1 && number(3) == 1);
    ChkBwfjshi->setChecked(gRoomCount >= 1 && number(4) == 1);
    Bnfjshi = ChkBnfjshi->isChecked() ? 1 : 0;
    Bwfjshi = ChkBwfjshi->isChecked() ? 1 : 0;
    // Row 5: a value that is no whole number leaves both boxes as they are.
    const double blank = output::fieldNumber(field(5));
    if (blank == std::floor(blank)) {
        const int b = static_cast<int>(blank);
        ChkJkhfs[1]->setChecked((b & 1) != 0);
        ChkJkhfs[2]->setChecked((b & 2) != 0);
    }
    // Row 6: the record query, or the week number.
    if (itemIn({ Item::LessonChanges, Item::Substitutions }))
        chooseOption(OptXzjlfs, field(6));
    else if (itemIn({ Item::ActivityCalendar, Item::TeachingProgress }))
        CmbXslzc->setCurrentIndex(indexOf(field(6), lastIndex(CmbXslzc)));
    ChkBwzfbfjs->setChecked(number(7) == 1);
    ChkBhjm->setChecked(number(8) == 1);
    if (view().mHalfDayPeriodTotal < 20)
        CmbZjkkjs->setCurrentIndex(indexOf(field(9), lastIndex(CmbZjkkjs)));
    CmbZjmgkd->setCurrentIndex(indexOf(field(10), lastIndex(CmbZjmgkd)));
    chooseOption(OptXqm, field(11));
    chooseOption(OptQdbtnrfs, field(54));
    Bt(k);
    CmbMzksxq->setCurrentIndex(indexOf(field(15), lastIndex(CmbMzksxq)));
    chooseOption(OptPl, field(17));
    Pl = OptPl[1]->isChecked() ? 1 : 0;
    if (!itemIn({ Item::LessonChanges, Item::Substitutions, Item::TeacherNames })) {
        Jsm = number(18);
        chooseOption(OptJsm, field(18));
    }
    Bjm = number(19);
    chooseOption(OptBjm, field(19));
    Kcm = number(20);
    chooseOption(OptKcm, field(20));
    Jshim = number(21);
    chooseOption(OptJshim, field(21));
    chooseOption(OptXxm, field(22));

    // Rows 23-33 with user events off.
    events(false);
    CmbMpzs->setCurrentIndex(indexOf(field(23), lastIndex(CmbMpzs)));
    CmbMyps->setCurrentIndex(indexOf(field(24), lastIndex(CmbMyps)));
    Mpzs = CmbMpzs->currentText().toInt();
    Myps = CmbMyps->currentText().toInt();
    Th = number(25);
    ChkTh->setChecked(Th == 1);
    TxtZbj->setText(field(26));
    TxtSbj->setText(field(27));
    TxtSpjj->setText(field(28));
    TxtSzjj->setText(field(29));
    if (itemIn({ Item::TeacherAssignments, Item::RoomUsage, Item::SchoolCalendar, Item::ActivityCalendar,
            Item::TeachingProgress, Item::YearCalendar }))
        CmbMlzs->setCurrentIndex(item() == Item::YearCalendar ? std::min(6, lastIndex(CmbMlzs))
                                                              : indexOf(field(30), lastIndex(CmbMlzs)));
    TxtZk->setText(field(31));
    TxtZg->setText(field(32));
    // The paper list follows the size: the entry whose width and height are those of the boxes.
    const float width = static_cast<float>(platform::Val(TxtZk->text()));
    const float height = static_cast<float>(platform::Val(TxtZg->text()));
    const auto& sizes = view().mPaperSizes;
    for (int i = 0; i < std::min<int>(lastIndex(CmbZx), static_cast<int>(sizes.size())); ++i) {
        const auto& size = sizes[static_cast<std::size_t>(i)];
        if (static_cast<float>(size[0]) == width && static_cast<float>(size[1]) == height) {
            CmbZx->setCurrentIndex(i);
            break;
        }
    }
    events(on);
    CmbDqfs[0]->setCurrentIndex(indexOf(field(33), lastIndex(CmbDqfs[0])));
    CmbDqfs[1]->setCurrentIndex(indexOf(field(34), lastIndex(CmbDqfs[1])));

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
    CmdZt[0]->setText(QStringLiteral("选择标题字体，现为") + HDyzt(35) + field(36) + QStringLiteral("号"));
    CmdZt[1]->setText(QStringLiteral("选择正文字体，现为") + HDyzt(39) + field(40) + QStringLiteral("号"));
    CmdZt[2]->setText(
        QStringLiteral("选择附加内容字体，现为") + HDyzt(38) + field(42) + QStringLiteral("号"));

    ChkFzxsj->setChecked(gAppendBellSchedule != 0 && field(43) == u"1");
    ChkFjsjshidm->setChecked(number(44) == 1);
    view().mAppendHeadOrCode = ChkFjsjshidm->isChecked() ? 1 : 0;
    ChkLpkhb->setChecked(number(45) == 1);

    // Rows 47 to the end with user events off.
    events(false);
    if (!itemIn({ Item::SchoolCalendar, Item::YearCalendar })) {
        if (item() == Item::TeacherAssignments)
            OptXzjsfs[0]->setChecked(true);
        else
            chooseOption(OptXzjsfs, field(46));
    }
    if (item() == Item::RoomUsage)
        ChkQbjshi->setChecked(true);
    ChkZdjz[0]->setChecked(number(47) == 1);
    ChkZdjz[1]->setChecked(number(48) == 1);
    ChkJbt->setChecked(field(49) != u"0");
    chooseOption(OptZwhg, field(50));
    const bool customHeight = field(50) != u"0";
    TxtZwhg->setEnabled(customHeight);
    TxtZwhg->setText(customHeight ? field(51) : NumberText(std::lround(output::HHg(options(), view()))));
    ChkBwftyk->setChecked(field(52) == u"1");
    if (itemIn({ Item::LessonChanges, Item::Substitutions }))
        chooseOption(OptJsm, field(53));
    CmbDswz->setCurrentIndex(indexOf(field(55), lastIndex(CmbDswz)));
    CmbDise->setCurrentIndex(indexOf(field(56), lastIndex(CmbDise)));
    ChkBnfkc->setChecked(field(57) == u"1");
    chooseOption(OptZwlk, field(59));
    const bool customWidth = field(59) != u"0";
    TxtZwlk->setEnabled(customWidth);
    TxtZwlk->setText(customWidth ? field(60) : NumberText(output::HLkmrz(options(), view())));
    // The box's change stores its text as field 60, also when the code set it.
    field(60) = TxtZwlk->text();
    TxtFz->setText(field(61));
    Cmbfzmhzszj->setCurrentIndex(indexOf(field(62), lastIndex(Cmbfzmhzszj)));
    // The three after-period rows of the class timetables live in kind 0 whatever the current kind.
    for (int i = 0; i < 3; ++i) {
        const QString row = output::printSetting(0, 63 + i);
        if (row.left(2) == u"-1")
            continue;
        const auto r = static_cast<std::size_t>(i);
        const int period = static_cast<int>(platform::Val(row.left(2)));
        if (period >= 0 && period < CmbJhjjc[r]->count())
            CmbJhjjc[r]->setCurrentIndex(period);
        CmbJhjnr[r]->setEditText(row.mid(2));
    }
    ChkHwkkb->setChecked(field(66) == u"1");
    // Whatever the state before, user events act again afterwards.
    events(on);
}

void FrmDykb::Bt(int kind)
{
    const bool on = output::printSetting(kind, 49) != u"0";
    ChkJbt->setChecked(on);
    for (QRadioButton* o : OptQdbtnrfs)
        o->setVisible(on);
    if (on) {
        const QString stored = output::printSetting(kind, 14);
        chooseOption(OptQdbtnrfs, output::printSetting(kind, 54));
        TxtBtnr->setEnabled(OptQdbtnrfs[2]->isChecked());
        TxtBtnr->setText(stored);
        if (gOperationMode != u"班级设置" && gOperationMode != u"代课" && stored != u"1"
            && !OptQdbtnrfs[0]->isChecked())
            TxtBtnr->setText(stored);
    }
    TxtBtnr->setVisible(on);
    LblBtnr->setVisible(on);
    FraXm->setVisible(on);
    CmdZt[0]->setVisible(on);
}
