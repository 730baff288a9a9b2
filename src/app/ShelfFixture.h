#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class Defaults;
class NotchShelf;
class Pasteboard;
class WorkPool;

// Makes the program's shelf. With KELTO_SHELF_FIXTURE holding a whole number
// N, it is a throw-away shelf instead: in a folder of the program's private
// runtime folder, with settings of its own, a capacity of N (at least 1),
// removal that deletes for good, and N generated files (pictures and short
// notes) shelved in the background. The user's shelf and settings are not
// touched then.
class ShelfFixture {
public:
    struct Made {
        std::unique_ptr<NotchShelf> shelf;
        // The fixture's own settings; none for the normal shelf.
        std::unique_ptr<Defaults> defaults;
    };

    // `count` as the switch gives it (none: the normal shelf on `defaults`).
    static Made makeShelf(std::optional<qint64> count, Defaults& defaults, Clock& clock, Pasteboard& pasteboard,
                          WorkPool& pool);
    // The value of KELTO_SHELF_FIXTURE when it is a whole number.
    static std::optional<qint64> count();

    // The fixture's folder: everything it made lies below it. Empty when the
    // private runtime folder cannot be made.
    static QString root();
    // Writes the files of indexes 0 to n - 1 into `folder`; returns those
    // written (a note is listed even when its write failed).
    static QStringList write(qint64 n, const QString& folder);
    static QString fileName(qint64 index);
    static bool picture(qint64 index, const QString& path);

private:
    static bool makeRoot(const QString& path);
};

}  // namespace kelto
