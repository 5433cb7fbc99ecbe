#pragma once
#include <cstddef>

namespace exams {

// A position of the window's tables as an index of a standard container.
inline std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace exams
