// Swaps on the class master table: the swap button, and the grid's click while the swap state is on (the
// first click judges every candidate of the class, the second exchanges two lessons and saves).
#include "check/gui/FrmJdkb.h"

#include "check/FloatingSwap.h"
#include "check/FloatingWindowLink.h"
#include "check/MasterTable.h"
#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/RecordReplay.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableStore.h"

#include <QPushButton>

using namespace Module1;

namespace {

const QString kLongTermOnly = QStringLiteral("只能对于长期课表使用本功能！");

// Gives null when the host has registered no store function or that function has no store to give;
// the callers then leave without doing anything.
schedule::TimetableStore* hostStore()
{
    const check::FloatingWindowHost& host = check::floatingWindowHost();
    return host.timetableStore ? host.timetableStore() : nullptr;
}

} // namespace

// Toggles the swap state. While swapState holds "调课", MSFG_Click sends every click to swapClick,
// and the button's text names the way back.
void FrmJdkb::CmdDk_Click()
{
    schedule::TimetableStore* store = hostStore();
    if (!store)
        return;
    schedule::SwapEngine engine(*store);
    if (swapState.isEmpty()) {
        // The swaps change the long-term timetable; the temporary layer is made again from it afterwards.
        if (gTimetableLayer == 2) {
            ShowInfo(kLongTermOnly);
            return;
        }
        swapState = QStringLiteral("调课");
        CmdDk->setStyleSheet(QStringLiteral("background-color: #00ff00;"));
        CmdDk->setText(QStringLiteral("退调"));
        // A lesson half chosen here or in the scheduling window is dropped.
        swapClassLine = 0;
        // Day and period both 0 stand for "no first lesson chosen", which swapClick tests together
        // with swapClassLine.
        store->session().mSwapDay1 = 0;
        store->session().mSwapPeriod1 = 0;
    } else {
        CmdDk->setStyleSheet(QString());
        CmdDk->setText(QStringLiteral("调课"));
        swapState.clear();
        engine.Bpyyql(schedule::SwapRules::FloatingWindow);
    }
}

void FrmJdkb::paintSwapCell(int day, int period, int back, int fore)
{
    check::MasterKind kind = check::masterKind(modeWord);
    // The direction comes from the table last built, not from the mode word alone.
    kind.byRows = masterTableVertical != 1;
    const int p = check::masterPeriodIndex(kind, day, period);
    const int row = kind.byRows ? swapClassLine : p, col = kind.byRows ? p : swapClassLine;
    MSFG->setCellBackColor(row, col, back);
    MSFG->setCellForeColor(row, col, fore);
}

// Builds the full model again but copies only the cells of swapClassLine, so the other classes'
// lines stay untouched. Callers reset swapClassLine to 0 only after this call.
void FrmJdkb::redrawSwapClassLine(int grade, int cls)
{
    // The line's texts from the table as it is now, then its colours as the table shows a class's line.
    const check::MasterTable t = check::buildMasterTable(modeWord, gTimetableLayer, colourOption());
    const bool byRows = masterTableVertical != 1;
    check::MasterKind kind = t.kind;
    kind.byRows = byRows;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const int p = check::masterPeriodIndex(kind, d, k);
            const int row = byRows ? swapClassLine : p, col = byRows ? p : swapClassLine;
            if (row < t.rows && col < t.cols)
                MSFG->setTextMatrix(row, col, t.textAt(row, col));
        }
    // Hfbbxs takes its line from the grid's current cell, so the line is made current first.
    if (byRows)
        MSFG->setRow(swapClassLine);
    else
        MSFG->setCol(swapClassLine);
    Hfbbxs(grade, cls);
}

