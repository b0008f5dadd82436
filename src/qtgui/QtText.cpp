#include "qtgui/QtText.h"

#include <QFile>

#include <optional>

#include "runtime/Cp1252.h"
#include "runtime/PathText.h"

namespace qtgui {

QString toQString(const std::string& text)
{
    return QString::fromStdU16String(runtime::cp1252ToUtf16(text));
}

std::string fromQString(const QString& text)
{
    return runtime::utf16ToCp1252(text.toStdU16String());
}

QString toDisplayText(const std::string& text)
{
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QString toQPath(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

namespace {

namespace fs = std::filesystem;

bool showsUnreadableBytes(const fs::path& name)
{
    return QFile::decodeName(name.c_str()).contains(QChar::ReplacementCharacter);
}

// The entry of `folder` that Qt shows as `name` shows, when there is exactly one.
std::optional<fs::path> entryShownAs(const fs::path& folder, const fs::path& name)
{
    const QString shown = QFile::decodeName(name.c_str());
    std::optional<fs::path> found;
    std::error_code ec;
    const fs::path searched = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator it(searched, ec), end; !ec && it != end; it.increment(ec)) {
        if (QFile::decodeName(it->path().filename().c_str()) != shown)
            continue;
        if (found)
            return std::nullopt;
        found = it->path().filename();
    }
    return found;
}

} // namespace

std::filesystem::path fromQPath(const QString& path)
{
    const fs::path named(QFile::encodeName(path).toStdString());
    if (!path.contains(QChar::ReplacementCharacter))
        return named;
    // Qt shows bytes of a name that are not UTF-8 as U+FFFD and would give that character's own
    // bytes back, naming another file: each such part is matched to the entry it stands for.
    fs::path resolved;
    for (const fs::path& part : named) {
        std::error_code ec;
        if (!showsUnreadableBytes(part) || fs::exists(fs::symlink_status(resolved / part, ec))) {
            resolved /= part;
            continue;
        }
        resolved /= entryShownAs(resolved, part).value_or(part);
    }
    return resolved;
}

std::string pathTextFromQString(const QString& path)
{
    return runtime::textOfPath(fromQPath(path));
}

QString pathTextToQString(const std::string& text)
{
    return toQPath(runtime::pathFromText(text));
}

} // namespace qtgui
