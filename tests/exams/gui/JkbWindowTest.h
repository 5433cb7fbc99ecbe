#pragma once
// The fixture of the invigilation window's tests: a generated school opened as the file dialog opens it,
// the main window, the window's menu hook registered, modal shows that do not wait, and every window
// unloaded at the end.
#include "exams/gui/FrmJkb.h"
#include "exams/gui/FrmJkbLists.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbNumbers.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"

#include "SchoolFiles.h"
#include "SchoolGenerator.h"
#include "core/Model.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmPkb.h"
#include "support/TestEnv.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

namespace examstest {

// The controls of the window's pages, for the tests.
struct JkbPageAccess {
    static exams::JkbSettingsControls& controls(exams::JkbSettingsPage& page) { return page; }
    static exams::JkbStaffControls& controls(exams::JkbStaffPage& page) { return page; }
    static exams::JkbNumbersControls& controls(exams::JkbNumbersPage& page) { return page; }
    static exams::JkbListsControls& controls(exams::JkbListsBand& part) { return part; }
};

class JkbWindowTest : public testkit::ModelTest {
protected:
    // The controls of pages ①, ② and ④ and of the lists below the pages.
    static exams::JkbSettingsControls& page1(const FrmJkb& w)
    {
        return JkbPageAccess::controls(w.settings());
    }
    static exams::JkbStaffControls& page2(const FrmJkb& w) { return JkbPageAccess::controls(w.staff()); }
    static exams::JkbNumbersControls& page4(const FrmJkb& w) { return JkbPageAccess::controls(w.numbers()); }
    static exams::JkbListsControls& lists(const FrmJkb& w) { return JkbPageAccess::controls(w.lists()); }
    void SetUp() override
    {
        ModelTest::SetUp();
        platform::installFontSubstitutions();
        platform::Forms::setModalBlocking(false);
        windows::resetProgramEndRequest();
        windows::mainMenuWindows() = {};
        exams::registerInvigilationWindow();
    }
    void TearDown() override
    {
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::mainMenuWindows() = {};
        windows::resetProgramEndRequest();
        ModelTest::TearDown();
    }

    // Generates a school of the type into the temporary folder and opens it as the file dialog does.
    void openSchool(int type = 4, int grades = 2, int classesPerGrade = 5, int teachers = 40)
    {
        schoolgen::SchoolParams p;
        p.schoolType = type;
        p.grades = grades;
        p.classesPerGrade = classesPerGrade;
        p.teachers = teachers;
        base = path(QStringLiteral("school")) + QStringLiteral("/考试学校");
        QDir().mkpath(path(QStringLiteral("school")));
        QString error;
        ASSERT_TRUE(schoolgen::GenerateSchool(p, base, &error)) << error.toStdString();
        loadBase();
    }
    // Opens a copy of the demonstration school as the file dialog does.
    void openDemo()
    {
        const QString from = QStringLiteral(KELVORA_DEMO_DIR);
        ASSERT_TRUE(QFile::exists(from + QStringLiteral("/demo_Rm.txt"))) << from.toStdString();
        const QString to = path(QStringLiteral("demo"));
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + '/' + name, to + '/' + name)) << name.toStdString();
        base = to + QStringLiteral("/demo");
        loadBase();
    }
    // Loads the school files at base as the file dialog does, on a large screen with every right.
    void loadBase()
    {
        const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base, false);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        using namespace Module1;
        gScreenWidth = 19200;
        gScreenHeight = 14400;
        gUsagePasswordState = 2;
        gInterfaceLevel = 1;
        gDataDriveRoot = path(QStringLiteral("data")) + '/';
        QDir().mkpath(gDataDriveRoot);
    }
    FrmPkb& mainWindow()
    {
        FrmPkb& main = platform::Forms::get<FrmPkb>();
        main.Ancdyx(QFileInfo(base).absolutePath() + '/', QFileInfo(base).fileName());
        main.refreshEntries();
        return main;
    }
    // Opens the window through the main menu.
    FrmJkb& openWindow()
    {
        mainWindow().MnuJkb_Click();
        FrmJkb* w = platform::Forms::find<FrmJkb>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static QStringList items(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static void typeInto(QComboBox* c, const QString& text)
    {
        c->lineEdit()->clear();
        c->setEditText(text);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    }
    static void choose(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // Types the text into a widget one character at a time, Chinese characters included (they come with
    // key 0, as from an input method).
    static void typeText(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            const int key = c.unicode() < 128 ? c.toUpper().unicode() : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &release);
        }
    }
    static QImage screenshot(QWidget& w, const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QImage image = w.grab().toImage();
        image.save(QCoreApplication::applicationDirPath() + '/' + name);
        return image;
    }

    QString base;
};

} // namespace examstest
