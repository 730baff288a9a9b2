#pragma once

#include <optional>

namespace kelto {

struct ScriptStep;

// The verbs of a developer script. A step is a verb's only when its word
// and number counts fit; otherwise it is an unknown step.
enum class ScriptVerb {
    Open,
    Close,
    HoverOn,
    HoverOff,
    Page,
    Wait,
    Click,
    Drag,
    Edit,
    Toggle,
    Move,
    Resize,
    Commit,
    Cancel,
    AddPage,
    DelPage,
    Key,
    Press,
    Hold,
    To,
    ToCell,
    By,
    Release,
    Tap,
    Note,
    Expect,
};

// The verb of a step with at least one word; none for an unknown step.
std::optional<ScriptVerb> scriptVerb(const ScriptStep& step);

}  // namespace kelto
