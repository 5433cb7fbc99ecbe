/*
 * Exercises the table of print settings, addressed by kind 0 to 30 and field 1 to 90, and the GBK
 * text file that stores it. Most tests fill the table or write a file by hand, then read it back
 * and compare the table, the counts in the read result and the prompts shown to the user. The
 * table is global model state, so tests that read after writing call ResetModel in between,
 * otherwise old values could pass for read ones. Hand-made files rely on records standing in
 * order, which lets a test replace one record by its computed line index.
 */
#include "output/state/PrintFormatSettings.h"
#include "core/Model.h"
#include "platform/SideFiles.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QFile>

using namespace Module1;
using output::printSetting;

namespace {

// The whole line must match what the print window writes first. A file that opens with it is read
// as 90 fields per kind, while the header below gives 60.
const QString kHeader90 = QStringLiteral(
    "'Kelvora29.95版打印导出格式文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32");
const QString kHeader60
    = QStringLiteral("'Kelvora20.10版打印导出格式文件（用户不能修改、删除、隐藏、改名、改路径！）");

// The value is put in last, so a percent sign followed by a digit inside it is not taken for a
// placeholder. The value is not quoted or escaped; tests that need quotes pass them in.
QString recordLine(int kind, int field, const QString& value)
{
    return QStringLiteral(" %1 , %2 ,%3").arg(kind).arg(field).arg(value);
}

// A file written in order by an older or current version: every value "k<kind>f<field>".
QStringList orderedFile(const QString& header, int fields, int lastKind = 30)
{
    // The header takes index 0, so the record of kind k and field f stands at 1 + k * fields + f -
    // 1. With 90 fields, kind 2 field 5 is at 1 + 180 + 4 = 185. The tests that patch single lines
    // depend on this order.
    QStringList lines { header };
    for (int k = 0; k <= lastKind; ++k)
        for (int f = 1; f <= fields; ++f)
            lines << recordLine(k, f, QStringLiteral("k%1f%2").arg(k).arg(f));
    return lines;
}

// Gives the same text as orderedFile stores, different for each pair of kind and field, so a value
// that lands in the wrong place is noticed.
QString tagged(int k, int f)
{
    return QStringLiteral("k%1f%2").arg(k).arg(f);
}

} // namespace

class PrintFormatSettingsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        side = platform::sideFileFolder();
    }

    // The name is joined to the folder without a separator, so side has to end with one. A failed
    // ASSERT here leaves just this helper; the calling test runs on.
    void writeSettingsFile(const QStringList& lines, const QString& name = output::printSettingsFileName())
    {
        QString text;
        for (const QString& l : lines)
            text += l + QStringLiteral("\r\n");
        platform::GbkTextWriter w;
        w.write(text);
        ASSERT_TRUE(w.commit(side + name).ok);
    }

    // EXPECT is used because the ASSERT macros of GoogleTest need a function returning void. After
    // a failed read the caller still gets a list, so tests check its size before indexing where
    // that matters.
    QStringList settingsFileLines()
    {
        QStringList lines;
        EXPECT_TRUE(platform::readGbkLines(output::printSettingsFilePath(), lines));
        return lines;
    }

    // Raw bytes, not decoded text, so that comparisons also cover the encoding and the line ends.
    QByteArray settingsFileBytes()
    {
        QFile f(output::printSettingsFilePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Values that pass every repair: fonts are names, flags and indexes are in their ranges.
    void fillEveryFieldValidly()
    {
        // Tags go into every field first; the second loop then replaces those that a read would
        // change because the field takes certain numbers.
        for (int k = 0; k <= 30; ++k)
            for (int f = 1; f <= 90; ++f)
                printSetting(k, f) = tagged(k, f);
        for (int k = 0; k <= 30; ++k) {
            printSetting(k, 20) = QStringLiteral("1");
            printSetting(k, 22) = QStringLiteral("0");
            printSetting(k, 43) = QStringLiteral("1");
            printSetting(k, 53) = QStringLiteral("2");
            printSetting(k, 54) = QStringLiteral("1");
            printSetting(k, 59) = QStringLiteral("1");
            // Field 60 runs from 4 to 34 and is never 0: with field 59 at 1, a stored 0 would come
            // back as 3 and break the round trip. Tying it to the kind keeps the values distinct.
            printSetting(k, 60) = QString::number(k + 4);
        }
    }

    QString side;
};

TEST_F(PrintFormatSettingsTest, DefaultsFollowTheSchool)
{
    // The globals have to be set before the fill, which derives the defaults from them. The title
    // put into kind 4 beforehand must survive, as the last case checks.
    gCourseNameWidth = 2;
    gSchoolType = 1;
    gHasBellSchedule = 1;
    gMorningPeriods = 5;
    gPeriodsPerDay = 9;
    printSetting(4, 14) = QStringLiteral("上次的标题");
    output::fillPrintSettingDefaults(6);

    struct Case {
        int kind, field;
        const char* value;
    };
    // The argument 6 comes back as field 60 of kinds 0 and 30. In the kinds listed with both,
    // field 51 is twice field 40: 14 and 28 for kind 0, 9 and 18 for kind 5. An empty string is an
    // expected result too, not a skipped check.
    const Case cases[] = {
        { 0, 2, "1" },
        { 0, 11, "2" },
        { 1, 2, "0" },
        { 8, 1, "1" },
        { 7, 1, "0" },
        { 5, 7, "0" },
        { 6, 7, "" },
        { 0, 17, "0" },
        { 14, 17, "0" },
        { 3, 17, "1" },
        { 20, 17, "1" },
        { 21, 10, "1" },
        { 22, 10, "5" },
        { 23, 10, "5" },
        { 0, 10, "" },
        { 24, 15, "1" },
        { 20, 15, "" },
        { 16, 30, "0" },
        { 21, 30, "7" },
        { 24, 30, "" },
        { 0, 31, "21" },
        { 0, 32, "29.7" },
        { 0, 35, "黑体" },
        { 0, 38, "宋体" },
        { 0, 39, "宋体" },
        { 0, 40, "14" },
        { 0, 36, "16" },
        { 0, 42, "14" },
        { 0, 51, "28" },
        { 10, 40, "14" },
        { 26, 40, "12" },
        { 26, 36, "16" },
        { 5, 40, "9" },
        { 5, 36, "14" },
        { 5, 51, "18" },
        { 0, 43, "1" },
        { 0, 45, "1" },
        { 0, 60, "6" },
        { 30, 60, "6" },
        { 0, 61, "" },
        { 0, 62, "9" },
        { 0, 66, "1" },
        { 0, 63, "00不加" },
        { 0, 64, "05不加" },
        { 0, 65, "09不加" },
        { 1, 63, "" },
        { 4, 14, "上次的标题" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(printSetting(c.kind, c.field), QString::fromUtf8(c.value))
            << "kind " << c.kind << " field " << c.field;
    EXPECT_EQ(gAppendBellSchedule, 1);

    // The table is not emptied between the fills, so each later call starts from the entries of
    // the one before, with changed globals. Field 51 is again twice field 40, here 10 and 20.
    gCourseNameWidth = 5;
    gSchoolType = 3;
    output::fillPrintSettingDefaults(6);
    EXPECT_EQ(printSetting(1, 40), "10");
    EXPECT_EQ(printSetting(1, 36), "12");
    EXPECT_EQ(printSetting(1, 51), "20");
    EXPECT_EQ(printSetting(9, 45), "0");
    gCourseNameWidth = 3;
    output::fillPrintSettingDefaults(6);
    EXPECT_EQ(printSetting(2, 40), "12");
}

TEST_F(PrintFormatSettingsTest, FieldsOutsideTheTableAreRefused)
{
    // The flat index is field * 31 + kind, so a bad kind can still hit a valid slot: kind 31 field
    // 1 gives 62, which is kind 0 field 2, and kind -1 field 2 gives 61, which is kind 30 field 1.
    // Checking the flat index alone would miss both. Field 91 gives 2821, one past the last slot.
    EXPECT_THROW(printSetting(31, 1), platform::RuntimeError) << "kind 31 would reach field 2 of kind 0";
    EXPECT_THROW(printSetting(-1, 2), platform::RuntimeError);
    EXPECT_THROW(printSetting(0, 91), platform::RuntimeError);
    printSetting(30, 90) = QStringLiteral("x");
    EXPECT_EQ(gPrintSettings[90 * 31 + 30], "x");
}

TEST_F(PrintFormatSettingsTest, WriteReadWriteIsIdentityForEveryKind)
{
    fillEveryFieldValidly();
    // Texts the user types into titles and footnotes, in several kinds.
    printSetting(0, 14) = QStringLiteral("初一(1)班课表, 2026年\"秋季\"");
    printSetting(4, 14) = QStringLiteral("  前后有空格  ");
    printSetting(12, 61) = QStringLiteral("第一行&第二行，逗号,还有\\反斜杠和\\n");
    printSetting(24, 61) = QStringLiteral("换行\r\n之后");
    printSetting(27, 14) = QStringLiteral("\"整个带引号\"");
    printSetting(30, 90) = QStringLiteral("한글😀"); // characters GBK has no form for
    // A copy taken before the reset below; without it there would be nothing left to compare the
    // read values with.
    ModelValues expected = gModel;

    ASSERT_TRUE(output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow).ok);
    const QByteArray first = settingsFileBytes();
    const QStringList lines = settingsFileLines();
    // One header line and 31 * 90 = 2790 records. The count also shows that the text with a line
    // break in kind 24 did not spread over two lines.
    ASSERT_EQ(lines.size(), 2791);
    EXPECT_EQ(lines.first(), kHeader90);
    // Index 35 is 1 + 0 * 90 + 34, field 35 of kind 0. A plain value is written without quotes,
    // while the last record, whose text GBK cannot hold, must begin with one.
    EXPECT_EQ(lines.at(35), recordLine(0, 35, tagged(0, 35)));
    EXPECT_EQ(lines.last().left(11), QStringLiteral(" 30 , 90 ,\""));

    ResetModel();
    const auto r = output::readPrintSettingsFile();
    EXPECT_TRUE(r.fileRead);
    EXPECT_EQ(r.fieldsPerKind, 90);
    EXPECT_EQ(r.recordsStored, 2790);
    EXPECT_TRUE(dialogs->prompts.empty());
    for (int k = 0; k <= 30; ++k)
        for (int f = 1; f <= 90; ++f)
            ASSERT_EQ(printSetting(k, f), expected.gPrintSettings[f * 31 + k])
                << "kind " << k << " field " << f;

    // Writing the table just read must give the same bytes, so repeated saving and loading does
    // not slowly change the file.
    ASSERT_TRUE(output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow).ok);
    EXPECT_EQ(settingsFileBytes(), first);
}

TEST_F(PrintFormatSettingsTest, TypedTextsSurviveAndLeaveTheirNeighboursAlone)
{
    // Texts that could be mistaken for file syntax: separators, lone or paired quotes,
    // backslashes, outer blanks and a line break. The one that looks like a Unicode escape must
    // come back as typed and not as the character it would name.
    const QString texts[] = {
        QStringLiteral("甲,乙"),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral(",,"),
        QStringLiteral("a\\\"b"),
        QStringLiteral("\\u4e00"),
        QStringLiteral("\"abc\""),
        QStringLiteral(" 前空格"),
        QStringLiteral("后空格\t"),
        QStringLiteral("　全角空格　"),
        QStringLiteral("一\n二"),
        QStringLiteral("0"),
        QStringLiteral("\"未闭合"),
        QStringLiteral("x\\"),
    };
    for (const QString& t : texts) {
        ResetModel();
        output::fillPrintSettingDefaults(4);
        printSetting(3, 14) = t;
        printSetting(30, 61) = t;
        ASSERT_TRUE(output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow).ok);
        ResetModel();
        output::fillPrintSettingDefaults(4);
        // A marker in the record right after the title. If the title spilled over and spoiled that
        // record, the marker would remain instead of the written "0".
        printSetting(3, 15) = QStringLiteral("不应保留");
        output::readPrintSettingsFile();
        EXPECT_EQ(printSetting(3, 14), t);
        EXPECT_EQ(printSetting(30, 61), t);
        EXPECT_EQ(printSetting(3, 15), "0") << "the record after the title is read as written";
        EXPECT_EQ(printSetting(3, 17), "1");
        EXPECT_TRUE(dialogs->prompts.empty());
    }
}

