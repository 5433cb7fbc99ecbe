#pragma once
// The small school of the store tests made ready for the timetable checks: class data, rooms, grade names,
// a timetable file to back up, the scheduling window's whole week, and a report that records every call.
#include "StoreFixture.h"
#include "schedule/CheckReport.h"

#include <QStringList>
#include <array>
#include <initializer_list>

namespace testkit {

// Records the result items, the selected check item and the window moves, each move as one word.
class RecordingReport final : public schedule::CheckReport {
public:
    void addResult(const QString& item) override { results << item; }
    void selectWeeklyCountsCheck() override { selectedItem = 25; }
    void showScheduledClasses() override { moves << QStringLiteral("showScheduled"); }
    void classTimetableDeleted(int grade, int cls) override
    {
        moves << QStringLiteral("deleted %1/%2").arg(grade).arg(cls);
    }
    void leaveForClassData() override { moves << QStringLiteral("leaveForClassData"); }
    void closeSchedulingWindow() override { moves << QStringLiteral("closeScheduling"); }
    void closeCheckingWindow() override { moves << QStringLiteral("closeChecking"); }

    QStringList results;
    int selectedItem = -1;
    QStringList moves;
};

class CheckTest : public StoreTest {
protected:
    void SetUp() override;

    // Writes the class cell on both layers as the timetable reader leaves it (no teacher or room cells).
    static void putCell(int grade, int cls, int day, int period, const QString& cell);
    static void putLesson(
        int grade, int cls, int day, int period, int course, int teacher, int room, QChar kind = u'0');
    // Enters every class into the teacher and room timetables, as the scheduling window's load does.
    void enterAllClasses();
    // The class's course rows: course, teacher, weekly lessons, make-up lessons, room.
    static void setClassData(int grade, int cls, std::initializer_list<std::array<int, 5>> rows);
    static void setScheduled(int grade, int cls, bool scheduled = true);
    // The backup folder's files made so far.
    QStringList backups() const;

    RecordingReport report;
    QString timetableFile; // the timetable file on disk
};

} // namespace testkit
