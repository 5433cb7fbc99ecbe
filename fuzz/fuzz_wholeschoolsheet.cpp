// The scheduling window's import of a whole-school timetable worksheet on any workbook (see
// fuzzkit::workbookInput), with the demonstration school loaded as the window loads it. The first sheet is
// read with full course names, then, on the school as it was, with short names.
#include "FuzzSupport.h"

#include "core/Model.h"

#include "adjust/KbImport.h"
#include "adjust/KbLoad.h"
#include "platform/Errors.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"

namespace {

// The school as the scheduling window has it once loaded: the model and the window's session, loaded
// once and put back before each import.
struct Loaded {
    Module1::ModelValues model;
    schedule::SchedulingSession session;
};

const Loaded& loadedSchool()
{
    static const Loaded loaded = [] {
        fuzzkit::resetTo(fuzzkit::Stage::Timetable);
        Loaded l;
        schedule::NullTimetableView view;
        schedule::TimetableStore store { l.session, view };
        adjust::LoadWithoutWindow(store);
        l.model = Module1::gModel;
        return l;
    }();
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const Loaded& loaded = loadedSchool();
    const QString path = fuzzkit::workbookInput(data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const auto book = platform::readXlsx(path, &error);
    if (!book)
        return 0;
    for (const int kind : { 2, 1 }) {
        fuzzkit::resetTo(fuzzkit::Stage::Timetable);
        Module1::gModel = loaded.model;
        schedule::SchedulingSession session = loaded.session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store { session, view };
        try {
            (void)adjust::ImportWholeSchoolSheet(book->sheet(1), kind, store);
        } catch (const platform::RuntimeError&) {
            // The window reports it as the import's failure.
        } catch (const platform::ProgramEndRequested&) {
        }
    }
    return 0;
}
