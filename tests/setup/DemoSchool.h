#pragma once
// The fixture of the class-data tests: the model fixture with a copy of the demonstration school in the
// temporary folder, read as the program reads it (teacher names, conditions, class data, timetable).
#include "support/TestEnv.h"

#include <QByteArray>
#include <QString>

namespace setuptest {

class DemoSchoolTest : public testkit::ModelTest {
protected:
    // Copies data/demo into the temporary folder, sets the file paths and reads the files; the timetable
    // only when asked. Saving is allowed. Returns the base path.
    QString loadDemo(bool withTimetable = true);
    // The bytes of a file ("" when missing).
    static QByteArray bytesOf(const QString& path);
    // The base path of the copy.
    QString base;
};

// A grade and class of the demonstration school by their position in grade and class order (0-based).
struct ClassRef {
    int grade = 0;
    int cls = 0;
};
ClassRef DemoClass(int index);

} // namespace setuptest
