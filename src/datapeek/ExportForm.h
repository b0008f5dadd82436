#pragma once

#include <filesystem>
#include <string>

#include "platform/Controls.h"

namespace datapeek {

// The export dialog "Export Report": copies the report file "QB.TXT" of the working folder, as the
// main program wrote it, to a spreadsheet file beside it and asks the desktop to open the copy. It
// stays open until Close.
class ExportForm : public platform::Form {
public:
    ExportForm(platform::Services& services, std::filesystem::path folder);

    void ExpBtn_Click();
    void CancelBtn_Click();

    platform::Frame Frame1{*this, "Frame1"};
    platform::ControlArray<platform::OptionButton> Option1{Frame1, "Option1", 0, 1};
    platform::CommandButton ExpBtn{*this, "ExpBtn"};
    platform::CommandButton CancelBtn{*this, "CancelBtn"};

private:
    std::filesystem::path folder_;
};

// What the desktop's answer to opening an export file means, for an answer below 33.
std::string ShellOpenFailure(long result);

} // namespace datapeek
