#include "platform/gui/Printer.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PrintFonts.h"
#include "support/PdfText.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

using platform::Printer;

namespace {

const QString kBoxTable = QStringLiteral("┏━━┳━━┳━━┓\r\n"
                                         "┃语文┃数学┃ab　┃\r\n"
                                         "┣━━╋━━╋━━┫\r\n"
                                         "┃体育┃音乐┃美术┃\r\n"
                                         "┣━━╋━━╋━━┫\r\n"
                                         "┃1 2 ┃化学┃物理┃\r\n"
                                         "┗━━┻━━┻━━┛");

// A line of what poppler's pdfinfo says about a PDF file ("Pages", "Page size"); empty when poppler's
// tools are not installed.
QString pdfInfo(const QString& path, const QString& key)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return {};
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { path });
    p.waitForFinished();
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(key + QLatin1Char(':')))
            return l.mid(key.size() + 1).trimmed();
    return QStringLiteral("?");
}

// The faces a PDF file embeds, from its /BaseFont entries ("/ABCDEF+NotoSansCJKsc-Bold" gives
// "notosanscjksc"): read from the file's bytes, so no PDF tool is needed.
std::set<QString> pdfFaces(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString bytes = QString::fromLatin1(f.readAll());
    std::set<QString> faces;
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([A-Za-z0-9]+)"));
    for (auto it = baseFont.globalMatch(bytes); it.hasNext();)
        faces.insert(it.next().captured(1).toLower());
    return faces;
}

// The face a font name resolves to here, written as a PDF names it: the printed copy of the face.
QString faceOf(const QFont& font)
{
    return platform::printFamily(QFontInfo(font).family(), font.bold()).remove(QLatin1Char(' ')).toLower();
}

} // namespace

// The table's characters sit on the fixed grid: every vertical line at the same place in every row,
// consecutive lines one size apart, so that the drawn lines join. Rendering the PDF with pdftoppm shows
// a closed table with joined lines.
TEST(Printer, BoxDrawnTableLiesOnTheCharacterGrid)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("表.pdf"));
    Printer p;
    p.setPdfFile(pdf);
    p.setKeepLayout(true);
    p.setFont(QStringLiteral("宋体"), 10.5);
    p.print(QStringLiteral("　　")); // the left margin as the tables carry it
    p.print(kBoxTable);
    ASSERT_TRUE(p.finish()) << p.errorText().toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".part")));

    // Character columns by line: x / (size / 2) must be a whole column, the same in every line.
    std::map<double, std::vector<const Printer::Placed*>> byLine;
    for (const auto& g : p.layout())
        byLine[g.pos.y()].push_back(&g);
    ASSERT_EQ(byLine.size(), 7u) << "the margin line has only blanks";
    double previousY = -1;
    std::vector<double> barColumns;
    for (const auto& [y, glyphs] : byLine) {
        if (previousY >= 0) {
            EXPECT_DOUBLE_EQ(y - previousY, 10.5) << "lines are one size apart";
        }
        previousY = y;
        std::vector<double> bars;
        for (const Printer::Placed* g : glyphs) {
            const double column = g->pos.x() / (10.5 / 2);
            EXPECT_DOUBLE_EQ(column, std::round(column)) << g->text.toStdString();
            if (g->text == QStringLiteral("┃") || g->text == QStringLiteral("┳")
                || g->text == QStringLiteral("╋") || g->text == QStringLiteral("┏")
                || g->text == QStringLiteral("┓") || g->text == QStringLiteral("┻")
                || g->text == QStringLiteral("┣") || g->text == QStringLiteral("┫")
                || g->text == QStringLiteral("┗") || g->text == QStringLiteral("┛"))
                bars.push_back(column);
        }
        if (barColumns.empty()) {
            barColumns = bars;
        }
        EXPECT_EQ(bars, barColumns) << "vertical lines at the same columns in every line";
    }
    EXPECT_EQ(barColumns, (std::vector<double> { 0, 6, 12, 18 }));
    const QString pages = pdfInfo(pdf, QStringLiteral("Pages"));
    if (!pages.isEmpty()) {
        EXPECT_EQ(pages, QStringLiteral("1"));
    }
}

