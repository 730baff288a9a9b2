#pragma once

class QObject;

namespace kelto::test {

using TestFactory = QObject* (*)();

// Records a QtTest class under its name; the test executable's main runs the
// class named on its command line (CTest runs one class per test). A class
// that needs real windows asks for a virtual X server with `needsX11`.
bool registerTestClass(const char* name, TestFactory factory, bool needsX11 = false);

}  // namespace kelto::test

// Put at file scope, at the start of a line, after the class definition.
#define KELTO_TEST(Class)                                                      \
    static const bool keltoTestRegistered_##Class =                            \
        ::kelto::test::registerTestClass(#Class, []() -> QObject* { return new Class; });

// Like KELTO_TEST, for a class that needs real X11 windows: its process runs
// on a private Xvfb server through the xcb platform instead of offscreen.
#define KELTO_TEST_X11(Class)                                                  \
    static const bool keltoTestRegistered_##Class =                            \
        ::kelto::test::registerTestClass(#Class, []() -> QObject* { return new Class; }, true);
