// The object selection of page ①: grades and classes, courses, teachers and rooms, how teachers are chosen,
// and the boxes that choose what the last changes touched.
#include "output/gui/FrmDykb_objects.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_recordfilters.h"
#include "output/reports/RecordQueryOptions.h"
#include "output/state/ChangedTimetables.h"
#include "output/state/PrintWindowState.h"
#include "output/state/SelectionPage.h"
#include "output/state/SelectionSets.h"
#include "platform/VbString.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/TypedText.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

// A list shown in columns of `width` characters (the list's width ÷ (width + 2) × 200 twips).
void listInColumns(QListWidget* list, int width)
{
    // The width counts full characters at 200 twips each, with two more for the code and spacing.
    // A width of 3 gives (3 + 2) × 200 = 1000 twips a column.
    const int columnTwips = (width + 2) * 200;
    // Integer division drops a partly fitting column: 3600 twips at 1000 a column gives 3. The
    // lower limit of 1 covers a list narrower than one column.
    const int columns = std::max(1, static_cast<int>(windows::pixelsToTwips(list->width())) / columnTwips);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(columns > 1);
    list->setResizeMode(QListView::Adjust);
    // The pixel width is shared evenly between the columns. An empty list has no row to measure
    // (the hint is negative), so 16 px stands in for the height. With one column the grid size is
    // left as it was.
    if (columns > 1)
        list->setGridSize(
            QSize(list->width() / columns, list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : 16));
}

} // namespace

// The controls are created in build(), not here, so build() has to run before the other methods,
// which use those pointers directly.
DykbObjectSelection::DykbObjectSelection(DykbHost& frame)
    : w(frame)
{
}

// Creates the frames of the page in their starting state: whole school chosen, "全部" ticked for
// courses, teachers and rooms, and of the five frames just the class frame left unhidden. Nothing
// is connected here; connectHandlers() does that, so it must come after.
void DykbObjectSelection::build(QWidget* page)
{
    FraXzjsfs = frame(page, "FraXzjsfs", u"选教师方式");
    OptXzjsfs[0] = opt(FraXzjsfs, "OptXzjsfs(0)", u"按代码或姓名选教师");
    OptXzjsfs[1] = opt(FraXzjsfs, "OptXzjsfs(1)", u"按班级和课程选教师");
    // teachersByClassAndCourse() reads this option, so teacher tables begin with the class and
    // course frames as the way to choose.
    OptXzjsfs[1]->setChecked(true);
    {
        QVBoxLayout* v = vbox(FraXzjsfs);
        v->addWidget(OptXzjsfs[0]);
        v->addWidget(OptXzjsfs[1]);
    }
    FraXzjsfs->hide();
    FraNjbj = frame(page, "FraNjbj", u"年级和班级");
    OptQx = opt(FraNjbj, "OptQx", u"全校");
    OptFw2 = opt(FraNjbj, "OptFw2", u"初中");
    OptFw3 = opt(FraNjbj, "OptFw3", u"高中");
    OptNj = opt(FraNjbj, "OptNj", u"年级");
    OptBj = opt(FraNjbj, "OptBj", u"班级");
    OptQx->setChecked(true);
    LstNj = multiList(FraNjbj, "LstNj");
    LstBj = multiList(FraNjbj, "LstBj", true);
    Chkddkbj = chk(FraNjbj, "Chkddkbj", u"长期调课的班级");
    Chkddkbj->setToolTip(u16(u"自动选择本次长期调课的班级"));
    {
        QGridLayout* g = grid(FraNjbj);
        g->addWidget(row(FraNjbj, { OptQx, OptFw2, OptFw3, OptNj, OptBj }), 0, 0, 1, 2);
        g->addWidget(Chkddkbj, 2, 0, 1, 2);
        g->addWidget(LstNj, 1, 0);
        g->addWidget(LstBj, 1, 1);
        // The class list's column and the lists' row take the spare space; the grade list keeps
        // the fixed width set below.
        g->setColumnStretch(1, 1);
        g->setRowStretch(1, 1);
        // Measured with the window's font on a sample entry, two digits and four characters, plus
        // 28 px, so the width follows the font.
        LstNj->setFixedWidth(QFontMetrics(w.widget().font()).horizontalAdvance(u16(u"00高一年级")) + 28);
    }
    FraKc = frame(page, "FraKc", u"课程");
    ChkQbkc = chk(FraKc, "ChkQbkc", u"全部");
    ChkQbkc->setChecked(true);
    OptDmkc = opt(FraKc, "OptDmkc", u"代码排序");
    OptMckc = opt(FraKc, "OptMckc", u"名称排序");
    OptDmkc->setChecked(true);
    TxtKckz = txt(FraKc, "TxtKckz", 4);
    platform::checkTypedText(TxtKckz, 6);
    TxtKckz->setToolTip(u16(u"输入课程代码或名称，快速找到课程"));
    LstKc = multiList(FraKc, "LstKc", true);
    // A list stays locked while its "全部" is ticked; unticking the box opens it (ChkQbkc_Click).
    // The teacher and room lists below follow the same rule.
    LstKc->setEnabled(false);
    {
        QVBoxLayout* v = vbox(FraKc);
        // The two orders on a row, "全部" beside the quick find: the frame fits a window of 1000 px.
        v->addWidget(row(FraKc, { OptDmkc, OptMckc }));
        v->addWidget(row(FraKc, { ChkQbkc, label(FraKc, "LblKckz", u"快找："), TxtKckz }));
        v->addWidget(LstKc, 1);
    }
    FraKc->hide();
    FraJs = frame(page, "FraJs", u"教师");
    ChkQbjs = chk(FraJs, "ChkQbjs", u"全部");
    ChkQbjs->setChecked(true);
    ChkBzr = chk(FraJs, "ChkBzr", u"全　部班主任");
    // Shown by OptXzjsfs_Click(0), because head teachers are picked in the list of names, which
    // the class-and-course way hides.
    ChkBzr->hide();
    OptDmjs = opt(FraJs, "OptDmjs", u"代码排序");
    OptXmjs = opt(FraJs, "OptXmjs", u"姓名排序");
    OptDmjs->setChecked(true);
    TxtJskz = txt(FraJs, "TxtJskz", 4);
    platform::checkTypedText(TxtJskz, 6);
    TxtJskz->setToolTip(u16(u"输入教师代码或姓名，快速找到教师"));
    // Locked together with the teacher list; ChkQbjs_Click opens and closes both.
    TxtJskz->setEnabled(false);
    LstJs = multiList(FraJs, "LstJs", true);
    LstJs->setEnabled(false);
    Chkddkjs = chk(FraJs, "Chkddkjs", u"长期调课教师");
    Chkddkjs->setToolTip(u16(u"自动选择本次长期调课的教师"));
    CmdYdjsk = new QPushButton(u16(u"移到教师框"), FraJs);
    CmdYdjsk->setObjectName(QStringLiteral("CmdYdjsk"));
    CmdYdjsk->setToolTip(u16(u"便于增减被选教师"));
    // Belongs to the class-and-course way of choosing teachers: OptXzjsfs_Click hides it for the
    // way by code or name.
    CmdYdjsk->hide();
    {
        QVBoxLayout* v = vbox(FraJs);
        v->addWidget(row(FraJs, { ChkQbjs, ChkBzr, Chkddkjs, CmdYdjsk }));
        v->addWidget(row(FraJs, { OptDmjs, OptXmjs, label(FraJs, "LblJskz", u"快找"), TxtJskz }));
        v->addWidget(LstJs, 1);
    }
    FraJs->hide();
    FraJshi = frame(page, "FraJshi", u"专用教室");
    ChkQbjshi = chk(FraJshi, "ChkQbjshi", u"全部");
    ChkQbjshi->setChecked(true);
    LstJshi = multiList(FraJshi, "LstJshi", true);
    LstJshi->setEnabled(false);
    Chkddkjshi = chk(FraJshi, "Chkddkjshi", u"长期调课的教室");
    Chkddkjshi->setToolTip(u16(u"自动选择本次长期调课的教室"));
    {
        QVBoxLayout* v = vbox(FraJshi);
        v->addWidget(row(FraJshi, { ChkQbjshi, Chkddkjshi }));
        v->addWidget(LstJshi, 1);
    }
    FraJshi->hide();
}

