#include "platform/gui/CommonDialogs.h"

#include <gtest/gtest.h>

TEST(CommonDialogs, OriginalFiltersBecomeQtFilters)
{
    const struct {
        const char* original;
        const char* qt;
    } cases[] = {
        { "txt文件(*.txt)|*.txt", "txt文件(*.txt)" },
        { "所有文件(*.*)|*.*|txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf",
            "所有文件(*.*);;txt文件(*.txt);;rtf文件(*.rtf)" },
        { "Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx|", "Excel文件(*.xls *.xlsx)" },
        { "图片文件(*.jpg;*.bmp)|*.jpg;*.bmp|", "图片文件(*.jpg *.bmp)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::qtFileFilter(QString::fromUtf8(c.original)), QString::fromUtf8(c.qt))
            << c.original;
}