TEST_F(PrintFormatSettingsTest, OlderFilesReadAsBefore)
{
    QStringList lines = orderedFile(kHeader90, 90);
    // Unquoted text loses its outer blanks on reading, unlike the titles in the test above, which
    // the current writer stores so that blanks survive. Index 1 + 13 is field 14 of kind 0.
    lines[1 + 13] = recordLine(0, 14, QStringLiteral("  标题两边的空格去掉  "));
    lines[1 + 14] = recordLine(0, 15, QStringLiteral("\"旧值\\路径\""));
    lines[1 + 60] = QStringLiteral("0,61,附注"); // no blanks at all
    writeSettingsFile(lines);
    output::readPrintSettingsFile();
    EXPECT_EQ(printSetting(0, 14), "标题两边的空格去掉");
    EXPECT_EQ(printSetting(0, 15), "旧值\\路径") << "a quoted item reads up to its closing quote";
    EXPECT_EQ(printSetting(0, 61), "附注");
    EXPECT_EQ(printSetting(0, 62), "k0f62");
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(PrintFormatSettingsTest, ValuesAreRepairedAsTheyAreRead)
{
    struct Case {
        int field;
        const char* stored;
        const char* read;
    };
    // Each case gives a field, the stored text and the text expected after reading. An empty value
    // depends on the field: a font falls back to 宋体, fields 14 and 36 become "0", and 61 stays
    // empty. Numbers out of range go to a value of that field, such as 5 to 1 in field 53, where 2
    // and 10 are kept.
    const Case cases[] = {
        { 35, "0", "宋体" },
        { 38, "", "宋体" },
        { 39, "0", "宋体" },
        { 35, "楷体", "楷体" },
        { 36, "", "0" },
        { 14, "", "0" },
        { 61, "", "" },
        { 61, "0", "0" },
        { 20, "2", "1" },
        { 20, "0", "0" },
        { 22, "5", "1" },
        { 43, "2", "0" },
        { 43, "1", "1" },
        { 53, "5", "1" },
        { 53, "10", "10" },
        { 53, "2", "2" },
        { 54, "7", "0" },
        { 54, "2", "2" },
    };
    for (const Case& c : cases) {
        ResetModel();
        QStringList lines = orderedFile(kHeader90, 90);
        for (int k = 0; k <= 30; ++k) {
            // The tags are no numbers, so these fields get a plain 0 in all kinds. The line under
            // test has to be replaced after this loop, or the 0 would overwrite it.
            for (int f : { 20, 22, 43, 53, 54 })
                lines[1 + k * 90 + f - 1] = recordLine(k, f, QStringLiteral("0"));
        }
        lines[1 + 3 * 90 + c.field - 1] = recordLine(3, c.field, QString::fromUtf8(c.stored));
        writeSettingsFile(lines);
        output::readPrintSettingsFile();
        EXPECT_EQ(printSetting(3, c.field), QString::fromUtf8(c.read))
            << "field " << c.field << " \"" << c.stored << "\"";
    }

    // A custom column width of 0 becomes 3; with the default width chosen it stays.
    ResetModel();
    // Field 59 decides what happens to field 60. Kind 0 has 1 there, so its 0 is repaired to 3;
    // kind 1, one block of 90 lines further on, has 0 and keeps its 0.
    QStringList lines = orderedFile(kHeader90, 90);
    lines[1 + 58] = recordLine(0, 59, QStringLiteral("1"));
    lines[1 + 59] = recordLine(0, 60, QStringLiteral("0"));
    lines[1 + 90 + 58] = recordLine(1, 59, QStringLiteral("0"));
    lines[1 + 90 + 59] = recordLine(1, 60, QStringLiteral("0"));
    writeSettingsFile(lines);
    output::readPrintSettingsFile();
    EXPECT_EQ(printSetting(0, 60), "3");
    EXPECT_EQ(printSetting(1, 60), "0");
}

TEST_F(PrintFormatSettingsTest, FileWithoutTheVersionTagHoldsSixtyFields)
{
    // Filled first because a file of 60 fields says nothing about fields 61 to 90; those must keep
    // what the table held, be it a typed footnote or a default.
    output::fillPrintSettingDefaults(4);
    printSetting(5, 61) = QStringLiteral("之前的附注");
    writeSettingsFile(orderedFile(kHeader60, 60));
    const auto r = output::readPrintSettingsFile();
    EXPECT_EQ(r.fieldsPerKind, 60);
    EXPECT_EQ(r.recordsStored, 31 * 60);
    EXPECT_EQ(r.missingRecords, 0);
    EXPECT_TRUE(dialogs->prompts.empty()) << "an older complete file is no damage";
    EXPECT_EQ(printSetting(30, 60), "k30f60");
    EXPECT_EQ(printSetting(5, 61), "之前的附注");
    EXPECT_EQ(printSetting(0, 62), "9");
    EXPECT_EQ(printSetting(0, 63), "00不加");

    ResetModel();
    QStringList lines = orderedFile(kHeader90, 90);
    // This header names a version too, but 26.31 instead of 26.32, and counts as 60 fields. The
    // field count does not act as a filter, so the 90 fields in the file still reach the table.
    lines[0] = QStringLiteral("'Kelvora26.31版打印导出格式文件适用版本>=26.31");
    writeSettingsFile(lines);
    EXPECT_EQ(output::readPrintSettingsFile().fieldsPerKind, 60);
    EXPECT_EQ(printSetting(7, 90), "k7f90") << "records beyond the sixtieth field are still kept";
}

TEST_F(PrintFormatSettingsTest, DamagedRecordsAreSkippedAndTheRestIsRead)
{
    struct Case {
        const char* what;
        QString line;
    };
    // Each line replaces the record of kind 2 field 5 and fails in a different part: kind, field
    // or missing value. The value k2f5 never reaches its field, so its default "0" stays.
    const Case cases[] = {
        { "kind not a number", QStringLiteral(" x , 5 ,k2f5") },
        { "field not a number", QStringLiteral(" 2 , 五 ,k2f5") },
        { "kind above 30", QStringLiteral(" 31 , 5 ,k2f5") },
        { "negative kind", QStringLiteral("-1 , 5 ,k2f5") },
        { "field above 90", QStringLiteral(" 2 , 91 ,k2f5") },
        { "field 0", QStringLiteral(" 2 , 0 ,k2f5") },
        { "no value", QStringLiteral(" 2 , 5 ") },
    };
    for (const Case& c : cases) {
        ResetModel();
        dialogs->prompts.clear();
        output::fillPrintSettingDefaults(4);
        QStringList lines = orderedFile(kHeader90, 90);
        lines[1 + 2 * 90 + 4] = c.line; // kind 2, field 5
        writeSettingsFile(lines);
        const auto r = output::readPrintSettingsFile();
        EXPECT_EQ(r.skippedLines, QList<int> { 1 + 2 * 90 + 5 }) << c.what;
        EXPECT_EQ(r.missingRecords, 1) << c.what;
        EXPECT_EQ(printSetting(2, 5), "0") << c.what << ": the field keeps its value";
        EXPECT_EQ(printSetting(2, 6), "k2f6") << c.what;
        EXPECT_EQ(printSetting(30, 90), "k30f90") << c.what << ": reading goes on to the end";
        ASSERT_EQ(dialogs->prompts.size(), 1u) << c.what;
        EXPECT_EQ(dialogs->prompts[0].title, "提示");
        EXPECT_TRUE(dialogs->saw(QStringLiteral("第186行无法读取，已跳过；缺少1项格式"))) << c.what;
    }
}

TEST_F(PrintFormatSettingsTest, ShortFileKeepsTheFormatsItLacks)
{
    output::fillPrintSettingDefaults(4);
    // Kinds 0 to 5 are complete, 540 records, and one record of kind 6 follows. That leaves 2790 -
    // 541 = 2249 missing, the number in the prompt; the lacking fields keep their defaults.
    QStringList lines = orderedFile(kHeader90, 90, 5);
    lines << recordLine(6, 1, QStringLiteral("k6f1"));
    writeSettingsFile(lines);
    const auto r = output::readPrintSettingsFile();
    EXPECT_EQ(r.recordsStored, 6 * 90 + 1);
    EXPECT_EQ(r.missingRecords, 31 * 90 - 6 * 90 - 1);
    EXPECT_EQ(printSetting(5, 90), "k5f90");
    EXPECT_EQ(printSetting(6, 1), "k6f1");
    EXPECT_EQ(printSetting(6, 2), "0");
    EXPECT_EQ(printSetting(30, 35), "黑体");
    EXPECT_TRUE(dialogs->saw(QStringLiteral("缺少2249项格式")));

    // Nothing after the header at all.
    ResetModel();
    dialogs->prompts.clear();
    writeSettingsFile({ kHeader90 });
    EXPECT_EQ(output::readPrintSettingsFile().missingRecords, 2790);
    EXPECT_EQ(dialogs->prompts.size(), 1u);
}

TEST_F(PrintFormatSettingsTest, MissingFileLeavesTheTableAsItIs)
{
    output::fillPrintSettingDefaults(4);
    printSetting(3, 14) = QStringLiteral("标题");
    const ModelValues before = gModel;
    const auto r = output::readPrintSettingsFile();
    EXPECT_FALSE(r.fileRead);
    EXPECT_TRUE(dialogs->prompts.empty());
    // Walks the flat array up to 90 * 31 + 30 = 2820, including the slots below 31 that no valid
    // field reaches.
    for (int i = 0; i <= 2820; ++i)
        ASSERT_EQ(gPrintSettings[i], before.gPrintSettings[i]);
}

TEST_F(PrintFormatSettingsTest, OlderFileNameIsMigrated)
{
    const QString older = side + output::olderPrintSettingsFileName();
    const QString current = output::printSettingsFilePath();

    // Three states in turn: just the older file, which takes the current name; both files, where
    // the older one is removed; and just the current file, which is left in place. Each step
    // builds on the files left by the one before.
    writeSettingsFile({ QStringLiteral("older") }, output::olderPrintSettingsFileName());
    output::migrateOlderPrintSettingsFile();
    EXPECT_FALSE(QFile::exists(older));
    EXPECT_EQ(settingsFileLines(), QStringList { QStringLiteral("older") });

    writeSettingsFile({ QStringLiteral("older again") }, output::olderPrintSettingsFileName());
    output::migrateOlderPrintSettingsFile();
    EXPECT_FALSE(QFile::exists(older));
    EXPECT_EQ(settingsFileLines(), QStringList { QStringLiteral("older") }) << "the current file wins";

    output::migrateOlderPrintSettingsFile();
    EXPECT_TRUE(QFile::exists(current));
}

TEST_F(PrintFormatSettingsTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    output::fillPrintSettingDefaults(4);
    ASSERT_TRUE(output::savePrintSettingsFile(output::PrintSettingsWriter::PrintWindow));
    const QByteArray before = settingsFileBytes();
    EXPECT_TRUE(dialogs->prompts.empty());

    printSetting(0, 14) = QStringLiteral("新的标题");
    platform::setWriteFaultForTests([] { return true; });
    const bool saved = output::savePrintSettingsFile(output::PrintSettingsWriter::PrintWindow);
    // The fault hook is cleared before any check, since a failing ASSERT would leave the test with
    // writes still broken for whatever runs next.
    platform::setWriteFaultForTests({});
    EXPECT_FALSE(saved);
    EXPECT_EQ(settingsFileBytes(), before);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, "错误");
    EXPECT_TRUE(dialogs->saw(QStringLiteral("打印导出格式没有保存")));
}

