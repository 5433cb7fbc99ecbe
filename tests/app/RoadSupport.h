#pragma once
// What the roads of a new school through the windows share: the answers of a user (a question holding a
// rule's fragment gets the rule's answer, any other its default button; an internal-error message fails
// the test), the common dialogs of the road, and the fixture's steps a user takes in every road: the
// program started in a level, "新建", the teachers typed in, "打开" of the file, and the clicks on lists,
// grids and buttons.
#include "QxszPageAccess.h"
#include "WindowLinks.h"
#include "WindowWalk.h"

#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszPaste.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszUnified.h"
#include "setup/gui/FrmXm.h"
#include "shell/FileCommit.h"
#include "shell/SchedulingFiles.h"
#include "shell/SchoolNames.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/StartHooks.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/PrintJob.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace roadkit {

// The answers of a user on the road: a question whose text holds a rule's fragment gets the rule's
// answer, any other the default button. Every prompt is kept; an internal-error message fails the test.
class RoadDialogs final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString& text) override
    {
        prompts << text;
        if (walk::isInternalErrorMessage(text))
            ADD_FAILURE() << "internal error: " << text.toStdString();
    }
    bool question(const QString&, const QString& text, bool defaultYes) override
    {
        prompts << text;
        for (auto it = rules.begin(); it != rules.end(); ++it)
            if (text.contains(it->first) && std::holds_alternative<bool>(it->second)) {
                const bool yes = std::get<bool>(it->second);
                rules.erase(it);
                return yes;
            }
        return defaultYes;
    }
    QString input(const QString&, const QString& prompt, const QString& defaultText) override
    {
        prompts << prompt;
        for (auto it = rules.begin(); it != rules.end(); ++it)
            if (prompt.contains(it->first) && std::holds_alternative<QString>(it->second)) {
                const QString text = std::get<QString>(it->second);
                rules.erase(it);
                return text;
            }
        return defaultText;
    }
    void beep() override { }

    // The next question holding the fragment is answered so (once).
    void answer(const QString& fragment, bool yes) { rules.push_back({ fragment, yes }); }
    bool saw(const QString& fragment) const
    {
        return std::any_of(
            prompts.cbegin(), prompts.cend(), [&](const QString& p) { return p.contains(fragment); });
    }

    QStringList prompts;
    std::vector<std::pair<QString, std::variant<bool, QString>>> rules;
};

// The printer dialog chooses the printer (the hooks point it at a PDF file); no other common dialog is
// met on the road.
class RoadCommonDialogs final : public platform::CommonDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, int) override
    {
        ADD_FAILURE() << "an open-file dialog nobody expected";
        return {};
    }
    bool choosePrinter(QPrinter&) override { return true; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }
};