// Ties the controls to this class's handlers through the window's guard. It needs the controls
// from build(), and the handlers also call the host's other pages, so those must be ready before a
// handler runs.
void DykbObjectSelection::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(LstJs, [this] { LstJs_Click(); });
    g.onClick(LstKc, [this] { LstKc_Click(); });
    g.onClick(LstJshi, [this] { LstJshi_Click(); });
    g.onClick(ChkQbjs, [this] { ChkQbjs_Click(); });
    g.onClick(ChkQbkc, [this] { ChkQbkc_Click(); });
    g.onClick(ChkQbjshi, [this] { ChkQbjshi_Click(); });
    g.onChange(TxtJskz, [this] { TxtJskz_Change(); });
    g.onChange(TxtKckz, [this] { TxtKckz_Change(); });
    g.onClick(OptDmjs, [this] { sortTeachers(false); });
    g.onClick(OptXmjs, [this] { sortTeachers(true); });
    g.onClick(OptDmkc, [this] { sortCourses(false); });
    g.onClick(OptMckc, [this] { sortCourses(true); });
    // The index is captured by value, so each of the two options passes its own number to the
    // shared handler.
    for (int i = 0; i < 2; ++i)
        g.onClick(OptXzjsfs[static_cast<std::size_t>(i)], [this, i] { OptXzjsfs_Click(i); });
    g.onClick(ChkBzr, [this] { ChkBzr_Click(); });
    g.connect(CmdYdjsk, &QPushButton::clicked, [this] { CmdYdjsk_Click(); });
    g.onClick(Chkddkbj, [this] { Chkddkbj_Click(); });
    g.onClick(Chkddkjs, [this] { Chkddkjs_Click(); });
    g.onClick(Chkddkjshi, [this] { Chkddkjshi_Click(); });
    g.onClick(OptQx, [this] { OptQx_Click(); });
    // Both stage options share one handler: it just clears the finer choices, and which stage is
    // meant is read from the options themselves.
    g.onClick(OptFw2, [this] { OptFw_Click(); });
    g.onClick(OptFw3, [this] { OptFw_Click(); });
    g.onClick(OptNj, [this] { OptNj_Click(); });
    g.onClick(LstNj, [this] { LstNj_Click(); });
    g.onClick(OptBj, [this] { OptBj_Click(); });
    g.onClick(LstBj, [this] { LstBj_Click(); });
}

