#pragma once
// Dialogs for tests: every prompt is recorded; questions and input boxes answer from a queue, and a prompt
// that finds no queued answer fails the test.
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace testkit {

struct Prompt {
    enum Kind { Info, Warning, Question, Input } kind;
    QString title;
    QString text;
    bool defaultYes = true; // questions only
};

class ScriptedDialogs final : public platform::Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text, bool defaultYes) override;
    QString input(const QString& title, const QString& prompt, const QString& defaultText) override;
    void beep() override { ++beeps; }
    // The save dialog: answers from its own queue; with nothing queued it takes the proposal, as a user
    // who presses 保存 at once.
    std::optional<platform::SaveFileChoice> chooseSaveFile(
        const QString& title, const QString& proposedPath, const QString& filter) override;

    // Answers, in order of the prompts that need one.
    void answerYes() { m_answers.emplace_back(true); }
    void answerNo() { m_answers.emplace_back(false); }
    // Presses the default button of the next question.
    void answerDefault() { m_answers.emplace_back(std::monostate {}); }
    void answerInput(const QString& text) { m_answers.emplace_back(text); }
    bool allAnswersUsed() const
    {
        return m_answers.empty() && m_saveAnswers.empty() && m_folderAnswers.empty();
    }
    // The next save dialog: the user types path (an extension may be missing) with the kind of file
    // filterIndex chosen (from 1); cancelSave: the user presses 取消.
    void answerSave(const QString& path, int filterIndex = 1)
    {
        m_saveAnswers.emplace_back(platform::SaveFileChoice { path, filterIndex });
    }
    void cancelSave() { m_saveAnswers.emplace_back(std::nullopt); }
    // The folder dialog: answers from its own queue (a folder, or nothing for 取消); with nothing queued it
    // takes the proposal. Each one shown: its title and proposed folder.
    std::optional<QString> chooseFolder(const QString& title, const QString& proposedFolder) override;
    void answerFolder(const QString& folder) { m_folderAnswers.emplace_back(folder); }
    void cancelFolder() { m_folderAnswers.emplace_back(std::nullopt); }
    struct FolderDialog {
        QString title, proposedFolder;
    };
    std::vector<FolderDialog> folderDialogs;

    // Each save dialog shown: its title, the proposed path and the filter.
    struct SaveDialog {
        QString title, proposedPath, filter;
    };
    std::vector<SaveDialog> saveDialogs;

    std::vector<Prompt> prompts;
    int beeps = 0;
    // All prompt texts, one per entry, for quick assertions.
    QStringList texts() const;
    // True when some prompt contains the fragment.
    bool saw(const QString& fragment) const;

private:
    std::deque<std::variant<std::monostate, bool, QString>> m_answers;
    std::deque<std::optional<platform::SaveFileChoice>> m_saveAnswers;
    std::deque<std::optional<QString>> m_folderAnswers;
};

} // namespace testkit
