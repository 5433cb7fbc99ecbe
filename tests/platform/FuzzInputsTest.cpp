// The .xlsx and RTF readers on every input kept for their fuzz targets (fuzz/corpus/<target> and
// fuzz/regressions/<target>): each is read or refused in the program's words, an RTF document that was
// read is written and read back, and a format copy is made or refused with the file unchanged.
#include "core/FuzzInputFiles.h"
#include "platform/Rtf.h"
#include "platform/Workbook.h"
#include "platform/XlsReader.h"
#include "platform/XlsxFormatCopy.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(FuzzInputs, WorkbooksReadOrAreRefusedInTheProgramsWords)
{
    QTemporaryDir dir;
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("xlsx"))) {
        SCOPED_TRACE(input.toStdString());
        QString error;
        const auto book = platform::readXlsx(testkit::workbookFile(input, dir), &error);
        if (book) {
            for (int i = 1; i <= book->sheetCount(); ++i)
                (void)book->sheet(i).usedRange();
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(FuzzInputs, FormatCopiesAreMadeAndReadAgainOrRefusedWithTheFileUnchanged)
{
    QTemporaryDir dir;
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("formatcopy"))) {
        SCOPED_TRACE(input.toStdString());
        // The copy edits the file: it works on a copy of the input.
        const QString file = dir.filePath(QStringLiteral("copy.xlsx"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(testkit::workbookFile(input, dir), file));
        platform::RowFormatCopy copy;
        copy.height = 3;
        copy.source = { 1, 1 };
        copy.targets = { { 1, 1 }, { 1, 4 }, { 1, 7 } };
        const QByteArray was = bytesOf(file);
        const platform::FormatCopyResult done = platform::copyRowFormats(file, copy);
        if (done) {
            QString error;
            EXPECT_TRUE(platform::readXlsx(file, &error)) << error.toStdString();
            EXPECT_EQ(bytesOf(done.backupPath), was);
            QFile::remove(done.backupPath);
        } else {
            EXPECT_FALSE(done.errorText.isEmpty());
            EXPECT_EQ(bytesOf(file), was);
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

// An input of fuzz_xls is one run of the .xls reader program: its first byte says how the program ended
// (as fuzz/fuzz_xls.cpp reads it), the rest is what it wrote.
TEST(FuzzInputs, OldWorkbookReaderRunsReadOrAreRefusedInTheProgramsWords)
{
    using End = platform::XlsReaderRun::End;
    static const End ends[] = { End::Finished, End::Finished, End::Crashed, End::TimedOut, End::TooMuchOutput,
        End::NotStarted, End::Finished, End::Finished };
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("xls"))) {
        SCOPED_TRACE(input.toStdString());
        QFile f(input);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        if (bytes.isEmpty())
            continue;
        const auto first = std::uint8_t(bytes.at(0));
        platform::XlsReaderRun run;
        run.end = ends[first & 7];
        run.exitCode = (first & 7) == 1 ? 1 : ((first & 8) ? int(first >> 4) + 2 : 0);
        run.output = bytes.mid(1);
        QString error;
        const auto book = platform::workbookFromXlsReader(run, QStringLiteral("input.xls"), &error);
        if (book) {
            for (int i = 1; i <= book->sheetCount(); ++i)
                (void)book->sheet(i).usedRange();
        } else {
            EXPECT_TRUE(error.contains(QStringLiteral("input.xls"))) << error.toStdString();
        }
    }
    // The outputs of the fixtures are workbooks.
    for (const char* name : { "teachers.out", "values.out" }) {
        QFile f(testkit::fuzzFolder() + QStringLiteral("/corpus/xls/") + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        platform::XlsReaderRun run;
        run.end = End::Finished;
        run.output = f.readAll().mid(1);
        EXPECT_TRUE(platform::workbookFromXlsReader(run, QStringLiteral("input.xls"))) << name;
    }
}
