// The scheduling window's forced change of one lesson and its school-wide exchanges.
#include "adjust/gui/FrmKb_forced.h"

#include "adjust/KbCells.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_click.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/FrmRl.h"
#include "adjust/gui/KbHost.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/ForcedChange.h"
#include "schedule/RecordReplay.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <vector>

using namespace Module1;
using adjust::CellPair;
using adjust::WholeSchoolCell;

namespace {

// The look of the whole-school view and of the chosen cells (0x00BBGGRR).
constexpr int kGrey = adjust::colour::LightGrey; // the 3-D light colour of a plain period
// The lowest byte is red: blue 0x00, green 0x80 and red 0xFF make orange.
constexpr int kOrange = 0x0080FF; // a whole-school unified lesson
constexpr int kRed = 0x0000FF; // a grade or class unified lesson
constexpr int kYellow = adjust::colour::Yellow; // A, or the first chosen cell
// Blue 0xFF, green 0x80 and red 0x80 give a light purple.
constexpr int kPurple = 0xFF8080; // B, or the second chosen cell

// This text is also compared with the title of grid 0, to tell whether the whole-school view
// already stands there.
const QString kWholeSchoolTitle = QStringLiteral("全校所有班级课表");
const QString kPairMode = QStringLiteral("强行全校被选2节对调");
const QString kUnifiedNote
    = QStringLiteral("　　橙色是全校统一课，红色表示部分班级是年级或班级统一课，它们都可以参与交换。");

QString courseName(int course)
{
    return gCourseNames.inBounds({ course }) ? gCourseNames[course] : QString();
}

QString dayMark(int day)
{
    return gDayLabels.inBounds({ 0, day }) ? gDayLabels(0, day) : QString();
}

// The model an exchange changes, kept to be put back when its files cannot be saved.
struct ExchangedModel {
    // The member initialisers take the copies at construction, so an object of this type must be
    // made before ExchangeCells runs; made later, it would keep the exchanged state.
    decltype(gModel.gClassTimetable) classes = gClassTimetable;
    decltype(gModel.gUnifiedLessons) unified = gUnifiedLessons;
    void putBack() const
    {
        // Only the model in memory is restored. The grid still shows the exchange, which is why
        // both callers ask for a reload straight afterwards.
        gClassTimetable = classes;
        gUnifiedLessons = unified;
    }
};

// The sentence of the exchange's report on the teacher periods blocked with "不排" that moved with it.
QString blocksMovedText(int moved)
{
    // With nothing moved the result is an empty string, so the report can append it without a
    // test.
    return moved > 0 ? QStringLiteral("用“不排”指定的") + QString::number(moved)
            + QStringLiteral("个教师不排节次也随着对调。")
                     : QString();
}

} // namespace

KbForcedCommands::KbForcedCommands(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
}

void KbForcedCommands::connectEntries()
{
    // Four menu commands and two routes for clicks on the class grid enter this part here. The
    // lambdas capture this, so the object must outlive the commands and routes that hold them.
    w.commands().setCommand(QStringLiteral("MnuQxgk"), [this] { MnuQxgk_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQxtk"), [this] { MnuQxtk_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQxjhjc"), [this] { MnuQxjhjc_Click(); });
    w.commands().setCommand(QStringLiteral("MnuQxjhxq"), [this] { MnuQxjhxq_Click(); });
    w.click().routes.forcedChange = [this] { forcedChangeClick(); };
    w.click().routes.forcedPairExchange = [this] { pairExchangeClick(); };
}

// Refills the teacher and course boxes so that they offer every teacher and course instead of
// those of the class shown. `firstCourse` is the complete first item, code included, and must
// start with "000" like the other items' three-digit codes.
void KbForcedCommands::fillForcedBoxes(const QString& firstCourse)
{
    w.teacherBox().listEveryTeacherAndNone();
    KbBoxesBand& boxes = w.boxes();
    // The flag is saved and put back, not simply set to 1, so a caller that had already switched
    // user events off finds them still off.
    const int events = gUserEventsEnabled;
    gUserEventsEnabled = 0;
    boxes.clearList(schedule::ListBox::LstKc);
    // The name in `firstCourse` is two characters long and is padded with full-width spaces to the
    // course name width: a width of 4 adds two. The maximum keeps a width below 2 from giving a
    // negative length.
    boxes.addListItem(
        schedule::ListBox::LstKc, firstCourse + QString(std::max(0, gCourseNameWidth - 2), QChar(0x3000)));
    // Code 0 is already in the box as the first item. With a gCourseCount of 30 the loop adds
    // "001" to "029".
    for (int c = 1; c <= gCourseCount - 1; ++c)
        boxes.addListItem(schedule::ListBox::LstKc, NumberZeroPadded(3, c) + courseName(c));
    gUserEventsEnabled = events;
}

