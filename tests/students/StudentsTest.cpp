/*
 * Sets up and takes down what the student windows' tests share, and lends them helpers for reading
 * workbooks back and taking screenshots. The fixture owns the queued dialog answers, the recorded
 * filters and the list of opened files; the scripted dialogs and the file opener installed in
 * SetUp work on those members directly. TearDown therefore removes both before the fixture goes
 * away.
 */
#include "StudentsTest.h"

#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "windows/MainMenuWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

namespace studentstest {

namespace {

class ScriptedCommonDialogs final : public platform::CommonDialogs {
public:
    // The queues are held by reference, so answers a test pushes after SetUp still reach the
    // dialogs.
    ScriptedCommonDialogs(std::deque<QString>& files, QStringList& filters,
        std::deque<std::optional<platform::FontChoice>>& fonts)
        : m_files(files)
        , m_filters(filters)
        , m_fonts(fonts)
    {
    }
    QString openFile(const QString&, const QString&, const QString& filter, int) override
    {
        m_filters << filter;
        if (m_files.empty()) {
            ADD_FAILURE() << "an open-file dialog nobody expected";
            return {};
        }
        const QString a = m_files.front();
        m_files.pop_front();
        return a;
    }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override
    {
        if (m_fonts.empty()) {
            ADD_FAILURE() << "a font dialog nobody expected";
            return {};
        }
        const auto a = m_fonts.front();
        m_fonts.pop_front();
        return a;
    }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    std::deque<QString>& m_files;
    QStringList& m_filters;
    std::deque<std::optional<platform::FontChoice>>& m_fonts;
};

} // namespace

void StudentsTest::SetUp()
{
    ModelTest::SetUp();
    platform::installFontSubstitutions();
    platform::Forms::setModalBlocking(false);
    Module1::gFileFolder = tempDir.path();
    platform::installCommonDialogs(
        std::make_unique<ScriptedCommonDialogs>(openFileAnswers, openFileFilters, fontAnswers));
    platform::setFileOpener([this](const QString& path) {
        openedFiles << path;
        return true;
    });
}

void StudentsTest::TearDown()
{
    // Windows go first, while the scripted dialogs and the file opener are still there for
    // whatever closing a window calls.
    unloadAllWindows();
    platform::setFileOpener({});
    platform::installCommonDialogs(nullptr);
    windows::mainMenuWindows() = {};
    ModelTest::TearDown();
}

std::shared_ptr<platform::Workbook> StudentsTest::readBack(const QString& path)
{
    QString error;
    // On failure the pointer is null and the test is marked failed but runs on, so callers assert
    // the pointer before using it.
    std::shared_ptr<platform::Workbook> book = platform::readXlsx(path, &error);
    EXPECT_TRUE(book) << error.toStdString();
    return book;
}

QImage StudentsTest::saveScreenshot(QWidget& window, const QString& fileName)
{
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    const QString file = QCoreApplication::applicationDirPath() + '/' + fileName;
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    return image;
}

void StudentsTest::unloadAllWindows()
{
    platform::Forms::unloadAll();
    // deleteLater merely posts an event; a null receiver delivers the posted deletions of all
    // objects now, without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace studentstest
