/*
 * Keeps the two sets of callbacks and the word list as function-local statics, each built on the
 * first call and handed out by reference, so that both windows share one instance whichever starts
 * first.
 */
#include "check/FloatingWindowLink.h"

#include <QStringList>

namespace check {

FloatingWindowCalls& floatingWindow()
{
    static FloatingWindowCalls calls;
    return calls;
}

FloatingWindowHost& floatingWindowHost()
{
    static FloatingWindowHost host;
    return host;
}

const QStringList& masterTableWords()
{
    // masterKind reads these words by character position, so their layout must stay.
    static const QStringList words {
        QStringLiteral("查班级总表1H"),
        QStringLiteral("查班级总表2H"),
        QStringLiteral("查班级总表1S"),
        QStringLiteral("查班级总表2S"),
        QStringLiteral("查教师总表1H"),
        QStringLiteral("查教师总表2H"),
        QStringLiteral("查教师总表1S"),
        QStringLiteral("查教师总表2S"),
        QStringLiteral("查教室总表1H"),
        QStringLiteral("查教室总表2H"),
        QStringLiteral("查教室总表1S"),
        QStringLiteral("查教室总表2S"),
    };
    return words;
}

} // namespace check
