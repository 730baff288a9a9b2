/*
 * Decides which verb a step stands for by comparing it with one table of rules. scriptVerb() takes
 * the parsed step's first word and its counts of words and numbers, and returns the verb of the
 * row where both the word and the counts fit. The counts are checked here, but what the arguments
 * mean is not.
 */
#include "model/harness/ScriptVerb.h"

#include "model/harness/ScriptStep.h"

#include <functional>

namespace kelto {

namespace {

struct VerbRule {
    const char16_t* word;
    ScriptVerb verb;
    std::function<bool(qsizetype words, qsizetype numbers)> fits;
};

bool always(qsizetype, qsizetype) { return true; }

// Checks only how many words after the verb read as numbers. Other words do not disturb it: "click
// 10 20 x" still fits numbers(2).
std::function<bool(qsizetype, qsizetype)> numbers(qsizetype count) {
    return [count](qsizetype, qsizetype n) { return n == count; };
}

// The count includes the verb itself, so words(2) asks for the verb and one argument.
std::function<bool(qsizetype, qsizetype)> words(qsizetype count) {
    return [count](qsizetype w, qsizetype) { return w == count; };
}

// Each word has a single row, so a step whose counts do not fit that row finds no other and stays
// unknown. "move" needs three words with one number among them: "move x 2" fits, "move 1 2" does
// not.
const VerbRule rules[] = {
    {u"open", ScriptVerb::Open, always},
    {u"close", ScriptVerb::Close, always},
    {u"hoveron", ScriptVerb::HoverOn, always},
    {u"hoveroff", ScriptVerb::HoverOff, always},
    {u"page", ScriptVerb::Page, numbers(1)},
    {u"wait", ScriptVerb::Wait, always},
    {u"click", ScriptVerb::Click, numbers(2)},
    {u"drag", ScriptVerb::Drag, numbers(4)},
    {u"edit", ScriptVerb::Edit, always},
    {u"toggle", ScriptVerb::Toggle, words(2)},
    {u"move", ScriptVerb::Move, [](qsizetype w, qsizetype n) { return w == 3 && n == 1; }},
    {u"resize", ScriptVerb::Resize, words(2)},
    {u"commit", ScriptVerb::Commit, always},
    {u"cancel", ScriptVerb::Cancel, always},
    {u"addpage", ScriptVerb::AddPage, always},
    {u"delpage", ScriptVerb::DelPage, always},
    {u"key", ScriptVerb::Key, [](qsizetype, qsizetype n) { return n >= 1; }},
    {u"press", ScriptVerb::Press, always},
    {u"hold", ScriptVerb::Hold, always},
    {u"to", ScriptVerb::To, always},
    {u"tocell", ScriptVerb::ToCell, numbers(2)},
    {u"by", ScriptVerb::By, numbers(2)},
    {u"release", ScriptVerb::Release, always},
    {u"tap", ScriptVerb::Tap, always},
    {u"note", ScriptVerb::Note, always},
    {u"expect", ScriptVerb::Expect, always},
};

}  // namespace

std::optional<ScriptVerb> scriptVerb(const ScriptStep& step) {
    // verb() takes the first word of the list and needs one to be there.
    if (step.words.isEmpty())
        return std::nullopt;
    for (const VerbRule& rule : rules) {
        if (step.verb() == QStringView(rule.word) && rule.fits(step.words.size(), step.numbers.size()))
            return rule.verb;
    }
    return std::nullopt;
}

}  // namespace kelto
