#pragma once

#include <string>

#include "platform/Buttons.h"
#include "platform/Containers.h"
#include "platform/ControlArray.h"
#include "platform/Decorations.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

namespace core {
class Book;
}

namespace mainwindow {

class Calendar;
class CompanyHost;

// The company's details, in two modes: create starts a new, empty company in the open book
// (details, the system category, a default category set, filter set-ups with "All Off" current);
// edit stores changed details only. Each mode lays the window out and shows it modally; either
// button unloads it, so every showing starts from the design.
class NewCompany : public platform::Form {
public:
    NewCompany(core::Book& book, Calendar& calendar, CompanyHost& host);

    // File > New: the window set up to create a company, with the business categories and both
    // sets of filters offered.
    void ShowToCreate();
    // Edit > Company Details: the open company's details, to be changed.
    void ShowToEditDetails();

    platform::Label LblCoName{*this, "LblCoName"};
    platform::TextBox TextCoName{*this, "TextCoName"};
    platform::Label LblCoAddress{*this, "LblCoAddress"};
    platform::TextBox TextCoAddress{*this, "TextCoAddress"};
    platform::Label LblCoPhone{*this, "LblCoPhone"};
    platform::TextBox TextCoPhone{*this, "TextCoPhone"};
    platform::Label LblCoDate{*this, "LblCoDate"};
    platform::TextBox TextCoDate{*this, "TextCoDate"};
    platform::Frame frmeCategories{*this, "frmeCategories"};
    platform::ControlArray<platform::OptionButton> Categories{frmeCategories, "Categories", 0, 2};
    platform::CheckBox ChkDefaultFilters{*this, "ChkDefaultFilters"};
    platform::CheckBox ChkVatFilters{*this, "ChkVatFilters"};
    platform::CommandButton CmdOK{*this, "CmdOK"};
    platform::CommandButton CmdDone{*this, "CmdDone"};
    platform::Label Label3{*this, "Label3"};

    // The two default category sets, added line by line in their order.
    void AddStandardCategories();
    void AddBusinessCategories();

private:
    enum class Mode { Create, EditDetails };

    void Form_Load() override;
    void CmdOK_Click();
    void CmdDone_Click();

    void CreateCompany();
    void ChangeDetails();
    void StoreDetails();
    void AddCategory(const char* code, const char* name);
    void AddCategoryLine(const std::string& line);

    core::Book& book_;
    CompanyHost& host_;
    Mode mode_ = Mode::Create;
};

} // namespace mainwindow
