#include "platform/linux/imaging/ZipWriter.h"

#include "platform/linux/imaging/FileOutcome.h"

#include <QFile>

#include <zip.h>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace kelto {

using Failure = FileOperations::Failure;
using fileoutcome::done;
using fileoutcome::failed;

namespace {

class ZipArchive {
public:
    explicit ZipArchive(const QString& path) {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &error);
        if (!m_zip) {
            zip_error_t details;
            zip_error_init_with_code(&details, error);
            m_error = QString::fromUtf8(zip_error_strerror(&details));
            m_systemError = zip_error_system_type(&details) == ZIP_ET_SYS ? zip_error_code_system(&details) : 0;
            zip_error_fini(&details);
        }
    }
    ~ZipArchive() {
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // Why the archive failed: the volume being full, or libzip's message.
    FileOperations::Outcome failure() const {
        return FileOperations::meansDiskFull(m_systemError) ? failed(Failure::DiskFull)
                                                            : failed(Failure::CannotWrite, m_error);
    }

    bool add(const FileOperations::ZipEntry& entry) {
        using Kind = FileOperations::ZipEntry::Kind;
        switch (entry.kind) {
        case Kind::Folder: return addFolder(entry.name, entry.permissions);
        case Kind::File: return addFile(entry.name, entry.source, entry.permissions);
        case Kind::Link: return addLink(entry.name, entry.source);
        }
        return false;
    }

    // Writes the archive (libzip writes a temporary file and renames it).
    bool close() {
        if (zip_close(m_zip) == 0) {
            m_zip = nullptr;
            return true;
        }
        return fail();
    }

private:
    // A folder would otherwise be stored open to everyone (libzip's default); an archive carries no
    // set-user-id, set-group-id or sticky bit.
    bool addFolder(const QString& name, unsigned permissions) {
        const zip_int64_t index = zip_dir_add(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
        return (index >= 0 || fail()) && setMode(index, S_IFDIR | (permissions & 0777));
    }

    bool addFile(const QString& name, const QString& path, unsigned permissions) {
        zip_source_t* source = zip_source_file(m_zip, QFile::encodeName(path).constData(), 0, -1);
        if (!source)
            return fail();
        const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail();
        }
        return setMode(index, S_IFREG | (permissions & 0777));
    }

    bool addLink(const QString& name, const QString& target) {
        // libzip reads the buffer when the archive is written.
        const QByteArray* kept = m_links.emplace_back(std::make_unique<QByteArray>(QFile::encodeName(target))).get();
        zip_source_t* source = zip_source_buffer(m_zip, kept->constData(), zip_uint64_t(kept->size()), 0);
        if (!source)
            return fail();
        const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail();
        }
        return setMode(index, S_IFLNK | 0777);
    }

    // The entry's type and permission bits, as unzip reads them from a Unix archive.
    bool setMode(zip_int64_t index, mode_t mode) {
        const zip_uint32_t attributes = zip_uint32_t(mode) << 16;
        return zip_file_set_external_attributes(m_zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, attributes) == 0 ||
               fail();
    }

    bool fail() {
        zip_error_t* error = zip_get_error(m_zip);
        m_error = QString::fromUtf8(zip_error_strerror(error));
        m_systemError = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
        return false;
    }

    zip_t* m_zip = nullptr;
    QString m_error;
    int m_systemError = 0;
    std::vector<std::unique_ptr<QByteArray>> m_links;
};

}  // namespace

FileOperations::Outcome ZipWriter::write(const QList<FileOperations::ZipEntry>& entries, const QString& target) {
    ZipArchive archive(target);
    if (!archive.isOpen())
        return archive.failure();
    for (const FileOperations::ZipEntry& entry : entries)
        if (!archive.add(entry))
            return archive.failure();
    return archive.close() ? done() : archive.failure();
}

}  // namespace kelto
