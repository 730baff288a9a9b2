/*
 * Checks how LinuxDesktopExec turns the Exec line of a desktop entry, plus a list of files or
 * links, into the argument lists of the processes to start. entry() wraps the tested value in a
 * small desktop file and parses it, urls() makes the inputs, and both go to
 * LinuxDesktopExec::commands(). The result is a list of commands, each a list of arguments,
 * because one line can lead to several processes. Values that cannot be used give no result at
 * all, which the second table covers.
 */
#include "platform/linux/LinuxDesktopExec.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using Commands = QList<QStringList>;

class LinuxDesktopExecTest : public QObject {
    Q_OBJECT

private:
    // moreLines follows Exec directly, so its keys land in the same group; each has to bring its
    // own line end. The path given here is what %k expands to.
    static LinuxDesktopEntry entry(const QByteArray& execLine, const QByteArray& moreLines) {
        return LinuxDesktopEntry::parse("[Desktop Entry]\nType=Application\nExec=" + execLine + "\n" + moreLines,
                                        "/apps/org.example.App.desktop");
    }

    // A text with a leading slash becomes a file URL, with nothing in it read as URL syntax.
    // Anything else goes through QUrl's tolerant parsing, which percent-encodes blanks and similar
    // characters.
    static QList<QUrl> urls(const QStringList& texts) {
        QList<QUrl> result;
        for (const QString& text : texts)
            result << (text.startsWith(u'/') ? QUrl::fromLocalFile(text) : QUrl(text));
        return result;
    }

private Q_SLOTS:
    // `exec` is the value as written in the file, so both escape layers apply.
    void commands_data() {
        QTest::addColumn<QByteArray>("exec");
        QTest::addColumn<QByteArray>("moreLines");
        QTest::addColumn<QStringList>("inputs");  // local paths or URLs
        QTest::addColumn<Commands>("expected");

        QTest::newRow("plain words, runs of blanks") << QByteArray("  app   --bar baz ") << QByteArray() << QStringList()
                                                     << Commands{{"app", "--bar", "baz"}};
        QTest::newRow("quoted program with blanks")
            << QByteArray("\"/opt/My App/run\" --x") << QByteArray() << QStringList()
            << Commands{{"/opt/My App/run", "--x"}};
        // In the file the quoted part starts with a \\"b\\". The first layer, for strings in
        // desktop files, halves each pair of backslashes to a \"b\"; the second, for quoting,
        // drops the rest and leaves a "b". The four backslashes become two and then one.
        QTest::newRow("escapes inside quotes, through both layers")
            << QByteArray("app \"a \\\\\"b\\\\\" \\\\$HOME \\\\\\\\ \\\\`x\\\\`\"") << QByteArray() << QStringList()
            << Commands{{"app", "a \"b\" $HOME \\ `x`"}};
        QTest::newRow("empty quoted argument stays") << QByteArray("app \"\" x") << QByteArray() << QStringList()
                                                     << Commands{{"app", "", "x"}};
        QTest::newRow("shell characters are plain text")
            << QByteArray("app a;b|c>d&e") << QByteArray() << QStringList() << Commands{{"app", "a;b|c>d&e"}};
        QTest::newRow("percent sign") << QByteArray("app 100%%") << QByteArray() << QStringList()
                                      << Commands{{"app", "100%"}};
        QTest::newRow("deprecated codes vanish") << QByteArray("app %d %D %n %N %v %m end") << QByteArray()
                                                 << QStringList() << Commands{{"app", "end"}};

        const QString nastyPath = "/tmp/a b; rm -rf ~ $(id) `x`";
        // The https input has no local path and is dropped. The blanks and shell characters in the
        // first path do not split it: two files give exactly two arguments.
        QTest::newRow("%F: local files only, each one argument")
            << QByteArray("app %F") << QByteArray() << QStringList{nastyPath, "https://example.com/", "/tmp/two"}
            << Commands{{"app", nastyPath, "/tmp/two"}};
        // Links are passed in encoded form: the blank becomes %20, the bar %7C and the backtick
        // %60, while ; & $ ( ) and ~ stay as they are.
        QTest::newRow("%U: every URL one argument")
            << QByteArray("app %U") << QByteArray()
            << QStringList{"https://example.com/a b;c&d|e$(rm -rf ~)`x`", nastyPath}
            << Commands{{"app", "https://example.com/a%20b;c&d%7Ce$(rm%20-rf%20~)%60x%60",
                         "file:///tmp/a%20b;%20rm%20-rf%20~%20$(id)%20%60x%60"}};
        QTest::newRow("%u: one process per URL")
            << QByteArray("app --open %u") << QByteArray() << QStringList{"https://a.example/", "mailto:x@example.com"}
            << Commands{{"app", "--open", "https://a.example/"}, {"app", "--open", "mailto:x@example.com"}};
        QTest::newRow("%f inside a word") << QByteArray("app --file=%f") << QByteArray() << QStringList{nastyPath}
                                          << Commands{{"app", "--file=" + nastyPath}};
        QTest::newRow("%f without a file is removed") << QByteArray("app %f -x") << QByteArray() << QStringList()
                                                      << Commands{{"app", "-x"}};
        QTest::newRow("%f skips web URLs") << QByteArray("app %f") << QByteArray()
                                           << QStringList{"https://example.com/"} << Commands{{"app"}};
        QTest::newRow("no field code: inputs are not passed")
            << QByteArray("app") << QByteArray() << QStringList{"/tmp/x"} << Commands{{"app"}};
        // Both quoted codes vanish, and what is left of "open %u %c" is open with its two blanks.
        // The %u outside the quotes still becomes an argument of its own, so ;reboot never becomes
        // part of the script that sh -c runs.
        QTest::newRow("codes inside quotes are never expanded")
            << QByteArray("sh -c \"open %u %c\" %u") << QByteArray("Name=X\n")
            << QStringList{"https://example.com/;reboot"}
            << Commands{{"sh", "-c", "open  ", "https://example.com/;reboot"}};
        // %i stands for two arguments, the option and the icon's name, or for none when the entry
        // has no icon.
        QTest::newRow("%i with an icon") << QByteArray("app %i") << QByteArray("Icon=spotify-client\n")
                                         << QStringList() << Commands{{"app", "--icon", "spotify-client"}};
        QTest::newRow("%i without an icon") << QByteArray("app %i") << QByteArray() << QStringList()
                                            << Commands{{"app"}};
        QTest::newRow("%c and %k") << QByteArray("app --title %c --entry=%k") << QByteArray("Name=My App\n")
                                   << QStringList()
                                   << Commands{{"app", "--title", "My App", "--entry=/apps/org.example.App.desktop"}};
    }

