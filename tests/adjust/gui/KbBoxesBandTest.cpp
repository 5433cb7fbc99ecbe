// The scheduling window's boxes band built alone, without the window: its boxes as the timetable store and
// the scheduler see them, the box readers, the hint box and the band's places.
#include "adjust/gui/FrmKb_band.h"

#include "core/Model.h"
#include "support/TestEnv.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

using namespace Module1;
using schedule::ListBox;

namespace {

class KbBoxesBandTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        window.resize(1024, 700);
        band.build(area);
    }
    QWidget window;
    QWidget* area = new QWidget(&window);
    schedule::SchedulingSession session;
    KbBoxesBand band { window, session };
};

TEST_F(KbBoxesBandTest, TheClassBoxAsTheStoreAndTheSchedulerSeeIt)
{
    for (const char16_t* item : { u"0701初一１班", u"0702初一２班", u"0801初二１班" })
        band.addListItem(ListBox::LstBj, QString::fromUtf16(item));
    ASSERT_EQ(band.listCount(ListBox::LstBj), 3);
    EXPECT_EQ(band.listIndex(ListBox::LstBj), -1);
    EXPECT_EQ(band.HNj(), 0);

    band.selectOnly(ListBox::LstBj, 1);
    EXPECT_EQ(band.listIndex(ListBox::LstBj), 1);
    EXPECT_EQ(band.listSelectedCount(ListBox::LstBj), 1);
    EXPECT_TRUE(band.listItemSelected(ListBox::LstBj, 1));
    EXPECT_FALSE(band.listItemSelected(ListBox::LstBj, 0));
    EXPECT_EQ(band.HNj(), 7);
    EXPECT_EQ(band.HBj(), 2);
    int grade = 0, cls = 0;
    band.Bjksnjbj(2, grade, cls);
    EXPECT_EQ(grade, 8);
    EXPECT_EQ(cls, 1);

    band.setListItem(ListBox::LstBj, 2, QStringLiteral("0802初二２班"));
    EXPECT_EQ(band.listItem(ListBox::LstBj, 2), QStringLiteral("0802初二２班"));
    band.removeListItem(ListBox::LstBj, 0);
    EXPECT_EQ(band.listCount(ListBox::LstBj), 2);
    EXPECT_EQ(band.listItem(ListBox::LstBj, 5), QString());
    band.selectOnly(ListBox::LstBj, -1);
    EXPECT_EQ(band.listSelectedCount(ListBox::LstBj), 0);
    band.clearList(ListBox::LstBj);
    EXPECT_EQ(band.listCount(ListBox::LstBj), 0);
}

TEST_F(KbBoxesBandTest, TeacherRoomAndLayerReadersAndTheClassFrame)
{
    // The teacher box starts with "000无"; a teacher chosen below it is read by code.
    ASSERT_EQ(band.teacherBoxControls().LstJs->count(), 1);
    EXPECT_EQ(band.HJsh(), 0);
    band.teacherBoxControls().LstJs->addItem(QStringLiteral("012张　三"));
    band.teacherBoxControls().LstJs->item(1)->setSelected(true);
    EXPECT_EQ(band.HJsh(), 12);
    band.teacherBoxControls().LstJshi->addItem(QStringLiteral("003美术室"));
    band.teacherBoxControls().LstJshi->item(0)->setSelected(true);
    EXPECT_EQ(band.HJshih(), 3);

    // The layer box: nothing current reads as the long-term layer's index, HCqls as none.
    EXPECT_EQ(band.layerBoxIndex(), 0);
    EXPECT_EQ(band.HCqls(), 0);
    band.layerBoxControls().LstCqls->setCurrentRow(1);
    EXPECT_EQ(band.layerBoxIndex(), 1);
    EXPECT_EQ(band.HCqls(), 2);

    EXPECT_FALSE(band.scheduledOptionChosen());
    band.classBoxControls().OptYp->setChecked(true);
    EXPECT_TRUE(band.scheduledOptionChosen());

    // The class frame switched on again leaves a class box switched off on its own as it was.
    band.enableClassBox(false);
    band.enableClassFrame(false);
    band.enableClassFrame(true);
    EXPECT_TRUE(band.classBoxControls().FraBj->isEnabled());
    EXPECT_FALSE(band.classBoxControls().LstBj->isEnabled());
}

TEST_F(KbBoxesBandTest, AChangedHintTogglesTheBoxColourAndTheSameHintKeepsIt)
{
    // The colour the user sees: pink or light green behind the hint box's text.
    const auto background = [this] { return band.txtTs()->styleSheet(); };
    const QString pink = QStringLiteral("background:#ffc0ff;"), green = QStringLiteral("background:#c0ffc0;");
    band.Xsts(QStringLiteral("甲"));
    EXPECT_EQ(background(), pink);
    band.Xsts(QStringLiteral("甲"));
    EXPECT_EQ(background(), pink);
    band.Xsts(QStringLiteral("乙"));
    EXPECT_EQ(background(), green);
    EXPECT_EQ(band.txtTs()->toPlainText(), QStringLiteral("乙"));
    band.Xsts(QStringLiteral("丙"));
    EXPECT_EQ(background(), pink);
}

TEST_F(KbBoxesBandTest, TheBandFollowsTheWindowsWidthAndLeavesTheStatePlaceFirst)
{
    const adjust::BandLayout narrow = band.placeBand();
    EXPECT_GT(narrow.hints.left, narrow.state.left);
    EXPECT_GT(area->height(), 0);
    const int narrowBox = band.classBoxControls().LstBj->width();
    window.resize(1600, 1000);
    const adjust::BandLayout wide = band.placeBand();
    EXPECT_GE(wide.classes.width, narrow.classes.width);
    EXPECT_GE(band.classBoxControls().LstBj->width(), narrowBox);
    // Without rooms the room frame keeps its place but is not shown.
    EXPECT_FALSE(band.teacherBoxControls().FraJshi->isVisibleTo(&window));
}

} // namespace
