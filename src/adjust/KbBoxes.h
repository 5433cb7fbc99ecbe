#pragma once
// What the scheduling window's box readers make of the items of its class, teacher and room boxes: every
// item begins with fixed-width codes (grade and class 2 digits each, teacher or room 3 digits).
#include <QString>
#include <QStringList>

namespace adjust {

// The number that the characters from..from+len-1 (1-based) of the first item form; 0 for no item.
int FirstItemNumber(const QStringList& selectedInBoxOrder, int from, int len);
// The first four characters of every item, joined in box order: a packed list of class codes.
QString JoinedClassCodes(const QStringList& selectedInBoxOrder);
// The class name at the head of the class grid's title: its first nameWidth characters, trailing blanks off.
QString ClassNameOfTitle(const QString& title, int nameWidth);

} // namespace adjust
