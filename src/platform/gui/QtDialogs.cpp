#include "platform/gui/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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
    QMessageBox box(QMessageBox::Question, title, normalizeLineBreaks(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::input(const QString& title, const QString& prompt, const QString& defaultText)
{
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), title, normalizeLineBreaks(prompt),
                                            QLineEdit::Normal, defaultText, &ok);
    return ok ? t : QString();
}

void QtDialogs::beep() { QApplication::beep(); }

} // namespace platform
