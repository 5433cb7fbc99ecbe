// Two files written together: both take their new bytes or both keep the old ones.
#include "core/FilePairSave.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace {

class FilePairSaveTest : public testkit::ModelTest {
protected:
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        // A failing ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails again when it compares the content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        // The marker tells a missing file from an empty one, which would read as no bytes at all.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

// Runs the four outcomes through two callbacks that stand for the real writers. The first one
// really writes, so the put-back can be seen on disk; the second only reports its result.
TEST_F(FilePairSaveTest, TheFirstFileGoesBackWhenTheSecondFails)
{
    struct Case {
        bool firstExists;
        bool firstWrites;
        bool secondWrites;
        bool saved;
        const char* firstAfter;
        bool secondRan;
    };
    const Case cases[] = {
        { true, true, true, true, "new", true }, { true, true, false, false, "old", true },
        { false, true, false, false, "<none>", true }, // made by the first write, removed again
        { true, false, true, false, "old", false }, // the second is not tried
    };
    for (const Case& c : cases) {
        const QString first = path(QStringLiteral("first.txt"));
        // Removes what the round before left, so that firstExists alone decides whether there is
        // an old file.
        QFile::remove(first);
        if (c.firstExists)
            write(first, "old");
        bool secondRan = false;
        const PairedSaveResult r = SaveBothOrNeither(
            first,
            [&] {
                if (c.firstWrites)
                    write(first, "new");
                return c.firstWrites;
            },
            [&] {
                secondRan = true;
                return c.secondWrites;
            });
        EXPECT_EQ(r.saved, c.saved);
        EXPECT_EQ(r.firstWritten, c.firstWrites);
        // True in each case, even where both writes succeed or the first never wrote: it turns
        // false only for a put-back that did not work.
        EXPECT_TRUE(r.firstPutBack);
        EXPECT_EQ(read(first), QByteArray(c.firstAfter)) << c.firstExists << c.firstWrites << c.secondWrites;
        EXPECT_EQ(secondRan, c.secondRan);
    }
}

TEST_F(FilePairSaveTest, AFirstFileThatCannotBeReadIsNotWritten)
{
    // A folder stands where the first file is: its bytes cannot be kept, so nothing is written.
    const QString first = path(QStringLiteral("first.txt"));
    ASSERT_TRUE(QDir().mkdir(first));
    bool ran = false;
    // Either callback would set ran, so one flag proves that neither was called.
    const PairedSaveResult r = SaveBothOrNeither(
        first, [&] { return ran = true; }, [&] { return ran = true; });
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("两个文件都没有保存")));
}

} // namespace
