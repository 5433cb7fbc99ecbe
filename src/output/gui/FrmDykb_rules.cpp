// The print-and-export window's visibility rules: which option controls the chosen item, timetable kind,
// output path and interface level offer, with their captions; the preparation of the timetable kinds; and
// the handlers of the options that these rules read. Every rule only looks at the current state and sets its
// controls, so running it again changes nothing.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
using Kind = output::TimetableKind;

namespace {

// A hidden box keeps no tick.
void showOrUntick(QCheckBox* box, bool shown)
{
    box->setVisible(shown);
    if (!shown)
        box->setChecked(false);
}

int storedIndex(int kind, int field)
{
    return static_cast<int>(std::nearbyint(output::fieldNumber(output::printSetting(kind, field))));
}

} // namespace

bool FrmDykb::teachersByClassAndCourse() const
{
    return (timetablesOf({ Kind::Teacher, Kind::TeacherOverview })
               || itemIn({ Item::TeacherAssignments, Item::TeacherNames }))
        && OptXzjsfs[1]->isChecked();
}

bool FrmDykb::datesBefore2021() const
{
    const QString limit = QStringLiteral("2021/01/01");
    return DateTextSlashed(DTPicker1->date()) < limit && DateTextSlashed(DTPicker2->date()) < limit;
}

void FrmDykb::Njbjxsyc()
{
    FraNjbj->setVisible(timetablesOf({ Kind::Class, Kind::SubjectOverview, Kind::SchoolOverview })
        || teachersByClassAndCourse()
        || itemIn({ Item::LessonChanges, Item::Substitutions, Item::HeadTeachers, Item::ClassCourses,
            Item::TeachersBySubject, Item::TeachersByGrade }));
}

void FrmDykb::Kcxsyc()
{
    FraKc->setVisible((timetablesOf({ Kind::Class }) && ChkBwzfbfjs->isChecked())
        || teachersByClassAndCourse() || timetablesOf({ Kind::SubjectOverview })
        || (itemIn({ Item::LessonChanges, Item::Substitutions })
            && (OptXzjlfs[3]->isChecked() || OptXzjlfs[6]->isChecked()))
        || itemIn({ Item::TeachersBySubject, Item::TeachersByGrade }));
}

void FrmDykb::Fjsdmxsyc()
{
    QString caption;
    if (timetablesOf({ Kind::Class }) && gHeadTeacherPresence(0) == 1)
        caption = QStringLiteral("附班主任姓名");
    else if (timetablesOf(
                 { Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview, Kind::Merged })
        || itemIn({ Item::HeadTeachers, Item::ClassCourses, Item::TeacherAssignments, Item::TeachersBySubject,
            Item::TeachersByGrade, Item::TeacherNames }))
        caption = QStringLiteral("附教师代码");
    else if (item() == Item::RoomUsage)
        caption = QStringLiteral("附教室代码");
    if (!caption.isEmpty())
        ChkFjsjshidm->setText(caption);
    showOrUntick(ChkFjsjshidm, !caption.isEmpty());
}

void FrmDykb::Zhlsdktzxsyc()
{
    ChkZhlsdktz->setVisible(itemIn({ Item::LessonChanges, Item::Substitutions }));
}

void FrmDykb::Hskxsyc()
{
    FraHs->setVisible(gOutputToExcel == 0 && item() != Item::Timetables);
}

void FrmDykb::Btxsyc()
{
    CmdZt[0]->setVisible(ChkJbt->isChecked() && item() != Item::Notices
        && !(itemIn({ Item::LessonChanges, Item::Substitutions }) && ChkZhlsdktz->isChecked()));
}

void FrmDykb::Bwzfbfjsxsyc()
{
    const bool shown = (timetablesOf({ Kind::Class }) && Bwfjs > 0)
        || itemIn({ Item::LessonChanges, Item::Substitutions, Item::ClassCourses, Item::TeacherAssignments,
            Item::RoomUsage, Item::TeachersBySubject, Item::TeachersByGrade })
        || (itemIn({ Item::SchoolCalendar, Item::YearCalendar }) && datesBefore2021());
    showOrUntick(ChkBwzfbfjs, shown);
}

