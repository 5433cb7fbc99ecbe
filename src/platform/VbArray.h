/*
 * Keeps an N-dimensional array in one flat vector, the last index running fastest. Element access
 * goes through checkedOffset, which tests each index against m_bounds and computes the position in
 * the same pass. redim and redimPreserve set bounds and storage together, so the vector's length
 * matches the product of the dimension sizes. References to elements and to raw() contents don't
 * survive either call.
 */
#pragma once
// Dynamic arrays with inclusive bounds per dimension (a lower bound may be any integer), checked access
// that raises run-time error 9, redim (clears) and redimPreserve (keeps every element whose index lies in
// both the old and the new bounds, on every dimension).
#include "platform/Errors.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace platform {

struct Bounds {
    int lo = 0;
    int hi = -1; // lo > hi is an empty dimension
    int size() const { return hi >= lo ? hi - lo + 1 : 0; }
    bool contains(int i) const { return i >= lo && i <= hi; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

template <class T, int N> class VbArray {
    static_assert(N >= 1 && N <= 6, "1 to 6 dimensions");

public:
    using BoundList = std::array<Bounds, N>;

    VbArray() = default;
    VbArray(std::initializer_list<Bounds> b) { redim(b); }

    void redim(const BoundList& b)
    {
        m_bounds = b;
        // Every element is reset to T {}, even when the bounds stay the same.
        m_data.assign(totalSize(b), T {});
    }
    void redim(std::initializer_list<Bounds> b) { redim(toList(b)); }

    // Builds the new storage aside and moves over the elements whose indices both shapes share.
    // Going from 0..2 to 1..4, common is 1..2: elements 1 and 2 are kept, 0 is dropped, 3 and 4
    // are T {}.
    void redimPreserve(const BoundList& b)
    {
        std::vector<T> fresh(totalSize(b), T {});
        BoundList common;
        // An array without elements has nothing to move, and one dimension without overlap means
        // no index is shared at all.
        bool any = !m_data.empty();
        for (int d = 0; d < N; ++d) {
            common[d].lo = std::max(m_bounds[d].lo, b[d].lo);
            common[d].hi = std::min(m_bounds[d].hi, b[d].hi);
            if (common[d].size() == 0)
                any = false;
        }
        if (any) {
            std::array<int, N> idx;
            for (int d = 0; d < N; ++d)
                idx[d] = common[d].lo;
            for (;;) {
                // The same index usually has a different offset in each shape, so both are
                // computed. Each index comes up once, so moving the element out is fine.
                fresh[offsetIn(b, idx)] = std::move(m_data[offsetIn(m_bounds, idx)]);
                int d = N - 1;
                // Counts like an odometer: the last index goes up, and on passing its end it
                // restarts and carries to the one before. For 0..1 by 0..1 the order is (0,0),
                // (0,1), (1,0), (1,1); a carry out of the first dimension leaves d at -1 and ends
                // the loop.
                while (d >= 0 && ++idx[d] > common[d].hi) {
                    idx[d] = common[d].lo;
                    --d;
                }
                if (d < 0)
                    break;
            }
        }
        // Changed only after the loop, which needs the old bounds to find the old elements.
        m_bounds = b;
        m_data = std::move(fresh);
    }
    void redimPreserve(std::initializer_list<Bounds> b) { redimPreserve(toList(b)); }

    template <class... I> T& operator()(I... i)
    {
        static_assert(sizeof...(I) == N, "one index per dimension");
        return m_data[checkedOffset({ static_cast<int>(i)... })];
    }
    template <class... I> const T& operator()(I... i) const
    {
        static_assert(sizeof...(I) == N, "one index per dimension");
        return m_data[checkedOffset({ static_cast<int>(i)... })];
    }
    T& operator[](int i) requires(N == 1) { return (*this)(i); }
    const T& operator[](int i) const requires(N == 1) { return (*this)(i); }

    // Tests an index without raising an error.
    bool inBounds(const std::array<int, N>& idx) const
    {
        for (int d = 0; d < N; ++d)
            if (!m_bounds[d].contains(idx[d]))
                return false;
        return true;
    }
    int lbound(int dim = 1) const { return bound(dim).lo; }
    int ubound(int dim = 1) const { return bound(dim).hi; }
    const BoundList& bounds() const { return m_bounds; }
    bool empty() const { return m_data.empty(); }
    void fill(const T& v) { std::fill(m_data.begin(), m_data.end(), v); }
    // Raw storage, row-major with the last index fastest; for bulk copies and comparisons.
    std::vector<T>& raw() { return m_data; }
    const std::vector<T>& raw() const { return m_data; }

    friend bool operator==(const VbArray& a, const VbArray& b)
    {
        // Bounds count too: equal elements under 0..2 and 1..3 make unequal arrays.
        return a.m_bounds == b.m_bounds && a.m_data == b.m_data;
    }

private:
    static BoundList toList(std::initializer_list<Bounds> b)
    {
        // The list's length is known only at run time; a longer one would be copied past the end
        // of l.
        if (b.size() != N)
            throw RuntimeError(kSubscriptRange, QStringLiteral("redim: wrong number of dimensions"));
        BoundList l;
        std::copy(b.begin(), b.end(), l.begin());
        return l;
    }
    // One empty dimension makes the product 0, so the array then holds no elements.
    static std::size_t totalSize(const BoundList& b)
    {
        std::size_t n = 1;
        for (const Bounds& d : b)
            n *= static_cast<std::size_t>(d.size());
        return n;
    }
    // Doesn't check idx, which must lie within b. With bounds 1..2 and 0..3, index (2,1) gives 1 *
    // 4 + 1 = 5.
    static std::size_t offsetIn(const BoundList& b, const std::array<int, N>& idx)
    {
        std::size_t off = 0;
        for (int d = 0; d < N; ++d)
            off = off * static_cast<std::size_t>(b[d].size()) + static_cast<std::size_t>(idx[d] - b[d].lo);
        return off;
    }
    // offsetIn(m_bounds, idx) after inBounds(idx), in one pass: a dimension that holds its index is not
    // empty, so its size is hi - lo + 1.
    std::size_t checkedOffset(const std::array<int, N>& idx) const
    {
        std::size_t off = 0;
        for (int d = 0; d < N; ++d) {
            const Bounds& b = m_bounds[d];
            // Must come before the subtraction below, where an index under lo would turn into a
            // huge unsigned offset.
            if (idx[d] < b.lo || idx[d] > b.hi)
                throw RuntimeError(kSubscriptRange);
            off = off * static_cast<std::size_t>(b.hi - b.lo + 1) + static_cast<std::size_t>(idx[d] - b.lo);
        }
        return off;
    }
    const Bounds& bound(int dim) const
    {
        // Dimensions are numbered from 1, so 0 and N + 1 both raise the subscript error.
        if (dim < 1 || dim > N)
            throw RuntimeError(kSubscriptRange);
        return m_bounds[dim - 1];
    }

    BoundList m_bounds {};
    // Code that takes raw() must keep the length: checkedOffset tests against the bounds, not
    // against the vector's size.
    std::vector<T> m_data;
};

} // namespace platform
