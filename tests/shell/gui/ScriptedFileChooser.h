#pragma once
// A file chooser for the shell's window tests: each open-file dialog records its title, folder and
// filter and answers the next queued path ("" = cancelled); one that finds nothing queued fails the test.
// Colours answer from their own queue (nothing queued = cancelled).
#include "platform/gui/CommonDialogs.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

struct FileChooserScript {
    std::deque<QString> paths;
    std::deque<int> colours;
    QStringList folders;
    QStringList filters;
};

class ScriptedFileChooser final : public platform::CommonDialogs {
public:
    explicit ScriptedFileChooser(FileChooserScript& script)
        : m_script(script)
    {
    }
    QString openFile(const QString&, const QString& folder, const QString& filter, int) override
    {
        m_script.folders << folder;
        m_script.filters << filter;
        if (m_script.paths.empty()) {
            ADD_FAILURE() << "an open-file dialog nobody expected";
            return {};
        }
        const QString answer = m_script.paths.front();
        m_script.paths.pop_front();
        return answer;
    }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override
    {
        if (m_script.colours.empty())
            return {};
        const int c = m_script.colours.front();
        m_script.colours.pop_front();
        return c;
    }

private:
    FileChooserScript& m_script;
};

// Installs the scripted chooser for the life of the guard; the one before comes back after.
class FileChooserGuard {
public:
    explicit FileChooserGuard(FileChooserScript& script)
        : m_previous(platform::installCommonDialogs(std::make_unique<ScriptedFileChooser>(script)))
    {
    }
    ~FileChooserGuard() { platform::installCommonDialogs(std::move(m_previous)); }
    FileChooserGuard(const FileChooserGuard&) = delete;
    FileChooserGuard& operator=(const FileChooserGuard&) = delete;

private:
    std::unique_ptr<platform::CommonDialogs> m_previous;
};

} // namespace shelltest
