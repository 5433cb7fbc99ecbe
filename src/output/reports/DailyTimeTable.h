#pragma once
// The daily time table ("作息时间表"): the school's bell schedule, one row per period of the day with its
// half-day, number, start and end time, as a text table of 20 characters or as a worksheet.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// The character of period p in the half-day column of the text table: read downwards the column spells
// "上午", "下午" and "晚上" (a half-day of one period shows only its first character; without afternoon
// periods the first evening period gets "下").
QString dailyTimeHalfDayChar(const Module1::ModelValues& m, int p);

// Builds the table as the output path says: without a bell schedule a message and nothing else;
// otherwise the text table into the preview (title box by the title mode, common heading and footer) or
// the worksheet. mTableRowCount counts the lines of the text.
void CkZxsjb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