// ---- The forced change of one lesson ---------------------------------------------------------------------

void KbForcedCommands::MnuQxgk_Click()
{
    // Starts the forced change state. The method itself changes no lesson: it checks that a class
    // is shown and selected, fills the boxes, and leaves the change to forcedChangeClick.
    w.commands().Cxdkjz();
    w.teacherBox().enableTeacherFrame(true);
    // An empty title on grid 0 is taken to mean that no class timetable is shown, so there would
    // be no cell to choose.
    if (w.grids().title(0)->text().isEmpty()) {
        ShowInfo(QStringLiteral("在“班级”框的某班级上单击，调出班表，然后再按本按钮或单击本菜单。"));
        return;
    }
    if (!AskYesNo(QStringLiteral(
            "　　注意：本功能不受本软件的排课条件和用户给定的排课数据的限制强行修改已排好的班级课表（教师课表"
            "和"
            "教室课表也随着被强行修改），强行修改后可能出现课表冲突（即班级课表和教师、教室课表不一致）的现象"
            "。"
            "按“检查”按钮进入“检查课表”模块，“检查项目”框选择“(25)班级课表和教师、教室课表不一致的班级”。\r\n"
            "　　如果需要根据本软件的排课条件和用户给定的排课数据调课，请改用调课功能。\r\n"
            "　　使用本强行改课功能吗？")))
        return;
    if (w.boxes().currentItemText(schedule::ListBox::LstBj).isEmpty()) {
        ShowInfo(QStringLiteral("请在班级框中选择需排班级"));
        return;
    }
    if (w.grids().title(0)->text().isEmpty())
        return;
    // The mode changes only after the last refusal, so a user who answers no or has no class
    // selected stays in the mode he was in.
    gOperationMode = QStringLiteral("强行改课");
    w.commands().setStateLabels(gOperationMode, QStringLiteral("强行改课"));
    w.boxes().tipGivesWayToGrids();
    w.grids().grid(0)->setEnabled(true);
    // A temporary change is made for the dates of the calendar shown beside the window.
    if (w.boxes().layerBoxIndex() == 1)
        platform::Forms::show<FrmRl>();
    // Choosing the first item hands course 0 to the change, which stands for an empty period.
    fillForcedBoxes(QStringLiteral("000空课"));
    w.boxes().Xsts(QStringLiteral(
        "　　在“期限”框选择“长期”或“临时”，若是临时再选择日期范围，在“课程”框选择强行改课后的课程，在“教师”"
        "框选择强行改课后的教师，在淡灰色班表上选某节。在班级框单击某班级就退出强行改课状态。"));
}

// Gives the hint for a temporary change in two stages: first how to choose the dates on the
// calendar, then, once a range is set, how to choose course, teacher and period.
QString KbForcedCommands::temporaryHint(bool rangeChosen)
{
    if (!rangeChosen)
        return QStringLiteral("　　强行修改临时课表的方法：在日历上选择开始日期和结束日期，按“确定”按钮，则显"
                              "示本班在被选日期范围"
                              "内的临时课表，再在“课程”框选择强行改课后的课程，在“教师”框选择强行改课后的教师"
                              "，在淡灰色班表上选某"
                              "节。");
    return QStringLiteral(
        "　　在“课程”框选择强行改课后的课程，在“教师”框选择强行改课后的教师，在淡灰色班表上选某节，则在被选"
        "日期范围内临时改课。在班级框单击其他班级可以继续对该班强行改课；在“期限”框选择“长期”后在班级框单击某"
        "班级就退出强行改课状态。");
}

