#pragma once
// Numbers that a data file gives, checked before they size a table, index one, drive a loop or take part
// in arithmetic. A value outside what the program can hold is a damaged file: the helpers raise run-time
// error 6 (RuntimeError, with what was wrong in its detail), which every reader already turns into its own
// damage message. They never allocate on the file's word, overflow or index outside a table.
#include "platform/Errors.h"

#include <QString>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace platform {

// Failure class of a read that ran out of memory (a damaged file can ask for more than any school needs).
inline constexpr int kOutOfMemory = 7;

// v itself when lo <= v <= hi; otherwise error 6 naming what the value is.
template <class T> int checkedRange(T v, int lo, int hi, const char* what)
{
    static_assert(std::is_arithmetic_v<T>);
    if constexpr (std::is_floating_point_v<T>) {
        if (!(std::isfinite(v) && v >= lo && v <= hi))
            throw RuntimeError(
                kOverflow, QStringLiteral("%1 out of %2..%3").arg(QLatin1String(what)).arg(lo).arg(hi));
        return static_cast<int>(v);
    } else {
        if (v < static_cast<long long>(lo) || v > static_cast<long long>(hi))
            throw RuntimeError(kOverflow,
                QStringLiteral("%1 = %2 out of %3..%4")
                    .arg(QLatin1String(what))
                    .arg(static_cast<long long>(v))
                    .arg(lo)
                    .arg(hi));
        return static_cast<int>(v);
    }
}

// The whole number v rounds to (halves to even) when it lies in lo..hi; nothing otherwise (also for a
// value no int can hold). For typed answers, which are asked again rather than refused as damage.
inline std::optional<int> wholeNumberIn(double v, int lo, int hi)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < lo || r > hi)
        return std::nullopt;
    return static_cast<int>(r);
}

// Runs one read. An allocation that fails inside it (std::bad_alloc, or a length no container can take)
// is reported like any damaged file: run-time error 7 for the reader's own handler.
template <class F> decltype(auto) guardAllocation(F&& read)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw RuntimeError(kOutOfMemory, QStringLiteral("out of memory while reading"));
    } catch (const std::length_error&) {
        throw RuntimeError(kOutOfMemory, QStringLiteral("a length no table can take"));
    }
}

} // namespace platform
