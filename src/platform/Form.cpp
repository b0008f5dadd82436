/*
 * Provides the base window used by forms. It keeps its properties in state_, with a design copy
 * that Unload restores. It loads lazily through ensureLoaded, which calls Form_Load. It also
 * covers showing and hiding, size and window state, default and cancel buttons, and key routing.
 * Setters call touch, so setting a property on an unloaded form loads it unless the form is still
 * being designed. Every change is reported to the peer by property name. Focus moves through
 * setFocus and leave, which fire LostFocus and GotFocus; a handler that asks for focus meanwhile
 * only records the request, and that request is followed afterwards.
 */
#include "platform/Form.h"

#include <algorithm>

#include "platform/Buttons.h"
#include "platform/Services.h"
#include "platform/TextMetrics.h"
#include "runtime/Error.h"

namespace platform {

namespace {

// When the desktop has reported no inside size, ScaleWidth and ScaleHeight take these off the
// outer size. For example, 9000 × 6000 gives 8880 × 5595.
constexpr double BorderWidth = 120;
constexpr double BorderHeight = 405;

} // namespace

Form::Form(Services& services, std::string name) : services_(services), name_(std::move(name)) {}

Form::~Form()
{
    if (peer_)
        peer_->released();
}

void Form::registerControl(Control& control)
{
    controls_.push_back(&control);
}

void Form::unregisterControl(Control& control)
{
    // The control is going: its peer must not reach it from now on, whatever the desktop still
    // does with its widget while the rest of the form goes.
    if (Peer* peer = control.peer())
        peer->released();
    // Focus pointers to the control are also cleared, so none is left pointing at it.
    std::erase(controls_, &control);
    if (active_ == &control)
        active_ = nullptr;
    if (focusRequest_ == &control)
        focusRequest_ = nullptr;
}

void Form::changed(std::string_view property)
{
    if (peer_)
        peer_->propertyChanged(property);
}

void Form::endDesign()
{
    designing_ = false;
}

void Form::touch()
{
    // Setters used while designing do not load the form.
    if (!designing_ && !loaded_)
        ensureLoaded();
}

void Form::ensureLoaded()
{
    if (loaded_)
        return;
    designing_ = false;
    // Only the first load takes the design copy, so later loads keep that first snapshot.
    if (!designKept_) {
        design_ = state_;
        for (Control* control : controls_)
            control->keepDesign();
        designKept_ = true;
    }
    // loaded_ is set before Form_Load, so setters called inside Form_Load do not load the form
    // again.
    loaded_ = true;
    Form_Load();
}

template <class T, class V> void Form::assign(T& field, V&& value, std::string_view property)
{
    touch();
    // Setting an equal value sends no change notice.
    if (field == value)
        return;
    field = std::forward<V>(value);
    changed(property);
}

void Form::Show(bool modal)
{
    ensureLoaded();
    if (!loaded_)
        return; // Form_Load unloaded it again
    // Showing modally a form that is already visible throws error 400.
    if (modal && visible_)
        throw runtime::Error(400, "Form already displayed; can't show modally");
    if (!visible_) {
        // Each showing starts at the first control, as the first one does: a dialog shown again
        // asks for its text again rather than keep the focus on the button that hid it last time.
        active_ = nullptr;
        services_.formShowing(*this, modal);
        visible_ = true;
        changed("Visible");
        // shownOnce_ is reset by Unload, so Form_Resize runs on the first showing after each load.
        if (!shownOnce_) {
            shownOnce_ = true;
            Form_Resize();
        }
        Form_Activate();
        // If Form_Activate set no focus, the first control in tab order gets it. visible_ is
        // checked again because handlers may have hidden the form.
        if (!active_ && visible_)
            if (Control* first = firstInTabOrder())
                setFocus(*first);
        if (visible_)
            paint();
    }
    // The modal loop runs only if the form is still visible after the handlers.
    if (modal && visible_)
        services_.runModal(*this);
}

void Form::Hide()
{
    ensureLoaded();
    if (!visible_)
        return;
    visible_ = false;
    changed("Visible");
}

bool Form::Unload(UnloadMode mode)
{
    if (!loaded_)
        return true;
    // Form_QueryUnload and then Form_Unload can each set cancel. Either one being non-zero leaves
    // the form loaded and returns false.
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0)
        return false;
    Form_Unload(cancel);
    if (cancel != 0)
        return false;
    visible_ = false;
    loaded_ = false;
    shownOnce_ = false;
    active_ = nullptr;
    pressedShift_.clear();
    frontLevel_ = 0;
    backLevel_ = 0;
    // After a successful unload, the form and every control go back to their design values, and a
    // "*" notice tells each peer that everything may have changed.
    state_ = design_;
    for (Control* control : controls_)
        control->restoreDesign();
    changed("*");
    for (Control* control : controls_)
        control->changed("*");
    return true;
}