void KbForcedCommands::showTemporaryClass()
{
    // The temporary layer follows the records, the forced changes recorded in this state included.
    schedule::ApplyTemporaryChangeRecords(w.store());
    // Both sets of records are applied before the drawing calls below, so that the class is drawn
    // from the renewed layer.
    schedule::ApplySubstitutionRecords(w.store());
    w.Ckbb();
    w.grids().Qbkbxs();
    w.grids().grid(0)->setEnabled(true);
    w.grids().Xsk00(0, adjust::colour::White, 0, QStringLiteral("临"));
    w.boxes().enableClassBox(true);
    w.boxes().Xsts(temporaryHint(true));
}

// Changes one period of the class shown to the course, teacher and room now chosen. Each missing
// choice ends the click with its own message before anything is written; then the old lesson is
// put into the undo record and Xg makes the change.
void KbForcedCommands::forcedChangeClick()
{
    if (w.boxes().currentItemText(schedule::ListBox::LstBj).isEmpty()) {
        ShowError(QStringLiteral("请在班级框中选择需改班级"));
        return;
    }
    if (w.boxes().currentItemText(schedule::ListBox::LstKc).isEmpty()) {
        ShowError(QStringLiteral("请在课程框中选择改后课程"));
        return;
    }
    // Exactly one teacher must be selected, because HJsh below yields a single teacher number for
    // the change.
    const int chosenTeachers = w.teacherBox().selectedTeacherCount();
    if (chosenTeachers == 0) {
        ShowError(QStringLiteral("请在教师框中选择任课教师"));
        return;
    }
    if (chosenTeachers >= 2) {
        ShowError(QStringLiteral("只能选一位教师！重选！"));
        return;
    }
    platform::TimetableGrid* grid = w.grids().grid(0);
    adjust::DayPeriod at;
    // The period is read from the grid's current cell, so the clicked cell must already be current
    // when this route runs.
    if (!adjust::DayPeriodOf(grid->row(), grid->col(), at) || at.day < 0) {
        ShowError(QStringLiteral("请在班表（淡灰色）上选择需改节次"));
        return;
    }
    int g = 0, c = 0;
    // The class changed is the one grid 0 shows. The class box is only tested above for having a
    // current item.
    w.grids().gridClass(0, g, c);
    if (g <= 0 || c <= 0 || !gClassTimetable.inBounds({ 2, at.day, at.period, g, c }))
        return;
    // DecodeClassCell and Xg are not passed a layer, so the layer has to be set before them: 2 for
    // a temporary change, 1 otherwise.
    gTimetableLayer = w.boxes().HCqls() == 2 ? 2 : 1;
    int oldCourse = 0, oldTeacher = 0, oldRoom = 0;
    // The old lesson must be decoded before Xg overwrites the cell. The undo record and the
    // joint-teaching notice both need it.
    DecodeClassCell(g, c, at.day, at.period, oldCourse, oldTeacher, oldRoom, m_session.mCellKind);
    const int course = w.courseBox().HKch(), teacher = w.boxes().HJsh(), room = w.boxes().HJshih();

    const QString before = m_session.mUnsavedChange;
    // The undo record has fixed widths: grade, class, day and period take two digits each, the old
    // course, teacher and room three each, then "0" and the text colour in decimal. Grade 1, class
    // 3, day 2, period 4, course 5, teacher 12, room 0 and colour 0 give "0103020400501200000".
    // Whatever reads the record depends on these positions.
    m_session.mUnsavedChange = NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + NumberZeroPadded(2, at.day)
        + NumberZeroPadded(2, at.period) + NumberZeroPadded(3, oldCourse) + NumberZeroPadded(3, oldTeacher)
        + NumberZeroPadded(3, oldRoom) + QStringLiteral("0") + QString::number(grid->cellForeColor());
    if (!schedule::Xg(w.store(), g, c, at.day, at.period, course, teacher, room)) {
        // Declined or not recorded: nothing changed, and the undo keeps what it would take back before.
        m_session.mUnsavedChange = before;
        return;
    }
    if (gJointTeachingCount > 0) {
        // The joint teacher is looked up by the old course, since the cell now holds the new one.
        // The notice only informs; nothing is changed for that teacher here.
        if (const int joint = schedule::TimetableStore::jointTeacher(g, c, oldCourse); joint > 0)
            ShowInfo(QStringLiteral("有合教教师")
                + (gTeacherNames.inBounds({ 0, joint }) ? platform::TrimRight(gTeacherNames(0, joint))
                                                        : QString())
                + QStringLiteral("，该教师的同节没有强行改课，如果需要强行改课，请继续用“强行改课”功能。"));
    }
    // The entry is reworded only after Xg has succeeded, so its wording matches the record now in
    // mUnsavedChange.
    QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
    undo->setText(QStringLiteral("撤消强行改课"));
    undo->setIconText(QStringLiteral("撤改"));
    undo->setToolTip(QStringLiteral("撤消强行改课操作"));
    w.commands().setEntryOn(undo, true);
    w.commands().hideSwapUndoEntries();
    w.boxes().Xsts(
        QStringLiteral("　　已完成本次强行改课。可以再选择课程、教师、节次进行下次强行改课，也可以在"
                       "“班级”框选择某班级退出强行改课状态。"));
    m_session.mChangedWhileOpen = 1;
}

