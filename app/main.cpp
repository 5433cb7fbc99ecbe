// Kelvora: starts the application, installs the Qt message boxes and the font names the tables use,
// and catches a requested end of the program or an unhandled run-time failure at the top.
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/gui/QtDialogs.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));

    // The tables name the original's Chinese fonts; map them to the CJK fonts installed here.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("仿宋"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("楷体"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));

    platform::installDialogs(std::make_unique<platform::QtDialogs>());
    if (!platform::gbk::available()) {
        Module1::ShowError(QStringLiteral("　　本机的Qt库不支持GBK编码，无法读写排课文件。"));
        return 1;
    }
    Module1::ResetModel();

    try {
        // The welcome window is the first window once it exists; until then the program opens nothing.
        return 0;
    } catch (const platform::ProgramEndRequested&) {
        return 0;
    } catch (const platform::RuntimeError& e) {
        Module1::ShowRuntimeError(Module1::gVersionEditionText, e.code);
        return 1;
    }
}
