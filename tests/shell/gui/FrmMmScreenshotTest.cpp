#include "support/ShellWindowTest.h"

#include "platform/gui/Forms.h"
#include "shell/SchoolNames.h"
#include "shell/gui/FrmMm.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

using platform::Forms;

namespace {
class FrmMmScreenshotTest : public shelltest::ShellWindowTest {
protected:
    // The welcome window without its scrolling caption running.
    static QImage renderTo(FrmMm& w, const QString& name)
    {
        w.Timer1->stop();
        return saveScreenshot(w, name);
    }
};
} // namespace

// The welcome window on a first start and with both names known, offscreen; its Chinese font names must
// resolve to an installed CJK font.
TEST_F(FrmMmScreenshotTest, WelcomeWindowRendersChineseText)
{
    EXPECT_FALSE(renderTo(Forms::get<FrmMm>(), QStringLiteral("FrmMm-first-start.png")).isNull());
    unloadAllWindows();

    shell::saveFullName(QStringLiteral("青石市城东实验学校"));
    shell::saveShortName(QStringLiteral("城东实验学校"));
    FrmMm& w = Forms::get<FrmMm>();

    for (QWidget* control : std::initializer_list<QWidget*> { w.lbl[0], w.Label1, w.Label5, w.Label30[1] }) {
        const QString family = QFontInfo(control->font()).family();
        EXPECT_TRUE(family.contains(QStringLiteral("CJK"))) << family.toStdString();
    }

    const QImage image = renderTo(w, QStringLiteral("FrmMm.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 380);
    // Every label shows its whole text.
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->isVisible() && !l->wordWrap() && l != w.Label1) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }

    // The title label is drawn: some of its pixels are the title's blue.
    const QImage title = w.lbl[0]->grab().toImage();
    int blue = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            if (QColor(title.pixel(x, y)) == QColor(Qt::blue))
                ++blue;
    EXPECT_GT(blue, 50);
}
