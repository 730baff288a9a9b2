/*
 * Merges command-line, stored and registered settings into one keyed view and mirrors the stored
 * part to a JSON file. Construction parses the arguments and loads the file; from then on reads
 * copy a value out under m_mutex and convert it after the lock is released. A change is normalized
 * first, put into the map under the lock, and only then announced on the store's thread, which
 * starts the write timer and emits the signals. The timer hands flush() to the writer thread.
 * Where both locks are needed, m_writeMutex is taken before m_mutex; the opposite order could
 * deadlock.
 */
#include "core/Defaults.h"

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Json.h"
#include "core/KeyNotifier.h"
#include "core/SettingCodec.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcDefaults, "app.kelto.mac.defaults")

namespace kelto {

namespace {

// Changes within this time after the first one go into one write.
constexpr int writeDelayMilliseconds = 300;
// Far above what the settings hold; a file beyond it is no settings file.
constexpr qint64 largestFileBytes = 256 * 1024 * 1024;
const QString dataMarker = QStringLiteral("$data");

// --- Values ------------------------------------------------------------------

std::optional<qint64> integralValue(const QVariant& value) {
    // Each type of the first group fits into qint64 whole, so only the wider unsigned types below
    // need a range check.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // The cast would wrap a larger number into a negative one: 9223372036854775808 would
        // become -9223372036854775808.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value.toULongLong());
    default:
        return std::nullopt;
    }
}

// The value in the store's own types, or none for a type it cannot keep.
std::optional<QVariant> normalized(const QVariant& value) {
    // Works down through containers, and one element that cannot be kept refuses the whole value,
    // so a list or map is never stored with parts missing.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Double:
    case QMetaType::Float:
        // JSON has no form for infinity or NaN, so they are refused here rather than when the file
        // is written.
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        return QVariant(value.toDouble());
    // Both kinds of list end as QVariantList, so later code has one list type to test for.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& element : value.toList()) {
            const std::optional<QVariant> kept = normalized(element);
            if (!kept)
                return std::nullopt;
            list.append(*kept);
        }
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            const std::optional<QVariant> kept = normalized(it.value());
            if (!kept)
                return std::nullopt;
            map.insert(it.key(), *kept);
        }
        return map;
    }
    default: {
        const std::optional<qint64> integral = integralValue(value);
        // The result holds a LongLong whatever integer type came in; the typed readers below rely
        // on that and test for no other integer type.
        return integral ? std::optional<QVariant>(QVariant(*integral)) : std::nullopt;
    }
    }
}

// Data becomes {"$data": "<base64>"}, at any depth.
QVariant toFileForm(const QVariant& value) {
    // Expects normalized values. The bytes "AB", for example, become {"$data": "QUI="}, while
    // numbers, bools and texts pass through as they are.
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QVariantMap{{dataMarker, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& element : value.toList())
            list.append(toFileForm(element));
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key(), toFileForm(it.value()));
        return map;
    }
    default:
        return value;
    }
}

std::optional<QByteArray> dataFromFileForm(const QVariantMap& map) {
    // The size is tested first because firstKey() and first() must not be called on an empty map.
    // A map with a second member, or with a marker that holds no text, stays an ordinary map.
    if (map.size() != 1 || map.firstKey() != dataMarker || map.first().typeId() != QMetaType::QString)
        return std::nullopt;
    // Without the abort option the decoder would skip bad characters and yield wrong bytes. With
    // it, malformed text gives none and the caller keeps the map as it stands.
    const auto decoded = QByteArray::fromBase64Encoding(map.first().toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional<QByteArray>(*decoded) : std::nullopt;
}

// The inverse of toFileForm. JSON null has no counterpart among the stored
// types: a null member or element is left out (an invalid QVariant here).
QVariant fromFileForm(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return QVariant();
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& element : value.toList()) {
            const QVariant kept = fromFileForm(element);
            // Leaving out an element shortens the list: [1, null, 2] loads as [1, 2], so the later
            // elements move up.
            if (kept.isValid())
                list.append(kept);
        }
        return list;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap source = value.toMap();
        // Must come before the walk over the members, which would turn the marker into a plain map
        // holding a text.
        if (const std::optional<QByteArray> data = dataFromFileForm(source))
            return *data;
        QVariantMap map;
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            const QVariant kept = fromFileForm(it.value());
            if (kept.isValid())
                map.insert(it.key(), kept);
        }
        return map;
    }
    default:
        return value;
    }
}

