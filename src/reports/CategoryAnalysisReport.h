#pragma once

namespace reports {

class ReportDesk;
struct CategoryAnalysisRequest;

// Where a period's money went (ComputeCategoryAnalysis): one row per listed category, with month
// columns before the total when asked for, its share of the listed and of all income or
// expenditure; then the amounts of unknown categories, the INCOME, EXPENDITURE and NET block and
// the period's turnover, handed to the chosen viewer. False after "File error : ".
bool WriteCategoryAnalysisReport(ReportDesk& desk, const CategoryAnalysisRequest& request);

} // namespace reports
