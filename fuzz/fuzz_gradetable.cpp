// The grade student table of the placement window on any bytes (the .xlsx file itself, or its XML parts as
// fuzzkit::workbookInput takes them), opened, checked
// and placed as the window's step 3 does it, in the mode the input's size chooses; a placement result (B3
// empty) is recomputed instead. The result workbook is saved and removed again.
#include "FuzzSupport.h"

#include "platform/Errors.h"
#include "students/Placement.h"
#include "students/PlacementResult.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    const QString path = fuzzkit::workbookInput(QStringLiteral("年级学生表.xlsx"), data, size);
    if (path.isEmpty())
        return 0;
    std::optional<students::OpenedGradeTable> table = students::openGradeTable(path);
    if (!table)
        return 0;
    students::PlacementValues values;
    values.mPlacementMode = int(size % 5);
    values.mToleranceLevel = int(size / 5 % 3);
    platform::RandomGenerator random(7);
    students::Placement placement(values, random);
    students::KeyClassRequest key;
    if (values.mPlacementMode == students::KeyClassMode) {
        key.keyClassCount = 1;
        key.boxNumber = 10;
        key.boxText = QStringLiteral("10");
        values.mKeyClassCount = 1;
        values.mClassCounts[1][0] = 10;
    }
    QString saved;
    try {
        if (table->classCount == 0) {
            saved = students::recomputeResult(placement, *table);
        } else {
            if (key.keyClassCount >= table->classCount || !students::checkGradeTable(*table))
                return 0;
            values.mClassCount = table->classCount;
            if (!placement.takeUsableRows(
                    table->book->sheet(1), table->studentCount, table->classCount, false))
                return 0;
            values.mGradeCounts[0] = int(placement.rows.size());
            if (values.mPlacementMode != students::RandomMode && values.mPlacementMode != students::ScoreMode)
                placement.countGenders();
            if (placement.computeTargets(key) && placement.placeStudents())
                saved = students::finishPlacement(placement, *table);
        }
    } catch (const platform::ProgramEndRequested&) {
    }
    if (!saved.isEmpty())
        QFile::remove(saved);
    return 0;
}
