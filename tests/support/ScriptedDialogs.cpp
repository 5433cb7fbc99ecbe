/*
 * Plays the user's part in dialogs: each prompt is recorded first, then answered from the front of
 * a queue the test filled beforehand. Questions and input boxes share one queue, so their answers
 * must be queued in the order the prompts appear, while save and folder dialogs have a queue each.
 * Plain messages take no answer.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testkit {

void ScriptedDialogs::message(Icon icon, const QString& title, const QString& text)
{
    prompts.push_back({ icon == Icon::Warning ? Prompt::Warning : Prompt::Info, title, text });
}

bool ScriptedDialogs::question(const QString& title, const QString& text, bool defaultYes)
{
    prompts.push_back({ Prompt::Question, title, text, defaultYes });
    if (m_answers.empty()) {
        // This failure does not stop the test, so the code that asked still needs a usable answer.
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return defaultYes;
    }
    auto a = m_answers.front();
    // The answer is used up even if its type turns out wrong, so later prompts still meet their
    // own.
    m_answers.pop_front();
    if (std::holds_alternative<std::monostate>(a))
        return defaultYes;
    if (auto* b = std::get_if<bool>(&a))
        return *b;
    ADD_FAILURE() << "a question got a typed answer: " << text.toStdString();
    return defaultYes;
}

// The proposed default text is ignored. Only a queued text fits here; a yes, a no or a default
// press fails the test and gives an empty string.
QString ScriptedDialogs::input(const QString& title, const QString& prompt, const QString&)
{
    prompts.push_back({ Prompt::Input, title, prompt });
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return {};
    }
    auto a = m_answers.front();
    m_answers.pop_front();
    if (auto* s = std::get_if<QString>(&a))
        return *s;
    ADD_FAILURE() << "an input box got a yes/no answer: " << prompt.toStdString();
    return {};
}

std::optional<platform::SaveFileChoice> ScriptedDialogs::chooseSaveFile(
    const QString& title, const QString& proposedPath, const QString& filter)
{
    saveDialogs.push_back({ title, proposedPath, filter });
    // An empty queue means the base class answers; a queued nullopt is different and means the
    // user cancelled.
    if (m_saveAnswers.empty())
        return platform::Dialogs::chooseSaveFile(title, proposedPath, filter);
    // The answer moves out of the queue before its slot goes: a copy of the optional taken first and
    // returned after the pop made GCC at -O3 warn that the copy's text may be uninitialised.
    std::optional<platform::SaveFileChoice> answer;
    answer.swap(m_saveAnswers.front());
    m_saveAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& title, const QString& proposedFolder)
{
    folderDialogs.push_back({ title, proposedFolder });
    if (m_folderAnswers.empty())
        return platform::Dialogs::chooseFolder(title, proposedFolder);
    std::optional<QString> answer;
    answer.swap(m_folderAnswers.front());
    m_folderAnswers.pop_front();
    return answer;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList l;
    for (const Prompt& p : prompts)
        l << p.text;
    return l;
}

// Searches the prompt texts but not the titles, and case counts.
bool ScriptedDialogs::saw(const QString& fragment) const
{
    for (const Prompt& p : prompts)
        if (p.text.contains(fragment))
            return true;
    return false;
}

} // namespace testkit
