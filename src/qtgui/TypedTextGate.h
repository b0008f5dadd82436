#pragma once

#include <QString>
#include <string>

class QLineEdit;

namespace platform {
class Control;
class Services;
}

// What a user types or pastes into a text box reaches the model as the system's Windows-1252 text. A
// character outside that set would reach it as "?" and be stored so without a word: such an edit is
// refused here, once for every box of the programs, and the box keeps what it held.
namespace qtgui {

// The characters of `text` that Windows-1252 cannot hold, each once, in the order they come.
QString charactersOutsideCp1252(const QString& text);
// The refusal naming them: "'Łź' cannot be stored - the book keeps only Windows-1252 characters",
// the characters carried as a path's text carries them, so the message shows them as typed.
std::string unstorableTextMessage(const QString& characters);
// True when `typed` may go on into `box`; otherwise the refusal is shown in an error box titled as
// the box's window, and false.
bool acceptTypedText(platform::Control& box, const QString& typed);
// Holds a line that feeds no control (the input box's) to the same rule: an edit it refuses is
// undone as a validator's refusal is, caret and selection included, and the refusal is shown once
// the line is back as it was, in an error box titled `title`.
void gateTypedLine(QLineEdit& line, platform::Services& services, const std::string& title);

} // namespace qtgui
