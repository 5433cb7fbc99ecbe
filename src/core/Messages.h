#pragma once
// The shared message boxes: information, warning, titled, the two yes/no questions (their answer goes to
// gLastAnswer and gLastMsgBoxResult), the input box and the worded run-time errors.
#include <QString>
#include <functional>

namespace Module1 {

inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

void ShowInfo(const QString& prompt);
void ShowError(const QString& prompt);
void ShowMessageTitled(const QString& prompt, const QString& title);
// Yes is the default button.
bool AskYesNo(const QString& prompt);
// No is the default button.
bool AskYesNoDefaultNo(const QString& prompt);
// A modal input box with the prompt only; the typed text, or "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
// The worded message for a run-time failure, followed by the place text (code 13 shows no place text).
QString RuntimeErrorText(const QString& place, int code);
void ShowRuntimeError(const QString& place, int code);
// Told of every internal-error message (its place and code) before it is shown. Empty in the program; the
// test kit installs one so that such a message fails the running test. Returns the observer it replaces.
using RuntimeErrorObserver = std::function<void(const QString& place, int code)>;
RuntimeErrorObserver SetRuntimeErrorObserver(RuntimeErrorObserver observer);
// Shows the message, then ends the program (throws ProgramEndRequested).
[[noreturn]] void EndProgram(const QString& message);
// The platform's short warning sound.
void Beep();
// An integer between lo and hi inclusive, from the run's generator (seeded once, never per call).
int RandomInteger(int lo, int hi);

} // namespace Module1
