/*
 * Brings a typed name to its stored form or says why it is refused.
 */
#include "core/PersonNames.h"

#include "platform/VbString.h"

namespace Module1 {

PersonName NormalisePersonName(const QString& typed)
{
    QString s = typed;
    s.remove(QLatin1Char(' '));
    s = platform::Trim(s);
    if (s.isEmpty())
        return { {}, PersonName::Problem::Empty };
    if (s.size() < 2)
        return { {}, PersonName::Problem::TooShort };
    if (s.size() > 6)
        return { {}, PersonName::Problem::TooLong };
    if (s.size() == 2)
        return { QString(s.at(0)) + platform::kFullBlank + s.at(1), PersonName::Problem::None };
    return { s, PersonName::Problem::None };
}

} // namespace Module1
