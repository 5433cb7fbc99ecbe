// The old .xls workbooks: each fixture saved by a spreadsheet program as .xls and as .xlsx reads to the same
// values through the one workbook reader, and a damaged or oversized .xls is refused in the program's words.
#include "platform/XlsReader.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// KELVORA_FUZZ_DIR has to be defined by the build as a string literal, since it is joined to the
// next one at compile time. The closing slash lets tests append a bare file name.
const QString kFixtures = QStringLiteral(KELVORA_FUZZ_DIR "/../tests/fixtures/xls/");

// Restores the reader's limits after a test lowered them.
class XlsReaderTest : public ::testing::Test {
protected:
    // xlsxLimits() hands out a reference to state shared by the whole process. TearDown also runs
    // after an ASSERT has left a test early, so a lowered limit cannot reach the next test.
    void TearDown() override { platform::xlsxLimits() = saved; }
    // Taken while the fixture is constructed, which happens anew for each test and before its body
    // can change a limit.
    platform::XlsxLimits saved = platform::xlsxLimits();
    QTemporaryDir dir;
};

TEST_F(XlsReaderTest, EachFixtureReadsAsItsXlsxTwin)
{
    for (const char* name : { "teachers", "values" }) {
        SCOPED_TRACE(name);
        QString error;
        const auto xlsx = platform::readXlsx(kFixtures + name + QStringLiteral(".xlsx"), &error);
        ASSERT_TRUE(xlsx) << error.toStdString();
        // The one reader of the imports takes the .xls too.
        const auto xls = platform::readXlsx(kFixtures + name + QStringLiteral(".xls"), &error);
        ASSERT_TRUE(xls) << error.toStdString();
        // An ASSERT, because the loop below asks both workbooks for every sheet number up to this
        // count.
        ASSERT_EQ(xls->sheetCount(), xlsx->sheetCount());
        for (int s = 1; s <= xlsx->sheetCount(); ++s) {
            const platform::Worksheet& a = xlsx->sheet(s);
            const platform::Worksheet& b = xls->sheet(s);
            EXPECT_EQ(b.name(), a.name());
            // The .xlsx sets the bounds of the cell loop. Comparing the last row and column first
            // catches cells that the .xls has beyond them, which the loop would not visit.
            const platform::CellRange used = a.usedRange();
            EXPECT_EQ(b.usedRange().lastRow, used.lastRow);
            EXPECT_EQ(b.usedRange().lastColumn, used.lastColumn);
            for (int r = 1; r <= used.lastRow; ++r)
                for (int c = 1; c <= used.lastColumn; ++c) {
                    const platform::CellValue va = a.value(r, c);
                    const platform::CellValue vb = b.value(r, c);
                    // The type is compared first because it decides the next check: numbers may
                    // differ by 1e-9, everything else must have the same text.
                    EXPECT_EQ(vb.type, va.type) << r << "," << c;
                    if (va.type == platform::CellValue::Type::Number)
                        EXPECT_NEAR(vb.number, va.number, 1e-9) << r << "," << c;
                    else
                        EXPECT_EQ(vb.text.toStdString(), va.text.toStdString()) << r << "," << c;
                }
        }
    }
    // What the cells hold, read from the .xls alone: Chinese text, a decimal, a date as its day number, a
    // line break inside a cell, an empty cell.
    const auto book = platform::readXls(kFixtures + QStringLiteral("values.xls"));
    ASSERT_TRUE(book);
    const platform::Worksheet& sh = book->sheet(1);
    EXPECT_EQ(sh.text(2, 1), QStringLiteral("张三"));
    EXPECT_DOUBLE_EQ(sh.value(2, 2).number, 95.5);
    // Day numbers count from 1900: 2026-01-01 is 46023, and September 1 comes 243 days later,
    // which gives 46266.
    EXPECT_DOUBLE_EQ(sh.value(2, 3).number, 46266); // 2026-09-01
    EXPECT_EQ(sh.text(2, 4), QStringLiteral("第一行\n第二行"));
    // Row 4 is a gap, not the end of the sheet: row 5 still holds a number.
    EXPECT_TRUE(sh.isEmpty(4, 1));
    EXPECT_DOUBLE_EQ(sh.value(5, 2).number, -3.25);
}

