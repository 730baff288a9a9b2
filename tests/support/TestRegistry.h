#pragma once

class QObject;

namespace kelto::test {

using TestFactory = QObject* (*)();

// Records a QtTest class under its name; the test executable's main runs the
// class named on its command line (CTest runs one class per test).
bool registerTestClass(const char* name, TestFactory factory);

}  // namespace kelto::test

// Put at file scope, at the start of a line, after the class definition.
#define KELTO_TEST(Class)                                                      \
    static const bool keltoTestRegistered_##Class =                            \
        ::kelto::test::registerTestClass(#Class, []() -> QObject* { return new Class; });
