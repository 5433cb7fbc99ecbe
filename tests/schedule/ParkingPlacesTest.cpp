// The parking places of the scheduling window: parking a lesson, selecting it and grading the class grid
// for it, taking it back, showing and hiding the places, and what the window refuses while one is in use.
#include "SchedulerFixture.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ParkingPlaces.h"
#include "schedule/SwapEngine.h"

using namespace Module1;
using schedule::ParkingPlaces;
using schedule::RunStatus;
using schedule::Scheduler;

namespace {

const QString kNothingSelected = QStringLiteral("请先在班级课表中选择需要暂时存放的课再在此单击。");

} // namespace

class ParkingPlacesTest : public testkit::SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        gParkingCellCount = 8;
        schedule::DimensionSessionTables(session);
        gClassesPerGrade[7] = 3;
        gTotalClassCount = 3;
        session.mCurrentGrade = 7;
        session.mCurrentClass = 1;
        session.mWholeWeekLastWeekday = 5;
        session.mWholeWeekPeriods = 6;
        session.mSwapStateHint = QStringLiteral("调课状态的提示");
        session.mQuietPlacing = 0;
        gOperationMode = QStringLiteral("调课");
    }

    // The grid's first click has chosen the lesson at (day, period) of the class shown.
    void selectInGrid(int day, int period)
    {
        session.mSwapDay1 = day;
        session.mSwapPeriod1 = period;
    }

    void parkFrom(int day, int period, int place)
    {
        selectInGrid(day, period);
        places.LblZswz_Click(place);
    }

    // What the grid's second click does with a selected parked lesson: its common steps draw every place
    // without border, then it exchanges the parked lesson with the cell.
    void takeBackInto(int day, int period)
    {
        ASSERT_EQ(session.mSwapDay1, 0);
        for (int k = 1; k <= 8; ++k)
            view.parkingBorders[k] = 0;
        const int place = session.mSwapPeriod1;
        int course = 0, teacher = 0, room = 0;
        QString kind;
        DecodeClassCell(7, session.mCurrentClass, 0, place, course, teacher, room, kind);
        const int joint1 = schedule::TimetableStore::jointTeacher(7, session.mCurrentClass, course);
        DecodeClassCell(7, session.mCurrentClass, day, period, course, teacher, room, kind);
        const int joint2 = schedule::TimetableStore::jointTeacher(7, session.mCurrentClass, course);
        engine.Dk(7, session.mCurrentClass, 0, place, day, period, joint1, joint2);
        session.mSwapDay1 = 0;
        session.mSwapPeriod1 = 0;
    }

    // The recolouring of class-grid cell (day, period): its background and text colour.
    std::pair<int, int> colourOf(int day, int period) const
    {
        const QString prefix = QStringLiteral("Gsxs 0 %1 %2 ").arg(day).arg(period);
        for (const QString& call : view.calls)
            if (call.startsWith(prefix)) {
                const QStringList parts = call.split(u' ');
                return { parts[4].toInt(), parts[5].toInt() };
            }
        return { -1, -1 };
    }

    QString reason(int day, int period, int slot) const { return session.mSwapReasons(day, period, slot); }

    // The teacher timetables of both layers and the long-term room timetable (a long-term exchange leaves
    // the temporary rooms to the replay of the change records) are what entering every class anew from
    // the class timetable gives, and no teacher or room keeps a lesson at weekday 0.
    ::testing::AssertionResult followTheClassTimetable()
    {
        const auto teachers = gTeacherTimetable;
        const auto rooms = gRoomTimetable;
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        for (int d = 0; d <= 5; ++d) {
            for (int p = 1; p <= 8; ++p) {
                for (int t = 1; t <= kTeachers; ++t)
                    for (int layer = 1; layer <= 2; ++layer)
                        if (teachers(layer, d, p, t) != (d == 0 ? QString() : teacherCell(layer, d, p, t)))
                            return ::testing::AssertionFailure()
                                << "teacher " << t << " layer " << layer << " at " << d << "." << p << ": \""
                                << teachers(layer, d, p, t).toStdString() << "\"";
                for (int r = 1; r <= kRooms; ++r)
                    if (rooms(1, d, p, r) != (d == 0 ? QString() : roomCell(1, d, p, r)))
                        return ::testing::AssertionFailure()
                            << "room " << r << " at " << d << "." << p << ": \""
                            << rooms(1, d, p, r).toStdString() << "\"";
            }
        }
        return ::testing::AssertionSuccess();
    }

    schedule::SwapEngine engine { store };
    ParkingPlaces places { engine };
};

