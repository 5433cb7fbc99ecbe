#include "SwapFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"

#include <QRegularExpression>

using namespace Module1;
using schedule::GridTitle;
using testkit::SwapTest;

namespace {

constexpr int kMarked = 0xFFFFC0;
constexpr int kTextColour = 255;

// The class data of 7/1 (数学 teacher 1, 语文 teacher 2, 信息技术 teacher 3) with a grid for each teacher.
class SwapRefreshTest : public SwapTest {
protected:
    void SetUp() override
    {
        SwapTest::SetUp();
        gClassCourseCount.redim({ { 7, 8 }, { 1, 3 } });
        gClassCourseData.redim({ { 1, 4 }, { 1, 5 }, { 7, 8 }, { 1, 3 } });
        const int rows[3][2] = { { kMaths, 1 }, { kChinese, 2 }, { kComputing, 3 } };
        for (int r = 0; r < 3; ++r) {
            gClassCourseData(r + 1, 1, 7, 1) = rows[r][0];
            gClassCourseData(r + 1, 2, 7, 1) = rows[r][1];
        }
        gClassCourseCount(7, 1) = 3;
        session.mGridCount = 4;
        for (int t = 1; t <= 3; ++t)
            session.mTeacherGrid[t] = t;
        view.titles = { {}, GridTitle::teacher(1), GridTitle::teacher(2), GridTitle::teacher(3) };
        view.teacherSuffix = QStringLiteral("·");
        session.mCellTextColour = kTextColour;
        view.calls.clear();
    }

    // Exchanges two class cells of 7/1 on a layer (and sets the swap state's teachers), as a swap leaves
    // them before its redraw.
    void exchange(int layer, int d1, int p1, int d2, int p2)
    {
        select(d1, p1, d2, p2);
        std::swap(classCell(layer, d1, p1, 7, 1), classCell(layer, d2, p2, 7, 1));
        if (layer == 1)
            std::swap(classCell(2, d1, p1, 7, 1), classCell(2, d2, p2, 7, 1));
    }

    // The calls other than the cell writes of the class grid and the texts completed for them.
    QStringList callsBut(const QStringList& words) const
    {
        QStringList kept;
        for (const QString& call : view.calls)
            if (!words.contains(call.section(u' ', 0, 0)))
                kept << call;
        return kept;
    }

    static QString mark(int grid, int day, int period)
    {
        return QStringLiteral("Gsxs %1 %2 %3 %4 %5")
            .arg(grid)
            .arg(day)
            .arg(period)
            .arg(kMarked)
            .arg(kTextColour);
    }
};

} // namespace

TEST_F(SwapRefreshTest, ALongTermSwapRedrawsTheClassGridAndBothTeachersInOneHiddenBatch)
{
    exchange(1, 1, 1, 2, 2);
    engine.refreshAfterSwap(7, 1, 1, 1, 2, 2);

    EXPECT_EQ(view.callsOf(QStringLiteral("Xsbbk")).size(), 5 * 8);
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Xsbbk 7 1 1 1 0 语文　　· 0")));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Xsbbk 7 1 2 2 0 数学　　· 0")));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Xsbbk 7 1 5 8 0 · 0")));
    const QStringList expected = {
        QStringLiteral("Qbkbyc"),
        QStringLiteral("Jcbjkbtttkjs 7 1 0"), // 数学: the first lesson's teacher, old cell first
        QStringLiteral("Xsrbhjdyz 1 1 1 7 1 2 1"),
        QStringLiteral("Xshjrk 1 1 1 7 1 2"),
        QStringLiteral("Xsrbhjdyz 1 2 2 7 1 2 1"),
        QStringLiteral("Xshjrk 1 2 2 7 1 2"),
        QStringLiteral("Jcjskbtttkjs 1 1"),
        QStringLiteral("Jcbjkbtttkjs 7 1 0"), // 语文: the second lesson's teacher, new cell first
        QStringLiteral("Xsrbhjdyz 2 2 2 7 1 1 2"),
        QStringLiteral("Xshjrk 2 2 2 7 1 1"),
        QStringLiteral("Xsrbhjdyz 2 1 1 7 1 1 2"),
        QStringLiteral("Xshjrk 2 1 1 7 1 1"),
        QStringLiteral("Jcjskbtttkjs 2 2"),
        QStringLiteral("Jcbjkbtttkjs 7 1 0"), // 信息技术: neither teacher
        QStringLiteral("Qbkbxs"),
    };
    // No marks: the long-term swap left both layers alike.
    EXPECT_EQ(callsBut({ QStringLiteral("Xsbbk"), QStringLiteral("Bjkbnfjs") }).join(u'\n').toStdString(),
        expected.join(u'\n').toStdString());
    EXPECT_EQ(gCurrentGridIndex, 3);
}

