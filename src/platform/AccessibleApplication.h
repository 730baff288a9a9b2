#pragma once

#include "platform/AccessibleElement.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The accessibility tree of one running application, opened for one reading
// on one thread. Every call is a synchronous request to the application that
// waits a short time at most; an application that stops answering is asked
// nothing more, and every later call gives nothing.
class AccessibleApplication {
public:
    // The texts an element may carry.
    enum class Text {
        Title,        // its name
        Value,        // the contents of a text element, or a value as the element words it
        Description,  // its longer description
    };

    // Why a press was not performed. The numbers are what diagnostics show.
    enum class PressError {
        NoPressAction = 1,  // the element offers no press, click or activate action
        Refused = 2,        // the application reported that it did not perform it
        NoAnswer = 3,       // the application did not answer in time, or is gone
    };

    virtual ~AccessibleApplication() = default;

    // The application's own element, the root of its tree.
    virtual AccessibleElement root() const = 0;

    // The element's text of that kind; none when the element has no such text
    // (an element may have an empty one).
    virtual std::optional<QString> text(const AccessibleElement& element, Text kind) = 0;

    // The element's children in their order; empty when it has none or
    // cannot be asked.
    virtual QList<AccessibleElement> children(const AccessibleElement& element) = 0;

    // Performs what a click on the element does (its "press", "click" or
    // "activate" action, the first of these it offers). None on success.
    virtual std::optional<PressError> press(const AccessibleElement& element) = 0;
};

}  // namespace kelto
