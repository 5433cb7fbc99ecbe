#pragma once
// The inputs kept for a fuzz target: its seed corpus (fuzz/corpus/<target>/) and the minimized inputs of
// mended faults (fuzz/regressions/<target>/). The ordinary tests read each of them through the reader, so
// that the test run (with AddressSanitizer and UndefinedBehaviorSanitizer) keeps every mended fault mended
// without a fuzzer. Also the fixed dialog script the fuzz targets use.
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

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

// The workbook targets' form of an input: its parts joined by "--part--" lines, stored in a zip in this
// order, in the folder. A file that begins like a zip is the workbook itself.
inline QString workbookFile(const QString& input, const QTemporaryDir& dir)
{
    static const char* const parts[]
        = { "[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
              "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml" };
    QFile in(input);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    if (bytes.startsWith("PK"))
        return input;
    const QString path = dir.filePath(QStringLiteral("input.xlsx"));
    QFile::remove(path);
    QList<QByteArray> contents;
    for (qsizetype from = 0;;) {
        const qsizetype at = bytes.indexOf("\n--part--\n", from);
        contents << bytes.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        from = at + 10;
    }
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (int i = 0; i < contents.size() && i < int(std::size(parts)); ++i) {
        zip_source_t* src
            = zip_source_buffer(z, contents[i].constData(), zip_uint64_t(contents[i].size()), 0);
        if (zip_file_add(z, parts[i], src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0)
            zip_source_free(src);
    }
    EXPECT_EQ(zip_close(z), 0);
    return path;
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