// Fills the lists from the school's data. Each entry begins with a zero-padded code of fixed
// width: 2 digits for a grade, 4 for a class (grade and number), 3 for a course, teacher or room.
// Other methods read the code back with left(3) or left(4), so a change of these widths must be
// made there too.
void DykbObjectSelection::fillSelectionLists()
{
    // 30. Grades with classes; the highest, and the last grade of the lower stage.
    LstNj->clear();
    // Reset first: the loop writes these facts just for grades that have classes, and values of an
    // earlier fill would otherwise remain.
    w.facts.highestGrade = 0;
    w.facts.lowerStageLastGrade = 0;
    // A stage missing from the array counts as 0 years, which keeps the comparisons below valid.
    const int primary = gSchoolSystemYears.inBounds({ 0 }) ? gSchoolSystemYears(0) : 0;
    const int junior = gSchoolSystemYears.inBounds({ 1 }) ? gSchoolSystemYears(1) : 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }) || gClassesPerGrade(g) <= 0)
            continue;
        LstNj->addItem(NumberZeroPadded(2, g) + gGradeNames(g));
        // The loop climbs, so the last write wins and this ends as the highest grade with classes,
        // which may be below gLastGrade.
        w.facts.highestGrade = g;
        const int t = gSchoolType;
        // For these types the lower stage lies after the primary years. With 6 primary and 3
        // junior years, grades 7 to 9 match and the result is 9, or 8 if grade 9 has no classes.
        if (((t >= 2 && t <= 6) || t == 12 || t == 13) && g > primary && g <= primary + junior)
            w.facts.lowerStageLastGrade = g;
        // For types 8 to 10 the primary years are the lower stage: with 6 of them, the last grade
        // up to 6 that has classes.
        if (t >= 8 && t <= 10 && g <= primary)
            w.facts.lowerStageLastGrade = g;
    }
    // 31. Classes, sorted.
    QStringList classes;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }) || gClassesPerGrade(g) <= 0)
            continue;
        for (int c = 1; c <= gClassesPerGrade(g); ++c) {
            const QString name = gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString();
            // A class without a name is left out, so the list can be shorter than the class
            // counts. Grade 3, class 12 is entered as "0312" and its name.
            if (!name.isEmpty())
                classes << NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + name;
        }
    }
    // Because the codes are zero-padded, text order is also grade and class order: "0212" comes
    // before "0301", and "0302" before "0310".
    classes.sort();
    LstBj->clear();
    LstBj->addItems(classes);
    // 32. Scope options by school type.
    const int t = gSchoolType;
    // These types keep the captions from build(), 初中 and 高中; types 8 and 9 get 小学 and 中学; for the
    // rest both options are hidden. Cgzyx() later just enables them, so hidden ones stay hidden.
    if (t == 2 || t == 5 || t == 13) {
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
    } else if (t == 8 || t == 9) {
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
        OptFw2->setText(QStringLiteral("小学"));
        OptFw3->setText(QStringLiteral("中学"));
    } else {
        OptFw2->hide();
        OptFw3->hide();
    }
    // 33. Courses (空课 first), teachers, rooms.
    LstKc->clear();
    // Course codes count from 0, so row 1 is course 001. That is why other methods take item(1),
    // not item(0), as the starting course.
    for (int c = 0; c <= gCourseCount - 1; ++c) {
        QString name = gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString();
        // Short names are filled up with full-width spaces: at a width of 4, a name of two
        // characters gets two. Later refills (fillAllCourses, the quick find) do not pad, so match
        // entries by their code rather than by the whole text.
        while (name.size() < gCourseNameWidth)
            name += QStringLiteral("　");
        LstKc->addItem(NumberZeroPadded(3, c) + name);
    }
    LstJs->clear();
    // Teacher codes start at 1, unlike course codes, so row 0 is teacher 001 as long as the list
    // is in code order.
    for (int i = 1; i <= gTeacherCount; ++i)
        LstJs->addItem(NumberZeroPadded(3, i) + gTeacherNames(0, i));
    // Without rooms the list is not touched at all.
    if (gRoomCount > 0) {
        LstJshi->clear();
        for (int r = 1; r <= gRoomCount; ++r)
            LstJshi->addItem(NumberZeroPadded(3, r) + gRoomNames(r));
    }
}

// Tells whether teachers are found through the classes and courses they teach. The frame rules
// below use it to decide whether those two frames are needed.
bool DykbObjectSelection::teachersByClassAndCourse() const
{
    const output::ViewRegistration& table = w.table();
    // A registered table takes part when it chooses teachers and does not restrict the choice to
    // names.
    const bool modes
        = table.chooses(output::kTeachers) && table.teacherChoice != output::TeacherChoice::ByName;
    return (w.timetablesOf({ Kind::Teacher, Kind::TeacherOverview }) || modes) && OptXzjsfs[1]->isChecked();
}

// Works out the class frame's visibility afresh from the kind, the table and the teacher option.
// Call it again after one of these changes.
void DykbObjectSelection::Njbjxsyc()
{
    FraNjbj->setVisible(w.timetablesOf({ Kind::Class, Kind::SubjectOverview, Kind::SchoolOverview })
        || teachersByClassAndCourse() || w.table().chooses(output::kGrades));
}

// The course frame has more reasons to show than the class frame: a class timetable needs it when
// the partial box is ticked, and a record table when its query goes by course.
void DykbObjectSelection::Kcxsyc()
{
    FraKc->setVisible((w.timetablesOf({ Kind::Class }) && w.attachments().partialBoxTicked())
        || teachersByClassAndCourse() || w.timetablesOf({ Kind::SubjectOverview })
        || (w.table().isRecordTable() && w.recordFilters().queryByCourse())
        || w.table().chooses(output::kCourses));
}

// Enables the stage options the school type has: type 4 gets the first, types 3 and 6 the second,
// types 2 and 5 both. It never disables one, so the state set earlier holds for the other types.
void DykbObjectSelection::Cgzyx()
{
    if (gSchoolType == 2 || gSchoolType == 4 || gSchoolType == 5)
        OptFw2->setEnabled(true);
    if (gSchoolType == 2 || gSchoolType == 3 || gSchoolType == 5 || gSchoolType == 6)
        OptFw3->setEnabled(true);
}

// Gives the three boxes for changed classes, teachers and rooms the wording for temporary or
// long-term changes. The wording must agree with itemLists().longTerm(), which their handlers ask
// when they pick the codes.
void DykbObjectSelection::captionChangedBoxes(bool temporary)
{
    struct Caption {
        QCheckBox* box;
        const char16_t* longTerm;
        const char16_t* longTermTip;
        const char16_t* temporary;
        const char16_t* temporaryTip;
    };
    const Caption captions[] = {
        { Chkddkbj, u"长期调课的班级", u"自动选择本次长期调课的班级", u"临时调代课班级",
            u"自动选择临时调课、代课的班级" },
        { Chkddkjs, u"长期调课的教师", u"自动选择本次长期调课的教师", u"临时调代课的教师",
            u"自动选择临时调课、代课的教师" },
        { Chkddkjshi, u"长期调课的教室", u"自动选择本次长期调课的教室", u"临时调代课的教室",
            u"自动选择临时调课、代课的教室" },
    };
    for (const Caption& c : captions) {
        c.box->setText(QString::fromUtf16(temporary ? c.temporary : c.longTerm));
        c.box->setToolTip(QString::fromUtf16(temporary ? c.temporaryTip : c.longTermTip));
        // A tick made under the old wording stood for another set of changes, so it is not carried
        // over.
        c.box->setChecked(false);
    }
}

void DykbObjectSelection::LstJs_Click()
{
    // Another choice of teachers makes the table already built outdated, so "打印" waits for the
    // next view.
    w.toolbarButton(2)->setEnabled(false);
    w.itemLists().refreshCount();
}

