#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/RecordingPrinter.h"

// The texts of the runs a recording printer printed, page by page, in the documents after the
// first `from`.
inline std::vector<std::string> printedTexts(const platform::RecordingPrinter& printer, std::size_t from = 0)
{
    std::vector<std::string> texts;
    const auto& documents = printer.documents();
    for (std::size_t d = from; d < documents.size(); ++d)
        for (const auto& page : documents[d].pages)
            for (const auto& run : page.runs)
                texts.push_back(run.text);
    return texts;
}