void FrmDykb::Bwfbfjskmc()
{
    if (timetablesOf({ Kind::Class }))
        ChkBwzfbfjs->setText(QStringLiteral("表外只附部分教师"));
    else if (itemIn({ Item::LessonChanges, Item::Substitutions }))
        ChkHwkkb->hide();
    else if (item() == Item::ClassCourses)
        ChkBwzfbfjs->setText(QStringLiteral("包含全校所有课程"));
    else if (item() == Item::RoomUsage)
        ChkHwkkb->setText(QStringLiteral("包含无课教室"));
    else if (itemIn({ Item::TeachersBySubject, Item::TeachersByGrade }))
        ChkBwzfbfjs->setText(QStringLiteral("同一教师可在多组"));
    // The lunar dates are offered while both chosen dates lie before 2021, the caption with the box.
    else if (itemIn({ Item::SchoolCalendar, Item::YearCalendar }) && datesBefore2021())
        ChkBwzfbfjs->setText(QStringLiteral("附农历"));
}

void FrmDykb::Bwfjshixsyc()
{
    if (item() == Item::TeacherAssignments) {
        ChkBwfjshi->setText(QStringLiteral("每行加表格项目"));
        ChkBwfjshi->show();
    } else if (gRoomCount > 0
        && (timetablesOf({ Kind::Class }) || (timetablesOf({ Kind::Teacher }) && gOutputToExcel == 0))) {
        ChkBwfjshi->setText(QStringLiteral("课表外附教室"));
        ChkBwfjshi->show();
    } else
        showOrUntick(ChkBwfjshi, false);
    Bwfjshi = ChkBwfjshi->isChecked() ? 1 : 0;
}

void FrmDykb::Thxsyc()
{
    const bool shown = item() == Item::TeacherAssignments
        || (timetablesOf({ Kind::Class, Kind::SchoolOverview, Kind::Blank }) && Bnfjs == 1)
        || (timetablesOf(
                { Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview, Kind::Merged })
            && Bnfkc == 1 && Bnfbj == 1);
    if (!shown)
        Th = 0;
    showOrUntick(ChkTh, shown);
}

void FrmDykb::Ywjshi()
{
    const bool rooms = gRoomCount > 0;
    ChkBnfjshi->setEnabled(rooms);
    ChkBnfjshi->setVisible(rooms);
    FraJshim->setEnabled(rooms);
    FraJshim->setVisible(rooms && gInterfaceLevel == 1);
}

void FrmDykb::Cgzyx()
{
    if (gSchoolType == 2 || gSchoolType == 4 || gSchoolType == 5)
        OptFw2->setEnabled(true);
    if (gSchoolType == 2 || gSchoolType == 3 || gSchoolType == 5 || gSchoolType == 6)
        OptFw3->setEnabled(true);
}

void FrmDykb::Bfthxsyc()
{
    const bool shown = timetablesOf({ Kind::Class }) && gOutputToExcel == 0 && ChkTsth->isChecked();
    OptCz[2]->setVisible(shown);
    if (shown)
        CmbThjs->setCurrentIndex(0);
}

// ---- Rules of the layout and paper options --------------------------------------------------------------

void FrmDykb::Zdsxbtzhxsyc()
{
    const bool shown = weekTimetables() && gOutputToExcel == 1 && gInterfaceLevel == 1;
    FraBgsfyhzh->setVisible(shown);
    if (!shown)
        return;
    if (kind() == Kind::Class)
        FraBgsfyhzh->setTitle(QStringLiteral("每张表格上方有班级名的一行"));
    else if (kind() == Kind::Teacher)
        FraBgsfyhzh->setTitle(QStringLiteral("每张表格上方有教师名的一行"));
}

void FrmDykb::Slkxsyc()
{
    const bool calendars = itemIn(
        { Item::SchoolCalendar, Item::ActivityCalendar, Item::TeachingProgress, Item::YearCalendar });
    const bool shown = gInterfaceLevel == 1 && (item() == Item::Timetables || calendars);
    FraXqrq->setVisible(shown);
    if (!shown)
        return;
    if (item() == Item::Timetables) {
        const int k = static_cast<int>(kind());
        FraXqrq->setTitle(
            (k <= 3 && Pl == 1) || (k >= 4 && Pl == 0) ? QStringLiteral("首列") : QStringLiteral("首行"));
        LstYrgs->hide();
        OptXqrq[0]->show();
        OptXqrq[1]->show();
        return;
    }
    FraXqrq->setTitle(QStringLiteral("月日格式"));
    LstYrgs->show();
    OptXqrq[0]->hide();
    OptXqrq[1]->hide();
    if (itemIn({ Item::ActivityCalendar, Item::TeachingProgress })) {
        LstYrgs->clear();
        LstYrgs->addItems({ QStringLiteral("×月×日"), QStringLiteral("×月×") });
        LstYrgs->setCurrentRow(0);
    } else if (LstYrgs->count() == 2)
        LstYrgs->addItem(QStringLiteral("最简"));
}

