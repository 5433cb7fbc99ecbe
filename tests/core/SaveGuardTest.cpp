// The one save dialog of the program: the chosen kind's extension added before anything is asked, the
// open school's own files refused by name, and a question naming the file before one is replaced.
#include "core/SaveGuard.h"
#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/SaveNames.h"
#include "platform/SideFiles.h"
#include "platform/XlsxReader.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <utility>

using namespace Module1;

namespace {

const QString kTextFilter = QStringLiteral("txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf");

class SaveGuardTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = tempDir.filePath(QStringLiteral("学校"));
        QDir().mkpath(folder);
        gFileFolder = folder + QLatin1Char('/');
        gFileBaseName = QStringLiteral("X");
        gFileBasePath = gFileFolder + gFileBaseName;
        const std::pair<QString*, const char*> files[]
            = { { &gMarkerFilePath, ".dat" }, { &gTeacherNamesPath, "_Rm.txt" },
                  { &gConditionsPath, "_Qxsz.txt" }, { &gClassDataPath, "_Bjsz.txt" },
                  { &gTimetablePath, "_Kb.txt" }, { &gTempChangeRecordsPath, "_Dk.txt" },
                  { &gSubstitutionRecordsPath, "_Daik.txt" }, { &gInvigilationPath, "_Jkb.txt" } };
        for (const auto& [file, suffix] : files) {
            *file = gFileBasePath + QString::fromUtf8(suffix);
            write(*file);
        }
        write(at(QStringLiteral("X_Gzl_期中.txt"))); // a file of the school no path value names
        write(at(QStringLiteral("旧课表.txt"))); // the user's own
        backup = BackupFolderForToday() + QStringLiteral("/X_Kb_26年09月01日08时00分00秒保存前备份.txt");
        QDir().mkpath(QFileInfo(backup).absolutePath());
        write(backup);
        printFormats = platform::sideFileFolder()
            + QStringLiteral("Kelvora打印导出格式（不可删除、隐藏、改名、改路径）.txt");
        write(printFormats);
        QFile::link(gTimetablePath, at(QStringLiteral("链接.txt")));
    }

    QString at(const QString& name) const { return folder + QLatin1Char('/') + name; }
    static void write(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("school");
    }

    QString folder, backup, printFormats;
};

