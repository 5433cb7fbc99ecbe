/*
 * Prepares a repeatable environment for feeding raw bytes to the program's readers, and turns
 * those bytes into files they can open. A one-time setup installs scripted dialogs, a temporary
 * folder, a fixed clock and a fixed random seed. The demonstration school is then loaded up to a
 * chosen stage and kept as a snapshot, which is copied back into the global model to start from a
 * known state. The path helpers use the temporary folder directly, so setup has to run before
 * them.
 */
#include "FuzzSupport.h"
#include "SchoolFiles.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <zip.h>

namespace fuzzkit {
namespace {

// Questions take their default button; input boxes answer "1", then "2", then nothing (Cancel), over and
// over. A read that asks more than kMaxPrompts questions for one input never ends for a user either: that
// is reported as a hang.
class ScriptDialogs final : public platform::Dialogs {
public:
    static constexpr int kMaxPrompts = 2000;
    void message(Icon, const QString&, const QString&) override { count(); }
    bool question(const QString&, const QString&, bool defaultYes) override
    {
        count();
        return defaultYes;
    }
    QString input(const QString&, const QString& prompt, const QString&) override
    {
        count();
        static const char* const answers[] = { "1", "2", "" };
        (void)prompt;
        return QString::fromLatin1(answers[m_next++ % 3]);
    }
    void reset()
    {
        m_next = 0;
        m_prompts = 0;
    }

private:
    void count()
    {
        // The 2000th dialog still passes and the 2001st aborts. The total runs on until reset() is
        // called, so without a reset between inputs many short reads would add up to a false hang.
        if (++m_prompts > kMaxPrompts) {
            std::fprintf(
                stderr, "fuzz: more than %d dialogs for one input: the read does not end\n", kMaxPrompts);
            std::abort();
        }
    }
    int m_next = 0;
    int m_prompts = 0;
};

// Not owned here: the installed dialogs belong to the platform layer, and this pointer is kept
// only to reset their counters.
ScriptDialogs* gDialogs = nullptr;
QTemporaryDir* gDir = nullptr;

QString sourceRoot()
{
    return QStringLiteral(KELVORA_SOURCE_DIR);
}

} // namespace

QString demoPath(const QString& suffix)
{
    return sourceRoot() + QStringLiteral("/data/demo/demo") + suffix;
}

void init()
{
    // The folder doubles as the "already set up" flag, so repeated calls do nothing.
    if (gDir)
        return;
    gDir = new QTemporaryDir;
    auto d = std::make_unique<ScriptDialogs>();
    // Taken before the move below, which leaves d empty.
    gDialogs = d.get();
    platform::installDialogs(std::move(d));
    platform::useSettingsFile(gDir->filePath(QStringLiteral("settings.ini")));
    const QString side = gDir->filePath(QStringLiteral("side"));
    QDir().mkpath(side);
    qputenv("KELVORA_SIDE_DIR", side.toUtf8());
    platform::setClock([] { return QDateTime(QDate(2026, 9, 1), QTime(8, 30, 15)); });
    platform::seedRandom(12345);
}

QString tempPath(const QString& name)
{
    return gDir->filePath(name);
}

QString writeInput(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString p = tempPath(name);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return p;
}

// Loads a stage once and returns the cached snapshot afterwards. Only the first call for a stage
// changes gModel; a cached one leaves it alone. Map references stay valid as other stages are
// added.
const Module1::ModelValues& goodSchool(Stage stage)
{
    using namespace Module1;
    static std::map<Stage, ModelValues> schools;
    const auto found = schools.find(stage);
    if (found != schools.end())
        return found->second;
    init();
    ResetModel();
    gUsagePasswordState = 2;
    gOperationMode = QStringLiteral("打开");
    const QString folder = tempPath(QStringLiteral("school"));
    QDir().mkpath(folder);
    const QString base = folder + QStringLiteral("/demo");
    // The school's files are copied so that nothing a reader does can touch the source tree.
    for (const char* s : { ".dat", "_Rm.txt", "_Qxsz.txt", "_Bjsz.txt", "_Kb.txt" }) {
        // QFile::copy refuses to overwrite, and a second stage reuses the same folder.
        QFile::remove(base + QLatin1String(s));
        QFile::copy(demoPath(QLatin1String(s)), base + QLatin1String(s));
    }
    schoolgen::SetFilePaths(base);
    gTempChangeRecordsPath = base + QStringLiteral("_Dk.txt");
    gSubstitutionRecordsPath = base + QStringLiteral("_Daik.txt");
    // Stages are cumulative: ClassData also runs the Names and Conditions loads, so the order of
    // the enumerators matters.
    if (stage >= Stage::Names)
        LoadTeacherNames();
    if (stage >= Stage::Conditions)
        LoadSchoolConditions();
    if (stage >= Stage::ClassData)
        LoadClassData();
    if (stage >= Stage::Timetable)
        LoadTimetableFile(gTimetablePath);
    gDialogs->reset();
    return schools.emplace(stage, gModel).first->second;
}

void resetTo(Stage stage)
{
    // The copy is needed even right after loading, because a cached stage does not touch gModel.
    const Module1::ModelValues& start = goodSchool(stage);
    Module1::gModel = start;
    gDialogs->reset();
}

QString workbookInput(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Input that already looks like a zip is written unchanged; anything else is split into parts
    // and packed below.
    if (bytes.startsWith("PK"))
        return writeInput(name, data, size);
    QList<QByteArray> parts;
    for (qsizetype from = 0;;) {
        const qsizetype at = bytes.indexOf("\n--part--\n", from);
        parts << bytes.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        // The separator is 10 bytes long: in "A\n--part--\nB" it is found at 1, so the next part
        // starts at 11.
        from = at + 10;
    }
    const QString path = tempPath(name);
    QFile::remove(path);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return {};
    for (int i = 0; i < parts.size() && i < int(std::size(kWorkbookParts)); ++i) {
        // The final 0 leaves the buffer with the caller, so parts must outlive zip_close, which
        // reads it. Parts beyond the known names are dropped.
        zip_source_t* src = zip_source_buffer(z, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        const zip_int64_t idx = zip_file_add(z, kWorkbookParts[i], src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        // A successful add takes over the source; after a failed one it is still ours to free.
        if (idx < 0)
            zip_source_free(src);
        else
            zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    return zip_close(z) == 0 ? path : QString();
}

} // namespace fuzzkit
