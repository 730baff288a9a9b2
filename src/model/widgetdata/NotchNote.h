#pragma once

#include "core/SerialQueue.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace kelto {

class Defaults;

// The quick note: one free text the user types into the notes widget, kept
// under "notchNoteText" and shown again after a restart.
//
// Every change is stored at once and its write to the settings file starts
// at once, on a writer thread of the note's own, so a keystroke reaches the
// disk within moments even if the program dies right after it, and no
// keystroke waits for the disk.
//
// The note holds at most `textLimit` UTF-16 code units, so the settings
// file, written whole at every change, stays small. A change that would make
// the note longer than that is refused and the note stays as it was; the
// editor cuts what it inserts to the room left (fittingPart) and says so.
// A note that is already longer (stored by hand) is kept whole and may still
// be shortened.
//
// Main thread only.
class NotchNote : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype textLimit = 100'000;

    // Reads the stored note (empty when none is stored). `defaults` must
    // outlive the note.
    explicit NotchNote(Defaults& defaults, QObject* parent = nullptr);
    ~NotchNote() override;

    const QString& text() const { return m_text; }

    // Makes `text` the note and stores it: true when the note now holds it,
    // false when it was refused for its length (the note is unchanged).
    bool setText(const QString& text);

    // How many code units may still go into the note when `replaced` of
    // them are replaced (a selection typed over); never below 0.
    qsizetype room(qsizetype replaced = 0) const;

    // The longest beginning of `insertion` of whole characters (grapheme
    // clusters) that is at most `room` code units long.
    static QString fittingPart(const QString& insertion, qsizetype room);

    // Blocks until every change made so far is written to the settings file
    // (or its write failed).
    void waitForWrites();

Q_SIGNALS:
    void textChanged(const QString& text);

private:
    void writeNow();

    Defaults& m_defaults;
    QString m_text;
    // A write is queued that has not taken its snapshot yet.
    std::atomic<bool> m_writeQueued{false};
    // Declared last, so its writes finish before the rest goes.
    SerialQueue m_writer{QStringLiteral("app.kelto.mac.note.writer")};
};

}  // namespace kelto
