#pragma once
// The fixture of the conditions window's tests: the teacher window's fixture with the conditions
// window's run-long values reset, its menu entry set, and ways to open the demonstration school from the
// main window and to open and close the conditions window.
#include "XmWindowTest.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszPaste.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QListWidget>

namespace setuptest {

// The controls of a conditions page, which the page keeps to itself, reached by its tests.
struct QxszPageAccess {
    static setup::QxszSchoolControls& controls(setup::QxszSchoolPage& page) { return page; }
    static setup::QxszCoursesControls& controls(setup::QxszCoursesPage& page) { return page; }
    static setup::QxszRulesControls& controls(setup::QxszRulesPage& page) { return page; }
    static setup::QxszRoomsControls& controls(setup::QxszRoomsPage& page) { return page; }
    static setup::QxszTeachersControls& controls(setup::QxszTeachersPage& page) { return page; }
    static setup::QxszBlocksControls& controls(setup::QxszBlocksPage& page) { return page; }
    static setup::QxszUnifiedControls& controls(setup::QxszUnifiedPage& page) { return page; }
    static setup::QxszPasteBoxControls& controls(setup::QxszPasteBox& box) { return box; }
};

// The controls of the window's pages.
inline setup::QxszSchoolControls& page1(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.school());
}
inline setup::QxszCoursesControls& page2(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.courses());
}
inline setup::QxszRulesControls& page3(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.rules());
}
inline setup::QxszRoomsControls& page4(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.rooms());
}
inline setup::QxszTeachersControls& page5(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.teachers());
}
inline setup::QxszBlocksControls& page6(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.blocks());
}
inline setup::QxszUnifiedControls& page7(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.unified());
}
inline setup::QxszPasteBoxControls& pasteBox(const FrmQxsz& w)
{
    return QxszPageAccess::controls(w.pasteBox());
}

class QxszWindowTest : public XmWindowTest {
protected:
    void SetUp() override
    {
        XmWindowTest::SetUp();
        setup::conditionsWindowState() = {};
        windows::mainMenuWindows().showConditionsWindow = [] { platform::Forms::show<FrmQxsz>(); };
    }
    void TearDown() override
    {
        windows::mainMenuWindows().showFileDialog = nullptr;
        setup::conditionsWindowState() = {};
        XmWindowTest::TearDown();
    }
    // Opens the demonstration school as the file dialog does and returns the main window.
    FrmPkb& openDemoInMainWindow()
    {
        openDemo();
        Module1::gDataDriveRoot = path(QStringLiteral("data")) + '/';
        QDir().mkpath(Module1::gDataDriveRoot);
        FrmPkb& main = platform::Forms::get<FrmPkb>();
        main.Ancdyx(folder, QStringLiteral("demo"));
        main.refreshEntries();
        return main;
    }
    // Opens the demonstration school and its conditions window once from the main menu (which reads the
    // teacher names and the conditions), then closes the window (which saves).
    void readDemo()
    {
        openDemoInMainWindow().MnuQxsz_Click();
        ASSERT_NE(platform::Forms::find<FrmQxsz>(), nullptr);
        closeConditions();
        ASSERT_EQ(Module1::gTotalClassCount, 18);
        dialogs->prompts.clear(); // what the first closing said is not the test's concern
    }
    // New conditions of a school of one teacher without classes: the opening applies the defaults (the
    // default course list, 8 periods of 4 + 4, stages of 6, 3, 3 and 5 years).
    FrmQxsz& openNewConditions()
    {
        makeFile(QStringLiteral("n"), { QStringLiteral("甲乙,甲,甲乙") });
        Module1::gTeacherCount = 1;
        Module1::gTeacherNames.redim({ { 0, 3 }, { 0, 1 } });
        Module1::gTeacherNames(0, 1) = QStringLiteral("甲乙");
        Module1::gSchoolSystemYears[0] = 6;
        Module1::gSchoolSystemYears[1] = 3;
        Module1::gSchoolSystemYears[2] = 3;
        Module1::gSchoolSystemYears[3] = 5;
        Module1::gDaysPerWeek = 0;
        Module1::gPeriodsPerDay = 0;
        FrmQxsz& w = showConditions();
        dialogs->prompts.clear(); // what the opening said is not the tests' concern
        return w;
    }
    static QStringList items(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static FrmQxsz& showConditions() { return platform::Forms::show<FrmQxsz>(); }
    static void closeConditions()
    {
        platform::Forms::unload<FrmQxsz>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace setuptest
