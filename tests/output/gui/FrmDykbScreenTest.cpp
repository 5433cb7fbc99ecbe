// The print-and-export window on a screen of 1000 x 700, opened as the scheduling window opens it: the
// window inside the screen, and on every page of its options, for every kind of timetable in both output
// methods, every shown control whole in view without scrolling, no caption squeezed, no two controls on
// each other. The screenshots are kept beside the test program for a look.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/ShellWindowTest.h"
#include "support/WindowGeometry.h"
#include "windows/gui/ScreenFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>

using namespace Module1;

namespace {

class FrmDykbScreenTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 1000 * 15;
        gScreenHeight = 700 * 15;
        gInterfaceLevel = 1;
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };

    // The part of a control the window shows: its rectangle cut by every parent's, in the window.
    static QRect shownPart(const QWidget& window, const QWidget* c)
    {
        QRect at(c->mapTo(&window, QPoint(0, 0)), c->size());
        for (const QWidget* p = c->parentWidget(); p && p != &window; p = p->parentWidget())
            at &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
        return at & window.rect();
    }

    static bool entryEnabled(const QComboBox* box, int row)
    {
        const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
        return !model || !model->item(row) || model->item(row)->isEnabled();
    }

    // Every shown control of the page in front stands whole in the window, its page's body scrolls neither
    // way, and the window lies inside the screen.
    static void expectPageInView(FrmDykb& w, int page)
    {
        EXPECT_EQ(testkit::offScreen(w).toStdString(), "");
        EXPECT_LE(w.frameGeometry().width(), 1000);
        EXPECT_LE(w.frameGeometry().height(), 700);
        EXPECT_EQ(windows::scrollingBody(w), nullptr);
        QWidget* p = w.picDykb()[static_cast<std::size_t>(page)];
        ASSERT_TRUE(p->isVisible());
        const auto* body = p->findChild<QScrollArea*>(QStringLiteral("PageBody"));
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(body->verticalScrollBar()->maximum(), 0);
        for (const QWidget* c : p->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->size().isEmpty() || body->horizontalScrollBar() == c
                || body->verticalScrollBar() == c || c->isAncestorOf(body))
                continue;
            // The parts of a list, a box or a date picker are their control's business.
            bool inner = false;
            for (const QWidget* a = c->parentWidget(); a && a != p && !inner; a = a->parentWidget())
                inner = qobject_cast<const QAbstractScrollArea*>(a) && a != body;
            if (inner)
                continue;
            const QString name = c->objectName() + QLatin1Char(' ') + c->property("text").toString();
            // A caption is whole: a button or a one-line text as wide as it needs, a wrapping text as high.
            if (const auto* label = qobject_cast<const QLabel*>(c); label && label->wordWrap()) {
                EXPECT_GE(c->height(), c->heightForWidth(c->width())) << name.toStdString();
            } else if (label || qobject_cast<const QAbstractButton*>(c)) {
                EXPECT_GE(c->width(), c->sizeHint().width()) << name.toStdString();
            }
            EXPECT_EQ(shownPart(w, c).size(), c->size())
                << name.toStdString() << " at " << c->mapTo(&w, QPoint(0, 0)).x() << ","
                << c->mapTo(&w, QPoint(0, 0)).y() << " " << c->width() << "x" << c->height() << " in "
                << w.width() << "x" << w.height();
        }
        EXPECT_EQ(testkit::overlappingControls(*p).join(u'\n').toStdString(), "");
    }
};

TEST_F(FrmDykbScreenTest, EveryPageShowsAllItsControlsOnAScreenOf1000By700)
{
    gOperationMode = QStringLiteral("查班");
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    FrmDykb* found = platform::Forms::find<FrmDykb>();
    ASSERT_NE(found, nullptr);
    FrmDykb& w = *found;
    w.show();
    QCoreApplication::processEvents();
    QComboBox* kinds = w.itemLists().cmbKbzl();
    for (const int method : { 0, 1 }) {
        w.optDyfs()[static_cast<std::size_t>(method)]->click();
        QCoreApplication::processEvents();
        for (int kind = 0; kind < kinds->count(); ++kind) {
            // The merged timetable asks first whether to merge two files; its pages are the class
            // timetable's.
            if (!entryEnabled(kinds, kind) || w.itemLists().listedKind(kind) == output::TimetableKind::Merged)
                continue;
            kinds->setCurrentIndex(kind);
            QCoreApplication::processEvents();
            for (int page = 0; page < w.tabDykb()->count(); ++page) {
                SCOPED_TRACE(testing::Message()
                    << (method == 0 ? "print " : "export ") << kinds->itemText(kind).toStdString() << " page "
                    << page + 1);
                w.tabDykb()->setCurrentIndex(page);
                QCoreApplication::processEvents();
                expectPageInView(w, page);
                if (kind <= 1)
                    saveScreenshot(w,
                        QStringLiteral("FrmDykb_screen_m%1_k%2_p%3_1000x700.png")
                            .arg(method)
                            .arg(kind)
                            .arg(page + 1));
            }
        }
    }
}

} // namespace