// The fixture of a road: the user's dialogs, the window links of the program, the school's names, and
// the steps and clicks every road takes.
class RoadWindowsTest : public shelltest::ShellWindowTest {
protected:
    // The level the program starts in (0 初级界面, 1 高级界面) and the scheduling file's name.
    virtual int level() const = 0;
    virtual QString fileName() const = 0;

    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto d = std::make_unique<RoadDialogs>();
        road = d.get();
        platform::installDialogs(std::move(d));
        dialogs = nullptr; // the scripted dialogs are gone: the road answers as a user does
        previousCommon = platform::installCommonDialogs(std::make_unique<RoadCommonDialogs>());
        app::installWindowLinks();
        shell::setDemoSchoolSource(QStringLiteral(KELVORA_DEMO_DIR));
        shell::saveFullName(QStringLiteral("青石市城东实验学校"));
        shell::saveShortName(QStringLiteral("城东实验学校"));
        platform::saveSetting(QStringLiteral("r"), QString::number(level()));
        windows::printerHooks().onPrinterChosen = [this](platform::Printer& p) { p.setPdfFile(pdf()); };
        windows::printerHooks().onPrinted
            = [this](const platform::Printer& p) { printedPages = p.pageCount(); };
    }
    void TearDown() override;

    QString pdf() const { return path(QStringLiteral("课表.pdf")); }
    QString base() const { return Module1::gDataDriveRoot + fileName(); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            finishDeletions();
        }
    }
    template <class W> static W& shown()
    {
        W* w = platform::Forms::find<W>();
        EXPECT_NE(w, nullptr) << typeid(W).name();
        if (!w)
            throw std::runtime_error("window missing");
        EXPECT_TRUE(w->isVisible()) << typeid(W).name();
        return *w;
    }
    static void trigger(QAction* a)
    {
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << a->text().toStdString();
        a->trigger();
        settle();
    }
    static void clickButton(QAbstractButton* b)
    {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        b->click();
        settle();
    }
    static QStringList fileLines(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return platform::gbk::decode(f.readAll()).split(QStringLiteral("\r\n"));
    }
    // A click of the user on a grid cell.
    static void clickCell(platform::TimetableGrid* g, int row, int col)
    {
        g->setRow(row);
        g->setCol(col);
        emit g->clicked(row, col);
        settle();
    }
    // The list's items whose text the test accepts chosen (the others not), the first one current.
    static void choose(QListWidget* list, const std::function<bool(const QString&)>& wanted)
    {
        list->clearSelection();
        bool first = true;
        for (int i = 0; i < list->count(); ++i)
            if (wanted(list->item(i)->text())) {
                if (first)
                    list->setCurrentRow(i, QItemSelectionModel::Select);
                list->item(i)->setSelected(true);
                first = false;
            }
        EXPECT_FALSE(first) << "nothing to choose in the list";
        settle();
    }
    // An item of a code-prefixed list ("001王芳", "012体育") names the course or teacher.
    static bool named(const QString& item, const QString& name)
    {
        return item.mid(3).remove(QChar(0x3000)).trimmed() == name;
    }

    // The program's start: the welcome window's next step opens the main window in the stored level.
    FrmPkb& startProgram()
    {
        Module1::ResetModel();
        adjust::kbSession() = {};
        setup::conditionsWindowState() = {};
        FrmMm& welcome = platform::Forms::show<FrmMm>();
        settle();
        welcome.Toolbar1_ButtonClick(QStringLiteral("下步"));
        settle();
        EXPECT_FALSE(platform::Forms::isLoaded<FrmMm>());
        FrmPkb& main = shown<FrmPkb>();
        EXPECT_EQ(Module1::gInterfaceLevel, level());
        return main;
    }

    // "新建" → "常规新建", the file's name, "下步": the marker file, and the teacher window.
    void newFile(FrmPkb& main)
    {
        EXPECT_FALSE(main.MnuPk->isEnabled()) << "no file is open yet";
        trigger(main.MnuCgxj);
        FrmXjdkwj& d = shown<FrmXjdkwj>();
        d.TxtWjm->setText(fileName());
        trigger(d.Toolbar1Button(QStringLiteral("下步")));
        EXPECT_FALSE(platform::Forms::isLoaded<FrmXjdkwj>());
        EXPECT_TRUE(QFile::exists(base() + QStringLiteral(".dat")));
        EXPECT_EQ(Module1::gFileBasePath, base());
        shown<FrmXm>();
    }

    // The teachers typed into the green box one by one, saved; "下步" to the conditions.
    void enterTeachers(const QStringList& teachers)
    {
        FrmXm& w = shown<FrmXm>();
        for (const QString& name : teachers) {
            w.TxtRm->setText(name);
            QTest::keyClick(w.TxtRm, Qt::Key_Return);
            settle();
        }
        ASSERT_EQ(Module1::gTeacherCount, int(teachers.size()));
        trigger(w.Toolbar1Button(QStringLiteral("保存")));
        road->answer(QStringLiteral("进入下步吗？"), true);
        trigger(w.Toolbar1Button(QStringLiteral("下步")));
        EXPECT_FALSE(platform::Forms::isLoaded<FrmXm>());
        shown<FrmQxsz>();
    }

    // "打开": the file chosen in the file dialog, back to the main menu.
    void openFileFromDialog(FrmPkb& main)
    {
        trigger(main.MnuDk);
        FrmXjdkwj& d = shown<FrmXjdkwj>();
        d.DirMl->setPath(Module1::gDataDriveRoot);
        d.File1->setListIndex(d.File1->rowOf(fileName() + QStringLiteral(".dat")));
        trigger(d.Toolbar1Button(QStringLiteral("主菜单")));
        ASSERT_EQ(Module1::gFileBasePath, base());
    }

    RoadDialogs* road = nullptr;
    std::unique_ptr<platform::CommonDialogs> previousCommon;
    int printedPages = -1;
};

inline void RoadWindowsTest::TearDown()
{
    unloadAllWindows();
    windows::printerHooks() = {};
    windows::mainMenuWindows() = {};
    FrmBjsz::commitHooks() = {};
    output::printWindowLink() = {};
    shell::fileDialogHooks() = {};
    shell::setSchoolDataResetHook({});
    adjust::kbSession() = {};
    setup::conditionsWindowState() = {};
    platform::installCommonDialogs(std::move(previousCommon));
    ShellWindowTest::TearDown();
}

} // namespace roadkit
