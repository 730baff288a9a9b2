#pragma once

#include "platform/AccessibleTree.h"

#include <functional>
#include <memory>

namespace kelto {

// Applications' trees as a test builds them: elements with texts, children
// and, where a test gives one, a press action that runs the test's handler
// (which may change the tree, as opening a menu does). Presses are recorded.
// Thread-safe; a handler runs without the tree locked.
class FakeAccessibleTree : public AccessibleTree {
public:
    using Text = AccessibleApplication::Text;
    using PressError = AccessibleApplication::PressError;
    // None when the press was performed.
    using PressHandler = std::function<std::optional<PressError>()>;

    FakeAccessibleTree();

    std::unique_ptr<AccessibleApplication> application(qint64 processId) const override;

    // The root element of a new application running as `processId`.
    AccessibleElement addApplication(qint64 processId);
    // A new element at the end of `parent`'s children, with a title when one is given.
    AccessibleElement addChild(const AccessibleElement& parent, const std::optional<QString>& title = std::nullopt);
    void setText(const AccessibleElement& element, Text kind, const std::optional<QString>& text);
    // Takes the element, and so everything below it, out of its parent's children.
    void remove(const AccessibleElement& element);
    // Without a handler an element offers no press action.
    void setPressHandler(const AccessibleElement& element, PressHandler handler);

    // The elements pressed, in order.
    QList<AccessibleElement> presses() const;
    // How many opened trees have not been dropped yet.
    int openApplications() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace kelto
