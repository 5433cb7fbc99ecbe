/*
 * Plugs the two student windows into the main menu and supplies the parts they share.
 * SettingsOnClose works by comparing snapshots: remember stores the print settings as a flat list,
 * and save takes a fresh list and writes the file only if the two differ. remember therefore has
 * to run first; without it the stored list is empty, differs from the fresh one, and the file is
 * written.
 */
#include "students/gui/StudentWindows.h"

#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace students {

void registerStudentWindows()
{
    windows::mainMenuWindows().showPlacementWindow = [] { platform::Forms::show<FrmFb>(); };
    windows::mainMenuWindows().showScoreWindow = [] { platform::Forms::show<FrmJf>(); };
}

int wholeNumberInBox(const QLineEdit* box)
{
    const double v = platform::Val(box->text());
    // The range is tested on the double before CInt runs, so a number too large for an int, such
    // as 2147483648, gives 0.
    return v >= -2147483648.0 && v <= 2147483647.0 ? platform::CInt(v) : 0;
}

namespace {

// Every field of every kind of the print-format table, in order.
QStringList printSettingsNow()
{
    constexpr int kLastKind = 30;
    constexpr int kLastField = 90;
    QStringList values;
    // Kinds count from 0 and fields from 1, which makes 31 x 90 = 2790 strings.
    values.reserve((kLastKind + 1) * kLastField);
    for (int k = 0; k <= kLastKind; ++k)
        for (int f = 1; f <= kLastField; ++f)
            values << output::printSetting(k, f);
    return values;
}

} // namespace

void SettingsOnClose::remember()
{
    m_opened = printSettingsNow();
}

void SettingsOnClose::save(const QString& windowName)
{
    if (m_saved)
        return;
    // Set before the write, so a failed write is not tried again by a second call.
    m_saved = true;
    windows::runHandler(windowName, [this] {
        if (printSettingsNow() != m_opened)
            output::savePrintSettingsFile(output::PrintSettingsWriter::ScoreWindows);
    });
}

std::tuple<QLabel*, QProgressBar*, QPushButton*, QPushButton*> addFootBand(
    QWidget* window, QBoxLayout* layout, int textWidth)
{
    auto* band = new QHBoxLayout;
    auto* text = new QLabel(window);
    text->setMinimumWidth(textWidth);
    auto* progress = new QProgressBar(window);
    progress->setRange(0, 100);
    progress->setValue(0);
    auto* help = new QPushButton(QStringLiteral("帮助"), window);
    auto* close = new QPushButton(QStringLiteral("关闭"), window);
    band->addWidget(text);
    band->addWidget(progress, 1);
    band->addWidget(help);
    band->addWidget(close);
    // The row was made without a parent; addLayout hands it to `layout`.
    layout->addLayout(band);
    return { text, progress, help, close };
}

} // namespace students