// ---- The whole-school view -------------------------------------------------------------------------------

void KbForcedCommands::Bjkbdw(int weekday, int period)
{
    const adjust::CellAddress a = adjust::CellOf(weekday, period);
    w.grids().setClassGridCurrentCell(a.row, a.col);
}

// Positions beyond the grid's rows or columns are skipped silently, so callers may walk the whole
// week even when the grid shows fewer periods or days.
void KbForcedCommands::paintCell(int weekday, int period, int back)
{
    const adjust::CellAddress a = adjust::CellOf(weekday, period);
    platform::TimetableGrid* grid = w.grids().grid(0);
    if (a.row < grid->rows() && a.col < grid->cols())
        grid->setCellBackColor(a.row, a.col, back);
}

void KbForcedCommands::Xstykxqjcjh()
{
    // Rebuilds mView from mUnifiedPositions and paints it on grid 0. mUnifiedPositions must be
    // current before the call. The line painting of exchangeEveryDay and the marks of
    // pairExchangeClick read mView afterwards.
    const adjust::ExchangeWeek week = adjust::WholeWeekOf(m_session);
    mView = adjust::WholeSchoolViewOf(mUnifiedPositions);
    m_session.clearCellMarks(0);
    if (w.grids().title(0)->text() != kWholeSchoolTitle)
        w.grids().setGridTitle(0, KbGridArea::GridTitle::text(kWholeSchoolTitle));
    // The unified lessons are painted again also under a title that already reads so: an exchange on the
    // same view must show where they are now.
    for (int d = week.firstDay; d <= week.lastDay; ++d)
        for (int p = 1; p <= week.periods; ++p) {
            const adjust::WholeSchoolCellView& cell = mView[size_t(d)][size_t(p)];
            const int back = cell.kind == WholeSchoolCell::WholeSchool ? kOrange
                : cell.kind == WholeSchoolCell::GradeOrClass           ? kRed
                                                                       : kGrey;
            // A grey cell is written with an empty text, which removes the lesson left there by
            // the class shown before.
            w.grids().Xsk(
                0, d, p, back, 0, cell.kind == WholeSchoolCell::Grey ? QString() : courseName(cell.course));
        }
    // The weekday headers lose the marks of the class shown before.
    platform::TimetableGrid* grid = w.grids().grid(0);
    // Period 0 addresses the header cell of a weekday.
    for (int d = week.firstDay; d <= week.lastDay; ++d)
        if (const adjust::CellAddress a = adjust::CellOf(d, 0); a.row < grid->rows() && a.col < grid->cols())
            grid->setCellBackColor(a.row, a.col, adjust::colour::LightGreen);
    w.grids().title(0)->show();
    grid->show();
}

// ---- Exchange of two periods of every day or of two weekdays ---------------------------------------------

void KbForcedCommands::MnuQxjhjc_Click()
{
    // With false, A and B are periods, exchanged on each day of the week.
    exchangeEveryDay(false);
}

void KbForcedCommands::MnuQxjhxq_Click()
{
    // With true, A and B are weekdays, exchanged period by period.
    exchangeEveryDay(true);
}