// ---- Parking ---------------------------------------------------------------------------------------------

TEST_F(ParkingPlacesTest, ParkingMovesTheLessonAndColoursThePlaceByWhereItCameFrom)
{
    gRegularLastWeekday = 4;
    gRegularFirstPeriod = 2;
    gRegularLastPeriod = 5;
    struct Case {
        const char* what;
        int day;
        int period;
        int colour;
    };
    const Case cases[] = {
        { "morning period 2", 1, 2, ParkingPlaces::kMorningColour },
        { "last morning period", 2, 4, ParkingPlaces::kMorningColour },
        { "afternoon period 5", 1, 5, ParkingPlaces::kAfternoonColour },
        { "make-up period after the regular ones", 2, 6, ParkingPlaces::kMakeUpColour },
        { "make-up period before the regular ones", 3, 1, ParkingPlaces::kMakeUpColour },
        { "make-up weekday", 5, 3, ParkingPlaces::kMakeUpColour },
    };
    EXPECT_EQ(ParkingPlaces::kMakeUpColour, 16761087);
    // The scheduling window's period headers: afternoon light orange, morning light blue.
    EXPECT_EQ(ParkingPlaces::kAfternoonColour, 12640511);
    EXPECT_EQ(ParkingPlaces::kMorningColour, 16777088);

    for (const Case& c : cases)
        place(7, 1, c.day, c.period, kChinese, 1, 0);
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++k;
        const QString lesson = classCell(1, c.day, c.period, 7, 1);
        const QString teacherLesson = teacherCell(1, c.day, c.period, 1);
        view.calls.clear();
        parkFrom(c.day, c.period, k);

        EXPECT_EQ(view.parkingBack[k], c.colour);
        EXPECT_EQ(classCell(1, 0, k, 7, 1), lesson);
        EXPECT_TRUE(classCell(1, c.day, c.period, 7, 1).isEmpty());
        EXPECT_EQ(teacherCell(1, 0, k, 1), teacherLesson);
        EXPECT_TRUE(teacherCell(1, c.day, c.period, 1).isEmpty());
        EXPECT_TRUE(view.parkingCaption(k).startsWith(u"0701"));
        EXPECT_EQ(session.mParkingSlot, k);
        EXPECT_EQ(session.mSwapDay1, 0);
        EXPECT_EQ(session.mSwapPeriod1, 0);
        EXPECT_EQ(view.calls.count(QStringLiteral("enableUndo")), 1);
        EXPECT_EQ(view.callsOf(QStringLiteral("Hfbbxs")).value(0), QStringLiteral("Hfbbxs 7 1"));
    }
    // Weekday, period, grade and class of every cell left, two digits each.
    EXPECT_EQ(session.mParkingLog, QStringLiteral("010207010204070101050701020607010301070105030701"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ParkingPlacesTest, AFreePlaceWithoutALessonToParkRefusesOrIgnoresTheClick)
{
    place(7, 1, 1, 1, kChinese, 1, 0);
    place(7, 1, 1, 3, 0, 0, 0); // "空课"
    struct Case {
        const char* what;
        int day1;
        int period1;
        bool message;
    };
    const Case cases[] = {
        { "nothing selected", 0, 0, true },
        // A free cell or "空课" would leave a place showing a class that holds nothing to take back.
        { "a free cell selected", 2, 2, true },
        { "\"空课\" selected", 1, 3, true },
        { "a parked lesson selected", 0, 5, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->prompts.clear();
        view.calls.clear();
        session.mParkingSlot = 0;
        selectInGrid(c.day1, c.period1);
        const QString lessons = classCell(1, c.day1, c.period1, 7, 1);
        places.LblZswz_Click(2);
        EXPECT_EQ(dialogs->texts(), c.message ? QStringList { kNothingSelected } : QStringList());
        EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(u'\n').toStdString();
        EXPECT_EQ(session.mParkingSlot, 0);
        EXPECT_EQ(session.mSwapDay1, c.day1);
        EXPECT_EQ(session.mSwapPeriod1, c.period1);
        EXPECT_EQ(classCell(1, c.day1, c.period1, 7, 1), lessons);
        EXPECT_TRUE(classCell(1, 0, 2, 7, 1).isEmpty());
    }
}

// ---- Selecting a parked lesson and grading every cell -----------------------------------------------------

TEST_F(ParkingPlacesTest, SelectingAParkedLessonGradesEveryCellOfTheWeek)
{
    gTeacherDailyLessonLimit = 2;
    place(7, 1, 1, 1, kChinese, 1, 0); // parked into place 4 (the last morning period's number)
    place(7, 1, 1, 2, kMaths, 2, 0); // a lesson whose teacher is free for the parked one: possible
    place(7, 2, 2, 3, kChinese, 1, 0); // teacher 1 teaches class 2 there: impossible
    place(7, 2, 4, 1, kChinese, 1, 0); // two lessons on Thursday reach the daily limit
    place(7, 2, 4, 2, kMaths, 1, 0);
    // Teacher 1 must not teach both the last morning and the first afternoon period on Wednesday. The
    // feasibility check lets the block move with a lesson between periods 4 and 5; it is still better not.
    teacherCell(1, 3, 5, 1) = QStringLiteral("3");
    parkFrom(1, 1, 4);
    view.calls.clear();
    session.mSwapContext = 0;

    places.LblZswz_Click(4);

    EXPECT_EQ(session.mSwapContext, 3);
    EXPECT_EQ(session.mParkingSlot, 4);
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(session.mSwapPeriod1, 4);
    EXPECT_EQ(view.parkingBorder(4), 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("setStateLabel 调课")));

    struct Expected {
        const char* what;
        int day;
        int period;
        int back;
        int fore; // -1: a free cell, whose text colour is not changed
        QString reason; // the whole text, or its beginning for a refusal
    };
    const Expected expected[] = {
        { "free, possible", 5, 6, 65535, -1, QString() },
        { "the cell the lesson left", 1, 1, 65535, -1, QString() },
        { "a lesson, possible", 1, 2, 16744576, 65535, QStringLiteral("1") },
        { "teacher busy", 2, 3, 16576, -1, QStringLiteral("0语文教师001张　三星期二第3节不空") },
        { "teacher's block", 3, 5, 8438015, -1,
            QStringLiteral(
                "3语文教师001张　三星期三第5节因下午首节和上午末节或下午末节和晚上首节不都排而不排") },
        { "daily limit", 4, 6, 8438015, -1,
            QStringLiteral(
                "3　　语文教师001张　三星期四已有2节课，已经大于或等于在“全校排课条件”第4页设定的每天排课"
                "节数最大值2") },
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.what);
        const auto [back, fore] = colourOf(e.day, e.period);
        EXPECT_EQ(back, e.back);
        if (e.fore >= 0) {
            EXPECT_EQ(fore, e.fore);
        }
        if (e.reason.startsWith(u'0')) {
            EXPECT_TRUE(reason(e.day, e.period, 4).startsWith(e.reason))
                << reason(e.day, e.period, 4).toStdString();
        } else {
            EXPECT_EQ(reason(e.day, e.period, 4), e.reason);
        }
        EXPECT_TRUE(reason(e.day, e.period, 0).isEmpty()); // the grid's own slot is not touched
    }

    // Every cell of the week is graded once, while the grid is hidden; then the hint follows.
    EXPECT_EQ(view.callsOf(QStringLiteral("Gsxs")).size(), 30);
    const int hidden = int(view.calls.indexOf(QStringLiteral("setClassGridVisible 0")));
    const int shown = int(view.calls.indexOf(QStringLiteral("setClassGridVisible 1")));
    ASSERT_GE(hidden, 0);
    EXPECT_LT(hidden, int(view.calls.indexOf(view.callsOf(QStringLiteral("Gsxs")).first())));
    EXPECT_GT(shown, int(view.calls.lastIndexOf(view.callsOf(QStringLiteral("Gsxs")).last())));
    EXPECT_EQ(view.callsOf(QStringLiteral("Xsts")),
        QStringList { QStringLiteral(
            "Xsts 　　白底黑字为需调课。绿字为优先可调课，黄字为可调课，橙字为可调但最好不调课，"
            "红字为不可调课。请选择可调课。如果在白底需调课上单击就撤消调课要求。") });
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ParkingPlacesTest, ADayWithAWholeBlockOfTheCourseIsBetterNot)
{
    struct Case {
        const char* what;
        int ruleType; // 0 none
        int highestGrade;
        bool betterNot;
    };
    const Case cases[] = {
        { "no block rule", 0, 7, false },
        { "rule 4, every grade", 4, 8, true },
        { "rule 3 in the highest grade", 3, 7, true },
        { "rule 3 in another grade", 3, 8, false },
    };
    place(7, 1, 1, 1, kChinese, 1, 0);
    place(7, 1, 3, 1, kChinese, 1, 0);
    place(7, 1, 3, 2, kChinese, 1, 0);
    parkFrom(1, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gCourseRuleCodes[kChinese] = QStringLiteral("00000000");
        if (c.ruleType > 0)
            gCourseRuleCodes[kChinese][c.ruleType - 1] = u'2';
        gHighestClassGrade = c.highestGrade;
        view.calls.clear();
        view.parkingBorders[1] = 0;
        session.mSwapDay1 = 0;
        session.mSwapPeriod1 = 0;
        places.LblZswz_Click(1);

        const QString full = QStringLiteral("3　　班级课表星期三已有2节语文连排课，不宜再排");
        // A lesson of the same course and teacher on that day, and a free cell of it.
        EXPECT_EQ(reason(3, 2, 1), c.betterNot ? full : QStringLiteral("1"));
        EXPECT_EQ(reason(3, 4, 1), c.betterNot ? full : QString());
        EXPECT_EQ(colourOf(3, 4).first, c.betterNot ? 8438015 : 65535);
        EXPECT_EQ(reason(2, 4, 1), QString());
    }
}