void Form::Refresh()
{
    if (loaded_ && visible_)
        paint();
}

void Form::paint()
{
    Form_Paint();
    // Controls that are not shown, or all controls if Form_Paint unloaded the form, are not
    // repainted.
    for (Control* control : controls_)
        if (loaded_ && control->isShown())
            control->paintAgain();
}

bool Form::Visible() const
{
    return visible_;
}

void Form::setVisible(bool visible)
{
    if (visible)
        Show(false);
    else
        Hide();
}

const std::string& Form::Caption() const { return state_.caption; }
void Form::setCaption(const std::string& caption) { assign(state_.caption, caption, "Caption"); }
double Form::Left() const { return state_.left; }
void Form::setLeft(double left) { assign(state_.left, left, "Left"); }
double Form::Top() const { return state_.top; }
void Form::setTop(double top) { assign(state_.top, top, "Top"); }
double Form::Width() const { return state_.width; }
void Form::setWidth(double width) { resizeTo(width, state_.height); }
double Form::Height() const { return state_.height; }
void Form::setHeight(double height) { resizeTo(state_.width, height); }

void Form::Move(double left, double top, double width, double height)
{
    setLeft(left);
    setTop(top);
    // A negative width or height keeps the current one.
    resizeTo(width >= 0 ? width : state_.width, height >= 0 ? height : state_.height);
}

void Form::resizeTo(double width, double height)
{
    touch();
    const bool newWidth = width != state_.width;
    const bool newHeight = height != state_.height;
    if (!newWidth && !newHeight)
        return;
    state_.width = width;
    state_.height = height;
    // The window's inside follows the new size by the border rule; a size the desktop reported
    // earlier no longer holds.
    state_.scaleWidth = -1;
    state_.scaleHeight = -1;
    if (newWidth)
        changed("Width");
    if (newHeight)
        changed("Height");
    // Form_Resize runs only while the form is visible.
    if (visible_)
        Form_Resize();
}

double Form::ScaleWidth() const
{
    return state_.scaleWidth >= 0 ? state_.scaleWidth : std::max(0.0, state_.width - BorderWidth);
}

double Form::ScaleHeight() const
{
    return state_.scaleHeight >= 0 ? state_.scaleHeight : std::max(0.0, state_.height - BorderHeight);
}

int Form::WindowState() const { return state_.windowState; }
void Form::setWindowState(int state)
{
    touch();
    if (state == state_.windowState)
        return;
    // Leaving Normal records the current bounds, which the Normal getters then return until the
    // window is Normal again.
    if (state_.windowState == Normal) {
        normalLeft_ = state_.left;
        normalTop_ = state_.top;
        normalWidth_ = state_.width;
        normalHeight_ = state_.height;
    }
    state_.windowState = state;
    changed("WindowState");
    if (visible_)
        Form_Resize();
}

double Form::NormalLeft() const { return state_.windowState == Normal ? state_.left : normalLeft_; }
double Form::NormalTop() const { return state_.windowState == Normal ? state_.top : normalTop_; }
double Form::NormalWidth() const { return state_.windowState == Normal ? state_.width : normalWidth_; }
double Form::NormalHeight() const { return state_.windowState == Normal ? state_.height : normalHeight_; }

bool Form::Enabled() const { return state_.enabled; }
void Form::setEnabled(bool enabled) { assign(state_.enabled, enabled, "Enabled"); }
int Form::MousePointer() const { return state_.mousePointer; }
void Form::setMousePointer(int pointer) { assign(state_.mousePointer, pointer, "MousePointer"); }
bool Form::KeyPreview() const { return state_.keyPreview; }
void Form::setKeyPreview(bool on) { assign(state_.keyPreview, on, "KeyPreview"); }
long Form::BackColor() const { return state_.backColor; }
void Form::setBackColor(long colour) { assign(state_.backColor, colour, "BackColor"); }
const std::string& Form::Tag() const { return state_.tag; }
void Form::setTag(const std::string& tag) { assign(state_.tag, tag, "Tag"); }
long Form::HelpContextID() const { return state_.helpContextID; }
void Form::setHelpContextID(long topic) { assign(state_.helpContextID, topic, "HelpContextID"); }
const Font& Form::font() const { return state_.font; }
const std::string& Form::FontName() const { return state_.font.name; }
void Form::setFontName(const std::string& name)
{
    // The name must match one of the screen fonts, otherwise an invalid-value error is thrown. The
    // name as found is the one stored.
    const std::string known = findFontName(services_.screenFonts(), name);
    if (known.empty())
        throwInvalidPropertyValue();
    assign(state_.font.name, known, "Font");
}
double Form::FontSize() const { return state_.font.size; }
void Form::setFontSize(double size) { assign(state_.font.size, size, "Font"); }
bool Form::FontBold() const { return state_.font.bold; }
void Form::setFontBold(bool on) { assign(state_.font.bold, on, "Font"); }
double Form::TextWidth(const std::string& text) const { return services_.textWidth(state_.font, text); }
double Form::TextHeight(const std::string& text) const { return services_.textHeight(state_.font, text); }