// Asks for A or, with `second`, for B, and returns the accepted number or 0 when the user ends the
// dialog. `taken` is the answer already given for A, and 0 while A itself is asked.
int KbForcedCommands::askNumber(bool weekdays, bool second, int taken)
{
    const adjust::ExchangeWeek week = adjust::WholeWeekOf(m_session);
    // Weekdays run from the first to the last day of the whole week, periods from 1 to the number
    // per day. The same limits appear in the question and judge the answer.
    const int low = weekdays ? week.firstDay : 1, high = weekdays ? week.lastDay : week.periods;
    const QString range = weekdays ? QString::number(low) + QStringLiteral("~") + QString::number(high)
                                   : QStringLiteral("1~") + QString::number(high);
    QString question;
    if (!weekdays)
        question = QStringLiteral("　　您要求交换全校所有班级每天第A节和第B节的课表，")
            + (second ? u'B' : u'A') + QStringLiteral("是第几节（") + range + QStringLiteral("）？");
    else
        question
            = (second ? QStringLiteral("　　您要求交换全校所有班级星期A和星期B每节的课表，B是星期几（")
                      : QStringLiteral("　　您要求强行交换全校所有班级星期A和星期B每节的课表，A是星期几（"))
            + range + QStringLiteral("）？");
    for (;;) {
        const int value
            = adjust::ExchangeAnswerValue(InputBox(kUnifiedNote + QStringLiteral("\r\n") + question));
        switch (adjust::JudgeExchangeAnswer(value, low, high, taken)) {
        case adjust::ExchangeAnswer::End:
            return 0;
        case adjust::ExchangeAnswer::Accept:
            return value;
        // This break leaves the switch only, so the loop puts the same question again.
        case adjust::ExchangeAnswer::AskAgain:
            break;
        }
    }
}

void KbForcedCommands::tellSchoolNameChange()
{
    if (const QString note = adjust::SchoolNameChangeNote(); !note.isEmpty())
        ShowInfo(note);
}