// The handlers for courses, rooms and "全部" end with the same three calls: title, Dydcjz, count.
void DykbObjectSelection::LstKc_Click()
{
    w.itemLists().refreshTitle();
    w.Dydcjz();
    w.itemLists().refreshCount();
}

void DykbObjectSelection::LstJshi_Click()
{
    // While "全部" is ticked nothing in the list is selected; the stored count is then left alone
    // instead of being set to 0.
    if (!ChkQbjshi->isChecked())
        w.view().mSelectedRoomCount = selectedAmong(LstJshi, gRoomCount);
    w.itemLists().refreshTitle();
    w.Dydcjz();
    w.itemLists().refreshCount();
}

// Ticked, "全部" empties and locks the finer ways of choosing teachers; unticked, it opens the list
// and the quick find.
void DykbObjectSelection::ChkQbjs_Click()
{
    // ChkBzr_Click and startWithFirstTeacher untick the box with events switched off. Going on
    // here would move the focus and refresh the title and count in the middle of their work.
    if (!gUserEventsEnabled)
        return;
    if (ChkQbjs->isChecked()) {
        deselectAll(LstJs, LstJs->count());
        // The list may hold just the teachers last found. Emptying the text restores the full
        // list; the test avoids a needless call when there was no text.
        if (!TxtJskz->text().isEmpty())
            TxtJskz->clear(); // its change brings every teacher back
        TxtJskz->setEnabled(false);
        LstJs->setEnabled(false);
        Chkddkjs->setChecked(false);
        ChkBzr->setChecked(false);
        // Every teacher is a valid choice, so the first step of the output method is opened:
        // export for worksheets (button 3), view for own printing (button 1).
        w.toolbarButton(gOutputToExcel == 1 ? 3 : 1)->setEnabled(true);
    } else {
        LstJs->setEnabled(true);
        TxtJskz->setEnabled(true);
        TxtJskz->setFocus();
    }
    w.itemLists().refreshTitle();
    w.Dydcjz();
    w.itemLists().refreshCount();
}

// Besides locking the list, this keeps mAllCoursesCount in step with the box: the number of
// courses when ticked, 0 when not.
void DykbObjectSelection::ChkQbkc_Click()
{
    output::PrintViewState& v = w.view();
    if (ChkQbkc->isChecked()) {
        v.mAllCoursesCount = gCourseCount;
        if (!TxtKckz->text().isEmpty())
            TxtKckz->clear();
        deselectAll(LstKc, LstKc->count());
        LstKc->setEnabled(false);
        // Every course of the whole school means every teacher.
        if (w.kind() != Kind::SubjectOverview && !w.table().isRecordTable()
            && !w.table().chooses(output::kCourses) && OptQx->isChecked()) {
            // This ties in with OptQx_Click, which ticks every teacher when the whole school is
            // chosen with all courses. Subject overviews, record tables and tables of courses are
            // excepted by the test above.
            OptXzjsfs[0]->setChecked(true);
            ChkQbjs->setChecked(true);
        }
    } else {
        v.mAllCoursesCount = 0;
        LstKc->setEnabled(true);
        // Row 0 is 空课, so the starting choice is row 1; a list with that entry alone gets no
        // selection. What setCurrentRow selects depends on the list's selection mode, and
        // setSelected settles it.
        if (LstKc->count() > 1) {
            LstKc->setCurrentRow(1);
            LstKc->item(1)->setSelected(true);
        }
    }
    w.itemLists().refreshTitle();
    w.Dydcjz();
    w.itemLists().refreshCount();
}

void DykbObjectSelection::ChkQbjshi_Click()
{
    if (ChkQbjshi->isChecked()) {
        // The selection goes first, so that no single rooms stay marked in a list that is locked.
        deselectAll(LstJshi, gRoomCount);
        LstJshi->setEnabled(false);
        Chkddkjshi->setChecked(false);
    } else
        LstJshi->setEnabled(true);
    w.itemLists().refreshTitle();
    w.Dydcjz();
    w.itemLists().refreshCount();
}

// Rebuilds the list in code order. Clearing deletes the entries, so the selection is lost too.
void DykbObjectSelection::fillAllTeachers()
{
    LstJs->clear();
    for (int i = 1; i <= gTeacherCount; ++i)
        LstJs->addItem(NumberZeroPadded(3, i) + gTeacherNames(0, i));
}

// Same order and codes as the first fill, with the names unpadded.
void DykbObjectSelection::fillAllCourses()
{
    LstKc->clear();
    for (int c = 0; c <= gCourseCount - 1; ++c)
        LstKc->addItem(NumberZeroPadded(3, c) + (gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString()));
}

// Narrows the list to the teachers that match the typed text. Each refill replaces the entries, so
// teachers selected before are no longer selected.
void DykbObjectSelection::TxtJskz_Change()
{
    const QString typed = TxtJskz->text();
    // Refused text is removed whether or not the message is wanted. Clearing calls this handler
    // again with empty text, and that inner call refills the list before this one returns.
    if (QuickFindRefused(typed, output::kPrintWindowTeacherFindRules.refusal)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        TxtJskz->clear(); // its change brings every teacher back
        TxtJskz->setFocus();
        return;
    }
    if (typed.isEmpty()) {
        // fillAllTeachers() lists by code, so the order option is set to agree with it.
        OptDmjs->setChecked(true);
        fillAllTeachers();
        return;
    }
    // The entries selected as head teachers are about to be replaced, so the tick would no longer
    // describe the list.
    ChkBzr->setChecked(false);
    LstJs->clear();
    for (int t : QuickFindTeachers(typed, output::kPrintWindowTeacherFindRules))
        LstJs->addItem(NumberZeroPadded(3, t) + gTeacherNames(0, t));
    // The focus stays in the box while a longer name is still possible: at a width of 4, up to
    // three typed characters bring it back.
    if (typed.size() < gTeacherNameWidth)
        TxtJskz->setFocus();
    // A single match is selected at once. With no match the teacher list stays empty, whereas the
    // course list returns to all entries.
    if (LstJs->count() == 1)
        LstJs->item(0)->setSelected(true);
}

