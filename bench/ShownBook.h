#pragma once

#include <filesystem>

#include "core/Book.h"
#include "datafile/UnshownDataFileWindow.h"
#include "platform/ScriptedServices.h"

namespace bench {

// A book with the headless window the data-file operations are given.
struct ShownBook {
    ShownBook() = default;
    ShownBook(const ShownBook&) = delete;
    ShownBook& operator=(const ShownBook&) = delete;

    platform::ScriptedServices services;
    core::Book book{services};
    datafile::UnshownDataFileWindow window{std::filesystem::temp_directory_path()};
};

} // namespace bench