int Form::nextStackLevel(bool front)
{
    // Front levels count up from 1 and back levels count down from -1. Unload resets both
    // counters.
    return front ? ++frontLevel_ : --backLevel_;
}

// Sizes reported by the desktop are stored without touch or change notices, and Form_Resize is
// called even when nothing changed.
void Form::userResize(double width, double height, double scaleWidth, double scaleHeight)
{
    state_.width = width;
    state_.height = height;
    state_.scaleWidth = scaleWidth;
    state_.scaleHeight = scaleHeight;
    Form_Resize();
}

// A move by the user is only recorded: it sends no notice and causes no resize.
void Form::userMove(double left, double top)
{
    state_.left = left;
    state_.top = top;
}

// ---- focus ----

bool Form::canFocus(const Control& control) const
{
    return loaded_ && visible_ && control.canTakeFocus() && control.isShown() && control.isEnabled();
}

bool Form::focusIfReachable(Control& control)
{
    if (!canFocus(control))
        return false;
    setFocus(control);
    return true;
}

void Form::checkFocusable(const Control& control) const
{
    if (!canFocus(control))
        throw runtime::Error(runtime::InvalidProcedureCall);
}

Control* Form::leave(Control& leaving, Control* target)
{
    // LostFocus runs with movingFocus_ set, so any setFocus call inside it only records a request.
    // That request wins over target. The flag is cleared even if a handler throws.
    focusRequest_ = nullptr;
    movingFocus_ = true;
    try {
        fire(leaving.LostFocus);
    } catch (...) {
        movingFocus_ = false;
        throw;
    }
    movingFocus_ = false;
    return focusRequest_ ? focusRequest_ : target;
}

// Each GotFocus may ask for another control. For example, with A active, setFocus(B) fires A's
// LostFocus and makes B active; if B's GotFocus asks for C, B is left and C becomes active. The
// loop stops when no request is made or the request names the active control.
void Form::setFocus(Control& control)
{
    touch();
    checkFocusable(control);
    if (movingFocus_) {
        focusRequest_ = &control;
        return;
    }
    Control* target = &control;
    if (active_ && active_ != target)
        target = leave(*active_, target);
    while (target != active_) {
        active_ = target;
        changed("ActiveControl");
        focusRequest_ = nullptr;
        movingFocus_ = true;
        try {
            target->focusArrived();
            fire(target->GotFocus);
        } catch (...) {
            movingFocus_ = false;
            throw;
        }
        movingFocus_ = false;
        if (!focusRequest_ || focusRequest_ == active_)
            return;
        target = leave(*active_, focusRequest_);
    }
}

namespace {

bool canTab(const Control& control)
{
    // Unlike canFocus, tabbing also needs TabStop, but it does not need the form to be loaded or
    // visible.
    return control.canTakeFocus() && control.TabStop() && control.isShown() && control.isEnabled();
}

} // namespace

Control* Form::firstInTabOrder() const
{
    Control* first = nullptr;
    for (Control* control : controls_)
        if (canTab(*control) && (!first || control->TabIndex() < first->TabIndex()))
            first = control;
    return first;
}

Control* Form::nextInTabOrder(bool backwards) const
{
    std::vector<Control*> order;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(order),
                 [this](Control* c) { return canTab(*c) || c == active_; });
    if (order.empty())
        return nullptr;
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    const auto here = std::find(order.begin(), order.end(), active_);
    std::size_t next = 0;
    if (here != order.end()) {
        const std::size_t at = static_cast<std::size_t>(here - order.begin());
        // The position wraps around. For example, with three controls and the active one first,
        // going backwards gives (0 + 3 − 1) % 3 = 2. If there is no active control, the first one
        // is chosen.
        next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    return order[next];
}

void Form::focusNext(bool backwards)
{
    if (Control* next = nextInTabOrder(backwards))
        setFocus(*next);
}

