#include "XmWindowTest.h"

#include "SchoolFiles.h"

#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/TextFile.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "setup/TeacherList.h"
#include "setup/gui/FrmXm.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QWidget>

using namespace Module1;

namespace setuptest {

namespace {

class ScriptedCommonDialogs final : public platform::CommonDialogs {
public:
    explicit ScriptedCommonDialogs(
        XmWindowTest* owner, std::deque<QString>* answers, QStringList* filters, bool* printer)
        : m_answers(answers)
        , m_filters(filters)
        , m_printer(printer)
    {
        (void)owner;
    }
    QString openFile(const QString&, const QString&, const QString& filter, int) override
    {
        *m_filters << filter;
        if (m_answers->empty()) {
            ADD_FAILURE() << "an open-file dialog nobody expected";
            return {};
        }
        const QString a = m_answers->front();
        m_answers->pop_front();
        return a;
    }
    bool choosePrinter(QPrinter&) override { return *m_printer; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    std::deque<QString>* m_answers;
    QStringList* m_filters;
    bool* m_printer;
};

} // namespace

void XmWindowTest::SetUp()
{
    ModelTest::SetUp();
    platform::installFontSubstitutions();
    platform::Forms::setModalBlocking(false);
    platform::installCommonDialogs(
        std::make_unique<ScriptedCommonDialogs>(this, &openFileAnswers, &openFileFilters, &printerChosen));
    windows::mainMenuWindows() = {};
    windows::mainMenuWindows().showTeacherNamesWindow = [] { platform::Forms::show<FrmXm>(); };
    windows::resetProgramEndRequest();
    setup::resetTeacherListState();
    gScreenWidth = 19200;
    gScreenHeight = 14400;
    gSideFileRoot = path(QStringLiteral("side")) + '/';
    gSchoolShortName = QStringLiteral("城东实验学校");
    gUsagePasswordState = 2;
    gInterfaceLevel = 1;
    SetBeepPauseForTests([] {});
}

void XmWindowTest::TearDown()
{
    unloadAll();
    SetBeepPauseForTests({});
    windows::printerHooks().onPrinterChosen = nullptr;
    windows::printerHooks().onPrinted = nullptr;
    platform::installCommonDialogs(nullptr);
    windows::mainMenuWindows() = {};
    windows::resetProgramEndRequest();
    setup::resetTeacherListState();
    ModelTest::TearDown();
}

void XmWindowTest::openFile(const QString& f, const QString& base)
{
    folder = f;
    schoolgen::SetFilePaths(f + base);
    gOpenedFileBasePath = gFileBasePath;
}

void XmWindowTest::makeFile(const QString& base, const QStringList& teacherLines)
{
    const QString f = path(QStringLiteral("school")) + '/';
    QDir().mkpath(f);
    QStringList lines = TeacherNamesFileLines(); // the header and "#" of an empty list
    for (int i = 0; i < teacherLines.size(); ++i)
        lines.insert(1 + i, teacherLines[i]);
    writeGbkFile(QStringLiteral("school/") + base + QStringLiteral("_Rm.txt"), lines);
    writeGbkFile(
        QStringLiteral("school/") + base + QStringLiteral(".dat"), { QStringLiteral("自动产生的说明文件") });
    openFile(f, base);
}

void XmWindowTest::openDemo()
{
    const QString from = QStringLiteral(KELVORA_DEMO_DIR);
    ASSERT_TRUE(QFile::exists(from + QStringLiteral("/demo_Rm.txt"))) << from.toStdString();
    const QString to = path(QStringLiteral("demo"));
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + '/' + name, to + '/' + name)) << name.toStdString();
    openFile(to + '/', QStringLiteral("demo"));
}

FrmXm& XmWindowTest::showWindow()
{
    return platform::Forms::show<FrmXm>();
}

QStringList XmWindowTest::backups() const
{
    QStringList out;
    for (const QString& d : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : QDir(folder + d).entryList(QDir::Files))
            out << f;
    return out;
}

QStringList XmWindowTest::fileLines(const QString& p) const
{
    QStringList lines;
    platform::readGbkLines(p, lines);
    return lines;
}

void XmWindowTest::closeWindow()
{
    platform::Forms::unload<FrmXm>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void XmWindowTest::unloadAll()
{
    platform::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage XmWindowTest::saveScreenshot(QWidget& window, const QString& fileName)
{
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    const QString file = QCoreApplication::applicationDirPath() + '/' + fileName;
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    return image;
}

} // namespace setuptest
