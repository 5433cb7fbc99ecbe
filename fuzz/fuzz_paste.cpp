// The conditions window's paste readers on any pasted text (UTF-8), with the demonstration school's
// teachers and conditions: class names (both modes), head teachers, course names and room names.
#include "FuzzSupport.h"

#include "core/Model.h"
#include "setup/ConditionsPaste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Module1;
    fuzzkit::resetTo(fuzzkit::Stage::Conditions);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList items = setup::pastedItems(text);
    for (const int mode : { 1, 2 })
        (void)setup::readPastedClassNames(items, gTotalClassCount, mode);
    (void)setup::readPastedHeadTeachers(items, gTotalClassCount);
    const setup::NamePasteResult courses = setup::readPastedCourseNames(items, gCourseCount);
    if (courses.refusal.isEmpty() && gCourseCount + courses.names.size() > 1000)
        __builtin_trap(); // more courses than the model can hold were let through
    for (const QString& name : courses.names)
        if (name.isEmpty() || name.size() > 9)
            __builtin_trap();
    const setup::NamePasteResult rooms = setup::readPastedRoomNames(items);
    if (rooms.refusal.isEmpty() && (rooms.names.isEmpty() || rooms.names.size() > 999))
        __builtin_trap();
    return 0;
}
