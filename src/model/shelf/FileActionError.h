#pragma once

#include <QString>

namespace kelto {

// Why a file action wrote nothing for a file or a list: one of the action's
// own causes, or the message of the library that failed.
struct FileActionError {
    enum class Cause { CannotWrite, AlreadySmall, NotAPicture, NoSubject, NoText, Unreadable, NotForPdf, NothingLeft,
                       Library, DiskFull };

    Cause cause = Cause::Unreadable;
    QString value;  // the type's description (CannotWrite), the pixel limit (AlreadySmall), the message (Library)

    static FileActionError cannotWrite(const QString& typeDescription) { return {Cause::CannotWrite, typeDescription}; }
    static FileActionError alreadySmall(int limit) { return {Cause::AlreadySmall, QString::number(limit)}; }
    static FileActionError library(const QString& message) { return {Cause::Library, message}; }
    static FileActionError of(Cause cause) { return {cause, {}}; }

    // The localised text shown as the reason of a skipped file.
    QString text() const;

    bool operator==(const FileActionError&) const = default;
};

}  // namespace kelto
