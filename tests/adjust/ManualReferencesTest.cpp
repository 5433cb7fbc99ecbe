// The program's references to its manual: every message and answer that sends the user to the manual names a
// page of data/manual by its heading, and a section of that page by its heading or question, that exist; none
// names chapters and sections by number, which the manual does not have.
#include "adjust/KbHints.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString kSourceRoot = QStringLiteral(KELVORA_FUZZ_DIR "/..");

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString plainText(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .trimmed();
}

// The manual's pages by their heading (h1), each with the headings (h2, h3) and questions (dt) of its
// sections.
QMap<QString, QSet<QString>> manualPages()
{
    QMap<QString, QSet<QString>> pages;
    const QDir folder(kSourceRoot + QStringLiteral("/data/manual"));
    const QRegularExpression title(QStringLiteral("<h1[^>]*>(.*?)</h1>"));
    const QRegularExpression section(QStringLiteral("<(h2|h3|dt)[^>]*>(.*?)</\\1>"));
    for (const QString& name : folder.entryList({ QStringLiteral("*.html") })) {
        const QString html = fileText(folder.filePath(name));
        const QRegularExpressionMatch heading = title.match(html);
        if (!heading.hasMatch())
            continue;
        QSet<QString>& sections = pages[plainText(heading.captured(1))];
        for (auto it = section.globalMatch(html); it.hasNext();)
            sections.insert(plainText(it.next().captured(2)));
    }
    return pages;
}

// What is wrong with the references to the manual in a text, one line each; empty when each names a page and
// section that exist. `found` counts the references that name a page.
QStringList referenceFaults(const QString& text, const QMap<QString, QSet<QString>>& pages, int& found)
{
    QStringList faults;
    const QRegularExpression numbered(QStringLiteral("第[0-9０-９一二三四五六七八九十百]+[章节]"));
    const QRegularExpression named(QStringLiteral("^[》”]?的?“([^”]+)”(一页)?(?:的“([^”]+)”一节)?"));
    for (qsizetype at = text.indexOf(u"用户手册"); at >= 0; at = text.indexOf(u"用户手册", at + 1)) {
        const QString after = text.mid(at + 4);
        // The sentence that follows the word.
        qsizetype end = after.size();
        for (const QChar stop : { u'。', u'；', u'！', u'）', u'\r', u'\n' })
            if (const qsizetype i = after.indexOf(stop); i >= 0)
                end = std::min(end, i);
        const QString sentence = after.left(end);
        if (sentence.contains(numbered))
            faults << QStringLiteral("names chapters or sections by number: ") + sentence;
        const QRegularExpressionMatch m = named.match(sentence);
        if (!m.hasMatch())
            continue;
        ++found;
        const QString page = m.captured(1), section = m.captured(3);
        if (m.captured(2).isEmpty())
            faults << QStringLiteral("names “") + page + QStringLiteral("” without saying it is a page");
        else if (!pages.contains(page))
            faults << QStringLiteral("no page “") + page + QStringLiteral("”");
        else if (!section.isEmpty() && !pages.value(page).contains(section))
            faults << QStringLiteral("page “") + page + QStringLiteral("” has no section “") + section
                    + QStringLiteral("”");
    }
    return faults;
}

