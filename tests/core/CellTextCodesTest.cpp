// Cell texts at the edges of their code widths: a code that fits its width is written in exactly that
// many digits, one that does not (negative, too long) as Code() writes it.
#include "core/CellCoding.h"
#include "platform/VbString.h"

#include <gtest/gtest.h>

using namespace Module1;
using platform::Code;

namespace {

struct Codes {
    int a, b, c, d;
};

// Codes inside, at and beyond the edges of the 3- and 2-digit fields.
const Codes kCodeTable[] = {
    { 0, 0, 0, 0 },
    { 12, 7, 3, 3 },
    { 999, 99, 99, 999 },
    { 1000, 7, 3, 3 },
    { 12, 100, 3, 3 },
    { 12, 7, 100, 3 },
    { 12, 7, 3, 1000 },
    { -1, 7, 3, 3 },
    { 12, -5, 3, 3 },
    { 12, 7, -12, 3 },
    { 12, 7, 3, -100 },
    { 123456, 9, 99, 12345 },
};

} // namespace

TEST(CellTextCodes, LessonTextsWriteEachCodeInItsWidth)
{
    for (const Codes& k : kCodeTable) {
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c << " " << k.d);
        const QString lesson = Code(k.a, 3) + Code(k.b, 2) + Code(k.c, 2) + Code(k.d, 3);
        EXPECT_EQ(TeacherLessonCellText(k.a, k.b, k.c, k.d), lesson);
        EXPECT_EQ(RoomLessonCellText(k.a, k.b, k.c, k.d), lesson);
    }
}

TEST(CellTextCodes, ClassTextsWriteEachCodeInItsWidthAndTheKindLast)
{
    for (const QChar kind : { QChar(u'0'), QChar(u'2'), QChar(u'6'), QChar() }) {
        for (const Codes& k : kCodeTable) {
            SCOPED_TRACE(
                testing::Message() << k.a << " " << k.c << " " << k.d << " kind " << int(kind.unicode()));
            const QString text = ClassCellText(k.a, k.c, k.d, kind);
            EXPECT_EQ(text, Code(k.a, 3) + Code(k.c, 3) + Code(k.d, 3) + kind);
        }
    }
}
