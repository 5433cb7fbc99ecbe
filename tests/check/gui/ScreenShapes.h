#pragma once
// Windows judged on the screen as a user meets them, on schools of several shapes: the demonstration school,
// a senior school of seven days of 14 periods with evening periods, and a school of sixty classes. A shape's
// school is made in a folder (the demonstration school's files copied, or a generated school with a
// timetable) and its paths set, as the file dialog sets them; the screens are one of 1000 x 700 and a large
// one. A window is on the screen with its controls apart when it lies inside the screen's available area,
// nothing in it scrolls sideways (what is taller than the screen scrolls up and down inside it) and no shown
// control is squeezed or covers another, as it opened and resized to the whole area.
// Header only: the window tests of several folders share it.
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/gui/Forms.h"
#include "support/WindowGeometry.h"
#include "windows/OptionsString.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace screenshapes {

struct SchoolShape {
    const char* name;
    int type; // 0: the demonstration school; else gSchoolType of a generated school
    int grades, classesPerGrade, teachers, days;
    const char* periods; // morning + afternoon (+ evening)
};

// The shapes every window is judged on.
inline constexpr SchoolShape kShapes[] = {
    { "Demo", 0, 0, 0, 0, 0, "" },
    // A senior school of seven days of 5 + 4 + 5: five evening periods, 14 a day.
    { "SevenDaysFourteenPeriods", 3, 3, 3, 0, 7, "5+4+5" },
    // A junior and senior school of six grades of ten classes, 150 teachers.
    { "SixtyClasses", 2, 6, 10, 150, 5, "4+4" },
};

struct Screen {
    int width, height;
};
inline constexpr Screen kScreens[] = { { 1000, 700 }, { 1920, 1040 } };

// The screen the window kit and the windows see.
inline void setScreen(const Screen& s)
{
    Module1::gScreenWidth = windows::pixelsToTwips(s.width);
    Module1::gScreenHeight = windows::pixelsToTwips(s.height);
}

// The answers of a user who presses the default button of every question and leaves every input box as
// it is; every prompt is kept, and a text of an internal error fails the test.
class DefaultAnswers final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString& text) override
    {
        prompts << text;
        if (text.contains(QStringLiteral("出错！")) || text.contains(QStringLiteral("下标越界"))
            || text.contains(QStringLiteral("类型不匹配")))
            ADD_FAILURE() << "internal error: " << text.toStdString();
    }
    bool question(const QString&, const QString& text, bool defaultYes) override
    {
        prompts << text;
        return defaultYes;
    }
    QString input(const QString&, const QString& prompt, const QString& defaultText) override
    {
        prompts << prompt;
        return defaultText;
    }
    void beep() override { }
    QStringList prompts;
};

// The school's files read as the main menu's "打开" leaves them; base, or "" with a failure.
inline QString readSchool(const QString& base)
{
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base);
    if (!read.ok) {
        ADD_FAILURE() << read.error.toStdString();
        return {};
    }
    return base;
}

