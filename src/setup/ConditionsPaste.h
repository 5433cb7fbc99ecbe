#pragma once
// The paste import of the conditions window without widgets: a pasted text split into items, and the
// four readers over those items (class names, head teachers, course names, room names) with their length
// rules and messages. Nothing is written to disk: the readers work on the text in memory.
#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

// The items of a pasted text: a line end or a half-width comma ends an item, double quotes enclosing an
// item are dropped (a quoted item keeps its commas), an empty line is one empty item.
QStringList pastedItems(const QString& text);

// One class-grid row filled by a class-name or head-teacher paste.
struct PastedClassRow {
    int row = 0; // 1-based class row
    QString grade; // class names with the grade name (mode 1): the grade-name column
    QString text; // the class-name column (modes 1, 2) or the head-teacher column (code + name)
};

// What a class-name or head-teacher reader did: the rows it filled (in order; an empty item fills none
// and still uses up its row), and the message it ends with. failed is true when the reader stopped on
// damage (too few items, a digit-led part that is no number): the paste mode is then kept.
struct ClassPasteResult {
    std::vector<PastedClassRow> rows;
    QString message;
    bool warning = false;
    bool failed = false;
};

// Class names for classCount class rows: mode 1 whole class names whose first two characters are the
// grade name (3 to 6 characters), mode 2 class names without the grade (up to 4). Every reader refuses,
// naming it, a name longer or shorter than its field or holding a character the files cannot hold: a
// name is never cut to fit.
ClassPasteResult readPastedClassNames(const QStringList& items, int classCount, int mode);
// Head-teacher names for classCount class rows, matched against the teacher names of the model.
ClassPasteResult readPastedHeadTeachers(const QStringList& items, int classCount);

// The names of a course or room paste, or the refusal that leaves the table as it was.
struct NamePasteResult {
    QStringList names;
    QString refusal;
};
// Course names up to an item "#": items read as typed values (a half-width number loses its leading
// zeros), blanks removed, longer than 9 refused, "空课" and empty items skipped, one character refused;
// full-width. existingCount is the number of courses kept before them (空课 included): a total above 999 is
// refused.
NamePasteResult readPastedCourseNames(const QStringList& items, int existingCount);
// Room names up to an item "#": blanks removed, longer than 6 refused, empty items skipped, one character
// refused; full-width. No room, or more than 999, is refused.
NamePasteResult readPastedRoomNames(const QStringList& items);

} // namespace setup
