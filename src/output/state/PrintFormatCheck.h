#pragma once
// The checks a table kind's stored print format passes before the print-and-export window applies it: each
// field that fails is replaced in gPrintSettings by its default, so the next save writes the corrected value.
#include <QString>
#include <vector>

namespace output {

// What the checks depend on besides the stored fields: the chosen item and the lists as the window holds
// them when the format is applied ("last" is the number of entries less 1).
struct PrintFormatCheckContext {
    int item = 0; // 0 to 17, as the item list
    int arrangement = 0; // the current arrangement, the default of field 17
    int halfDayPeriodTotal = 0; // field 9 is checked only while this is below 20
    bool afternoonOrEveningAsMorning = false; // field 12 must then be "0"
    bool fiveDaysWithoutEvening = false; // the background places "正课", "补课" are not offered
    int lastXslzc = 0, lastMzksxq = 0, lastZjkkjs = 0, lastZjmgkd = 0, lastMpzs = 0, lastMyps = 0,
        lastMlzs = 0, lastDqfs0 = 4, lastDqfs1 = 3, lastDswz = 6, lastDise = 7, lastFzmh = 18;
    QString widthBoxBefore, heightBoxBefore; // the paper boxes' texts before the format is applied
};

struct PrintFormatRepair {
    int field = 0;
    QString stored; // what the table held
    QString repaired; // what it holds now
};

// The number a stored field stands for: its leading number, 0 when it has none.
double fieldNumber(const QString& text);

// Checks every field of table kind `kind` (0 to 30) that applying a format reads and writes the repairs into
// gPrintSettings. Returns the repairs in field order. A kind outside 0 to 30 is left alone.
std::vector<PrintFormatRepair> checkPrintFormat(int kind, const PrintFormatCheckContext& context);

} // namespace output
