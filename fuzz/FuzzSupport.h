#pragma once
// What every fuzz target shares: a quiet, fixed environment (temporary folder, settings, side-file folder,
// clock, random seed), dialogs answered by a fixed script, a good school to start dependent readers from,
// and the model put back to that start before each input.
#include "core/ModelValues.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzkit {

// Sets up the environment once; later calls do nothing.
void init();

// A path in the target's temporary folder.
QString tempPath(const QString& name);
// Writes the input's bytes to a file of the temporary folder and returns its path.
QString writeInput(const QString& name, const std::uint8_t* data, std::size_t size);

// Reads the demonstration school's files into the model, up to and including the given stage, and
// returns the model as it is then: the start every input of a dependent reader gets.
enum class Stage { Nothing, Names, Conditions, ClassData, Timetable };
const Module1::ModelValues& goodSchool(Stage stage);
// Puts the model back to the start of the stage and the dialogs' script back to its first answer.
void resetTo(Stage stage);

// The data files of the demonstration school, found beside the source tree.
QString demoPath(const QString& suffix);

// A workbook input as a file of the temporary folder: an input that begins like a zip file ("PK") is the
// .xlsx file itself; any other holds the XML parts of kWorkbookParts, in that order, separated by the line
// "--part--", and they are stored uncompressed in a zip so that the fuzzer works on the XML itself. The
// file's path; empty when the zip cannot be written.
inline const char* const kWorkbookParts[]
    = { "[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
          "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml" };
QString workbookInput(const QString& name, const std::uint8_t* data, std::size_t size);

} // namespace fuzzkit
