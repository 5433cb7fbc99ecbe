// What the invigilation window tells the user about its conditions and its page ③: the tool tips and the
// notes and captions read from the window's own controls, and page ③ on a screen of 1000 x 700 (saved as a
// picture beside the test program for a look).
#include "JkbWindowTest.h"

#include "core/Model.h"
#include "exams/gui/FrmJkb.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using JkbGuidanceTextsTest = examstest::JkbWindowTest;

// The texts of the labels standing directly in a frame or page.
QStringList labelTexts(const QWidget* parent)
{
    QStringList texts;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts << l->text();
    return texts;
}

} // namespace

TEST_F(JkbGuidanceTextsTest, ToolTipsNotesAndCaptionsReadAsTheUserIsToldThem)
{
    openDemo();
    Module1::gScreenWidth = windows::pixelsToTwips(1000);
    Module1::gScreenHeight = windows::pixelsToTwips(700);
    FrmJkb& w = openWindow();
    struct Tip {
        const char* control;
        QString shown;
        const char16_t* text;
    };
    const Tip tips[] = {
        { "OptNj", w.OptNj->toolTip(), u"再选年级和增加场次按增减按钮" },
        { "OptKm", w.OptKm->toolTip(), u"再选考试科目和增加场次按增减按钮" },
        { "LstHbnj", lists(w).LstHbnj->toolTip(), u"淡黄色框可以多选" },
    };
    for (const Tip& t : tips)
        EXPECT_EQ(t.shown, QString::fromUtf16(t.text)) << t.control;

    struct Note {
        const char* control;
        const QWidget* frame;
        const char16_t* text;
    };
    const QWidget* page3 = w.TxtRs->parentWidget();
    const Note notes[] = {
        { "beside TxtZcc", w.Frame3, u"  如果不是每考场每次都有考试则用户需要计算并修改考试总场次。" },
        { "Frame3", w.Frame3, u"场次——1个考场考1次为1场次" },
        { "FraZjcc", w.FraZjcc, u"默认改后锁定" },
        { "beside TxtRs", page3, u"每考场考生数" },
        { "beside TxtQshm", page3, u"本考场的起始考号" },
        { "beside TxtZzhm", page3, u"本考场的终止考号" },
    };
    for (const Note& n : notes)
        EXPECT_TRUE(labelTexts(n.frame).contains(QString::fromUtf16(n.text))) << n.control;

    w.tbsOptions->setCurrentIndex(2);
    w.tbsOptions_Click(3);
    QCoreApplication::processEvents();
    EXPECT_LE(w.frameGeometry().width(), 1000) << "the notes wrap, they do not widen the window";
    EXPECT_TRUE(w.grab().toImage().save(
        QCoreApplication::applicationDirPath() + QStringLiteral("/FrmJkb_page3_1000x700.png")));
}
