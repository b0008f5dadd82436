/*
 * Checks the Qt widget layer's conversions between the book's data and Qt. It covers caret
 * positions in multi-line text where CR LF shows as one break, and the Windows-1252 check on typed
 * text with its refusal message. It also covers key, modifier and mouse-button codes, colour
 * numbers resolved against a palette, and font names mapped to installed faces. Each test calls
 * the conversion functions directly; the font test first starts the shared Qt application and
 * installs the font substitutes.
 */
#include <QFontInfo>
#include <QPalette>
#include <gtest/gtest.h>

#include "QtTestApplication.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "qtgui/QtText.h"
#include "qtgui/TypedTextGate.h"
#include "qtgui/WidgetColours.h"
#include "qtgui/WidgetFonts.h"
#include "qtgui/WidgetKeys.h"
#include "qtgui/WidgetText.h"

namespace {

TEST(WidgetConversions, MultiLinePositionsCountEachLineBreakOnceOnTheScreen)
{
    struct Case {
        std::string text;
        int modelPosition;
        int shownPosition;
    };
    // Each CR LF pair counts as one shown position, so "ab\r\ncd" at model 4 is shown at 3 and at
    // model 6 at 5. A lone CR or LF counts as itself ("a\rb\nc" keeps 4). A position past the end
    // is clamped ("abc" at 9 gives 3).
    const Case cases[] = {
        {"abc", 2, 2},           {"ab\r\ncd", 2, 2}, {"ab\r\ncd", 4, 3}, {"ab\r\ncd", 6, 5},
        {"a\rb\nc", 4, 4},       {"\r\n\r\n", 4, 2}, {"abc", 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.modelPosition));
        EXPECT_EQ(qtgui::toShownPosition(c.text, c.modelPosition), c.shownPosition);
        // Going back from the shown position gives the model position, clamped to the text's
        // length as the forward case is, so "abc" at 9 maps to 3 and back to 3.
        EXPECT_EQ(qtgui::toModelPosition(c.text, c.shownPosition), std::min<int>(c.modelPosition, c.text.size()));
    }
    // Each bare LF from the widget becomes CR LF, and the other characters pass through unchanged.
    EXPECT_EQ(qtgui::fromMultiLineText(QStringLiteral("one\ntwo\xe9")), "one\r\ntwo\xe9");
}

// A typed text the book cannot store is named by the characters it lacks, each once, shown as typed.
TEST(WidgetConversions, TypedCharactersOutsideWindows1252AreNamedOnce)
{
    const QString memo = QStringLiteral("Caf\u00e9 lunch \u2013 \u0141\u00f3d\u017a \u0141");
    // The memo holds e acute, an en dash, o acute, z acute and L stroke twice. Only L stroke and z
    // acute fall outside, and they come back in the order first seen, the repeated L stroke named
    // once.
    const QString outside = qtgui::charactersOutsideCp1252(memo);
    EXPECT_EQ(outside, QStringLiteral("\u0141\u017a")) << "the e acute, o acute and dash are Windows-1252";
    EXPECT_EQ(qtgui::toQString(qtgui::unstorableTextMessage(outside)),
              QStringLiteral("'\u0141\u017a' cannot be stored - the book keeps only Windows-1252 characters"));
    EXPECT_TRUE(qtgui::charactersOutsideCp1252(QStringLiteral("Caf\u00e9 \u20ac5")).isEmpty());
    // A character beyond the basic plane, held in the QString as a surrogate pair, is named as one
    // whole character.
    EXPECT_EQ(qtgui::charactersOutsideCp1252(QString::fromUcs4(U"a\U0001F600b")), QString::fromUcs4(U"\U0001F600"));
}

// The characters a refusal names are text, not a name of the working folder: U+FFFD pasted into a
// box is named as itself where entries there show as it too.
TEST(WidgetConversions, ARefusalNamesTheTypedCharactersWhateverTheWorkingFolderHolds)
{
    const TempFolder folder;
    // These files have names made of a single byte each, so the working folder holds entries that
    // show much as the refused character does.
    for (const char* shownAlike : {"\xE9", "\xE8"})
        writeBytes(folder / shownAlike, "");
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    std::string message;
    // Wrapping the call in EXPECT_NO_THROW records a throw as a failure instead of leaving the
    // test before the next line restores the working folder.
    EXPECT_NO_THROW(message = qtgui::unstorableTextMessage(QString(QChar::ReplacementCharacter)));
    std::filesystem::current_path(working);
    EXPECT_EQ(qtgui::toQString(message),
              QStringLiteral("'\ufffd' cannot be stored - the book keeps only Windows-1252 characters"));
}

TEST(WidgetConversions, KeysAndMouseButtonsTakeThePlatformsNumbers)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},       {Qt::Key_Z, Qt::ShiftModifier, 90},   {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101},  {Qt::Key_F1, Qt::NoModifier, 112},    {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Delete, Qt::NoModifier, 46},  {Qt::Key_Down, Qt::NoModifier, 40},   {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, Qt::NoModifier, 0},     {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(qtgui::toKeyCode(c.qtKey, c.modifiers), c.code);
    }
    // As these cases show, Shift and Alt together give 5, Control gives 2 and KeypadModifier adds
    // nothing.
    EXPECT_EQ(qtgui::toShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(qtgui::toShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
    EXPECT_EQ(qtgui::toMouseButtons(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(qtgui::toMouseButtons(Qt::RightButton), 2);
}

TEST(WidgetConversions, ColoursAreBlueGreenRedOrTheThemesSystemColours)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(7, 8, 9));
    // Plain colours are read low byte first: 0x00C08040 gives red 0x40, green 0x80 and blue 0xC0.
    EXPECT_EQ(qtgui::toQColor(0x00C08040, palette), QColor(0x40, 0x80, 0xC0));
    // A number with the top bit set is a system colour taken from the palette's Active group:
    // 0x80000005 gives Base, 0x80000012 ButtonText and 0x8000000D Highlight.
    EXPECT_EQ(qtgui::toQColor(0x80000005, palette), QColor(1, 2, 3));
    EXPECT_EQ(qtgui::toQColor(0x80000012, palette), QColor(4, 5, 6));
    EXPECT_EQ(qtgui::toQColor(0x8000000D, palette), QColor(7, 8, 9));
    EXPECT_FALSE(qtgui::isSystemColour(0x00FFFFFF));
}

TEST(WidgetConversions, TheSystemsFontNamesFindAnInstalledFace)
{
    // The Qt application has to exist before fonts are built or a QFontInfo is asked for.
    qtTestApplication();
    qtgui::installFontSubstitutes();
    for (const char* name : {"ARIAL", "MS Sans Serif", "Courier New"}) {
        SCOPED_TRACE(name);
        platform::Font font;
        font.name = name;
        font.size = 10;
        font.bold = true;
        const QFont shown = qtgui::toQFont(font);
        EXPECT_TRUE(shown.bold());
        EXPECT_DOUBLE_EQ(shown.pointSizeF(), 10);
        // Each name, whatever its case, must have substitutes registered after
        // installFontSubstitutes.
        EXPECT_FALSE(QFont::substitutes(QString::fromLatin1(name)).isEmpty());
    }
    const QString arial = QFontInfo(qtgui::toQFont(platform::Font{"ARIAL", 10, false, false, false})).family();
    // QFontInfo reports the face actually matched, so this checks that Arial resolves to a face
    // this system has.
    EXPECT_TRUE(arial == QStringLiteral("Liberation Sans") || arial == QStringLiteral("DejaVu Sans")) << arial.toStdString();
}

} // namespace
