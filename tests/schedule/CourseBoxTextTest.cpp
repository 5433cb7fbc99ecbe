// The course box lists each item as its text, kept from one showing to the next: the box must show what
// the item's text is now, after a course is renamed, its counts change or make-up lessons are shown apart.
#include "SchedulerFixture.h"

#include "core/Model.h"
#include "schedule/CourseOrder.h"

#include <QStringList>
#include <vector>

using namespace Module1;
using namespace schedule;

namespace {

class CourseBoxTextTest : public testkit::SchedulerTest {
protected:
    QStringList shown(const std::vector<CourseItem>& items)
    {
        view.lists[ListBox::LstKc].clear(); // the recording view keeps its items through clearList
        showCourseBox(view.boxes(), items);
        return view.lists[ListBox::LstKc];
    }
    static QStringList texts(const std::vector<CourseItem>& items)
    {
        QStringList list;
        for (const CourseItem& item : items)
            list << item.text();
        return list;
    }
    static CourseItem item(int course, int lessons, int makeUp = 0)
    {
        CourseItem i;
        i.course = course;
        i.lessons = lessons;
        i.makeUp = makeUp;
        return i;
    }
};

TEST_F(CourseBoxTextTest, ShowsTheItemsTextsAsTheyAreNow)
{
    gMakeUpSeparate = 0;
    std::vector<CourseItem> items { item(kChinese, 6), item(kMaths, 5), item(kChinese, 6) };
    struct Step {
        const char* what;
        void (*change)(std::vector<CourseItem>&);
    };
    const Step steps[] = {
        { "first showing", [](std::vector<CourseItem>&) {} },
        { "the same items again", [](std::vector<CourseItem>&) {} },
        { "a lesson placed", [](std::vector<CourseItem>& i) { i[0].lessons = 5; } },
        { "the counts back", [](std::vector<CourseItem>& i) { i[0].lessons = 6; } },
        { "the course renamed",
            [](std::vector<CourseItem>&) { gCourseNames[kChinese] = QStringLiteral("国文"); } },
        { "a name of more than nine characters",
            [](std::vector<CourseItem>&) {
                gCourseNames[kMaths] = QStringLiteral("数学数学数学数学数学数学");
            } },
        { "make-up lessons shown apart",
            [](std::vector<CourseItem>& i) {
                gMakeUpSeparate = 1;
                i[1].makeUp = 2;
            } },
        { "make-up lessons changed", [](std::vector<CourseItem>& i) { i[1].makeUp = 1; } },
        { "make-up lessons no longer apart", [](std::vector<CourseItem>&) { gMakeUpSeparate = 0; } },
        { "a code outside the course table", [](std::vector<CourseItem>& i) { i.push_back(item(5000, 2)); } },
        { "a negative count", [](std::vector<CourseItem>& i) { i[2].lessons = -1; } },
    };
    for (const Step& step : steps) {
        step.change(items);
        EXPECT_EQ(shown(items), texts(items)) << step.what;
    }
    // The box's items follow the course name: the renamed course shows its new name.
    EXPECT_TRUE(view.lists[ListBox::LstKc].at(0).contains(QStringLiteral("国文")));
}

} // namespace