// Sorts a click into cancelling, first or second choice. The tests come before any change to the
// timetable, and a click on something other than a lesson of a known class is ignored.
void FrmJdkb::swapClick(int row, int col)
{
    schedule::TimetableStore* store = hostStore();
    // A prefix test: longer mode words that begin with these five characters pass too.
    if (!store || !platform::Left(modeWord, 5).startsWith(u"查班级总表"))
        return;
    if (gTimetableLayer == 2) {
        ShowInfo(kLongTermOnly);
        return;
    }
    check::MasterKind kind = check::masterKind(modeWord);
    kind.byRows = masterTableVertical != 1;
    const int line = kind.byRows ? row : col;
    // Once a first lesson is chosen, the second must lie on the same class's line; the choice
    // stays pending after the message.
    if (swapClassLine != 0 && line != swapClassLine) {
        ShowError(QStringLiteral("不能选择其他班的课！"));
        return;
    }
    int day = 0, period = 0, grade = 0, cls = 0;
    if (!check::masterCellDayPeriod(kind, kind.byRows ? col : row, day, period))
        return;
    // A table by rows names the class by the serial number in column 2, one by columns by its two
    // heading rows.
    const bool found = kind.byRows
        ? check::classBySerial(platform::ValInt(MSFG->textMatrix(row, 2)), grade, cls)
        : check::classOfColumnHeading(MSFG->textMatrix(0, col), MSFG->textMatrix(1, col), grade, cls);
    if (!found)
        return;
    schedule::SchedulingSession& s = store->session();
    // Both parts are needed: the day and period sit in the store's session, while swapClassLine
    // belongs to this window.
    const bool chosen = swapClassLine != 0 && (s.mSwapDay1 != 0 || s.mSwapPeriod1 != 0);
    // Set before the branches below because the painting methods read it; the paths that end
    // without a pending choice set it back to 0.
    swapClassLine = line;
    // The chosen cell again: the choice is cancelled.
    if (chosen && day == s.mSwapDay1 && period == s.mSwapPeriod1) {
        s.mSwapDay1 = 0;
        s.mSwapPeriod1 = 0;
        redrawSwapClassLine(grade, cls);
        swapClassLine = 0;
        return;
    }
    const bool unified = check::isUnifiedLesson(grade, cls, day, period);
    if (unified || check::isLockedLesson(grade, cls, day, period)) {
        ShowInfo(unified ? QStringLiteral("本节是统一课，不能调本节课！")
                         : QStringLiteral("　　本节是锁定课，不能调本节课！可以把本节课解锁后再调，"
                                          "如果另一被调课也是锁定课则也需要解锁。"));
        // A refused first click frees the line for any class. A refused second click keeps it, so
        // another partner for the chosen lesson can still be picked.
        if (!chosen)
            swapClassLine = 0;
        return;
    }
    if (chosen)
        secondSwapClick(*store, grade, cls, day, period);
    else
        firstSwapClick(*store, grade, cls, day, period);
}

// Stores the first lesson in the session, then judges every other period of the class and colours
// it by the verdict. The verdicts stay in mSwapReasons for secondSwapClick.
void FrmJdkb::firstSwapClick(schedule::TimetableStore& store, int grade, int cls, int day, int period)
{
    // Layers 1 and 2 differing at this period means that a temporary change already applies to it.
    if (gClassTimetable(1, day, period, grade, cls) != gClassTimetable(2, day, period, grade, cls)) {
        ShowInfo(QStringLiteral(
            "　　该节已临时调课，为避免混乱，不能再调该节课！如果需要重新临时调课，可以按“删临”－"
            "“删除临时调课记录”按钮，删除该临时调课后再重新进行临时调课。"));
        swapClassLine = 0;
        return;
    }
    schedule::SwapEngine engine(store);
    schedule::SchedulingSession& s = store.session();
    engine.Bpyyql(schedule::SwapRules::FloatingWindow);
    // judgeSwapCandidate is handed only the candidate's place, so the chosen lesson must be in the
    // session before the loop starts.
    s.mSwapDay1 = day;
    s.mSwapPeriod1 = period;
    MSFG->setRedraw(false);
    paintSwapCell(day, period, 16777215, 0);
    for (int d2 = gFirstWeekday; d2 <= gLastWeekday; ++d2)
        for (int k2 = 1; k2 <= gPeriodsPerDay; ++k2) {
            if (d2 == day && k2 == period)
                continue;
            const QString verdict = check::judgeSwapCandidate(engine, grade, cls, d2, k2);
            if (s.mSwapReasons.inBounds({ d2, k2, 0 }))
                s.mSwapReasons(d2, k2, 0) = verdict;
            // Kept in the member because secondSwapClick paints the two exchanged cells with the
            // same background.
            cellBackColour = check::kSwapCandidateBack;
            paintSwapCell(d2, k2, cellBackColour,
                check::swapVerdictColour(verdict, check::isUnifiedLesson(grade, cls, d2, k2)));
        }
    MSFG->setRedraw(true);
}