TEST(Printer, FontsChangeWithinALineAndLinesFlowOntoNewPages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    Printer p;
    p.setPdfFile(pdf);
    p.setKeepLayout(true);
    p.setPaperSize(QSizeF(148, 210)); // A5, turned
    p.setOrientation(Printer::Orientation::Landscape);
    const double height = p.printableSize().height();
    EXPECT_NEAR(height, 148 / 25.4 * 72, 1.5); // page sizes are whole points; no margins of its own

    // A title of three characters in 14 pt, then the body in 10 pt on the same line.
    p.setFont(QStringLiteral("黑体"), 14, true);
    p.print(QStringLiteral("课程表"), false);
    p.setFont(QStringLiteral("宋体"), 10);
    p.print(QStringLiteral("x1"));
    const auto& l = p.layout();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_DOUBLE_EQ(l[3].pos.x(), 42);
    EXPECT_DOUBLE_EQ(l[4].pos.x(), 47);
    EXPECT_DOUBLE_EQ(l[3].pos.y(), 0);

    // The next line starts below the tallest font of the title line; the page fills, then flows on.
    p.print(QStringLiteral("第二行"));
    EXPECT_DOUBLE_EQ(l.back().pos.y(), 14);
    const int perPage = int((height - 24) / 10);
    for (int i = 0; i < perPage + 3; ++i)
        p.print(QStringLiteral("行") + QString::number(i));
    EXPECT_EQ(l.back().page, 1);
    EXPECT_DOUBLE_EQ(l.back().pos.y(), 20);

    // A document ended, then one that prints nothing, then a new page by hand: pages 2 and 3.
    p.endDoc();
    p.endDoc();
    p.print(QStringLiteral("第二份"));
    EXPECT_EQ(l.back().page, 2);
    p.newPage();
    p.print(QStringLiteral("末页"));
    EXPECT_EQ(l.back().page, 3);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.pageCount(), 4);
    if (!pdfInfo(pdf, QStringLiteral("Pages")).isEmpty()) {
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("4"));
        EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 420")))
            << "A5 landscape";
    }
}