void DykbObjectSelection::TxtKckz_Change()
{
    const QString typed = TxtKckz->text();
    if (QuickFindRefused(typed, output::kPrintWindowCourseFindRules.refusal)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入课程序号或名称中的若干个汉字或全角字符！"));
        TxtKckz->clear();
        TxtKckz->setFocus();
        return;
    }
    // Text that trims to nothing counts as empty. It is cleared first, and the inner call then
    // does the filling, so this call returns without filling a second time.
    if (platform::TrimRight(typed).isEmpty()) {
        if (!typed.isEmpty()) {
            TxtKckz->clear(); // its change fills the list
            return;
        }
        fillAllCourses();
        OptDmkc->setChecked(true);
        return;
    }
    LstKc->clear();
    for (int c : QuickFindCourses(typed, output::kPrintWindowCourseFindRules))
        LstKc->addItem(NumberZeroPadded(3, c) + (gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString()));
    // As for teachers: the focus is held until the text is as long as the course name width.
    if (typed.size() < gCourseNameWidth)
        TxtKckz->setFocus();
    if (LstKc->count() == 0)
        TxtKckz->clear(); // nothing found: the whole list again
    else if (LstKc->count() == 1)
        LstKc->item(0)->setSelected(true);
}

// Reorders what the list shows now, which may be just the teachers found, not the whole staff.
void DykbObjectSelection::sortTeachers(bool byName)
{
    // The texts must be copied before clear() deletes the entries.
    const QStringList items = itemsOf(LstJs);
    LstJs->clear();
    LstJs->addItems(byName ? SortItemsByName(items, gTeacherNameWidth) : SortItemsByCode(items));
    // The rebuilt entries are unselected, so the head teachers marked before are gone and the tick
    // goes with them.
    ChkBzr->setChecked(false);
}

void DykbObjectSelection::sortCourses(bool byName)
{
    // Kept as text, because the entry itself is deleted by the clear below.
    const QString current = LstKc->currentItem() ? LstKc->currentItem()->text() : QString();
    const QStringList items = itemsOf(LstKc);
    LstKc->clear();
    LstKc->addItems(byName ? SortItemsByName(items, gCourseNameWidth) : SortItemsByCode(items));
    const QList<QListWidgetItem*> same = LstKc->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !same.isEmpty()) {
        // NoUpdate moves the current row back to the same course without selecting it; the
        // selection is not restored.
        LstKc->setCurrentItem(same.first(), QItemSelectionModel::NoUpdate);
    }
}

// Switches between choosing teachers by code or name (0) and by class and course (1), and resets
// the choices that belong to the way being entered.
void DykbObjectSelection::OptXzjsfs_Click(int index)
{
    // These two rules read the option buttons, not the index, so a caller that runs this handler
    // directly has to set the option first, as startWithEveryTeacher() does.
    Njbjxsyc();
    Kcxsyc();
    ChkBzr->setChecked(false);
    const bool advanced = gInterfaceLevel == 1;
    if (index == 1) {
        FraJs->hide();
        // The class-and-course way starts from the whole school with "全部" courses unticked, so
        // that courses are picked one by one.
        Chkddkbj->setChecked(false);
        OptQx->setChecked(true);
        ChkQbkc->setChecked(false);
        ChkBzr->hide();
        if (advanced)
            CmdYdjsk->show();
        return;
    }
    FraJs->show();
    Chkddkjs->setChecked(false);
    // The period frame is brought up at the advanced level for tables that choose neither teachers
    // nor rooms and are not teacher or room overview kinds. For the others it is left as it
    // stands.
    if (advanced
        && !(w.table().chooses(output::kTeachers) || w.table().chooses(output::kRooms)
            || w.kind() == Kind::Teacher || w.kind() == Kind::TeacherOverview
            || w.kind() == Kind::RoomOverview))
        w.dayPeriods().showPeriodFrame(true);
    // The name way starts with all teachers, the state in which the list is locked.
    ChkQbjs->setChecked(true);
    ChkBzr->show();
    CmdYdjsk->hide();
}

void DykbObjectSelection::ChkBzr_Click()
{
    // Unticking leaves the selected teachers as they are.
    if (!ChkBzr->isChecked())
        return;
    OptXzjsfs[0]->setChecked(true);
    // With a filter on, head teachers outside it would be missing from the list and could not be
    // selected.
    if (!TxtJskz->text().isEmpty())
        TxtJskz->clear();
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }))
            continue;
        for (int c = 1; c <= gClassesPerGrade(g); ++c) {
            if (!gHeadTeacher.inBounds({ g, c }))
                continue;
            const int head = gHeadTeacher(g, c);
            // Rows are matched by the code in front, since the list may be sorted by name: "007…"
            // reads as 7. Codes start at 1, so a class whose head teacher is 0 selects nobody.
            // Selections already made are kept.
            for (int i = 0; i < std::min(gTeacherCount, LstJs->count()); ++i)
                if (LstJs->item(i)->text().left(3).toInt() == head)
                    LstJs->item(i)->setSelected(true);
        }
    }
    // Opened here because ChkQbjs_Click, which normally does it, returns at once while events are
    // off.
    LstJs->setEnabled(true);
    // The earlier value is put back rather than true, so a caller that had events off keeps them
    // off.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    ChkQbjs->setChecked(false);
    Chkddkjs->setChecked(false);
    gUserEventsEnabled = was;
}

// Turns a choice by class and course into marked entries of the teacher list, where single
// teachers can then be added or taken out.
void DykbObjectSelection::CmdYdjsk_Click()
{
    output::PrintViewState& v = w.view();
    // Worked out first, while the class and course choices still stand; the steps below switch the
    // way of choosing and change the ticks it is read from.
    v.mMovedTeacherCodes = output::HBxjsjh(w.options(), v);
    const QStringList codes = PackedItems(v.mMovedTeacherCodes, 3);
    OptXzjsfs[0]->setChecked(true);
    ChkQbjs->setChecked(false);
    FraNjbj->hide();
    FraKc->hide();
    FraJs->show();
    LstJs->setEnabled(true);
    // This just adds marks to the teachers found; it does not take the mark from others.
    for (int i = 0; i < LstJs->count(); ++i)
        if (codes.contains(LstJs->item(i)->text().left(3)))
            LstJs->item(i)->setSelected(true);
}

