/*
 * Checks that a write either replaces the whole file or leaves the earlier one as it was. Each
 * test writes into a temporary home, then reads back the content, the mode and often the folder's
 * entries, since a leftover temporary file would show there. The failing cases also need a reason
 * in the result. The full disk case runs on a small mounted volume and is skipped where none can
 * be mounted.
 */
#include "core/AtomicFile.h"
#include "support/SmallVolume.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/UmaskGuard.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

using namespace kelto;

namespace {

// Follows links, and gives -1 when the path cannot be examined, so a missing file fails a mode
// comparison.
int fileModeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QByteArray fileContentOf(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file apart from an empty one, which matters where an empty
    // content is the expected result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden entries are included so that a temporary file with a leading dot is seen too. Sorting by
// name gives the comparisons a fixed order.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The mode is exactly the one asked for, whatever the umask allows.
    void writesWithTheGivenMode_data() {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("permissions");  // -1: the default
        QTest::addColumn<int>("expectedMode");
        QTest::newRow("default under an open umask") << 0000 << -1 << 0600;
        // A umask of 0077 would normally cut 0644 down to 0600, so the mode has to be set without
        // regard to it. Qt's permission flags are not octal mode bits, hence the separate column
        // for the expected mode.
        QTest::newRow("readable by all under a strict umask")
            << 0077 << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther)
            << 0644;
        QTest::newRow("executable script") << 0022
                                           << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
                                           << 0700;
    }
    void writesWithTheGivenMode() {
        QFETCH(int, umask);
        QFETCH(int, permissions);
        QFETCH(int, expectedMode);
        test::TestHome home;
        // Made before the umask changes, so the mask affects just the write. A folder of its own
        // also means that any extra entry comes from the writer.
        QVERIFY(QDir().mkpath(home.path("out")));
        const QString path = home.path("out/file.txt");
        // The length is given because the text holds a NUL: 17 bytes come before it, then the NUL
        // and 10 more make 28. Without it the array would end after "line two".
        const QByteArray content("line one\nline two\0with a NUL", 28);
        test::UmaskGuard mask{mode_t(umask)};
        const AtomicFile::Result result =
            permissions < 0 ? AtomicFile::write(path, content)
                            : AtomicFile::write(path, content, QFileDevice::Permissions::fromInt(permissions));
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.error.isEmpty());
        QCOMPARE(fileContentOf(path), content);
        QCOMPARE(fileModeOf(path), expectedMode);
        QCOMPARE(entriesOf(home.path("out")), QStringList{"file.txt"});  // no temporary file left behind
    }

    void replacesAnEarlierFileWhole() {
        test::TestHome home;
        // 4096 bytes are replaced by 5, so an overwrite in place without truncation would leave a
        // tail of "x". The old mode of 0644 is not taken over either: the default of 0600 applies.
        home.writeFile("file.txt", QByteArray(4096, 'x'));
        QVERIFY(::chmod(QFile::encodeName(home.path("file.txt")).constData(), 0644) == 0);
        QVERIFY(AtomicFile::write(home.path("file.txt"), "short"));
        QCOMPARE(fileContentOf(home.path("file.txt")), QByteArray("short"));
        QCOMPARE(fileModeOf(home.path("file.txt")), 0600);
        // Empty content is a valid write and leaves an empty file, not the earlier "short".
        QVERIFY(AtomicFile::write(home.path("file.txt"), QByteArray()));
        QCOMPARE(fileContentOf(home.path("file.txt")), QByteArray());
    }

    void missingFoldersAreMadeOnlyWhenAsked() {
        test::TestHome home;
        const QString path = home.path("a/b/file.json");
        const AtomicFile::Result refused = AtomicFile::write(path, "{}");
        QVERIFY(!refused.ok);
        QVERIFY(!refused.error.isEmpty());
        // Not even the first missing level may appear when the write is refused.
        QVERIFY(!QFile::exists(home.path("a")));

        QVERIFY(AtomicFile::write(path, "{}", AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create));
        QCOMPARE(fileContentOf(path), QByteArray("{}"));
        // Both levels made on the way are private, like the file's default mode.
        QCOMPARE(fileModeOf(home.path("a")), 0700);
        QCOMPARE(fileModeOf(home.path("a/b")), 0700);
    }

    void failuresAreReportedWithAReason_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("createFolders");
        QTest::newRow("target is a folder") << "folder" << false;
        QTest::newRow("parent is a file") << "plain/file.txt" << false;
        // Asking for folders does not help here: "plain" is a file, and it must not be removed to
        // make room for one.
        QTest::newRow("parent is a file, folders asked for") << "plain/file.txt" << true;
        QTest::newRow("no name") << "" << false;
    }
    void failuresAreReportedWithAReason() {
        QFETCH(QString, target);
        QFETCH(bool, createFolders);
        test::TestHome home;
        home.writeFile("plain", "keep me");
        home.writeFile("folder/inside", "keep me too");
        const QString path = target.isEmpty() ? QString() : home.path(target);
        const AtomicFile::Result result =
            AtomicFile::write(path, "new", AtomicFile::ownerReadWrite(),
                              createFolders ? AtomicFile::Folders::Create : AtomicFile::Folders::MustExist);
        QVERIFY(!result.ok);
        // The conversion to bool must agree with ok, because other tests pass the result straight
        // to QVERIFY.
        QVERIFY(!bool(result));
        QVERIFY(!result.error.isEmpty());
        // The file in the way and the contents of the target folder survive the failed write.
        QCOMPARE(fileContentOf(home.path("plain")), QByteArray("keep me"));
        QCOMPARE(fileContentOf(home.path("folder/inside")), QByteArray("keep me too"));
        QCOMPARE(entriesOf(home.path("folder")), QStringList{"inside"});
    }

    // A content that fits the writer's buffer fails only as it goes out; a larger one is cut short at once. Either
    // way the write fails, says the disk is full, and the earlier file stays whole.
    void aFullDiskKeepsTheEarlierFile_data() {
        QTest::addColumn<int>("size");
        // 12 KiB is more than the 8 KiB left free but less than the 64 KiB volume; 200 KiB would
        // not fit even on an empty one.
        QTest::newRow("within the buffer") << 12 * 1024;
        QTest::newRow("beyond the buffer") << 200 * 1024;
    }
    void aFullDiskKeepsTheEarlierFile() {
        QFETCH(int, size);
        test::TestHome home;
        const test::SmallVolume volume(home.path("small"), "size=64k");
        if (!volume.isMounted())
            QSKIP("no small file system could be mounted here");
        const QString path = home.path("small/file.txt");
        // Written before the volume is filled, so there is an earlier file to lose.
        QVERIFY(AtomicFile::write(path, "earlier"));
        QVERIFY(volume.fillLeaving(8 * 1024));

        const AtomicFile::Result result = AtomicFile::write(path, QByteArray(size, 'x'));

        QVERIFY(!result.ok);
        // The error number must still be the disk's own after the writer has cleaned up, and the
        // message must hold the system's text for it.
        QCOMPARE(result.errorNumber, ENOSPC);
        QVERIFY2(result.error.contains(qt_error_string(ENOSPC)), qPrintable(result.error));
        QCOMPARE(fileContentOf(path), QByteArray("earlier"));
        // ".filler" is what takes up the space. Any third entry would be a partial file left on a
        // disk that is already full.
        QCOMPARE(entriesOf(home.path("small")), (QStringList{".filler", "file.txt"}));
    }
};

KELTO_TEST(AtomicFileTest)
#include "AtomicFileTest.moc"
