// .xlsx files: a workbook saved and read back keeps what the tables use; files written by other
// programs read; a failed save loses nothing; bad files are refused with the program's words.
#include "platform/TextFile.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <zip.h>

using namespace platform;

namespace {

class XlsxTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        setWriteFaultForTests({});
        xlsxLimits() = XlsxLimits {};
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes a zip archive of the given parts (name, content) into the temporary folder.
    QString writeZip(const QString& name, const std::vector<std::pair<const char*, QByteArray>>& parts)
    {
        const QString p = path(name);
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(p).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(z, nullptr);
        for (const auto& [part, content] : parts) {
            zip_source_t* src = zip_source_buffer(z, content.constData(), zip_uint64_t(content.size()), 0);
            EXPECT_GE(zip_file_add(z, part, src, ZIP_FL_ENC_UTF_8), 0) << part;
        }
        EXPECT_EQ(zip_close(z), 0);
        return p;
    }

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QTemporaryDir dir;
};

const QByteArray kWorkbookXml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
          xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<bookViews><workbookView activeTab="1"/></bookViews>
<sheets><sheet name="课表" sheetId="1" r:id="rId1"/><sheet name="图表" sheetId="2" r:id="rId3"/>
<sheet name="第二页" sheetId="3" r:id="rId2"/></sheets></workbook>)";

const QByteArray kRelsXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";

const QByteArray kSharedStringsXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t>语文</t></si>
<si><r><t>第</t></r><r><rPr><b/><sz val="14"/><rFont val="黑体"/></rPr><t>1节</t></r><rPh sb="0" eb="1"><t>ダイ</t></rPh></si>
<si><t xml:space="preserve">上午
下午</t></si>
</sst>)";

QByteArray sheetXml(const QByteArray& data, const QByteArray& after = {})
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        + data + "</sheetData>" + after + "</worksheet>";
}

} // namespace

