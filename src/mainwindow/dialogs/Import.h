#pragma once

#include <filesystem>
#include <string>

#include "platform/Buttons.h"
#include "platform/Containers.h"
#include "platform/Decorations.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

namespace core {
class Book;
class DatePicker;
}

namespace mainwindow {

class BookViewHost;

// Imports a Coinjar file's codes, standing orders and transactions, or archives a date range of
// transactions: the call that shows it gives the mode, which the window loads with and CmdImport runs.
class Import : public platform::Form {
public:
    // The paths are the files the operation chose. A completed run shows the book afresh through
    // `bookView`.
    Import(core::Book& book, const std::filesystem::path& importFilePath,
           const std::filesystem::path& archiveFilePath, core::DatePicker& calendar, BookViewHost& bookView);

    // Shows the window (modally unless told) to import the chosen Coinjar file, or to archive a
    // date range into the chosen archive file.
    void ShowToImport(bool modal = true);
    void ShowToArchive(bool modal = true);

    platform::CommandButton CmdImport{*this, "CmdImport"};
    platform::CommandButton CmdDone{*this, "CmdDone"};
    platform::Frame FrameImport{*this, "FrameImport"};
    platform::CheckBox ChkAccounts{FrameImport, "ChkAccounts"};
    platform::CheckBox ChkCust{FrameImport, "ChkCust"};
    platform::CheckBox ChkAnal{FrameImport, "ChkAnal"};
    platform::CheckBox ChkVAT{FrameImport, "ChkVAT"};
    platform::CheckBox ChkTrans{FrameImport, "ChkTrans"};
    platform::Label LabelCJFile{FrameImport, "LabelCJFile"};
    platform::Label LbLCJFile{FrameImport, "LbLCJFile"};
    platform::Frame FrameDatesBetween{*this, "FrameDatesBetween"};
    platform::Label LabelFrom{FrameDatesBetween, "LabelFrom"};
    platform::TextBox TextArchiveFrom{FrameDatesBetween, "TextArchiveFrom"};
    platform::Label LabelTo{FrameDatesBetween, "LabelTo"};
    platform::TextBox TextArchiveTo{FrameDatesBetween, "TextArchiveTo"};
    platform::Label LabelFileName{FrameDatesBetween, "LabelFileName"};
    platform::Label LblArchiveFile{FrameDatesBetween, "LblArchiveFile"};

    // The first line of the Coinjar file as read when the window loaded.
    std::string CoinjarVersionLine;

private:
    void Form_Load() override;
    void designImport();
    void designDates();
    void CmdImport_Click();
    void CmdDone_Click();
    void RunImport();
    void RunArchive();

    enum class Mode { None, Import, Archive };

    core::Book& book_;
    Mode mode_ = Mode::None;
    const std::filesystem::path& importFilePath_;
    const std::filesystem::path& archiveFilePath_;
    core::DatePicker& calendar_;
    BookViewHost& bookView_;
};

} // namespace mainwindow
