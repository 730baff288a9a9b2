/*
 * Finds a weekly usage percentage by walking the accessibility tree of a running application.
 * weeklyPercent checks the permission, the process and the tree, then searches what is already
 * showing; only when that finds nothing does readThroughMenu press the account button, wait,
 * search again and press once more. Both searches and the hunt for the button use the same bounded
 * depth-first walk, and parse decides whether a text counts. The steps must stay in this order,
 * since the second search depends on the menu being open.
 */
#include "model/usage/GrokBotScreen.h"

#include "core/AppPaths.h"
#include "core/RecentLinesLog.h"
#include "core/Text.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/usage/GrokMenuSpacing.h"
#include "model/usage/UsageSources.h"
#include "platform/Accessibility.h"
#include "platform/AccessibleTree.h"
#include "platform/RunningApplications.h"
#include "platform/WindowFocus.h"

#include <QLocale>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

namespace kelto::GrokBotScreen {

namespace {

// Longer texts are paragraphs, not the short line that shows the usage.
constexpr qsizetype maxTextLength = 60;
// The opened menu is given this long to show its contents.
constexpr unsigned long menuSettleMs = 500;

// Compared with the whole label, upper and lower case included, so a button with a longer text is
// not recognised.
const QStringList accountMenuLabels{QStringLiteral("Kontomenü öffnen"), QStringLiteral("Open account menu")};

// Depth first, each element before its children, within the budget and the depth.
template <typename Found>
std::optional<Found> walk(AccessibleApplication& application, const AccessibleElement& element, int depth,
                          int& budget, const std::function<std::optional<Found>(const AccessibleElement&)>& visit) {
    // The element is charged before it is examined: a budget of 3 examines two elements and stops
    // at the third. Siblings still waiting after that each take one more, which drives the count
    // below zero, hence the test for zero or less.
    budget -= 1;
    if (budget <= 0)
        return std::nullopt;
    if (std::optional<Found> found = visit(element))
        return found;
    // Tested after the visit, so an element at maxDepth is still examined but its children are not
    // asked for.
    if (depth >= maxDepth)
        return std::nullopt;
    for (const AccessibleElement& child : application.children(element)) {
        if (std::optional<Found> found = walk(application, child, depth + 1, budget, visit))
            return found;
    }
    return std::nullopt;
}

// Each text is judged by itself: the usage words and the percentage must stand together in one
// title, value or description. A label in one element with its number in another gives nothing.
std::optional<double> ownPercent(AccessibleApplication& application, const AccessibleElement& element) {
    using Text = AccessibleApplication::Text;
    for (const Text kind : {Text::Title, Text::Value, Text::Description}) {
        if (const std::optional<QString> text = application.text(element, kind)) {
            if (const std::optional<double> percent = parse(*text))
                return percent;
        }
    }
    return std::nullopt;
}

bool speaksOfWeeklyUsage(const QString& text) {
    // Composed first, so a decomposed "ö" counts as the letter it shows.
    const QString lower = text.normalized(QString::NormalizationForm_C).toLower();
    return lower.contains(QStringLiteral("wöchentliche nutzung")) || lower.contains(QStringLiteral("weekly usage"));
}

// The number of a matched "37,5 %": its digits and separator, read with a
// decimal point. Digits of other scripts match but are no number here.
std::optional<double> numberIn(const QString& matched) {
    QString number;
    // Whole code points, so that a digit stored as two UTF-16 units is not split. Blanks and the
    // percent sign match neither branch and drop out: "37,5 %" becomes "37.5".
    for (const char32_t character : matched.toUcs4()) {
        if (character == U'.' || character == U',')
            number += u'.';
        else if (QChar::isNumber(character))
            number += QString::fromUcs4(&character, 1);
    }
    bool ok = false;
    // The C locale reads the point as the decimal sign whatever language the user has set.
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isAccountMenuButton(AccessibleApplication& application, const AccessibleElement& element) {
    const std::optional<QString> text = label(application, element);
    return text && accountMenuLabels.contains(*text);
}

// The percentage cut to a whole number, for the log.
QString wholePercentText(double percent) {
    return QString::number(std::trunc(percent), 'f', 0);
}

}  // namespace

// A missing permission is logged, while an application that is not running or gives no tree ends
// the reading silently. Only the first process is read, but readThroughMenu gets all the ids,
// because any of them may own the active window.
std::optional<double> weeklyPercent(const UsageSources& sources) {
    if (!sources.accessibility.isTrusted()) {
        note(QStringLiteral("Grok: keine Bedienungshilfen-Freigabe"), sources.clock);
        return std::nullopt;
    }
    const QList<qint64> processIds =
        sources.running.processIds(QString::fromLatin1(AgentAccountChecker::grokAppId));
    if (processIds.isEmpty())
        return std::nullopt;
    const std::unique_ptr<AccessibleApplication> application =
        sources.accessibleTree.application(processIds.constFirst());
    if (!application)
        return std::nullopt;
    // What the window already shows is tried first, as that needs no button press and uses up no
    // menu claim.
    int budget = walkBudget;
    if (const std::optional<double> percent = search(*application, application->root(), 0, budget))
        return percent;
    return readThroughMenu(*application, processIds, sources.windowFocus, sources.clock, sources.grokMenu);
}

std::optional<double> search(AccessibleApplication& application, const AccessibleElement& element, int depth,
                             int& budget) {
    return walk<double>(application, element, depth, budget,
                        [&](const AccessibleElement& candidate) { return ownPercent(application, candidate); });
}

std::optional<AccessibleElement> element(AccessibleApplication& application, const AccessibleElement& element,
                                         int depth, int& budget,
                                         const std::function<bool(const AccessibleElement&)>& test) {
    return walk<AccessibleElement>(application, element, depth, budget,
                                   [&](const AccessibleElement& candidate) -> std::optional<AccessibleElement> {
                                       // Turns the yes-or-no test into the form walk expects,
                                       // where a value ends the walk and none lets it go on.
                                       if (test(candidate))
                                           return candidate;
                                       return std::nullopt;
                                   });
}

std::optional<double> readThroughMenu(AccessibleApplication& application, const QList<qint64>& processIds,
                                      const WindowFocus& focus, const Clock& clock, GrokMenuSpacing& spacing) {
    // The user is working in the application: a menu opening under their
    // hands would disturb them.
    if (processIds.contains(focus.activeProcessId()))
        return std::nullopt;
    // Claimed after the focus check, so that stepping back for the user costs no claim, and before
    // the button is looked for, so that a missing button or a failed press also has to wait out
    // the spacing.
    if (!spacing.claim(clock))
        return std::nullopt;

    int budget = walkBudget;
    const std::optional<AccessibleElement> button =
        element(application, application.root(), 0, budget,
                [&](const AccessibleElement& candidate) { return isAccountMenuButton(application, candidate); });
    if (!button) {
        note(QStringLiteral("Grok: Kontomenü nicht gefunden"), clock);
        return std::nullopt;
    }
    if (const std::optional<AccessibleApplication::PressError> error = application.press(*button)) {
        note(QStringLiteral("Grok: Kontomenü klemmt (%1)").arg(int(*error)), clock);
        return std::nullopt;
    }
    // Blocks the calling thread for half a second; a search straight after the press could walk
    // the tree before the menu's contents are in it.
    QThread::msleep(menuSettleMs);

    // Looking for the button has used up part of the budget, so the second walk gets a full one.
    // It starts at the root again, as the menu need not lie below its button.
    budget = walkBudget;
    const std::optional<double> percent = search(application, application.root(), 0, budget);
    note(percent ? QStringLiteral("Grok: Woche ") + wholePercentText(*percent) + QStringLiteral(" %")
                 : QStringLiteral("Grok: Menü offen, aber keine Nutzung darin"),
         clock);
    // The button toggles the menu: a second press closes it. Should that
    // fail, the menu stays open; the reading holds all the same.
    application.press(*button);
    return percent;
}

std::optional<QString> label(AccessibleApplication& application, const AccessibleElement& element) {
    using Text = AccessibleApplication::Text;
    for (const Text kind : {Text::Description, Text::Title}) {
        const std::optional<QString> text = application.text(element, kind);
        if (text && !text->isEmpty())
            return text;
    }
    return std::nullopt;
}

std::optional<double> parse(const QString& text) {
    // Counted in visible characters: 59 are accepted, 60 are not.
    if (Text::graphemeCount(text) >= maxTextLength)
        return std::nullopt;
    if (!speaksOfWeeklyUsage(text))
        return std::nullopt;
    // Unicode classes, so that the no-break spaces of German number formats
    // count as blanks before the sign.
    static const QRegularExpression percentPattern(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*%"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    // The first percentage in the text wins: "Weekly usage: 12% of 100%" gives 12.
    const QRegularExpressionMatch match = percentPattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The full match still holds the blanks and the percent sign; numberIn leaves them out.
    return numberIn(match.captured(0));
}

void note(const QString& message, const Clock& clock) {
    RecentLinesLog::note(logPath(), message, clock.now());
}

QString logPath() {
    return AppPaths::cachesFolder() + QStringLiteral("/grok-usage.txt");
}

}  // namespace kelto::GrokBotScreen