TEST_F(PrintFormatSettingsTest, SavingKeepsTheTitleOnlyWhenOneIsAttached)
{
    output::fillPrintSettingDefaults(4);
    output::PrintWindowState state;
    state.Xiangmu = 3; // kind 13
    // The first save passes false, so the text from the box must be ignored. Kind 3 is checked as
    // well, to catch a title stored under the bare item number instead of kind 13.
    printSetting(13, 14) = QStringLiteral("原标题");

    ASSERT_TRUE(output::savePrintFormats(state, false, QStringLiteral("框里的标题")));
    EXPECT_EQ(printSetting(13, 14), "原标题");
    ASSERT_TRUE(output::savePrintFormats(state, true, QStringLiteral("框里的标题")));
    EXPECT_EQ(printSetting(13, 14), "框里的标题");
    EXPECT_EQ(printSetting(3, 14), "");
    EXPECT_TRUE(settingsFileLines().contains(recordLine(13, 14, QStringLiteral("框里的标题"))));
}

TEST_F(PrintFormatSettingsTest, ScoreWindowsWriteTheirOwnHeaderAndAllFields)
{
    fillEveryFieldValidly();
    ASSERT_TRUE(output::savePrintSettingsFile(output::PrintSettingsWriter::ScoreWindows));
    const QStringList lines = settingsFileLines();
    EXPECT_EQ(lines.size(), 2791);
    // The wording differs from the print window's header, but the version at the end is the same,
    // so the file is still read as 90 fields.
    EXPECT_EQ(lines.first(),
        QStringLiteral(
            "'Kelvora29.95版打印设置文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32"));
    ResetModel();
    EXPECT_EQ(output::readPrintSettingsFile().fieldsPerKind, 90);
    EXPECT_EQ(printSetting(27, 88), "k27f88");
}