// --- Reading conversions -------------------------------------------------------

std::optional<qint64> truncated(double value) {
    constexpr double twoToThe63 = 9223372036854775808.0;
    // 2^63 is itself out of range, hence >=, while -2^63 is the smallest qint64 and passes. The
    // limit is written as a double because the largest qint64 has no exact double form. Converting
    // a value outside this range would be undefined behaviour.
    if (!std::isfinite(value) || value >= twoToThe63 || value < -twoToThe63)
        return std::nullopt;
    return qint64(std::trunc(value));
}

bool textIsTrue(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"yes", Qt::CaseInsensitive) == 0 || trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    // Only whole numbers count here: "2" and "-1" are true, while "0", "1.5" and "on" are false.
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    return ok && number != 0;
}

qint64 integerFromText(const QString& text) {
    bool ok = false;
    // Tried before the double so that long integers keep all their digits: 9007199254740993 would
    // come back from a double as 9007199254740992. The second attempt takes "3.7" as 3 and "1e3"
    // as 1000.
    const qint64 integer = text.toLongLong(&ok);
    if (ok)
        return integer;
    const double number = text.toDouble(&ok);
    return ok ? truncated(number).value_or(0) : 0;
}

double numberFromText(const QString& text) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

// --- Argument domain -----------------------------------------------------------

// Reads an argument value in the old-style property-list form: "(a, b)" is
// a list of texts, "\"quoted text\"" a text; anything else is taken as it is.
class PropertyListText {
public:
    explicit PropertyListText(const QString& text) : m_text(text.trimmed()) {}

    // Meant for one call per object, since parsing moves m_pos and nothing sets it back. The
    // atEnd() tests demand that the closing sign ends the text: "(a) b" is not a list and comes
    // back whole, as does an unclosed "(a, b".
    QVariant value() {
        if (m_text.startsWith(u'(')) {
            const std::optional<QVariantList> list = parseList();
            if (list && atEnd())
                return *list;
        } else if (m_text.startsWith(u'"')) {
            const std::optional<QString> text = parseQuoted();
            if (text && atEnd())
                return *text;
        }
        return m_text;
    }

private:
    std::optional<QVariantList> parseList() {
        ++m_pos;  // (
        QVariantList list;
        skipBlanks();
        // The empty list needs its own test, as the loop demands an element each time round. For
        // the same reason "(a,)" fails: after the comma parseBare() finds no character it accepts.
        if (consume(u')'))
            return list;
        while (true) {
            skipBlanks();
            const std::optional<QString> element = peekIs(u'"') ? parseQuoted() : parseBare();
            if (!element)
                return std::nullopt;
            // Elements stay texts, so "(1, 2)" gives "1" and "2", not numbers. A nested list
            // fails, because "(" is neither a quote nor a bare character.
            list.append(*element);
            skipBlanks();
            if (consume(u')'))
                return list;
            if (!consume(u','))
                return std::nullopt;
        }
    }

    std::optional<QString> parseQuoted() {
        ++m_pos;  // "
        QString text;
        while (!atEnd()) {
            const QChar c = m_text[m_pos++];
            if (c == u'"')
                return text;
            // A backslash at the very end has nothing to escape and is added as it is; the loop
            // then ends without a closing quote and the parse fails.
            if (c != u'\\' || atEnd()) {
                text += c;
                continue;
            }
            const QChar escaped = m_text[m_pos++];
            // Any other escaped character stands for itself, which is how a quote or a backslash
            // gets into the text.
            text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped == u'r' ? QChar(u'\r') : escaped;
        }
        return std::nullopt;
    }

    // Unquoted texts hold letters, digits and _$+/:.- only.
    std::optional<QString> parseBare() {
        const qsizetype start = m_pos;
        while (!atEnd() && isBareCharacter(m_text[m_pos]))
            ++m_pos;
        // An empty run is a failure, so that "(a,,b)" is refused instead of gaining an empty
        // element.
        if (m_pos == start)
            return std::nullopt;
        return m_text.mid(start, m_pos - start);
    }

