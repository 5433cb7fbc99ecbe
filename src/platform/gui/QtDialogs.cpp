/*
 * Shows Qt's message, question and text boxes with Chinese button texts. Each box is a local
 * object run with exec, so a call returns only after the user has closed it. File and folder
 * choices go straight on to the shared dialog functions. installQtChineseTranslation stands apart
 * from the class and needs a running QApplication, because the translator it creates belongs to
 * qApp.
 */
#include "platform/gui/QtDialogs.h"

#include "platform/gui/CommonDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTranslator>

namespace platform {

void QtDialogs::message(Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information, title,
        normalizeLineBreaks(text), QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

bool QtDialogs::question(const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, normalizeLineBreaks(text),
        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Escape counts as No even where Yes is the default button.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::input(const QString& title, const QString& prompt, const QString& defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(normalizeLineBreaks(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("确定"));
    box.setCancelButtonText(QStringLiteral("取消"));
    // Cancel gives a null string, which a caller that tests isEmpty cannot tell from an empty
    // answer.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void QtDialogs::beep()
{
    QApplication::beep();
}

std::optional<SaveFileChoice> QtDialogs::chooseSaveFile(
    const QString& title, const QString& proposedPath, const QString& filter)
{
    return showSaveFileDialog(title, proposedPath, filter);
}

std::optional<QString> QtDialogs::chooseFolder(const QString& title, const QString& proposedFolder)
{
    return showFolderDialog(title, proposedFolder);
}

void QtDialogs::pauseBetweenBeeps()
{
    // Holds up the GUI thread for 120 ms so that two beeps are heard apart.
    QThread::msleep(120);
}

bool installQtChineseTranslation(const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // The file name, not the user's locale: the interface is Chinese whatever the desktop's language.
    auto* translator = new QTranslator(qApp);
    // Once installed, the translator must live as long as the application, which its parent qApp
    // sees to; on failure it is deleted here and the default locale stays unchanged.
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), from)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    // Dates and sizes in Qt's dialogs (the file dialog's columns) follow the same language.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return true;
}

} // namespace platform
