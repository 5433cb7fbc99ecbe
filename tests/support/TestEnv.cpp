/*
 * Puts the process-wide services (dialogs, settings, clock, random seed, side folder) into a known
 * state for each test and takes the replacements out again, all but the seed.
 */
#include "support/TestEnv.h"

#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Gbk.h"
#include "platform/Random.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>

namespace testkit {

void ModelTest::SetUp()
{
    ASSERT_TRUE(tempDir.isValid());
    Module1::ResetModel();
    auto d = std::make_unique<ScriptedDialogs>();
    // The plain pointer is taken before the move, which leaves d empty.
    dialogs = d.get();
    platform::installDialogs(std::move(d));
    platform::useSettingsFile(tempDir.filePath(QStringLiteral("settings.ini")));
    const QString side = tempDir.filePath(QStringLiteral("side"));
    QDir().mkpath(side);
    qputenv("KELVORA_SIDE_DIR", side.toUtf8());
    // Reads fixedNow at each call, so a test can move the time; it holds this fixture, so TearDown
    // must remove it.
    platform::setClock([this] { return fixedNow; });
    platform::seedRandom(12345);
}

void ModelTest::TearDown()
{
    platform::installDialogs(nullptr);
    dialogs = nullptr;
    platform::useSettingsFile({});
    platform::setClock({});
    qunsetenv("KELVORA_SIDE_DIR");
}

QString ModelTest::path(const QString& name) const
{
    return tempDir.filePath(name);
}

QString ModelTest::writeGbkFile(const QString& name, const QStringList& lines) const
{
    const QString p = path(name);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << p.toStdString();
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    f.write(platform::gbk::encode(text));
    return p;
}

QString ModelTest::readGbkFile(const QString& name) const
{
    QFile f(path(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return platform::gbk::decode(f.readAll());
}

} // namespace testkit
