/*
 * Passes the program's messages, questions and beeps to the shared dialogs() object. Both yes/no
 * questions go through ask, which stores the answer in shared variables as well as returning it. A
 * run-time error goes to the installed observer first and is then worded and shown, while
 * EndProgram leaves by throwing.
 */
#include "core/Messages.h"

#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Random.h"

#include <utility>

namespace Module1 {

using platform::Dialogs;
using platform::dialogs;

void ShowInfo(const QString& prompt)
{
    dialogs().message(Dialogs::Icon::Information, QStringLiteral("提示"), prompt);
}

void ShowError(const QString& prompt)
{
    dialogs().message(Dialogs::Icon::Warning, QStringLiteral("错误"), prompt);
}

void ShowMessageTitled(const QString& prompt, const QString& title)
{
    dialogs().message(Dialogs::Icon::Information, title, prompt);
}

// Each question overwrites both shared answers, so they hold only the latest one: yes leaves 6 and
// "y", no leaves 7 and "n".
static bool ask(const QString& prompt, bool defaultYes)
{
    const bool yes = dialogs().question(QStringLiteral("请回答"), prompt, defaultYes);
    gLastMsgBoxResult = yes ? kAnswerYes : kAnswerNo;
    gLastAnswer = yes ? QStringLiteral("y") : QStringLiteral("n");
    return yes;
}

bool AskYesNo(const QString& prompt)
{
    return ask(prompt, true);
}
bool AskYesNoDefaultNo(const QString& prompt)
{
    return ask(prompt, false);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return dialogs().input(title, prompt, defaultText);
}

QString RuntimeErrorText(const QString& place, int code)
{
    switch (code) {
    case 5:
        return QStringLiteral("　　无效的过程调用或参数！") + place;
    case 9:
        return QStringLiteral("　　下标越界！") + place;
    case 53:
        return QStringLiteral("　　文件未找到！") + place;
    case 13:
        // A type mismatch is the program meeting a text that is not the date or number it expected: the
        // message says so and asks the user to check what was just typed or read.
        return QStringLiteral(
            "　　日期类型不匹配！数据中有一个日期或数字无法识别，请检查刚才输入或读入的日期和数字"
            "（日期的格式为“年/月/日”）。按“确定”按钮后，软件将停止运行。");
    default:
        return QStringLiteral("　　错误代码：") + QString::number(code) + QStringLiteral("。") + place;
    }
}

namespace {
// The local static is built at first use, so an observer can be installed even during static
// initialisation.
RuntimeErrorObserver& runtimeErrorObserver()
{
    static RuntimeErrorObserver observer;
    return observer;
}
} // namespace

RuntimeErrorObserver SetRuntimeErrorObserver(RuntimeErrorObserver observer)
{
    return std::exchange(runtimeErrorObserver(), std::move(observer));
}

void ShowRuntimeError(const QString& place, int code)
{
    // Calling an empty std::function would throw, hence the test. An observer that throws keeps
    // the box from opening.
    if (const auto& observer = runtimeErrorObserver())
        observer(place, code);
    ShowInfo(RuntimeErrorText(place, code));
}

void EndProgram(const QString& message)
{
    // An empty text skips the box, but the throw still follows.
    if (!message.isEmpty())
        ShowInfo(message);
    throw platform::ProgramEndRequested(message);
}

void Beep()
{
    dialogs().beep();
}

int RandomInteger(int lo, int hi)
{
    return platform::randomInteger(platform::randomGenerator(), lo, hi);
}

} // namespace Module1
