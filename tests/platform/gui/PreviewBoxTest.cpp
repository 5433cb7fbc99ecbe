#include "platform/gui/PreviewBox.h"
#include "platform/Gbk.h"
#include "platform/Rtf.h"
#include "platform/TextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

using platform::PreviewBox;

namespace {

const QString kTitle = QStringLiteral("　　高一（1）班课程表");
const QString kTable = QStringLiteral("┏━━┳━━┳━━┓\r\n"
                                      "┃数学┃语文┃数学┃\r\n"
                                      "┣━━╋━━╋━━┫\r\n"
                                      "┃——┃ab数┃1234┃\r\n"
                                      "┗━━┻━━┻━━┛");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The left edge of the character at a text position, and the top of its line, in the box.
QPoint cellOf(PreviewBox& box, int position)
{
    box.select(position, 0);
    return box.cursorRect(box.textCursor()).topLeft();
}

} // namespace

TEST(PreviewBox, PositionsCountLineEndsAsTwoCharacters)
{
    PreviewBox box;
    box.setBoxFont(QStringLiteral("宋体"), 10.5);
    const QString text = kTitle + QStringLiteral("\r\n") + kTable;
    box.setText(text);
    EXPECT_EQ(box.text(), text);

    // Positions worked out on the CR LF text land on the same characters in the box.
    const int third = int(text.lastIndexOf(QStringLiteral("数学")));
    box.select(third, 2);
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("数学"));
    box.setSelColor(255);
    EXPECT_EQ(box.colorAt(third), 255);
    EXPECT_EQ(box.colorAt(third + 1), 255);
    EXPECT_EQ(box.colorAt(third + 2), -1);
    EXPECT_EQ(box.colorAt(third - 1), -1);

    // The title line in the title font; the table keeps the box font.
    box.select(0, int(kTitle.size()));
    box.setSelFont(QStringLiteral("黑体"), 14, true);
    EXPECT_EQ(box.fontNameAt(2), QStringLiteral("黑体"));
    EXPECT_EQ(box.fontSizeAt(2), 14);
    EXPECT_TRUE(box.boldAt(2));
    EXPECT_EQ(box.fontNameAt(third), QStringLiteral("宋体"));
    EXPECT_EQ(box.fontSizeAt(third), 10.5);
    EXPECT_FALSE(box.boldAt(third));
    EXPECT_EQ(box.text(), text) << "formats do not change the text";
}

TEST(PreviewBox, TableLinesJoinOnTheCharacterGrid)
{
    PreviewBox box;
    box.setBoxFont(QStringLiteral("宋体"), 10.5);
    box.resize(600, 300);
    box.setText(kTitle + QStringLiteral("\r\n") + kTable);
    box.select(0, int(kTitle.size()));
    box.setSelFont(QStringLiteral("黑体"), 14, true);
    const QString t = box.text();
    // The last vertical line of every table line.
    QList<int> lastBars;
    for (qsizetype start = t.indexOf(QStringLiteral("\r\n")) + 2; start > 1;) {
        const qsizetype end = t.indexOf(QStringLiteral("\r\n"), start);
        const qsizetype lineEnd = end < 0 ? t.size() : end;
        lastBars << int(lineEnd - 1);
        start = end < 0 ? -1 : end + 2;
    }
    ASSERT_EQ(lastBars.size(), 5);
    const QPoint first = cellOf(box, lastBars[0]);
    for (int i = 1; i < lastBars.size(); ++i) {
        const QPoint bar = cellOf(box, lastBars[i]);
        EXPECT_EQ(bar.x(), first.x())
            << "line " << i << ": narrow dashes and half-width letters fill their cells";
        EXPECT_EQ(bar.y() - cellOf(box, lastBars[i - 1]).y(), 14) << "10.5 pt lines are 14 pixels, no gap";
    }
    // The title line is as high as its larger font, in the box font's scale: 14 pt where 10.5 pt is 14 px.
    EXPECT_DOUBLE_EQ(box.document()->firstBlock().blockFormat().lineHeight(), 14 * 14 / 10.5);
    EXPECT_EQ(box.document()->lastBlock().blockFormat().lineHeight(), 14);
}

