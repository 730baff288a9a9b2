#include "platform/linux/imaging/TextRecognizer.h"

#include "platform/linux/imaging/FileOutcome.h"
#include "platform/linux/imaging/ImageEncoder.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QHash>
#include <QThread>

#include <omp.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kelto {

using Failure = FileOperations::Failure;
using fileoutcome::failed;

namespace {

const QString english = QStringLiteral("eng");

// Tesseract names its models after ISO 639-2 codes; Chinese comes in two scripts.
QString modelOf(const QString& tag) {
    static const QHash<QString, QString> models = {
        {QStringLiteral("de"), QStringLiteral("deu")},     {QStringLiteral("en"), english},
        {QStringLiteral("fr"), QStringLiteral("fra")},     {QStringLiteral("es"), QStringLiteral("spa")},
        {QStringLiteral("it"), QStringLiteral("ita")},     {QStringLiteral("nl"), QStringLiteral("nld")},
        {QStringLiteral("pt"), QStringLiteral("por")},     {QStringLiteral("pl"), QStringLiteral("pol")},
        {QStringLiteral("sv"), QStringLiteral("swe")},     {QStringLiteral("da"), QStringLiteral("dan")},
        {QStringLiteral("nb"), QStringLiteral("nor")},     {QStringLiteral("no"), QStringLiteral("nor")},
        {QStringLiteral("fi"), QStringLiteral("fin")},     {QStringLiteral("cs"), QStringLiteral("ces")},
        {QStringLiteral("tr"), QStringLiteral("tur")},     {QStringLiteral("ru"), QStringLiteral("rus")},
        {QStringLiteral("uk"), QStringLiteral("ukr")},     {QStringLiteral("ja"), QStringLiteral("jpn")},
        {QStringLiteral("ko"), QStringLiteral("kor")},     {QStringLiteral("zh-hans"), QStringLiteral("chi_sim")},
        {QStringLiteral("zh-hant"), QStringLiteral("chi_tra")},
    };
    const QString lower = tag.trimmed().toLower().replace(u'_', u'-');
    if (lower.startsWith(QLatin1String("zh-")))
        return models.value(lower.left(7));
    return models.value(lower.section(u'-', 0, 0));
}

// Tesseract and Leptonica write warnings (resolution guesses, empty pages) to the terminal unless told not to.
const std::vector<std::string> quietNames = {"debug_file"};
const std::vector<std::string> quietValues = {"/dev/null"};

void silenceLeptonica() {
    static std::once_flag once;
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

bool initialise(tesseract::TessBaseAPI& api, const QString& models) {
    silenceLeptonica();
    return api.Init(nullptr, models.toUtf8().constData(), tesseract::OEM_DEFAULT, nullptr, 0, &quietNames,
                    &quietValues, false) == 0;
}

QStringList linesOf(tesseract::TessBaseAPI& api) {
    QStringList lines;
    const std::unique_ptr<tesseract::ResultIterator> line(api.GetIterator());
    if (!line)
        return lines;
    do {
        const std::unique_ptr<char[]> text(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
        const QString trimmed = QString::fromUtf8(text.get()).trimmed();
        if (!trimmed.isEmpty() && line->Confidence(tesseract::RIL_TEXTLINE) >= TextRecognizer::leastConfidence)
            lines << trimmed;
    } while (line->Next(tesseract::RIL_TEXTLINE));
    return lines;
}

}  // namespace

QStringList TextRecognizer::modelsFor(const QStringList& languageTags, const QStringList& installed) {
    QStringList models;
    for (const QString& tag : languageTags) {
        const QString model = modelOf(tag);
        if (!model.isEmpty() && installed.contains(model) && !models.contains(model))
            models << model;
    }
    if (models.isEmpty() && installed.contains(english))
        models << english;
    for (const QString& model : installed) {
        if (models.isEmpty() && model != QLatin1String("osd"))
            models << model;
    }
    return models;
}

QStringList TextRecognizer::installedModels() {
    static const QStringList installed = [] {
        QStringList models;
        tesseract::TessBaseAPI api;
        if (!initialise(api, english))
            return models;
        std::vector<std::string> languages;
        api.GetAvailableLanguagesAsVector(&languages);
        for (const std::string& language : languages)
            models << QString::fromStdString(language);
        api.End();
        return models;
    }();
    return installed;
}

FileOperations::Outcome TextRecognizer::recognize(const QImage& image, const QStringList& languageTags) {
    const QStringList models = modelsFor(languageTags, installedModels());
    tesseract::TessBaseAPI api;
    if (models.isEmpty() || !initialise(api, models.join(u'+')))
        return failed(Failure::Unreadable, QStringLiteral("no text recognition model is installed"));
    // Tesseract's OpenMP threads spin while they wait: on a busy machine they would take the processor from
    // the work they wait for. The runtime sizes each team by the load instead.
    omp_set_dynamic(1);
    omp_set_num_threads(qMax(1, QThread::idealThreadCount() / 2));
    const QImage rgb = ImageEncoder::onWhite(image).convertToFormat(QImage::Format_RGB888);
    api.SetImage(rgb.constBits(), rgb.width(), rgb.height(), 3, int(rgb.bytesPerLine()));
    api.SetSourceResolution(300);
    if (api.Recognize(nullptr) != 0)
        return failed(Failure::Unreadable, QStringLiteral("text recognition failed"));
    const QStringList lines = linesOf(api);
    api.End();
    if (lines.isEmpty())
        return failed(Failure::NoText);
    FileOperations::Outcome outcome;
    outcome.text = lines.join(u'\n');
    return outcome;
}

}  // namespace kelto
