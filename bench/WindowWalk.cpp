/*
 * Drives the program's windows at random to look for failures. A Walker confines the program to a
 * work folder, opens a school, and at each step collects the commands of the shown windows, draws
 * one, logs it and runs it. One seeded generator serves the walker, the command lists and the
 * replaced dialogs, so an additional or missing draw anywhere changes everything after it. The
 * walk ends at its step count or at the first failure, which is an internal-error message or an
 * exception that escapes a step. Crash handlers print the steps taken so far if the process dies.
 */
#include "WindowWalk.h"

#include "WindowLinks.h"
#include "adjust/KbLoad.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/FileOpener.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Controls.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/TeacherList.h"
#include "setup/gui/FrmBjsz.h"
#include "shell/DesktopPrograms.h"
#include "shell/FileCommit.h"
#include "shell/SchedulingFiles.h"
#include "shell/SchoolNames.h"
#include "shell/SupportPage.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/StartHooks.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QToolBar>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace Module1;
using platform::Forms;

namespace walk {

namespace {

const QString kFullName = QStringLiteral("青石市城东实验学校");
const QString kShortName = QStringLiteral("城东实验学校");
// Appended to a base path such as "…/demo" to name the files of one school; startProgram copies
// one file for each suffix.
const QStringList kSchoolSuffixes { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
    QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") };
// What the walk types into a box or an input box: numbers in and out of every range, names of teachers,
// grades, courses and rooms, a date, full-width digits and nothing.
const QStringList kTypedTexts { QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("-1"),
    QStringLiteral("99"), QStringLiteral("张三"), QStringLiteral("初一"), QStringLiteral("语文"),
    QStringLiteral("物理实验室"), QStringLiteral("a"), QStringLiteral("2026/9/1"), QStringLiteral("１２"),
    QStringLiteral("y") };

// ---- The walk's record, reachable from a crash ---------------------------------------------------------

struct CrashRecord {
    // The record only points at the walk's live step list, so it shows steps added after it was
    // set. A null steps pointer means that no walk is running or that the record has already been
    // printed.
    std::uint32_t seed = 0;
    QString start;
    const QStringList* steps = nullptr;
};
CrashRecord gCrash;

// Reached both from onFatalSignal and, in address-sanitizer builds, from the sanitizer's death
// callback.
void printCrashRecord()
{
    if (!gCrash.steps)
        return;
    std::fprintf(stderr, "\n窗口随机漫步中断：种子 %u，起点 %s，已走 %d 步：\n", gCrash.seed,
        gCrash.start.toUtf8().constData(), static_cast<int>(gCrash.steps->size()));
    for (const QString& s : *gCrash.steps)
        std::fprintf(stderr, "%s\n", s.toUtf8().constData());
    std::fflush(stderr);
    // Clearing the pointer makes a second call print nothing, for instance when a sanitizer report
    // is followed by SIGABRT.
    gCrash.steps = nullptr;
}

void onFatalSignal(int signal)
{
    printCrashRecord();
    // The default action is put back before the signal is raised again, so the process still dies
    // of the original signal and its parent sees that. Without this the handler would be entered
    // again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Prints the record when the process dies: a fatal signal, or a sanitizer's report.
class CrashReporting {
public:
    // Keeps the address of steps, not a copy, so the list must outlive this object. In Walker::run
    // it is the walker's own log.
    CrashReporting(std::uint32_t seed, const QString& start, const QStringList& steps)
    {
        // Filled before the handlers are set, so a signal that arrives in between already finds a
        // complete record.
        gCrash = { seed, start, &steps };
        for (int s : { SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL })
            m_previous.push_back(std::signal(s, onFatalSignal));
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(printCrashRecord);
#endif
    }
    ~CrashReporting()
    {
        // The pointer to the step list goes first, so nothing can print a list that may soon be
        // gone.
        gCrash = {};
        int i = 0;
        // The signals must stand in the same order as in the constructor, because the saved
        // handlers are matched by position: m_previous[0] belongs to SIGSEGV, m_previous[4] to
        // SIGILL.
        for (int s : { SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL })
            std::signal(s, m_previous[i++]);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#endif
    }
    CrashReporting(const CrashReporting&) = delete;
    CrashReporting& operator=(const CrashReporting&) = delete;

private:
    std::vector<void (*)(int)> m_previous;
};

// ---- The generator and the log ------------------------------------------------------------------------

struct Draw {
    // The single source of the walk's choices. Walker seeds it before the first draw; the same
    // seed repeats a walk only as long as the same draws are made in the same order.
    std::mt19937 engine;
    // 0 .. n - 1.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine); }
    // True for percent of 100 equally likely values: chance(30) holds for 0 to 29. chance(0) is
    // never true and chance(100) always is.
    bool chance(int percent) { return below(100) < percent; }
    QString typedText() { return kTypedTexts[below(int(kTypedTexts.size()))]; }
};

// Brings a text onto one line of the step list. Line breaks and runs of white space become single
// spaces, and a text of 61 characters becomes its first 60 and an ellipsis.
QString shortened(QString text, int length = 60)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.simplified();
    return text.size() > length ? text.left(length) + QStringLiteral("…") : text;
}

} // namespace

// Tells a message that reveals a program error from an ordinary notice. WalkDialogs::message fails
// the walk when this returns true.
bool isInternalErrorMessage(const QString& text)
{
    // Built once, on the first call. Each head is the first 8 characters of the text that
    // RuntimeErrorText gives for a code, so whatever follows those characters does not affect the
    // match.
    static const QStringList heads = [] {
        QStringList l;
        for (int code : { 5, 6, 9, 13, 53, 62, 75, 7, 11, 91 })
            l << RuntimeErrorText(QString(), code).left(8);
        return l;
    }();
    // This phrase counts wherever it stands in the message, while the heads below must stand at
    // its very beginning.
    if (text.contains(QStringLiteral("出错！请把界面截图")))
        return true;
    return std::any_of(
        heads.cbegin(), heads.cend(), [&text](const QString& h) { return text.startsWith(h); });
}

namespace {

// The steps are numbered lines, with the notes on what happened in a step below it. An empty
// failure means that the walk has not failed, and Walker::run tests exactly that to go on.
struct Log {
    QStringList steps;
    QString failure;
    // The indent sets notes apart from the numbered step they belong to.
    void note(const QString& line) { steps << QStringLiteral("      ") + line; }
    void fail(const QString& what)
    {
        // Only the first failure is kept; what follows it may be a mere consequence.
        if (failure.isEmpty())
            failure = what;
    }
};

// ---- Dialogs answered from the generator ---------------------------------------------------------------

class WalkDialogs final : public platform::Dialogs {
public:
    // Holds references to the walker's generator and log, so the dialogs must be replaced before
    // the walker's members are destroyed; Walker::uninstall does that.
    WalkDialogs(Draw& draw, Log& log, QString folder)
        : m_draw(draw)
        , m_log(log)
        , m_folder(std::move(folder))
    {
    }
    void message(Icon, const QString&, const QString& text) override
    {
        m_log.note(QStringLiteral("提示：") + shortened(text));
        if (isInternalErrorMessage(text))
            m_log.fail(text);
    }
    // The default answer comes out in 85 of 100 cases: 70 directly, and half of the remaining 30
    // by the second draw.
    bool question(const QString&, const QString& text, bool defaultYes) override
    {
        // Mostly the default button, as users answer.
        const bool yes = m_draw.chance(70) ? defaultYes : m_draw.chance(50);
        m_log.note(QStringLiteral("问：") + shortened(text)
            + (yes ? QStringLiteral(" → 是") : QStringLiteral(" → 否")));
        return yes;
    }
    QString input(const QString&, const QString& prompt, const QString& defaultText) override
    {
        // In 30 of 100 cases the proposed text is accepted as it stands; otherwise one of
        // kTypedTexts is entered, which can be the empty text.
        const QString typed = m_draw.chance(30) ? defaultText : m_draw.typedText();
        m_log.note(QStringLiteral("输入：") + shortened(prompt) + QStringLiteral(" → “") + typed
            + QStringLiteral("”"));
        return typed;
    }
    // Cancels in 20 of 100 cases. Otherwise the proposed folder and name are ignored and a
    // numbered file in the walk's own folder is returned, so a save cannot land elsewhere.
    std::optional<platform::SaveFileChoice> chooseSaveFile(
        const QString&, const QString& proposedPath, const QString& filter) override
    {
        if (m_draw.chance(20)) {
            m_log.note(QStringLiteral("保存文件：取消"));
            return std::nullopt;
        }
        // The ending comes from the proposed path, else from the first "*.xxx" in the filter, else
        // it is txt. A filter with "*.csv;*.txt" gives csv.
        QString suffix = QFileInfo(proposedPath).suffix();
        if (suffix.isEmpty()) {
            const QRegularExpressionMatch m
                = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
            suffix = m.hasMatch() ? m.captured(1) : QStringLiteral("txt");
        }
        QDir().mkpath(m_folder + QStringLiteral("/保存"));
        // The counter rises before use, so the files are 文件1, 文件2 and so on, and no two saves of
        // one walk get the same path.
        const QString path = m_folder + QStringLiteral("/保存/文件%1.").arg(++m_saves) + suffix;
        m_log.note(QStringLiteral("保存文件：") + QFileInfo(path).fileName());
        return platform::SaveFileChoice { path, 1 };
    }
    void beep() override { }

private:
    Draw& m_draw;
    Log& m_log;
    QString m_folder;
    int m_saves = 0;
};

// Files are chosen among those the walk's folder holds (or the choice is cancelled); saves go to the
// walk's folder; the printer is a PDF file there; fonts and colours are kept or changed at random.
class WalkCommonDialogs final : public platform::CommonDialogs {
public:
    WalkCommonDialogs(Draw& draw, Log& log, QString folder)
        : m_draw(draw)
        , m_log(log)
        , m_folder(std::move(folder))
    {
    }
    // Returns an empty string for a cancelled choice, and also when no file in the folder matches
    // the filter.
    QString openFile(const QString&, const QString&, const QString& filter, int) override
    {
        QStringList patterns;
        const QStringList parts = filter.split(QLatin1Char('|'));
        // The filter alternates descriptions and patterns between bars, so the patterns stand at
        // the odd positions. In "课表|*.dat;*.txt" part 1 yields "*.dat" and "*.txt".
        for (int i = 1; i < parts.size(); i += 2)
            patterns << parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList files;
        QDirIterator it(m_folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // The directory iterator promises no order. Without sorting, the same draw could pick a
        // different file on another machine.
        files.sort();
        QString chosen;
        // With no files the first test already fails, so no draw is used up.
        if (!files.isEmpty() && m_draw.chance(60))
            chosen = files[m_draw.below(int(files.size()))];
        m_log.note(QStringLiteral("打开文件：")
            + (chosen.isEmpty() ? QStringLiteral("取消") : QFileInfo(chosen).fileName()));
        return chosen;
    }
    // An accepted choice turns the printer into a PDF file in the walk's folder, so nothing
    // reaches a real printer. Each print job uses the same file name.
    bool choosePrinter(QPrinter& printer) override
    {
        const bool chosen = m_draw.chance(70);
        m_log.note(QStringLiteral("打印机：") + (chosen ? QStringLiteral("PDF") : QStringLiteral("取消")));
        if (chosen) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_folder + QStringLiteral("/打印.pdf"));
        }
        return chosen;
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& current) override
    {
        if (m_draw.chance(50))
            return {};
        platform::FontChoice f = current;
        // Sizes run from 8 to 27 points, because below(20) gives 0 to 19.
        f.pointSize = 8 + m_draw.below(20);
        f.bold = m_draw.chance(50);
        return f;
    }
    std::optional<int> chooseColor(int) override
    {
        if (m_draw.chance(50))
            return {};
        // Draws from the whole range of 24-bit values, 0 to 0xFFFFFF.
        return m_draw.below(0x1000000);
    }

private:
    Draw& m_draw;
    Log& m_log;
    QString m_folder;
};

// ---- The commands a window offers ---------------------------------------------------------------------

struct Command {
    // The label is what the log and a failure report show. It is logged before run is called.
    QString label;
    std::function<void()> run;
};

QString windowLabel(const QWidget* w)
{
    return QStringLiteral("[") + QString::fromLatin1(w->metaObject()->className()) + QStringLiteral("] ");
}

// The control's name, or its class, after the title of the frame it stands in.
QString controlName(const QWidget* c)
{
    QString name
        = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
    // Goes outward from the control, so the nearest titled frame wins, and stops at the window
    // itself.
    for (const QWidget* p = c->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(p); frame && !frame->title().isEmpty())
            return QStringLiteral("「") + frame->title() + QStringLiteral("」") + name;
    return name;
}

// Commands that leave the program are not walked: the program's end is the walk's end. Captions spaced
// out on a toolbar ("退 出") count as well.
bool leavesProgram(QString caption)
{
    // Both the ordinary space and the full-width one, U+3000, are removed before the comparison.
    caption.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return caption.contains(QStringLiteral("退出"));
}

// Tests only the parents strictly between the control and the window. The control itself is not
// tested, which lets collectControls keep a combo box while it skips the parts inside it.
bool insideAny(const QWidget* c, const QWidget* window, const std::function<bool(const QWidget*)>& test)
{
    for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
        if (test(p))
            return true;
    return false;
}

// Sends the mouse events straight to the target, in its own coordinates, so all handlers have run
// when this returns. A double click follows Qt's order: press, release, double click, release.
void click(QWidget* target, const QPoint& at, bool twice)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        // The buttons argument is the state after the event, hence NoButton for a release.
        QMouseEvent e(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// Sends a press and its release directly to the target. The text is what an editor would insert;
// key may be 0 for a character that has no key code, as collectGrid does with a Chinese character.
void pressKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// The folders under the walk's folder that hold scheduling files (*.dat), sorted: the schools the walk
// opened, made, saved as or copied.
QStringList schedulingFolders(const QString& root)
{
    QStringList folders;
    QDirIterator it(root, { QStringLiteral("*.dat") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = QFileInfo(it.next()).absolutePath();
        // A folder with several *.dat files is listed once, so it is no more likely to be drawn
        // than the others.
        if (!folders.contains(folder))
            folders << folder;
    }
    // Sorted so that the same draw picks the same folder whatever order the file system gives.
    folders.sort();
    return folders;
}

// Gathers what a user could do now in the windows passed to collectWindow. Many of the stored
// commands capture this list, so it must stay alive and in place until the chosen one has run;
// Walker::run makes a new one for each step.
class CommandList {
public:
    CommandList(Draw& draw, QString folder)
        : m_draw(draw)
        , m_folder(std::move(folder))
    {
    }

    void collectWindow(QWidget* window)
    {
        const QString w = windowLabel(window);
        // The main window gets no close command below; every other window does.
        const bool isMain = qobject_cast<FrmPkb*>(window) != nullptr;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            if (bar->isVisibleTo(window))
                for (QAction* a : bar->actions())
                    collectAction(a, w + QStringLiteral("菜单 "));
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (bar->isVisibleTo(window) && bar->isEnabled())
                for (QAction* a : bar->actions())
                    collectAction(a, w + QStringLiteral("工具栏 "), true);
        collectControls(window, w);
        if (auto* files = qobject_cast<FrmXjdkwj*>(window))
            collectFolderChoice(files, w);
        if (!isMain) {
            // The commands hold QPointers, which turn null when the widget is destroyed, and test
            // them before use.
            QPointer<QWidget> p(window);
            add(w + QStringLiteral("关闭窗口"), [p] {
                if (p)
                    p->close();
            });
        }
    }

    std::vector<Command> commands;

private:
    void add(const QString& label, std::function<void()> run)
    {
        commands.push_back({ label, std::move(run) });
    }

    // The scheduling-file dialog's folder list moved to a folder of the walk that holds scheduling files,
    // as a user reaches it with a few double clicks down the list: the files of other schools are then
    // offered to open, compare, merge, import or save over.
    void collectFolderChoice(FrmXjdkwj* dialog, const QString& w)
    {
        if (!dialog->DirMl || !dialog->DirMl->isVisibleTo(dialog) || !dialog->DirMl->isEnabled())
            return;
        QPointer<FrmXjdkwj> p(dialog);
        add(w + QStringLiteral("文件夹列表 进入文件夹"), [this, p] {
            // Searched when the command runs, not when it is collected, so the folders are those
            // that exist at that moment.
            const QStringList folders = schedulingFolders(m_folder);
            if (!p || folders.isEmpty())
                return;
            const QString folder = folders[m_draw.below(int(folders.size()))];
            // Noted relative to the walk's folder, so the log reads the same wherever that folder
            // lies.
            note(QStringLiteral("文件夹：") + QDir(m_folder).relativeFilePath(folder));
            p->DirMl->setPath(folder);
        });
    }

    // Adds an action and, by recursion, the entries of its submenus, with a path such as "菜单
    // 文件>打开" as label. Hidden, disabled and separator actions are left out, together with
    // everything below them.
    void collectAction(QAction* a, const QString& path, bool fromToolbar = false)
    {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            return;
        // An action that shows only an icon has no text, so its tooltip names it.
        const QString caption = a->text().isEmpty() ? a->toolTip() : a->text();
        if (leavesProgram(caption))
            return;
        const QString here = path + caption.trimmed();
        QMenu* menu = a->menu();
        // In a menu bar an entry with a submenu only opens it and is no command. On a toolbar such
        // a button can be pressed as well, so both the button and its menu entries are offered.
        if (!menu || fromToolbar) {
            QPointer<QAction> p(a);
            add(here, [p] {
                if (p && p->isEnabled())
                    p->trigger();
            });
        }
        if (menu && menu->isEnabled())
            for (QAction* sub : menu->actions())
                collectAction(sub, here + QStringLiteral(">"));
    }

    void collectControls(QWidget* window, const QString& w)
    {
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // findChildren also descends into windows owned by this one; the last test leaves
            // their controls out here, since each shown window is collected separately.
            if (!c->isVisibleTo(window) || !c->isEnabled() || c->window() != window)
                continue;
            // Toolbar buttons are skipped because collectWindow already offers them through the
            // toolbar's actions.
            const bool inToolbar
                = insideAny(c, window, [](const QWidget* p) { return qobject_cast<const QToolBar*>(p); });
            // Inner parts, such as the line edit of a spin box or the scroll bar of a list, are
            // skipped. The control that owns them is offered as a whole.
            const bool inCompound = insideAny(c, window, [](const QWidget* p) {
                return qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
                    || qobject_cast<const QTabBar*>(p) || qobject_cast<const QScrollBar*>(p)
                    || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QMenuBar*>(p);
            });
            if (inToolbar || inCompound)
                continue;
            const QString name = w + controlName(c);
            // The first matching class decides which command a control gets. A control that
            // matches no branch offers nothing.
            if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                if (leavesProgram(b->text()))
                    continue;
                QPointer<QAbstractButton> p(b);
                add(name + QStringLiteral(" “") + b->text().trimmed() + QStringLiteral("”"), [p] {
                    if (p && p->isEnabled())
                        p->click();
                });
            } else if (auto* grid = qobject_cast<platform::TimetableGrid*>(c)) {
                collectGrid(grid, name);
            } else if (auto* view = qobject_cast<QAbstractItemView*>(c)) {
                collectView(view, name);
            } else if (auto* box = qobject_cast<QComboBox*>(c)) {
                if (box->count() > 0) {
                    QPointer<QComboBox> p(box);
                    add(name + QStringLiteral(" 选择"), [this, p] {
                        if (!p)
                            return;
                        const int i = m_draw.below(p->count());
                        // Setting the index in code does not emit activated, which Qt reserves for
                        // a choice by the user, so it is emitted by hand. The pointer is tested
                        // again because a handler of the change may have destroyed the box.
                        p->setCurrentIndex(i);
                        if (p)
                            emit p->activated(i);
                    });
                }
            } else if (auto* tabs = qobject_cast<QTabBar*>(c)) {
                // With a single tab there is nothing to change to.
                if (tabs->count() > 1) {
                    QPointer<QTabBar> p(tabs);
                    add(name + QStringLiteral(" 换页"), [this, p] {
                        if (p)
                            p->setCurrentIndex(m_draw.below(p->count()));
                    });
                }
            } else if (auto* date = qobject_cast<QDateTimeEdit*>(c)) {
                QPointer<QDateTimeEdit> p(date);
                add(name + QStringLiteral(" 改日期"), [this, p] {
                    if (!p)
                        return;
                    // below(801) gives 0 to 800, so the date moves by -400 to +400 days.
                    p->setDate(p->date().addDays(m_draw.below(801) - 400));
                    // The date typed, then the box left.
                    if (p)
                        emit p->editingFinished();
                });
            } else if (auto* spin = qobject_cast<QSpinBox*>(c)) {
                QPointer<QSpinBox> p(spin);
                add(name + QStringLiteral(" 改数"), [this, p] {
                    // Both ends of the range can be drawn: a box from 1 to 8 draws below(8), 0 to
                    // 7, and gets 1 to 8.
                    if (p)
                        p->setValue(p->minimum() + m_draw.below(p->maximum() - p->minimum() + 1));
                });
            } else if (auto* slider = qobject_cast<QSlider*>(c)) {
                QPointer<QSlider> p(slider);
                add(name + QStringLiteral(" 拖动"), [this, p] {
                    if (p)
                        p->setValue(p->minimum() + m_draw.below(p->maximum() - p->minimum() + 1));
                });
            } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
                if (!edit->isReadOnly()) {
                    QPointer<QLineEdit> p(edit);
                    add(name + QStringLiteral(" 输入"), [this, p] {
                        if (!p)
                            return;
                        // Setting the text in code does not finish the editing, so the steps below
                        // do that in one of the two ways a user would.
                        p->setFocus();
                        p->setText(m_draw.typedText());
                        // The text ended with Enter, or the box left.
                        if (p && m_draw.chance(50))
                            pressKey(p, Qt::Key_Return, QStringLiteral("\r"));
                        else if (p)
                            emit p->editingFinished();
                    });
                }
            } else if (auto* text = qobject_cast<QPlainTextEdit*>(c)) {
                // A paste: a few lines of the typed texts.
                if (!text->isReadOnly()) {
                    QPointer<QPlainTextEdit> p(text);
                    add(name + QStringLiteral(" 粘贴"), [this, p] {
                        QStringList lines;
                        // Counts down to 0 inclusive, so below(4) gives one to four lines.
                        for (int i = m_draw.below(4); i >= 0; --i)
                            lines << m_draw.typedText();
                        if (p)
                            p->setPlainText(lines.join(QLatin1Char('\n')));
                    });
                }
            } else if (auto* label = qobject_cast<platform::ClickLabel*>(c)) {
                QPointer<platform::ClickLabel> p(label);
                add(name + QStringLiteral(" 点击"), [p] {
                    if (p)
                        click(p, p->rect().center(), false);
                });
            }
        }
    }