TEST_F(XlsxTest, SavedWorkbookReadsBackTheSame)
{
    Workbook book;
    book.renameSheet(1, QStringLiteral("班级课表"));
    Worksheet& s = book.sheet(1);
    s.setLocked(CellRange::all(), false);
    s.setNumberFormat(CellRange::columns(1, 1), QStringLiteral("@"));
    s.setFont(CellRange::rows(2, 2), { .bold = true });

    s.setText(1, 1, QStringLiteral("初一年级　课程表"));
    s.setFont(CellRange::cell(1, 1), { .name = QStringLiteral("黑体"), .size = 16, .color = 0xC00000 });
    s.merge(CellRange::parse(QStringLiteral("A1:F1")));
    s.setHorizontalAlignment(CellRange::parse(QStringLiteral("A1:F2")), HAlign::Center);
    s.setRowHeight(1, 1, 30.75);
    const QStringList days = { QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
        QStringLiteral("星期四"), QStringLiteral("星期五") };
    for (int c = 0; c < days.size(); ++c)
        s.setText(2, c + 2, days[c]);
    const CellRange head = CellRange::parse(QStringLiteral("A2:F2"));
    s.setBorderLineStyle(head, BorderIndex::Top, LineStyle::Double);
    s.setBorder(head, BorderIndex::Bottom, LineStyle::Continuous, BorderWeight::Medium);
    s.setBorder(CellRange::parse(QStringLiteral("A2:A6")), BorderIndex::Right, LineStyle::Continuous,
        BorderWeight::Thick);
    s.setBorder(
        CellRange::parse(QStringLiteral("B3:F3")), BorderIndex::Bottom, LineStyle::Dash, BorderWeight::Thin);
    s.setBorder(CellRange::parse(QStringLiteral("B4")), BorderIndex::DiagonalDown, LineStyle::Continuous,
        BorderWeight::Thin);

    s.setText(3, 2, QStringLiteral("语文\r\n张三"));
    s.setCharactersFont(
        CellRange::cell(3, 2), 5, 2, { .name = QStringLiteral("楷体"), .size = 9, .italic = true });
    s.setNumber(3, 3, 42);
    s.setNumber(4, 3, 0.5);
    s.setFormula(3, 4, QStringLiteral("=SUM(C3:C4)"), CellValue::ofNumber(42.5));
    s.setFormula(3, 5, QStringLiteral("=mid(A1,1,2)"), CellValue::ofText(QStringLiteral("初一")));
    s.setValue(3, 6, CellValue::ofBoolean(false));
    s.setText(4, 1, QStringLiteral("007"));
    s.setFillColor(CellRange::parse(QStringLiteral("A4:B4")), 0xFFFF99);
    s.setWrapText(CellRange::cell(4, 1), true);
    s.setVerticalAlignment(CellRange::cell(4, 1), VAlign::Center);
    s.setHorizontalAlignment(CellRange::cell(4, 2), HAlign::Distributed);
    s.merge(CellRange::parse(QStringLiteral("E4:E6")));
    s.setText(4, 5, QStringLiteral("合并"));

    s.setColumnWidth(1, 1, 12.5);
    s.setColumnWidth(7, 7, 0);
    s.setRowHeight(8, 8, 0);
    PageSetup& p = s.pageSetup();
    p.paperSize = 8;
    p.landscape = true;
    p.leftMargin = p.rightMargin = 36;
    p.topMargin = 18;
    p.bottomMargin = 0;
    p.centerHorizontally = true;
    p.printGridlines = true;
    p.fitToPagesWide = 1;
    p.printTitleFirstRow = 1;
    p.printTitleLastRow = 2;
    s.addPageBreak(10);
    s.freezePanes(3, 2);
    s.select(CellRange::parse(QStringLiteral("B3")));

    book.addSheet(2, QStringLiteral("统计"));
    book.sheet(2).setNumber(1, 1, -3.25);
    book.sheet(2).pageSetup().zoom = 80;
    book.setActiveSheet(2);

    const QString file = path(QStringLiteral("课表.xlsx"));
    const SaveResult saved = saveXlsx(book, file);
    ASSERT_TRUE(saved) << saved.errorText.toStdString();
    QString error;
    const std::shared_ptr<Workbook> back = readXlsx(file, &error);
    ASSERT_TRUE(back) << error.toStdString();

    ASSERT_EQ(back->sheetCount(), 2);
    EXPECT_EQ(back->sheet(1).name(), QStringLiteral("班级课表"));
    EXPECT_EQ(back->sheet(2).name(), QStringLiteral("统计"));
    EXPECT_EQ(back->activeSheet(), 2);
    const Worksheet& r = back->sheet(1);

    // Every cell but the one with a line break holds the same value, formula and format.
    s.forEachCell([&](int row, int column, const Cell& cell) {
        if (row == 3 && column == 2)
            return;
        const QString at = CellRange::cell(row, column).toA1();
        EXPECT_EQ(r.value(row, column), cell.value) << at.toStdString();
        EXPECT_EQ(r.format(row, column), cell.format) << at.toStdString();
        EXPECT_EQ(r.formula(row, column),
            cell.formula.contains(QStringLiteral("mid")) ? QStringLiteral("=MID(A1,1,2)") : cell.formula)
            << at.toStdString();
    });
    EXPECT_EQ(r.sheetFormat(), s.sheetFormat());
    EXPECT_EQ(r.format(30, 1), s.format(30, 1)); // the column's text format, under cells never written
    EXPECT_EQ(r.format(2, 30), s.format(2, 30)); // the row's bold
    EXPECT_EQ(r.format(2, 30).font.bold, true);

    // Line breaks are LF in the file; the run follows its characters.
    EXPECT_EQ(r.text(3, 2), QStringLiteral("语文\n张三"));
    ASSERT_EQ(r.fontRuns(3, 2).size(), 1);
    EXPECT_EQ(r.fontRuns(3, 2)[0].start, 3);
    EXPECT_EQ(r.fontRuns(3, 2)[0].font, s.fontRuns(3, 2)[0].font);
    EXPECT_EQ(r.format(3, 2), s.format(3, 2));

    EXPECT_EQ(r.merges(), s.merges());
    EXPECT_EQ(r.text(4, 5), QStringLiteral("合并"));
    EXPECT_EQ(r.rowHeight(1), 30.75);
    EXPECT_EQ(r.rowHeight(8), 0);
    EXPECT_NEAR(r.columnWidth(1), 12.5, 0.15);
    EXPECT_EQ(r.columnWidth(7), 0);
    EXPECT_FALSE(r.hasCustomColumnWidth(2));

    const PageSetup& q = r.pageSetup();
    EXPECT_EQ(q.paperSize, 8);
    EXPECT_TRUE(q.landscape);
    EXPECT_NEAR(q.leftMargin, 36, 0.01);
    EXPECT_NEAR(q.topMargin, 18, 0.01);
    EXPECT_NEAR(q.bottomMargin, 0, 0.01);
    EXPECT_NEAR(q.headerMargin, p.headerMargin, 0.01);
    EXPECT_TRUE(q.centerHorizontally);
    EXPECT_FALSE(q.centerVertically);
    EXPECT_TRUE(q.printGridlines);
    EXPECT_EQ(q.fitToPagesWide, 1);
    EXPECT_EQ(q.fitToPagesTall, 0);
    EXPECT_EQ(q.printTitleFirstRow, 1);
    EXPECT_EQ(q.printTitleLastRow, 2);
    EXPECT_EQ(r.pageBreaks(), QList<int> { 10 });
    EXPECT_EQ(r.frozenRows(), 2);
    EXPECT_EQ(r.frozenColumns(), 1);
    EXPECT_EQ(r.selection(), CellRange::cell(3, 2));
    EXPECT_EQ(back->sheet(2).pageSetup().zoom, 80);
    EXPECT_EQ(back->sheet(2).value(1, 1), CellValue::ofNumber(-3.25));
}

