#pragma once
// The timetable store of the scheduling window: keeps the teacher and room timetables in step with the
// class timetable while lessons are placed, erased and entered at load, with the blocks they imply.
#include "core/CellCoding.h"
#include "core/Model.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace schedule {

// The cells of a lesson's teacher, joint-teaching teacher and room that a write leaves as they are: those
// that already hold another lesson or a block where the scheduler forces a lesson in.
struct KeptCells {
    bool teacher = false;
    bool joint = false;
    bool room = false;
};

// Cell texts kept by their four codes once built. While the scheduler tries a class's lessons the same
// course, teacher and room come back again and again; their cells then share one kept text (a cell that
// is changed later detaches from it, as any copied QString does) instead of each building and freeing its
// own. A text depends on its codes alone, so a kept text never goes stale; codes that meet in one slot
// build their text again.
class CellTextCache {
public:
    using Codes = std::array<int, 4>;
    using Build = QString (*)(int, int, int, int);

    const QString& text(const Codes& codes, Build build)
    {
        Slot& slot = m_slots[slotOf(codes)];
        if (!slot.filled || slot.codes[0] != codes[0] || slot.codes[1] != codes[1]
            || slot.codes[2] != codes[2] || slot.codes[3] != codes[3]) {
            slot.text = build(codes[0], codes[1], codes[2], codes[3]);
            slot.codes = codes;
            slot.filled = true;
        }
        return slot.text;
    }

private:
    static constexpr int kSlotBits = 10;
    static std::size_t slotOf(const Codes& codes)
    {
        std::uint32_t h = 0;
        for (const int code : codes)
            h = (h + std::uint32_t(code)) * 0x9E3779B1u;
        return h >> (32 - kSlotBits);
    }
    struct Slot {
        Codes codes {};
        bool filled = false;
        QString text;
    };
    // On the heap: a store is also made on the stack by commands of the windows.
    std::vector<Slot> m_slots = std::vector<Slot>(std::size_t(1) << kSlotBits);
};

// Only the class timetable is stored; the teacher and room timetables are derived from it. Every change
// of a class lesson goes through here so that the teacher cell (of the lesson's teacher and its
// joint-teaching teacher), the room cell, the derived blocks "3" and "4" and the same-period class counts
// follow it. Arguments keep the window's names: teacher Jsh, weekday Xq, period Jc, course Kch, room Jshih,
// grade Nj, class Bj, layer Cqls (1 long-term, 2 temporary). A change on layer 1 is repeated on layer 2;
// a change on layer 2 stays there. Teacher codes count from 1 to gTeacherCount and rooms from 1 to
// gRoomCount; any other code has no cell (the columns after them hold the scheduler's conflict memo).
class TimetableStore {
public:
    TimetableStore(SchedulingSession& session, TimetableView& view);

    SchedulingSession& session() const { return m_session; }
    TimetableView& view() const { return m_view; }

    // ---- One class lesson in the teacher and room timetables ----------------------------------------------

    using Kept = KeptCells;
    // Writes the lesson into its teacher's cell (overwriting what the cell held) and its joint-teaching
    // teacher's, blocks the partner cells of the teacher's rules where they are free, writes the room cell
    // and, on layer 1 up to the last regular period, raises the same-period counts. The cells named in
    // `kept` are left alone (and the teacher's blocks with the teacher's cell). The caller writes the
    // class cell, before or after.
    void Sjjrbjshib(int Jsh, int Xq, int Jc, int Kch, int Jshih, int Nj, int Bj, int Cqls, Kept kept = {});
    // Takes the lesson out again. A teacher or room cell is emptied only when it holds this lesson; the
    // cell is then derived again from the class timetable (another class's lesson at that time, a block
    // "3"/"4" that still holds, or nothing), and so are the blocks that hung on the lesson. The caller
    // clears the class cell, before or after.
    void Qrbjshibyjk(int Jsh, int Xq, int Jc, int Kch, int Jshih, int Nj, int Bj, int Cqls);
    // Derives again, from the class timetable of that layer, the teacher's cell at the weekday and period
    // when it holds no lesson, and every block "3"/"4" that a lesson of the teacher there would imply.
    void refreshTeacherBlocks(int layer, int weekday, int period, int teacher);
    // The block "3" or "4" that the class timetable of that layer gives the teacher at the weekday and
    // period (a rule on the last morning and first afternoon periods, a teacher pair), whatever the
    // teacher's cell holds there; "" when none.
    QString derivedBlock(int layer, int weekday, int period, int teacher) const;
    // !derivedBlock(...).isEmpty() without building the text: false at once for a period at neither end of
    // a teacher rule list's two periods while the pair tables have no rows.
    bool hasDerivedBlock(int layer, int weekday, int period, int teacher) const;

    // The joint-teaching ("合教") teacher of the class's course: the first row of gJointTeaching with that
    // grade, class and course sets Hjrh, which becomes 0 when no row matches; Hjrh is left as it was while
    // the table has no rows.
    static void Sxhjrh(int Nj, int Bj, int Kch, int& Hjrh);
    // The same as a value, 0 when there is none.
    static int jointTeacher(int Nj, int Bj, int Kch);

    // ---- Placing one lesson -------------------------------------------------------------------------------