    void collectView(QAbstractItemView* view, const QString& name)
    {
        // A view without rows offers no command.
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0)
            return;
        QPointer<QAbstractItemView> p(view);
        add(name + QStringLiteral(" 点击"), [this, p] {
            if (!p)
                return;
            // Counted again when the command runs, since the row to click must exist then.
            const int rows = p->model()->rowCount(p->rootIndex());
            const QModelIndex index = p->model()->index(m_draw.below(rows), 0, p->rootIndex());
            // Scrolled into view first, so that the rectangle read next lies inside the viewport
            // and the click meets the row.
            p->scrollTo(index);
            const QRect r = p->visualRect(index);
            // An index without a visible rectangle is not clicked.
            if (r.isValid())
                click(p->viewport(), r.center(), m_draw.chance(20));
        });
    }

    void collectGrid(platform::TimetableGrid* grid, const QString& name)
    {
        if (grid->rows() == 0 || grid->cols() == 0)
            return;
        QPointer<platform::TimetableGrid> p(grid);
        add(name + QStringLiteral(" 点击"), [this, p] {
            if (!p)
                return;
            // Each bar that can move is moved in 30 of 100 cases, so that cells beyond the first
            // screen are reached too.
            for (QScrollBar* bar : { p->verticalScrollBar(), p->horizontalScrollBar() })
                if (bar->maximum() > 0 && m_draw.chance(30))
                    bar->setValue(m_draw.below(bar->maximum() + 1));
            const QSize size = p->viewport()->size();
            // The point lies in the upper left 1400 × 800 pixels at most. In a viewport 1920 wide,
            // x runs from 0 to 1399; in one 600 wide, from 0 to 599.
            const QPoint at(
                m_draw.below(std::min(size.width(), 1400)), m_draw.below(std::min(size.height(), 800)));
            click(p->viewport(), at, m_draw.chance(20));
        });
        add(name + QStringLiteral(" 按键"), [this, p] {
            if (!p)
                return;
            // Digits, editing and movement keys, a function key, and one character without a key
            // code. Keys that type nothing carry an empty text.
            static const std::vector<std::pair<int, QString>> keys { { Qt::Key_1, QStringLiteral("1") },
                { Qt::Key_3, QStringLiteral("3") }, { Qt::Key_Return, QStringLiteral("\r") },
                { Qt::Key_Delete, QString() }, { Qt::Key_Space, QStringLiteral(" ") },
                { Qt::Key_Escape, QString() }, { Qt::Key_Down, QString() }, { Qt::Key_Right, QString() },
                { 0, QStringLiteral("语") }, { Qt::Key_F9, QString() } };
            const auto& [key, text] = keys[m_draw.below(int(keys.size()))];
            // The grid takes the focus before the key, as it would after a user's click.
            p->setFocus();
            pressKey(p, key, text);
        });
    }

