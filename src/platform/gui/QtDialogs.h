#pragma once
// The Qt message and input boxes, modal to the application, with Chinese buttons; and Qt's own Chinese
// translation of its standard dialogs (file, print, font, colour) where Qt ships one.
#include "platform/Dialogs.h"

namespace platform {

class QtDialogs final : public Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text, bool defaultYes) override;
    QString input(const QString& title, const QString& prompt, const QString& defaultText) override;
    void beep() override;
    void pauseBetweenBeeps() override;
    std::optional<SaveFileChoice> chooseSaveFile(
        const QString& title, const QString& proposedPath, const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& proposedFolder) override;
};

// Installs Qt's Chinese translation (qtbase_zh_CN) from the given folder, or from Qt's translations
// folder when it is empty, whatever the user's locale, and makes Chinese the default locale; false when
// there is none to load (Debian package qt6-translations-l10n). Where it is missing, the boxes above and the
// file dialogs still carry Chinese texts of their own.
bool installQtChineseTranslation(const QString& folder = {});

} // namespace platform
