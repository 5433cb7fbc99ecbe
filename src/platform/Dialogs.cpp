/*
 * Holds the one dialog implementation in use behind an owning pointer that starts with a silent
 * one and is never null, so callers of dialogs() need no check.
 */
#include "platform/Dialogs.h"

#include "platform/SaveNames.h"

namespace platform {
namespace {

class SilentDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { }
    bool question(const QString&, const QString&, bool defaultYes) override { return defaultYes; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

std::unique_ptr<Dialogs>& current()
{
    static std::unique_ptr<Dialogs> d = std::make_unique<SilentDialogs>();
    return d;
}

} // namespace

std::optional<SaveFileChoice> Dialogs::chooseSaveFile(
    const QString&, const QString& proposedPath, const QString& filter)
{
    return SaveFileChoice { proposedPath, filterIndexOf(filter, proposedPath) };
}

std::optional<QString> Dialogs::chooseFolder(const QString&, const QString& proposedFolder)
{
    return proposedFolder;
}

Dialogs& dialogs()
{
    return *current();
}

std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> d)
{
    if (!d)
        d = std::make_unique<SilentDialogs>();
    // The caller receives the replaced implementation and owns it; references taken earlier from
    // dialogs() stay valid only while it lives.
    std::swap(current(), d);
    return d;
}

QString normalizeLineBreaks(const QString& text)
{
    QString t = text;
    // Pairs go first: were lone CRs replaced before them, "\r\n" would become two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace platform