    Draw& m_draw;
    QString m_folder;

public:
    // Where a command notes what it chose (the walk's log).
    std::function<void(const QString&)> note = [](const QString&) {};
};

// ---- The walk -----------------------------------------------------------------------------------------

void settle()
{
    // Handling one event can post others, so several rounds are made. Deferred deletions are sent
    // explicitly because processEvents alone can leave them waiting outside a running event loop;
    // closed windows would then still exist at the next step.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The program's windows that a user sees, in a fixed order.
QList<QWidget*> shownWindows()
{
    // Menus, tooltips and the drop-down lists of combo boxes are windows to Qt too, but they are
    // left out here.
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel")
            && !w->inherits("QComboBoxPrivateContainer"))
            windows << w;
    // Qt gives no fixed order for top-level widgets. Sorting by class and title keeps the command
    // list, and so the meaning of a draw, the same from run to run.
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        const QString ka = QString::fromLatin1(a->metaObject()->className()) + a->windowTitle();
        const QString kb = QString::fromLatin1(b->metaObject()->className()) + b->windowTitle();
        return ka < kb;
    });
    return windows;
}

// Owns one walk. Construction puts the replacements in place and destruction takes them out again,
// so the program's global state is changed exactly as long as the walker lives.
class Walker {
public:
    explicit Walker(const WalkOptions& options)
        : m_options(options)
        , m_folder(options.workFolder)
    {
        // Must come before the first draw, which is the level on the next line.
        m_draw.engine.seed(options.seed);
        // A given level uses no draw, while a negative one takes 0 or 1 from the generator. The
        // same seed therefore leads to a different walk with a given level than with a drawn one.
        m_level = options.interfaceLevel >= 0 ? options.interfaceLevel : m_draw.below(2);
        install();
    }
    ~Walker() { uninstall(); }
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // A restart also counts as a step, so the loop stays bounded even when the program keeps
    // ending.
    WalkResult run()
    {
        WalkResult result;
        // Set up before the program starts, so that a crash during the start is reported as well.
        CrashReporting crash(m_options.seed, startName(m_options.start), m_log.steps);
        guarded(QStringLiteral("启动"), [this] { startProgram(); });
        for (int step = 1; step <= m_options.steps && m_log.failure.isEmpty(); ++step) {
            // The program may have asked to end, or the last step may have closed the last window.
            // Either way there is nothing to walk until it is started again.
            if (windows::programEndRequested() || shownWindows().isEmpty()) {
                ++result.restarts;
                guarded(QStringLiteral("重新启动"), [this] { restartProgram(); });
                continue;
            }
            // Collected afresh at each step, because the step before may have opened, closed or
            // changed windows.
            CommandList list(m_draw, m_folder);
            list.note = [this](const QString& line) { m_log.note(line); };
            for (QWidget* w : shownWindows())
                list.collectWindow(w);
            if (list.commands.empty()) {
                m_log.steps << QStringLiteral("%1 （无可用命令，重新启动）").arg(step);
                ++result.restarts;
                guarded(QStringLiteral("重新启动"), [this] { restartProgram(); });
                continue;
            }
            // Refers into the list, which lives until the end of this round and therefore outlasts
            // the run of the command.
            const Command& c = list.commands[size_t(m_draw.below(int(list.commands.size())))];
            // Logged before it runs, so that a crash inside the command still names it as the last
            // step.
            m_log.steps << QStringLiteral("%1 %2").arg(step).arg(c.label);
            guarded(c.label, c.run);
        }
        // The windows are closed before the result is read, so an internal-error message shown
        // while they close still fails the walk.
        Forms::unloadAll();
        settle();
        result.failed = !m_log.failure.isEmpty();
        result.failure = m_log.failure;
        result.steps = m_log.steps;
        return result;
    }

private:
    // Runs one step; an error that escapes the window kit's guard is a failure, the program's end is not.
    void guarded(const QString& what, const std::function<void()>& f)
    {
        try {
            f();
            // Inside the try, so that errors from events which the step left queued count against
            // that step.
            settle();
        } catch (const platform::ProgramEndRequested&) {
            m_log.note(QStringLiteral("程序结束"));
            // Not a failure: the next round of run finds the program ended and restarts it.
            windows::endProgramNow();
        } catch (const platform::RuntimeError& e) {
            m_log.fail(QStringLiteral("未被窗口拦住的运行错误 %1（%2）").arg(e.code).arg(what));
        } catch (const std::exception& e) {
            // Reached for the exceptions that neither handler above has taken; the failure keeps
            // the text of the exception and the step.
            m_log.fail(
                QStringLiteral("未被窗口拦住的异常：%1（%2）").arg(QString::fromLocal8Bit(e.what()), what));
        }
    }

