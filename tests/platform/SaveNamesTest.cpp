// The name a save dialog gives, made whole: the extension of the chosen kind of file, and two names of one
// file told as a disk that ignores case would.
#include "platform/SaveNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

// Filter indexes count from 1, over pairs of label and pattern separated by "|". An extension
// already there counts whatever its case, but another kind's is kept and added to: "课表.txt" as
// kind 2 becomes "课表.txt.rtf". A name that is only ".txt" has no extension yet, and a dot in a
// folder's name does not count.
TEST(SaveNames, TheChosenKindsExtensionIsAddedWhenTheNameLacksIt)
{
    const QString filter = QStringLiteral("txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf|所有文件(*.*)|*.*");
    const struct {
        const char* typed;
        int filterIndex;
        const char* made;
    } cases[] = {
        { "/a/课表", 1, "/a/课表.txt" },
        { "/a/课表", 2, "/a/课表.rtf" },
        { "/a/课表.txt", 1, "/a/课表.txt" },
        { "/a/课表.TXT", 1, "/a/课表.TXT" },
        { "/a/课表.txt", 2, "/a/课表.txt.rtf" },
        { "/a/课表.v2", 1, "/a/课表.v2.txt" },
        { "/a/.txt", 1, "/a/.txt.txt" },
        { "/a/课表", 3, "/a/课表" }, // all files: nothing added
        { "/a/课表", 9, "/a/课表" }, // no such kind
        { "/a.txt/课表", 1, "/a.txt/课表.txt" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            withChosenExtension(QString::fromUtf8(c.typed), filter, c.filterIndex), QString::fromUtf8(c.made))
            << c.typed << " " << c.filterIndex;
    // One kind may have several patterns; their extensions come back in the filter's order,
    // without the dot.
    EXPECT_EQ(filterExtensions(QStringLiteral("Excel表格(*.xlsx;*.xlsm)|*.xlsx;*.xlsm"), 1),
        (QStringList { QStringLiteral("xlsx"), QStringLiteral("xlsm") }));
    // The reverse way, from name to kind: ".RTF" matches the second pattern despite its case, and
    // a name without an extension gets the first kind.
    EXPECT_EQ(filterIndexOf(filter, QStringLiteral("/a/b.RTF")), 2);
    EXPECT_EQ(filterIndexOf(filter, QStringLiteral("/a/b")), 1);
}

TEST(SaveNames, NamesOfOneFileAreTheSameWhateverTheirCaseOrLinks)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QFile f(folder.filePath(QStringLiteral("X_Kb.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(
        QFile::link(folder.filePath(QStringLiteral("X_Kb.txt")), folder.filePath(QStringLiteral("link"))));
    // Only X_Kb.txt and the link to it exist here. The folder "sub" is never made, so "sub/.." has
    // to be resolved from the path's text alone.
    const QString kb = folder.filePath(QStringLiteral("X_Kb.txt"));
    EXPECT_TRUE(sameFileName(kb, folder.filePath(QStringLiteral("x_kb.TXT"))));
    EXPECT_TRUE(sameFileName(kb, folder.filePath(QStringLiteral("sub/../X_Kb.txt"))));
    EXPECT_TRUE(sameFileName(kb, folder.filePath(QStringLiteral("link"))));
    EXPECT_FALSE(sameFileName(kb, folder.filePath(QStringLiteral("X_Kb.txt.rtf"))));
    // An empty name is not the same as an existing file.
    EXPECT_FALSE(sameFileName(kb, QString()));
}