TEST_F(ParkingPlacesTest, WithConflictsPendingTheHintOffersNoWithdrawal)
{
    place(7, 1, 1, 1, kChinese, 1, 0);
    parkFrom(1, 1, 1);
    session.mConflictCells = QStringLiteral("0505");
    view.calls.clear();
    places.LblZswz_Click(1);
    const QStringList hints = view.callsOf(QStringLiteral("Xsts"));
    ASSERT_EQ(hints.size(), 1);
    EXPECT_TRUE(hints[0].endsWith(QStringLiteral("请选择可调课。")));
}

TEST_F(ParkingPlacesTest, ClickingTheSelectedPlaceAgainUnselectsIt)
{
    place(7, 1, 1, 1, kChinese, 1, 0);
    parkFrom(1, 1, 3);
    const QString caption = view.parkingCaption(3);
    places.LblZswz_Click(3);
    ASSERT_EQ(view.parkingBorder(3), 1);

    // A selected place (border 1) is unselected; the lesson stays parked.
    view.calls.clear();
    places.LblZswz_Click(3);
    EXPECT_EQ(view.parkingBorder(3), 0);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("setStateLabel 查班")));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Hfbbxs 7 1")));
    EXPECT_TRUE(view.callsOf(QStringLiteral("Gsxs")).isEmpty());
    EXPECT_FALSE(classCell(1, 0, 3, 7, 1).isEmpty());
    EXPECT_EQ(view.parkingCaption(3), caption);

    // The lesson is still the one to move: the next click cancels that, the place turns yellow and the
    // swap state's hint comes back.
    view.calls.clear();
    places.LblZswz_Click(3);
    EXPECT_EQ(session.mSwapDay1, 0);
    EXPECT_EQ(session.mSwapPeriod1, 0);
    EXPECT_EQ(view.parkingBack[3], ParkingPlaces::kFreeColour);
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Xsts 调课状态的提示")));
    EXPECT_TRUE(view.callsOf(QStringLiteral("Gsxs")).isEmpty());
    EXPECT_FALSE(classCell(1, 0, 3, 7, 1).isEmpty());
}