// Makes the selection equal to the given codes: matching entries are selected, the others
// deselected, and empty codes deselect everything. The width must be that of the list's code, 4
// for classes and 3 for teachers and rooms.
void DykbObjectSelection::selectCodes(QListWidget* list, const QString& codes, int width)
{
    const QStringList chosen = PackedItems(codes, width);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(!chosen.isEmpty() && chosen.contains(list->item(i)->text().left(width)));
}

// Ticking selects the classes touched by long-term or temporary changes; unticking clears the
// whole class selection, including classes picked by hand.
void DykbObjectSelection::Chkddkbj_Click()
{
    if (!Chkddkbj->isChecked()) {
        deselectAll(LstBj, LstBj->count());
        return;
    }
    QString codes;
    if (w.itemLists().longTerm()) {
        // Works on the shared list itself, so the duplicates are gone for its other readers as
        // well.
        RemoveDuplicatePackedCodes(gChangedClassList, 4);
        codes = gChangedClassList;
    } else
        codes = output::classesWithTemporaryChanges();
    // With events off, OptBj_Click does not add the first class to the selection and LstBj_Click
    // does not take this tick away again. The class list therefore has to be enabled by hand.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    selectCodes(LstBj, codes, 4);
    OptBj->setChecked(true);
    LstBj->setEnabled(true);
    gUserEventsEnabled = was;
}

void DykbObjectSelection::Chkddkjs_Click()
{
    if (!Chkddkjs->isChecked()) {
        deselectAll(LstJs, LstJs->count());
        return;
    }
    QString codes;
    if (w.itemLists().longTerm()) {
        RemoveDuplicatePackedCodes(gChangedTeacherList, 3);
        codes = gChangedTeacherList;
    } else
        codes = output::teachersWithTemporaryChanges();
    // Marked before "全部" is unticked: ChkQbjs_Click then opens the list and leaves the marks
    // alone.
    selectCodes(LstJs, codes, 3);
    ChkQbjs->setChecked(false);
    ChkBzr->setChecked(false);
}

// The same steps for rooms, with room codes of three digits.
void DykbObjectSelection::Chkddkjshi_Click()
{
    if (!Chkddkjshi->isChecked()) {
        deselectAll(LstJshi, LstJshi->count());
        return;
    }
    QString codes;
    if (w.itemLists().longTerm()) {
        RemoveDuplicatePackedCodes(gChangedRoomList, 3);
        codes = gChangedRoomList;
    } else
        codes = output::roomsWithTemporaryChanges();
    selectCodes(LstJshi, codes, 3);
    ChkQbjshi->setChecked(false);
}

// Empties and locks both lists, for the scopes that need neither single grades nor single classes:
// the whole school or a stage.
void DykbObjectSelection::Njbjbxjz()
{
    deselectAll(LstNj, LstNj->count());
    LstNj->setEnabled(false);
    deselectAll(LstBj, LstBj->count());
    LstBj->setEnabled(false);
}

void DykbObjectSelection::OptQx_Click()
{
    Njbjbxjz();
    // A table of courses keeps the classes of the last changes and its teachers as they are.
    if (!w.table().chooses(output::kCourses)) {
        Chkddkbj->setChecked(false);
        // The counterpart of the rule in ChkQbkc_Click: whichever of the two is chosen last, whole
        // school with all courses leads to all teachers.
        if (OptQx->isChecked() && ChkQbkc->isChecked())
            ChkQbjs->setChecked(true);
    }
    w.itemLists().refreshSelection();
}

void DykbObjectSelection::OptFw_Click()
{
    Njbjbxjz();
    Chkddkbj->setChecked(false);
    w.itemLists().refreshSelection();
}

// Grades and classes exclude each other, so the class list is emptied and locked as the grade list
// opens.
void DykbObjectSelection::OptNj_Click()
{
    deselectAll(LstBj, LstBj->count());
    LstBj->setEnabled(false);
    LstNj->setEnabled(true);
    if (LstNj->count() > 0) {
        // NoUpdate moves the current row without touching the selection; the next line selects the
        // first grade, so the scope does not start empty.
        LstNj->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        LstNj->item(0)->setSelected(true);
    }
    Chkddkbj->setChecked(false);
    w.itemLists().refreshSelection();
}

void DykbObjectSelection::LstNj_Click()
{
    w.itemLists().refreshSelection();
}

void DykbObjectSelection::OptBj_Click()
{
    // Chkddkbj_Click chooses this option with events off; otherwise the first class would join the
    // classes it has just marked.
    if (!gUserEventsEnabled)
        return;
    deselectAll(LstNj, LstNj->count());
    LstNj->setEnabled(false);
    LstBj->setEnabled(true);
    if (LstBj->count() > 0) {
        LstBj->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        LstBj->item(0)->setSelected(true);
    }
    w.itemLists().refreshSelection();
}

// A choice made by hand no longer stands for the classes of the last changes, so their tick is
// removed before the count is refreshed.
void DykbObjectSelection::LstBj_Click()
{
    if (!gUserEventsEnabled)
        return;
    w.itemLists().refreshTitle();
    w.Dydcjz();
    Chkddkbj->setChecked(false);
    w.itemLists().refreshCount();
}

// Starts the course frame anew in code order: a table of courses begins with all of them, another
// table with course 001 alone.
void DykbObjectSelection::Xskck()
{
    Kcxsyc();
    fillAllCourses();
    if (w.table().chooses(output::kCourses))
        ChkQbkc->setChecked(true);
    else {
        for (int i = 0; i < LstKc->count(); ++i)
            LstKc->item(i)->setSelected(i == 1);
    }
    ChkQbkc->setEnabled(true);
    OptDmkc->setChecked(true);
}

// Sets the page to the whole school without teacher or room frames, and empties the preview, whose
// table belongs to the former choice.
void DykbObjectSelection::OptXxzb()
{
    Chkddkbj->setChecked(false);
    LstNj->setEnabled(false);
    OptQx->setChecked(true);
    Cgzyx();
    w.attachments().showCellTeacherAndRoomBoxes();
    FraJs->hide();
    FraJshi->hide();
    w.richTextBoxZb()->clear();
}

