#include "qtgui/TypedTextGate.h"

#include <QList>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "qtgui/QtText.h"
#include "runtime/Cp1252.h"

namespace qtgui {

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
    return "'" + pathTextFromQString(characters) + "' cannot be stored - the book keeps only Windows-1252 characters";
}

bool acceptTypedText(platform::Control& box, const QString& typed)
{
    const QString outside = charactersOutsideCp1252(typed);
    if (outside.isEmpty())
        return true;
    platform::MessageBox refusal;
    refusal.text = unstorableTextMessage(outside);
    refusal.title = box.form().Caption();
    refusal.icon = platform::Icon::Critical;
    box.form().services().messageBox(refusal);
    return false;
}

} // namespace qtgui
