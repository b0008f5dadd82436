/*
 * Connects a platform TextBox to a Qt editor in both directions: a QLineEdit for a single line, or
 * a QPlainTextEdit for several. Edits and caret moves in the widget reach the model inside
 * fromUser, and typed text goes in only where acceptTypedText allows it. show answers each changed
 * model property by setting the widget's text, selection, length limit, lock or alignment. The
 * followingCaret_ flag is set while a widget caret is copied into the model, so that show does not
 * write the same caret back. isApplying stops the widget's signals from echoing into the model
 * while model state is being shown.
 */
#include "qtgui/ControlPeerText.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "qtgui/FormPeer.h"
#include "qtgui/QtText.h"
#include "qtgui/TypedTextGate.h"
#include "qtgui/WidgetText.h"

namespace qtgui {

namespace {

// Alignment 1 is right and 2 is centred; any other value falls back to left, and every case is
// also vertically centred.
Qt::Alignment toQtAlignment(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Qt's own paste reads the first format of the clipboard's data even when it has none (an empty
// clipboard under X) and crashes: with nothing to paste, nothing is pasted.
class MultiLineEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        // A null source or one with no formats is dropped without a word; anything else goes to
        // Qt's own paste.
        if (source != nullptr && !source->formats().isEmpty())
            QPlainTextEdit::insertFromMimeData(source);
    }
};

} // namespace

// ---- single line ----

TextBoxPeer::TextBoxPeer(platform::TextBox& box, FormPeer& form)
    : WidgetPeer(box, form), box_(box), edit_(new QLineEdit(containerArea(box, form)))
{
    adopt(edit_);
    QObject::connect(edit_, &QLineEdit::textEdited, this,
                     [this](const QString& text) {
                         // textEdited fires only for the user's edits, not for setText, so showing
                         // the model's text in the widget does not come back through here.
                         fromUser([&] {
                             if (acceptTypedText(box_, text))
                                 box_.userSetText(fromQString(text));
                         });
                     });
    // Caret moves and selection changes both report the caret, because dragging a selection can
    // change one without the other.
    QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { caretFromWidget(); });
    QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { caretFromWidget(); });
}

void TextBoxPeer::caretFromWidget()
{
    if (isApplying() || !canReadControl())
        return;
    // The model's echo of the caret is the widget's own state: showing it would cut a selection
    // the user is still dragging.
    followingCaret_ = true;
    caretFromLineEdit(*edit_, box_);
    followingCaret_ = false;
}

void TextBoxPeer::show(std::string_view property)
{
    WidgetPeer::show(property);
    if (concerns(property, {"MaxLength"}))
        showMaxLength(*edit_, box_.MaxLength());
    if (concerns(property, {"Locked"}))
        edit_->setReadOnly(box_.Locked());
    if (concerns(property, {"Alignment"}))
        edit_->setAlignment(toQtAlignment(box_.Alignment()));
    if (concerns(property, {"Text", "SelStart", "SelLength"}) && !followingCaret_)
        showUserState();
}

void TextBoxPeer::showUserState()
{
    showLineEdit(*edit_, box_);
}

// ---- multi-line ----

MultiLineTextBoxPeer::MultiLineTextBoxPeer(platform::TextBox& box, FormPeer& form)
    : WidgetPeer(box, form), box_(box), edit_(new MultiLineEdit(containerArea(box, form)))
{
    // Lines wrap at the widget's width, and Tab moves the focus on instead of inserting a tab
    // character.
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->setTabChangesFocus(true);
    adopt(edit_, {edit_->viewport()});
    QObject::connect(edit_, &QPlainTextEdit::textChanged, this,
                     [this] {
                         fromUser([this] {
                             // The whole text is read on each change and converted with
                             // fromMultiLineText before the model takes it.
                             const QString text = edit_->toPlainText();
                             if (acceptTypedText(box_, text))
                                 box_.userSetText(fromMultiLineText(text));
                         });
                     });
    QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, [this] { caretFromWidget(); });
    QObject::connect(edit_, &QPlainTextEdit::selectionChanged, this, [this] { caretFromWidget(); });
}

void MultiLineTextBoxPeer::caretFromWidget()
{
    if (isApplying() || !canReadControl())
        return;
    const QTextCursor cursor = edit_->textCursor();
    const std::string& text = box_.Text();
    // Qt's positions count in the shown text, which can differ from the model's text, so each end
    // is mapped through the model's current text; if the two agree, a selection shown from 2 to 5
    // gives SelStart 2 and SelLength 3.
    const int start = toModelPosition(text, cursor.selectionStart());
    const int end = toModelPosition(text, cursor.selectionEnd());
    followingCaret_ = true;
    box_.setSelStart(start);
    box_.setSelLength(end - start);
    followingCaret_ = false;
}

void MultiLineTextBoxPeer::show(std::string_view property)
{
    WidgetPeer::show(property);
    if (concerns(property, {"Locked"}))
        edit_->setReadOnly(box_.Locked());
    if (concerns(property, {"Alignment"})) {
        QTextOption option = edit_->document()->defaultTextOption();
        // Only the horizontal part applies to paragraph layout, so the vertical centring that
        // toQtAlignment adds is masked off.
        option.setAlignment(toQtAlignment(box_.Alignment()) & Qt::AlignHorizontal_Mask);
        edit_->document()->setDefaultTextOption(option);
    }
    if (concerns(property, {"Text", "SelStart", "SelLength"}) && !followingCaret_)
        showUserState();
}

void MultiLineTextBoxPeer::showUserState()
{
    const QString text = toDisplayText(box_.Text());
    // setPlainText fires textChanged, moves the cursor and clears the undo history, so it runs
    // only when the shown text really differs.
    if (edit_->toPlainText() != text)
        edit_->setPlainText(text);
    showCaret();
}

void MultiLineTextBoxPeer::showCaret()
{
    const std::string& text = box_.Text();
    const int start = toShownPosition(text, box_.SelStart());
    // The selection's end is SelStart + SelLength in the model's text; both ends are then mapped
    // into shown positions.
    const int end = toShownPosition(text, box_.SelStart() + box_.SelLength());
    QTextCursor cursor = edit_->textCursor();
    // An unchanged selection is left alone, so no cursor signal fires for nothing.
    if (cursor.selectionStart() == start && cursor.selectionEnd() == end)
        return;
    // Moving to start and then to end with KeepAnchor makes start the anchor and end the caret.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
}

} // namespace qtgui
