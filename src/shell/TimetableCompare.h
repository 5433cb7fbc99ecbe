#pragma once
// Another scheduling file's timetable, read into a table of its own (the shared model is not touched),
// and the comparison of the open timetable with it, class by class and cell by cell.
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// A timetable file as it stands: its days and periods per day and its class blocks in file order.
struct OtherTimetable {
    struct ClassBlock {
        int grade = 0;
        int classNo = 0;
        QString name;
        int scheduled = 0;
        QList<QStringList> days; // [day of the file, from 0][period, from 0]: the cell texts
    };
    int days = 0;
    int periods = 0;
    QList<ClassBlock> classes;
};

enum class OtherTimetableStatus {
    Read,
    Missing, // no such file
    Damaged, // shorter than it says or a line that is not what it should be
};

struct OtherTimetableRead {
    OtherTimetableStatus status = OtherTimetableStatus::Missing;
    OtherTimetable table;
    int line = 0; // the damaged line (1-based)
};

// Reads the header and at most maxClasses class blocks (fewer when the file ends after a whole block).
// headerOnly reads the days and periods only.
OtherTimetableRead readOtherTimetable(const QString& path, int maxClasses, bool headerOnly = false);

// The comparison of layer 1 of the open timetable (file A, named nameA) with the timetable file of B; two
// files of the same name are named by their paths (gTimetablePath and pathB) in the result.
struct TimetableComparison {
    bool ok = false;
    // Why no result: shown as information (a refusal) or as a warning (damage), the dialog stays open.
    QString refusal;
    QString damage;
    QString text; // the result: a first line, then per class its name, ":" and its differing cells or "无"
};
TimetableComparison compareTimetables(const QString& nameA, const QString& nameB, const QString& pathB);

// The comparison's description of a cell: course, teacher and (with rooms) room names; "" for a free cell.
QString comparedCellText(const QString& cell);

} // namespace shell
