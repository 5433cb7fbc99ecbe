#pragma once
// The reading side of the .xls reader: the system's .xls library opens the workbook and its sheets and
// cells are written out in the reader's wire format (platform/XlsReader.h). This runs only in the reader
// program (kelvora_xlsread), a child process of the program, so that a damaged file the library misreads
// can harm nothing but that child.
#include <QtGlobal>
#include <cstdio>

namespace platform {

// Reads the workbook at path (its name as the file system spells it) and writes what it holds to out: the
// head line, each sheet with its cells, then the end line; or, when the workbook cannot be read (damaged,
// protected by a password, without a worksheet, or beyond maxRows rows or maxCells cells over all sheets),
// the refusal line instead of the end line. Returns the program's exit status: 0 when everything was
// written, 1 when writing to out failed.
int dumpXlsCells(const char* path, qint64 maxRows, qint64 maxCells, std::FILE* out);

} // namespace platform
