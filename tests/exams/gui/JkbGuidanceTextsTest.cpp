// What the invigilation window tells the user about its conditions and its page ③: the tool tips and the
// notes and captions read from the window's own controls, and page ③ on a screen of 1000 x 700 (saved as
// pictures beside the test program for a look: the part in view and the whole of what scrolls).
#include "JkbWindowTest.h"

#include "core/Model.h"
#include "exams/gui/FrmJkb.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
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

// The shown label of the window with the text, nullptr when none is.
const QLabel* shownLabel(const QWidget& window, const QString& text)
{
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->text() == text && l->isVisible())
            return l;
    return nullptr;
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

    // Beside the teacher table, below the pages: the fixed notes on every page, and on page ③, where the
    // table's needed counts are typed, how such a count is taken.
    struct Beside {
        const char16_t* text;
        bool onPage3Only;
    };
    const Beside besideTeachers[] = {
        { u"未选“切换锁定解锁状态”框时在监考表或监考教师框中单击监考教师并稍移动则显示任课情况", false },
        { u"　　在左边各框中添加数据的方法：在上框输入班级、考场、科目或教师的名称（系统自动加代码），再回车"
          u"或"
          u"按“添加”按钮。",
            false },
        { u"在左表直接修改需监场次时不可选升序或降序", true },
        { u"新值前自动添加锁定符“*”", true },
    };
    for (int tab = 1; tab <= 3; ++tab) {
        w.tbsOptions->setCurrentIndex(tab - 1);
        w.tbsOptions_Click(tab);
        QCoreApplication::processEvents();
        for (const Beside& b : besideTeachers) {
            const QString text = QString::fromUtf16(b.text);
            SCOPED_TRACE(text.toStdString());
            const QLabel* l = shownLabel(w, text);
            EXPECT_EQ(l != nullptr, tab == 3 || !b.onPage3Only) << "tab " << tab;
            // Right of the teacher table: the table the note calls the left one.
            if (l) {
                EXPECT_GE(l->mapTo(&w, QPoint()).x(), w.Frajs->mapTo(&w, QPoint(w.Frajs->width(), 0)).x());
            }
        }
    }

    EXPECT_LE(w.frameGeometry().width(), 1000) << "the notes wrap, they do not widen the window";
    const QString folder = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(w.grab().toImage().save(folder + QStringLiteral("/FrmJkb_page3_1000x700.png")));
    const QScrollArea* body = windows::scrollingBody(w);
    ASSERT_TRUE(body && body->widget()) << "page ③ scrolls at 1000 x 700";
    EXPECT_TRUE(
        body->widget()->grab().toImage().save(folder + QStringLiteral("/FrmJkb_page3_1000x700_whole.png")));
}