TEST(Printer, NothingVisibleMeansNoJobAndAFailedFileLeavesTheOldOne)
{
    QTemporaryDir dir;
    const QString blank = dir.filePath(QStringLiteral("blank.pdf"));
    {
        Printer p;
        p.setPdfFile(blank);
        p.print(QString()); // the leading empty line of a print with no copies
        p.endDoc();
        EXPECT_TRUE(p.finish());
        EXPECT_EQ(p.pageCount(), 0);
    }
    EXPECT_FALSE(QFile::exists(blank));

    Printer bad;
    bad.setPdfFile(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    bad.print(QStringLiteral("课表"));
    bad.print(QStringLiteral("课表")); // goes nowhere, quietly
    EXPECT_FALSE(bad.finish());
    EXPECT_TRUE(bad.errorText().contains(QStringLiteral("不能写入文件")));
}

TEST(Printer, CancelledPrinterDialogSaysSo)
{
    struct Cancelling final : platform::CommonDialogs {
        int asked = 0;
        QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
        bool choosePrinter(QPrinter&) override { return ++asked, false; }
        std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
        std::optional<int> chooseColor(int) override { return {}; }
    };
    auto fake = std::make_unique<Cancelling>();
    Cancelling* seen = fake.get();
    auto old = platform::installCommonDialogs(std::move(fake));
    Printer p;
    EXPECT_FALSE(p.choosePrinter());
    EXPECT_EQ(seen->asked, 1);
    platform::installCommonDialogs(std::move(old));
}

// Each text prints in the face its font name maps to: a 黑体 title, a 宋体 body, a 楷体 footnote; the
// table lines in the table font. The PDF's own font list shows it.
TEST(Printer, EachTextPrintsInItsOwnFont)
{
    const QString hei = faceOf(platform::fontByName(QStringLiteral("黑体"), 16));
    const QString song = faceOf(platform::fontByName(QStringLiteral("宋体"), 10));
    const QString kai = faceOf(platform::fontByName(QStringLiteral("楷体"), 9));
    const QString table = faceOf(platform::tableFont(10));
    ASSERT_NE(hei, song) << "黑体 and 宋体 must map to different installed faces";
    ASSERT_NE(song, table);

    QTemporaryDir dir;
    const QString titleOnly = dir.filePath(QStringLiteral("title.pdf"));
    {
        Printer p;
        p.setPdfFile(titleOnly);
        p.setFont(QStringLiteral("黑体"), 16, true);
        p.print(QStringLiteral("初一（1）班课表"));
        ASSERT_TRUE(p.finish());
    }
    EXPECT_EQ(pdfFaces(titleOnly), std::set<QString> { hei });

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    Printer p;
    p.setPdfFile(all);
    p.setKeepLayout(true);
    p.setFont(QStringLiteral("黑体"), 16, true);
    p.print(QStringLiteral("课表"));
    p.setFont(QStringLiteral("宋体"), 10);
    p.print(kBoxTable);
    p.setFont(QStringLiteral("楷体"), 9);
    p.print(QStringLiteral("注：本表由教务处编排"));
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(pdfFaces(all), (std::set<QString> { hei, song, kai, table }));

    // Character by character: the body's text and its lines in their faces.
    std::map<QString, QString> faceOfText;
    for (const Printer::Placed& g : p.layout())
        faceOfText[g.text] = QString(g.family).remove(QLatin1Char(' ')).toLower();
    EXPECT_EQ(faceOfText[QStringLiteral("课")], hei);
    EXPECT_EQ(faceOfText[QStringLiteral("语")], song);
    EXPECT_EQ(faceOfText[QStringLiteral("┃")], table);
    EXPECT_EQ(faceOfText[QStringLiteral("注")], kai);
}

// Printing into a PDF file needs no printer, so a machine without one can still print.
TEST(Printer, APdfFileCountsAsAPrinter)
{
    EXPECT_TRUE(Printer::canPrint());
}

// The PDF's text is the text as typed: every ideograph by its own code, never by the radical whose glyph
// the installed fonts share with it, and a word of Latin letters or digits together, in every font.
TEST(Printer, ThePdfTextHoldsTheCharactersAsTyped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.pdf"));
    const QString typed = QStringLiteral("龙海洋 初一（1）班 马文 《Kelvora》29.95版");
    {
        Printer p;
        p.setPdfFile(path);
        for (const QString& font : { QStringLiteral("宋体"), QStringLiteral("黑体") }) {
            p.setFont(font, 12);
            p.print(typed);
        }
        p.print(kBoxTable);
        ASSERT_TRUE(p.finish());
    }
    const std::set<char32_t> characters = testkit::pdfTextCharacters(path);
    ASSERT_FALSE(characters.empty());
    for (const char32_t c : typed.toUcs4()) {
        if (c != U' ') {
            EXPECT_TRUE(characters.count(c)) << "missing U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    for (const char32_t c : characters)
        EXPECT_FALSE(c >= 0x2E80 && c <= 0x2FDF) << "radical U+" << std::hex << static_cast<unsigned>(c);
    bool extracted = false;
    const QString text = testkit::pdfTextLayout(path, &extracted);
    if (extracted) {
        EXPECT_TRUE(text.contains(QStringLiteral("龙海洋"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("《Kelvora》29.95版"))) << text.toStdString();
    }
}

// What a user types finds what was printed: a name spread by a full-width blank ("王　芳") is found as
// "王芳", full-width digits and letters ("第１节", "２５～２６") as their half-width forms, in titles, table
// cells and notes alike; each character still stands where the grid puts it.
TEST(Printer, ThePdfTextIsFoundByWhatAUserTypes)
{
    struct Case {
        QString printed;
        QString typed;
    };
    const std::vector<Case> cases = {
        { QStringLiteral("　王　芳　"), QStringLiteral("王芳") },
        { QStringLiteral("┃王　芳┃李　明┃"), QStringLiteral("王芳") },
        { QStringLiteral("第１节"), QStringLiteral("第1节") },
        { QStringLiteral("初一（１）班课表　第２５～２６周"), QStringLiteral("初一（1）班课表") },
        { QStringLiteral("初一（１）班课表　第２５～２６周"), QStringLiteral("第25") },
        { QStringLiteral("初一（１）班课表　第２５～２６周"), QStringLiteral("26周") },
        { QStringLiteral("王　芳　数学　李明华"), QStringLiteral("王芳") },
        { QStringLiteral("ＡＢ楼３０１室"), QStringLiteral("AB") },
        { QStringLiteral("ＡＢ楼３０１室"), QStringLiteral("楼301室") },
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("typed.pdf"));
    std::vector<Printer::Placed> placed;
    {
        Printer p;
        p.setPdfFile(path);
        p.setKeepLayout(true);
        for (const QString& font : { QStringLiteral("黑体"), QStringLiteral("宋体") }) {
            p.setFont(font, 12);
            for (const Case& c : cases)
                p.print(c.printed);
        }
        ASSERT_TRUE(p.finish());
        placed = p.layout();
    }
    const QStringList runs = testkit::pdfTextRuns(path);
    ASSERT_FALSE(runs.isEmpty());
    const QString all = runs.join(u'|');
    bool extracted = false;
    const QString layout = testkit::pdfTextLayout(path, &extracted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        EXPECT_GE(runs.filter(c.typed).size(), 2) << all.toStdString();
        if (extracted) {
            EXPECT_TRUE(layout.contains(c.typed)) << layout.toStdString();
        }
    }
    // A blank that parts two words keeps them apart: no run reads across it.
    EXPECT_TRUE(runs.filter(QStringLiteral("芳数")).isEmpty()) << all.toStdString();
    EXPECT_TRUE(runs.filter(QStringLiteral("课表第")).isEmpty()) << all.toStdString();
    // The full-width forms and the spreading blank are in no text a reader finds.
    for (const QChar ch : all) {
        const bool fullWidth = ch.unicode() == 0x3000 || (ch.unicode() >= 0xFF10 && ch.unicode() <= 0xFF5A);
        EXPECT_FALSE(fullWidth) << "U+" << std::hex << static_cast<unsigned>(ch.unicode());
    }
    // On the page the characters keep their columns: 王 in the first two after the blank, 芳 two later.
    std::map<QString, double> firstX;
    for (const Printer::Placed& g : placed)
        if (!firstX.count(g.text))
            firstX[g.text] = g.pos.x();
    ASSERT_TRUE(firstX.count(QStringLiteral("王")) && firstX.count(QStringLiteral("芳")));
    EXPECT_NEAR(firstX[QStringLiteral("芳")] - firstX[QStringLiteral("王")], 2 * 12, 0.01);
    EXPECT_NEAR(firstX[QStringLiteral("王")], 12, 0.01);
    EXPECT_TRUE(firstX.count(QStringLiteral("１")));
}

// Plain text printed: each line's characters stand between its top and the next line's top (their ink
// boxes in the face they printed in), at every size; tables keep their lines one em apart.
TEST(Printer, PlainTextLinesDoNotOverlap)
{
    const QStringList lines { QStringLiteral("　　“课表”与“课表２”（／后）比较："),
        QStringLiteral("初一１班:"), QStringLiteral("星期一第1节：语文（Ｗ）／数学gjpy"),
        QStringLiteral("ÁÉgjpy|()[]{}学：") };
    for (const double size : { 9.0, 10.5, 16.0 }) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        Printer p;
        p.setPdfFile(dir.filePath(QStringLiteral("plain.pdf")));
        p.setKeepLayout(true);
        p.setPlainLines(true);
        p.setFont(QStringLiteral("宋体"), size);
        for (const QString& line : lines)
            p.print(line);
        // Each line's ink, from the top of the highest character to the bottom of the lowest.
        std::map<double, std::pair<double, double>> ink;
        for (const Printer::Placed& c : p.layout()) {
            // The ink box at 100 pixels to the em, scaled to the size in points.
            QFont f(c.family);
            f.setPixelSize(100);
            const QRectF hundred = QFontMetricsF(f).tightBoundingRect(c.text);
            const QRectF box(hundred.topLeft() * c.size / 100, hundred.size() * c.size / 100);
            if (box.isEmpty())
                continue;
            auto [at, fresh] = ink.try_emplace(c.pos.y(), 1e9, -1e9);
            at->second.first = std::min(at->second.first, c.pos.y() + c.baseline + box.top());
            at->second.second = std::max(at->second.second, c.pos.y() + c.baseline + box.bottom());
        }
        ASSERT_EQ(ink.size(), std::size_t(lines.size()));
        double lastBottom = -1;
        for (const auto& [top, extent] : ink) {
            EXPECT_GE(extent.first, top - 0.01) << "no character reaches above its line at " << top;
            EXPECT_GT(extent.first, lastBottom) << "the line above ends before the one at " << top;
            lastBottom = extent.second;
        }
        ASSERT_TRUE(p.finish());
    }
    // A table: its lines one em apart.
    QTemporaryDir dir;
    Printer table;
    table.setPdfFile(dir.filePath(QStringLiteral("table.pdf")));
    table.setKeepLayout(true);
    table.setFont(QStringLiteral("宋体"), 10);
    table.print(QStringLiteral("┃语文┃\r\n┃数学┃"));
    ASSERT_FALSE(table.layout().empty());
    EXPECT_DOUBLE_EQ(table.layout().back().pos.y(), 10);
    ASSERT_TRUE(table.finish());
}
