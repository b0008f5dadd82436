#pragma once

namespace mainwindow {

// What the company window needs of the main window: the caption, which names the company, and
// the new company shown. The main window implements it; the company window never sees the main
// window itself.
class CompanyHost {
public:
    virtual ~CompanyHost() = default;

    // The caption shows the company's name.
    virtual void ShowCompanyCaption() = 0;
    // After a new company replaced the book: the edit box emptied with its commands off, the
    // current filter on the filter dialog and in the named-filter combos, and the book shown
    // afresh from the grid's top.
    virtual void ShowNewCompany() = 0;
};

} // namespace mainwindow
