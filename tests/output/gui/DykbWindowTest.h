#pragma once
// The fixture of the print window's tests on the demonstration school: the window opened in a mode through
// the registered link, choices made as a user makes them, and controls found by their names.
#include "SchoolFiles.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "support/ShellWindowTest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace dykbtest {

using namespace Module1;

class DykbWindowTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        output::registerPrintWindow();
        output::PrintWindowCalls& link = output::printWindowLink();
        link.showSchedulingWindow = [] {};
        link.showMainWindow = [] {};
        link.layoutSchedulingWindow = [](int) {};
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    FrmDykb& open(const QString& mode = QStringLiteral("查班"))
    {
        gOperationMode = mode;
        gSavedOperationMode = QStringLiteral("查班");
        gPrintRequest = 0;
        output::printWindowLink().open();
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }

    // Chooses as a user does: output path, level, item and kind through their controls.
    static void choose(FrmDykb& w, int item, int kind, int excel, int level)
    {
        w.optDyfs()[static_cast<std::size_t>(excel)]->click();
        if (gInterfaceLevel != level)
            w.cmdJm()->click();
        w.itemLists().cmbXiangmu()->setCurrentIndex(item);
        w.CmbXiangmu_Click();
        if (item == 0) {
            w.itemLists().cmbKbzl()->setCurrentIndex(kind);
            w.CmbKbzl_Click();
        }
        QCoreApplication::processEvents();
    }

    static QWidget* control(FrmDykb& w, const char* name)
    {
        auto* c = w.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static bool shown(FrmDykb& w, const char* name)
    {
        QWidget* c = control(w, name);
        return c && !c->isHidden();
    }
};

// The texts of a list's items, and how many of them are selected.
inline QStringList itemsOf(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

inline int selectedCount(const QListWidget* l)
{
    int n = 0;
    for (int i = 0; i < l->count(); ++i)
        n += l->item(i)->isSelected() ? 1 : 0;
    return n;
}

} // namespace dykbtest
