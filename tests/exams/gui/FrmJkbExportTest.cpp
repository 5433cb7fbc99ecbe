// The invigilation window's exports as a user reaches them: a small exam filled and confirmed through the
// window's controls, then the four worksheets from the file menu and the export button's drop-down, each
// saved beside the scheduling file, opened, and read back.
#include "JkbWindowTest.h"

#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/TimetableGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

using namespace Module1;

namespace {

class FrmJkbExportTest : public examstest::JkbWindowTest {
protected:
    void SetUp() override
    {
        JkbWindowTest::SetUp();
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        platform::setFileOpener({});
        JkbWindowTest::TearDown();
    }
    static void clickTeacher(FrmJkb& w, int row)
    {
        w.MSFGJs->setRow(row);
        w.MSFGJs->setCol(1);
        emit w.MSFGJs->clicked(row, 1);
    }
    // The sheet of the file the last export opened.
    const platform::Worksheet& lastSheet()
    {
        EXPECT_FALSE(opened.isEmpty());
        QString error;
        books.push_back(platform::readXlsx(opened.back(), &error));
        EXPECT_TRUE(books.back()) << error.toStdString();
        return books.back()->sheet(1);
    }

    QStringList opened;
    std::vector<std::shared_ptr<platform::Workbook>> books;
};

} // namespace

TEST_F(FrmJkbExportTest, FourWorksheetsFromTheFileMenuAndTheExportButton)
{
    openSchool(4, 2, 2, 12);
    FrmJkb& w = openWindow();
    EXPECT_FALSE(w.menus().MnuDc->isEnabled());

    // Two staff on page ②.
    w.tbsOptions->setCurrentIndex(1);
    page2(w).ChkGzrybjk->setChecked(false);
    page2(w).MSFG1->setRow(1);
    page2(w).MSFG1->setCol(0);
    for (int teacher : { 11, 12 }) {
        clickTeacher(w, teacher);
        w.menus().MnuRybxg->trigger();
    }
    // One sequence of four rooms arranged by hand on page ③, then confirmed.
    page1(w).ChkJs->setChecked(false);
    w.tbsOptions->setCurrentIndex(2);
    w.TxtZcs->setText(QStringLiteral("1"));
    w.CmdQdkszcc->click();
    const int rooms = w.TxtZcc->text().toInt();
    ASSERT_GE(rooms, 2);
    for (int pair = 0; pair < rooms; ++pair) {
        clickTeacher(w, 2 * pair + 1);
        clickTeacher(w, 2 * pair + 2);
        exams::jkb::button(w.Toolbar5, QStringLiteral("添加"))->trigger();
    }
    w.CmdQd->click();
    ASSERT_EQ(w.st.mUnconfirmed, 0);
    ASSERT_TRUE(w.menus().MnuDc->isEnabled());
    const QString folder = QFileInfo(base).absolutePath();
    const QString school = gSchoolShortNamePadded.trimmed();

    w.menus().MnuDcryb->trigger();
    {
        const platform::Worksheet& sheet = lastSheet();
        EXPECT_EQ(QFileInfo(opened.back()).absolutePath(), folder);
        EXPECT_EQ(sheet.text(1, 1), school + QStringLiteral("期中考试工作人员表"));
        EXPECT_EQ(sheet.text(3, 1), w.st.mTeacherNames[11]);
        EXPECT_EQ(sheet.text(4, 1), w.st.mTeacherNames[12]);
    }
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    w.menus().MnuDcjkb->trigger();
    {
        const platform::Worksheet& sheet = lastSheet();
        EXPECT_EQ(sheet.text(1, 1), school + QStringLiteral("期中考试监考表"));
        EXPECT_EQ(sheet.text(3, 12), w.st.mTeacherNames[1]);
        EXPECT_EQ(sheet.text(rooms + 2, 13), w.st.mTeacherNames[static_cast<std::size_t>(2 * rooms)]);
        EXPECT_EQ(sheet.text(3, 8), w.MSFG->textMatrix(1, 7).mid(3));
    }
    // The drop-down of the export button runs the notices and the count table.
    QMenu* dropDown = exams::jkb::button(w.menus().Toolbar1, QStringLiteral("导出Excel"))->menu();
    ASSERT_NE(dropDown, nullptr);
    for (QAction* a : dropDown->actions())
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    dropDown->actions().at(2)->trigger();
    {
        const platform::Worksheet& sheet = lastSheet();
        // Every invigilator has one duty: blocks of 11 rows, one per invigilator.
        EXPECT_EQ(sheet.text(1, 1), school + QStringLiteral("期中考试监考通知"));
        EXPECT_EQ(sheet.text(3, 1), w.st.mTeacherNames[1] + QStringLiteral("老师："));
        EXPECT_EQ(sheet.text(12 + 2, 1), w.st.mTeacherNames[2] + QStringLiteral("老师："));
        EXPECT_EQ(sheet.text((2 * rooms - 1) * 11 + 3, 1),
            w.st.mTeacherNames[static_cast<std::size_t>(2 * rooms)] + QStringLiteral("老师："));
        EXPECT_TRUE(sheet.isEmpty(2 * rooms * 11 + 1, 1));
    }
    dropDown->actions().at(3)->trigger();
    {
        const platform::Worksheet& sheet = lastSheet();
        EXPECT_EQ(sheet.text(1, 1), school + QStringLiteral("期中考试监考场次表"));
        EXPECT_EQ(sheet.text(3, 2), w.st.mTeacherNames[1]);
        EXPECT_EQ(sheet.text(2 * rooms + 2, 2), w.st.mTeacherNames[static_cast<std::size_t>(2 * rooms)]);
        EXPECT_EQ(sheet.text(3, 4), QStringLiteral("1"));
        EXPECT_TRUE(sheet.isEmpty(2 * rooms + 3, 2));
    }
    EXPECT_EQ(opened.size(), 4);
    EXPECT_EQ(gExcelBusy, 0);
    screenshot(w, QStringLiteral("jkb_exports.png"));
}
