#pragma once

#include <QByteArray>
#include <QTest>

#include <cstdio>

namespace kelto::test {

// Switches LC_NUMERIC to German (comma as the decimal separator) for one
// test, the way a German desktop session leaves it after Qt's
// setlocale(LC_ALL, ""). When the system has not generated that locale, it is
// built once with localedef into a temporary folder.
class GermanNumbers {
public:
    GermanNumbers();
    ~GermanNumbers();
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

    bool active() const { return m_active; }

private:
    static bool loadBuiltLocale();

    QByteArray m_previous;
    bool m_active = false;
};

}  // namespace kelto::test

// Skips the test without a German locale, and makes sure the locale really
// writes a comma, so the test shows the fault it is about.
#define REQUIRE_GERMAN_NUMBERS(german)                                                             \
    do {                                                                                           \
        if (!(german).active())                                                                    \
            QSKIP("no German locale: needs the Debian package locales (localedef and its sources)"); \
        char plain[16];                                                                            \
        std::snprintf(plain, sizeof plain, "%.1f", 3.5);                                           \
        QCOMPARE(QByteArray(plain), QByteArray("3,5"));                                            \
    } while (false)
