#pragma once
// The school's full and short names: the rules a name must pass, and their stored form in the settings
// ("o" the full name, "c" and "f" the short name) as groups of digits, one group per GBK character.
#include <QString>

namespace shell {

// What a check decided. Unchanged: the text is left as typed for the user to correct (a blank, a
// character that cannot be stored); Refused: the entry is rejected and the box is emptied.
struct NameCheck {
    enum Outcome { Accepted, Unchanged, Refused } outcome = Refused;
    QString name; // the accepted name: full width, a 5-character name followed by "　"
    QString message; // "" when there is nothing to say
    bool isError = false; // the message goes to the error box ("错误") rather than the information box
};

// The rules of a full name as typed (t in the box).
NameCheck checkFullName(const QString& typed);
// The rules of a short name against the accepted full name, without the user's confirmation.
NameCheck checkShortName(const QString& typed, const QString& fullName);
// True when a typed full name contains a quotation mark, which a full name may not hold.
bool hasQuoteMark(const QString& text);
// Characters of a short name other than "　".
int shortNameLetterCount(const QString& shortName);

// The digit-group form: per character the absolute value of its signed GBK code, zero-padded to width
// (6 for the full name, 5 for the short name). Every character must have a two-byte GBK code.
QString encodeNameGroups(const QString& name, int width);
// Reverses encodeNameGroups; a remainder shorter than one group is ignored. ok is false when a group
// is not the code of a GBK character (a damaged setting).
QString decodeNameGroups(const QString& digits, int width, bool* ok);

// The names as stored: read from the settings (an older 35-digit "c" is split into "c" and "f" on the
// way), each flagged when its setting could not be decoded.
struct StoredNames {
    QString fullName; // "" when none is stored
    QString shortNamePadded; // the first six characters of the short name
    QString shortName; // padded name plus its seventh character
    bool fullNameDamaged = false;
    bool shortNameDamaged = false;
};
StoredNames readStoredNames();
// Writes the full name to "o".
void saveFullName(const QString& fullName);
// Writes the short name: its first six characters to "c", the seventh character's number to "f".
void saveShortName(const QString& shortName);
// Empties "c" and "f" (a short name offered while no full name is known).
void clearStoredShortName();

} // namespace shell