// Rows whose cells break or wrap their text get the height of all their lines (a spreadsheet program
// opening the file would show one line only); a row of one line keeps the program's own height, a row
// height set by hand stays. The Normal style, which the user's later typing takes, is 宋体.
TEST_F(XlsxTest, WrappedCellsShowAllTheirLinesAndTheDefaultFontIsChinese)
{
    Workbook book;
    Worksheet& s = book.sheet(1);
    s.setColumnWidth(1, 1, 10);
    s.setText(1, 1, QStringLiteral("初一（1）班"));
    s.setText(2, 1, QStringLiteral("语文\n王　芳"));
    s.setText(3, 1, QString(40, QChar(0x4E2D)));
    s.setWrapText(CellRange::cell(3, 1), true);
    s.setText(4, 1, QStringLiteral("上午\n下午"));
    s.setRowHeight(4, 4, 40);
    const QString file = path(QStringLiteral("行高.xlsx"));
    const SaveResult saved = saveXlsx(book, file);
    ASSERT_TRUE(saved) << saved.errorText.toStdString();

    QString error;
    const std::shared_ptr<Workbook> back = readXlsx(file, &error);
    ASSERT_TRUE(back) << error.toStdString();
    const Worksheet& r = back->sheet(1);
    EXPECT_FALSE(r.hasCustomRowHeight(1));
    const double oneLine = r.rowHeight(1);
    ASSERT_TRUE(r.hasCustomRowHeight(2));
    EXPECT_DOUBLE_EQ(r.rowHeight(2), 2 * oneLine);
    ASSERT_TRUE(r.hasCustomRowHeight(3));
    EXPECT_DOUBLE_EQ(r.rowHeight(3), 8 * oneLine); // 80 half-width units in a column 10 wide
    EXPECT_DOUBLE_EQ(r.rowHeight(4), 40);

    // The Normal style's font is the first font of the styles part.
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(z, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(z, "xl/styles.xml", 0, &st), 0);
    QByteArray styles(qsizetype(st.size), '\0');
    zip_file_t* f = zip_fopen(z, "xl/styles.xml", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(zip_fread(f, styles.data(), st.size), zip_int64_t(st.size));
    zip_fclose(f);
    zip_discard(z);
    const qsizetype first = styles.indexOf("<font>", styles.indexOf("<fonts"));
    const QString normal = QString::fromUtf8(styles.mid(first, styles.indexOf("</font>", first) - first));
    EXPECT_TRUE(normal.contains(QStringLiteral("<name val=\"宋体\"/>"))) << normal.toStdString();
    EXPECT_FALSE(normal.contains(QStringLiteral("scheme"))) << normal.toStdString();
    EXPECT_FALSE(styles.contains("Calibri"));
}

TEST_F(XlsxTest, ReadsWhatOtherProgramsWrite)
{
    const QByteArray sheet1 = sheetXml(
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c t="s"><v>1</v></c><c r="D1"><v>3.0</v></c>
<c r="E1"><v>2.5</v></c><c r="F1" t="b"><v>1</v></c></row>
<row><c r="A2" t="inlineStr"><is><t>内联</t></is></c><c r="B2" t="str"><f>A1&amp;"x"</f><v>语文x</v></c>
<c r="C2"><f>SUM(D1:E1)</f><v>5.5</v></c><c r="D2" t="e"><v>#DIV/0!</v></c><c r="E2" t="s"><v>2</v></c></row>
<row r="5" spans="1:2"><c r="B5" s="0"/></row>)",
        R"(<mergeCells count="1"><mergeCell ref="A3:B4"/></mergeCells>)");
    const QString file = writeZip(QStringLiteral("外来.xlsx"),
        { { "xl/workbook.xml", kWorkbookXml }, { "xl/_rels/workbook.xml.rels", kRelsXml },
            { "xl/sharedStrings.xml", kSharedStringsXml }, { "xl/worksheets/sheet1.xml", sheet1 },
            { "xl/worksheets/sheet2.xml", sheetXml(R"(<row r="3"><c r="C3"><v>7</v></c></row>)") } });
    QString error;
    const auto book = readXlsx(file, &error);
    ASSERT_TRUE(book) << error.toStdString();

    ASSERT_EQ(book->sheetCount(), 2); // the chart sheet is left out
    EXPECT_EQ(book->sheet(2).name(), QStringLiteral("第二页"));
    EXPECT_EQ(book->activeSheet(), 1); // the chart sheet was shown: the first worksheet is
    const Worksheet& s = book->sheet(1);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("语文"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("第1节")); // the phonetic guide is no part of the text
    EXPECT_TRUE(s.characterFont(1, 2, 2).bold);
    EXPECT_EQ(s.characterFont(1, 2, 3).name, QStringLiteral("黑体"));
    EXPECT_FALSE(s.characterFont(1, 2, 1).bold);
    EXPECT_EQ(s.text(1, 4), QStringLiteral("3")); // no trailing ".0"
    EXPECT_EQ(s.text(1, 5), QStringLiteral("2.5"));
    EXPECT_EQ(s.value(1, 6), CellValue::ofBoolean(true));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("内联"));
    EXPECT_EQ(s.formula(2, 2), QStringLiteral("=A1&\"x\""));
    EXPECT_EQ(s.text(2, 2), QStringLiteral("语文x"));
    EXPECT_EQ(s.value(2, 3), CellValue::ofNumber(5.5));
    EXPECT_EQ(s.value(2, 4), CellValue::ofError(QStringLiteral("#DIV/0!")));
    EXPECT_EQ(s.text(2, 5), QStringLiteral("上午\n下午"));
    EXPECT_EQ(s.merges(), QList<CellRange> { CellRange::parse(QStringLiteral("A3:B4")) });
    EXPECT_EQ(s.usedRange(), CellRange::parse(QStringLiteral("A1:F5")));
    EXPECT_EQ(book->sheet(2).text(3, 3), QStringLiteral("7"));
}