// Runs the whole exchange in one call: two confirmations, the preparation, the whole-school view,
// the questions for A and B with their lines painted, a last confirmation, then exchange, saving
// and report. The model stays as it is until the user has agreed to the last question.
void KbForcedCommands::exchangeEveryDay(bool weekdays)
{
    const QString what = weekdays ? QStringLiteral("强行交换全校所有班级星期A和星期B每节的课表")
                                  : QStringLiteral("强行交换全校所有班级每天第A节和第B节的课表");
    if (!AskYesNo(QStringLiteral("　　本功能可以不受本软件的排课原则和用户给定的排课条件的限制") + what
            + QStringLiteral("，教师课表、教室课表和全校条件中的统一课设置同时自动随之修改。\r\n"
                             "　　使用本功能吗？")))
        return;
    if (!AskYesNo(
            QStringLiteral("　　为了防止强行交换操作有误，操作前应该先在本窗体按“备份”按钮，把现在的排课"
                           "文件保存备份。\r\n"
                           "　　如果您已经做了“备份”的操作或者不需要“备份”，请按“是”。")))
        return;
    // Periods being blocked with "不排" in the floating window join the window's blocks as it closes, so
    // that they move with their periods like the others.
    w.closeFloatingWindow();
    w.grids().hideHintPage();
    w.boxes().tipGivesWayToGrids();
    // A failed preparation ends the command before the mode, the state labels and the view are
    // changed.
    if (!adjust::PrepareExchange(what + QStringLiteral("前")))
        return;
    tellSchoolNameChange();
    gOperationMode = weekdays ? what : QStringLiteral("强行交换全校所有班级每天第A节和第B节课表");
    // The state frame has room for a short word; the mode keeps the whole name.
    w.commands().setStateLabels(QStringLiteral("强行交换"),
        weekdays ? QStringLiteral("交换两个星期") : QStringLiteral("交换每天两节"));
    w.boxes().selectOnly(schedule::ListBox::LstBj, -1); // no class selected, quietly
    // The positions must be read first, since the view is built from them and paintLine below
    // relies on that view.
    mUnifiedPositions = adjust::Cstykxqjcjh();
    Xstykxqjcjh();

    const adjust::ExchangeWeek week = adjust::WholeWeekOf(m_session);
    // `n` is the fixed weekday or period and the loop walks the other direction. For period 3 in a
    // week from day 1 to day 5 it paints period 3 of days 1 to 5.
    const auto paintLine = [&](int n, int colour, bool keepOrange) {
        const int count = weekdays ? week.periods : week.lastDay - week.firstDay + 1;
        for (int k = 1; k <= count; ++k) {
            const int d = weekdays ? n : week.firstDay + k - 1, p = weekdays ? k : n;
            const WholeSchoolCell kind = mView[size_t(d)][size_t(p)].kind;
            // Red cells keep their colour in both lines. Orange ones are painted over for A but
            // kept for B, as `keepOrange` says.
            if (kind == WholeSchoolCell::GradeOrClass || (keepOrange && kind == WholeSchoolCell::WholeSchool))
                continue;
            paintCell(d, p, colour);
        }
    };
    const int a = askNumber(weekdays, false, 0);
    if (a == 0)
        return;
    paintLine(a, kYellow, false);
    // The current cell moves to the start of line A: the first period of weekday A, or period A on
    // the first day.
    Bjkbdw(weekdays ? a : week.firstDay, weekdays ? 1 : a);
    const int b = askNumber(weekdays, true, a);
    if (b == 0)
        return;
    paintLine(b, kPurple, true);
    const QString question = weekdays ? QStringLiteral("　　需要把全校所有班级星期") + dayMark(a)
            + QStringLiteral("各节（黄色）和星期") + dayMark(b) + QStringLiteral("各节（紫色）对调吗？")
                                      : QStringLiteral("　　需要把全校所有班级每天第") + QString::number(a)
            + QStringLiteral("节（黄色）第和第") + QString::number(b) + QStringLiteral("节（紫色）对调吗？");
    // The coloured lines no longer mean anything after a no, so the window is reloaded although
    // the model is unchanged.
    if (!AskYesNo(question)) {
        w.reloadLater();
        return;
    }
    // Taken after the last question and directly before the exchange, so that a failed save can
    // return to exactly this state.
    const ExchangedModel before;
    // Both kinds of exchange come down to a list of cell pairs. The same list later moves the
    // blocked periods, so lessons and blocks follow the same exchange.
    const std::vector<CellPair> pairs
        = weekdays ? adjust::WeekdayPairs(week, a, b) : adjust::PeriodPairs(week, a, b);
    adjust::ExchangeCells(pairs);
    // When saving fails the lessons and unified lessons go back. The blocked periods need no
    // restoring, because they are moved only after a successful save.
    if (!adjust::SaveExchangedFiles(m_session)) {
        before.putBack();
        w.reloadLater();
        return;
    }
    const int blocksMoved = adjust::MoveBlockedPeriodEdits(m_session, pairs);
    ShowInfo(
        (weekdays ? QStringLiteral("　　已经把全校所有班级星期") + dayMark(a)
                    + QStringLiteral("各节（黄色）和星期") + dayMark(b) + QStringLiteral("各节（紫色）对调。")
                  : QStringLiteral("　　已经把全校所有班级全周每天的第") + QString::number(a)
                    + QStringLiteral("节和第") + QString::number(b) + QStringLiteral("节对调。"))
        + blocksMovedText(blocksMoved) + QStringLiteral("如果还需要对调其他课，就重复以上操作，继续调课。"));
    w.reloadLater();
}

// ---- Exchange of two chosen periods ----------------------------------------------------------------------

