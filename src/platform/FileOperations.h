#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// Work on files for the shelf's file actions. Every call is synchronous, runs on a work pool (never on the main
// thread), never changes or overwrites its source, and writes its output atomically to exactly the path given.
class FileOperations {
public:
    enum class ImageFormat { Jpeg, Png, Heic };
    enum class Failure { None, NotAPicture, CannotWrite, AlreadySmall, NoSubject, NoText, Unreadable, TooLarge };
    struct Outcome {
        Failure failure = Failure::None;
        QString detail;  // the library's own message, shown when failure is Unreadable/CannotWrite and detail is set
        QString text;    // recognised text (recognizeText only)
        bool ok() const { return failure == Failure::None; }
    };

    virtual ~FileOperations() = default;
    virtual Outcome convert(const QString& source, ImageFormat format, const QString& target) = 0;
    virtual Outcome shrink(const QString& source, int longestSide, const QString& target) = 0;
    virtual Outcome stripLocation(const QString& source, const QString& target) = 0;
    virtual Outcome cutout(const QString& source, const QString& target) = 0;
    // languageTags in order of preference, e.g. {"de", "en"}; the backend maps them to its models.
    virtual Outcome recognizeText(const QString& source, const QStringList& languageTags) = 0;
    // Whether the backend can write this format at all (HEIC needs an encoder).
    virtual bool canWrite(ImageFormat format) const = 0;
};

}  // namespace kelto
