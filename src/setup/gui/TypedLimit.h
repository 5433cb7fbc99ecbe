#pragma once
// Length limits of the entry windows' boxes: text longer than its box's limit is refused with a message
// that names the field and its limit, never cut without a word.
#include <QString>

class QLineEdit;

namespace windows {
class Guard;
}

namespace setup {

// The refusal of text longer than its field: "<field>不能多于<n>字！".
QString tooLongMessage(const QString& field, int maxChars);

// Makes the box check what the user types or pastes: the box keeps at most maxChars characters and, when
// an edit would leave more, keeps the first maxChars and says so (tooLongMessage). Characters the data
// files cannot hold are refused as in every box (platform::checkTypedText). Text set by code is cut to the
// limit without a word. Calling it again changes the limit and the field's name.
void limitTypedText(const windows::Guard& guard, QLineEdit* edit, int maxChars, const QString& field);

} // namespace setup
