#pragma once
// The base fixture of every test that touches the model: a fresh model, scripted dialogs, a temporary
// folder for data files, settings and the side-file folder, a fixed clock and a fixed random seed.
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testkit {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path of a file in the temporary folder.
    QString path(const QString& name) const;
    // Writes GBK text with CRLF line ends (lines joined) into the temporary folder; returns its path.
    QString writeGbkFile(const QString& name, const QStringList& lines) const;
    // Reads a file of the temporary folder as GBK text.
    QString readGbkFile(const QString& name) const;

    ScriptedDialogs* dialogs = nullptr; // owned by the dialogs layer while the test runs
    QTemporaryDir tempDir;
    QDateTime fixedNow { QDate(2026, 9, 1), QTime(8, 30, 15) };
};

} // namespace testkit