TEST_F(ParkingPlacesTest, APlaceHoldingAnotherClassesLessonIsInert)
{
    place(7, 1, 1, 1, kChinese, 1, 0);
    place(7, 2, 1, 2, kMaths, 2, 0);
    parkFrom(1, 1, 2);

    struct Case {
        const char* what;
        int cls; // the class shown
        int day1; // the grid's selection
        int period1;
    };
    const Case cases[] = {
        { "class 2 shown, nothing selected", 2, 0, 0 },
        { "class 2 shown, its lesson selected", 2, 1, 2 },
        // The grid's own grading stays where its second click will read it.
        { "class 1 shown, a grid lesson selected", 1, 1, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.mCurrentClass = c.cls;
        selectInGrid(c.day1, c.period1);
        session.mParkingSlot = 0;
        session.mSwapContext = 0;
        session.mSwapReasons(2, 3, 0) = QStringLiteral("0理由");
        view.calls.clear();
        places.LblZswz_Click(2);
        EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(u'\n').toStdString();
        EXPECT_TRUE(dialogs->prompts.empty());
        EXPECT_EQ(session.mParkingSlot, 0);
        EXPECT_EQ(session.mSwapContext, 0);
        EXPECT_EQ(session.mSwapDay1, c.day1);
        EXPECT_EQ(session.mSwapPeriod1, c.period1);
        EXPECT_EQ(reason(2, 3, 0), QStringLiteral("0理由"));
        EXPECT_EQ(view.parkingBorder(2), 0);
    }
    EXPECT_FALSE(classCell(1, 0, 2, 7, 1).isEmpty());
    EXPECT_TRUE(classCell(1, 0, 2, 7, 2).isEmpty());
}

// ---- Taking back
// -------------------------------------------------------------------------------------------

TEST_F(ParkingPlacesTest, ParkAndTakeBackKeepTheTeacherAndRoomTimetablesInStep)
{
    setJointTeaching({ { 7, 1, kComputing, 4 } });
    place(7, 1, 1, 5, kComputing, 3, 1);
    place(7, 1, 2, 2, kMaths, 2, 2);
    place(7, 1, 2, 3, kChinese, 1, 0);
    place(7, 2, 1, 5, kMaths, 2, 2);
    place(7, 2, 3, 6, kComputing, 3, 1);
    ASSERT_TRUE(followTheClassTimetable());

    // The joint-taught lesson in a special room goes into place 1 with its two teachers and its room.
    parkFrom(1, 5, 1);
    EXPECT_EQ(teacherCell(1, 0, 1, 3), TeacherLessonCellText(kComputing, 7, 1, 1));
    EXPECT_EQ(teacherCell(1, 0, 1, 4), TeacherLessonCellText(kComputing, 7, 1, 1));
    EXPECT_EQ(roomCell(1, 0, 1, 1), RoomLessonCellText(kComputing, 7, 1, 3));
    EXPECT_TRUE(teacherCell(1, 1, 5, 3).isEmpty());
    EXPECT_TRUE(roomCell(1, 1, 5, 1).isEmpty());

    // Into a free cell.
    places.LblZswz_Click(1);
    takeBackInto(4, 6);
    EXPECT_EQ(classCell(1, 4, 6, 7, 1).left(9), QStringLiteral("003003001"));
    EXPECT_TRUE(view.parkingCaption(1).startsWith(u"暂时存放"));
    EXPECT_TRUE(followTheClassTimetable());

    // Into a cell that holds a lesson: that lesson takes the place, and goes back later.
    parkFrom(2, 2, 2);
    places.LblZswz_Click(2);
    takeBackInto(2, 3);
    EXPECT_EQ(classCell(1, 2, 3, 7, 1).left(9), QStringLiteral("002002002"));
    EXPECT_EQ(classCell(1, 0, 2, 7, 1).left(9), QStringLiteral("001001000"));
    EXPECT_EQ(teacherCell(1, 0, 2, 1), TeacherLessonCellText(kChinese, 7, 1, 0));
    places.LblZswz_Click(2);
    takeBackInto(5, 1);
    EXPECT_TRUE(followTheClassTimetable());
    EXPECT_FALSE(places.anyLessonParked());
}

TEST_F(ParkingPlacesTest, ParkingWhileConflictsAreResolvedByHandKeepsTheTeachersLesson)
{
    // Class 1's maths lesson was forced onto Wednesday 3, where its teacher 2 teaches class 2; the user
    // is moving it by hand.
    place(7, 2, 3, 3, kMaths, 2, 0);
    place(7, 1, 1, 2, kChinese, 1, 0);
    int daysUsed = 0;
    store.Clbbyjk(7, 1, 3, 3, kMaths, 2, 0, daysUsed, 1);
    schedule::ConflictRecord record;
    record.grade = 7;
    record.cls = 1;
    record.day = 3;
    record.period = 3;
    record.course = kMaths;
    record.teacher = 2;
    record.displacedTeacherCell = teacherCell(1, 3, 3, 2);
    session.mConflictRecords.push_back(record);
    session.mConflictCells = QStringLiteral("0303");
    session.mResolvingConflicts = 1;
    session.mSwapContext = 2;
    const QString class2Lesson = TeacherLessonCellText(kMaths, 7, 2, 0);
    ASSERT_EQ(teacherCell(1, 3, 3, 2), class2Lesson);

    // An ordinary lesson parked and taken back keeps its teacher's lesson all the way.
    parkFrom(1, 2, 1);
    EXPECT_EQ(session.mSwapContext, 2);
    EXPECT_EQ(teacherCell(1, 0, 1, 1), TeacherLessonCellText(kChinese, 7, 1, 0));
    EXPECT_TRUE(teacherCell(1, 1, 2, 1).isEmpty());
    places.LblZswz_Click(1);
    takeBackInto(2, 4);
    EXPECT_EQ(teacherCell(1, 2, 4, 1), TeacherLessonCellText(kChinese, 7, 1, 0));
    EXPECT_TRUE(teacherCell(1, 0, 1, 1).isEmpty());

    // The forced lesson's record and the lesson it stands over are untouched.
    ASSERT_EQ(session.mConflictRecords.size(), 1u);
    EXPECT_EQ(session.mConflictRecords[0].day, 3);
    EXPECT_EQ(teacherCell(1, 3, 3, 2), class2Lesson);
    EXPECT_EQ(session.mConflictCells, QStringLiteral("0303"));
}

// ---- Showing, hiding, and what a parked lesson refuses ---------------------------------------------------

TEST_F(ParkingPlacesTest, PlacesAreShownOnTheLongTermLayerUpToTheCountInUse)
{
    struct Case {
        const char* what;
        int layer;
        int count;
        bool shown;
    };
    const Case cases[] = {
        { "long-term layer", 1, 8, true },
        { "two places", 1, 2, true },
        { "temporary layer", 2, 8, false },
        { "no places", 1, 0, false },
        { "a negative count", 1, -1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gTimetableLayer = c.layer;
        gParkingCellCount = c.count;
        view.calls.clear();
        places.Lscfwzxs();
        EXPECT_EQ(view.calls,
            QStringList {
                c.shown ? QStringLiteral("showParkingPlaces 1") : QStringLiteral("showParkingPlaces 0") });
    }
    gTimetableLayer = 1;

    // The count in use is held to the window's eight places.
    const std::pair<int, int> counts[] = { { -1, 0 }, { 0, 0 }, { 5, 5 }, { 8, 8 }, { 9, 8 } };
    for (const auto& [stored, inUse] : counts) {
        gParkingCellCount = stored;
        EXPECT_EQ(ParkingPlaces::placesInUse(), inUse) << stored;
    }
    // A place beyond those in use does nothing, even with a count above eight.
    gParkingCellCount = 9;
    place(7, 1, 1, 1, kChinese, 1, 0);
    parkFrom(1, 1, 9);
    EXPECT_TRUE(view.callsOf(QStringLiteral("setParkingCaption")).isEmpty());
    EXPECT_EQ(session.mParkingSlot, 0);
    EXPECT_FALSE(classCell(1, 1, 1, 7, 1).isEmpty());
    gParkingCellCount = 2;
    parkFrom(1, 1, 3);
    EXPECT_TRUE(classCell(1, 0, 3, 7, 1).isEmpty());
    EXPECT_FALSE(classCell(1, 1, 1, 7, 1).isEmpty());
}

TEST_F(ParkingPlacesTest, AParkedLessonKeepsThePlacesShownAndStopsScheduling)
{
    place(7, 1, 1, 1, kChinese, 1, 0);
    EXPECT_FALSE(places.anyLessonParked());
    EXPECT_TRUE(dialogs->prompts.empty());

    parkFrom(1, 1, 2);
    view.calls.clear();
    places.Lscfwzyc();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(session.mParkingSlot, 2);

    EXPECT_TRUE(places.anyLessonParked());

    // "机排" of another class is refused, and nothing of that class is placed.
    setRow(7, 2, 1, kMaths, 2, 3);
    showClassBox(1);
    dialogs->prompts.clear();
    Scheduler scheduler(store, seeded);
    EXPECT_EQ(scheduler.Jp(7, 2), RunStatus::Refused);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(
        dialogs->prompts[0].text.startsWith(QStringLiteral("　　“暂时存放”位置还有课程没有调回班级课表")));
    EXPECT_EQ(lessonsOf(7, 2, kMaths), 0);

    // Once the lesson is back, the places hide and nothing is parked.
    places.LblZswz_Click(2);
    takeBackInto(1, 1);
    view.calls.clear();
    places.Lscfwzyc();
    EXPECT_EQ(view.callsOf(QStringLiteral("showParkingPlaces")),
        QStringList { QStringLiteral("showParkingPlaces 0") });
    // The frame of the class box is enabled; the class box itself, locked while conflicts are pending,
    // is left as it is.
    EXPECT_EQ(view.callsOf(QStringLiteral("enableClassFrame")),
        QStringList { QStringLiteral("enableClassFrame 1") });
    EXPECT_TRUE(view.callsOf(QStringLiteral("enableClassBox")).isEmpty());
    EXPECT_EQ(session.mParkingSlot, 0);
    dialogs->prompts.clear();
    EXPECT_FALSE(places.anyLessonParked());
    EXPECT_TRUE(dialogs->prompts.empty());
}
