#pragma once

#include <string>

#include "reports/ReportDesk.h"

// The main window as the reports see it: the output choice and which totals show are plain values.
class FakeReportHost : public reports::ReportHost {
public:
    reports::ReportOutput ChosenOutput() const override { return output; }
    bool UseWordPad() const override { return useWordPad; }
    std::string WordPadPath() const override { return wordPadPath; }
    core::ShownTotals TotalsShown() const override { return {payTotalVisible, rcpTotalVisible}; }

    reports::ReportOutput output = reports::ReportOutput::Datapeek;
    bool useWordPad = false;
    std::string wordPadPath;
    bool payTotalVisible = true;
    bool rcpTotalVisible = true;
};
