#pragma once

#include <string>

#include "platform/Services.h"

namespace platform {
class Control;
}

namespace core {

// The title of every message box of the main program.
inline constexpr const char* ProductTitle = "Quillbook 2000-32";

// Mouse pointers: long operations show the hourglass and put the default back when done.
enum MousePointer : int { DefaultPointer = 0, HourglassPointer = 11 };

// Sets the screen's mouse pointer. A free function because the document viewer uses it without a book.
void SetMousePointer(platform::Services& services, int pointer);

// The program's message boxes. Each first puts back the default pointer, so a box never shows
// under an hourglass, then sounds the beep of its kind (the plain box has none) and shows the box
// under ProductTitle.
class Messages {
public:
    explicit Messages(platform::Services& services) : services_(services) {}

    // Off until the main window has loaded: while off, error boxes stay silent (questions and
    // notes still show), so start-up can try things without bothering the user.
    bool MessagesEnabled = false;

    // Yes/No question; No is the default.
    platform::Answer AskYesNo(const std::string& message);
    // Yes/No/Cancel question; Cancel is the default.
    platform::Answer AskYesNoCancel(const std::string& message);
    void ShowErrorBox(const std::string& message);
    // A refusal: the error box, then the focus to `control` where the user can reach it
    // (Form::focusIfReachable), else it stays where it was. Every window refuses through here, so
    // no refusal ends in a focus error whatever state the window is in.
    void Refuse(const std::string& message, platform::Control& control);
    void ShowInfoBox(const std::string& message);
    // A note with the exclamation icon.
    void ShowWarningBox(const std::string& message);
    // A note with no icon and no beep, the OK button only.
    void ShowPlainBox(const std::string& message);

    platform::Services& services() const { return services_; }

private:
    platform::Answer show(const std::string& message, platform::Beep beep, platform::Buttons buttons,
                          platform::Icon icon, int defaultButton);
    platform::Answer showSilently(const std::string& message, platform::Buttons buttons, platform::Icon icon,
                                  int defaultButton);

    platform::Services& services_;
};

} // namespace core