    // Writes the class cell on layer Cqls (layer 1 repeated on layer 2) with the kind mLessonKind, or "2"
    // when the teacher's cell, the joint-teaching teacher's or the room's is taken; raises Ypts when the
    // course had no ordinary lesson on that weekday yet; counts the lesson in mPlacedCount and mLessonsLeft;
    // shows it in the class grid unless mQuietPlacing. Call it before the teacher cell is written.
    void Clbbyjk(int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int& Ypts, int Cqls);
    // Places the lesson on the long-term layer: the class cell, then the teacher and room cells; outside
    // quick scheduling remembers the teacher and draws the lesson in the teacher grid in use. The layer
    // argument is not used.
    void Clbbrb(int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int& Ypts, int Cqls);
    // The placing step of "人班", "人师" and "人室": places through Clbbrb, lowers the course's counts in
    // the course box, recolours the class-grid cell and marks the timetable changed. Tydjs is not used.
    void Clrpyjk(int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int Tydjs, int& Ypts);

    // ---- A whole class ------------------------------------------------------------------------------------

    // Enters every lesson of the class's current layer into the teacher and room timetables (layer 1,
    // copied to layer 2) and the same-period counts, and reports into gClassTeacherCheckText and
    // gTeacherBlockCheckText each lesson whose teacher's cell held a unified lesson or a block.
    void Bjkbsjjjskb(int Nj, int Bj);
    // Adds every unified lesson of the long-term class timetable to the same-period counts: its classes
    // take their places in the limits of course rules 5 and 6 like any other lesson of the course. Run once
    // after the unified lessons are placed and the classes entered.
    void countUnifiedLessons();
    // Adds (delta 1) or takes away (-1) the long-term class cell of grade Nj at that time in the
    // same-period counts when it holds a unified lesson; any other cell is left to the lesson's own store
    // calls.
    void countUnifiedCell(const QString& cell, int Nj, int Xq, int Jc, int delta);

private:
    // The lesson being erased: a class cell at this place with this course is passed over while cells
    // are derived again, whether or not the caller has cleared it yet.
    struct Erased {
        int weekday;
        int period;
        int grade;
        int cls;
        int course;
        // True for the erased lesson's own class cell, which the caller may not have cleared yet.
        bool covers(int atWeekday, int atPeriod, int atGrade, int atClass, const QString& cell) const;
    };

    // Teacher codes count from 1 to gTeacherCount and rooms from 1 to gRoomCount (inline: every write asks).
    static bool isTeacher(int code) { return code >= 1 && code <= Module1::gTeacherCount; }
    static bool isRoom(int code) { return code >= 1 && code <= Module1::gRoomCount; }
    static bool inRuleList(int list, int teacher);

    void setTeacherCell(int layer, int weekday, int period, int teacher, const QString& text);
    void setRoomCell(int layer, int weekday, int period, int room, const QString& text);
    // Shows a block's mark in every teacher or room grid whose title gives that code.
    void showInGridsOf(int code, int weekday, int period, const QString& text);

    // Writes the blocks that the teacher's lesson at (weekday, period) implies into the free partner cells.
    void addBlocksAround(int layer, int weekday, int period, int teacher, bool show);
    // Derives the teacher's cell again where it is free or a derived block.
    void refreshBlockCell(int layer, int weekday, int period, int teacher, const Erased* erased);
    // The derived block the teacher's cell should hold; `current` (a derived block or "") is kept when
    // its rule still holds.
    QString derivedBlockOf(int layer, int weekday, int period, int teacher, const Erased* erased,
        const QString& current = {}) const;
    // The teacher's own rule list blocks the cell: the teacher teaches the list's other period.
    bool edgeRuleHolds(int layer, int weekday, int period, int teacher, const Erased* erased) const;
    // A teacher pair blocks the cell: a partner of the teacher teaches at that time.
    bool pairRuleHolds(int layer, int weekday, int period, int teacher, const Erased* erased) const;
    void refreshAround(int layer, int weekday, int period, int teacher, const Erased* erased);
    // Empties the teacher's cell when it holds the erased lesson and derives it again.
    void releaseTeacherCell(int layer, int teacher, const Erased& erased);

    // True when a class lesson at that time names the teacher as its own teacher (not as joint teacher).
    bool teachesOwnLesson(int layer, int weekday, int period, int teacher, const Erased* erased) const;
    // The teacher cell and room cell that the class timetable gives at that time: the lesson of the last
    // class, in grade and class order, that names the teacher (as its own or joint teacher) or the room.
    QString lessonOfTeacher(int layer, int weekday, int period, int teacher, const Erased* erased) const;
    QString lessonInRoom(int layer, int weekday, int period, int room, const Erased* erased) const;

    void countSamePeriod(int Kch, int Nj, int Xq, int Jc, int delta);

    // The texts of class, teacher and room cells for their codes, from the store's kept texts.
    // Inline: they run for every lesson written, and a hit in the kept texts is only a few comparisons.
    const QString& classCellText(int course, int teacher, int room, QChar kind)
    {
        return m_classTexts.text({ course, teacher, room, kind.unicode() }, &buildClassText);
    }
    const QString& teacherCellText(int course, int grade, int cls, int room)
    {
        return m_teacherTexts.text({ course, grade, cls, room }, &Module1::TeacherLessonCellText);
    }
    const QString& roomCellText(int course, int grade, int cls, int teacher)
    {
        return m_roomTexts.text({ course, grade, cls, teacher }, &Module1::RoomLessonCellText);
    }
    // The class cell's text for codes missing from the kept texts; its kind comes as a code.
    static QString buildClassText(int course, int teacher, int room, int kind);
    CellTextCache m_classTexts;
    CellTextCache m_teacherTexts;
    CellTextCache m_roomTexts;

    SchedulingSession& m_session;
    TimetableView& m_view;
};

} // namespace schedule