TEST_F(XlsxTest, ManyRowBreaksInAnyOrderReadSortedOnce)
{
    // 20,000 breaks, last row first and one twice: each is kept once, in order. (Their cost, once quadratic,
    // is in the fuzz regression inputs; the reader sorts them once.)
    QByteArray breaks = "<rowBreaks>";
    for (int id = 20000; id >= 1; --id)
        breaks += "<brk id=\"" + QByteArray::number(id) + "\"/>";
    breaks += "<brk id=\"7\"/></rowBreaks>";
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
</Relationships>)";
    const QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
          xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="课表" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QString file = writeZip(QStringLiteral("分页.xlsx"),
        { { "xl/workbook.xml", workbook }, { "xl/_rels/workbook.xml.rels", rels },
            { "xl/worksheets/sheet1.xml", sheetXml(R"(<row r="1"><c r="A1"><v>1</v></c></row>)", breaks) } });
    QString error;
    const auto book = readXlsx(file, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const QList<int> rows = book->sheet(1).pageBreaks();
    ASSERT_EQ(rows.size(), 20000);
    EXPECT_EQ(rows.first(), 2);
    EXPECT_EQ(rows.last(), 20001);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
}

TEST_F(XlsxTest, BadFilesAreRefusedInTheProgramsWords)
{
    const QByteArray ole = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(512, '\0');
    const QByteArray relsOne
        = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
    const QByteArray workbookOne
        = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    struct Case {
        const char* what;
        QString file;
        const char* says;
    } cases[] = {
        { "missing", path(QStringLiteral("没有.xlsx")), "不存在" },
        // A compound document goes to the .xls reader whatever its name; one that holds no workbook is
        // damaged or saved with a password.
        { "old .xls", writeBytes(QStringLiteral("旧表.xls"), ole), "已经损坏，或者加了密码" },
        { "old format named .xlsx", writeBytes(QStringLiteral("改名.xlsx"), ole), "已经损坏，或者加了密码" },
        { "text named .xls", writeBytes(QStringLiteral("文本.xls"), "a,b\r\n"), "不是Excel表格" },
        { "not a zip", writeBytes(QStringLiteral("乱码.xlsx"), "just some text"), "不是Excel表格" },
        { "cut short",
            writeBytes(QStringLiteral("半截.xlsx"), QByteArray("PK\x03\x04", 4) + QByteArray(40, 'x')),
            "已经损坏" },
        { "no workbook part", writeZip(QStringLiteral("空包.xlsx"), { { "hello.txt", "hi" } }),
            "xl/workbook.xml" },
        { "broken sheet xml",
            writeZip(QStringLiteral("坏表.xlsx"),
                { { "xl/workbook.xml", workbookOne }, { "xl/_rels/workbook.xml.rels", relsOne },
                    { "xl/worksheets/sheet1.xml", sheetXml("<row><c r=\"A1\"><v>1</v></row>") } }),
            "xl/worksheets/sheet1.xml" },
        { "shared string out of range",
            writeZip(QStringLiteral("缺字.xlsx"),
                { { "xl/workbook.xml", workbookOne }, { "xl/_rels/workbook.xml.rels", relsOne },
                    { "xl/worksheets/sheet1.xml", sheetXml(R"(<row><c r="A1" t="s"><v>4</v></c></row>)") } }),
            "已经损坏" },
        { "document type declaration",
            writeZip(QStringLiteral("实体.xlsx"),
                { { "xl/workbook.xml", "<!DOCTYPE workbook [<!ENTITY a \"aaaa\">]>" + workbookOne },
                    { "xl/_rels/workbook.xml.rels", relsOne },
                    { "xl/worksheets/sheet1.xml", sheetXml("") } }),
            "已经损坏" },
        { "no worksheet",
            writeZip(QStringLiteral("无表.xlsx"),
                { { "xl/workbook.xml",
                    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)" } }),
            "没有工作表" },
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(readXlsx(c.file, &error), nullptr) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.what << ": " << error.toStdString();
    }
}

TEST_F(XlsxTest, FilesBeyondTheLimitsAreRefusedSayingWhichLimit)
{
    // Each file is read at the default limits, then refused with one limit lowered below it: the refusal
    // names the limit (the defaults bound a small file that unpacks into a huge one the same way).
    const QByteArray rels
        = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
</Relationships>)";
    const QByteArray workbook
        = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="甲" sheetId="1" r:id="rId1"/><sheet name="乙" sheetId="2" r:id="rId2"/></sheets></workbook>)";
    const QByteArray sst = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    auto repeat = [](const QByteArray& piece, int n) { return piece.repeated(n); };
    auto book = [&](const QString& name, const QByteArray& sheet1, const QByteArray& sheet2 = sheetXml(""),
                    const QByteArray& strings = {}) {
        std::vector<std::pair<const char*, QByteArray>> parts
            = { { "xl/workbook.xml", workbook }, { "xl/_rels/workbook.xml.rels", rels },
                  { "xl/worksheets/sheet1.xml", sheet1 }, { "xl/worksheets/sheet2.xml", sheet2 } };
        if (!strings.isEmpty())
            parts.push_back({ "xl/sharedStrings.xml", strings });
        return writeZip(name, parts);
    };
    // One text of 200 characters in 200 runs of their own font.
    const QByteArray runs = sst + "<si>" + repeat("<r><rPr><b/></rPr><t>字</t></r>", 200) + "</si></sst>";
    QByteArray merges = "<mergeCells>";
    for (int r = 1; r <= 200; ++r)
        merges += "<mergeCell ref=\"A" + QByteArray::number(r) + ":B" + QByteArray::number(r) + "\"/>";
    merges += "</mergeCells>";
    struct Case {
        const char* what;
        QString file;
        std::function<void(XlsxLimits&)> lower;
        const char* says;
    } cases[] = {
        { "a part of 72 KB of empty rows",
            book(QStringLiteral("空行.xlsx"), sheetXml(repeat("<row r=\"1\"/>", 6000))),
            [](XlsxLimits& l) { l.partBytes = 64 << 10; }, "“xl/worksheets/sheet1.xml”解压后超过64 KB" },
        { "two parts of 36 KB",
            book(QStringLiteral("两页.xlsx"), sheetXml(repeat("<row r=\"1\"/>", 3000)),
                sheetXml(repeat("<row r=\"1\"/>", 3000))),
            [](XlsxLimits& l) { l.totalBytes = 64 << 10; }, "解压后共超过64 KB" },
        { "one row repeated", book(QStringLiteral("重复行.xlsx"), sheetXml(repeat("<row r=\"5\"/>", 1001))),
            [](XlsxLimits& l) { l.rows = 1000; }, "行数超过1000" },
        { "cells over both sheets",
            book(QStringLiteral("格多.xlsx"),
                sheetXml("<row r=\"1\">" + repeat("<c><v>1</v></c>", 600) + "</row>"),
                sheetXml("<row r=\"1\">" + repeat("<c><v>2</v></c>", 600) + "</row>")),
            [](XlsxLimits& l) { l.cells = 1000; }, "单元格超过1000个" },
        { "shared texts",
            book(QStringLiteral("字多.xlsx"), sheetXml(""), sheetXml(""),
                sst + repeat("<si><t>甲</t></si>", 101) + "</sst>"),
            [](XlsxLimits& l) { l.strings = 100; }, "共享文字超过100条" },
        { "a text of many runs",
            book(QStringLiteral("字体.xlsx"), sheetXml(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"),
                sheetXml(""), runs),
            [](XlsxLimits& l) { l.characterFonts = 300; }, "带格式的文字超过300个字" },
        { "many merged areas over many cells",
            book(QStringLiteral("合并.xlsx"),
                sheetXml("<row r=\"1\">" + repeat("<c><v>1</v></c>", 100) + "</row>", merges)),
            [](XlsxLimits& l) { l.formatSteps = 10000; }, "格式和合并区域太多，超过10000步" },
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_NE(readXlsx(c.file, &error), nullptr) << c.what << ": " << error.toStdString();
        c.lower(xlsxLimits());
        EXPECT_EQ(readXlsx(c.file, &error), nullptr) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says)) && error.contains(QStringLiteral("太大")))
            << c.what << ": " << error.toStdString();
        xlsxLimits() = XlsxLimits {};
    }
}

TEST_F(XlsxTest, AFailedSaveLosesNothing)
{
    Workbook book;
    book.sheet(1).setText(1, 1, QStringLiteral("新内容"));
    const QString file = writeBytes(QStringLiteral("已有.xlsx"), "old content");

    // Not replacing: an existing file stays as it was.
    SaveResult r = saveXlsx(book, file, false);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("已经存在"))) << r.errorText.toStdString();

    // A write that fails half-way leaves the old file whole and no stray file beside it.
    setWriteFaultForTests([] { return true; });
    r = saveXlsx(book, file, true);
    EXPECT_FALSE(r);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("已有.xlsx") });
    setWriteFaultForTests({});

    // A folder that does not exist is named in the message.
    const QString nowhere = path(QStringLiteral("不存在的文件夹/表.xlsx"));
    r = saveXlsx(book, nowhere);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.errorText.contains(nowhere)) << r.errorText.toStdString();

    // Replacing works when asked for.
    ASSERT_TRUE(saveXlsx(book, file, true));
    EXPECT_EQ(readXlsx(file)->sheet(1).text(1, 1), QStringLiteral("新内容"));
}
