#include "windows/OptionsString.h"

#include "core/Model.h"
#include "platform/Settings.h"

#include <algorithm>

namespace windows {

using namespace Module1;

namespace {

// A plain position: a digit gives its value, any other character 0.
int digitAt(const QString& s, int pos)
{
    const QChar c = s.at(pos - 1);
    return c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : 0;
}

int zeroOrOne(int v, int fallback)
{
    return v == 0 || v == 1 ? v : fallback;
}

// Position 20 (class-to-teacher width multiple): "1".."9" give their value, any other character its
// code - 87 ("a" = 10, "k" = 20).
int widthRatioAt(const QString& s)
{
    const QChar c = s.at(19);
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    return int(c.unicode()) - 87;
}

// One position as one character: 0..9 as the digit, 10 and more as the letter whose code is value + 87.
QChar encodeValue(int v)
{
    v = std::clamp(v, 0, 35);
    return v <= 9 ? QChar(u'0' + v) : QChar(char16_t(v + 87));
}

} // namespace

int HZmgsz(QChar c)
{
    const int code = c.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 65 && code <= 122)
        return code - 87;
    return 8;
}

int courseCharsFromIndex(int index)
{
    return index == 0 ? 1 : 2 * index;
}

int fontSizeFromIndex(int index)
{
    return index == 0 ? 8 : index == 1 ? 9 : 2 * index + 6;
}

float widthFactorFromIndex(int index)
{
    return 0.80f + 0.05f * float(index);
}

void DecodeOptionsString(const QString& stored)
{
    const QString s = stored.size() < kOptionsLength ? kDefaultOptionsString : stored.left(kOptionsLength);

    gShowAllWizardTips = zeroOrOne(digitAt(s, 1), 1);
    gLockManualPlacements = zeroOrOne(digitAt(s, 2), 1);
    gPromptOnAvoidSwap = zeroOrOne(digitAt(s, 3), 1);
    gTimetableOrientation = zeroOrOne(digitAt(s, 4), 0);

    // Teacher cells show a class in 2 or 3 characters; 0 means "as wide as the screen allows".
    const int codeDigits = digitAt(s, 5);
    if (codeDigits == 0)
        gClassCodeDigits = gScreenWidth >= 28800 ? 3 : 2;
    else
        gClassCodeDigits = std::clamp(codeDigits, 2, 3);

    // Index 4 (8 characters) is offered by the settings window, so it survives a restart.
    const int courseIndex = digitAt(s, 6);
    gClassTimetableCourseCharsIndex = courseIndex <= 4 ? courseIndex : 1;
    gClassTimetableCourseChars = courseCharsFromIndex(gClassTimetableCourseCharsIndex);

    const int teacherFont = digitAt(s, 7);
    gTeacherTimetableFontIndex = teacherFont <= 5 ? teacherFont : 2;

    gAdjustRange = zeroOrOne(digitAt(s, 9), 1);
    gClassTimetableFontIndex = digitAt(s, 10); // every digit is a valid index (sizes 8..24)
    gClassTimetableFontSize = fontSizeFromIndex(gClassTimetableFontIndex);
    gDefaultPrintMode = zeroOrOne(digitAt(s, 11), 0);
    // The scheduling window has eight parking places and four substitute preferences: larger digits
    // would address places and lists that do not exist. A character that is no digit reads as 0.
    gParkingCellCount = std::clamp(digitAt(s, 12), 0, 8);
    gSubstitutePreference = std::min(digitAt(s, 13), 3);
    gHistorySkipRepeat = std::min(digitAt(s, 14), 1);
    gTeacherTimetableWidthIndex = std::min(digitAt(s, 15), 8);
    gTeacherTimetableWidthFactor = widthFactorFromIndex(gTeacherTimetableWidthIndex);
    gPromptUnassignedTeacher = std::min(digitAt(s, 16), 1);
    const int copies = digitAt(s, 17);
    gNoticeCopies = copies == 0 ? 3 : std::min(copies, 6);
    const int teacherDisplay = digitAt(s, 18);
    gClassTimetableTeacherDisplay = teacherDisplay <= 4 ? teacherDisplay : 0;
    gPromptOnQuickFindError = zeroOrOne(digitAt(s, 19), 1);

    // Multiples 1..20 are offered by the settings window; anything else falls back to 3.
    const int ratio = widthRatioAt(s);
    gClassToTeacherWidthRatio = ratio >= 1 && ratio <= 20 ? ratio : 3;
    gTeacherTimetableFontSize = float(fontSizeFromIndex(gTeacherTimetableFontIndex));
    // A class timetable only as wide as one teacher timetable cannot hold a larger font or more than
    // one course character.
    if (gClassToTeacherWidthRatio == 1
        && (gTeacherTimetableFontSize < float(gClassTimetableFontSize) || gClassTimetableCourseChars > 1))
        gClassToTeacherWidthRatio = 2;

    gPromptOnOverload = zeroOrOne(digitAt(s, 21), 1);
    gLockBoxesInManualMode = zeroOrOne(digitAt(s, 22), 0);
    gWizardBeepMute = zeroOrOne(digitAt(s, 23), 0);

    const int threshold = HZmgsz(s.at(7));
    gDifficultyThresholdIndex = threshold >= 0 && threshold <= 16 ? threshold : 6;
}

QString EncodeOptionsString()
{
    const int values[kOptionsLength] = { gShowAllWizardTips, gLockManualPlacements, gPromptOnAvoidSwap,
        gTimetableOrientation, gClassCodeDigits, gClassTimetableCourseCharsIndex, gTeacherTimetableFontIndex,
        gDifficultyThresholdIndex, gAdjustRange, gClassTimetableFontIndex, gDefaultPrintMode,
        gParkingCellCount, gSubstitutePreference, gHistorySkipRepeat, gTeacherTimetableWidthIndex,
        gPromptUnassignedTeacher, gNoticeCopies, gClassTimetableTeacherDisplay, gPromptOnQuickFindError,
        gClassToTeacherWidthRatio, gPromptOnOverload, gLockBoxesInManualMode, gWizardBeepMute };
    QString s;
    s.reserve(kOptionsLength);
    for (int v : values)
        s += encodeValue(v);
    return s;
}

void ReadOptionsSetting()
{
    DecodeOptionsString(platform::getSetting(QStringLiteral("i")));
    Module1::SaveOptionsString();
}

void ApplyFirstStartOptions()
{
    DecodeOptionsString(kFirstStartOptionsString);
    Module1::SaveOptionsString();
}

} // namespace windows

namespace Module1 {

void SaveOptionsString()
{
    platform::saveSetting(QStringLiteral("i"), windows::EncodeOptionsString());
}

} // namespace Module1