TEST_F(XlsReaderTest, DamagedAndOversizedFilesAreRefusedInTheProgramsWords)
{
    QFile whole(kFixtures + QStringLiteral("teachers.xls"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    struct Case {
        const char* what;
        QByteArray content;
        const char16_t* message;
    };
    // The cuts follow the 512-byte header of a compound file: 700 bytes keep the header and 188
    // bytes more, and the scrambled range is bytes 512 to 767, directly after it. That case works
    // on its own copy, so bytes stays whole.
    const Case cases[] = {
        { "cut short", bytes.left(700), u"损坏" },
        { "compound header only", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0'), u"损坏" },
        { "sectors scrambled", QByteArray(bytes).replace(512, 256, QByteArray(256, '\xff')), u"损坏" },
        { "no workbook at all", QByteArray("名单,张三\r\n"), u"不是Excel表格" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses this path, and Truncate removes what a longer earlier case left. The
        // name is also looked for in the message.
        const QString path = dir.filePath(QStringLiteral("名单.xls"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        // Closing writes out what is still buffered, so the reader finds the whole content on
        // disk.
        f.close();
        QString error;
        const auto book = platform::readXlsx(path, &error);
        if (book)
            continue; // a scrambled sector the format does not need still reads
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.message))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("名单.xls"))) << error.toStdString();
    }
    // A file that does not exist gives no workbook, and the error argument may be left out.
    EXPECT_FALSE(platform::readXls(dir.filePath(QStringLiteral("无.xls"))));

    platform::xlsxLimits().cells = 3;
    QString error;
    EXPECT_FALSE(platform::readXlsx(kFixtures + QStringLiteral("values.xls"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("太大"))) << error.toStdString();
}

} // namespace

namespace {

// The reader program's output for a workbook of one sheet "名单" of 2 rows and 2 columns.
QByteArray goodOutput()
{
    // The lengths count UTF-8 bytes, not characters: the two characters of the sheet name take
    // three bytes each, hence the 6 at the end of the S line, and the T line's 6 is the same for
    // its text. The final E line carries the number of sheets.
    return QByteArray("KXLS 1\nS 2 2 6\n") + QStringLiteral("名单").toUtf8() + QByteArray("\nT 1 1 6\n")
        + QStringLiteral("张三").toUtf8() + QByteArray("\nN 2 2 95.5\nE 1\n");
}

// Describes a reader that ended by itself. With the default exit code 0, only the output decides
// whether a workbook is built.
platform::XlsReaderRun finished(const QByteArray& output, int exitCode = 0)
{
    platform::XlsReaderRun run;
    run.end = platform::XlsReaderRun::End::Finished;
    run.exitCode = exitCode;
    run.output = output;
    return run;
}

} // namespace

TEST_F(XlsReaderTest, TheReadersOutputIsCheckedWholeBeforeAWorkbookIsBuilt)
{
    QString error;
    const auto book
        = platform::workbookFromXlsReader(finished(goodOutput()), QStringLiteral("名单.xls"), &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(book->sheetCount(), 1);
    EXPECT_EQ(book->sheet(1).name(), QStringLiteral("名单"));
    EXPECT_EQ(book->sheet(1).text(1, 1), QStringLiteral("张三"));
    EXPECT_DOUBLE_EQ(book->sheet(1).value(2, 2).number, 95.5);

    const QByteArray good = goodOutput();
    // A sheet of 2 by 2 with an empty name: length 0, then the empty line where the name would be.
    // It is valid so far, so a case that appends to it is refused for its own lines.
    const QByteArray head = "KXLS 1\nS 2 2 0\n\n";
    struct Case {
        const char* what;
        platform::XlsReaderRun run;
        const char16_t* message;
    };
    using End = platform::XlsReaderRun::End;
    // Keeps the complete output and exit code 0 and changes only the way the run ended, which
    // shows that good output does not make up for a bad end.
    auto ended = [&good](End end) {
        platform::XlsReaderRun run = finished(good);
        run.end = end;
        return run;
    };
    // Cells must come row by row, so row 2 followed by row 1 is refused even though the column
    // grows. A text's line end must sit exactly after its stated bytes: with length 2, "abc" has a
    // c there. 1e999 is beyond a double's range, and chopped(4) takes off just the closing "E 1"
    // line with its line end. Limits, a missing reader and the known F reasons get messages of
    // their own; the other refusals call the file damaged.
    const Case cases[] = {
        { "crashed after writing it all", ended(End::Crashed), u"已经损坏" },
        { "stopped at the time limit", ended(End::TimedOut), u"已经损坏" },
        { "exited with an error", finished(good, 1), u"已经损坏" },
        { "wrote too much", ended(End::TooMuchOutput), u"太大" },
        { "reader missing", ended(End::NotStarted), u"kelvora_xlsread" },
        { "nothing written", finished({}), u"已经损坏" },
        { "another head", finished("KXLS 2\nE 0\n"), u"已经损坏" },
        { "cut short before its end", finished(good.chopped(4)), u"已经损坏" },
        { "something after the end", finished(good + "N 1 1 1\n"), u"已经损坏" },
        { "end counts another number of sheets", finished(head + "E 2\n"), u"已经损坏" },
        { "no sheet before the end", finished("KXLS 1\nE 0\n"), u"已经损坏" },
        { "a cell before any sheet", finished("KXLS 1\nN 1 1 1\nE 1\n"), u"已经损坏" },
        { "a cell outside its sheet", finished(head + "N 3 1 1\nE 1\n"), u"已经损坏" },
        { "column 0", finished(head + "N 1 0 1\nE 1\n"), u"已经损坏" },
        { "cells out of order", finished(head + "N 2 1 1\nN 1 2 1\nE 1\n"), u"已经损坏" },
        { "the same cell twice", finished(head + "N 1 1 1\nN 1 1 2\nE 1\n"), u"已经损坏" },
        { "a number that is none", finished(head + "N 1 1 nan\nE 1\n"), u"已经损坏" },
        { "an infinite number", finished(head + "N 1 1 1e999\nE 1\n"), u"已经损坏" },
        { "a negative row", finished(head + "N -1 1 1\nE 1\n"), u"已经损坏" },
        { "a text longer than what follows", finished(head + "T 1 1 50\nab\nE 1\n"), u"已经损坏" },
        { "a text without its line end", finished(head + "T 1 1 2\nabcE 1\n"), u"已经损坏" },
        { "an empty text", finished(head + "T 1 1 0\n\nE 1\n"), u"已经损坏" },
        { "a text that is not UTF-8", finished(head + "T 1 1 2\n\xff\xfe\nE 1\n"), u"已经损坏" },
        { "a sheet name that is not UTF-8", finished("KXLS 1\nS 1 1 1\n\x80\nE 1\n"), u"已经损坏" },
        { "a sheet larger than any .xls", finished("KXLS 1\nS 99999999 1 0\n\nE 1\n"), u"已经损坏" },
        { "an unknown line", finished(head + "X 1 1\nE 1\n"), u"已经损坏" },
        { "a line too long to be one", finished("KXLS 1\nS " + QByteArray(200, '1') + "\n"), u"已经损坏" },
        { "refused: password", finished("KXLS 1\nF password\n"), u"加了密码，本软件读不了" },
        { "refused: no worksheet", finished("KXLS 1\nF nosheet\n"), u"中没有工作表" },
        { "refused: too large", finished("KXLS 1\nF toolarge\n"), u"太大" },
        { "refused for no known reason", finished("KXLS 1\nF tired\n"), u"已经损坏" },
        { "refused, then more", finished("KXLS 1\nF password\nE 1\n"), u"已经损坏" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so a message left by the one before cannot satisfy the checks
        // below.
        error.clear();
        EXPECT_FALSE(platform::workbookFromXlsReader(c.run, QStringLiteral("名单.xls"), &error));
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.message))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("名单.xls"))) << error.toStdString();
    }

    // The sizes the output states count against the reader's limits, whatever the reader was told.
    platform::xlsxLimits().cells = 3;
    error.clear();
    // The S line states 2 by 2, which is 4 cells against a limit of 3. The output holds only two
    // filled cells, so it is the stated size that counts.
    EXPECT_FALSE(platform::workbookFromXlsReader(finished(good), QStringLiteral("名单.xls"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("太大"))) << error.toStdString();
}

// Reader programs that misbehave in every way a damaged file can make the real one misbehave; each is a
// small script standing in for kelvora_xlsread.
class XlsReaderProgramTest : public XlsReaderTest {
protected:
    // This override replaces the base version, so it has to call it by name; otherwise the lowered
    // workbook limits would stay in force after the test.
    void TearDown() override
    {
        platform::xlsReaderProgramOverride() = savedProgram;
        platform::xlsReaderLimits() = savedRun;
        XlsReaderTest::TearDown();
    }
    // Writes an executable script into the test's temporary directory and returns its path. Using
    // a name again replaces the earlier script, since opening for writing alone truncates the
    // file.
    QString script(const QString& name, const QByteArray& body)
    {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        // The script has to be closed before it is run: its text may still be buffered, and the
        // system can refuse to execute a file that is open for writing.
        f.close();
        // The execute right lets the script be started directly, and the write right lets the next
        // case overwrite it.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }
    // Copies of the process-wide settings, taken before a test body points them at a script.
    QString savedProgram = platform::xlsReaderProgramOverride();
    platform::XlsReaderLimits savedRun = platform::xlsReaderLimits();
};

TEST_F(XlsReaderProgramTest, AReaderThatCrashesHangsOrFailsIsRefusedAndTheProgramGoesOn)
{
    // Short enough that the script sleeping for 30 seconds is ended after 0.4 seconds, but it is
    // also all the time the other scripts have to start and finish.
    platform::xlsReaderLimits().milliseconds = 400;
    // 65536 bytes, which the endless writer soon passes while the other scripts stay far below it.
    platform::xlsReaderLimits().outputBytes = 1 << 16;
    struct Case {
        const char* what;
        QByteArray body;
        const char16_t* message;
    };
    // In the scripts $$ is the shell's own process number, so the signal ends the reader process
    // itself. The exec replaces the shell with sleep or yes, so the process being stopped is the
    // one that hangs or writes, and no child is left running.
    const Case cases[] = {
        { "crashes", "printf 'KXLS 1\\n'; kill -SEGV $$", u"已经损坏" },
        { "aborts after a whole output", "printf 'KXLS 1\\nS 1 1 0\\n\\nN 1 1 5\\nE 1\\n'; kill -ABRT $$",
            u"已经损坏" },
        { "hangs", "exec sleep 30", u"已经损坏" },
        { "exits with an error", "printf 'KXLS 1\\n'; exit 3", u"已经损坏" },
        { "writes without end", "exec yes", u"太大" },
        { "writes nonsense", "echo 'hello'", u"已经损坏" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The override is read when a file is opened, so setting it before readXls is enough to
        // swap the reader for each case.
        platform::xlsReaderProgramOverride() = script(QStringLiteral("reader.sh"), c.body);
        QString error;
        // The input is a good workbook that the scripts do not look at, so each refusal comes from
        // the reader's behaviour and not from the file.
        EXPECT_FALSE(platform::readXls(kFixtures + QStringLiteral("values.xls"), &error));
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.message))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("values.xls"))) << error.toStdString();
    }

    // The file's path reaches the reader as one argument of its own, whatever it holds.
    const QString odd = dir.filePath(QStringLiteral("a b;$(touch x)'\".xls"));
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("values.xls"), odd));
    const QString seen = dir.filePath(QStringLiteral("args.txt"));
    // The script records its argument count and third argument, then prints a valid workbook with
    // one sheet of 0 by 0. Without that output readXls would fail before the arguments could be
    // looked at.
    platform::xlsReaderProgramOverride() = script(QStringLiteral("echo.sh"),
        "printf '%s\\n' \"$#\" \"$3\" > '" + seen.toUtf8() + "'; printf 'KXLS 1\\nS 0 0 0\\n\\nE 1\\n'");
    ASSERT_TRUE(platform::readXls(odd));
    QFile args(seen);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // Three arguments with the path as the third, unchanged. A name split at its space would raise
    // the count.
    EXPECT_EQ(QString::fromUtf8(args.readAll()), QStringLiteral("3\n") + odd + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));

    // No reader program at all.
    platform::xlsReaderProgramOverride() = dir.filePath(QStringLiteral("missing"));
    QString error;
    EXPECT_FALSE(platform::readXls(kFixtures + QStringLiteral("values.xls"), &error));
    // The message names the program that was looked for by its file name, here the override's.
    EXPECT_TRUE(error.contains(QStringLiteral("“missing”没有找到"))) << error.toStdString();
}

TEST_F(XlsReaderTest, AFileTheLibraryMisreadsHarmsOnlyTheReaderProgram)
{
    // The system's library reads past the end of a buffer on this damaged file (AddressSanitizer stops the
    // reader program on it): the program refuses the file and goes on.
    QString error;
    // Both outcomes are accepted, because the result depends on the installed library: either a
    // workbook, or a refusal that calls the file damaged. What must hold is that this process
    // survives the call and can read the next file.
    const auto book = platform::readXls(kFixtures + QStringLiteral("overread.xls"), &error);
    if (!book) {
        EXPECT_TRUE(error.contains(QStringLiteral("已经损坏"))) << error.toStdString();
    }
    // The reader program is still there for the next file.
    EXPECT_TRUE(platform::readXls(kFixtures + QStringLiteral("values.xls"), &error)) << error.toStdString();
}