    // Replaces what would reach outside the walk or vary from run to run: dialogs, settings,
    // clock, random numbers, launchers and printer. What is exchanged here must be given back in
    // uninstall.
    void install()
    {
        platform::installFontSubstitutions();
        // The walk itself works the modal windows: startProgram, for example, needs the menu
        // handler to return while the file dialog is still open.
        Forms::setModalBlocking(false);
        m_previousDialogs = platform::installDialogs(std::make_unique<WalkDialogs>(m_draw, m_log, m_folder));
        m_previousCommon
            = platform::installCommonDialogs(std::make_unique<WalkCommonDialogs>(m_draw, m_log, m_folder));
        // Switched before the names and the level are saved at the end of this function, so that
        // saveSetting writes to the walk's own file.
        platform::useSettingsFile(m_folder + QStringLiteral("/settings.ini"));
        QDir().mkpath(m_folder + QStringLiteral("/side"));
        qputenv("KELVORA_SIDE_DIR", (m_folder + QStringLiteral("/side")).toUtf8());
        // A fixed time keeps whatever the program derives from the date the same in each run.
        platform::setClock([] { return QDateTime(QDate(2026, 9, 1), QTime(8, 30, 15)); });
        // The program's own random numbers start from the walk's seed too, so one number
        // reproduces both.
        platform::seedRandom(m_options.seed);
        // No desktop program, web page or file opener is ever started.
        shell::programLauncher() = { [](const QString&) { return QString(); },
            [](const QString&, const QStringList&) { return false; }, [] { return false; } };
        m_previousWeb = shell::setWebPageOpener({});
        m_previousOpener = platform::setFileOpener({});
        // Reports a printer on every machine, so the walk does not depend on one being installed.
        FrmMm::printerInstalled = [] { return true; };
        windows::printerHooks() = {};
        app::installWindowLinks();
        shell::setDemoSchoolSource(m_options.demoFolder);
        // The names of the school, as a user enters them at the first start.
        shell::saveFullName(kFullName);
        shell::saveShortName(kShortName);
        platform::saveSetting(QStringLiteral("r"), QString::number(m_level));
    }

