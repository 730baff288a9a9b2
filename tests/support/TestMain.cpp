#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#ifdef KELTO_TEST_HEADLESS
#include <QGuiApplication>
#else
#include "support/VirtualDisplay.h"

#include <QApplication>
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kelto::test {

namespace {
struct RegisteredClass {
    TestFactory factory = nullptr;
    bool needsX11 = false;
};

std::map<std::string, RegisteredClass>& registry() {
    static std::map<std::string, RegisteredClass> classes;
    return classes;
}

// CTest marks the X11 classes' tests with KELTO_TEST_X11=1; the registry
// knows them too, so running such a class by hand works the same way.
bool selectionNeedsX11(const std::string& only) {
    if (qgetenv("KELTO_TEST_X11") == "1")
        return true;
    for (const auto& [name, entry] : registry()) {
        if ((only.empty() || name == only) && entry.needsX11)
            return true;
    }
    return false;
}

// Before QApplication has removed its own options from argv, the class to
// run is the first argument that names one.
std::string registeredClassArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (registry().count(argv[i]))
            return argv[i];
    }
    return {};
}
}  // namespace

bool registerTestClass(const char* name, TestFactory factory, bool needsX11) {
    registry()[name] = RegisteredClass{factory, needsX11};
    return true;
}

}  // namespace kelto::test

// Runs the test class named by the first argument (or every class without
// one); the remaining arguments go to QTest. The whole process runs in a
// temporary home, so nothing reaches the real user's files. Classes that need
// real windows get a private X server, started before the application and
// stopped after it.
int main(int argc, char** argv) {
    kelto::test::TestHome processHome;
#ifdef KELTO_TEST_HEADLESS
    // Unit tests draw offscreen at most; none asks for real windows.
    if (kelto::test::selectionNeedsX11(kelto::test::registeredClassArgument(argc, argv))) {
        std::fprintf(stderr, "a headless test program runs no X11 test class\n");
        return 3;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    std::optional<kelto::test::VirtualDisplay> display;
    if (kelto::test::selectionNeedsX11(kelto::test::registeredClassArgument(argc, argv))) {
        display.emplace();
        if (!display->start())
            return 3;
        qputenv("DISPLAY", display->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The private server takes no cookie; the user's own cookie file stays unread.
        qunsetenv("XAUTHORITY");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Run by hand, a test must not open windows on the developer's desktop.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    // No test may reach the real desktop's buses: without an address libdbus
    // would autolaunch a bus (left behind afterwards), and with the user's it
    // would talk to real services. A socket that does not exist gives neither;
    // tests that need a bus start a PrivateBus, which points both elsewhere.
    const QByteArray noBus = "unix:path=" + processHome.runtimeDir().toLocal8Bit() + "/no-bus";
    qputenv("DBUS_SESSION_BUS_ADDRESS", noBus);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", noBus);

#ifdef KELTO_TEST_HEADLESS
    QGuiApplication app(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName("kelto-tests");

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
    for (const auto& [name, entry] : classes) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test(entry.factory());
        failures += QTest::qExec(test.get(), int(qtestArgs.size()), qtestArgs.data());
    }
    return failures == 0 ? 0 : 1;
}
