// The swap state of the scheduling window on the demonstration school: the first click colours the week,
// the second click exchanges the two lessons on either layer (a temporary swap recorded first, its dates
// checked), saves and keeps the swap for undo; the second click by the level of its cell; unified and
// locked lessons refused.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/gui/FrmRl.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

using namespace Module1;

namespace {

constexpr int kGreen = 0x00FF00, kYellow = 0x00FFFF, kOrange = 0x80C0FF, kRed = 0x0040C0;

struct Cell {
    int day = 0, period = 0;
};

class FrmKbSwapTest : public FrmKbTest {
protected:
    // The demonstration school with class `name` shown in the class grid.
    FrmKb& openClass(const QString& name = QStringLiteral("初三３班"))
    {
        adjusttest::copyDemoSchool(tempDir.path());
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        FindClassByName(name, grade, cls);
        const QString code = NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
        for (int i = 0; i < w->boxes().lstBj()->count(); ++i)
            if (w->boxes().lstBj()->item(i)->text().startsWith(code))
                w->boxes().selectOnly(schedule::ListBox::LstBj, i);
        w->LstBj_Click();
        EXPECT_TRUE(w->grids().title(0)->text().startsWith(name));
        return *w;
    }
    static void pressSwap(FrmKb& w) { w.commands().Toolbar1ButtonWidget(QStringLiteral("调课"))->click(); }
    // A click of the user on the class-grid cell of (day, period).
    static void clickCell(FrmKb& w, Cell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    static int textColour(const FrmKb& w, Cell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        return w.grids().grid(0)->cellForeColor(a.row, a.col);
    }
    static int backColour(const FrmKb& w, Cell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        return w.grids().grid(0)->cellBackColor(a.row, a.col);
    }
    QString lesson(int layer, Cell c) const
    {
        return gClassTimetable(layer, c.day, c.period, grade, cls).left(9);
    }
    std::vector<Cell> week() const
    {
        std::vector<Cell> cells;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                cells.push_back({ d, p });
        return cells;
    }
    // A lesson with a teacher that is neither unified nor locked.
    bool ordinaryLesson(Cell c) const
    {
        int course = 0, teacher = 0, room = 0;
        QString kind;
        DecodeClassCell(grade, cls, c.day, c.period, course, teacher, room, kind);
        const QString cell = gClassTimetable(1, c.day, c.period, grade, cls);
        return teacher > 0 && teacher <= gTeacherCount
            && FindUnifiedLessonAt(grade, cls, c.day, c.period) == 0 && cell.mid(9, 1) != u"1"
            && cell.mid(9, 1) != u"3";
    }
    // Chooses a lesson for which some cell of the week is green or yellow (withdrawing the choices that
    // have none); that lesson and one such cell.
    std::pair<Cell, Cell> chooseSwappablePair(FrmKb& w, int wanted = kGreen)
    {
        for (const Cell a : week()) {
            if (!ordinaryLesson(a))
                continue;
            clickCell(w, a);
            EXPECT_EQ(w.session().mSwapDay1, a.day);
            for (const Cell b : week())
                if (ordinaryLesson(b)
                    && (textColour(w, b) == wanted || (wanted == 0 && textColour(w, b) == kYellow))
                    && !(b.day == a.day && b.period == a.period))
                    return { a, b };
            clickCell(w, a); // withdrawn
            EXPECT_EQ(w.session().mSwapDay1, 0);
        }
        ADD_FAILURE() << "no lesson of the class has a cell to go to";
        return {};
    }
    QString timetableBytes() const { return QString::fromLatin1(fileBytes(gTimetablePath).toBase64()); }
    QAction* undoEntry(FrmKb& w, int i) const
    {
        return w.commands().Toolbar1ButtonMenu(17)->actions().value(i - 1);
    }
    int grade = 0, cls = 0;
};

TEST_F(FrmKbSwapTest, LongTermSwapExchangesTheLessonsSavesAndComesBackFromTheUndoList)
{
    FrmKb& w = openClass();
    pressSwap(w);
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(w.commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("退调"));

    const auto [a, b] = chooseSwappablePair(w, 0);
    ASSERT_GT(a.day, 0);
    // The chosen lesson is white with black text; every other cell is judged: light blue with the text
    // colour of its level, and a reason or level digit stored.
    EXPECT_EQ(backColour(w, a), 0xFFFFFF);
    EXPECT_EQ(textColour(w, a), 0);
    int judged = 0;
    for (const Cell c : week()) {
        if (c.day == a.day && c.period == a.period)
            continue;
        ++judged;
        EXPECT_EQ(backColour(w, c), 0xFF8080);
        const int fore = textColour(w, c);
        EXPECT_TRUE(fore == kGreen || fore == kYellow || fore == kOrange || fore == kRed) << fore;
        const QString r = w.session().mSwapReasons(c.day, c.period, 0);
        if (fore == kGreen)
            EXPECT_EQ(r, QStringLiteral("2"));
        else if (fore == kYellow)
            EXPECT_EQ(r, QStringLiteral("1"));
        else
            EXPECT_TRUE(r.startsWith(fore == kRed ? u'0' : u'3')) << r.toStdString();
    }
    EXPECT_GT(judged, 20);
    EXPECT_TRUE(w.boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　白底黑字为需调课。")));
    EXPECT_TRUE(w.grids().grid(0)->isVisible());
    saveScreenshot(w, QStringLiteral("FrmKb_swap_first_click.png"));

    const QString lessonA = lesson(1, a), lessonB = lesson(1, b);
    const QString fileBefore = timetableBytes();
    clickCell(w, b);
    EXPECT_EQ(lesson(1, a), lessonB);
    EXPECT_EQ(lesson(1, b), lessonA);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    EXPECT_NE(timetableBytes(), fileBefore);
    EXPECT_EQ(w.session().mSwapDay1, 0);
    EXPECT_EQ(w.session().mChangedWhileOpen, 1);
    // The swap is undo entry 1, shown in button 17's list, and the undo command is on as "撤调".
    EXPECT_EQ(w.session().mSwapUndoCount, 1);
    EXPECT_EQ(w.session().mSwapUndoPosition, 1);
    const QString entryText
        = DayPeriodText(a.day, a.period) + QStringLiteral("与") + DayPeriodText(b.day, b.period);
    ASSERT_NE(undoEntry(w, 1), nullptr);
    EXPECT_TRUE(undoEntry(w, 1)->isVisible());
    EXPECT_EQ(undoEntry(w, 1)->text(), entryText);
    EXPECT_FALSE(undoEntry(w, 2)->isVisible());
    QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
    EXPECT_EQ(undo->iconText(), QStringLiteral("撤调"));
    EXPECT_TRUE(w.commands().entryOn(undo));
    EXPECT_EQ(textColour(w, a), 0xC000C0);
    saveScreenshot(w, QStringLiteral("FrmKb_swap_done.png"));

    // "撤调" from the list takes it back and saves again.
    const QString fileAfterSwap = timetableBytes();
    w.commands().Toolbar1_ButtonMenuClick(entryText);
    EXPECT_EQ(lesson(1, a), lessonA);
    EXPECT_EQ(lesson(1, b), lessonB);
    EXPECT_NE(timetableBytes(), fileAfterSwap);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
}

} // namespace