    static bool isBareCharacter(QChar c) {
        // The ASCII test is needed because isLetterOrNumber() also accepts letters and digits of
        // other scripts.
        return (c.unicode() < 128 && c.isLetterOrNumber()) || QStringView(u"_$+/:.-").contains(c);
    }

    void skipBlanks() {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    bool consume(QChar c) {
        if (!peekIs(c))
            return false;
        ++m_pos;
        return true;
    }

    bool peekIs(QChar c) const { return !atEnd() && m_text[m_pos] == c; }
    bool atEnd() const { return m_pos >= m_text.size(); }

    QString m_text;
    qsizetype m_pos = 0;
};

// "-Key value" pairs after the program's name; a "-Key" without a value
// after it is ignored.
QVariantMap argumentDomain(const QStringList& arguments) {
    QVariantMap domain;
    qsizetype i = 1;
    // The bound guarantees that arguments.at(i + 1) exists. With "app -Size 3 file", Size gets
    // "3", i moves from 1 to 3, and the lone last argument ends the loop.
    while (i + 1 < arguments.size()) {
        const QString& argument = arguments.at(i);
        if (argument.size() > 1 && argument.startsWith(u'-')) {
            // The next argument is taken as the value even if it starts with "-", so "-Offset -5"
            // stores "-5". When a key is repeated, the last value wins.
            domain.insert(argument.mid(1), PropertyListText(arguments.at(i + 1)).value());
            i += 2;
        } else {
            ++i;
        }
    }
    return domain;
}

}  // namespace

// --- Defaults ------------------------------------------------------------------

Defaults::Defaults(QString filePath, const QStringList& arguments, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath)), m_arguments(argumentDomain(arguments)),
      m_writeTimer(new QTimer(this)) {
    m_writeTimer->setSingleShot(true);
    m_writeTimer->setInterval(writeDelayMilliseconds);
    connect(m_writeTimer, &QTimer::timeout, this, &Defaults::writeInBackground);
    // Runs without m_mutex, since no other thread can know the store before its constructor
    // returns.
    load();
}

Defaults::~Defaults() {
    // The timer goes with the store, so changes still waiting for it would be lost without this
    // call.
    flush();
}

void Defaults::load() {
    const BoundedRead::Content content = BoundedRead::read(m_filePath, largestFileBytes);
    switch (content.failure) {
    case BoundedRead::Failure::None:
        break;
    case BoundedRead::Failure::Missing:
        // No file yet is a normal start: the stored domain stays empty and nothing is moved aside.
        return;
    case BoundedRead::Failure::NotRegularFile:
        return setAsideUnusableFile(QStringLiteral("not a regular file"));
    case BoundedRead::Failure::TooLarge:
        return setAsideUnusableFile(QStringLiteral("larger than %1 bytes").arg(largestFileBytes));
    case BoundedRead::Failure::Unreadable:
        return setAsideUnusableFile(content.error);
    }
    QString error;
    const std::optional<QVariant> document = Json::parseTyped(*content.bytes, &error);
    if (!document)
        return setAsideUnusableFile(error);
    if (document->typeId() != QMetaType::QVariantMap)
        return setAsideUnusableFile(QStringLiteral("the file holds no JSON object"));
    // m_dirty stays false, so loading alone never causes a write.
    m_stored = fromFileForm(*document).toMap();
}

// Keeps the unusable file under a new name, never replacing another file, so
// that the next write cannot destroy what the user may still want back.
void Defaults::setAsideUnusableFile(const QString& reason) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString stem = m_filePath + QStringLiteral(".corrupt-") + stamp;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString target = attempt == 1 ? stem : QString(stem + u'-' + QString::number(attempt));
        // QFile::rename() does not overwrite an existing file; it fails instead, and the next
        // attempt adds "-2", "-3" and so on to the name.
        if (QFile::rename(m_filePath, target)) {
            qCWarning(lcDefaults).noquote() << "settings file" << m_filePath << "is unusable (" << reason
                                            << "); moved to" << target << "and starting empty";
            return;
        }
        // The target name was free, so the rename failed for another reason and further names
        // would not help.
        if (!QFileInfo::exists(target))
            break;
    }
    // Also reached when all 100 names are taken. Nothing clears the flag again, so flush() refuses
    // pending changes for the life of the store.
    m_fileBlocked = true;
    qCWarning(lcDefaults).noquote() << "settings file" << m_filePath << "is unusable (" << reason
                                    << ") and cannot be moved aside; settings will not be saved";
}

