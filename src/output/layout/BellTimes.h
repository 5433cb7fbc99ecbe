#pragma once
// The bell times of the school day as the printed tables show them.
#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// The characters of a bell time in a text table ("　８：００").
inline constexpr int kBellTimeWidth = 5;

// The start (x 1) or end (x 2) time of a period from the model's gBellSchedule as five full-width characters,
// a leading "０" shown as "　" ("08:00" and "8:00" give "　８：００"); "" for a period beyond the day or
// without a time.
QString HSj24g12qj(const Module1::ModelValues& m, int x, int period);
QString HSj24g12qj(int x, int period); // of Module1::gModel
// The start (x 1) or end (x 2) time of a period for a worksheet: the first five stored characters in
// half-width form, a leading "0" shown as a half-width blank ("07:30" gives " 7:30"); "" for a period without
// a stored time.
QString HSj24g12bj(const Module1::ModelValues& m, int x, int period);
QString HSj24g12bj(int x, int period); // of Module1::gModel

} // namespace output
