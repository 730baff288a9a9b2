#pragma once

#include "platform/FileOperations.h"

#include <QColor>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>

#include <atomic>

namespace kelto {

// File operations for tests. An operation writes the source's bytes to the
// target, unless a failure or a text was set for the source's file name; a
// joined PDF holds its first part's bytes, an archive its first file's. The
// first page of any PDF is a white page of A4's aspect fitted into the box,
// none when a failure was set for its file name. Calls are recorded with
// whether they ran on the main thread. While held, every call but a page
// drawing waits until a step is let through. Any thread.
class FakeFileOperations : public FileOperations {
public:
    struct Call {
        // "convert", "shrink", "stripLocation", "cutout", "recognizeText", "joinPdf", "writeZip", "pdfFirstPage",
        // "heifPicture"
        QString operation;
        QString source;
        QString target;
        bool onMainThread = false;
    };

    Outcome convert(const QString& source, ImageFormat format, const QString& target) override;
    Outcome shrink(const QString& source, int longestSide, const QString& target) override;
    Outcome stripLocation(const QString& source, const QString& target) override;
    Outcome cutout(const QString& source, const QString& target) override;
    Outcome recognizeText(const QString& source, const QStringList& languageTags) override;
    bool canWrite(ImageFormat format) const override;
    JoinedPdf joinPdf(const QList<PdfPart>& parts, const std::function<QString(int pages)>& target) override;
    Outcome writeZip(const QList<ZipEntry>& entries, const QString& target) override;
    QImage pdfFirstPage(const QString& source, QSize box) override;
    bool readsPdf() const override { return true; }
    QImage heifPicture(const QString& source, QSize box) override;

    // What happens to files of this name.
    void fail(const QString& fileName, Failure failure, const QString& detail = {});
    void setText(const QString& fileName, const QString& text);
    void setWritable(ImageFormat format, bool writable);

    // Calls wait until let through, one per step.
    void hold();
    void letThrough(int steps = 1);
    // How many calls wait now.
    int waiting() const { return m_waiting; }

    QList<Call> calls() const;
    QStringList languageTags() const;
    int lastLimit() const { return m_lastLimit; }

private:
    // Records the call; returns the outcome set for the source's file name.
    Outcome record(const QString& operation, const QString& source, const QString& target);
    Outcome run(const QString& operation, const QString& source, const QString& target);
    // Records the call; a picture of `shape` fitted into the box and filled with `colour`, none when the source's
    // file name is set to fail.
    QImage drawn(const QString& operation, const QString& source, QSize box, QSize shape, const QColor& colour);

    mutable QMutex m_mutex;
    QHash<QString, Outcome> m_outcomes;
    QHash<QString, QString> m_texts;
    QHash<int, bool> m_writable;
    QList<Call> m_calls;
    QStringList m_languageTags;
    std::atomic_bool m_held{false};
    std::atomic_int m_waiting{0};
    std::atomic_int m_lastLimit{0};
    QSemaphore m_steps;
};

}  // namespace kelto