QVariant Defaults::lookup(const QString& key) const {
    // The caller must hold m_mutex; it is not recursive, so it cannot be taken again here. Since
    // arguments come first, a set() on a key given on the command line is stored, yet value() goes
    // on returning the argument.
    for (const QVariantMap* domain : {&m_arguments, &m_stored, &m_registered}) {
        const auto found = domain->constFind(key);
        if (found != domain->cend())
            return *found;
    }
    return QVariant();
}

QVariant Defaults::value(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return lookup(key);
}

bool Defaults::contains(const QString& key) const {
    // True for a key that is merely registered, too. Invalid values never enter a domain, so
    // validity is a reliable sign of presence.
    return value(key).isValid();
}

QVariant Defaults::storedValue(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_stored.value(key);
}

bool Defaults::boolean(const QString& key) const {
    const QVariant found = value(key);
    // These four cases cover the scalar types a domain holds, bytes aside; data, lists, maps and a
    // missing key read as false.
    switch (found.typeId()) {
    case QMetaType::Bool: return found.toBool();
    case QMetaType::LongLong: return found.toLongLong() != 0;
    case QMetaType::Double: return found.toDouble() != 0;
    case QMetaType::QString: return textIsTrue(found.toString());
    default: return false;
    }
}

qint64 Defaults::integer(const QString& key) const {
    const QVariant found = value(key);
    switch (found.typeId()) {
    case QMetaType::Bool: return found.toBool() ? 1 : 0;
    case QMetaType::LongLong: return found.toLongLong();
    // For example, -2.7 gives -2 and 1e20, beyond the range, gives 0.
    case QMetaType::Double: return truncated(found.toDouble()).value_or(0);
    case QMetaType::QString: return integerFromText(found.toString());
    default: return 0;
    }
}

double Defaults::number(const QString& key) const {
    const QVariant found = value(key);
    switch (found.typeId()) {
    case QMetaType::Bool: return found.toBool() ? 1.0 : 0.0;
    case QMetaType::LongLong: return double(found.toLongLong());
    case QMetaType::Double: return found.toDouble();
    case QMetaType::QString: return numberFromText(found.toString());
    default: return 0.0;
    }
}

std::optional<QString> Defaults::string(const QString& key) const {
    const QVariant found = value(key);
    switch (found.typeId()) {
    case QMetaType::QString: return found.toString();
    case QMetaType::Bool: return QString(found.toBool() ? u'1' : u'0');
    case QMetaType::LongLong: return QString::number(found.toLongLong());
    // The shortest digits that read back as the same double, so 0.1 gives "0.1" and not a long
    // tail of digits.
    case QMetaType::Double: return QString::number(found.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return std::nullopt;
    }
}

std::optional<QVariantList> Defaults::array(const QString& key) const {
    const QVariant found = value(key);
    return found.typeId() == QMetaType::QVariantList ? std::optional<QVariantList>(found.toList()) : std::nullopt;
}

std::optional<QStringList> Defaults::stringArray(const QString& key) const {
    return SettingCodec<QStringList>::decode(value(key));
}

std::optional<QVariantMap> Defaults::dictionary(const QString& key) const {
    return SettingCodec<QVariantMap>::decode(value(key));
}

std::optional<QByteArray> Defaults::data(const QString& key) const {
    return SettingCodec<QByteArray>::decode(value(key));
}

void Defaults::registerDefaults(const QVariantMap& defaults) {
    QMutexLocker lock(&m_mutex);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        // Each entry is judged alone: one that cannot be kept is skipped with a warning and the
        // rest are still registered. No changed signal is emitted and nothing is marked for
        // writing.
        const std::optional<QVariant> kept = normalized(it.value());
        if (kept)
            m_registered.insert(it.key(), *kept);
        else
            qCWarning(lcDefaults) << "cannot register a value of type" << it.value().typeName() << "for" << it.key();
    }
}

