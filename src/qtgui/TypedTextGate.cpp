#include "qtgui/TypedTextGate.h"

#include <QLineEdit>
#include <QList>
#include <QValidator>
#include <utility>

#include "platform/Control.h"
#include "platform/Form.h"
#include "qtgui/QtText.h"
#include "qtgui/RefusalBox.h"
#include "runtime/Cp1252.h"

namespace qtgui {

namespace {

// Refuses a text holding characters outside Windows-1252, so the line undoes the edit itself, and
// keeps those characters for the refusal.
class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        refused_ = charactersOutsideCp1252(text);
        return refused_.isEmpty() ? Acceptable : Invalid;
    }

    QString takeRefused() { return std::exchange(refused_, {}); }

private:
    mutable QString refused_;
};

} // namespace

QString charactersOutsideCp1252(const QString& text)
{
    QList<char32_t> outside;
    for (const char32_t character : text.toUcs4()) {
        if (!runtime::cp1252ByteOf(character) && !outside.contains(character))
            outside.append(character);
    }
    return QString::fromUcs4(outside.constData(), outside.size());
}

std::string unstorableTextMessage(const QString& characters)
{
    return "'" + carriedText(characters) + "' cannot be stored - the book keeps only Windows-1252 characters";
}

bool acceptTypedText(platform::Control& box, const QString& typed)
{
    const QString outside = charactersOutsideCp1252(typed);
    if (outside.isEmpty())
        return true;
    showRefusal(box.form().services(), box.form().Caption(), unstorableTextMessage(outside));
    return false;
}

void gateTypedLine(QLineEdit& line, platform::Services& services, const std::string& title)
{
    auto* validator = new StorableTextValidator(&line);
    line.setValidator(validator);
    QObject::connect(&line, &QLineEdit::inputRejected, validator, [validator, &services, title] {
        const QString refused = validator->takeRefused();
        if (refused.isEmpty())
            return;
        // The line tells of a refusal before it undoes the edit: the box waits until it has.
        QMetaObject::invokeMethod(
            validator, [&services, title, refused] { showRefusal(services, title, unstorableTextMessage(refused)); },
            Qt::QueuedConnection);
    });
}

} // namespace qtgui
