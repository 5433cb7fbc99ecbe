/*
 * Keeps a line edit's text within a character limit. The limit and the field's name are stored as
 * properties on the box itself, and two handlers, connected on the first call only, read them at
 * each change, so a later call just replaces the values.
 */
#include "setup/gui/TypedLimit.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "platform/Characters.h"
#include "platform/gui/TypedText.h"
#include "windows/gui/WindowKit.h"

#include <QLineEdit>
#include <QVariant>

namespace setup {

namespace {

constexpr const char* kLimitProperty = "kelvoraTypedLimit";
constexpr const char* kFieldProperty = "kelvoraTypedField";

} // namespace

QString tooLongMessage(const QString& field, int maxChars)
{
    return field + QStringLiteral("不能多于") + Module1::NumberText(maxChars) + QStringLiteral("字！");
}

void limitTypedText(const windows::Guard& guard, QLineEdit* edit, int maxChars, const QString& field)
{
    const bool first = !edit->property(kLimitProperty).isValid();
    edit->setProperty(kLimitProperty, maxChars);
    edit->setProperty(kFieldProperty, field);
    if (!first)
        return;
    platform::checkTypedText(edit);
    guard.connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int limit = edit->property(kLimitProperty).toInt();
        // A limit of 0 or less switches the check off.
        if (limit <= 0 || platform::CharCount(text) <= limit)
            return;
        // setText emits textChanged but not textEdited, so this handler does not run again and the
        // user sees one message per edit.
        edit->setText(platform::LeftChars(text, limit));
        Module1::ShowInfo(tooLongMessage(edit->property(kFieldProperty).toString(), limit));
    });
    // Text set by code keeps to the limit too; the user has nothing to be told of.
    guard.connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const int limit = edit->property(kLimitProperty).toInt();
        if (limit > 0 && platform::CharCount(text) > limit)
            edit->setText(platform::LeftChars(text, limit));
    });
}

} // namespace setup
