#pragma once
// The Qt message and input boxes, modal to the application.
#include "platform/Dialogs.h"

namespace platform {

class QtDialogs final : public Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text, bool defaultYes) override;
    QString input(const QString& title, const QString& prompt, const QString& defaultText) override;
    void beep() override;
};

} // namespace platform