// What the user types in the dialog, the kind chosen, and what happens: the school file named in the
// refusal, the question about an existing file and its answer, the file saved to.
TEST_F(SaveGuardTest, EveryNameTheUserTypesIsMadeWholeAndCheckedBeforeAnythingIsWritten)
{
    enum Replace { NoQuestion, AnswerNo, AnswerYes };
    const struct {
        QString typed;
        int filterIndex;
        QString refusal; // what the refusal says; "" when the name is not refused
        Replace replace;
        QString saved; // "" when nothing is saved
    } cases[] = {
        { at(QStringLiteral("X_Kb")), 1, QStringLiteral("“X_Kb.txt”是本排课文件的课表文件，不能用来保存"),
            NoQuestion, {} },
        { at(QStringLiteral("X_Kb.txt")), 1, QStringLiteral("“X_Kb.txt”是本排课文件的课表文件"), NoQuestion,
            {} },
        { at(QStringLiteral("x_kb.TXT")), 1, QStringLiteral("“x_kb.TXT”是本排课文件的课表文件"), NoQuestion,
            {} },
        { at(QStringLiteral("X_Rm")), 1, QStringLiteral("“X_Rm.txt”是本排课文件的教师姓名文件"), NoQuestion,
            {} },
        { at(QStringLiteral("X_Qxsz.txt")), 1, QStringLiteral("的全校条件文件"), NoQuestion, {} },
        { at(QStringLiteral("X_Bjsz")), 1, QStringLiteral("的班级数据文件"), NoQuestion, {} },
        { at(QStringLiteral("X_Dk")), 1, QStringLiteral("的临时调课记录文件"), NoQuestion, {} },
        { at(QStringLiteral("X_Daik")), 1, QStringLiteral("的临时代课记录文件"), NoQuestion, {} },
        { at(QStringLiteral("X_Jkb")), 1, QStringLiteral("的监考表文件"), NoQuestion, {} },
        { at(QStringLiteral("X_Gzl_期中")), 1, QStringLiteral("“X_Gzl_期中.txt”是本排课文件的数据文件"),
            NoQuestion, {} },
        { at(QStringLiteral("链接")), 1, QStringLiteral("“链接.txt”是本排课文件的课表文件"), NoQuestion, {} },
        { backup, 1, QStringLiteral("是本排课文件的备份文件"), NoQuestion, {} },
        { printFormats, 1, QStringLiteral("是本软件的打印导出格式文件"), NoQuestion, {} },
        { folder, 1, QStringLiteral("是一个文件夹"), NoQuestion, {} },
        // The extension of the kind chosen makes a new name of the timetable's.
        { at(QStringLiteral("X_Kb")), 2, {}, NoQuestion, at(QStringLiteral("X_Kb.rtf")) },
        { at(QStringLiteral("x_kb.TXT")), 2, QStringLiteral("“x_kb.TXT”是本排课文件的课表文件"), NoQuestion,
            {} },
        { at(QStringLiteral("X_Kb.rtf")), 1, {}, NoQuestion, at(QStringLiteral("X_Kb.rtf.txt")) },
        { at(QStringLiteral("新课表")), 1, {}, NoQuestion, at(QStringLiteral("新课表.txt")) },
        // The name the preview proposes for a table is the school's base name and the table's title.
        { at(QStringLiteral("X_初一课表（有表格线）")), 1, {}, NoQuestion,
            at(QStringLiteral("X_初一课表（有表格线）.txt")) },
        { at(QStringLiteral("旧课表")), 1, {}, AnswerYes, at(QStringLiteral("旧课表.txt")) },
        { at(QStringLiteral("旧课表.txt")), 1, {}, AnswerNo, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + std::to_string(c.filterIndex));
        dialogs->prompts.clear();
        dialogs->saveDialogs.clear();
        dialogs->answerSave(c.typed, c.filterIndex);
        if (c.replace == AnswerYes)
            dialogs->answerYes();
        if (c.replace == AnswerNo)
            dialogs->answerNo();
        // Refused or not replaced: the dialog comes again in the same folder, and the user gives up.
        if (c.saved.isEmpty())
            dialogs->cancelSave();
        const QString proposal = gFileBasePath + QStringLiteral("_课表.txt");
        EXPECT_EQ(ChooseSavePath(QStringLiteral("保存"), proposal, kTextFilter), c.saved);
        EXPECT_TRUE(dialogs->allAnswersUsed());
        ASSERT_GE(dialogs->saveDialogs.size(), 1u);
        EXPECT_EQ(dialogs->saveDialogs[0].proposedPath, proposal);
        EXPECT_EQ(dialogs->saveDialogs[0].filter, kTextFilter);
        if (c.saved.isEmpty()) {
            ASSERT_EQ(dialogs->saveDialogs.size(), 2u);
            EXPECT_TRUE(platform::sameFileName(dialogs->saveDialogs[1].proposedPath,
                QFileInfo(c.typed == folder ? folder + QStringLiteral("/x") : c.typed).absolutePath()));
        }
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Warning);
            EXPECT_TRUE(dialogs->prompts[0].text.contains(c.refusal))
                << dialogs->prompts[0].text.toStdString();
        } else if (c.replace != NoQuestion) {
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("　　文件“旧课表.txt”已存在，要替换它吗？"));
            EXPECT_FALSE(dialogs->prompts[0].defaultYes);
        } else {
            EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
        }
    }
    // Nothing the dialog saw was written to.
    QFile kb(gTimetablePath);
    ASSERT_TRUE(kb.open(QIODevice::ReadOnly));
    EXPECT_EQ(kb.readAll(), "school");
}

// Without a school open only the program's own side files are refused.
TEST_F(SaveGuardTest, WithoutASchoolOnlyTheProgramsOwnFilesAreRefused)
{
    gFileBaseName.clear();
    EXPECT_EQ(SaveTargetRefusal(gTimetablePath), QString());
    EXPECT_FALSE(SaveTargetRefusal(printFormats).isEmpty());
    EXPECT_TRUE(SaveTargetRefusal(printFormats).contains(QStringLiteral("打印导出格式文件")));
}

// An export asks where to save its workbook: the school's folder and a new name first; a name typed without
// an extension gets ".xlsx"; a cancelled dialog saves nothing and says nothing.
TEST_F(SaveGuardTest, AnExportAsksWhereItsWorkbookGoes)
{
    QStringList opened;
    platform::setFileOpener([&opened](const QString& p) {
        opened << p;
        return true;
    });
    ASSERT_TRUE(StartExcel());
    gExcelSheet->setText(1, 1, QStringLiteral("初一（1）班课程表"));
    const QString elsewhere = tempDir.filePath(QStringLiteral("导出"));
    QDir().mkpath(elsewhere);
    dialogs->answerSave(elsewhere + QStringLiteral("/课表"));
    EXPECT_EQ(ShowExcelWorkbook(QStringLiteral("班级课表")), elsewhere + QStringLiteral("/课表.xlsx"));
    ASSERT_EQ(dialogs->saveDialogs.size(), 1u);
    EXPECT_EQ(dialogs->saveDialogs[0].proposedPath,
        gFileFolder + QStringLiteral("班级课表_26年09月01日08时30分15秒.xlsx"));
    EXPECT_EQ(opened, QStringList { elsewhere + QStringLiteral("/课表.xlsx") });
    ASSERT_TRUE(platform::readXlsx(elsewhere + QStringLiteral("/课表.xlsx")));

    dialogs->prompts.clear();
    dialogs->cancelSave();
    EXPECT_EQ(ShowExcelWorkbook(QStringLiteral("班级课表")), QString());
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(QDir(gFileFolder).entryList({ QStringLiteral("*.xlsx") }).isEmpty());
    platform::setFileOpener({});
}

} // namespace
