// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

// Lookups in a table whose rows carry the record's value as `value`.
namespace Catalogue {

// The row of a stored value, compared exactly: a value in another case is no row.
template <class Row, std::size_t N>
const Row *find(const std::array<Row, N> &rows, const QString &value)
{
    for (const Row &row : rows) {
        if (value == row.value)
            return &row;
    }
    return nullptr;
}

// The row of a constant value; a value in no row does not compile.
template <class Row, std::size_t N>
consteval const Row &of(const std::array<Row, N> &rows, std::string_view value)
{
    for (const Row &row : rows) {
        if (std::string_view(row.value.data(), std::size_t(row.value.size())) == value)
            return row;
    }
    throw "no such row";
}

} // namespace Catalogue