// Acts on the verdict stored by the first click, exchanges the lessons, renews the temporary
// layer, redraws the line and saves. Refusing or declining returns early with the first choice
// still pending.
void FrmJdkb::secondSwapClick(schedule::TimetableStore& store, int grade, int cls, int day, int period)
{
    schedule::SchedulingSession& s = store.session();
    QString verdict
        = s.mSwapReasons.inBounds({ day, period, 0 }) ? s.mSwapReasons(day, period, 0) : QString();
    // The first character is the verdict and the rest the reason: "0" refuses, and "3" asks first
    // if gPromptOnAvoidSwap is 1. An empty verdict counts as "1" and goes on without a question.
    const QChar v = verdict.isEmpty() ? QChar(u'1') : verdict.at(0);
    const QString reason = verdict.mid(1);
    if (v == u'0') {
        ShowInfo(reason + (reason.isEmpty() ? QString() : QStringLiteral("，")) + QStringLiteral("不能调！"));
        return;
    }
    if (v == u'3' && gPromptOnAvoidSwap == 1) {
        if (!AskYesNoDefaultNo(reason + QStringLiteral("，这两节对调吗？")))
            return;
        // No bounds test is needed here, as a "3" can only have been read from a slot within
        // bounds.
        s.mSwapReasons(day, period, 0).clear();
    }
    const int day1 = s.mSwapDay1, period1 = s.mSwapPeriod1;
    int course1 = 0, teacher1 = 0, room1 = 0, course2 = 0, teacher2 = 0, room2 = 0;
    QString kind;
    // Both cells are decoded before Dk exchanges them, while each still holds its own course,
    // teacher and room.
    DecodeClassCell(grade, cls, day1, period1, course1, teacher1, room1, kind);
    DecodeClassCell(grade, cls, day, period, course2, teacher2, room2, kind);
    s.mSwapDay2 = day;
    s.mSwapPeriod2 = period;
    s.mSwapTeacher1 = teacher1;
    s.mSwapTeacher2 = teacher2;
    s.mSwapRoom1 = room1;
    s.mSwapRoom2 = room2;
    int partner1 = 0, partner2 = 0;
    schedule::TimetableStore::Sxhjrh(grade, cls, course1, partner1);
    schedule::TimetableStore::Sxhjrh(grade, cls, course2, partner2);
    schedule::SwapEngine engine(store);
    engine.Dk(
        grade, cls, day1, period1, day, period, partner1, partner2, schedule::SwapRules::FloatingWindow);
    // The temporary layer anew from the long-term one and the record files: no recorded change is lost.
    schedule::RebuildTemporaryLayer(store);
    s.mChangedWhileOpen = 1;
    MSFG->setRedraw(false);
    // Comes before the two cells are marked, since it gives the whole line its half-day colours
    // and would wipe the marks.
    redrawSwapClassLine(grade, cls);
    paintSwapCell(day1, period1, cellBackColour, 65535);
    paintSwapCell(day, period, cellBackColour, 65535);
    MSFG->setRedraw(true);
    check::MasterKind at = check::masterKind(modeWord);
    at.byRows = masterTableVertical != 1;
    const int p = check::masterPeriodIndex(at, day, period);
    // Redrawing left the current cell on the line's last period; this moves it to the second
    // lesson clicked.
    MSFG->setRow(at.byRows ? swapClassLine : p);
    MSFG->setCol(at.byRows ? p : swapClassLine);
    s.mSwapDay1 = 0;
    s.mSwapPeriod1 = 0;
    // Cleared only now, because the redrawing, the marks and the current cell above all depend on
    // it.
    swapClassLine = 0;
    saveAfterSwap();
}

// Without password state 2 the swap stays in memory and the file is not written.
void FrmJdkb::saveAfterSwap()
{
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。"));
        return;
    }
    // Taken before the save, so the backup holds the file as it was before this swap. A failed
    // backup does not stop the save.
    const BackupResult backup = BackupDataFile(gTimetablePath, QStringLiteral("关闭课表文件时自动"));
    gTimetableWritePath = gTimetablePath;
    const TimetableSaveResult saved = SaveTimetableFile();
    QString problem;
    if (!saved.ok())
        problem = saved.errorText.isEmpty() ? QStringLiteral("课表文件没有保存！") : saved.errorText;
    // Both failures go into one message, the save's text first and the backup's on the next line.
    if (!backup.ok && !backup.errorText.isEmpty())
        problem += (problem.isEmpty() ? QString() : QStringLiteral("\n")) + backup.errorText;
    if (!problem.isEmpty())
        ShowError(problem);
}
