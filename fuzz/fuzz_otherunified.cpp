// The unified lessons of another file's conditions file, read for a merge (shell::readOtherUnifiedLessons),
// on any bytes, against the demonstration school's conditions. What is taken names only courses, teachers
// and rooms the open file has.
#include "FuzzSupport.h"

#include "core/Model.h"
#include "platform/VbString.h"
#include "shell/TimetableMerge.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Conditions);
    const QString path = fuzzkit::writeInput(QStringLiteral("other_Qxsz.txt"), data, size);
    const shell::OtherUnifiedLessons read = shell::readOtherUnifiedLessons(path);
    if (read.ok)
        for (const QStringList& lesson : read.lessons) {
            if (lesson.size() != 6)
                std::abort();
            const int course = platform::ValInt(lesson[3]);
            if (course < 0 || course >= Module1::gCourseCount)
                std::abort();
        }
    return 0;
}
