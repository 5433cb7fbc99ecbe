#pragma once
// What the main window's load works out without a widget: the shared tables and start values it fills,
// the automatic school-year and term folders, the label positions and colours from the settings, where
// the window goes and the advice for a screen too low for it.
#include <QDate>
#include <QString>
#include <optional>

namespace shell {

// The day numerals, full-width digits and day labels (column 0), and the calendar and school-stage start
// values in force until a conditions file is read; gPrintHintFlag becomes 1.
void setMainWindowStartValues();

// The first calendar year of the school year that today lies in: the year before from January to July.
int schoolYearOf(const QDate& today);

// The folders of the automatic new-file commands, in the data folder, for the school year of today.
struct AutoNewFolders {
    QString schoolYear; // "<data>/2024～2025学年课表"
    QString firstTerm; // "<data>/2024～2025学年第1学期课表"
    QString secondTerm; // "<data>/2024～2025学年第2学期课表"
};
AutoNewFolders autoNewFolders(const QString& dataFolder, const QDate& today);

// The default data folder: gDataDriveRoot + "Kelvora数据" (no trailing separator); "" while no data root
// has been chosen.
QString defaultDataFolder();

// Left of the label with the school's full name (twips): 930 for 10 or more characters, 1410 for 7 to 9,
// 2340 for fewer.
int schoolNameLabelLeft(const QString& fullName);

// Tops of the product name, version and school-name labels (twips), moved down by the offsets in
// millimetres of settings "q6" (first two) and "q7" (the third); an offset that is not a number is 0.
struct MainLabelTops {
    double productName = 0;
    double version = 0;
    double schoolName = 0;
};
MainLabelTops mainLabelTops(const QString& q6, const QString& q7);
// The same from the stored settings. An offset that is not a whole number of millimetres from
// kMinLabelOffset to kMaxLabelOffset is damaged: it is reported, emptied and read as 0, so that no stored
// text moves a label off the window or overflows a position.
inline constexpr int kMinLabelOffset = -100;
inline constexpr int kMaxLabelOffset = 200;
MainLabelTops readMainLabelTops();

// A label colour setting ("q1".."q5"): a colour number 0..&HFFFFFF written in decimal (blue, green, red);
// nothing for an empty setting or one that is not such a number, so that the label keeps its own colour.
std::optional<int> colourSetting(const QString& text);

// Where the main window goes (twips): centred in the room the tip window leaves at the right side of
// the screen; never above or left of the screen's corner.
struct TwipsPoint {
    int left = 0;
    int top = 0;
};
TwipsPoint mainWindowPosition(
    int screenWidth, int screenHeight, int windowWidth, int windowHeight, int tipWidth);

// A screen lower than 10000 twips cannot show the main window whole; the advice shown then.
bool screenTooLow(int screenHeightTwips);
QString screenTooLowText();

} // namespace shell
