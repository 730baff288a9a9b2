/*
 * Exercises the settings store: the types it keeps, the JSON file behind it, and when and from
 * which thread that file is written. Each test makes a temporary home and opens a Defaults on a
 * path, usually inside it; RawDefaults sets and reads values by key, and a second store on the
 * same path shows what reached the disk. Lookups go through three layers: command-line arguments,
 * then stored values, then registered ones. The later tests cover refused values and unusable
 * files, using helpers that read content, inode, mode and set-aside copies.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/TypedText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelto;
using kelto::test::typed;

namespace {



// A file that cannot be opened gives a marker text, so a failed read cannot be mistaken for an
// empty file in a comparison.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Identifies one version of a file: a new inode for every replacement.
ino_t inodeOf(const QString& path) {
    // Returns 0 when the file cannot be examined. Two equal results mean the same file is still in
    // place, which is how a test can tell that no write happened.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Counts the complete versions put in place in a folder: an atomic write
// links the first one in and renames each later one over the last, and the
// kernel reports every link and rename, none merged.
class WriteCounter {
public:
    // The folder has to exist already, and changes made before the watch is added are not counted,
    // so create the counter before the store that writes there. Non-blocking mode lets writes()
    // return once the queue is empty instead of waiting for another event.
    explicit WriteCounter(const QString& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        const QByteArray path = QFile::encodeName(folder);
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, path.constData(), IN_CREATE | IN_MOVED_TO) < 0) {
            ::close(m_fd);
            // A failed watch leaves the object in the same state as a failed init, so isWatching()
            // and the destructor need to test just the descriptor.
            m_fd = -1;
        }
    }
    ~WriteCounter() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The object owns its descriptor; a copy would close it a second time.
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    bool isWatching() const { return m_fd >= 0; }

    // How many versions of the file called `name` were put in place so far.
    int writes(const QString& name) {
        // The events are read in place, so the buffer needs their alignment. At 4096 bytes it has
        // room for an event with the longest file name, which read() would otherwise reject.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        // One read can return several events, and the outer loop repeats until the queue is empty
        // and read() fails.
        while (m_fd >= 0 && (length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                // The name is padded with null bytes, and decodeName stops at the first. Events
                // for other names, such as a temporary file created beside the target, are passed
                // over.
                if (event->len > 0 && QFile::decodeName(event->name) == name)
                    ++m_writes;
                // Events vary in length: len counts the name with its padding, so adding it to the
                // header size lands on the next event.
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_writes;
    }

private:
    int m_fd;
    // A running total over all calls. Events are consumed when read, so a later call adds to the
    // earlier count instead of starting again.
    int m_writes = 0;
};

// The mask removes the file type and keeps the permission bits along with set-user-ID,
// set-group-ID and sticky. A missing file gives -1, which equals no mode.
int modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The files beside the settings file that hold an unusable earlier version.
QStringList setAside(const QString& path) {
    // Directories are listed too, because a folder standing at the settings path is also moved
    // aside. Sorting by name gives a stable order.
    const QFileInfo info(path);
    return QDir(info.path()).entryList({info.fileName() + ".corrupt-*"}, QDir::AllEntries | QDir::Hidden, QDir::Name);
}

}  // namespace

class DefaultsTest : public QObject {
    Q_OBJECT

private:
    static QString settingsPath(const test::TestHome& home) { return home.configHome() + "/kelto/defaults.json"; }

private Q_SLOTS:
    // The expected text carries the type as well as the value: "int:1" and "double:1" differ, so a
    // store that turned 1.0 into 1 on its way through JSON would fail.
    void everyTypeSurvivesTheFile_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("true") << QVariant(true) << "bool:true";
        QTest::newRow("false") << QVariant(false) << "bool:false";
        QTest::newRow("int") << QVariant(-5) << "int:-5";
        QTest::newRow("zero") << QVariant(qint64(0)) << "int:0";
        // This number needs all 63 value bits. A double has 53 bits of precision, so passing it
        // through one would change it.
        QTest::newRow("largest int") << QVariant(std::numeric_limits<qint64>::max()) << "int:9223372036854775807";
        QTest::newRow("whole double") << QVariant(1.0) << "double:1";
        QTest::newRow("fraction") << QVariant(0.12) << "double:0.12";
        // Zero and negative zero compare equal as numbers; the text form is what shows whether the
        // sign was kept.
        QTest::newRow("negative zero") << QVariant(-0.0) << "double:-0";
        QTest::newRow("float") << QVariant(0.5f) << "double:0.5";
        QTest::newRow("empty text") << QVariant(QString()) << "string:";
        QTest::newRow("odd text") << QVariant(QStringLiteral("a/b \"q\" \\ \n ✓")) << "string:a/b \"q\" \\ \n ✓";
        QTest::newRow("numeric text") << QVariant(QStringLiteral("1")) << "string:1";
        // The explicit length is needed because the first byte is null. Neither that byte nor 0xff
        // can stand in JSON text as it is, so bytes need an encoding of their own.
        QTest::newRow("data") << QVariant(QByteArray("\x00\xff{}", 4)) << "data:00ff7b7d";
        QTest::newRow("empty data") << QVariant(QByteArray()) << "data:";
        QTest::newRow("string list") << QVariant(QStringList{"de", "en"}) << "[string:de, string:en]";
        QTest::newRow("mixed list") << QVariant(QVariantList{1, 1.0, true, "x", QByteArray("\x01")})
                                    << "[int:1, double:1, bool:true, string:x, data:01]";
        QTest::newRow("nested dictionary")
            << QVariant(QVariantMap{{"a", QVariantMap{{"b", QVariantList{1.5}}}}, {"c", QByteArray("hi")}, {"e", QVariantMap{}}})
            << "{a={b=[double:1.5]}, c=data:6869, e={}}";
        QTest::newRow("empty list") << QVariant(QVariantList{}) << "[]";
    }
    void everyTypeSurvivesTheFile() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        test::TestHome home;
        {
            // The inner scope ends the first store before the file is read again, so the second
            // check depends on the file and not on values still in memory.
            Defaults defaults(settingsPath(home), test::plainCommandLine);
            QVERIFY(RawDefaults(defaults).set("key", value));
            QCOMPARE(typed(RawDefaults(defaults).value("key")),
                     expected);  // the same type before the file is read back
            QVERIFY(defaults.flush());
        }
        const Defaults reread(settingsPath(home), test::plainCommandLine);
        QCOMPARE(typed(RawDefaults(reread).value("key")), expected);
    }

    // The file is plain JSON that people may read and edit.
    void fileIsReadableJson() {
        // Comparing the whole file pins the format: keys in sorted order, two blanks of
        // indentation, a final line break. The 1.0 keeps its decimal point so that it is read back
        // as a double, and bytes become base64 in an object with the single member "$data".
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        RawDefaults(defaults).set("notchOpenDelay", 1.0);
        RawDefaults(defaults).set("notchHaptics", true);
        RawDefaults(defaults).set("notchHotKey", QByteArray("{\"keyCode\":49}"));
        RawDefaults(defaults).set("AppleLanguages", QStringList{"en"});
        QVERIFY(defaults.flush());
        QCOMPARE(contentOf(settingsPath(home)),
                 QByteArray("{\n"
                            "  \"AppleLanguages\" : [\n"
                            "    \"en\"\n"
                            "  ],\n"
                            "  \"notchHaptics\" : true,\n"
                            "  \"notchHotKey\" : {\n"
                            "    \"$data\" : \"eyJrZXlDb2RlIjo0OX0=\"\n"
                            "  },\n"
                            "  \"notchOpenDelay\" : 1.0\n"
                            "}\n"));
        // Settings are private to the user: the owner can read and write the file, and nobody else
        // can enter the folder.
        QCOMPARE(modeOf(settingsPath(home)), 0600);
        QCOMPARE(modeOf(home.configHome() + "/kelto"), 0700);
    }

    void handEditedFileIsReadLeniently() {
        test::TestHome home;
        // Null means "not set": the member is left out, and the list [1, null, 2] closes up to two
        // elements. An object stands for bytes when "$data" is its sole member and holds valid
        // base64; otherwise it stays an ordinary dictionary. The number 1e2 is read as a double
        // because of its exponent.
        home.writeFile(".config/kelto/defaults.json",
                       R"({"i": 1, "d": 1.0, "e": 1e2, "gone": null, "list": [1, null, 2],
                           "notData": {"$data": "***"}, "twoMembers": {"$data": "aGk=", "x": 1}})");
        const Defaults defaults(settingsPath(home), test::plainCommandLine);
        QCOMPARE(typed(RawDefaults(defaults).value("i")), "int:1");
        QCOMPARE(typed(RawDefaults(defaults).value("d")), "double:1");
        QCOMPARE(typed(RawDefaults(defaults).value("e")), "double:100");
        QVERIFY(!RawDefaults(defaults).contains("gone"));
        QCOMPARE(typed(RawDefaults(defaults).value("list")), "[int:1, int:2]");
        QCOMPARE(typed(RawDefaults(defaults).value("notData")), "{$data=string:***}");
        QCOMPARE(typed(RawDefaults(defaults).value("twoMembers")), "{$data=string:aGk=, x=int:1}");
        QVERIFY(setAside(settingsPath(home)).isEmpty());
    }

    // Reading a value as another type follows the usual defaults conversions.
    void readingConverts_data() {
        // Each row reads one value through all four accessors. A value that cannot be converted
        // gives false, 0 or 0.0, while string() gives no value for lists and data.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<qint64>("asInteger");
        QTest::addColumn<double>("asNumber");
        QTest::addColumn<QString>("asString");  // "<none>" for none
        QTest::newRow("absent") << QVariant() << false << qint64(0) << 0.0 << "<none>";
        // A bool reads as the text "1" or "0", not as "true" or "false".
        QTest::newRow("true") << QVariant(true) << true << qint64(1) << 1.0 << "1";
        QTest::newRow("false") << QVariant(false) << false << qint64(0) << 0.0 << "0";
        QTest::newRow("zero") << QVariant(0) << false << qint64(0) << 0.0 << "0";
        QTest::newRow("int") << QVariant(7) << true << qint64(7) << 7.0 << "7";
        // Doubles are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. One outside the int64
        // range, such as 1e30, gives 0 as an integer but keeps its value as a number.
        QTest::newRow("double") << QVariant(2.9) << true << qint64(2) << 2.9 << "2.9";
        QTest::newRow("negative double") << QVariant(-2.9) << true << qint64(-2) << -2.9 << "-2.9";
        QTest::newRow("double beyond int64") << QVariant(1e30) << true << qint64(0) << 1e30 << "1e+30";
        QTest::newRow("YES") << QVariant("YES") << true << qint64(0) << 0.0 << "YES";
        QTest::newRow("True") << QVariant("True") << true << qint64(0) << 0.0 << "True";
        QTest::newRow("no") << QVariant("no") << false << qint64(0) << 0.0 << "no";
        // Blanks around a number do not stop the numeric reading, yet string() returns the text
        // with them.
        QTest::newRow("integer text") << QVariant(" 12 ") << true << qint64(12) << 12.0 << " 12 ";
        QTest::newRow("zero text") << QVariant("0") << false << qint64(0) << 0.0 << "0";
        // Decimal text is the odd case: it gives 3 as an integer and 3.7 as a number, but false as
        // a bool, although the integer text above counts as true.
        QTest::newRow("decimal text") << QVariant("3.7") << false << qint64(3) << 3.7 << "3.7";
        QTest::newRow("infinite text") << QVariant("inf") << false << qint64(0) << 0.0 << "inf";
        QTest::newRow("other text") << QVariant("abc") << false << qint64(0) << 0.0 << "abc";
        QTest::newRow("list") << QVariant(QVariantList{1}) << false << qint64(0) << 0.0 << "<none>";
        QTest::newRow("data") << QVariant(QByteArray("1")) << false << qint64(0) << 0.0 << "<none>";
    }
    void readingConverts() {
        QFETCH(QVariant, value);
        QFETCH(bool, asBool);
        QFETCH(qint64, asInteger);
        QFETCH(double, asNumber);
        QFETCH(QString, asString);
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        // In the row "absent" the value is an invalid QVariant, which leaves the key without a
        // value.
        RawDefaults(defaults).set("k", value);
        QCOMPARE(RawDefaults(defaults).boolean("k"), asBool);
        QCOMPARE(RawDefaults(defaults).integer("k"), asInteger);
        QCOMPARE(RawDefaults(defaults).number("k"), asNumber);
        QCOMPARE(RawDefaults(defaults).string("k").value_or("<none>"), asString);
    }

    // Container accessors do not convert. A list with one element that is not text is refused as a
    // whole by stringArray, though array still returns it, and bytes are not offered as a string.
    void containersAreReadOnlyAsTheirType() {
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        RawDefaults(defaults).set("texts", QStringList{"a", "b"});
        RawDefaults(defaults).set("mixed", QVariantList{"a", 1});
        RawDefaults(defaults).set("map", QVariantMap{{"a", 1}});
        RawDefaults(defaults).set("bytes", QByteArray("xy"));
        QCOMPARE(RawDefaults(defaults).stringArray("texts"), QStringList({"a", "b"}));
        QCOMPARE(RawDefaults(defaults).stringArray("mixed"), std::nullopt);
        QCOMPARE(RawDefaults(defaults).array("mixed")->size(), 2);
        QCOMPARE(RawDefaults(defaults).array("map"), std::nullopt);
        QCOMPARE(RawDefaults(defaults).dictionary("map"), QVariantMap({{"a", qint64(1)}}));
        QCOMPARE(RawDefaults(defaults).dictionary("texts"), std::nullopt);
        QCOMPARE(RawDefaults(defaults).data("bytes"), QByteArray("xy"));
        QCOMPARE(RawDefaults(defaults).data("texts"), std::nullopt);
        QCOMPARE(RawDefaults(defaults).string("bytes"), std::nullopt);
    }

    void registeredValuesShowThroughAndAreNeverStored() {
        test::TestHome home;
        {
            Defaults defaults(settingsPath(home), test::plainCommandLine);
            // The two calls add up: keys registered by the first are still there after the second.
            RawDefaults(defaults).registerDefaults({{"notchHaptics", true}, {"notchShelfCapacity", 10}});
            RawDefaults(defaults).registerDefaults({{"notchOpenDelay", 0.12}});
            QCOMPARE(typed(RawDefaults(defaults).value("notchShelfCapacity")), "int:10");
            QVERIFY(RawDefaults(defaults).boolean("notchHaptics"));
            QCOMPARE(RawDefaults(defaults).number("notchOpenDelay"), 0.12);
            // storedValue looks past the registered layer, which is how code can tell a user's
            // choice from a built-in value.
            QVERIFY(!RawDefaults(defaults).storedValue("notchHaptics").isValid());

            RawDefaults(defaults).set("notchHaptics", false);
            QVERIFY(!RawDefaults(defaults).boolean("notchHaptics"));
            // Removing takes away the stored false, and the registered true shows again. For the
            // same reason contains() still answers yes after the removal.
            RawDefaults(defaults).remove("notchHaptics");
            QVERIFY(RawDefaults(defaults).boolean("notchHaptics"));
            QVERIFY(RawDefaults(defaults).contains("notchHaptics"));
            QVERIFY(!RawDefaults(defaults).contains("neverSet"));

            // This replaces the registered 10 with a stored 4, the one value the file should hold
            // after the flush.
            RawDefaults(defaults).set("notchShelfCapacity", 4);
            QVERIFY(defaults.flush());
        }
        QVERIFY(!contentOf(settingsPath(home)).contains("notchHaptics"));
        QVERIFY(!contentOf(settingsPath(home)).contains("notchOpenDelay"));
        const Defaults reread(settingsPath(home), test::plainCommandLine);
        QCOMPARE(typed(RawDefaults(reread).value("notchShelfCapacity")), "int:4");
        // The new store registered nothing, so a key that had merely been registered before is
        // unknown here.
        QVERIFY(!RawDefaults(reread).contains("notchHaptics"));
    }

    // An argument that begins with a hyphen is a key and the next argument its value. Text in
    // parentheses is read as a list and quoted text loses its quotes; a value that does not parse
    // completely is kept as the plain text it was.
    void argumentDomainReadsPropertyListValues_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one language") << QStringList{"kelto", "-AppleLanguages", "(de)"} << "AppleLanguages"
                                      << "[string:de]";
        QTest::newRow("two languages") << QStringList{"kelto", "-AppleLanguages", "(de, en)"} << "AppleLanguages"
                                       << "[string:de, string:en]";
        QTest::newRow("region code, blanks") << QStringList{"kelto", "-AppleLanguages", " ( pt-BR ) "}
                                             << "AppleLanguages" << "[string:pt-BR]";
        QTest::newRow("quoted elements") << QStringList{"kelto", "-k", "(\"a b\", c)"} << "k" << "[string:a b, string:c]";
        QTest::newRow("empty list") << QStringList{"kelto", "-k", "()"} << "k" << "[]";
        QTest::newRow("quoted text") << QStringList{"kelto", "-k", "\"quoted text\""} << "k" << "string:quoted text";
        QTest::newRow("escaped quote") << QStringList{"kelto", "-k", "\"say \\\"hi\\\"\""} << "k" << "string:say \"hi\"";
        QTest::newRow("plain text") << QStringList{"kelto", "-k", "YES"} << "k" << "string:YES";
        // The leading hyphen does not stop "-5" from being a value, because it stands where a
        // value is expected.
        QTest::newRow("negative number text") << QStringList{"kelto", "-k", "-5"} << "k" << "string:-5";
        QTest::newRow("unclosed list is text") << QStringList{"kelto", "-k", "(de"} << "k" << "string:(de";
        QTest::newRow("nested list is text") << QStringList{"kelto", "-k", "(de, (en))"} << "k" << "string:(de, (en))";
        QTest::newRow("text after a list") << QStringList{"kelto", "-k", "(de) x"} << "k" << "string:(de) x";
        QTest::newRow("key without value") << QStringList{"kelto", "-k"} << "k" << "absent";
        // Here "-b" is taken as the value of "a", which leaves "c" without a key, so "b" is
        // absent.
        QTest::newRow("value that looks like a key") << QStringList{"kelto", "-a", "-b", "c"} << "b" << "absent";
        QTest::newRow("later pair") << QStringList{"kelto", "file", "-k", "v"} << "k" << "string:v";
        // The first argument is skipped as the program name, even when it looks like a key.
        QTest::newRow("program name is no key") << QStringList{"-k", "v"} << "k" << "absent";
    }
    void argumentDomainReadsPropertyListValues() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        test::TestHome home;
        const Defaults defaults(settingsPath(home), arguments);
        QCOMPARE(typed(RawDefaults(defaults).value(key)), expected);
    }

    void argumentDomainWinsButIsNeverStored() {
        test::TestHome home;
        home.writeFile(".config/kelto/defaults.json", R"({"AppleLanguages": ["en"]})");
        // All three layers hold a different language: the argument "de", the file "en" and the
        // registered value "fr", so each reading shows which layer answered.
        const QStringList arguments{"kelto", "-AppleLanguages", "(de)"};
        {
            Defaults defaults(settingsPath(home), arguments);
            RawDefaults(defaults).registerDefaults({{"AppleLanguages", QStringList{"fr"}}});
            QCOMPARE(RawDefaults(defaults).stringArray("AppleLanguages"), QStringList{"de"});
            QCOMPARE(typed(RawDefaults(defaults).storedValue("AppleLanguages")), "[string:en]");
            // Set and remove work on the stored layer beneath the argument, so reading goes on
            // giving "de" after both.
            RawDefaults(defaults).set("AppleLanguages", QStringList{"it"});
            QCOMPARE(RawDefaults(defaults).stringArray("AppleLanguages"), QStringList{"de"});
            RawDefaults(defaults).remove("AppleLanguages");
            QCOMPARE(RawDefaults(defaults).stringArray("AppleLanguages"), QStringList{"de"});
            // Stored once more so that the destructor has a value to write; the file must then
            // hold "it" and neither the argument nor the registered language.
            RawDefaults(defaults).set("AppleLanguages", QStringList{"it"});
        }
        QCOMPARE(contentOf(settingsPath(home)), QByteArray("{\n  \"AppleLanguages\" : [\n    \"it\"\n  ]\n}\n"));
    }

    // Many changes in a row make one write, a little later.
    void writesAreCoalesced() {
        test::TestHome home;
        const QFileInfo settings(settingsPath(home));
        // The store would otherwise make the folder itself, but the watch needs it to exist before
        // the first write.
        QVERIFY(QDir().mkpath(settings.path()));
        WriteCounter counter(settings.path());
        QVERIFY(counter.isWatching());
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        for (int i = 0; i < 50; ++i)
            RawDefaults(defaults).set(QStringLiteral("key%1").arg(i), i);
        // All 50 changes are still in memory at this point. The next line runs the event loop
        // until the delayed write has put the file in place.
        QVERIFY(!QFile::exists(settingsPath(home)));
        QTRY_VERIFY(QFile::exists(settingsPath(home)));
        const ino_t firstWrite = inodeOf(settingsPath(home));
        const QByteArray written = contentOf(settingsPath(home));
        // Finding the first and the last key in the first version shows that the burst was written
        // as one.
        QVERIFY(written.contains("\"key0\" : 0") && written.contains("\"key49\" : 49"));

        // A change made now is written after anything the burst still had
        // due: once it is in the file, the burst has made all its writes.
        RawDefaults(defaults).set("later", true);
        QTRY_VERIFY(contentOf(settingsPath(home)).contains("\"later\" : true"));
        // A different inode means the file was replaced as a whole and not rewritten in place.
        QVERIFY(inodeOf(settingsPath(home)) != firstWrite);
        // One write for the burst and one for "later". Writing on every change would have made 51.
        QCOMPARE(counter.writes(settings.fileName()), 2);
    }

    void flushAndDestructionWriteAtOnce() {
        test::TestHome home;
        {
            Defaults defaults(settingsPath(home), test::plainCommandLine);
            RawDefaults(defaults).set("a", 1);
            QVERIFY(defaults.flush());
            QVERIFY(contentOf(settingsPath(home)).contains("\"a\" : 1"));
            // An atomic write gives the file a new inode, so the unchanged number after the second
            // flush proves that it wrote nothing.
            const ino_t written = inodeOf(settingsPath(home));
            QVERIFY(defaults.flush());  // nothing new: no write
            QCOMPARE(inodeOf(settingsPath(home)), written);
            // Left unflushed on purpose: when the scope ends, the destructor has to write "b"
            // without waiting for the timer.
            RawDefaults(defaults).set("b", 2);
        }
        QVERIFY(contentOf(settingsPath(home)).contains("\"b\" : 2"));
    }

    // The timed write runs on the store's writer thread: a settings file
    // that cannot be written is reported from there, not from the caller's
    // thread. A flush meanwhile waits for that write and adds what came
    // after it.
    void timedWritesRunOffTheCallersThread() {
        test::TestHome home;
        // A plain file stands where the settings path needs a folder, so saving fails whatever
        // rights the user running the test has.
        const QString blocker = home.configHome() + "/not-a-folder";
        QVERIFY(QDir().mkpath(home.configHome()));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The message handler is a plain function pointer and its lambda cannot capture, so the
        // result goes through a static. It is atomic because one thread writes it while another
        // polls it, and it is reset because statics outlive a test run.
        static QAtomicPointer<QThread> reportedFrom;
        reportedFrom.storeRelease(nullptr);
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                                                    const QString& message) {
            // Stores the thread just for the first report. The store may report again while it is
            // destroyed on the test's thread, and that must not replace the answer from the timed
            // write.
            if (message.contains(QLatin1String("cannot save the settings")))
                reportedFrom.testAndSetRelease(nullptr, QThread::currentThread());
        });
        {
            Defaults defaults(blocker + "/defaults.json", test::plainCommandLine);
            RawDefaults(defaults).set("a", 1);
            QTRY_VERIFY(reportedFrom.loadAcquire() != nullptr);
        }
        // Restored after the store is gone, so its last messages still reach the handler, and
        // before the check, so that a failure is reported as usual.
        qInstallMessageHandler(previous);
        QVERIFY(reportedFrom.loadAcquire() != QThread::currentThread());

        Defaults defaults(settingsPath(home), test::plainCommandLine);
        // 4 << 20 is 4194304 characters, enough to give the test a fair chance of catching the
        // write while it is still going on.
        RawDefaults(defaults).set("large", QString(4 << 20, u'x'));
        // The timed write is under way (its temporary file is open) or done.
        const QString folder = QFileInfo(settingsPath(home)).path();
        // Hidden files are included so that a temporary file whose name starts with a dot counts
        // as a sign of the write too.
        QTRY_VERIFY(!QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        RawDefaults(defaults).set("after", 2);
        QVERIFY(defaults.flush());
        // The final file must hold both values: a flush that skipped its write because one was
        // running would lose "after", and one that did not wait could be overwritten by the older
        // version.
        const QByteArray written = contentOf(settingsPath(home));
        QVERIFY(written.contains("\"after\" : 2"));
        QVERIFY(written.contains(QByteArray(4 << 20, 'x')));
    }

    void removingTheLastValueWritesAnEmptyObject() {
        test::TestHome home;
        home.writeFile(".config/kelto/defaults.json", R"({"a": 1})");
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        RawDefaults(defaults).remove("a");
        QVERIFY(defaults.flush());
        // The file stays in place with an empty object; it is not deleted when the last key goes.
        QCOMPARE(contentOf(settingsPath(home)), QByteArray("{}\n"));
    }

    // A signal reports the call, not a difference: setting an equal value, removing a key that was
    // never there and setting an invalid QVariant each emit once. A listener that cares must
    // compare values itself.
    void changedIsEmittedForEverySetAndRemove() {
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        QSignalSpy spy(&defaults, &Defaults::changed);
        RawDefaults(defaults).set("a", 1);
        RawDefaults(defaults).set("a", 1);
        RawDefaults(defaults).remove("a");
        RawDefaults(defaults).remove("never");
        RawDefaults(defaults).set("b", QVariant());
        QCOMPARE(spy.size(), 5);
        const QStringList keys{spy[0][0].toString(), spy[1][0].toString(), spy[2][0].toString(),
                               spy[3][0].toString(), spy[4][0].toString()};
        QCOMPARE(keys, QStringList({"a", "a", "a", "never", "b"}));
    }

    // Writers on other threads see their value at once; the signal follows on
    // the store's own thread.
    void changesFromOtherThreadsAreAnnouncedOnTheStoresThread() {
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        QList<QThread*> signalThreads;
        QStringList keys;
        // Direct, so the slot runs on whichever thread emits.
        connect(
            &defaults, &Defaults::changed, this,
            [&](const QString& key) {
                // The two lists have no lock. They can do without one because the slot is expected
                // to run on the test's thread, and the thread list is there to confirm it.
                signalThreads.append(QThread::currentThread());
                keys.append(key);
            },
            Qt::DirectConnection);
        QTest::failOnWarning(QRegularExpression(".*"));  // timers touched from another thread warn
        std::vector<std::thread> writers;
        // Four threads set 100 different keys each, so 400 signals are due and no key is written
        // twice.
        for (int t = 0; t < 4; ++t) {
            writers.emplace_back([&defaults, t] {
                for (int i = 0; i < 100; ++i) {
                    const QString key = QStringLiteral("t%1.%2").arg(t).arg(i);
                    RawDefaults(defaults).set(key, i);
                    // Reading back on the same thread must give the new value before any event
                    // loop has run. qFatal ends the whole program, whereas a failed QVERIFY here
                    // would just return from the lambda.
                    if (RawDefaults(defaults).integer(key) != i)
                        qFatal("a value set on this thread was not read back");
                }
            });
        }
        for (std::thread& writer : writers)
            writer.join();
        // The writers have finished but this thread has not run its event loop, so every signal is
        // still waiting. The next line runs it until all have arrived, one for each set.
        QCOMPARE(keys.size(), 0);
        QTRY_COMPARE(keys.size(), 400);
        QVERIFY(std::all_of(signalThreads.cbegin(), signalThreads.cend(),
                            [](QThread* thread) { return thread == QThread::currentThread(); }));
        QVERIFY(keys.contains("t3.99"));
        QCOMPARE(RawDefaults(defaults).integer("t2.57"), 57);
        QVERIFY(defaults.flush());
        // One key from each of three different threads is checked; this one is read from the file,
        // so changes made on other threads are saved as well.
        const Defaults reread(settingsPath(home), test::plainCommandLine);
        QCOMPARE(RawDefaults(reread).integer("t0.42"), 42);
    }

    // JSON has no form for dates, infinity or NaN, and integers are kept as int64, so
    // 18446744073709551615 does not fit. The dictionary row shows that nested values are checked
    // as well.
    void unsupportedValuesAreRefused_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("date") << QVariant(QDateTime::currentDateTimeUtc());
        QTest::newRow("infinity") << QVariant(qInf());
        QTest::newRow("NaN inside a dictionary") << QVariant(QVariantMap{{"x", qQNaN()}});
        QTest::newRow("unsigned beyond int64") << QVariant(std::numeric_limits<quint64>::max());
    }
    void unsupportedValuesAreRefused() {
        QFETCH(QVariant, value);
        test::TestHome home;
        Defaults defaults(settingsPath(home), test::plainCommandLine);
        // A valid value goes in first, so the test can show that a refusal leaves it alone instead
        // of clearing the key.
        RawDefaults(defaults).set("k", 1);
        QSignalSpy spy(&defaults, &Defaults::changed);
        // The expected warning has to be named before the call that prints it, and the test fails
        // if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot store a value"));
        QVERIFY(!RawDefaults(defaults).set("k", value));
        QCOMPARE(typed(RawDefaults(defaults).value("k")), "int:1");
        QCOMPARE(spy.size(), 0);
    }

    // An empty file counts as unusable, unlike a missing one, and so does valid JSON whose top
    // level is not an object. The byte 0xff cannot occur in UTF-8.
    void unusableFileIsMovedAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("notchHaptics = YES");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("trailing comma") << QByteArray("{\"a\": 1,}");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\": \"\xff\"}");
        QTest::newRow("cut short") << QByteArray("{\"a\": [1, 2");
    }
    void unusableFileIsMovedAside() {
        QFETCH(QByteArray, content);
        test::TestHome home;
        const QString path = settingsPath(home);
        home.writeFile(".config/kelto/defaults.json", content);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable.*moved to .*defaults\\.json\\.corrupt-"));
        Defaults defaults(path, test::plainCommandLine);
        // Some rows contain a readable start such as "a": 1, yet nothing from a file that fails to
        // parse as a whole is taken over.
        QVERIFY(!RawDefaults(defaults).contains("a"));
        // The file is moved and not copied, which frees the path for the next write.
        QVERIFY(!QFile::exists(path));
        const QStringList aside = setAside(path);
        QCOMPARE(aside.size(), 1);
        // The suffix is a UTC time to the second: eight digits for the date, T, six for the time,
        // Z.
        QVERIFY(QRegularExpression("^defaults\\.json\\.corrupt-\\d{8}T\\d{6}Z$").match(aside[0]).hasMatch());
        const QString asidePath = QFileInfo(path).path() + "/" + aside[0];
        QCOMPARE(contentOf(asidePath), content);

        RawDefaults(defaults).set("a", 2);
        QVERIFY(defaults.flush());
        const Defaults reread(path, test::plainCommandLine);
        QCOMPARE(RawDefaults(reread).integer("a"), 2);
        // Checked again after a new settings file was written, to show that saving leaves the copy
        // as it was.
        QCOMPARE(contentOf(asidePath), content);
    }

    // A second unusable file in the same second never replaces the first copy.
    void setAsideCopiesAreNeverReplaced() {
        test::TestHome home;
        const QString path = settingsPath(home);
        // Each call accounts for one message, and three stores will each warn once, so the line is
        // needed three times.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable"));
        for (const QByteArray& content : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
            // The path is free in every round because the store before moved its file away. The
            // rounds are fast enough to share a second, and with it the same time in the name.
            home.writeFile(".config/kelto/defaults.json", content);
            const Defaults defaults(path, test::plainCommandLine);
        }
        const QStringList aside = setAside(path);
        QCOMPARE(aside.size(), 3);
        QByteArrayList contents;
        for (const QString& name : aside)
            contents.append(contentOf(QFileInfo(path).path() + "/" + name));
        // The order of the names need not follow the order of the rounds, so the contents are
        // sorted before comparing.
        std::sort(contents.begin(), contents.end());
        QCOMPARE(contents, QByteArrayList({"first", "second", "third"}));
    }

    // A file that cannot be opened is kept as well; the store starts empty.
    void unreadableFileIsMovedAside() {
        test::TestHome home;
        const QString path = settingsPath(home);
        // Writing a file below defaults.json makes that path a folder, which cannot be opened for
        // reading as a file, whatever the user's rights.
        home.writeFile(".config/kelto/defaults.json/inside", "precious");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable.*moved to"));
        Defaults defaults(path, test::plainCommandLine);
        QVERIFY(!RawDefaults(defaults).contains("inside"));
        const QStringList aside = setAside(path);
        QCOMPARE(aside.size(), 1);
        // The folder was moved whole, with its contents still inside.
        QCOMPARE(contentOf(QFileInfo(path).path() + "/" + aside[0] + "/inside"), QByteArray("precious"));
        // The path is free again, so a normal settings file can take the folder's place and be
        // read back.
        RawDefaults(defaults).set("a", true);
        QVERIFY(defaults.flush());
        const Defaults reread(path, test::plainCommandLine);
        QVERIFY(RawDefaults(reread).boolean("a"));
    }
};

KELTO_TEST(DefaultsTest)
#include "DefaultsTest.moc"
