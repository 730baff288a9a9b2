/*
 * Runs no real conversions: operations that yield a file or text go through run(), which records
 * the call, may wait for a step, then returns a set failure, returns set text or copies the
 * source's bytes. The picture calls go through drawn(), which records but does not wait. Results
 * are keyed by bare file name, so equal names in different folders share them. The mutex guards
 * the tables and the call list but is not held during a wait, so a test can inspect calls()
 * meanwhile.
 */
#include "platform/fake/FakeFileOperations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

#include <algorithm>

namespace kelto {

FileOperations::Outcome FakeFileOperations::convert(const QString& source, ImageFormat, const QString& target) {
    return run(QStringLiteral("convert"), source, target);
}

FileOperations::Outcome FakeFileOperations::shrink(const QString& source, int longestSide, const QString& target) {
    // Stored before run(), so lastLimit() already shows it while the call is held.
    m_lastLimit = longestSide;
    return run(QStringLiteral("shrink"), source, target);
}

FileOperations::Outcome FakeFileOperations::stripLocation(const QString& source, const QString& target) {
    return run(QStringLiteral("stripLocation"), source, target);
}

FileOperations::Outcome FakeFileOperations::cutout(const QString& source, const QString& target) {
    return run(QStringLiteral("cutout"), source, target);
}

FileOperations::Outcome FakeFileOperations::recognizeText(const QString& source, const QStringList& languageTags) {
    {
        QMutexLocker lock(&m_mutex);
        m_languageTags = languageTags;
    }
    return run(QStringLiteral("recognizeText"), source, {});
}

bool FakeFileOperations::canWrite(ImageFormat format) const {
    QMutexLocker lock(&m_mutex);
    return m_writable.value(int(format), true);
}

FileOperations::JoinedPdf FakeFileOperations::joinPdf(const QList<PdfPart>& parts,
                                                      const std::function<QString(int pages)>& target) {
    JoinedPdf joined;
    // Asked once, with the number of parts, before the call is recorded or can wait.
    const QString output = target(int(parts.size()));
    // value(0) gives a default part for an empty list, where at(0) would be out of range.
    joined.outcome = run(QStringLiteral("joinPdf"), parts.value(0).path, output);
    if (joined.outcome.ok())
        joined.output = output;
    return joined;
}

FileOperations::Outcome FakeFileOperations::writeZip(const QList<ZipEntry>& entries, const QString& target) {
    const auto file = std::find_if(entries.cbegin(), entries.cend(),
                                   [](const ZipEntry& entry) { return entry.kind == ZipEntry::Kind::File; });
    return run(QStringLiteral("writeZip"), file == entries.cend() ? QString() : file->source, target);
}

// A grey picture of 3:2, as a photo would be.
QImage FakeFileOperations::heifPicture(const QString& source, QSize box) {
    return drawn(QStringLiteral("heifPicture"), source, box, QSize(300, 200), Qt::gray);
}

// A white page of A4's shape.
QImage FakeFileOperations::pdfFirstPage(const QString& source, QSize box) {
    return drawn(QStringLiteral("pdfFirstPage"), source, box, QSize(210, 297), Qt::white);
}

void FakeFileOperations::fail(const QString& fileName, Failure failure, const QString& detail) {
    QMutexLocker lock(&m_mutex);
    m_outcomes.insert(fileName, Outcome{failure, detail, {}});
}

void FakeFileOperations::setText(const QString& fileName, const QString& text) {
    QMutexLocker lock(&m_mutex);
    m_texts.insert(fileName, text);
}

void FakeFileOperations::setWritable(ImageFormat format, bool writable) {
    QMutexLocker lock(&m_mutex);
    m_writable.insert(int(format), writable);
}

void FakeFileOperations::hold() {
    m_held = true;
}

void FakeFileOperations::letThrough(int steps) {
    // Steps add up when nobody waits yet: after letThrough(2) the next two held calls pass without
    // blocking.
    m_steps.release(steps);
}

QList<FakeFileOperations::Call> FakeFileOperations::calls() const {
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QStringList FakeFileOperations::languageTags() const {
    QMutexLocker lock(&m_mutex);
    return m_languageTags;
}

FileOperations::Outcome FakeFileOperations::record(const QString& operation, const QString& source,
                                                   const QString& target) {
    // Without an application object there is no main thread to compare with, so the call counts as
    // off it.
    const bool onMain = QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
    QMutexLocker lock(&m_mutex);
    m_calls.append({operation, source, target, onMain});
    return m_outcomes.value(QFileInfo(source).fileName());
}

QImage FakeFileOperations::drawn(const QString& operation, const QString& source, QSize box, QSize shape,
                                 const QColor& colour) {
    if (!record(operation, source, {}).ok() || box.isEmpty())
        return {};
    // Integer scaling can round a side down to 0: 3:2 in a 100x100 box gives 100x66, but in a
    // 1x100 box 1x0, which expandedTo() makes 1x1.
    QImage picture(shape.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

FileOperations::Outcome FakeFileOperations::run(const QString& operation, const QString& source,
                                                const QString& target) {
    Outcome outcome = record(operation, source, target);
    std::optional<QString> text;
    {
        // Text and outcome are both looked up before the wait, so changing them while a call is
        // held does not affect that call.
        QMutexLocker lock(&m_mutex);
        const QString name = QFileInfo(source).fileName();
        if (m_texts.contains(name))
            text = m_texts.value(name);
    }
    if (m_held) {
        ++m_waiting;
        m_steps.acquire();
        --m_waiting;
    }
    if (!outcome.ok())
        return outcome;
    // An empty target asks for text instead of a file; having none to return is itself a failure,
    // NoText.
    if (target.isEmpty()) {
        outcome.text = text.value_or(QString());
        if (outcome.text.isEmpty())
            outcome.failure = Failure::NoText;
        return outcome;
    }
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly))
        return Outcome{Failure::Unreadable, {}, {}};
    // An existing target is refused first, since QSaveFile would replace it. The bytes reach the
    // target's name only at commit(), so a failed write leaves no partial file there.
    if (QFileInfo::exists(target) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
        return Outcome{Failure::CannotWrite, {}, {}};
    return outcome;
}

}  // namespace kelto
