/*
 * Cuts fixed-width codes and names out of list items and titles by character position alone,
 * without looking them up in the model.
 */
#include "adjust/KbBoxes.h"

#include "platform/VbString.h"

namespace adjust {

int FirstItemNumber(const QStringList& selectedInBoxOrder, int from, int len)
{
    // Positions count from 1 while mid counts from 0, hence from - 1.
    return selectedInBoxOrder.isEmpty() ? 0 : platform::ValInt(selectedInBoxOrder.first().mid(from - 1, len));
}

QString JoinedClassCodes(const QStringList& selectedInBoxOrder)
{
    QString codes;
    for (const QString& item : selectedInBoxOrder)
        codes += item.left(4);
    return codes;
}

QString ClassNameOfTitle(const QString& title, int nameWidth)
{
    return platform::TrimRight(title.left(nameWidth));
}

} // namespace adjust
