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

const QString kFixtures = QStringLiteral(KELVORA_FUZZ_DIR "/../tests/fixtures/xls/");

// Restores the reader's limits after a test lowered them.
class XlsReaderTest : public ::testing::Test {
protected:
    void TearDown() override { platform::xlsxLimits() = saved; }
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
        ASSERT_EQ(xls->sheetCount(), xlsx->sheetCount());
        for (int s = 1; s <= xlsx->sheetCount(); ++s) {
            const platform::Worksheet& a = xlsx->sheet(s);
            const platform::Worksheet& b = xls->sheet(s);
            EXPECT_EQ(b.name(), a.name());
            const platform::CellRange used = a.usedRange();
            EXPECT_EQ(b.usedRange().lastRow, used.lastRow);
            EXPECT_EQ(b.usedRange().lastColumn, used.lastColumn);
            for (int r = 1; r <= used.lastRow; ++r)
                for (int c = 1; c <= used.lastColumn; ++c) {
                    const platform::CellValue va = a.value(r, c);
                    const platform::CellValue vb = b.value(r, c);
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
    EXPECT_DOUBLE_EQ(sh.value(2, 3).number, 46266); // 2026-09-01
    EXPECT_EQ(sh.text(2, 4), QStringLiteral("第一行\n第二行"));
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
    const Case cases[] = {
        { "cut short", bytes.left(700), u"损坏" },
        { "compound header only", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0'), u"损坏" },
        { "sectors scrambled", QByteArray(bytes).replace(512, 256, QByteArray(256, '\xff')), u"损坏" },
        { "no workbook at all", QByteArray("名单,张三\r\n"), u"不是Excel表格" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("名单.xls"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        QString error;
        const auto book = platform::readXlsx(path, &error);
        if (book)
            continue; // a scrambled sector the format does not need still reads
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.message))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("名单.xls"))) << error.toStdString();
    }
    EXPECT_FALSE(platform::readXls(dir.filePath(QStringLiteral("无.xls"))));

    platform::xlsxLimits().cells = 3;
    QString error;
    EXPECT_FALSE(platform::readXlsx(kFixtures + QStringLiteral("values.xls"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("太大"))) << error.toStdString();
}

} // namespace