    // Runs once, from the destructor: the previous dialogs and openers are moved out of the
    // members and cannot be restored twice.
    void uninstall()
    {
        // The windows go first, while the walk's dialogs are still installed, so a question asked
        // on closing is answered by the generator and does not wait for a user.
        Forms::unloadAll();
        settle();
        windows::mainMenuWindows() = {};
        shell::startHooks() = {};
        FrmBjsz::commitHooks() = {};
        output::printWindowLink() = {};
        shell::fileDialogHooks() = {};
        shell::setSchoolDataResetHook({});
        adjust::kbSession() = {};
        setup::conditionsWindowState() = {};
        FrmMm::printerInstalled = nullptr;
        shell::resetProgramLauncher();
        shell::setWebPageOpener(std::move(m_previousWeb));
        platform::setFileOpener(std::move(m_previousOpener));
        platform::installCommonDialogs(std::move(m_previousCommon));
        // From here on nothing installed refers to m_draw or m_log any more, which must hold
        // before those members are destroyed.
        platform::installDialogs(std::move(m_previousDialogs));
        platform::useSettingsFile({});
        platform::setClock({});
        qunsetenv("KELVORA_SIDE_DIR");
        windows::resetProgramEndRequest();
    }

    // The program's start: a fresh model, the welcome window and its next step to the main window; then
    // the school: the demonstration school opened, or a new file made with "新建".
    void startProgram()
    {
        openMainWindow();
        if (m_options.start == WalkStart::DemoSchool) {
            const QString dir = m_folder + QStringLiteral("/学校");
            QDir().mkpath(dir);
            for (const QString& s : kSchoolSuffixes) {
                const QString target = dir + QStringLiteral("/demo") + s;
                QFile::copy(m_options.demoFolder + QStringLiteral("/demo") + s, target);
                // The copy takes over the permissions of its source. Demo files that are read-only
                // would otherwise give a school that the program cannot save.
                QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
            // A base path without suffix; openSchool adds "_Rm.txt" to it to see whether the
            // school exists.
            m_schoolBase = dir + QStringLiteral("/demo");
            openSchool();
        } else {
            // Steps made by the start carry the number 0, to set them apart from the drawn ones,
            // which count from 1.
            m_log.steps << QStringLiteral(
                "0 [FrmPkb] 菜单 文件>新建排课文件...>常规新建，文件名“新学校”，下步");
            FrmPkb* main = Forms::find<FrmPkb>();
            if (!main)
                return;
            main->MnuCgxj_Click();
            // Lets the file dialog appear, so that the search on the next line can find it.
            settle();
            if (FrmXjdkwj* d = Forms::find<FrmXjdkwj>()) {
                d->TxtWjm->setText(QStringLiteral("新学校"));
                d->Toolbar1_ButtonClick(QStringLiteral("下步"));
            }
            settle();
            // Stays empty when no file was made; a later openSchool then returns at once.
            m_schoolBase = gOpenedFileBasePath;
        }
    }

    void openMainWindow()
    {
        // A new run of the program: the model and the windows' run-long values start afresh.
        ResetModel();
        adjust::kbSession() = {};
        setup::conditionsWindowState() = {};
        setup::teacherListState() = {};
        FrmBjsz::lastCapacityWarnings().clear();
        windows::resetProgramEndRequest();
        m_log.steps << QStringLiteral("0 [FrmMm] 启动，下步");
        FrmMm& welcome = Forms::show<FrmMm>();
        settle();
        welcome.Toolbar1_ButtonClick(QStringLiteral("下步"));
        settle();
    }

    // The school's files opened as a user opens them: "打开" in the main window, the school's folder and
    // name chosen in the file dialog, "主菜单". The opening is the run's one scheduling file, so that the
    // walk meets the program's refusal of a second new or opened file, as a user does.
    void openSchool()
    {
        // Without a base path or its _Rm file no school is opened, and the walk goes on in the
        // main window alone.
        if (m_schoolBase.isEmpty() || !QFileInfo::exists(m_schoolBase + QStringLiteral("_Rm.txt")))
            return;
        const QFileInfo base(m_schoolBase);
        m_log.steps << QStringLiteral("0 [FrmPkb] 菜单 文件>打开排课文件...，文件“") + base.fileName()
                + QStringLiteral("”，主菜单");
        FrmPkb* main = Forms::find<FrmPkb>();
        if (!main)
            return;
        main->MnuDk_Click();
        settle();
        if (FrmXjdkwj* d = Forms::find<FrmXjdkwj>()) {
            d->Drive1->setDrive(base.path());
            d->DirMl->setPath(base.path());
            d->setName(base.fileName());
            d->Toolbar1_ButtonClick(QStringLiteral("主菜单"));
        }
        settle();
    }

    // The program ended (or left no window): every window goes, and the program starts again on the
    // same files.
    void restartProgram()
    {
        // Read before the windows are unloaded and openMainWindow resets the model. If no file was
        // open, the school known before is kept.
        if (!gOpenedFileBasePath.isEmpty())
            m_schoolBase = gOpenedFileBasePath;
        Forms::unloadAll();
        settle();
        openMainWindow();
        // Mostly the last file again; else the main window with no file open, where "新建" and "打开"
        // make or open another school.
        if (m_draw.chance(75))
            openSchool();
        else
            m_log.steps << QStringLiteral("0 （不打开排课文件）");
    }

    // A reference, so the caller's options must outlive the walker, as they do in runWalk.
    const WalkOptions& m_options;
    QString m_folder;
    // The dialogs and each command list hold references to this generator and to the log below, so
    // neither may be moved or copied; the deleted copy operations see to that.
    Draw m_draw;
    Log m_log;
    int m_level = 0;
    QString m_schoolBase;
    // What was installed before the walk, kept for uninstall to put back.
    std::unique_ptr<platform::Dialogs> m_previousDialogs;
    std::unique_ptr<platform::CommonDialogs> m_previousCommon;
    shell::WebPageOpener m_previousWeb;
    platform::FileOpener m_previousOpener;
};

} // namespace

QString startName(WalkStart start)
{
    return start == WalkStart::DemoSchool ? QStringLiteral("演示学校") : QStringLiteral("新学校");
}

// Names the seed, the start and the number of steps asked for, which together with the same
// options repeat the walk. The steps actually taken follow and can be fewer, since a failure ends
// the walk early.
QString WalkResult::report(const WalkOptions& options) const
{
    QString text = QStringLiteral("窗口随机漫步：种子 %1，起点 %2，%3 步")
                       .arg(options.seed)
                       .arg(startName(options.start))
                       .arg(options.steps);
    if (failed)
        text += QStringLiteral("\n失败：") + failure;
    text += QStringLiteral("\n走过的步：\n") + steps.join(QLatin1Char('\n'));
    return text;
}

WalkResult runWalk(const WalkOptions& options)
{
    // The result holds its own copies of the steps and the failure, so it stays valid after the
    // walker is destroyed on return and the previous state is back.
    Walker walker(options);
    return walker.run();
}

} // namespace walk
