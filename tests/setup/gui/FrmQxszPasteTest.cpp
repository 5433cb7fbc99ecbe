// The paste import of the conditions window on the demonstration school: class names and head teachers
// into the class grid (still to be confirmed), courses kept or replaced, rooms replaced (refused while
// later work names them), the green box at the window's right edge, and no file written by any paste.
#include "QxszWindowTest.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsRooms.h"

#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

using namespace Module1;

namespace setuptest {
namespace {

class FrmQxszPasteTest : public QxszWindowTest {
protected:
    // Every file under the scheduling file's folder and the side-file folder, with its size and time.
    QStringList filesOnDisk() const
    {
        QStringList out;
        for (const QString& root : { folder, gSideFileRoot }) {
            if (root.isEmpty())
                continue;
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                out << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size())
                        + QLatin1Char(' ')
                        + QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
            }
        }
        out.sort();
        return out;
    }
    // Pastes the text as the user does, answering the confirmation.
    void paste(FrmQxsz& w, const QString& text, bool confirm = true)
    {
        if (confirm)
            dialogs->answerYes();
        else
            dialogs->answerNo();
        pasteBox(w).TxtZt->setPlainText(text);
    }
    FrmQxsz& demoWithoutLaterWork()
    {
        readDemo();
        QFile::remove(gClassDataPath);
        QFile::remove(gTimetablePath);
        gUnifiedLessonCount = 0;
        gTeacherBlockCount = 0;
        FrmQxsz& w = showConditions();
        dialogs->prompts.clear();
        return w;
    }
};

TEST_F(FrmQxszPasteTest, ClassNamesAndHeadTeachersFillTheClassGridOnly)
{
    readDemo();
    FrmQxsz& w = showConditions();
    const QStringList before = filesOnDisk();
    const QString storedName = gClassNames(gFirstGrade, 1);
    platform::TimetableGrid* g = page1(w).MSFGBjmbzr;
    const int narrow = w.width();

    // Option 2: class names without the grade, one per class (18); "9班" stays text.
    QStringList parts;
    for (int i = 1; i <= gTotalClassCount; ++i)
        parts << QString::number(i);
    parts[1] = QStringLiteral("9班");
    page1(w).OptXgfs[2]->setChecked(true);
    EXPECT_TRUE(pasteBox(w).TxtZt->isVisible());
    EXPECT_GT(w.width(), narrow) << "the window widens for the green box";
    EXPECT_FALSE(g->isEnabled());
    paste(w, parts.join(QStringLiteral("\r\n")));
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("　　　１"));
    EXPECT_EQ(g->textMatrix(2, 2), QStringLiteral("9班"));
    EXPECT_EQ(g->textMatrix(12, 2), QStringLiteral("　　１２"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已成功导入班名！")));
    EXPECT_TRUE(page1(w).OptXgfs[0]->isChecked());
    EXPECT_FALSE(pasteBox(w).TxtZt->isVisible());
    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 1);
    EXPECT_EQ(gClassNames(gFirstGrade, 1), storedName) << "the classes wait for their confirmation";
    dialogs->prompts.clear();

    // Option 1 with fewer lines than classes: the rows it had, the general message, the mode kept.
    dialogs->answerYes();
    page1(w).OptXgfs[1]->setChecked(true);
    paste(w, QStringLiteral("初一1\n初一（2）班"));
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("初一"));
    EXPECT_EQ(g->textMatrix(2, 2), QStringLiteral("（2）班"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("级名有错或导入的某年级班级数和在“年级”框中设定的班级数不同！")));
    EXPECT_EQ(page1(w).mPasteImportFailed, 1);
    EXPECT_TRUE(page1(w).OptXgfs[1]->isChecked());
    EXPECT_FALSE(g->isEnabled());
    dialogs->prompts.clear();

    // Head teachers: a two-character name with the blank between; an unknown name stops the import.
    page1(w).OptXgfs[3]->setChecked(true);
    paste(w,
        platform::Trim(gTeacherNames(0, 1)).remove(QChar(0x3000)) + QStringLiteral("\n\n")
            + QStringLiteral("查无此人"));
    EXPECT_EQ(g->textMatrix(1, 3), QStringLiteral("001") + gTeacherNames(0, 1));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("全校教师姓名中没有查无此人！导入失败！")));
    dialogs->prompts.clear();

    // Declining the confirmation empties the box and keeps the mode.
    page1(w).OptXgfs[2]->setChecked(true);
    dialogs->prompts.clear();
    paste(w, QStringLiteral("1"), false);
    EXPECT_TRUE(pasteBox(w).TxtZt->toPlainText().isEmpty());
    EXPECT_TRUE(page1(w).OptXgfs[2]->isChecked());
    EXPECT_TRUE(dialogs->allAnswersUsed());

    page1(w).OptXgfs[0]->setChecked(true);
    EXPECT_EQ(w.width(), narrow) << "the window narrows again";
    EXPECT_EQ(filesOnDisk(), before) << "no paste writes a file";
}

