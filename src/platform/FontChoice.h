#pragma once
// A font as the font dialog hands it over and as windows keep it: name, size in points, bold, italic.
// A plain value, so that window state without widgets can hold one.
#include <QString>

namespace platform {

struct FontChoice {
    QString name;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

} // namespace platform