void KbForcedCommands::MnuQxtk_Click()
{
    // Prepares the exchange of two single periods and returns. The two cells are then chosen by
    // clicks, which pairExchangeClick handles one at a time.
    w.commands().Cxdkjz();
    w.teacherBox().enableTeacherFrame(true);
    if (!AskYesNo(QStringLiteral(
            "　　本功能不受本软件的排课原则和用户给定的排课条件的限制强行对全校所有班级课表的被选2节同时对调"
            "，"
            "教师课表、教室课表和全校条件中的统一课设置同时自动随之修改。\r\n"
            "　　强行对调是不考虑排课原则和排课条件的，所以强行对调后可能出现不符合排课原则和排课条件的现象。"
            "按"
            "“检查”按钮进入“检查课表”模块可以检查不符合要求的地方。\r\n"
            "　　强行对调前将自动保存课表文件的备份文件，可以用“还原”功能还原成对调前的状态。\r\n"
            "　　如果需要根据本软件的排课条件和用户给定的排课数据调课，请改用调课功能。如果需要修改统一课，请"
            "在"
            "“全校排课条件”的“统一课”页修改，再按提示操作。\r\n"
            "　　使用本强行调课功能吗？")))
        return;
    if (!AskYesNo(
            QStringLiteral("　　为了防止强行调课操作有误，操作前应该先在本窗体按“备份”按钮，把现在的排课"
                           "文件保存备份。\r\n"
                           "　　如果您已经做了“备份”的操作或者不需要“备份”，请按“是”。")))
        return;
    // Periods being blocked with "不排" in the floating window join the window's blocks as it closes, so
    // that they move with their periods like the others.
    w.closeFloatingWindow();
    w.grids().hideHintPage();
    w.boxes().tipGivesWayToGrids();
    if (!adjust::PrepareExchange(QStringLiteral("强行对全校所有班级课表的被选2节同时对调前")))
        return;
    tellSchoolNameChange();
    ShowInfo(
        QStringLiteral("　　橙色是全校统一课，红色表示部分班级是年级或班级统一课，它们都可以参与对调。\r\n"
                       "　　请在班级课表上选择需要强行对调的两节课。在班级框单击某班级就退出强行调课状态。"));
    w.boxes().clearHint();
    m_session.mExchangeMarks.clear();
    mUnifiedPositions = adjust::Cstykxqjcjh();
    // Without unified lessons the view is not painted and mView is not rebuilt, so
    // pairExchangeClick must test this flag before it reads mView.
    mViewPainted = !mUnifiedPositions.empty();
    if (mViewPainted) {
        Xstykxqjcjh();
        // Grid 0 carries the whole-school view, so hiding starts at 1. The second limit keeps the
        // index within the grids that exist, whatever the session's count says.
        for (int i = 1; i < m_session.mGridCount && i < KbGridArea::kGrids; ++i) {
            w.grids().grid(i)->hide();
            w.grids().title(i)->hide();
        }
    }
    // Set here as well because Xstykxqjcjh, which also sets this title, is skipped when there are
    // no unified lessons.
    w.grids().setGridTitle(0, KbGridArea::GridTitle::text(kWholeSchoolTitle));
    w.grids().title(0)->show();
    w.grids().grid(0)->show();
    gOperationMode = kPairMode;
    w.commands().setStateLabels(QStringLiteral("强行对调"), QStringLiteral("强行调课"));
    // Both at 0 means that no first cell is chosen, the state in which pairExchangeClick takes the
    // next click as the first.
    m_session.mExchangeWeekday = m_session.mExchangePeriod = 0;
    w.grids().grid(0)->setEnabled(true);
    fillForcedBoxes(QStringLiteral("000不排"));
}

// Returns 0 for a cell outside the grid. That value never reaches the screen, because paintCell
// skips the same cells when the colour is put back.
int KbForcedCommands::cellBack(int weekday, int period) const
{
    const adjust::CellAddress a = adjust::CellOf(weekday, period);
    const platform::TimetableGrid* grid = w.grids().grid(0);
    return a.row < grid->rows() && a.col < grid->cols() ? grid->cellBackColor(a.row, a.col) : 0;
}