void FrmDykb::Mypsmpzsxsyc()
{
    const bool rows = weekTimetables() || timetablesOf({ Kind::Blank });
    const bool perRow = rows
        || (timetablesOf({ Kind::TeacherOverview, Kind::RoomOverview, Kind::SchoolOverview }) && Pl == 1)
        || item() == Item::TeacherNames;
    LblMyps->setVisible(rows);
    CmbMyps->setVisible(rows);
    if (rows)
        LblMyps->setText(QStringLiteral("每页纸含横排数"));
    LblMpzs->setVisible(perRow);
    CmbMpzs->setVisible(perRow);
}

void FrmDykb::Bxsxsyc()
{
    const bool labels = (item() == Item::Timetables && kind() != Kind::Blank)
        || itemIn({ Item::HeadTeachers, Item::ClassCourses, Item::TeacherAssignments, Item::RoomUsage,
            Item::TeachersBySubject, Item::TeachersByGrade, Item::TeacherNames });
    LblBxkbzs[0]->setVisible(labels);
    LblBxkbzs[1]->setVisible(labels);
    ChkHwkkb->setVisible((item() == Item::Timetables && kind() <= Kind::SchoolOverview)
        || itemIn({ Item::TeacherAssignments, Item::RoomUsage }));
    if (!labels)
        return;
    const QString prefix = item() != Item::Timetables || ChkHwkkb->isChecked() ? QStringLiteral("被选的")
                                                                               : QStringLiteral("被选的有课");
    QString noun;
    if (weekTimetables())
        noun = QStringLiteral("课表数");
    else if (timetablesOf({ Kind::SubjectOverview }) || item() == Item::TeachersBySubject)
        noun = QStringLiteral("课程数");
    else if (timetablesOf({ Kind::TeacherOverview }) || item() == Item::TeacherAssignments)
        noun = QStringLiteral("教师数");
    else if (timetablesOf({ Kind::RoomOverview }) || item() == Item::RoomUsage)
        noun = QStringLiteral("教室数");
    else if (timetablesOf({ Kind::SchoolOverview }) || itemIn({ Item::HeadTeachers, Item::ClassCourses }))
        noun = QStringLiteral("班级数");
    if (!noun.isEmpty())
        LblBxkbzs[0]->setText(prefix + noun);
}

void FrmDykb::Zwhgkxsyc()
{
    const bool consecutive = OptXqrq[1]->isChecked();
    const bool shown = gOutputToExcel == 1
        && ((weekTimetables() && (!consecutive || Pl == 0))
            || itemIn({ Item::SchoolCalendar, Item::YearCalendar }));
    FraZwhg->setVisible(shown);
    if (shown)
        TxtZwhg->setText(NumberText(std::lround(output::HHg(options(), view()))));
}

void FrmDykb::Zwlkkxsyc()
{
    const bool shown = item() == Item::Timetables;
    FraZwlk->setVisible(shown);
    if (shown)
        TxtZwlk->setText(NumberText(output::HLkmrz(options(), view())));
}

void FrmDykb::Lpkhbxsyc()
{
    ChkLpkhb->setVisible((item() == Item::Timetables && gOutputToExcel == 1
                             && !timetablesOf({ Kind::SubjectOverview, Kind::Blank }))
        || item() == Item::TeacherAssignments);
}

void FrmDykb::Fjztxsyc()
{
    auto show = [this](bool button, bool note) {
        if (button)
            CmdZt[2]->setEnabled(true);
        CmdZt[2]->setVisible(button);
        LblDcsd->setVisible(note);
    };
    if (gOutputToExcel != 1) {
        show(false, false);
        return;
    }
    if (item() == Item::Timetables) {
        const bool note = !TxtFz->text().isEmpty();
        const bool stats = ChkGtykjstj->isChecked() || ChkGjyktstj->isChecked();
        if (timetablesOf({ Kind::Class, Kind::SchoolOverview })
            && (note || Bwfjs + Bwfjshi > 0 || Bnfjshi + Bnfjs > 0)) {
            show(true, true);
        } else if ((timetablesOf({ Kind::Teacher, Kind::TeacherOverview }) && !stats
                       && (note || Bnfkc + Bnfbj + Bnfjshi > 1 || Bwftyk == 1))
            || (timetablesOf({ Kind::Room, Kind::RoomOverview })
                && (note || Bnfkc + Bnfbj + Bnfjs > 1 || Bwftyk == 1))) {
            CmdZt[2]->setText(QStringLiteral("附加内容") + CmdZt[2]->text().mid(4));
            show(true, true);
        } else if (timetablesOf({ Kind::SubjectOverview }) && Bnfjshi == 1)
            show(true, true);
        else
            show(false, false);
        return;
    }
    if (itemIn({ Item::SchoolCalendar, Item::YearCalendar }) && ChkBwzfbfjs->isChecked()) {
        CmdZt[2]->setEnabled(true);
        CmdZt[2]->show();
        return;
    }
    show(false, false);
}

