/*
 * Runs the clipboard history against a real X selection, with xclip as the other program. A test
 * copies with xclip, waits for the pasteboard's change signal, polls the watch by hand and waits
 * for the entry to appear. It then puts an entry back, through a pane's Return key or directly,
 * and reads the selection with xclip again. The tests share the home folder, clock and pool, but
 * each has its own defaults and history file, so neither finds the other's entries.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/linux/LinuxPasteboard.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/clipboard/ClipboardPane.h"
#include "ui/kit/PageActivity.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kelto;

namespace {

// Another program on the same X server: xclip, run without blocking this
// process's event loop, which has to answer xclip's requests for our copies.
QByteArray xclip(const QStringList& arguments, const QByteArray& input = {}) {
    // Failures come back as text in place of the output, so a comparison with the expected bytes
    // shows the reason.
    QProcess process;
    process.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + arguments);
    if (!process.waitForStarted(5000))
        return "xclip did not start";
    // Null means nothing to send, whereas an empty but non-null array would still open and close
    // the input. Closing matters because xclip reads until end of file. With -i it then serves the
    // selection from a background process, so the one started here can end while the copy stays
    // available.
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10'000))
        return "xclip did not finish";
    return process.readAllStandardOutput();
}

// The bytes are compared one for one with what comes back, so a re-encoding that alters them would
// be noticed.
QByteArray png() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0, 120, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// The clipboard history against the real clipboard of an X server: a copy
// made in another program is remembered, and picking an entry puts it back
// so another program pastes it, with all of its formats.
class ClipboardRoundTripTest : public QObject {
    Q_OBJECT

private:
    test::TestHome m_home;
    test::ManualMotion m_motion;
    WorkPool m_pool{QStringLiteral("clipboard"), 1};

private Q_SLOTS:
    void initTestCase() {
        // Qt Test runs this first and, if it fails, skips the other test functions.
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QFAIL("xclip is missing: scripts/install-deps installs it");
    }

    void copiedInOneProgramPastedInAnother() {
        Defaults defaults(m_home.configHome() + "/kelto/text.json", {QStringLiteral("kelto")});
        LinuxPasteboard pasteboard;
        QVERIFY(pasteboard.isAvailable());
        NotchClipboard clipboard(m_home.dataHome() + "/kelto/text/Kopiert.json", defaults, m_motion.clock,
                                 pasteboard, m_pool);
        clipboard.setEnabled(true);

        // The spy exists before the first copy so that no signal is missed. The later counts are
        // lower bounds, so a copy signalled more than once does no harm.
        QSignalSpy changed(&pasteboard, &Pasteboard::changed);
        xclip({"-i"}, "  copied elsewhere\n");
        QTRY_VERIFY(!changed.isEmpty());
        xclip({"-i"}, "second copy");
        QTRY_VERIFY(changed.size() >= 2);
        // One poll after two copies sees only what the clipboard holds now, so the first text is
        // not remembered yet.
        clipboard.watch().poll();
        QTRY_COMPARE(clipboard.entries().size(), 1);
        QCOMPARE(clipboard.entries().first().text, QStringLiteral("second copy"));

        // Remembered, from the earlier copy too once it is copied again.
        xclip({"-i"}, "  copied elsewhere\n");
        QTRY_VERIFY(changed.size() >= 3);
        clipboard.watch().poll();
        QTRY_COMPARE(clipboard.entries().size(), 2);

        // The page is the pane's parent and both are on the stack. Declared first, it is destroyed
        // last; the other way round it would delete a pane it does not own.
        QWidget page;
        PageActivity::set(page, true);
        ClipboardPane pane({.clipboard = clipboard, .defaults = defaults, .clock = m_motion.clock,
                            .animator = m_motion.animator},
                           {}, &page);
        page.resize(640, 225);
        pane.resize(page.size());
        page.show();
        // "second copy" is now the older entry, so without the query Return would pick the other
        // one.
        QTest::keyClicks(&pane.searchField(), QStringLiteral("second"));
        QTest::keyClick(&pane.searchField(), Qt::Key_Return);
        QCOMPARE(xclip({"-o"}), QByteArray("second copy"));

        // The copy back is not remembered as a new copy.
        const QList<ClipboardEntry> before = clipboard.entries();
        // Delivers pending clipboard events, including those of our own copy, before the poll
        // looks at it.
        QCoreApplication::processEvents();
        clipboard.watch().poll();
        QCOMPARE(clipboard.entries(), before);
        QCOMPARE(xclip({"-o"}), QByteArray("second copy"));
    }

    void imagesGoBackInAllTheirForms() {
        Defaults defaults(m_home.configHome() + "/kelto/image.json", {QStringLiteral("kelto")});
        LinuxPasteboard pasteboard;
        NotchClipboard clipboard(m_home.dataHome() + "/kelto/image/Kopiert.json", defaults, m_motion.clock,
                                 pasteboard, m_pool);
        clipboard.setEnabled(true);
        const QByteArray bytes = png();
        QSignalSpy changed(&pasteboard, &Pasteboard::changed);
        xclip({"-t", "image/png", "-i"}, bytes);
        QTRY_VERIFY(!changed.isEmpty());
        clipboard.watch().poll();
        QTRY_COMPARE(clipboard.entries().size(), 1);
        const ClipboardEntry entry = clipboard.entries().first();
        QVERIFY(entry.isImage());
        // The picture is kept in a file of its own, so the writes must be done before the entry is
        // copied back from it.
        clipboard.waitForWrites();

        // Someone else copies over it; picking the entry puts it back.
        xclip({"-i"}, "words");
        QTRY_VERIFY(changed.size() >= 2);
        clipboard.copy(entry);
        // TARGETS is the X request for the list of formats the selection's owner offers. One
        // format besides PNG is enough for the check below.
        const QByteArray targets = xclip({"-o", "-t", "TARGETS"});
        QVERIFY2(targets.contains("image/png"), targets.constData());
        QVERIFY2(targets.contains("image/bmp") || targets.contains("image/jpeg") || targets.contains("image/x-bmp"),
                 targets.constData());
        QCOMPARE(xclip({"-o", "-t", "image/png"}), bytes);
        clipboard.watch().poll();
        // "words" was replaced before any poll could see it, so the picture remains the one entry.
        QCOMPARE(clipboard.entries().size(), 1);
    }
};

KELTO_TEST_X11(ClipboardRoundTripTest)
#include "ClipboardX11Test.moc"
