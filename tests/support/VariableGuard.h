#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace kelto::test {

// Sets (or with no value unsets) one environment variable while it lives,
// and puts the former value back afterwards.
class VariableGuard {
public:
    VariableGuard(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_previous(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~VariableGuard() { set(m_previous); }
    VariableGuard(const VariableGuard&) = delete;
    VariableGuard& operator=(const VariableGuard&) = delete;

private:
    void set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char* m_name;
    std::optional<QByteArray> m_previous;
};

}  // namespace kelto::test