void Form::focusLeavesUnusable(const Control& control)
{
    // True when the control is the active one or contains it through the chain of containers.
    auto holds = [&control](const Control* c) {
        for (; c; c = c->Container())
            if (c == &control)
                return true;
        return false;
    };
    if (!active_ || movingFocus_ || !holds(active_))
        return;
    if (!visible_) {
        active_ = nullptr;
        changed("ActiveControl");
        return;
    }
    Control* next = nextInTabOrder(false);
    if (next && next != active_) {
        setFocus(*next);
        return;
    }
    // When no other control can take focus, LostFocus still fires and focus is cleared, and then
    // any focus that was asked for meanwhile is set.
    Control* requested = leave(*active_, nullptr);
    active_ = nullptr;
    changed("ActiveControl");
    if (requested)
        setFocus(*requested);
}

// ---- default and cancel buttons ----

void Form::setDefaultButton(CommandButton* button, bool on)
{
    if (on) {
        // Only one default button is kept: the previous one is told to drop it. Turning a button
        // off clears the default only if it is that button.
        if (default_ && default_ != button)
            default_->dropDefault();
        default_ = button;
    } else if (default_ == button) {
        default_ = nullptr;
    }
}

void Form::setCancelButton(CommandButton* button, bool on)
{
    if (on) {
        if (cancel_ && cancel_ != button)
            cancel_->dropCancel();
        cancel_ = button;
    } else if (cancel_ == button) {
        cancel_ = nullptr;
    }
}

// ---- keys ----

int Form::userKeyDown(int keyCode, int shift)
{
    if (!loaded_)
        return keyCode;
    // The shift state at key down is kept so that userKeyUp can merge it.
    pressedShift_[keyCode] = shift;
    auto usable = [](CommandButton* b) { return b && b->isShown() && b->isEnabled(); };
    if (auto* focusedButton = dynamic_cast<CommandButton*>(active_); keyCode == KeyReturn && usable(focusedButton)) {
        focusedButton->userClick();
        return 0;
    }
    // Enter clicks a focused button first, and otherwise clicks the default button unless the
    // active control wants Enter for itself. Each use that clicks a button returns 0.
    if (keyCode == KeyReturn && usable(default_) && !(active_ && active_->wantsEnter())) {
        default_->userClick();
        return 0;
    }
    if (keyCode == KeyEscape && usable(cancel_)) {
        cancel_->userClick();
        return 0;
    }
    if (state_.keyPreview)
        Form_KeyDown(keyCode, shift);
    // The control's KeyDown is skipped if keyCode is 0 by this point.
    if (keyCode != 0 && active_ && active_->KeyDown)
        active_->KeyDown(keyCode, shift);
    // Tab moves focus only when Ctrl and Alt are up; Shift makes it move backwards.
    if (keyCode == KeyTab && (shift & ~1) == 0) {
        focusNext((shift & 1) != 0);
        return 0;
    }
    if (keyCode == KeyF1 && shift == 0) {
        constexpr int HelpContext = 1;
        constexpr int HelpContents = 3;
        // A form with a help topic opens that topic; without one, the help contents open.
        services_.showHelp(state_.helpContextID != 0 ? HelpContext : HelpContents, state_.helpContextID);
        return 0;
    }
    return keyCode;
}

int Form::userKeyPress(int keyAscii, bool edit)
{
    if (!loaded_)
        return keyAscii;
    if (state_.keyPreview)
        Form_KeyPress(keyAscii);
    if (keyAscii != 0 && active_ && active_->KeyPress)
        active_->KeyPress(keyAscii);
    // The character goes into the active control only when edit is set and no handler has set it
    // to 0.
    if (keyAscii != 0 && edit && active_)
        active_->typeCharacter(keyAscii);
    return keyAscii;
}

void Form::userKeyUp(int keyCode, int shift)
{
    if (!loaded_)
        return;
    if (const auto pressed = pressedShift_.find(keyCode); pressed != pressedShift_.end()) {
        // A shift key that comes up is no longer down itself.
        const int ownBit = keyCode == KeyShift ? 1 : keyCode == KeyControl ? 2 : keyCode == KeyAlt ? 4 : 0;
        shift |= pressed->second & ~ownBit;
        pressedShift_.erase(pressed);
    }
    if (state_.keyPreview)
        Form_KeyUp(keyCode, shift);
    if (keyCode != 0 && active_ && active_->KeyUp)
        active_->KeyUp(keyCode, shift);
}

void Form::userType(const std::string& text)
{
    // Each byte goes through as a key press, as unsigned char so that bytes above 127 do not
    // become negative codes.
    for (const char c : text)
        userKeyPress(static_cast<unsigned char>(c));
}

} // namespace platform
