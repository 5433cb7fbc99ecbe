#pragma once
// The inputs kept for a fuzz target: its seed corpus (fuzz/corpus/<target>/) and the minimized inputs of
// mended faults (fuzz/regressions/<target>/). The ordinary tests read each of them through the reader, so
// that the test run (with AddressSanitizer and UndefinedBehaviorSanitizer) keeps every mended fault mended
// without a fuzzer. Also the fixed dialog script the fuzz targets use.
#include "platform/Dialogs.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace testkit {

inline QString fuzzFolder()
{
    return QDir::cleanPath(QStringLiteral(KELVORA_FUZZ_DIR));
}

// Every file of the target's corpus and regression folders; the test fails when there is none.
inline QStringList fuzzInputs(const QString& target)
{
    QStringList files;
    for (const char* kind : { "corpus", "regressions" }) {
        const QDir dir(fuzzFolder() + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') + target);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    EXPECT_FALSE(files.isEmpty()) << "no inputs for " << target.toStdString();
    return files;
}

// Questions take their default button; input boxes answer "1", "2", then Cancel, over and over. More than
// kMaxPrompts dialogs for one input would never end for a user either.
class FuzzScriptDialogs final : public platform::Dialogs {
public:
    static constexpr int kMaxPrompts = 2000;
    void message(Icon, const QString&, const QString&) override { ++prompts; }
    bool question(const QString&, const QString&, bool defaultYes) override
    {
        ++prompts;
        return defaultYes;
    }
    QString input(const QString&, const QString&, const QString&) override
    {
        static const char* const answers[] = { "1", "2", "" };
        return QString::fromLatin1(answers[prompts++ % 3]);
    }
    int prompts = 0;
};

} // namespace testkit