TEST_F(SwapRefreshTest, TheTemporaryLayerMarksItsChangesAndTheSwappedCells)
{
    gTimetableLayer = 2;
    classCell(2, 4, 4, 7, 1) = ClassCellText(kComputing, 3, 0, u'0'); // an earlier temporary change
    exchange(2, 1, 1, 2, 2);
    engine.refreshAfterSwap(7, 1, 1, 1, 2, 2);
    EXPECT_EQ(view.callsOf(QStringLiteral("Gsxs")),
        (QStringList { mark(0, 1, 1), mark(0, 2, 2), mark(0, 4, 4), mark(0, 1, 1), mark(0, 2, 2),
            mark(1, 2, 2), mark(2, 1, 1) }));

    // Two cells alike on both layers are marked all the same.
    view.calls.clear();
    engine.refreshAfterSwap(7, 1, 5, 7, 5, 8);
    const QStringList marks = view.callsOf(QStringLiteral("Gsxs"));
    EXPECT_TRUE(marks.contains(mark(0, 5, 7)));
    EXPECT_TRUE(marks.contains(mark(0, 5, 8)));
}

TEST_F(SwapRefreshTest, ClassGridCourseTexts)
{
    struct Case {
        const char* what;
        const char* style;
        int shortLength;
        const char* cell;
        const char* expected;
    };
    const Case cases[] = {
        { "the empty lesson, one character", "Dz1", 1, "0000010000", "╳" },
        { "the empty lesson, wider", "Dz4", 1, "0000010000", "╳　" },
        { "a free cell", "Dz4", 1, "", "" },
        { "one character: short name", "Dz1", 1, "0020010010", "数" },
        { "two characters, two-character short names", "Dz2", 2, "0020010010", "数" },
        { "two characters, one-character short names", "Dz2", 1, "0020010010", "数学　　" },
        { "four characters: full name", "Dz4", 2, "0020010010", "数学　　" },
        { "a course without a name", "Dz4", 1, "0040010000", "　　　　" },
    };
    view.teacherSuffix.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.mClassGridStyle = QString::fromUtf8(c.style);
        gCourseShortNameLength = c.shortLength;
        setClassCell(3, 3, QString::fromUtf8(c.cell));
        view.calls.clear();
        engine.refreshAfterSwap(7, 1, 1, 1, 2, 2);
        EXPECT_TRUE(
            view.calls.contains(QStringLiteral("Xsbbk 7 1 3 3 0 %1 0").arg(QString::fromUtf8(c.expected))))
            << view.callsOf(QStringLiteral("Xsbbk"))
                   .filter(QStringLiteral("7 1 3 3"))
                   .join(u'|')
                   .toStdString();
    }
}

TEST_F(SwapRefreshTest, ParkingPlaceCaptions)
{
    struct Case {
        const char* what;
        const char* caption; // of place 3 before
        const char* gridText; // the class grid's text at the cell taking part
        int i1, j1, i2, j2;
        const char* captionAfter; // nullptr: not written
        bool yellow;
        const char* gridWrite; // the grid cell written before the redraw
    };
    const Case cases[] = {
        { "parking into an empty place", "暂时存放3", "数·", 1, 1, 0, 3, "0701数·", false, "Xskmrs 0 1 1 " },
        { "taking back into a free cell", "0701数·", "", 0, 3, 2, 2, "暂时存放3", true, "Xskmrs 0 2 2 数·" },
        { "taking back into a cell of blanks", "0701数·", "　", 0, 3, 2, 2, "暂时存放3", true,
            "Xskmrs 0 2 2 数·" },
        { "taking back into a lesson, which is parked", "0701数·", "语·", 0, 3, 2, 2, "0701语·", true,
            "Xskmrs 0 2 2 数·" },
    };
    session.mParkingSlot = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.calls.clear();
        view.parkingCaptions = { { 3, QString::fromUtf8(c.caption) } };
        view.cellTexts
            = { { { 0, c.i1 > 0 ? c.i1 : c.i2, c.i1 > 0 ? c.j1 : c.j2 }, QString::fromUtf8(c.gridText) } };
        engine.refreshAfterSwap(7, 1, c.i1, c.j1, c.i2, c.j2);
        EXPECT_EQ(view.parkingCaptions[3], QString::fromUtf8(c.captionAfter));
        EXPECT_EQ(view.callsOf(QStringLiteral("setParkingBackColour")),
            c.yellow ? QStringList { QStringLiteral("setParkingBackColour 3 65535") } : QStringList {});
        ASSERT_GE(view.calls.size(), 3);
        EXPECT_EQ(view.calls.mid(0, 3).filter(QStringLiteral("Xskmrs")),
            QStringList { QString::fromUtf8(c.gridWrite) });
        EXPECT_TRUE(view.calls.contains(QStringLiteral("Qbkbxs")));
    }

    // Another class's place: nothing of this class is parked there, and nothing is redrawn.
    view.calls.clear();
    view.parkingCaptions = { { 3, QStringLiteral("0702数·") } };
    engine.refreshAfterSwap(7, 1, 0, 3, 2, 2);
    EXPECT_EQ(view.calls, QStringList {});
    EXPECT_EQ(view.parkingCaptions[3], u"0702数·");
}

