/*
 * Fills the shared label tables and start values, and computes folders, label positions, colours
 * and the window's place as plain values. readMainLabelTops checks the stored offsets before
 * mainLabelTops turns them into twips. autoNewFolders relies on schoolYearOf for the year in its
 * names.
 */
#include "shell/MainWindowStart.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "shell/StartUp.h"

namespace shell {

using namespace Module1;

void setMainWindowStartValues()
{
    // These are strings because the entries from 11 on have two characters; the two tables below
    // hold one UTF-16 unit per entry and are indexed by character.
    static const char16_t* const numerals[] = { u"日", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八",
        u"九", u"十", u"十一", u"十二", u"十三", u"十四" };
    for (int i = 0; i <= 14; ++i)
        gDayNumerals(i) = QString::fromUtf16(numerals[i]);

    static const char16_t digits[] = u"０１２３４５６７８９ＡＢＣＤＥＦ";
    for (int i = 0; i <= 15; ++i)
        gFullWidthDigits(i) = QString(QChar(digits[i]));

    // Days 8 to 14 are the second week of a two-week cycle.
    static const char16_t dayLabels[] = u"　一二三四五六日㈠㈡㈢㈣㈤㈥㈦";
    for (int day = 0; day <= 14; ++day)
        gDayLabels(0, day) = QString(QChar(dayLabels[day]));

    SetCalendarDefaults();
    gGradeCount = gSecondaryGradeCounts(1) + gSecondaryGradeCounts(2);
    gPrintHintFlag = 1;
}

int schoolYearOf(const QDate& today)
{
    // 31 July 2025 gives 2024, 1 August 2025 gives 2025.
    return today.month() <= 7 ? today.year() - 1 : today.year();
}

AutoNewFolders autoNewFolders(const QString& dataFolder, const QDate& today)
{
    const int y = schoolYearOf(today);
    const QString stem
        = dataFolder + QLatin1Char('/') + NumberText(y) + QStringLiteral("～") + NumberText(y + 1);
    // The order must match the fields of AutoNewFolders, since the values are assigned by
    // position.
    return { stem + QStringLiteral("学年课表"), stem + QStringLiteral("学年第1学期课表"),
        stem + QStringLiteral("学年第2学期课表") };
}

QString defaultDataFolder()
{
    // No separator is added, so gDataDriveRoot has to end in one.
    return gDataDriveRoot.isEmpty() ? QString() : gDataDriveRoot + QStringLiteral("Kelvora数据");
}

int schoolNameLabelLeft(const QString& fullName)
{
    const int n = int(fullName.size());
    if (n >= 10)
        return 930;
    return n >= 7 ? 1410 : 2340;
}

MainLabelTops mainLabelTops(const QString& q6, const QString& q7)
{
    // 56.7 twips to the millimetre.
    const double v = platform::Val(q6);
    const double w = platform::Val(q7);
    // An offset of 2 in q6 lowers the first two labels by 113.4 twips, to 833.4 and 1103.4.
    return { 720 + 56.7 * v, 990 + 56.7 * v, 1560 + 56.7 * w };
}

MainLabelTops readMainLabelTops()
{
    QString offsets[2];
    const char16_t* const meanings[2]
        = { u"主菜单中“Kelvora”、“版本”降低的毫米数", u"主菜单中学校名称降低的毫米数" };
    for (int i = 0; i < 2; ++i) {
        const QString key = QStringLiteral("q%1").arg(6 + i);
        const platform::IntSetting offset = platform::intSetting(key, kMinLabelOffset, kMaxLabelOffset);
        if (offset.damaged) {
            reportDamagedSetting(key, QString::fromUtf16(meanings[i]), QStringLiteral("0（默认高度）"));
            platform::saveSetting(key, QString());
        }
        // Back to text because mainLabelTops parses text; a missing value becomes "0".
        offsets[i] = QString::number(offset.value.value_or(0));
    }
    return mainLabelTops(offsets[0], offsets[1]);
}

std::optional<int> colourSetting(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The wide type lets the range test see numbers beyond int. Parsing is decimal, so "16777215"
    // passes, while "16777216" and "0xFF" give nothing.
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0 || n > 0xFFFFFF)
        return std::nullopt;
    return int(n);
}

TwipsPoint mainWindowPosition(
    int screenWidth, int screenHeight, int windowWidth, int windowHeight, int tipWidth)
{
    // Subtracting as double avoids int overflow. Screen 28800, window 15000 and tip 4000 leave
    // 9800, so left is 4900; a negative result is raised to 0 below.
    const int left = platform::CInt(double(screenWidth) - windowWidth - tipWidth) / 2;
    const int top = platform::CInt(double(screenHeight) - windowHeight) / 2;
    return { std::max(left, 0), std::max(top, 0) };
}

bool screenTooLow(int screenHeightTwips)
{
    // At 96 dpi a pixel is 15 twips: 600 lines give 9000, too low, and 768 give 11520.
    return screenHeightTwips < 10000;
}

QString screenTooLowText()
{
    // The paragraphs are joined by a line feed alone.
    return QStringList {
        QStringLiteral("　　显示器的分辨率太小，不能满足《Kelvora》运行的需要，必须把显示器分辨率调大，"
                       "否则有可能页面显示不全甚至运行出错。"),
        QStringLiteral("　　显示器分辨率的调节方法："),
        QStringLiteral("　　打开桌面的“设置”，选择“显示器”（或“显示”），把“分辨率”选为“1024×768”或以上，"
                       "再按“应用”按钮，保留此设置。"),
        QStringLiteral("　　如果进行此操作后，仍然出现本提示，请做以下操作："),
        QStringLiteral("　　在同一页中把“缩放”选为“100%”，按“应用”按钮，然后重新运行《Kelvora》。"),
    }
        .join(QLatin1Char('\n'));
}

} // namespace shell
