#pragma once
// The undo record of a change made by guided placing ("人班", "人师", "人室"): the lesson placed or taken
// out, every period of a block placed at once, and whether the change was a removal (its undo puts the
// lesson back). Stored as the session's unsaved-change text, which a save empties: grade, class, weekday,
// period (2 digits each), course, teacher, room (3 digits each), the block length (one character), the
// class-grid cell's text colour, then ";", "+" (placed) or "-" (removed), every period of the change
// (2 digits each) and, for a removal, the kind digit the lesson had.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace adjust {

struct GuidedChange {
    int grade = 0;
    int cls = 0;
    int day = 0;
    int course = 0;
    int teacher = 0;
    int room = 0;
    int blockLength = 0; // the course's block length N when a block was placed, else 0
    int colour = 0;
    bool removal = false;
    std::vector<int> periods; // the clicked period first
    QChar kind = u'0'; // a removal: the kind digit of the lesson taken out
};

QString GuidedChangeRecord(const GuidedChange& change);
// The change a record names; none for an empty record, "1" or a record of another kind of change.
std::optional<GuidedChange> ReadGuidedChange(const QString& record);

} // namespace adjust