// Lines as the printer places them: the table font's em box fills each line, so a vertical line drawn
// on consecutive lines is unbroken and starts at the top of the first line, not above it.
TEST(PreviewBox, LinesStandAsPrinted)
{
    PreviewBox box;
    box.resize(200, 200);
    box.setBoxFont(QStringLiteral("宋体"), 10.5);
    box.setText(QStringLiteral("┃\r\n┃\r\n┃"));
    QTextDocument* doc = box.document();
    const double margin = doc->documentMargin();
    const double height = 3 * 14;
    QImage image(60, int(margin + height) + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc->drawContents(&painter);
    painter.end();
    int first = -1, last = -1, gaps = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width(); ++x)
            ink = ink || qGray(image.pixel(x, y)) < 160;
        if (ink && first < 0)
            first = y;
        if (ink)
            last = y;
        else if (first >= 0 && y < margin + height - 1)
            ++gaps;
    }
    EXPECT_EQ(first, int(margin)) << "the first line reaches neither above its top nor short of it";
    EXPECT_EQ(gaps, 0) << "the vertical line is unbroken from line to line";
    EXPECT_NEAR(last + 1, margin + height, 1) << "the last line's em box ends at its bottom";
}

TEST(PreviewBox, FindAndReplaceOnATable)
{
    PreviewBox box;
    box.setText(kTable);
    const QString before = box.text();
    const int first = box.find(QStringLiteral("数学"));
    EXPECT_EQ(first, before.indexOf(QStringLiteral("数学")));
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("数学"));
    const int second = box.find(QStringLiteral("数学"), first + 1);
    EXPECT_EQ(second, before.indexOf(QStringLiteral("数学"), first + 1));
    EXPECT_EQ(box.find(QStringLiteral("数学"), second + 1), -1);
    EXPECT_EQ(box.find(QStringLiteral("物理")), -1);
    EXPECT_EQ(box.find(QString()), -1);

    // A replacement of the same length keeps the table's shape and the colour of what it replaces.
    box.select(second, 2);
    box.setSelColor(255);
    box.replace(first, 2, QStringLiteral("语　"));
    box.replace(second, 2, QStringLiteral("语　"));
    QString expected = before;
    expected.replace(QStringLiteral("数学"), QStringLiteral("语　"));
    EXPECT_EQ(box.text(), expected);
    EXPECT_EQ(box.colorAt(second), 255);
    EXPECT_EQ(box.colorAt(first), -1);
}

TEST(PreviewBox, SavesAndOpensTextAndRtf)
{
    QTemporaryDir dir;
    PreviewBox box;
    box.setBoxFont(QStringLiteral("宋体"), 10.5);
    box.setText(kTitle + QStringLiteral("\r\n") + kTable);
    box.select(0, int(kTitle.size()));
    box.setSelFont(QStringLiteral("黑体"), 14, true);
    const int red = int(box.text().indexOf(QStringLiteral("语文")));
    box.select(red, 2);
    box.setSelColor(255);

    // Plain text: GBK with CR LF line ends.
    const QString txt = dir.filePath(QStringLiteral("课表.txt"));
    ASSERT_TRUE(box.saveText(txt).ok);
    EXPECT_EQ(readAll(txt), platform::gbk::encode(box.text()));

    // Rich text: fonts and colours come back.
    const QString rtfPath = dir.filePath(QStringLiteral("课表.rtf"));
    ASSERT_TRUE(box.saveRtf(rtfPath).ok);
    PreviewBox other;
    QString error;
    ASSERT_TRUE(other.openFile(rtfPath, &error)) << error.toStdString();
    EXPECT_EQ(other.text(), box.text());
    EXPECT_EQ(other.colorAt(red), 255);
    EXPECT_EQ(other.colorAt(red + 2), -1);
    EXPECT_EQ(other.fontNameAt(2), QStringLiteral("黑体"));
    EXPECT_EQ(other.fontSizeAt(2), 14);
    EXPECT_TRUE(other.boldAt(2));
    EXPECT_EQ(other.fontNameAt(red), QStringLiteral("宋体"));

    // The text file opens as it was saved.
    ASSERT_TRUE(other.openFile(txt, &error));
    EXPECT_EQ(other.text(), box.text());
    EXPECT_EQ(other.colorAt(red), -1);
}

