#include "platform/gui/TypedText.h"

#include "platform/Characters.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <algorithm>

namespace platform {

namespace {

// QLineEdit's own "no maximum".
inline constexpr int kNoMaxLength = 32767;

void showRefusal(const QString& message)
{
    dialogs().message(Dialogs::Icon::Warning, QStringLiteral("错误"), message);
}

// The checks of a box, run on every text the user's edit would leave in it. A character GBK cannot hold
// is refused only when the edit brings it: text that came from code is not questioned again at each key.
class TypedTextValidator final : public QValidator {
public:
    TypedTextValidator(QLineEdit* edit, int maxChars, const QValidator* inner)
        : QValidator(edit)
        , m_edit(edit)
        , m_maxChars(maxChars)
        , m_inner(inner)
        , m_accepted(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (gbk::canEncode(text))
                m_accepted = text;
        });
    }
    void setMaxChars(int maxChars) { m_maxChars = maxChars; }

    State validate(QString& input, int& pos) const override
    {
        cutToLimit(input, pos);
        const gbk::Unencodable bad = gbk::firstUnencodable(input);
        if (bad && !m_accepted.contains(bad.character)) {
            // The warning comes once the edit has been undone, outside the box's own key handling. Text
            // set by code is not undone and not warned of.
            const QString message = gbk::typedTextRefusal(input);
            QMetaObject::invokeMethod(
                m_edit,
                [edit = QPointer<QLineEdit>(m_edit), character = bad.character, message] {
                    if (edit && !edit->text().contains(character))
                        showRefusal(message);
                },
                Qt::QueuedConnection);
            return Invalid;
        }
        return m_inner ? m_inner->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (m_inner)
            m_inner->fixup(input);
    }

private:
    // Text beyond the limit is cut as a maximum length cuts it, where it was typed or pasted (before the
    // cursor), and from the end when that is not enough; a character is kept or left out whole.
    void cutToLimit(QString& input, int& pos) const
    {
        const int excess = m_maxChars > 0 ? CharCount(input) - m_maxChars : 0;
        if (excess <= 0)
            return;
        const qsizetype at = std::clamp<qsizetype>(pos, 0, input.size());
        const QString before = input.left(at);
        QString after = input.mid(at);
        const int beforeCount = CharCount(before);
        const QString kept = LeftChars(before, std::max(0, beforeCount - excess));
        const int stillOver = excess - (beforeCount - CharCount(kept));
        if (stillOver > 0)
            after = LeftChars(after, CharCount(after) - stillOver);
        input = kept + after;
        pos = int(kept.size());
    }

    QLineEdit* m_edit;
    int m_maxChars;
    QPointer<const QValidator> m_inner;
    QString m_accepted; // the box's last text that GBK holds
};

} // namespace

void checkTypedText(QLineEdit* edit, int maxChars)
{
    // A maximum length the box was given counts 16-bit units, which can cut a character in half: it
    // becomes a limit in characters.
    if (edit->maxLength() < kNoMaxLength) {
        if (maxChars <= 0)
            maxChars = edit->maxLength();
        edit->setMaxLength(kNoMaxLength);
    }
    if (auto* own
        = const_cast<TypedTextValidator*>(dynamic_cast<const TypedTextValidator*>(edit->validator()))) {
        if (maxChars > 0)
            own->setMaxChars(maxChars);
        return;
    }
    edit->setValidator(new TypedTextValidator(edit, maxChars, edit->validator()));
}

bool refuseUnencodableText(const QString& text)
{
    const QString message = gbk::typedTextRefusal(text);
    if (message.isEmpty())
        return false;
    showRefusal(message);
    return true;
}

} // namespace platform
