#pragma once

#include <QString>
#include <filesystem>
#include <string>

#include "runtime/Error.h"

// The system's strings are Windows-1252 bytes; Qt's are UTF-16. Every string crossing into Qt goes through here.
namespace qtgui {

// A character that a path's text carries beyond Windows-1252 (runtime/PathText.h) shows as itself.
QString toQString(const std::string& text);
// Characters Windows-1252 cannot hold become "?".
std::string fromQString(const QString& text);
// Text to show: converted, with the system's line breaks (CR LF, CR or LF) made Qt's.
QString toDisplayText(const std::string& text);

// Text that keeps every character, those beyond Windows-1252 carried as a path's text carries them,
// so that a message quoting what the user typed or saw shows it as it was.
std::string carriedText(const QString& text);

// Paths cross as the file system's bytes, never as text, so no character is lost on the way.
QString toQPath(const std::filesystem::path& path);
// Qt shows bytes of a name that are not UTF-8 as U+FFFD: such a name comes back as the one entry of
// its folder that shows so. Where more than one does, the one meant cannot be told and
// IndistinctPathName is raised rather than another file named.
std::filesystem::path fromQPath(const QString& path);
// A path Qt names (a dialog's choice) as the system's text of it, and back.
std::string pathTextFromQString(const QString& path);
QString pathTextToQString(const std::string& text);

// Error 52 "Bad file name or number", its description the refusal naming the path as Qt showed it:
// "'<path as shown>' cannot be told apart - another name in its folder shows the same".
class IndistinctPathName : public runtime::Error {
public:
    explicit IndistinctPathName(const QString& shownPath);
};

} // namespace qtgui