void DykbObjectSelection::enableChangedBoxes(bool enabled)
{
    Chkddkbj->setEnabled(enabled);
    Chkddkjs->setEnabled(enabled);
    Chkddkjshi->setEnabled(enabled);
}

// The boxes for changed objects need both conditions: with byClass true and changedClasses false,
// single classes can be chosen but the boxes stay locked.
void DykbObjectSelection::enableClassChoice(bool byClass, bool changedClasses)
{
    OptBj->setEnabled(byClass);
    enableChangedBoxes(byClass && changedClasses);
}

// Makes each grid cell as wide as the longest name plus two characters: a name width of 4 gives 6
// × 200 = 1200 twips. The course list's line height serves all three lists.
void DykbObjectSelection::namesInColumns()
{
    const int lineHeight = LstKc->fontMetrics().height() + 2;
    LstKc->setGridSize(QSize(windows::twipsToPixels((gCourseNameWidth + 2) * 200), lineHeight));
    LstJs->setGridSize(QSize(windows::twipsToPixels((gTeacherNameWidth + 2) * 200), lineHeight));
    LstJshi->setGridSize(QSize(windows::twipsToPixels((gRoomNameWidth + 2) * 200), lineHeight));
}

void DykbObjectSelection::chooseWholeSchool()
{
    OptQx->setChecked(true);
}

void DykbObjectSelection::chooseTeachersBy(bool classAndCourse)
{
    OptXzjsfs[classAndCourse ? 1 : 0]->setChecked(true);
}

void DykbObjectSelection::offerTeachersByClass()
{
    OptXzjsfs[1]->setEnabled(true);
}

// With the mode frame shown, the way by code or name is taken in either case; byCodeOrName matters
// just when the frame is hidden, where false leaves the current way unchanged.
void DykbObjectSelection::offerTeacherChoice(bool modeFrame, bool byCodeOrName)
{
    if (modeFrame) {
        FraXzjsfs->show();
        clickOption(OptXzjsfs[0]);
        ChkQbkc->setEnabled(true);
    } else {
        FraXzjsfs->hide();
        if (byCodeOrName)
            clickOption(OptXzjsfs[0]);
    }
}

void DykbObjectSelection::startTimetables()
{
    Chkddkbj->setChecked(false);
    FraJs->hide();
}

void DykbObjectSelection::withoutCourses()
{
    ChkQbkc->setChecked(false);
    ChkQbkc->setEnabled(false);
}

// Teacher kinds start by class and course, with the teacher list hidden. For kinds of neither
// teachers nor rooms, the teacher and room frames are left as they are, so the caller hides them
// where needed.
void DykbObjectSelection::showForKind(output::TimetableKind kind, bool advanced)
{
    if (kind == Kind::Teacher || kind == Kind::TeacherOverview) {
        OptXzjsfs[1]->setChecked(true);
        FraXzjsfs->show();
        CmdYdjsk->setVisible(advanced);
        ChkQbkc->setEnabled(true);
        if (LstKc->count() > 1)
            LstKc->item(1)->setSelected(true);
        FraJs->hide();
        FraJshi->hide();
    } else {
        FraXzjsfs->hide();
        // Outside the teacher kinds, "全部" courses can be used for the subject overview alone.
        ChkQbkc->setEnabled(kind == Kind::SubjectOverview);
    }
    if (kind == Kind::Room || kind == Kind::RoomOverview) {
        FraJs->hide();
        FraJshi->show();
    }
}

// The query's course flag is not applied here: the course frame follows Kcxsyc(), which asks the
// record filters.
void DykbObjectSelection::showForQuery(const output::RecordQueryFrames& frames)
{
    FraNjbj->setVisible(frames.classes);
    FraJs->setVisible(frames.teachers);
    FraJshi->setVisible(frames.rooms);
}

void DykbObjectSelection::showClassFrame(bool shown)
{
    FraNjbj->setVisible(shown);
}

void DykbObjectSelection::presetForQuery(const output::RecordQueryFrames& frames)
{
    if (frames.courses)
        ChkQbkc->setChecked(true);
    if (frames.teachers) {
        ChkQbjs->setChecked(true);
        // The columns come from the list's width at this moment, so the list should have its size
        // before this runs.
        listInColumns(LstJs, gTeacherNameWidth);
    }
    if (frames.rooms) {
        ChkQbjshi->setChecked(true);
        if (gRoomCount > 0)
            listInColumns(LstJshi, gRoomNameWidth);
    }
}

void DykbObjectSelection::chooseAllRooms()
{
    ChkQbjshi->setChecked(true);
}

void DykbObjectSelection::placeSelectionWay(QVBoxLayout* column)
{
    addToColumn(column, FraXzjsfs);
}

void DykbObjectSelection::placeListsInContents(QHBoxLayout* columns)
{
    // The numbers share the width among the frames that are visible. With classes and courses
    // alone the split is 3 to 2, about 600 and 400 of 1000 px.
    columns->addWidget(FraNjbj, 3);
    columns->addWidget(FraKc, 2);
    columns->addWidget(FraJs, 3);
    columns->addWidget(FraJshi, 2);
}

void DykbObjectSelection::hideTeacherAndRoomFrames()
{
    FraJs->hide();
    FraJshi->hide();
}

void DykbObjectSelection::layOutForLevel(bool advanced)
{
    Chkddkbj->setVisible(advanced);
    CmdYdjsk->setVisible(advanced);
}

// Copies the page into the state that the output code works from, options and lists alike, and
// changes no control. A control added to this page has to be copied here too.
void DykbObjectSelection::readInto(output::PrintWindowState& s) const
{
    snapshotList(s.LstNj, LstNj);
    snapshotList(s.LstBj, LstBj);
    snapshotList(s.LstKc, LstKc);
    snapshotList(s.LstJs, LstJs);
    snapshotList(s.LstJshi, LstJshi);
    s.OptQx = OptQx->isChecked() ? 1 : 0;
    s.OptFw2 = OptFw2->isChecked() ? 1 : 0;
    s.OptFw3 = OptFw3->isChecked() ? 1 : 0;
    s.OptNj = OptNj->isChecked() ? 1 : 0;
    s.OptBj = OptBj->isChecked() ? 1 : 0;
    s.OptXzjsfs = chosenOption(OptXzjsfs);
    snapshotCheck(s.ChkQbjs, ChkQbjs);
    snapshotCheck(s.ChkQbjshi, ChkQbjshi);
    snapshotCheck(s.ChkQbkc, ChkQbkc);
    snapshotCheck(s.ChkBzr, ChkBzr);
    snapshotCheck(s.Chkddkbj, Chkddkbj);
    snapshotCheck(s.Chkddkjs, Chkddkjs);
    snapshotCheck(s.Chkddkjshi, Chkddkjshi);
    s.TxtJskz = TxtJskz->text();
    s.TxtKckz = TxtKckz->text();
}