// Makes the shape's school in folder under the shape's name (its files, with a timetable: the
// demonstration school's own, or for a generated school its lessons in row order, which fills every class's
// week) and reads it as the main menu's "打开" reads it. Returns the base path; "" with a failure when it was
// not made.
inline QString makeSchool(const SchoolShape& shape, const QString& folder)
{
    const QString base = folder + QLatin1Char('/') + QString::fromLatin1(shape.name);
    if (shape.type == 0) {
        const QDir demo(QStringLiteral(KELVORA_DEMO_DIR));
        for (const QString& name : demo.entryList({ QStringLiteral("demo*") }, QDir::Files)) {
            const QString to = folder + QLatin1Char('/')
                + QString(name).replace(QStringLiteral("demo"), QString::fromLatin1(shape.name));
            QFile::remove(to);
            if (!QFile::copy(demo.filePath(name), to)) {
                ADD_FAILURE() << "not copied: " << name.toStdString();
                return {};
            }
            QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        schoolgen::SetFilePaths(base);
        return readSchool(base);
    }
    schoolgen::SchoolParams params;
    params.schoolType = shape.type;
    params.grades = shape.grades;
    params.classesPerGrade = shape.classesPerGrade;
    params.teachers = shape.teachers;
    params.days = shape.days;
    if (!schoolgen::ParsePeriods(QString::fromLatin1(shape.periods), params)) {
        ADD_FAILURE() << "periods " << shape.periods;
        return {};
    }
    QString error;
    if (!schoolgen::GenerateSchool(params, base, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    if (!read.ok) {
        ADD_FAILURE() << read.error.toStdString();
        return {};
    }
    schoolgen::FillTimetableInRowOrder();
    if (!schoolgen::SaveSchoolFiles(base, true, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    return readSchool(base);
}

// The school of the shape made in folder, the screen set, and the scheduling window entered as the main
// menu's "排课" enters it, in the advanced interface with the display options of a first start, its first
// class clicked. Null with a failure when it did not open.
inline FrmKb* enterSchedulingWindow(
    const SchoolShape& shape, const Screen& screen, const QString& folder, const DefaultAnswers& answers)
{
    platform::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    adjust::kbSession() = {};
    QDir().mkpath(folder);
    if (makeSchool(shape, folder).isEmpty())
        return nullptr;
    setScreen(screen);
    windows::DecodeOptionsString(windows::kDefaultOptionsString);
    Module1::gSideFileRoot = folder + QLatin1Char('/');
    Module1::gUsagePasswordState = 2;
    Module1::gInterfaceLevel = 1;
    if (!Module1::EnterSchedulingWindow()) {
        ADD_FAILURE() << "the scheduling window did not open\n" << answers.prompts.join('\n').toStdString();
        return nullptr;
    }
    FrmKb* kb = platform::Forms::find<FrmKb>();
    if (!kb) {
        ADD_FAILURE() << "no scheduling window";
        return nullptr;
    }
    kb->show();
    QCoreApplication::processEvents();
    kb->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    kb->LstBj_Click();
    QCoreApplication::processEvents();
    return kb;
}

// Lets the layouts settle: a scroll area follows its body's layout a round later.
inline void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// What keeps the window from meeting the user whole: off the screen, a control squeezed, controls on each
// other; empty when nothing does.
inline QString fitProblems(const QWidget& window)
{
    QStringList out;
    if (const QString off = testkit::offScreen(window); !off.isEmpty())
        out << QStringLiteral("off the screen: ") + off;
    // What does not fit the screen's height scrolls up and down inside the window; nothing scrolls
    // sideways, where a part of every row would be out of view.
    if (const QScrollArea* body = windows::scrollingBody(window);
        body && body->horizontalScrollBar()->isVisible())
        out << QStringLiteral("the window scrolls sideways: its controls need %1, it shows %2")
                   .arg(body->widget()->minimumSizeHint().width())
                   .arg(body->viewport()->width());
    for (const QString& s : testkit::squeezedControls(window))
        out << QStringLiteral("squeezed: ") + s;
    for (const QString& s : testkit::overlappingControls(window))
        out << QStringLiteral("overlapping: ") + s;
    return out.join(u'\n');
}

// The window as it opened, then resized to the whole available area: on the screen, its controls apart.
// The window is given back the size it opened with.
inline void expectFits(QWidget& window)
{
    settle();
    EXPECT_EQ(fitProblems(window).toStdString(), "") << "as it opened";
    const QSize opened = window.size();
    const QRect area = windows::availableArea(window);
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
        window.geometry().top() - window.frameGeometry().top(),
        window.frameGeometry().right() - window.geometry().right(),
        window.frameGeometry().bottom() - window.geometry().bottom());
    const QSize whole(
        area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    if (window.maximumSize().width() >= whole.width() && window.maximumSize().height() >= whole.height()) {
        window.resize(whole);
        settle();
        EXPECT_EQ(fitProblems(window).toStdString(), "") << "resized to the whole screen";
        window.resize(opened);
        settle();
    }
}

// Renders the window into a PNG file beside the test program, for a look by eye.
inline void screenshot(QWidget& window, const QString& fileName)
{
    settle();
    const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    EXPECT_TRUE(window.grab().toImage().save(file)) << file.toStdString();
}

// A trace of the shape and the screen, for SCOPED_TRACE.
inline std::string caseName(const SchoolShape& shape, const Screen& screen)
{
    return QStringLiteral("%1 %2x%3")
        .arg(QString::fromLatin1(shape.name))
        .arg(screen.width)
        .arg(screen.height)
        .toStdString();
}

} // namespace screenshapes