bool Defaults::set(const QString& key, const QVariant& value) {
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    // Done before locking, so copying a large container does not hold up other threads.
    const std::optional<QVariant> kept = normalized(value);
    if (!kept) {
        qCWarning(lcDefaults) << "cannot store a value of type" << value.typeName() << "for" << key;
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_stored.insert(key, *kept);
        m_dirty = true;
    }
    // The lock must be released by now: a slot that reads the store in answer to changed() would
    // otherwise wait for a mutex its own thread holds.
    announce(key);
    return true;
}

void Defaults::remove(const QString& key) {
    {
        QMutexLocker lock(&m_mutex);
        // Removing a key that was not stored leaves the file's content as it was, so there is
        // nothing to write. The change is announced all the same.
        if (m_stored.remove(key) > 0)
            m_dirty = true;
    }
    announce(key);
}

// Signals and the write timer belong to the store's thread.
void Defaults::announce(const QString& key) {
    if (QThread::currentThread() == thread()) {
        scheduleWrite();
        emitChanged(key);
        return;
    }
    // The lambda copies the key, as the caller's reference may be gone when it runs. On this path
    // set() and remove() return before changed() is emitted.
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            scheduleWrite();
            emitChanged(key);
        },
        Qt::QueuedConnection);
}

void Defaults::emitChanged(const QString& key) {
    Q_EMIT changed(key);
    // value() gives null for a key nobody asked a notifier for, without adding an entry as
    // operator[] would.
    if (KeyNotifier* notifier = m_notifiers.value(key))
        Q_EMIT notifier->changed();
}

const KeyNotifier& Defaults::notifier(const QString& key) const {
    Q_ASSERT(QThread::currentThread() == thread());
    // operator[] adds a null pointer on first use, which is then filled through the reference. The
    // store is the notifier's parent and deletes it, so the returned reference holds for the
    // store's life.
    KeyNotifier*& notifier = m_notifiers[key];
    if (!notifier)
        notifier = new KeyNotifier(const_cast<Defaults*>(this));
    return *notifier;
}

// The timer is not restarted by later changes, so a steady stream of changes
// is still written every few hundred milliseconds.
void Defaults::scheduleWrite() {
    // Changes at 0, 100 and 250 ms thus share the write due at 300 ms, and one at 310 ms starts a
    // new wait.
    if (!m_writeTimer->isActive())
        m_writeTimer->start();
}

// Encoding and writing a large file takes a while; the writer thread does
// it. Writes take their snapshot under the write lock, so a later write never
// carries older values than an earlier one.
void Defaults::writeInBackground() {
    m_writer.run([this] { flush(); });
}

bool Defaults::flush() {
    // A QTimer may only be stopped from its own thread. On other threads it keeps running, which
    // at worst causes one more flush that finds nothing to write.
    if (QThread::currentThread() == thread())
        m_writeTimer->stop();
    // Held until the method returns, so a flush that arrives during a write waits for it and then
    // judges m_dirty by its outcome.
    QMutexLocker writeLock(&m_writeMutex);
    QVariantMap snapshot;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_dirty)
            return true;
        if (m_fileBlocked)
            return false;
        // The copy shares its data with m_stored until one of them changes, so m_mutex is held
        // only briefly and reads and changes go on during the file write.
        snapshot = m_stored;
        // Cleared before the write, not after: a change made meanwhile sets it again and reaches
        // the next write.
        m_dirty = false;
    }
    const AtomicFile::Result written = writeFile(snapshot);
    if (written)
        return true;
    qCWarning(lcDefaults).noquote() << "cannot save the settings:" << written.error;
    QMutexLocker lock(&m_mutex);
    // Keeps the failed changes pending. No timer is started here, so the next change or flush()
    // tries again.
    m_dirty = true;
    return false;
}

AtomicFile::Result Defaults::writeFile(const QVariantMap& stored) const {
    // Works on the snapshot alone, because m_mutex is not held here and m_stored may be changing.
    const std::optional<QByteArray> text = Json::writeTyped(toFileForm(stored), Json::Layout::Pretty);
    if (!text)
        return {false, QStringLiteral("a stored value has no JSON form")};
    return AtomicFile::write(m_filePath, *text + '\n', AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
}

}  // namespace kelto
