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

std::string carriedText(const QString& text)
{
    return runtime::textOfPath(std::filesystem::path(text.toStdString()));
}

QString toQPath(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

IndistinctPathName::IndistinctPathName(const QString& shownPath)
    : runtime::Error(runtime::BadFileName,
                     "'" + carriedText(shownPath) + "' cannot be told apart - another name in its folder shows the same")
{
}

namespace {

namespace fs = std::filesystem;

bool showsUnreadableBytes(const fs::path& name)
{
    return QFile::decodeName(name.c_str()).contains(QChar::ReplacementCharacter);
}

// The entry of `folder` that Qt shows as `name` shows: none where no entry does (a new name, or a
// folder that cannot be read), IndistinctPathName where several do.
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
            throw IndistinctPathName(toQPath(folder / name));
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
    // Each part Qt showed with U+FFFD is matched to the entry it stands for, since that character's
    // own bytes would name another file. A folder that cannot be listed keeps the part as named.
    fs::path resolved;
    for (const fs::path& part : named)
        resolved /= showsUnreadableBytes(part) ? entryShownAs(resolved, part).value_or(part) : part;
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
