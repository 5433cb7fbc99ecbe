#pragma once
// Writing the class data of the model as the class-data file (_Bjsz.txt), in exactly the layout that
// LoadClassData reads: header, joint-teaching records, then one block per class with its course rows.
#include <QString>

namespace platform {
class GbkTextWriter;
}

namespace Module1 {

// Appends the whole class-data file to out. Returns false, with a message naming the class, when a course
// row holds a value that the file cannot carry (a negative number would read as the class's closing mark);
// out is then left as it was.
bool WriteClassData(platform::GbkTextWriter& out);

// Writes the class-data file at path (gClassDataPath when empty) through one atomic commit: refused with a
// message unless saving is allowed (gUsagePasswordState 2); a failed write is reported and leaves the old
// file whole. Returns true when the file was written.
bool SaveClassDataFile(const QString& path = {});

} // namespace Module1
