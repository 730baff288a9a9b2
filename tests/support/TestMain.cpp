#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace kelto::test {

namespace {
std::map<std::string, TestFactory>& registry() {
    static std::map<std::string, TestFactory> classes;
    return classes;
}
}  // namespace

bool registerTestClass(const char* name, TestFactory factory) {
    registry()[name] = factory;
    return true;
}

}  // namespace kelto::test

// Runs the test class named by the first argument (or every class without
// one); the remaining arguments go to QTest. The whole process runs in a
// temporary home, so nothing reaches the real user's files.
int main(int argc, char** argv) {
    kelto::test::TestHome processHome;
    QApplication app(argc, argv);
    QApplication::setApplicationName("kelto-tests");

    std::string only;
    std::vector<char*> qtestArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && argv[i][0] != '-')
            only = argv[i];
        else
            qtestArgs.push_back(argv[i]);
    }

    const auto& classes = kelto::test::registry();
    if (!only.empty() && !classes.count(only)) {
        std::fprintf(stderr, "no test class named %s\n", only.c_str());
        return 2;
    }
    int failures = 0;
    for (const auto& [name, factory] : classes) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), int(qtestArgs.size()), qtestArgs.data());
    }
    return failures == 0 ? 0 : 1;
}