void KbForcedCommands::pairExchangeClick()
{
    // The state frame keeps its short word over the click's prologue.
    w.commands().setStateLabels(QStringLiteral("强行对调"), QStringLiteral("强行调课"));
    platform::TimetableGrid* grid = w.grids().grid(0);
    adjust::DayPeriod at;
    // The upper limits bound the day and period with which markOf indexes mView and which are kept
    // as the chosen cell.
    if (!adjust::DayPeriodOf(grid->row(), grid->col(), at) || at.day < 0 || at.day > 15 || at.period > 20)
        return;
    // Grey and orange cells of the whole-school view leave a mark; red ones and the cells of a class
    // timetable shown without unified lessons leave none.
    const auto markOf = [this](int d, int p) {
        // The marks of the two cells are joined in the order of choice: a grey cell followed by an
        // orange one gives "01". exchangePair hands the string on to work out the cells' new
        // texts.
        if (!mViewPainted)
            return QString();
        switch (mView[size_t(d)][size_t(p)].kind) {
        case WholeSchoolCell::Grey:
            return QStringLiteral("0");
        case WholeSchoolCell::WholeSchool:
            return QStringLiteral("1");
        case WholeSchoolCell::GradeOrClass:
            break;
        }
        return QString();
    };
    schedule::SchedulingSession& s = m_session;
    if (s.mExchangeWeekday == 0 && s.mExchangePeriod == 0) {
        s.mExchangeWeekday = at.day;
        s.mExchangePeriod = at.period;
        // Assigned, not appended, so marks left by an earlier pair or a cancelled choice are
        // dropped.
        s.mExchangeMarks = markOf(at.day, at.period);
        // The background must be read before the cell is painted yellow, or cancelling would
        // restore yellow.
        mFirstCellBack = cellBack(at.day, at.period);
        paintCell(at.day, at.period, kYellow);
        s.setCellMark(0, at.day, at.period, schedule::CellMark::Chosen);
        return;
    }
    // A second click on the same cell withdraws the choice: its colour returns, its mark goes, and
    // the next click is a first one again.
    if (s.mExchangeWeekday == at.day && s.mExchangePeriod == at.period) {
        paintCell(at.day, at.period, mFirstCellBack);
        s.setCellMark(0, at.day, at.period, schedule::CellMark::None);
        s.mExchangeWeekday = s.mExchangePeriod = 0;
        return;
    }
    // The pair is copied out of the session, so it stays valid when the session's choice is set
    // back to 0. The first cell chosen is always day1 and period1.
    const CellPair pair { s.mExchangeWeekday, s.mExchangePeriod, at.day, at.period };
    s.mExchangeMarks += markOf(at.day, at.period);
    mSecondCellBack = cellBack(at.day, at.period);
    paintCell(at.day, at.period, kPurple);
    if (!AskYesNo(QStringLiteral("　　需要把全校所有班级的") + DayPeriodText(pair.day1, pair.period1)
            + QStringLiteral("（黄色）和") + DayPeriodText(pair.day2, pair.period2)
            + QStringLiteral("（紫色）对调吗？"))) {
        // Both cells show what they showed before the choice.
        paintCell(pair.day1, pair.period1, mFirstCellBack);
        paintCell(pair.day2, pair.period2, mSecondCellBack);
        // Only the first cell was given a mark, so only that one is cleared.
        s.setCellMark(0, pair.day1, pair.period1, schedule::CellMark::None);
        s.mExchangeWeekday = s.mExchangePeriod = 0;
        return;
    }
    exchangePair(pair);
}

// Exchanges the two cells in the model, shows the result on the grid and saves it. If the files
// cannot be saved, the model is put back.
void KbForcedCommands::exchangePair(const CellPair& pair)
{
    schedule::SchedulingSession& s = m_session;
    const ExchangedModel before;
    adjust::ExchangeCells({ pair });
    const adjust::PairExchangeTexts texts = adjust::PairTextsAfterExchange(s.mExchangeMarks, pair);
    const auto show = [this](int d, int p, int back, const QString& text) {
        paintCell(d, p, back);
        // A null text leaves the cell's words as they are, while an empty text that is not null
        // clears them.
        if (!text.isNull()) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            w.grids().grid(0)->setTextMatrix(a.row, a.col, text);
        }
    };
    // The colours change places with the lessons: the first cell was yellow and becomes purple,
    // the second the reverse.
    show(pair.day1, pair.period1, kPurple, texts.first);
    show(pair.day2, pair.period2, kYellow, texts.second);
    // Cleared before saving, so the next click starts a new pair whether or not the save succeeds.
    s.mExchangeWeekday = s.mExchangePeriod = 0;
    if (!adjust::SaveExchangedFiles(s)) {
        before.putBack();
        w.reloadLater();
        return;
    }
    // Reached only after a successful save, so a failed one leaves the blocked periods where they
    // were.
    const int blocksMoved = adjust::MoveBlockedPeriodEdits(s, { pair });
    ShowInfo(QStringLiteral("　　已经把全校所有班级的") + DayPeriodText(pair.day1, pair.period1)
        + QStringLiteral("和") + DayPeriodText(pair.day2, pair.period2) + QStringLiteral("对调。")
        + blocksMovedText(blocksMoved) + QStringLiteral("可以重复以上操作，继续调课。"));
    w.reloadLater();
}
