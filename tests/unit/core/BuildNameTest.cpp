/*
 * Checks the build name from two sides: the CMake script that derives it, and the name this
 * program reports through buildName(). The table test makes a temporary source folder, turns it
 * into a tagged git repository where the row asks for one, runs the script on it and reads the
 * name back out of the generated header. The last test looks at the running program itself and
 * applies when the sources are a git checkout.
 */
#include "core/BuildName.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

namespace {

// The path comes from the environment: KELTO_SOURCE_DIR must name the source tree, because both
// the script's path and the checkout test are built from it.
QString sourceDir() { return qEnvironmentVariable("KELTO_SOURCE_DIR"); }

// Runs `program` in `folder`; its standard output, or none when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // A timeout of one minute, a crash and a nonzero exit code all count as failure, so callers
    // need to check just for an empty optional.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The name the build system's script writes for the sources in `folder`.
std::optional<QString> nameWritten(const QString& folder, const QString& packagerName, const QString& header) {
    // CMake reads its arguments in order, so the -D definitions have to stand before -P for the
    // script to see them.
    const QStringList arguments{"-DSOURCE_DIR=" + folder, "-DOUTPUT=" + header, "-DKELTO_BUILD=" + packagerName,
                                "-P", sourceDir() + "/cmake/BuildName.cmake"};
    if (!run(QStandardPaths::findExecutable("cmake"), arguments, folder))
        return std::nullopt;
    QFile file(header);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty name still matches and gives an empty string, which differs from nullopt, the
    // result when the script fails or writes no such line.
    static const QRegularExpression define(QStringLiteral("#define KELTO_BUILD_NAME \"([^\"]*)\""));
    const QRegularExpressionMatch match = define.match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

}  // namespace

// The About page names the build as the build system knew it: the
// packager's name, else what git says of the sources, else nothing.
class BuildNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows follow the order of preference: "0.1.0-2" wins although the folder also has the tag
    // v9.8. In the last row the quote, semicolon, blanks and backslash all go, leaving 1.0x2.
    void theBuildSystemNamesTheBuild_data() {
        QTest::addColumn<QString>("packagerName");
        QTest::addColumn<bool>("git");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("neither") << "" << false << false << "";
        QTest::newRow("the packager's") << "0.1.0-2" << true << false << "0.1.0-2";
        QTest::newRow("a tagged commit") << "" << true << false << "v9.8";
        QTest::newRow("with changes") << "" << true << true << "v9.8-dirty";
        // The name goes into the program as a string literal.
        QTest::newRow("quotes and blanks dropped") << "1.0\"; x\\ 2" << false << false << "1.0x2";
    }
    void theBuildSystemNamesTheBuild() {
        QFETCH(QString, packagerName);
        QFETCH(bool, git);
        QFETCH(bool, changed);
        QFETCH(QString, expected);
        const QString gitProgram = QStandardPaths::findExecutable("git");
        if (git && gitProgram.isEmpty())
            QSKIP("git is not installed");
        QTemporaryDir sources;
        QVERIFY(sources.isValid());
        QFile file(sources.filePath("a.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\n");
        file.close();
        if (git) {
            // A commit and an annotated tag both record who made them; passing the identity on the
            // command line lets the test run for a user with no git configuration.
            const QStringList identity{"-c", "user.name=Kelto", "-c", "user.email=kelto@example.org"};
            QVERIFY(run(gitProgram, {"init", "-q"}, sources.path()));
            QVERIFY(run(gitProgram, {"add", "a.txt"}, sources.path()));
            QVERIFY(run(gitProgram, identity + QStringList{"commit", "-q", "-m", "a"}, sources.path()));
            QVERIFY(run(gitProgram, identity + QStringList{"tag", "-a", "v9.8", "-m", "v9.8"}, sources.path()));
        }
        if (changed) {
            // The file was committed with one line, so appending another makes the tracked content
            // differ from the tag.
            QVERIFY(file.open(QIODevice::Append));
            file.write("b\n");
            file.close();
        }
        QTemporaryDir build;
        const QString header = build.filePath("BuildNameValue.h");
        QCOMPARE(nameWritten(sources.path(), packagerName, header), std::optional(expected));
    }

    // This program, built from a checkout, knows its build.
    void aCheckoutNamesItsBuild() {
        if (!QFileInfo::exists(sourceDir() + "/.git"))
            QSKIP("the sources are not a git checkout");
        QVERIFY(!buildName().isEmpty());
    }
};

KELTO_TEST(BuildNameTest)
#include "BuildNameTest.moc"
