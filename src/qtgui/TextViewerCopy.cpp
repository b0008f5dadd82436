/*
 * Writes a UTF-8 copy of a Windows-1252 text file into `folder` under the same file name and
 * returns the copy's path. An empty path means the copy could not be made.
 */
#include "qtgui/TextViewerCopy.h"

#include <system_error>

#include "qtgui/QtText.h"
#include "runtime/AtomicFile.h"
#include "runtime/Error.h"
#include "runtime/TextFile.h"

namespace qtgui {

std::filesystem::path writeUtf8Copy(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::string bytes;
    try {
        // Read as every file is, never waiting on one that is not a regular file.
        bytes = runtime::TextReader(file).rest();
    } catch (const runtime::Error&) {
        return {};
    }
    std::error_code failed;
    // The error code is not checked, so a folder that could not be made is left to the write
    // below.
    std::filesystem::create_directories(folder, failed);
    const std::filesystem::path copy = folder / file.filename();
    try {
        runtime::AtomicFile out(copy);
        // toQString reads each byte as Windows-1252 before the UTF-8 encoding.
        const QByteArray utf8 = toQString(bytes).toUtf8();
        out.writer().write(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        out.commit();
    } catch (const std::exception&) {
        return {};
    }
    return copy;
}

} // namespace qtgui
