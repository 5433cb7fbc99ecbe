// The format copy on a saved .xlsx file: one block of rows, formatted by hand, passes its cell formats and
// row heights to every other block, cell by cell, on one sheet or across sheets; values, widths and merges
// stay; the old file is kept beside it; a file that cannot be read, or a copy that cannot be saved, changes
// nothing.
#include "platform/XlsxFormatCopy.h"
#include "platform/TextFile.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace platform;

namespace {

constexpr int kHeight = 3; // rows of one block
constexpr int kBlocks = 3;
constexpr int kColumns = 5;

QByteArray fileBytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three blocks of three rows with values in columns A to C (and E in the first block), a title merged over
// A:C in each block's first row, column widths; block `styled` carries formats of every kind and row
// heights set by hand, and a filled empty cell in column D; the other blocks are plain.
void fillBlocks(Worksheet& sheet, int firstBlockRow, int blocks, int styled)
{
    for (int b = 1; b <= blocks; ++b) {
        const int top = firstBlockRow + (b - 1) * kHeight;
        sheet.setText(top, 1, QStringLiteral("课表%1").arg(b));
        sheet.merge(CellRange(top, 1, top, 3));
        for (int r = top + 1; r < top + kHeight; ++r)
            for (int c = 1; c <= 3; ++c)
                sheet.setText(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
        if (b == 1)
            sheet.setNumber(top + 1, 5, 42);
        if (b != styled)
            continue;
        sheet.setFont(
            CellRange(top, 1, top, 3), { .name = QStringLiteral("黑体"), .size = 18, .bold = true });
        sheet.setFillColor(CellRange(top + 1, 1, top + 1, 2), 0xFFFF00);
        sheet.setBorder(CellRange(top + 1, 1, top + 2, 3), BorderIndex::EdgeBottom, LineStyle::Continuous,
            BorderWeight::Medium);
        sheet.setHorizontalAlignment(CellRange(top + 2, 1, top + 2, 3), HAlign::Center);
        sheet.setFillColor(CellRange(top + 2, 4, top + 2, 4), 0x00FF00);
        sheet.setRowHeight(top, top, 30);
        sheet.setRowHeight(top + 1, top + 1, 22.5);
    }
    sheet.setColumnWidth(1, 1, 12);
    sheet.setColumnWidth(2, 3, 9);
}

class XlsxFormatCopyTest : public ::testing::Test {
protected:
    void TearDown() override { setWriteFaultForTests({}); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The export's workbook, saved by the program's own writer, after the user formatted block `styled`.
    QString oneSheet(int styled)
    {
        Workbook book;
        fillBlocks(book.sheet(1), 1, kBlocks, styled);
        const QString p = path(QStringLiteral("课表.xlsx"));
        EXPECT_TRUE(saveXlsx(book, p));
        return p;
    }

    static RowFormatCopy blocksOnOneSheet(int from)
    {
        RowFormatCopy copy;
        copy.height = kHeight;
        copy.source = { 1, (from - 1) * kHeight + 1 };
        for (int i = 1; i <= kBlocks; ++i)
            copy.targets.push_back({ 1, (i - 1) * kHeight + 1 });
        return copy;
    }

    // Every block of `after` shows block `from` of `before`'s formats and heights, and its own values.
    static void expectBlocksLike(const Worksheet& before, const Worksheet& after, int from,
        const std::vector<std::pair<int, int>>& blocks)
    {
        const auto [fromSheetRow, unused] = blocks[static_cast<std::size_t>(from - 1)];
        (void)unused;
        for (const auto& [top, b] : blocks)
            for (int j = 0; j < kHeight; ++j) {
                SCOPED_TRACE(QStringLiteral("block %1 row %2").arg(b).arg(j + 1).toStdString());
                EXPECT_EQ(after.rowHeight(top + j), before.rowHeight(fromSheetRow + j));
                EXPECT_EQ(after.hasCustomRowHeight(top + j), before.hasCustomRowHeight(fromSheetRow + j));
                for (int c = 1; c <= kColumns; ++c) {
                    EXPECT_EQ(after.format(top + j, c), before.format(fromSheetRow + j, c)) << "column " << c;
                    EXPECT_EQ(after.value(top + j, c), before.value(top + j, c)) << "column " << c;
                }
            }
    }

    QTemporaryDir dir;
};

TEST_F(XlsxFormatCopyTest, TheStyledRowOfTablesReachesEveryRowOfTables)
{
    const QString p = oneSheet(2);
    const QByteArray old = fileBytesOf(p);
    const auto before = readXlsx(p);
    ASSERT_TRUE(before);
    ASSERT_NE(before->sheet(1).format(6, 4), before->sheet(1).format(3, 4)); // the filled empty cell

    const FormatCopyResult done = copyRowFormats(p, blocksOnOneSheet(2));
    ASSERT_TRUE(done) << done.errorText.toStdString();
    const auto after = readXlsx(p);
    ASSERT_TRUE(after);
    const Worksheet& a = after->sheet(1);
    expectBlocksLike(before->sheet(1), a, 2, { { 1, 1 }, { 4, 2 }, { 7, 3 } });
    // The value outside the styled block keeps its place and takes the style the styled row shows there.
    EXPECT_EQ(a.value(2, 5), before->sheet(1).value(2, 5));
    // Widths, merges and the rest stay.
    for (int c = 1; c <= kColumns; ++c)
        EXPECT_EQ(a.columnWidth(c), before->sheet(1).columnWidth(c)) << c;
    EXPECT_EQ(a.merges(), before->sheet(1).merges());
    EXPECT_EQ(a.name(), before->sheet(1).name());
    // The file as it was is beside it.
    EXPECT_EQ(QFileInfo(done.backupPath).fileName(), QStringLiteral("课表_复制格式前.xlsx"));
    EXPECT_EQ(fileBytesOf(done.backupPath), old);

    // A second copy keeps the first backup and writes another.
    const QByteArray once = fileBytesOf(p);
    const FormatCopyResult again = copyRowFormats(p, blocksOnOneSheet(1));
    ASSERT_TRUE(again) << again.errorText.toStdString();
    EXPECT_EQ(QFileInfo(again.backupPath).fileName(), QStringLiteral("课表_复制格式前(2).xlsx"));
    EXPECT_EQ(fileBytesOf(again.backupPath), once);
    EXPECT_EQ(fileBytesOf(done.backupPath), old);
}

TEST_F(XlsxFormatCopyTest, OneTablePerSheetCopiesTheChosenSheetsTableToEverySheet)
{
    Workbook book;
    for (int s = 1; s <= kBlocks; ++s) {
        if (s > 1)
            book.addSheet(s, QStringLiteral("表%1").arg(s));
        fillBlocks(book.sheet(s), 1, 1, s == 3 ? 1 : 0);
    }
    const QString p = path(QStringLiteral("每表一张.xlsx"));
    ASSERT_TRUE(saveXlsx(book, p));
    const auto before = readXlsx(p);
    ASSERT_TRUE(before);

    RowFormatCopy copy;
    copy.height = kHeight;
    copy.source = { 3, 1 };
    for (int s = 1; s <= kBlocks; ++s)
        copy.targets.push_back({ s, 1 });
    const FormatCopyResult done = copyRowFormats(p, copy);
    ASSERT_TRUE(done) << done.errorText.toStdString();
    const auto after = readXlsx(p);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->sheetCount(), kBlocks);
    for (int s = 1; s <= kBlocks; ++s)
        for (int r = 1; r <= kHeight; ++r) {
            EXPECT_EQ(after->sheet(s).rowHeight(r), before->sheet(3).rowHeight(r)) << s << "," << r;
            for (int c = 1; c <= kColumns; ++c) {
                EXPECT_EQ(after->sheet(s).format(r, c), before->sheet(3).format(r, c))
                    << s << "," << r << "," << c;
                EXPECT_EQ(after->sheet(s).value(r, c), before->sheet(s).value(r, c))
                    << s << "," << r << "," << c;
            }
        }
}

// What other programs write into a sheet: rows and cells without references, prefixed names, a row format
// over the whole row, hints of used columns, extensions inside a row, a self-closing source row.
TEST_F(XlsxFormatCopyTest, SheetXmlAsOtherProgramsWriteIt)
{
    struct Case {
        const char* what;
        QByteArray sheet;
        std::vector<QByteArray> expected; // texts the result holds
        std::vector<QByteArray> gone; // texts it no longer holds
    };
    const QByteArray head
        = R"(<?xml version="1.0" encoding="UTF-8"?>)"
          R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    const std::vector<Case> cases = {
        { "cells and rows without references",
            head
                + R"(<dimension ref="A1:B2"/><sheetData><row><c s="1"><v>1</v></c><c s="2"/><c s="3"/></row>)"
                  R"(<row spans="1:2"><c><v>2</v></c></row></sheetData></worksheet>)",
            { R"(<row r="1"><c s="1">)",
                R"(<row r="2"><c r="A2" s="1"><v>2</v></c><c r="B2" s="2"/><c r="C2" s="3"/>)",
                R"(<dimension ref="A1:C2"/>)" },
            { "spans" } },
        { "prefixed names and an extension kept",
            R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
            R"(<x:sheetData><x:row r="1" ht="30" customHeight="1"><x:c r="A1" s="4"/></x:row>)"
            R"(<x:row r="2"><x:c r="A2" t="s"><x:v>0</x:v></x:c><x:extLst><x:ext uri="u"/></x:extLst></x:row>)"
            R"(</x:sheetData></x:worksheet>)",
            { R"(<x:row r="2" ht="30" customHeight="1"><x:c r="A2" t="s" s="4"><x:v>0</x:v></x:c>)"
              R"(<x:extLst><x:ext uri="u"/></x:extLst></x:row>)" },
            {} },
        { "a row format over the whole row",
            head
                + R"(<cols><col min="1" max="3" style="5"/></cols><sheetData>)"
                  R"(<row r="1" s="6" customFormat="1"><c r="B1" s="7"/></row>)"
                  R"(<row r="2" ht="40" customHeight="1"><c r="A2" s="9"><v>1</v></c><c r="C2"><v>3</v></c></row>)"
                  R"(</sheetData></worksheet>)",
            { R"(<row r="2" s="6" customFormat="1"><c r="A2" s="6"><v>1</v></c><c r="B2" s="7"/>)"
              R"(<c r="C2" s="6"><v>3</v></c></row>)" },
            { "ht=\"40\"" } },
        { "an empty source row takes the row's formats and the cells' styles away",
            head
                + R"(<cols><col min="2" max="2" style="5"/></cols><sheetData><row r="1"/>)"
                  R"(<row r="2" ht="40" customHeight="1"><c r="A2" s="9"><v>1</v></c><c r="B2" s="9"/></row>)"
                  R"(</sheetData></worksheet>)",
            { R"(<row r="2"><c r="A2"><v>1</v></c><c r="B2" s="5"/></row>)" }, {} },
        { "a missing target row is added",
            head
                + R"(<sheetData><row r="1" ht="25" customHeight="1"><c r="C1" s="2"/></row></sheetData>)"
                  R"(</worksheet>)",
            { R"(<row r="2" ht="25" customHeight="1"><c r="C2" s="2"/></row>)" }, {} },
        { "texts of characters beyond the basic plane",
            head
                + R"(<sheetData><row r="1"><c r="A1" s="1" t="inlineStr"><is><t>𠀀</t></is></c></row>)"
                  R"(<row r="2"><c r="A2" t="inlineStr"><is><t>𠀀𠀀</t></is></c><c r="B2" s="3"/></row>)"
                  R"(</sheetData></worksheet>)",
            { R"(<row r="2"><c r="A2" t="inlineStr" s="1"><is><t>𠀀𠀀</t></is></c><c r="B2"/></row>)" }, {} },
        { "a self-closing sheet data stays as it is",
            head + R"(<sheetData/><pageMargins left="1"/></worksheet>)",
            { R"(<sheetData/><pageMargins left="1"/></worksheet>)" }, {} },
    };
    RowFormatCopy copy;
    copy.height = 1;
    copy.source = { 1, 1 };
    copy.targets = { { 1, 1 }, { 1, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const QByteArray out = copyRowFormatsInSheetXml(c.sheet, copy, &error);
        ASSERT_FALSE(out.isEmpty()) << error.toStdString();
        for (const QByteArray& e : c.expected)
            EXPECT_TRUE(out.contains(e)) << e.toStdString() << "\n in " << out.toStdString();
        for (const QByteArray& g : c.gone)
            EXPECT_FALSE(out.mid(out.indexOf("<row r=\"2\"")).contains(g))
                << g.toStdString() << "\n in " << out.toStdString();
    }
    // Broken XML, a foreign element in the rows, rows out of order: refused in the program's words.
    for (const QByteArray& bad : { head + "<sheetData><row r=\"1\"><c></row></sheetData></worksheet>",
             head + "<sheetData><p/></sheetData></worksheet>",
             head + "<sheetData><row r=\"2\"/><row r=\"1\"/></sheetData></worksheet>",
             head + "<sheetData><row r=\"1\"><c r=\"B1\"/><c r=\"A1\"/></row></sheetData></worksheet>",
             head + "</worksheet>" }) {
        QString error;
        EXPECT_TRUE(copyRowFormatsInSheetXml(bad, copy, &error).isEmpty()) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(XlsxFormatCopyTest, FilesThatCannotBeCopiedInChangeNothing)
{
    const QString good = oneSheet(2);
    const QString text = path(QStringLiteral("文本.xlsx"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("这不是工作簿");
    }
    const QString cut = path(QStringLiteral("截断.xlsx"));
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fileBytesOf(good).left(300));
    }
    const QString brokenSheet = path(QStringLiteral("坏表.xlsx"));
    QFile::copy(good, brokenSheet);
    {
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(brokenSheet).constData(), 0, &error);
        ASSERT_NE(z, nullptr);
        static const char kBroken[] = "<worksheet><sheetData><row r=\"1\"></sheetData></worksheet>";
        zip_source_t* src = zip_source_buffer(z, kBroken, sizeof kBroken - 1, 0);
        ASSERT_GE(
            zip_file_replace(z, zip_uint64_t(zip_name_locate(z, "xl/worksheets/sheet1.xml", 0)), src, 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    RowFormatCopy onSheet2 = blocksOnOneSheet(1);
    onSheet2.targets.push_back({ 2, 1 });
    const struct {
        QString file;
        RowFormatCopy copy;
    } cases[] = {
        { path(QStringLiteral("没有.xlsx")), blocksOnOneSheet(1) }, { text, blocksOnOneSheet(1) },
        { cut, blocksOnOneSheet(1) }, { brokenSheet, blocksOnOneSheet(1) },
        { good, onSheet2 }, // the workbook has one sheet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray was = fileBytesOf(c.file);
        const FormatCopyResult done = copyRowFormats(c.file, c.copy);
        EXPECT_FALSE(done);
        EXPECT_FALSE(done.errorText.isEmpty());
        EXPECT_EQ(fileBytesOf(c.file), was);
        EXPECT_FALSE(QFileInfo::exists(
            path(QFileInfo(c.file).completeBaseName() + QStringLiteral("_复制格式前.xlsx"))));
    }

    // A file beyond the reader's limits is refused before it is read.
    const QByteArray was = fileBytesOf(good);
    const XlsxLimits limits = xlsxLimits();
    xlsxLimits().fileBytes = was.size() - 1;
    const FormatCopyResult tooLarge = copyRowFormats(good, blocksOnOneSheet(2));
    xlsxLimits() = limits;
    EXPECT_FALSE(tooLarge);
    EXPECT_TRUE(tooLarge.errorText.contains(QStringLiteral("太大"))) << tooLarge.errorText.toStdString();
    EXPECT_EQ(fileBytesOf(good), was);

    // A save that fails half way leaves the file as it was.
    int saves = 0;
    setWriteFaultForTests([&saves] { return ++saves == 2; }); // the backup is written, the file is not
    const FormatCopyResult failed = copyRowFormats(good, blocksOnOneSheet(2));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.errorText.isEmpty());
    EXPECT_EQ(fileBytesOf(good), was);
}

TEST_F(XlsxFormatCopyTest, ASpreadsheetProgramsLockFileShowsTheWorkbookOpen)
{
    const QString p = oneSheet(1);
    EXPECT_FALSE(workbookOpenElsewhere(p));
    for (const QString& lock : { QStringLiteral(".~lock.课表.xlsx#"), QStringLiteral("~$课表.xlsx") }) {
        QFile f(path(lock));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_TRUE(workbookOpenElsewhere(p)) << lock.toStdString();
        QFile::remove(path(lock));
    }
}

} // namespace