    void commands() {
        QFETCH(QByteArray, exec);
        QFETCH(QByteArray, moreLines);
        QFETCH(QStringList, inputs);
        QFETCH(Commands, expected);
        const auto result = LinuxDesktopExec::commands(entry(exec, moreLines), urls(inputs), QLocale::c());
        // Has to come before the dereference below: it leaves the function when there is no
        // result.
        QVERIFY(result);
        QCOMPARE(*result, expected);
    }

    void malformedLines_data() {
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unknown field code") << QByteArray("app %z");
        QTest::newRow("percent at the end") << QByteArray("app 100%");
        QTest::newRow("unterminated quote") << QByteArray("app \"abc");
        // %F can stand for any number of arguments and so has to be a word of its own.
        QTest::newRow("list code inside a word") << QByteArray("app --files=%F");
        QTest::newRow("program from an input") << QByteArray("%f --x");
        QTest::newRow("program from the name") << QByteArray("%c");
        // %d vanishes, which would make the input the program to start; the rule holds for the
        // first word that is left, not the first one written.
        QTest::newRow("program from an input after a deprecated code") << QByteArray("%d %f --x");
        QTest::newRow("program from the URLs after deprecated codes") << QByteArray("%N\t%v %U");
    }

    void malformedLines() {
        QFETCH(QByteArray, exec);
        // A local path is passed, so the rows with %f and %U are refused for their form and not
        // for want of an input.
        QCOMPARE(LinuxDesktopExec::commands(entry(exec, {}), urls({"/tmp/x"})), std::nullopt);
    }
};

KELTO_TEST(LinuxDesktopExecTest)
#include "LinuxDesktopExecTest.moc"