void FrmDykb::Wbxs()
{
    ChkQt->setEnabled(true);
    if (gMorningPeriods > 0 && gAfternoonAsMorning != 1 && gEveningAsMorning != 1)
        ChkWb[0]->show();
    if (gAfternoonPeriods > 0 || gAfternoonAsMorning == 1)
        ChkWb[1]->show();
    if (gEveningPeriods > 0 || gEveningAsMorning == 1)
        ChkWb[2]->show();
    LstJc->setEnabled(
        !ChkQt->isChecked() && !ChkWb[0]->isChecked() && !ChkWb[1]->isChecked() && !ChkWb[2]->isChecked());
}

// ---- Preparation of the timetable kinds -------------------------------------------------------------------

void FrmDykb::Bjb()
{
    const int k = HXmkb();
    OptQx->setEnabled(true);
    Cgzyx();
    OptQx->setChecked(true);
    OptNj->setEnabled(true);
    if (gRoomCount > 0) {
        ChkBnfjshi->show();
        FraJshim->setVisible(gInterfaceLevel == 1);
    } else
        Ywjshi(); // a school without special rooms gets no room option
    ChkBnfjs->show();
    ChkBnfjs->setChecked(storedIndex(k, 1) == 1);
    Bnfjs = ChkBnfjs->isChecked() ? 1 : 0;
    ChkBnfjs->setEnabled(true);
    CmbZjmgkd->setCurrentIndex(std::clamp(storedIndex(k, 10), 0, CmbZjmgkd->count() - 1));
    OptBjm[static_cast<std::size_t>(std::clamp(storedIndex(k, 19), 0, 1))]->setChecked(true);
    FraJs->hide();
    FraJshi->hide();
    OptKcm[static_cast<std::size_t>(std::clamp(storedIndex(k, 20), 0, 1))]->setChecked(true);
    FraKcm->setVisible(gInterfaceLevel == 1);
    Th = std::clamp(storedIndex(k, 25), 0, 1);
    ChkTh->setChecked(Th == 1);
    RichTextBoxZb->clear();
}

void FrmDykb::Jsjshizkb()
{
    ChkBnfjs->setChecked(output::printSetting(HXmkb(), 1) != u"0");
    Bnfjs = ChkBnfjs->isChecked() ? 1 : 0;
    if (timetablesOf({ Kind::Teacher, Kind::TeacherOverview }))
        ChkBnfjs->hide();
    else {
        ChkBnfjs->show();
        ChkBnfjs->setEnabled(true);
    }
    FraKcm->setEnabled(true);
    // Schools whose classes go by full names only keep the class-name choice off.
    FraBjm->setEnabled(gSchoolType != 9 && gSchoolType != 10);
    OptJshim[1]->setChecked(true);
    RichTextBoxZb->clear();
}

void FrmDykb::Sjshikb()
{
    Jsjshizkb();
    FraBjm->setEnabled(gSchoolType != 9 && gSchoolType != 10);
    FraKcm->setVisible(gInterfaceLevel == 1);
    CmbZjmgkd->setCurrentIndex(0);
    FraPlfs->hide();
    RichTextBoxZb->clear();
}

void FrmDykb::TxtZwlk_Change()
{
    output::printSetting(HXmkb(), 60) = TxtZwlk->text();
}

// ---- Running the rules ------------------------------------------------------------------------------------

void FrmDykb::runItemRules()
{
    Xczcqsxq();
    Bwfbfjskmc();
    Gnjkhxsyc();
    Kbfbfsxsyc();
    Zhlsdktzxsyc();
    Yktjxsycyxjz();
    Jhjxsycyxjz();
    Bwftykxsyc();
    Spjgjjxsyc();
    Szjgjjxsyc();
    Hskxsyc();
    Btydxsyc();
    Czthycxs();
    Spdqfsxsyc();
    Szdqfsxsyc();
    Gbbgwzsmxsyc();
    Bfthxsyc();
    Bwjslszj();
    Fzgsxsyc();
    Sclzxmkgxsyc();
    Mypsmpzsxsyc();
    Bxsxsyc();
    Zwhgkxsyc();
    Zwlkkxsyc();
    Zdsxbtzhxsyc();
    Lpkhbxsyc();
    Slkxsyc();
    Wbxs();
}

