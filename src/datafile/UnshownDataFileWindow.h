#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "datafile/DataFileWindow.h"

namespace datafile {

// The window of a book no one sees (a scratch book, a benchmark): it keeps what a save writes of
// it, the grid's scroll bar, and the working folder it is given; it shows nothing.
class UnshownDataFileWindow final : public DataFileWindow {
public:
    explicit UnshownDataFileWindow(std::filesystem::path workingFolder) : folder_(std::move(workingFolder)) {}

    void setSaveItemEnabled(bool) override {}
    void setCaption(const std::string&) override {}
    int QueryScrollMax() const override { return scrollMax_; }
    int QueryScrollValue() const override { return scrollValue_; }
    void setQueryScroll(int max, int value) override
    {
        scrollMax_ = max;
        scrollValue_ = value;
    }
    void ResetGridRow() override {}
    void RefitQueryGrid() override {}
    void ShowLoadedBook() override {}
    const std::filesystem::path& workingFolder() const override { return folder_; }

private:
    std::filesystem::path folder_;
    int scrollMax_ = 0;
    int scrollValue_ = 0;
};

} // namespace datafile