TEST(PreviewBox, BadFilesAndFailedSavesLoseNothing)
{
    QTemporaryDir dir;
    PreviewBox box;
    box.setText(kTable);

    // A damaged RTF file is refused with a reason; the box keeps its text.
    const QString damaged = dir.filePath(QStringLiteral("坏.rtf"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi {\\fonttbl{\\f0 x;}} \\f0 abc");
    f.close();
    QString error;
    EXPECT_FALSE(box.openFile(damaged, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("坏.rtf")));
    EXPECT_TRUE(error.contains(QStringLiteral("不是完好的rtf文件")));
    EXPECT_EQ(box.text(), kTable);
    EXPECT_FALSE(box.openFile(dir.filePath(QStringLiteral("无.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("不存在")));

    // A save that fails half-way leaves the old file whole.
    const QString path = dir.filePath(QStringLiteral("课表.rtf"));
    ASSERT_TRUE(box.saveRtf(path).ok);
    const QByteArray old = readAll(path);
    box.setText(QStringLiteral("新内容"));
    platform::setWriteFaultForTests([] { return true; });
    const platform::SaveResult r = box.saveRtf(path);
    platform::setWriteFaultForTests({});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.errorText.isEmpty());
    EXPECT_EQ(readAll(path), old);

    // A text with characters GBK cannot hold is not saved as "?": the save names them.
    box.setText(QStringLiteral("김数学"));
    const platform::SaveResult lossy = box.saveText(dir.filePath(QStringLiteral("k.txt")));
    EXPECT_FALSE(lossy.ok);
    EXPECT_EQ(lossy.lostCharacters, QStringLiteral("김"));
    EXPECT_TRUE(lossy.errorText.contains(QStringLiteral("“김”（U+AE40）"))) << lossy.errorText.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("k.txt"))));
}

// Plain text (the comparison of two timetables): every line's characters stand inside the line's own
// height, so that no line's ink reaches into the next one's, at every size the window offers; a new text
// goes back to the tables' lines of one em.
TEST(PreviewBox, PlainTextLinesDoNotOverlap)
{
    const QString text = QStringLiteral("　　“课表”与“课表２”（／后）比较，不同的班级课表：\r\n"
                                        "初一１班:\r\n"
                                        "星期一第1节：语文（Ｗ）／数学gjpy\r\n"
                                        "ÁÉgjpy|()[]{}学：\r\n"
                                        "无");
    for (const double size : { 9.0, 10.5, 12.0, 16.0 }) {
        SCOPED_TRACE(size);
        PreviewBox box;
        box.resize(900, 400);
        box.setBoxFont(QStringLiteral("宋体"), size);
        box.setText(text);
        box.setPlainLines(true);
        ASSERT_TRUE(box.plainLines());
        EXPECT_EQ(box.text(), text);
        QTextDocument* doc = box.document();
        auto* layout = doc->documentLayout();
        // The ink of each line drawn alone, in document rows, against the line's own rectangle.
        int lastInkBottom = -1;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            SCOPED_TRACE(b.text().toStdString());
            const QRectF line = layout->blockBoundingRect(b);
            QImage image(900, int(line.bottom()) + 60, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            b.layout()->draw(&painter, QPointF(0, 0)); // the layout stands where the document put it
            painter.end();
            int top = -1, bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 160) {
                        if (top < 0)
                            top = y;
                        bottom = y;
                        break;
                    }
            ASSERT_GE(top, 0) << "the line shows ink";
            EXPECT_GE(top, int(std::floor(line.top()))) << "no character reaches above its line";
            EXPECT_LE(bottom, int(std::ceil(line.bottom()))) << "nor below it";
            EXPECT_GT(top, lastInkBottom) << "the line above ends before this one begins";
            lastInkBottom = bottom;
        }
    }
    // A new text is a table again: its lines one em apart (10.5 pt is 14 px), the vertical lines meeting.
    PreviewBox box;
    box.setBoxFont(QStringLiteral("宋体"), 10.5);
    box.setText(text);
    box.setPlainLines(true);
    EXPECT_GT(box.document()->lastBlock().blockFormat().lineHeight(), 16);
    box.setText(kTable);
    EXPECT_FALSE(box.plainLines());
    for (QTextBlock b = box.document()->firstBlock(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().lineHeight(), 14);
}
