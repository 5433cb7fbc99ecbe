/*
 * Gives the swap tests a small school with two lessons to exchange: select loads two class cells
 * into the session and the fixture, check judges that pair, and reason reads the text stored for
 * its second cell.
 */
#include "SwapFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"

using namespace Module1;

namespace testkit {

void SwapTest::SetUp()
{
    StoreTest::SetUp();
    gRoomNames.redim({ { 0, kRooms } });
    gRoomNames[kLab] = QStringLiteral("实验室");
    gRoomNames[kComputerRoom] = QStringLiteral("机房");
    gGradeNames[7] = QStringLiteral("初一");
    gGradeNames[8] = QStringLiteral("初二");
    gCourseRuleN.redim({ { 1, 9 }, { 1, gCourseCount } });
    gParkingCellCount = 8;
    // The session tables get their dimensions before the loop writes ten lessons left at each
    // index from 0 to gCourseCount.
    schedule::DimensionSessionTables(session);
    for (int c = 0; c <= gCourseCount; ++c)
        session.mLessonsLeft[c] = 10;

    place(7, 1, 1, 1, kMaths, 1, kLab);
    place(7, 1, 2, 2, kChinese, 2, kComputerRoom);
}

void SwapTest::select(int d1, int p1, int d2, int p2, int g, int c)
{
    grade = g;
    cls = c;
    auto& s = session;
    QString kind;
    s.mSwapDay1 = d1;
    s.mSwapPeriod1 = p1;
    s.mSwapDay2 = d2;
    s.mSwapPeriod2 = p2;
    // The courses go to k1 and k2, which check passes on; teachers and rooms go straight into the
    // session.
    DecodeClassCell(g, c, d1, p1, k1, s.mSwapTeacher1, s.mSwapRoom1, kind);
    DecodeClassCell(g, c, d2, p2, k2, s.mSwapTeacher2, s.mSwapRoom2, kind);
}

bool SwapTest::check(schedule::SwapRules rules)
{
    return engine.Jcnftk(k1, k2, grade, cls, rules);
}

QString SwapTest::reason(int slot) const
{
    return session.mSwapReasons(session.mSwapDay2, session.mSwapPeriod2, slot);
}

void SwapTest::setClassCell(int day, int period, const QString& text, int g, int c)
{
    classCell(1, day, period, g, c) = text;
    classCell(2, day, period, g, c) = text;
}

} // namespace testkit
