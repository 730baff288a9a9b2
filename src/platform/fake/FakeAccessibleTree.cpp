/*
 * Keeps made-up element trees in one State that the tree and the applications opened from it hold
 * through a shared_ptr, so an opened application still answers after the tree object is gone.
 * Elements are only handles; the node behind one is looked up by its path at each call, which is
 * why an edit made after opening shows in later reads. Building starts with addApplication(),
 * whose root then serves as the parent for addChild().
 */
#include "platform/fake/FakeAccessibleTree.h"

#include <QHash>

#include <array>
#include <mutex>

namespace kelto {

struct FakeAccessibleTree::State {
    struct Node {
        std::array<std::optional<QString>, 3> texts;  // by Text
        QList<AccessibleElement> children;
        std::optional<AccessibleElement> parent;
        PressHandler press;
    };

    // Not recursive: code that holds it must not call a function that locks it again.
    mutable std::mutex mutex;
    QHash<QString, Node> nodes;  // by path
    QHash<qint64, AccessibleElement> applications;
    QList<AccessibleElement> presses;
    int openApplications = 0;
    int nextId = 1;

    // Makes the handle only; the caller holds the mutex, which also guards nextId, and inserts the
    // node itself. The counter is shared by all applications, so the first two elements get
    // /fake/1 and /fake/2 whoever owns them.
    AccessibleElement add(const QString& owner) {
        return {owner, QStringLiteral("/fake/") + QString::number(nextId++)};
    }
};

namespace {

std::size_t indexOf(AccessibleApplication::Text kind) {
    return std::size_t(kind);
}

// One opened tree: reads go to the shared state at the time of the call.
class FakeAccessibleApplication : public AccessibleApplication {
public:
    FakeAccessibleApplication(std::shared_ptr<FakeAccessibleTree::State> state, AccessibleElement root)
        : m_state(std::move(state)), m_root(std::move(root)) {
        std::lock_guard lock(m_state->mutex);
        ++m_state->openApplications;
    }

    ~FakeAccessibleApplication() override {
        std::lock_guard lock(m_state->mutex);
        --m_state->openApplications;
    }

    AccessibleElement root() const override { return m_root; }

    std::optional<QString> text(const AccessibleElement& element, Text kind) override {
        std::lock_guard lock(m_state->mutex);
        const auto node = m_state->nodes.constFind(element.path);
        return node == m_state->nodes.constEnd() ? std::nullopt : node->texts.at(indexOf(kind));
    }

    QList<AccessibleElement> children(const AccessibleElement& element) override {
        std::lock_guard lock(m_state->mutex);
        // value() gives an empty node for an unknown path, so such an element has no children and
        // nothing is inserted.
        return m_state->nodes.value(element.path).children;
    }

    std::optional<PressError> press(const AccessibleElement& element) override {
        // Copied out under the lock and called after it is released: a handler that calls
        // addChild() would otherwise deadlock on the same mutex.
        FakeAccessibleTree::PressHandler handler;
        {
            std::lock_guard lock(m_state->mutex);
            handler = m_state->nodes.value(element.path).press;
            if (!handler)
                return PressError::NoPressAction;
            // Recorded before the handler runs, so a press whose handler returns an error is
            // listed too, while one without a handler is not.
            m_state->presses.append(element);
        }
        return handler();
    }

private:
    std::shared_ptr<FakeAccessibleTree::State> m_state;
    AccessibleElement m_root;
};

}  // namespace

FakeAccessibleTree::FakeAccessibleTree() : m_state(std::make_shared<State>()) {}

std::unique_ptr<AccessibleApplication> FakeAccessibleTree::application(qint64 processId) const {
    std::optional<AccessibleElement> root;
    {
        // This scope must end before the application is made below, since its constructor takes
        // the same mutex.
        std::lock_guard lock(m_state->mutex);
        if (m_state->applications.contains(processId))
            root = m_state->applications.value(processId);
    }
    if (!root)
        return nullptr;
    return std::make_unique<FakeAccessibleApplication>(m_state, *root);
}

AccessibleElement FakeAccessibleTree::addApplication(qint64 processId) {
    std::lock_guard lock(m_state->mutex);
    const AccessibleElement root = m_state->add(QStringLiteral(":fake.") + QString::number(processId));
    m_state->nodes.insert(root.path, {});
    m_state->applications.insert(processId, root);
    return root;
}

AccessibleElement FakeAccessibleTree::addChild(const AccessibleElement& parent, const std::optional<QString>& title) {
    std::lock_guard lock(m_state->mutex);
    const AccessibleElement child = m_state->add(parent.owner);
    State::Node node;
    node.parent = parent;
    node.texts[indexOf(Text::Title)] = title;
    m_state->nodes.insert(child.path, node);
    m_state->nodes[parent.path].children.append(child);
    return child;
}

void FakeAccessibleTree::setText(const AccessibleElement& element, Text kind, const std::optional<QString>& text) {
    std::lock_guard lock(m_state->mutex);
    m_state->nodes[element.path].texts[indexOf(kind)] = text;
}

void FakeAccessibleTree::remove(const AccessibleElement& element) {
    std::lock_guard lock(m_state->mutex);
    // Only the link from the parent is cut. The nodes stay in the hash, so a handle to a removed
    // element still answers text(). A root has no parent, and removing it changes nothing.
    const std::optional<AccessibleElement> parent = m_state->nodes.value(element.path).parent;
    if (parent)
        m_state->nodes[parent->path].children.removeAll(element);
}

void FakeAccessibleTree::setPressHandler(const AccessibleElement& element, PressHandler handler) {
    std::lock_guard lock(m_state->mutex);
    m_state->nodes[element.path].press = std::move(handler);
}

QList<AccessibleElement> FakeAccessibleTree::presses() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->presses;
}

int FakeAccessibleTree::openApplications() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->openApplications;
}

}  // namespace kelto