void FrmDykb::runRulesAfterFormat()
{
    // These read options the applied format sets; a box they hide keeps no tick.
    Bwfjshixsyc();
    Bhjmxsyc();
    Thxsyc();
    Bwzfbfjsxsyc();
    Bwfbfjskmc();
    Btxsyc();
    Njbjxsyc();
    Kcxsyc();
    Fjsdmxsyc();
    Bhjmxsyc();
    Fjztxsyc();
}

void FrmDykb::runKindRules()
{
    switch (kind()) {
    case Kind::Class:
    case Kind::Blank:
        Bjb();
        break;
    case Kind::Teacher:
        Jsjshizkb();
        Ywjshi();
        break;
    case Kind::Room:
        Jsjshizkb();
        break;
    case Kind::TeacherOverview:
        Sjshikb();
        Ywjshi();
        break;
    case Kind::RoomOverview:
        Sjshikb();
        break;
    case Kind::SchoolOverview:
        Ywjshi();
        break;
    case Kind::SubjectOverview:
        Cgzyx();
        break;
    case Kind::Merged:
        break;
    }
    Gnjkhxsyc();
    Kbfbfsxsyc();
    Jhjxsycyxjz();
    Yktjxsycyxjz();
    Spjgjjxsyc();
    Szjgjjxsyc();
    Gbbgwzsmxsyc();
    Bwftykxsyc();
    Btydxsyc();
    Spdqfsxsyc();
    Szdqfsxsyc();
    Bfthxsyc();
    Fzgsxsyc();
    Bwjslszj();
    Czthycxs();
    Sclzxmkgxsyc();
    Mypsmpzsxsyc();
    Bxsxsyc();
    Zwhgkxsyc();
    Zdsxbtzhxsyc();
    Lpkhbxsyc();
    Slkxsyc();
    Wbxs();
    runRulesAfterFormat();
}

void FrmDykb::connectRuleHandlers()
{
    const windows::Guard& g = *mGuard;
    auto user = [](auto rule) {
        return [rule] {
            if (gUserEventsEnabled)
                rule();
        };
    };
    for (QRadioButton* o : OptXzjsfs)
        g.onClick(o, user([this] {
            Njbjxsyc();
            Kcxsyc();
        }));
    for (QRadioButton* o : OptXzjlfs)
        g.onClick(o, user([this] { Kcxsyc(); }));
    g.onClick(ChkBwzfbfjs, user([this] {
        output::printSetting(HXmkb(), 7)
            = ChkBwzfbfjs->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        Kcxsyc();
    }));
    g.onClick(ChkBwfjs, user([this] {
        Bwfjs = ChkBwfjs->isChecked() ? 1 : 0;
        Bwzfbfjsxsyc();
        Bwfbfjskmc();
        Bwjslszj();
        Kcxsyc();
    }));
    g.onClick(ChkBnfjs, user([this] {
        Bnfjs = ChkBnfjs->isChecked() ? 1 : 0;
        Bhjmxsyc();
        Thxsyc();
    }));
    g.onClick(ChkBnfbj, user([this] {
        Bnfbj = ChkBnfbj->isChecked() ? 1 : 0;
        Bhjmxsyc();
        Thxsyc();
    }));
    g.onClick(ChkBnfkc, user([this] {
        Bnfkc = ChkBnfkc->isChecked() ? 1 : 0;
        Thxsyc();
    }));
    g.onClick(ChkFjsjshidm, user([this] { Bhjmxsyc(); }));
    g.onClick(ChkZhlsdktz, user([this] { Btxsyc(); }));
    g.onClick(ChkTsth, user([this] { Bfthxsyc(); }));
    g.onChange(TxtBtnr, user([this] { Btxsyc(); }));
    g.onChange(DTPicker1, user([this] { Bwzfbfjsxsyc(); }));
    g.onChange(DTPicker2, user([this] { Bwzfbfjsxsyc(); }));
    // Stored also when the code sets the box.
    g.onChange(TxtZwlk, [this] { TxtZwlk_Change(); });
}
