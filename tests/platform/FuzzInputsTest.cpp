// The .xlsx and RTF readers on every input kept for their fuzz targets (fuzz/corpus/<target> and
// fuzz/regressions/<target>): each is read or refused in the program's words, and an RTF document that was
// read is written and read back.
#include "core/FuzzInputFiles.h"
#include "platform/Rtf.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The fuzz target's form of a workbook: its parts joined by "--part--" lines, stored in a zip in this
// order. A file that begins like a zip is the workbook itself.
QString workbookFile(const QString& input, const QTemporaryDir& dir)
{
    static const char* const parts[] = { "[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
        "xl/sharedStrings.xml", "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml" };
    const QByteArray bytes = bytesOf(input);
    if (bytes.startsWith("PK"))
        return input;
    const QString path = dir.filePath(QStringLiteral("input.xlsx"));
    QFile::remove(path);
    QList<QByteArray> contents;
    for (qsizetype from = 0;;) {
        const qsizetype at = bytes.indexOf("\n--part--\n", from);
        contents << bytes.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        from = at + 10;
    }
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (int i = 0; i < contents.size() && i < int(std::size(parts)); ++i) {
        zip_source_t* src = zip_source_buffer(z, contents[i].constData(), zip_uint64_t(contents[i].size()), 0);
        if (zip_file_add(z, parts[i], src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0)
            zip_source_free(src);
    }
    EXPECT_EQ(zip_close(z), 0);
    return path;
}

} // namespace

TEST(FuzzInputs, WorkbooksReadOrAreRefusedInTheProgramsWords)
{
    QTemporaryDir dir;
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("xlsx"))) {
        SCOPED_TRACE(input.toStdString());
        QString error;
        const auto book = platform::readXlsx(workbookFile(input, dir), &error);
        if (book) {
            for (int i = 1; i <= book->sheetCount(); ++i)
                (void)book->sheet(i).usedRange();
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(FuzzInputs, RtfDocumentsReadOrAreRefusedAndOurOwnFormReadsBack)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("rtf"))) {
        SCOPED_TRACE(input.toStdString());
        platform::rtf::Document doc;
        QString error;
        if (!platform::rtf::read(bytesOf(input), doc, &error)) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        platform::rtf::Document back;
        EXPECT_TRUE(platform::rtf::read(platform::rtf::write(doc), back, &error)) << error.toStdString();
    }
}
