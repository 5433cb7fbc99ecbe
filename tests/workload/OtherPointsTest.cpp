// Other points pasted as a column: the file written from the paste and the values read back from it.
#include "WorkloadFixture.h"

#include "core/Model.h"
#include "workload/OtherPoints.h"

namespace {

using OtherPointsTest = workloadtest::WorkloadModelTest;

TEST_F(OtherPointsTest, PastedColumnsGiveOneValuePerLine)
{
    struct Case {
        const char* pasted;
        std::vector<float> values;
    };
    const Case cases[] = {
        { "3\n0\n-1.5", { 3, 0, -1.5f } },
        { "3\t\r\n0\t\r\n-1.5\t\r\n", { 3, 0, -1.5f } }, // a spreadsheet column
        { "3\n0\n-1.5\n#", { 3, 0, -1.5f } },
        { "1,5\n2", { 1, 5, 2 } },
        { "2.5\n\nabc\n 4 ", { 2.5f, 0, 0, 4 } },
        { "", { 0 } },
    };
    for (const Case& c : cases) {
        const QStringList lines = workload::OtherPointsFileLines(QString::fromLatin1(c.pasted));
        EXPECT_EQ(lines.first(),
            QStringLiteral(
                "'Kelvora29.95版其他分文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）"));
        EXPECT_EQ(lines.last(), QStringLiteral("#"));
        EXPECT_EQ(workload::ReadOtherPoints(lines), c.values) << c.pasted;
    }
    EXPECT_EQ(
        workload::OtherPointsFileLines(QStringLiteral("3\n4\n")).mid(1), (QStringList { "3", "4", "#" }));
}

} // namespace