// The texts of the string literals of a source file, with the literals that follow one another (directly,
// or joined by "+" into one message) put together; comments are passed over.
QStringList literalTexts(const QString& source)
{
    QStringList texts;
    QString current;
    QString gap;
    bool inText = false;
    const auto close = [&] {
        if (inText)
            texts << current;
        current.clear();
        inText = false;
    };
    const QRegularExpression joins(
        QStringLiteral("^[\\s)+(]*(QStringLiteral|QString::fromUtf16|u8|u)?[\\s(]*$"));
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'/' && i + 1 < source.size() && source.at(i + 1) == u'/') {
            i = source.indexOf(u'\n', i);
            if (i < 0)
                break;
            gap += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < source.size() && source.at(i + 1) == u'*') {
            i = source.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
            continue;
        }
        if (c == u'\'') {
            // A character literal: '"' must not open a text.
            const qsizetype endQuote
                = source.indexOf(u'\'', i + (i + 1 < source.size() && source.at(i + 1) == u'\\' ? 3 : 2));
            close();
            if (endQuote < 0)
                break;
            i = endQuote;
            gap.clear();
            continue;
        }
        if (c != u'"') {
            gap += c;
            continue;
        }
        if (inText && !joins.match(gap).hasMatch())
            close();
        gap.clear();
        inText = true;
        for (++i; i < source.size() && source.at(i) != u'"'; ++i) {
            if (source.at(i) == u'\\' && i + 1 < source.size()) {
                ++i;
                current += source.at(i) == u'n' ? QChar(u'\n')
                    : source.at(i) == u'r'      ? QChar(u'\r')
                                                : source.at(i);
                continue;
            }
            current += source.at(i);
        }
    }
    close();
    return texts;
}

TEST(ManualReferencesTest, TheCheckTellsAReferenceThatResolvesFromOneThatDoesNot)
{
    const QMap<QString, QSet<QString>> pages { { QStringLiteral("排课调课"),
        { QStringLiteral("屏幕的显示"), QStringLiteral("命令") } } };
    struct Case {
        const char16_t* text;
        bool sound;
    };
    const Case cases[] = {
        { u"请看用户手册“排课调课”一页的“屏幕的显示”一节。", true },
        { u"请看《用户手册》的“排课调课”一页。", true },
        { u"请看“用户手册”“排课调课”一页的“命令”一节。", true },
        { u"在《用户手册》上可以看到更多的操作方法。", true },
        { u"请看用户手册第九章第8节“屏幕的显示”", false },
        { u"请看《用户手册》的第十章第17节；", false },
        { u"请看用户手册“排课调课”一页的“注意”一节。", false },
        { u"请看用户手册“排课”一页。", false },
        { u"具体使用方法请见本软件的《用户手册》的“排课调课”部分。", false },
    };
    for (const Case& c : cases) {
        int found = 0;
        EXPECT_EQ(referenceFaults(QString::fromUtf16(c.text), pages, found).isEmpty(), c.sound)
            << QString::fromUtf16(c.text).toStdString();
    }
    const QStringList joined
        = literalTexts(QStringLiteral("f(QStringLiteral(\"请看用户手册\"\n  \"“排课调课”一页\") + "
                                      "QStringLiteral(\"的“注意”一节\")); // \"x\"\n"
                                      "g(\"其他\", '\"', \"文字\");"));
    ASSERT_EQ(joined.size(), 3);
    EXPECT_EQ(joined[0], QStringLiteral("请看用户手册“排课调课”一页的“注意”一节"));
}

TEST(ManualReferencesTest, EveryReferenceOfTheProgramsTextsResolvesInTheManual)
{
    const QMap<QString, QSet<QString>> pages = manualPages();
    ASSERT_TRUE(pages.contains(QStringLiteral("排课调课"))) << "the manual is read from the source tree";
    int found = 0;
    for (const char* folder : { "src", "app" }) {
        QDirIterator it(kSourceRoot + u'/' + QLatin1String(folder),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            for (const QString& text : literalTexts(fileText(path))) {
                const QStringList faults = referenceFaults(text, pages, found);
                EXPECT_TRUE(faults.isEmpty()) << QDir(kSourceRoot).relativeFilePath(path).toStdString()
                                              << ": " << faults.join(QStringLiteral("; ")).toStdString();
            }
        }
    }
    // The references the messages and answers make: the scheduling window's answers, its tips on hard
    // teachers and rooms and its scheduling methods, the timetable import, the main window's import and the
    // class-data import.
    EXPECT_GE(found, 7);
    // The scheduling window's first answer, as the window shows it.
    int answers = 0;
    EXPECT_TRUE(referenceFaults(adjust::SchedulingFaqText(), pages, answers).isEmpty());
    EXPECT_EQ(answers, 1);
}

} // namespace
