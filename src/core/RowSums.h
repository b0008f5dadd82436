#pragma once

#include <vector>

#include "core/Money.h"

namespace core {

// A table of figures as the reports keep their totals: rows of columns counted from 1 (column 0
// of each row is not used).
using NumberTable = std::vector<std::vector<Money>>;

// The sum of columns 1 to `columns` of a row; 0 when `columns` is below 1. A row or column outside
// the table raises error 9.
Money SumArrayRow(const NumberTable& table, int row, int columns);
// The same, counting only values above 0.
Money SumArrayRowPositive(const NumberTable& table, int row, int columns);

} // namespace core
