// The class-data window's class range, built alone on the demonstration school: what each choice packs
// into grade and class codes, and the words the many-class edit asks with.
#include "../DemoSchool.h"

#include "core/Model.h"
#include "setup/gui/FrmBjszRange.h"

#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

namespace {
class ClassRangePartTest : public setuptest::DemoSchoolTest { };
} // namespace

TEST_F(ClassRangePartTest, EachChoicePacksItsClassesAndNamesThem)
{
    loadDemo(false);
    QWidget window;
    setup::ClassRangePart range(&window);
    range.fill();
    ASSERT_GE(range.LstNj->count(), 2);
    ASSERT_GE(range.LstBj->count(), 2);

    // The whole school: every class, in grade order.
    range.OptQx->setChecked(true);
    const QString all = range.HBxbjjh();
    EXPECT_EQ(all.size(), 4 * range.LstBj->count());
    EXPECT_EQ(range.rangeWords(), QStringLiteral("全校各班的"));

    // One grade: its classes only, and its name in the words.
    range.OptNj->setChecked(true);
    range.OptNj_Click();
    EXPECT_TRUE(range.LstNj->isEnabled());
    EXPECT_FALSE(range.LstBj->isEnabled());
    const QString grade = range.LstNj->item(0)->text().left(2);
    const QString ofGrade = range.HBxbjjh();
    ASSERT_FALSE(ofGrade.isEmpty());
    for (int i = 0; i < ofGrade.size(); i += 4)
        EXPECT_EQ(ofGrade.mid(i, 2), grade);
    EXPECT_EQ(range.rangeWords(), range.LstNj->item(0)->text().mid(2) + QStringLiteral("年级各班的"));

    // Chosen classes: exactly those; none chosen, nothing.
    Module1::gUserEventsEnabled = true;
    range.OptBj->setChecked(true);
    range.OptBj_Click();
    EXPECT_EQ(range.HBxbjjh(), range.LstBj->item(0)->text().left(4));
    range.LstBj->item(1)->setSelected(true);
    EXPECT_EQ(range.HBxbjjh().size(), 8);
    EXPECT_TRUE(range.rangeWords().endsWith(QStringLiteral("等班级的")));
    range.Njbjbxjz();
    EXPECT_EQ(range.HBxbjjh(), QString());
    EXPECT_FALSE(range.LstBj->isEnabled());
}
