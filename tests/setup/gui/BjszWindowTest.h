#pragma once
// The fixture of the class-data window's tests: the demonstration school, the window opened as the user
// opens it, screenshots, and the loads in memory against those the class-data reader gives.
#include "../DemoSchool.h"

#include "core/ClassDataReader.h"
#include "core/Model.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszManyEdit.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmBjszRange.h"
#include "setup/gui/FrmBjszWorksheet.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace setuptest {

using namespace Module1;

class BjszWindowTest : public DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        platform::installFontSubstitutions();
        platform::Forms::setModalBlocking(false);
        windows::mainMenuWindows() = {};
        windows::mainMenuWindows().showClassDataWindow = [] { platform::Forms::show<FrmBjsz>(); };
        FrmBjsz::lastCapacityWarnings().clear();
        gScreenWidth = 19200;
        gScreenHeight = 14400;
        gShowAllWizardTips = 0;
        gWizardTipFlags = QString(30, QLatin1Char('0'));
    }
    void TearDown() override
    {
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::mainMenuWindows() = {};
        FrmBjsz::commitHooks() = {};
        DemoSchoolTest::TearDown();
    }

    // Opens the window as the user does: the main window's "班级排课数据..." entry.
    FrmBjsz& openFromMainMenu()
    {
        FrmPkb& main = platform::Forms::get<FrmPkb>();
        main.Ancdyx(gFileFolder, gFileBaseName); // as the file dialog does for an opened file
        main.refreshEntries();
        EXPECT_TRUE(main.MnuBjsz->isEnabled());
        main.MnuBjsz_Click();
        FrmBjsz* w = platform::Forms::find<FrmBjsz>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    void chooseClass(FrmBjsz& w, int row)
    {
        w.MSFGBj->setRow(row);
        w.MSFGBj->setCol(0);
        w.MSFGBj_Click();
    }

    static void saveScreenshot(QWidget& window, const QString& fileName)
    {
        QCoreApplication::processEvents();
        const QImage image = window.grab().toImage();
        EXPECT_TRUE(image.save(QCoreApplication::applicationDirPath() + '/' + fileName));
    }

    // The loads the class-data reader gives for the saved file.
    static std::pair<std::vector<int>, std::vector<int>> loadsReadBack()
    {
        const IntArray1 teachers = gTeacherLessonCount;
        const IntArray1 rooms = gRoomLessonCount;
        LoadClassData();
        std::vector<int> t, r;
        for (int i = 1; i <= gTeacherCount; ++i)
            t.push_back(gTeacherLessonCount[i]);
        for (int i = 1; i <= gRoomCount; ++i)
            r.push_back(gRoomLessonCount[i]);
        gTeacherLessonCount = teachers;
        gRoomLessonCount = rooms;
        return { t, r };
    }
    static std::pair<std::vector<int>, std::vector<int>> loadsInMemory()
    {
        std::vector<int> t, r;
        for (int i = 1; i <= gTeacherCount; ++i)
            t.push_back(gTeacherLessonCount[i]);
        for (int i = 1; i <= gRoomCount; ++i)
            r.push_back(gRoomLessonCount[i]);
        return { t, r };
    }
};

} // namespace setuptest
