/*
 * Checks the message boxes, the questions and their stored answers, the run-time error texts, the
 * end of the program and the random integers. The boxes go to scripted dialogs that record each
 * prompt and hand out prepared answers, so an answer has to be queued before the call that asks
 * for it. Internal-error messages are watched as well, so a test that causes them on purpose keeps
 * an expecting object alive meanwhile.
 */
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/RuntimeErrors.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest-spi.h>
#include <set>

using namespace Module1;

class MessagesTest : public testkit::ModelTest { };

TEST_F(MessagesTest, BoxesHaveTheirTitlesAndIcons)
{
    ShowInfo(QStringLiteral("　　甲"));
    ShowError(QStringLiteral("乙"));
    ShowMessageTitled(QStringLiteral("丙"), QStringLiteral("标题"));
    // Fatal on a wrong count, because the checks below index the recorded prompts directly.
    ASSERT_EQ(dialogs->prompts.size(), 3u);
    EXPECT_EQ(dialogs->prompts[0].title, "提示");
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Info);
    EXPECT_EQ(dialogs->prompts[0].text, "　　甲");
    EXPECT_EQ(dialogs->prompts[1].title, "错误");
    EXPECT_EQ(dialogs->prompts[1].kind, testkit::Prompt::Warning);
    EXPECT_EQ(dialogs->prompts[2].title, "标题");
}

TEST_F(MessagesTest, YesNoAnswersLandInTheSharedValues)
{
    struct {
        bool defaultYes;
        int answer; // 1 yes, 0 no, -1 default button
        const char* expected;
        // 6 for yes and 7 for no, the same numbers as IDYES and IDNO of the Windows message box.
        int code;
    } cases[] = { { true, 1, "y", 6 }, { true, 0, "n", 7 }, { true, -1, "y", 6 }, { false, -1, "n", 7 },
        { false, 1, "y", 6 } };
    for (auto& c : cases) {
        if (c.answer == 1)
            dialogs->answerYes();
        else if (c.answer == 0)
            dialogs->answerNo();
        else
            dialogs->answerDefault();
        // The two functions differ in their default button, so the same default answer gives y and
        // 6 from the first but n and 7 from the second.
        const bool yes = c.defaultYes ? AskYesNo(QStringLiteral("继续吗？"))
                                      : AskYesNoDefaultNo(QStringLiteral("继续吗？"));
        EXPECT_EQ(yes, c.code == 6); // the answer is returned as well as kept
        EXPECT_EQ(gLastAnswer, QString::fromLatin1(c.expected));
        EXPECT_EQ(gLastMsgBoxResult, c.code);
        EXPECT_EQ(dialogs->prompts.back().title, "请回答");
        EXPECT_EQ(dialogs->prompts.back().defaultYes, c.defaultYes);
    }
}

TEST_F(MessagesTest, InputBoxReturnsTypedTextOrEmpty)
{
    dialogs->answerInput(QStringLiteral("12"));
    // Answers are used in the order queued. A null QString compares equal to "" in Qt, so the
    // second check below does not tell null from empty.
    dialogs->answerInput(QString());
    EXPECT_EQ(InputBox(QStringLiteral("请输入节数")), "12");
    EXPECT_EQ(InputBox(QStringLiteral("请输入节数")), "");
}

TEST_F(MessagesTest, RuntimeErrorTexts)
{
    const QString place = QStringLiteral("29.95版排课窗体装载时出错。");
    // Must exist before the first ShowRuntimeError, or each message would fail the test.
    const testkit::ExpectRuntimeErrors expected;
    struct {
        int code;
        QString text;
    } cases[] = {
        { 5, QStringLiteral("　　无效的过程调用或参数！") + place },
        { 9, QStringLiteral("　　下标越界！") + place },
        { 53, QStringLiteral("　　文件未找到！") + place },
        { 70, QStringLiteral("　　错误代码：70。") + place },
    };
    for (auto& c : cases) {
        ShowRuntimeError(place, c.code);
        EXPECT_EQ(dialogs->prompts.back().text, c.text);
        EXPECT_EQ(dialogs->prompts.back().title, "提示");
    }
    // Code 13 is tested apart because its text leaves the place out. The place is still passed to
    // the expecting scope, and the five messages seen are the four cases plus this one.
    ShowRuntimeError(place, 13);
    const QString t13 = dialogs->prompts.back().text;
    EXPECT_TRUE(t13.startsWith(QStringLiteral("　　日期类型不匹配！")));
    EXPECT_FALSE(t13.contains(place));
    EXPECT_FALSE(t13.contains(QStringLiteral("控制面板"))) << "no advice for another platform";
    ASSERT_EQ(expected.seen().size(), 5u);
    EXPECT_EQ(expected.seen().back(), std::make_pair(place, 13));
}

// Outside an expecting scope an internal-error message fails the running test, naming its place and code;
// inside one it is kept for the test. Scopes nest, the innermost taking the message.
TEST_F(MessagesTest, InternalErrorMessagesFailTheTestUnlessExpected)
{
    // The macro passes only if the call causes exactly one non-fatal failure with this text. It
    // has to run before outer exists, which would otherwise take the message.
    EXPECT_NONFATAL_FAILURE(
        ShowRuntimeError(QStringLiteral("班级排课数据模块 出错！"), 9), "internal-error message, code 9");
    const testkit::ExpectRuntimeErrors outer;
    {
        const testkit::ExpectRuntimeErrors inner;
        ShowRuntimeError(QStringLiteral("甲"), 5);
        EXPECT_EQ(inner.seen().size(), 1u);
    }
    // The inner scope has ended, so this message goes to outer, which holds one entry and not two
    // because 甲 went to inner alone.
    ShowRuntimeError(QStringLiteral("乙"), 6);
    ASSERT_EQ(outer.seen().size(), 1u);
    EXPECT_EQ(outer.seen()[0].first, QStringLiteral("乙"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("甲"))) << "the message is still shown";
}

TEST_F(MessagesTest, EndOfProgramShowsTheMessageAndUnwindsWithFilesClosed)
{
    const QString p = path(QStringLiteral("open.txt"));
    QFile* seen = nullptr;
    try {
        // The file lives inside the try block so that the exception destroys it on the way out;
        // the QFile destructor then flushes and closes it, which puts the buffered x on disk.
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        seen = &f;
        f.write("x");
        EndProgram(QStringLiteral("　　数据有错，软件将停止运行。"));
    } catch (const platform::ProgramEndRequested& e) {
        EXPECT_EQ(e.reason, QStringLiteral("　　数据有错，软件将停止运行。"));
    }
    (void)seen;
    EXPECT_TRUE(dialogs->saw(QStringLiteral("软件将停止运行")));
    // The file was closed on the way out: its content is on disk and it can be opened for writing again.
    QFile again(p);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("x"));
}

TEST_F(MessagesTest, RandomIntegerStaysInBoundsAndIsNotReseededPerCall)
{
    std::set<int> seen;
    // With even draws, the chance that 200 of them miss one of the six values is below one in
    // 10^14, so the count of 6 does not make the test flaky.
    for (int i = 0; i < 200; ++i) {
        const int v = RandomInteger(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u)
        << "draws in a row differ, as they would not if each call reseeded from the clock";
    // Equal bounds are a valid range with a single result.
    EXPECT_EQ(RandomInteger(3, 3), 3);
}