TEST_F(FrmQxszPasteTest, CoursesAreKeptOrReplacedOnlyWithoutLaterWork)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(1);
    dialogs->prompts.clear();
    const int courses = gCourseCount;
    const QString lastName = gCourseNames[courses - 1];

    // With later work (the demonstration has class data), replacing is refused; keeping appends.
    const auto captionShown = [&w](const QString& text) {
        for (const QLabel* label : w.findChildren<QLabel*>())
            if (label->text() == text)
                return label->isVisible();
        ADD_FAILURE() << text.toStdString();
        return false;
    };
    const QString captions[] = { QStringLiteral("输入课程名称(2~9个字)"),
        QStringLiteral("输入课程简称(1~2个字)"), QStringLiteral("全校课程总数") };
    for (const QString& caption : captions)
        EXPECT_TRUE(captionShown(caption)) << caption.toStdString();
    page2(w).OptKcsrfs[1]->setChecked(true);
    EXPECT_FALSE(page2(w).TxtKcm->isVisible());
    for (const QString& caption : captions)
        EXPECT_FALSE(captionShown(caption)) << caption.toStdString(); // the boxes go with their captions
    dialogs->answerYes();
    dialogs->answerNo();
    pasteBox(w).TxtZt->setPlainText(QStringLiteral("书法\n围棋"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("现在不能不保留原有课程")));
    EXPECT_EQ(gCourseCount, courses);
    EXPECT_TRUE(page2(w).OptKcsrfs[0]->isChecked());
    EXPECT_TRUE(page2(w).TxtKcm->isVisible());
    EXPECT_TRUE(captionShown(captions[0]));
    dialogs->prompts.clear();

    page2(w).OptKcsrfs[1]->setChecked(true);
    dialogs->answerYes();
    dialogs->answerYes();
    pasteBox(w).TxtZt->setPlainText(QStringLiteral("书法\n空课\n\"围棋\",棋类活动与竞赛训练\n"));
    ASSERT_EQ(gCourseCount, courses + 3);
    EXPECT_EQ(gCourseNames[courses - 1], lastName);
    EXPECT_EQ(gCourseNames[courses], QStringLiteral("书法"));
    EXPECT_EQ(gCourseNames[courses + 1], QStringLiteral("围棋"));
    EXPECT_EQ(gCourseNames[courses + 2], QStringLiteral("棋类活动与竞赛训练"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(courses + 1, 0), NumberZeroPadded(3, courses));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(courses + 1, 1), QStringLiteral("书法"));
    EXPECT_FALSE(page2(w).MSFGQxkc->textMatrix(courses + 1, 2).isEmpty());
    EXPECT_EQ(page2(w).LblQxkcs->text(), NumberText(courses + 3));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已成功导入课程！")));
    dialogs->prompts.clear();

    // A paste taking the total above 999 is refused with the tables unchanged; so is a one-character name.
    QStringList many;
    for (int i = 0; i < 999; ++i)
        many << QStringLiteral("课") + FullWidthNumberZeroPadded(3, i);
    for (const QString& text : { many.join(QLatin1Char('\n')), QStringLiteral("书画\n01") }) {
        page2(w).OptKcsrfs[1]->setChecked(true);
        dialogs->answerYes();
        dialogs->answerYes();
        pasteBox(w).TxtZt->setPlainText(text);
        EXPECT_EQ(gCourseCount, courses + 3);
        EXPECT_TRUE(dialogs->saw(QStringLiteral("全校课程数不能超过999！"))
            || dialogs->saw(QStringLiteral("导入失败！请把课程名“1”")));
        dialogs->prompts.clear();
    }

    // A name none of whose characters can be a short name is reported, and the row commands act on it.
    page2(w).OptKcsrfs[1]->setChecked(true);
    dialogs->answerYes();
    dialogs->answerYes();
    pasteBox(w).TxtZt->setPlainText(gCourseShortNames[1] + gCourseShortNames[2]);
    ASSERT_EQ(gCourseCount, courses + 4);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　有1个课程名称每个字都不能作为简称")))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(setup::conditionsWindowState().mGridRow, courses + 4);
    EXPECT_EQ(page2(w).MSFGQxkc->row(), 1);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmQxszPasteTest, CoursesReplacedWithoutLaterWork)
{
    FrmQxsz& w = demoWithoutLaterWork();
    w.tbsOptions->setCurrentIndex(1);
    dialogs->prompts.clear();
    page2(w).OptKcsrfs[1]->setChecked(true);
    dialogs->answerYes();
    dialogs->answerNo();
    pasteBox(w).TxtZt->setPlainText(QStringLiteral("语文\n数学\n英语"));
    ASSERT_EQ(gCourseCount, 4);
    EXPECT_EQ(gCourseNames[0], QStringLiteral("空课"));
    EXPECT_EQ(gCourseNames[3], QStringLiteral("英语"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(1, 1), QStringLiteral("空课"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(4, 1), QStringLiteral("英语"));
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(5, 1), QString());
    EXPECT_EQ(page2(w).MSFGQxkc->textMatrix(2, 3), QStringLiteral("主科")) << "the kind follows the name";
}

TEST_F(FrmQxszPasteTest, RoomsAreReplacedOnlyWithoutLaterWork)
{
    readDemo();
    FrmQxsz& w = showConditions();
    w.tbsOptions->setCurrentIndex(3);
    dialogs->prompts.clear();

    // The demonstration has class data: a room paste is refused.
    page4(w).OptSrjshifs[1]->setChecked(true);
    EXPECT_EQ(dialogs->texts(), QStringList { setup::kRoomPasteRefusal });
    EXPECT_TRUE(page4(w).OptSrjshifs[0]->isChecked());
    EXPECT_EQ(gRoomCount, 3);
    dialogs->prompts.clear();

    QFile::remove(gClassDataPath);
    QFile::remove(gTimetablePath);
    gUnifiedLessonCount = 0;
    const QStringList files = filesOnDisk();
    dialogs->answerYes();
    page4(w).OptSrjshifs[1]->setChecked(true);
    EXPECT_TRUE(pasteBox(w).TxtZt->isVisible());
    EXPECT_FALSE(page4(w).FraQxjshi->isEnabled());
    // Blank lines only: refused, the rooms stay.
    paste(w, QStringLiteral("\n　\n"));
    EXPECT_TRUE(dialogs->saw(setup::kRoomCountLimitMessage));
    EXPECT_EQ(gRoomCount, 3);
    dialogs->prompts.clear();

    dialogs->answerYes();
    page4(w).OptSrjshifs[1]->setChecked(true);
    paste(w, QStringLiteral("物理实验室\r\n化学 实验室,生物实验室\r\n"));
    ASSERT_EQ(gRoomCount, 3);
    EXPECT_EQ(gRoomNames[2], QStringLiteral("化学实验室"));
    // Each pasted room gets a short name of the chosen length, shown in the grid.
    const int length = page4(w).CmbJshijczs->currentIndex() + 1;
    EXPECT_EQ(gRoomShortNames[2], QStringLiteral("化学实验室").left(length));
    EXPECT_EQ(page4(w).MSFGJshi->textMatrix(2, 2), gRoomShortNames[2]);
    EXPECT_EQ(page4(w).MSFGJshi->textMatrix(1, 2), QStringLiteral("物理实验室").left(length));
    EXPECT_EQ(gRoomCapacity[1], 0);
    EXPECT_EQ(page4(w).MSFGJshi->textMatrix(3, 0), QStringLiteral("003"));
    EXPECT_EQ(page4(w).MSFGJshi->textMatrix(3, 1), QStringLiteral("生物实验室"));
    EXPECT_EQ(page4(w).MSFGJshi->textMatrix(1, 3), QString());
    EXPECT_TRUE(page4(w).OptSrjshifs[0]->isChecked());
    EXPECT_TRUE(page4(w).OptJshi->isChecked());
    EXPECT_TRUE(page4(w).FraQxjshi->isEnabled());
    EXPECT_FALSE(pasteBox(w).TxtZt->isVisible());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已成功导入教室！")));
    EXPECT_EQ(filesOnDisk(), files) << "no paste writes a file";
}

TEST_F(FrmQxszPasteTest, EachPasteStartsInAnEmptyBoxAndALongNameIsRefusedNotCut)
{
    FrmQxsz& w = demoWithoutLaterWork();
    // Head teachers pasted on page ①, as the user pastes: into the box at its cursor.
    QStringList heads;
    for (int i = 1; i <= gTotalClassCount; ++i)
        heads << platform::Trim(gTeacherNames(0, i)).remove(QChar(0x3000));
    page1(w).OptXgfs[3]->setChecked(true);
    dialogs->answerYes();
    pasteBox(w).TxtZt->insertPlainText(heads.join(QStringLiteral("\r\n")));
    ASSERT_TRUE(dialogs->saw(QStringLiteral("已成功导入班主任姓名！")));
    // The classes confirmed as before: the box is this test's concern.
    setup::conditionsWindowState().mClassesUnconfirmed = 0;
    w.tbsOptions->setCurrentIndex(3);
    ASSERT_EQ(w.Pages->currentIndex(), 3);
    dialogs->prompts.clear();

    // Rooms pasted on page ④: the box starts empty, only the rooms are imported.
    dialogs->answerYes();
    page4(w).OptSrjshifs[1]->setChecked(true);
    EXPECT_TRUE(pasteBox(w).TxtZt->toPlainText().isEmpty());
    dialogs->answerYes();
    pasteBox(w).TxtZt->insertPlainText(QStringLiteral("物理实验室\r\n微机室\r\n"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已成功导入教室！")));
    ASSERT_EQ(gRoomCount, 2);
    EXPECT_EQ(gRoomNames[1], QStringLiteral("物理实验室"));
    EXPECT_EQ(gRoomNames[2], QStringLiteral("微机室"));
    dialogs->prompts.clear();

    // A name longer than its field (two names run together) is refused with its message: nothing is
    // cut, the rooms stay.
    dialogs->answerYes();
    page4(w).OptSrjshifs[1]->setChecked(true);
    dialogs->answerYes();
    pasteBox(w).TxtZt->insertPlainText(QStringLiteral("胡军物理实验室\r\n微机室"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("导入失败！请把教室名称“胡军物理实验室”的字数修改为2~6个字。")))
        << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(gRoomCount, 2);
    EXPECT_EQ(gRoomNames[1], QStringLiteral("物理实验室"));
}

TEST_F(FrmQxszPasteTest, PasteBoxScreenshots)
{
    FrmQxsz& w = demoWithoutLaterWork();
    w.Gjjm();
    page1(w).OptXgfs[2]->setChecked(true);
    {
        const QSignalBlocker quiet(pasteBox(w).TxtZt);
        pasteBox(w).TxtZt->setPlainText(QStringLiteral("1\n2"));
    }
    saveScreenshot(w, QStringLiteral("FrmQxsz_paste1.png"));
    w.tbsOptions->setCurrentIndex(3);
    dialogs->answerYes();
    page4(w).OptSrjshifs[1]->setChecked(true);
    saveScreenshot(w, QStringLiteral("FrmQxsz_paste4.png"));
}

} // namespace
} // namespace setuptest
