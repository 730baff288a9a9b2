/*
 * Checks how a hot key is stored, shown and translated between the key codes and modifier bits of
 * the Mac and those of Qt and X11. A combination holds a Mac key code, Mac modifier flags and the
 * text recorded for the key. The storage tests send it through JSON and the settings file, the
 * display tests through the installed language catalogue. The table tests look each key up from
 * both sides. Tests that need another language install it themselves, and cleanup removes it after
 * each row.
 */
#include "core/Defaults.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/RawDefaults.h"
#include "platform/HotKeyCombo.h"
#include "platform/MacKeyCodes.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSet>
#include <QTest>

#include <X11/keysym.h>

using namespace kelto;
using namespace kelto::MacKeyCodes;

namespace kelto {
// Readable failure messages for combinations.
char* toString(const HotKeyCombo& combo) {
    // QCOMPARE finds this overload through the namespace of its argument, so it has to stand in
    // kelto. It prints a combination as {40, 0x100000, "K"}.
    return QTest::toString(QString("{%1, 0x%2, \"%3\"}").arg(combo.keyCode).arg(combo.modifiers, 0, 16).arg(combo.key));
}
// The optional has its own overload, found through the namespace of the type it holds. QCOMPARE
// frees the returned text with delete[], so "none" is copied by qstrdup and not returned as a
// literal.
char* toString(const std::optional<HotKeyCombo>& combo) {
    return combo ? toString(*combo) : qstrdup("none");
}
}  // namespace kelto

namespace {

// This bit and the next lie outside ModifierFlags. The tests mix them in to show that storage
// keeps foreign bits while display and conversion ignore them.
constexpr quint64 CapsLockFlag = 0x10000;
constexpr quint64 NumericPadFlag = 0x200000;


QString comboSettingsPath(const test::TestHome& home) { return home.configHome() + "/kelto/defaults.json"; }

}  // namespace

class HotKeyComboTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:
    // Each test starts with no catalogue: the German source texts.
    void cleanup() { m_language.remove(); }

    // The stored form is the one the Mac program writes: the example of a
    // command-shift-space combination, member for member.
    void storesTheThreeMembersAsJsonData() {
        test::TestHome home;
        {
            // The writing object lives in its own scope and is gone before the file is opened
            // again, so the values checked below come from disk and not from memory.
            Defaults defaults(comboSettingsPath(home), test::plainCommandLine);
            HotKeyCombo::save(defaults, HotKeyCombo{Space, CommandFlag | ShiftFlag, QStringLiteral("Leertaste")});
            // Without a successful flush the second object could find no file to read.
            QVERIFY(defaults.flush());
        }
        Defaults reread(comboSettingsPath(home), test::plainCommandLine);
        const std::optional<QByteArray> data = RawDefaults(reread).data(QStringLiteral("notchHotKey"));
        QVERIFY(data);
        const QJsonObject stored = QJsonDocument::fromJson(*data).object();
        // Comparing objects leaves the order of the members open. The modifiers are 1048576 for
        // command plus 131072 for shift, which makes 1179648, and 49 is the code of Space.
        QCOMPARE(stored, (QJsonObject{{"keyCode", 49}, {"modifiers", 1179648}, {"key", "Leertaste"}}));
        QCOMPARE(HotKeyCombo::load(reread), (HotKeyCombo{49, 1179648, QStringLiteral("Leertaste")}));
    }

    void jsonRoundTrip_data() {
        QTest::addColumn<HotKeyCombo>("combo");
        QTest::newRow("all modifiers") << HotKeyCombo{40, ModifierFlags, "K"};
        QTest::newRow("no modifiers") << HotKeyCombo{96, 0, "?"};
        // Storage must not mask the flags: bits that mean nothing to the display come back as they
        // were.
        QTest::newRow("other flag bits kept") << HotKeyCombo{0, CommandFlag | CapsLockFlag | NumericPadFlag, "A"};
        // 0xffffffff is 4294967295, the largest value of the unsigned code. Passed through a
        // signed 32-bit number it would come back negative and be refused.
        QTest::newRow("largest key code") << HotKeyCombo{0xffffffffu, 0, "X"};
        // A backslash, a quotation mark and characters beyond ASCII must survive the escaping and
        // the UTF-8 form.
        QTest::newRow("text needing escapes") << HotKeyCombo{42, OptionFlag, "\\\"Ä/⌫"};
        QTest::newRow("empty text") << HotKeyCombo{50, ControlFlag, ""};
    }
    void jsonRoundTrip() {
        QFETCH(HotKeyCombo, combo);
        QCOMPARE(HotKeyCombo::fromJson(combo.toJson()), combo);
    }

    // Reading is all or nothing: if one of the three members is missing, has the wrong type or is
    // out of range, there is no combination at all. Unknown members, blanks and the order of the
    // members do not matter.
    void fromJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<HotKeyCombo>>("expected");
        const std::optional<HotKeyCombo> none;
        const std::optional<HotKeyCombo> commandK = HotKeyCombo{40, CommandFlag, "K"};
        QTest::newRow("written order") << QByteArray(R"({"keyCode":40,"modifiers":1048576,"key":"K"})") << commandK;
        QTest::newRow("any order, blanks")
            << QByteArray(R"( { "key" : "K", "modifiers" : 1048576, "keyCode" : 40 } )") << commandK;
        QTest::newRow("extra member ignored")
            << QByteArray(R"({"keyCode":40,"modifiers":1048576,"key":"K","v":2})") << commandK;
        // JSON has one kind of number, so 40.0 is the whole number 40 and is taken, while 40.5
        // further down is refused.
        QTest::newRow("whole number written as fraction")
            << QByteArray(R"({"keyCode":40.0,"modifiers":1048576,"key":"K"})") << commandK;
        QTest::newRow("not JSON") << QByteArray("⌘K") << none;
        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("cut short") << QByteArray(R"({"keyCode":40,"modifiers":1048576,"key":"K")") << none;
        // The object before the x is complete, but the data as a whole is not valid JSON.
        QTest::newRow("trailing text") << QByteArray(R"({"keyCode":40,"modifiers":1048576,"key":"K"}x)") << none;
        QTest::newRow("array") << QByteArray(R"([40,1048576,"K"])") << none;
        QTest::newRow("string") << QByteArray(R"("K")") << none;
        QTest::newRow("without key") << QByteArray(R"({"keyCode":40,"modifiers":1048576})") << none;
        QTest::newRow("without keyCode") << QByteArray(R"({"modifiers":1048576,"key":"K"})") << none;
        QTest::newRow("without modifiers") << QByteArray(R"({"keyCode":40,"key":"K"})") << none;
        QTest::newRow("key is a number") << QByteArray(R"({"keyCode":40,"modifiers":0,"key":7})") << none;
        QTest::newRow("key is null") << QByteArray(R"({"keyCode":40,"modifiers":0,"key":null})") << none;
        QTest::newRow("keyCode is text") << QByteArray(R"({"keyCode":"40","modifiers":0,"key":"K"})") << none;
        QTest::newRow("keyCode fraction") << QByteArray(R"({"keyCode":40.5,"modifiers":0,"key":"K"})") << none;
        QTest::newRow("keyCode negative") << QByteArray(R"({"keyCode":-1,"modifiers":0,"key":"K"})") << none;
        // 4294967296 is 2 to the power of 32, one more than the largest code that the round trip
        // accepts. Cut to 32 bits it would silently become key code 0.
        QTest::newRow("keyCode beyond 32 bits")
            << QByteArray(R"({"keyCode":4294967296,"modifiers":0,"key":"K"})") << none;
        QTest::newRow("modifiers negative") << QByteArray(R"({"keyCode":40,"modifiers":-1,"key":"K"})") << none;
        // A truth value must not pass for the number 1.
        QTest::newRow("modifiers bool") << QByteArray(R"({"keyCode":40,"modifiers":true,"key":"K"})") << none;
        // Valid as a JSON number but far beyond 64 bits, so the range has to be checked before the
        // conversion.
        QTest::newRow("modifiers huge") << QByteArray(R"({"keyCode":40,"modifiers":1e300,"key":"K"})") << none;
    }
    void fromJson() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<HotKeyCombo>, expected);
        QCOMPARE(HotKeyCombo::fromJson(json), expected);
    }

    // Only data is a stored combination; what cannot be read is left alone.
    void loadFromSettings_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<std::optional<HotKeyCombo>>("expected");
        QTest::newRow("nothing") << QVariant() << std::optional<HotKeyCombo>();
        // 393216 is 131072 for shift plus 262144 for control.
        QTest::newRow("data") << QVariant(QByteArray(R"({"key":"J","keyCode":38,"modifiers":393216})"))
                              << std::optional<HotKeyCombo>(HotKeyCombo{38, ShiftFlag | ControlFlag, "J"});
        // The text is the same as in the row above; the type alone, a string in place of bytes,
        // makes the difference.
        QTest::newRow("JSON as text, not data")
            << QVariant(QString(R"({"key":"J","keyCode":38,"modifiers":393216})")) << std::optional<HotKeyCombo>();
        QTest::newRow("unreadable data") << QVariant(QByteArray("{\"key\":\"J\"}")) << std::optional<HotKeyCombo>();
        QTest::newRow("dictionary") << QVariant(QVariantMap{{"key", "J"}, {"keyCode", 38}, {"modifiers", 0}})
                                    << std::optional<HotKeyCombo>();
    }
    void loadFromSettings() {
        QFETCH(QVariant, stored);
        QFETCH(std::optional<HotKeyCombo>, expected);
        test::TestHome home;
        Defaults defaults(comboSettingsPath(home), test::plainCommandLine);
        // The invalid variant of the first row means that the key is absent, so nothing is written
        // for it.
        if (stored.isValid())
            QVERIFY(RawDefaults(defaults).set(NotchSettings::hotKey.name(), stored));
        QCOMPARE(HotKeyCombo::load(defaults), expected);
        // Read after load: a value that load refuses must still be in the settings unchanged,
        // neither removed nor rewritten.
        QCOMPARE(RawDefaults(defaults).storedValue(NotchSettings::hotKey.name()), stored);
    }

    void savingNoneRemovesTheStoredCombination() {
        test::TestHome home;
        Defaults defaults(comboSettingsPath(home), test::plainCommandLine);
        HotKeyCombo::save(defaults, HotKeyCombo{40, CommandFlag, "K"});
        // Shows that there is something to remove, without which the checks below would prove
        // nothing.
        QVERIFY(HotKeyCombo::load(defaults));
        HotKeyCombo::save(defaults, std::nullopt);
        // The key itself must be gone, not merely hold an empty value.
        QVERIFY(!RawDefaults(defaults).contains(NotchSettings::hotKey.name()));
        QCOMPARE(HotKeyCombo::load(defaults), std::optional<HotKeyCombo>());
    }

    // Written as the desktop writes combinations, with the names of the
    // interface language (the German source texts here): the modifiers in
    // the fixed order Ctrl, Alt, Shift, Super, then the key.
    void display_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint64>("modifiers");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The flags are given in another order than they are shown. They are bits of one number,
        // so the order in the result comes from the display code.
        QTest::newRow("all four in fixed order") << quint32(40) << (CommandFlag | ShiftFlag | OptionFlag | ControlFlag)
                                                 << "K" << "Strg+Alt+Umschalt+Super+K";
        QTest::newRow("control before option") << quint32(7) << (OptionFlag | ControlFlag) << "X" << "Strg+Alt+X";
        // Unlike the symbols for return, tab, delete and escape below, an arrow is shown as the
        // symbol itself.
        QTest::newRow("option before command") << LeftArrow << (CommandFlag | OptionFlag) << "←" << "Alt+Super+←";
        QTest::newRow("other bits show nothing") << quint32(18) << (CommandFlag | CapsLockFlag | NumericPadFlag)
                                                 << "1" << "Super+1";
        QTest::newRow("no modifiers") << quint32(3) << quint64(0) << "F" << "F";
        QTest::newRow("key text as stored") << quint32(0) << ControlFlag << "Q" << "Strg+Q";
        // Keys stored as a symbol, or as the space bar's word of the language
        // they were recorded in, are named by their words now.
        QTest::newRow("return") << Return << ControlFlag << "↩" << "Strg+Eingabe";
        QTest::newRow("tab") << Tab << OptionFlag << "⇥" << "Alt+Tab";
        QTest::newRow("delete") << Delete << ShiftFlag << "⌫" << "Umschalt+Rücktaste";
        QTest::newRow("escape") << Escape << CommandFlag << "⎋" << "Super+Esc";
        QTest::newRow("space recorded in English") << Space << (CommandFlag | ShiftFlag) << "Space"
                                                   << "Umschalt+Super+Leertaste";
    }
    void display() {
        QFETCH(quint32, keyCode);
        QFETCH(quint64, modifiers);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The extra parentheses keep the macro from taking the commas inside the braces for
        // separators of its own arguments.
        QCOMPARE((HotKeyCombo{keyCode, modifiers, key}.display()), expected);
    }

    // The names follow the interface language at the moment they are shown.
    void displayIsWrittenInTheInterfaceLanguage_data() {
        // Return is recorded as a symbol and the modifiers as bits, so the same two combinations
        // can be shown in each language. French keeps Ctrl but has its own words for shift and
        // return.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("controlAltK");
        QTest::addColumn<QString>("shiftReturn");
        QTest::newRow("English") << "en" << "Ctrl+Alt+K" << "Shift+Return";
        QTest::newRow("German") << "de" << "Strg+Alt+K" << "Umschalt+Eingabe";
        QTest::newRow("French") << "fr" << "Ctrl+Alt+K" << "Maj+Entrée";
    }
    void displayIsWrittenInTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, controlAltK);
        QFETCH(QString, shiftReturn);
        // install returns the language it settled on. Checking it first makes a missing catalogue
        // fail here and not as a puzzling difference between texts.
        QCOMPARE(m_language.install({language}), language);
        QCOMPARE((HotKeyCombo{40, ControlFlag | OptionFlag, "K"}.display()), controlAltK);
        QCOMPARE((HotKeyCombo{Return, ShiftFlag, "↩"}.display()), shiftReturn);
    }

    void nameForKeyCode_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("expected");
        // For return, tab, delete and escape the typed character is a control character that
        // nobody could read, so the key code decides and gives a symbol.
        QTest::newRow("return") << Return << "\r" << "↩";
        QTest::newRow("tab") << Tab << "\t" << "⇥";
        QTest::newRow("delete") << Delete << "\x7f" << "⌫";
        QTest::newRow("escape") << Escape << "\x1b" << "⎋";
        // Arrow keys type nothing; their symbol must come from the code alone.
        QTest::newRow("left") << LeftArrow << "" << "←";
        QTest::newRow("right") << RightArrow << "" << "→";
        QTest::newRow("down") << DownArrow << "" << "↓";
        QTest::newRow("up") << UpArrow << "" << "↑";
        QTest::newRow("letter in upper case") << quint32(40) << "k" << "K";
        // Upper case can be longer than the original: one character goes in and two come out, so
        // the name must not be cut to a single character.
        QTest::newRow("upper case may grow") << quint32(27) << "ß" << "SS";
        QTest::newRow("digit") << quint32(18) << "1" << "1";
        // With neither a symbol for the code nor a character to show, the name is a question mark.
        QTest::newRow("no characters") << quint32(96) << "" << "?";
    }
    void nameForKeyCode() {
        QFETCH(quint32, keyCode);
        QFETCH(QString, characters);
        QFETCH(QString, expected);
        QCOMPARE(HotKeyCombo::name(keyCode, characters), expected);
    }

    // The space bar's word follows the interface language at the moment of
    // recording; the English catalogue must carry it.
    void spaceBarIsNamedInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "en" << "Space";
        QTest::newRow("German") << "de" << "Leertaste";
    }
    void spaceBarIsNamedInTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(m_language.install({language}), language);
        // The typed blank would be invisible as a name, so the word comes from the catalogue
        // installed one line above.
        QCOMPARE(HotKeyCombo::name(Space, QStringLiteral(" ")), expected);
    }

    // Qt reports the text with its modifiers applied (Ctrl+K types a control
    // character, shift an upper-case letter); the name ignores them.
    void nameForKeyEvent_data() {
        // A key in the table is named from the table whatever the event's text says. For a key
        // outside it the text is used, provided it can be shown.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Control turns K, the eleventh letter, into the character 0x0b. The name still has to be
        // K, so it cannot be taken from the text.
        QTest::newRow("control-shift-K") << int(Qt::Key_K) << (Qt::ControlModifier | Qt::ShiftModifier) << "\x0b"
                                         << "K";
        // The event brings no text at all, yet the key's unmodified character gives the name.
        QTest::newRow("meta-period") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::MetaModifier) << ""
                                     << ".";
        QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::MetaModifier) << "\r" << "↩";
        // F5 is in the table but has no character, so it ends at the question mark like a key
        // without text.
        QTest::newRow("function key") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::AltModifier) << "" << "?";
        // The letter is not in the table, so the event's own text is used and put in upper case.
        QTest::newRow("key outside the table") << int(Qt::Key_Adiaeresis)
                                               << Qt::KeyboardModifiers(Qt::ControlModifier) << "ä" << "Ä";
        // Neither source helps here: the key is unknown and the text is a control character, which
        // must not become a name.
        QTest::newRow("outside, control character only")
            << int(Qt::Key_unknown) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x01" << "?";
    }
    void nameForKeyEvent() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCOMPARE(HotKeyCombo::name(event), expected);
    }

    void modifierForms_data() {
        // Each row gives one set of modifiers in four forms. The table is read in both directions,
        // so the x11 and qt columns serve as expected values and as input.
        QTest::addColumn<quint64>("flags");
        QTest::addColumn<quint32>("carbon");
        QTest::addColumn<quint16>("x11");
        QTest::addColumn<Qt::KeyboardModifiers>("qt");
        QTest::newRow("none") << quint64(0) << quint32(0) << quint16(0) << Qt::KeyboardModifiers();
        QTest::newRow("command") << CommandFlag << quint32(0x100) << quint16(0x40)
                                 << Qt::KeyboardModifiers(Qt::MetaModifier);
        QTest::newRow("shift") << ShiftFlag << quint32(0x200) << quint16(0x01)
                               << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("option") << OptionFlag << quint32(0x800) << quint16(0x08)
                                << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("control") << ControlFlag << quint32(0x1000) << quint16(0x04)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
        // The combined values are the sums of the single rows: 0x100 + 0x200 + 0x800 + 0x1000 =
        // 0x1b00 and 0x40 + 0x01 + 0x08 + 0x04 = 0x4d.
        QTest::newRow("all") << ModifierFlags << quint32(0x1b00) << quint16(0x4d)
                             << (Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
        // Of the five bits two count: command and shift give 0x100 + 0x200 = 0x300 and 0x40 + 0x01
        // = 0x41.
        QTest::newRow("caps lock and other bits ignored")
            << (CommandFlag | ShiftFlag | CapsLockFlag | NumericPadFlag | 0x800000) << quint32(0x300)
            << quint16(0x41) << (Qt::MetaModifier | Qt::ShiftModifier);
    }
    void modifierForms() {
        QFETCH(quint64, flags);
        QFETCH(quint32, carbon);
        QFETCH(quint16, x11);
        QFETCH(Qt::KeyboardModifiers, qt);
        QCOMPARE((HotKeyCombo{0, flags, "K"}.carbonModifiers()), carbon);
        QCOMPARE(xModifiers(flags), x11);
        QCOMPARE(qtModifiers(flags), qt);
        // The way back cannot restore bits that were dropped on the way out, so the flags are
        // masked before they are compared.
        QCOMPARE(fromXModifiers(x11), flags & ModifierFlags);
        // Qt adds KeypadModifier for keys of the number pad. It must not turn into a Mac flag or
        // disturb the others.
        QCOMPARE(fromQtModifiers(qt | Qt::KeypadModifier), flags & ModifierFlags);
    }

    // Known facts of the three keyboards, from each side of the table.
    void keyTable_data() {
        // An empty character column means that the key has no unmodified character; Space counts
        // among these too.
        QTest::addColumn<quint32>("macKeyCode");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<QString>("character");
        QTest::newRow("A") << quint32(0) << int(Qt::Key_A) << quint32(XK_a) << "a";
        QTest::newRow("K") << quint32(40) << int(Qt::Key_K) << quint32(XK_k) << "k";
        QTest::newRow("M") << quint32(46) << int(Qt::Key_M) << quint32(XK_m) << "m";
        QTest::newRow("5 (before 6 in key codes)") << quint32(23) << int(Qt::Key_5) << quint32(XK_5) << "5";
        QTest::newRow("0") << quint32(29) << int(Qt::Key_0) << quint32(XK_0) << "0";
        QTest::newRow("grave") << quint32(50) << int(Qt::Key_QuoteLeft) << quint32(XK_grave) << "`";
        QTest::newRow("right bracket") << quint32(30) << int(Qt::Key_BracketRight) << quint32(XK_bracketright)
                                       << "]";
        QTest::newRow("apostrophe") << quint32(39) << int(Qt::Key_Apostrophe) << quint32(XK_apostrophe) << "'";
        QTest::newRow("space") << Space << int(Qt::Key_Space) << quint32(XK_space) << "";
        // The Mac's Delete is the key that erases backwards, so its partners are Backspace in Qt
        // and X11 and not the keys called Delete there.
        QTest::newRow("delete is backspace") << Delete << int(Qt::Key_Backspace) << quint32(XK_BackSpace) << "";
        QTest::newRow("return") << Return << int(Qt::Key_Return) << quint32(XK_Return) << "";
        QTest::newRow("up") << UpArrow << int(Qt::Key_Up) << quint32(XK_Up) << "";
        // The codes of the function keys follow no sequence: F1 is 122, F4 is 118 and F17 is 64.
        // They cannot be computed from one another.
        QTest::newRow("F1") << quint32(122) << int(Qt::Key_F1) << quint32(XK_F1) << "";
        QTest::newRow("F4") << quint32(118) << int(Qt::Key_F4) << quint32(XK_F4) << "";
        QTest::newRow("F17") << quint32(64) << int(Qt::Key_F17) << quint32(XK_F17) << "";
        QTest::newRow("F20") << quint32(90) << int(Qt::Key_F20) << quint32(XK_F20) << "";
    }
    void keyTable() {
        QFETCH(quint32, macKeyCode);
        QFETCH(int, qtKey);
        QFETCH(quint32, keysym);
        QFETCH(QString, character);
        // The first two lookups start from the Mac code, the next two lead back to it, so an entry
        // that works in one direction alone fails.
        QCOMPARE(MacKeyCodes::qtKey(macKeyCode), std::optional(Qt::Key(qtKey)));
        QCOMPARE(MacKeyCodes::keysym(macKeyCode), std::optional(keysym));
        QCOMPARE(fromQtKey(qtKey), std::optional(macKeyCode));
        QCOMPARE(fromKeysym(keysym), std::optional(macKeyCode));
        // No character is turned into an empty string here, to match the empty column.
        const std::optional<QChar> unmodified = unmodifiedCharacter(macKeyCode);
        QCOMPARE(unmodified ? QString(*unmodified) : QString(), character);
    }

    // A key listed twice would map one way and not back.
    void keyTableHasEachKeyOnce() {
        // Each column is checked with a set of its own, because each serves as the search key of a
        // lookup. The count at the end is 76 entries, so adding or dropping a key means changing
        // that sum as well.
        QSet<quint32> macKeyCodes;
        QSet<int> qtKeys;
        QSet<quint32> keysyms;
        for (const Entry& entry : entries()) {
            // Each value is looked up before it is inserted below, or the entry would collide with
            // itself. The message gives the Mac code in all three checks, as it points to the
            // entry.
            QVERIFY2(!macKeyCodes.contains(entry.macKeyCode), qPrintable(QString::number(entry.macKeyCode)));
            QVERIFY2(!qtKeys.contains(entry.qtKey), qPrintable(QString::number(entry.macKeyCode)));
            QVERIFY2(!keysyms.contains(entry.keysym), qPrintable(QString::number(entry.macKeyCode)));
            macKeyCodes << entry.macKeyCode;
            qtKeys << entry.qtKey;
            keysyms << entry.keysym;
        }
        // 26 letters, 10 digits, 11 punctuation keys, 9 named keys, F1–F20.
        QCOMPARE(entries().size(), std::size_t(26 + 10 + 11 + 9 + 20));
    }

    void keysOutsideTheTable_data() {
        // The three values of a row need not belong to the same key; a row just bundles one miss
        // for each of the lookups.
        QTest::addColumn<quint32>("macKeyCode");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("qtKey");
        // The keypad's 5 has another keysym than the 5 of the digit row, and the exclamation mark
        // is a shifted character, not a key of its own in the table.
        QTest::newRow("ISO section key, keypad 5, exclamation mark") << quint32(10) << quint32(XK_KP_5) << int(Qt::Key_Exclam);
        // Shift and Meta are modifiers and have no entry, so neither can be the main key of a
        // combination.
        QTest::newRow("beyond every code") << quint32(500) << quint32(XK_Shift_L) << int(Qt::Key_Meta);
    }
    void keysOutsideTheTable() {
        QFETCH(quint32, macKeyCode);
        QFETCH(quint32, keysym);
        QFETCH(int, qtKey);
        // A miss has to be an empty optional and not 0, since 0 is the valid code of the key A.
        QCOMPARE(MacKeyCodes::keysym(macKeyCode), std::optional<quint32>());
        QCOMPARE(MacKeyCodes::qtKey(macKeyCode), std::optional<Qt::Key>());
        QCOMPARE(fromKeysym(keysym), std::optional<quint32>());
        QCOMPARE(fromQtKey(qtKey), std::optional<quint32>());
    }

    // With shift held a letter's keysym is the upper-case one.
    void upperCaseLetterKeysymNamesTheSameKey() {
        // The table answers with lower-case keysyms, XK_k for code 40, so the lookup has to accept
        // both cases. Otherwise a letter would go unrecognized while shift is held.
        QCOMPARE(fromKeysym(XK_K), std::optional<quint32>(40));
        QCOMPARE(fromKeysym(XK_A), std::optional<quint32>(0));
        QCOMPARE(fromKeysym(XK_Z), std::optional<quint32>(6));
    }
};

KELTO_TEST(HotKeyComboTest)
#include "HotKeyComboTest.moc"