void DykbObjectSelection::clickWholeSchool()
{
    clickOption(OptQx);
}

// Run this on each change of item: the width limit for record tables stays on the frames until a
// call with records false lifts it.
void DykbObjectSelection::fitForItem(bool records, bool teachers, bool rooms)
{
    // 3683 twips for the record tables' narrow frames; no limit for the others.
    for (QWidget* frame : { static_cast<QWidget*>(FraJs), static_cast<QWidget*>(FraJshi) })
        frame->setMaximumWidth(records ? windows::twipsToPixels(3683) : QWIDGETSIZE_MAX);
    // A name list runs down in columns as wide as a code and the longest name (the width + 2 characters).
    const auto columnsByName = [](QListWidget* list, int nameWidth) {
        list->setGridSize(
            QSize(windows::twipsToPixels((nameWidth + 2) * 200), list->fontMetrics().height() + 2));
    };
    if (records || teachers)
        columnsByName(LstJs, gTeacherNameWidth);
    if ((records || rooms) && gRoomCount > 0)
        columnsByName(LstJshi, gRoomNameWidth);
}

void DykbObjectSelection::startRecordTable()
{
    ChkQbkc->setEnabled(true);
    Chkddkbj->setChecked(false);
}

// With courses, the course list is refilled and all are chosen where the table asks for them;
// without, the grade list is locked and the stage options are enabled by school type.
void DykbObjectSelection::startGradeTable(bool courses)
{
    if (!courses)
        LstNj->setEnabled(false);
    clickOption(OptQx);
    if (courses)
        Xskck();
    else
        Cgzyx();
}

void DykbObjectSelection::offerAllRooms()
{
    FraJshi->show();
    ChkQbjshi->setChecked(true);
}

// Follows the way already chosen instead of setting one, and brings its frames to their starting
// state.
void DykbObjectSelection::showTeachersByMode()
{
    if (OptXzjsfs[0]->isChecked()) {
        FraJs->show();
        Chkddkjs->setChecked(false);
        ChkQbjs->setChecked(true);
    } else {
        FraJs->hide();
        Chkddkbj->setChecked(false);
        clickOption(OptQx);
    }
}

void DykbObjectSelection::showEveryTeacher(bool modeFrame)
{
    FraJs->show();
    FraXzjsfs->setVisible(modeFrame);
    clickOption(OptXzjsfs[0]);
    ChkQbkc->setEnabled(true);
    ChkQbkc->setChecked(true);
}

// Setting a tick that is already set sends no signal, so the handlers are called outright to run
// in either case. The option comes before its handler, which reads it. ChkQbjs_Click still returns
// early while events are off.
void DykbObjectSelection::startWithEveryTeacher()
{
    OptXzjsfs[0]->setChecked(true);
    OptXzjsfs_Click(0);
    ChkQbjs->setChecked(true);
    ChkQbjs_Click();
}

bool DykbObjectSelection::byClassAndCourseChosen() const
{
    return OptXzjsfs[1]->isChecked();
}

// As above, but starting from the courses: ChkQbkc_Click goes on to tick all teachers when the
// whole school is chosen and the table allows it.
void DykbObjectSelection::startFromEveryCourse()
{
    OptXzjsfs[0]->setChecked(true);
    OptXzjsfs_Click(0);
    ChkQbkc->setChecked(true);
    ChkQbkc_Click();
}

void DykbObjectSelection::startClassTimetables()
{
    OptQx->setEnabled(true);
    Cgzyx();
    OptQx->setChecked(true);
    OptNj->setEnabled(true);
    FraJs->hide();
    FraJshi->hide();
}

void DykbObjectSelection::chooseAllTeachers()
{
    ChkQbjs->setChecked(true);
}

// Unticks the box that fits the kind. Subject and school overviews have none here, so nothing
// changes for them.
void DykbObjectSelection::clearChanged(output::TimetableKind kind)
{
    if (kind == Kind::Class)
        Chkddkbj->setChecked(false);
    else if (kind == Kind::Teacher || kind == Kind::TeacherOverview)
        Chkddkjs->setChecked(false);
    else if (kind == Kind::Room || kind == Kind::RoomOverview)
        Chkddkjshi->setChecked(false);
}

bool DykbObjectSelection::severalChosen(output::TimetableKind kind) const
{
    // Kinds other than Teacher and Room are counted by the class list, overviews included.
    const QListWidget* list = kind == Kind::Teacher ? LstJs : (kind == Kind::Room ? LstJshi : LstBj);
    return selectedAmong(list, list->count()) > 1;
}

void DykbObjectSelection::clearClassChoice()
{
    OptBj->setChecked(false);
    Chkddkbj->setChecked(false);
}

// Replaces "全部" by the first teacher. Events are off for the untick alone, so ChkQbjs_Click does
// not move the focus to the quick find; the selection follows with the earlier setting back.
void DykbObjectSelection::startWithFirstTeacher()
{
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    ChkQbjs->setChecked(false);
    gUserEventsEnabled = was;
    if (LstJs->count() > 0)
        LstJs->item(0)->setSelected(true);
}

void DykbObjectSelection::enableTeacherFrame()
{
    FraJs->setEnabled(true);
}

void DykbObjectSelection::startSubjectOverview()
{
    // A course the user has already marked is kept; course 001 is the fallback when none is.
    if (selectedAmong(LstKc, LstKc->count()) == 0 && LstKc->count() > 1)
        LstKc->item(1)->setSelected(true);
    ChkQbkc->setChecked(false);
    OptDmkc->setChecked(true);
    startClassTimetables();
    OptBj->setChecked(false);
}