// ---- The "■" blocks of teacher rule lists 1 and 2
// --------------------------------------------------------------

TEST_F(SwapRefreshTest, BlocksFollowTheLessonsShownInTheTeachersGrids)
{
    struct Case {
        const char* what;
        int list; // teacher 1 is in this rule list
        int evening; // evening periods (8 periods a day with one, 7 without)
        bool teacherGrid; // grid 1 is teacher 1's grid (not a room grid with the same code)
        const char* before; // grid texts on Wednesday at the boundary's two periods
        const char* after;
        const char* cellAfter; // teacher 1's long-term cell after the boundary, before the pass
        const char* write; // the grid cell written, nullptr none
        const char* cellBefore; // teacher 1's cell before the boundary after the pass
        const char* cellAfterPass; // teacher 1's cell after the boundary after the pass
    };
    const Case cases[] = {
        { "a last morning lesson blocks the first afternoon period", 1, 1, true, "数", "", "",
            "Xskmrs 1 3 5 ■", "", "3" },
        { "a first afternoon lesson blocks the last morning period", 1, 1, true, "", "数", "",
            "Xskmrs 1 3 4 ■", "3", "" },
        { "a block without its lesson goes", 1, 1, true, "", "■", "3", "Xskmrs 1 3 5 ", "", "" },
        { "both periods taught", 1, 1, true, "数", "语", "0010702000", nullptr, "", "0010702000" },
        { "a lesson the grid does not show is kept", 1, 1, true, "数", "", "0010702000", nullptr, "",
            "0010702000" },
        { "a room grid of the same code", 1, 1, false, "数", "", "", nullptr, "", "" },
        { "the last afternoon lesson blocks the first evening period", 2, 1, true, "数", "", "",
            "Xskmrs 1 3 8 ■", "", "3" },
        { "no evening: list 2 has no boundary", 2, 0, true, "数", "", "", nullptr, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRuleList(1, {});
        setRuleList(2, {});
        setRuleList(c.list, { 1 });
        gEveningPeriods = c.evening;
        gPeriodsPerDay = 7 + c.evening;
        session.mTeacherGrid[1] = c.teacherGrid ? 1 : 0;
        const int before = c.list == 1 ? kMorning : kMorning + gAfternoonPeriods;
        view.calls.clear();
        view.cellTexts = { { { 1, 3, before }, QString::fromUtf8(c.before) },
            { { 1, 3, before + 1 }, QString::fromUtf8(c.after) } };
        for (int layer = 1; layer <= 2; ++layer) {
            teacherCell(layer, 3, before, 1).clear();
            teacherCell(layer, 3, before + 1, 1) = QString::fromUtf8(c.cellAfter);
        }
        engine.Jsbjbjjsz(1);
        EXPECT_EQ(view.callsOf(QStringLiteral("Xskmrs")),
            c.write ? QStringList { QString::fromUtf8(c.write) } : QStringList {});
        for (int layer = 1; layer <= 2; ++layer) {
            EXPECT_EQ(teacherCell(layer, 3, before, 1), QString::fromUtf8(c.cellBefore)) << layer;
            EXPECT_EQ(teacherCell(layer, 3, before + 1, 1), QString::fromUtf8(c.cellAfterPass)) << layer;
        }
    }
}

TEST_F(SwapRefreshTest, BlocksOfTheTemporaryLayerLeaveTheLongTermLayer)
{
    setRuleList(1, { 1 });
    view.cellTexts = { { { 1, 3, kMorning }, QStringLiteral("数") } };
    engine.Jsbjbjjsz(2);
    EXPECT_EQ(teacherCell(2, 3, kMorning + 1, 1), u"3");
    EXPECT_EQ(teacherCell(1, 3, kMorning + 1, 1), QString());
}

TEST_F(SwapRefreshTest, TheRefreshEndsWithTheBlocksOfTheLayerShown)
{
    setRuleList(1, { 1 });
    view.cellTexts = { { { 1, 1, kMorning }, QStringLiteral("数") } };
    exchange(1, 1, 1, 2, 2);
    engine.refreshAfterSwap(7, 1, 1, 1, 2, 2);
    EXPECT_EQ(view.calls.last(), u"Xskmrs 1 1 5 ■");
    EXPECT_EQ(view.calls.indexOf(QStringLiteral("Qbkbxs")), view.calls.size() - 2);
}
