// The documents of user-defined providers: read, checked for unused parts,
// and written back. What was read writes back to a document that reads the
// same.

#include "FuzzInput.h"

#include "model/providers/CustomProvider.h"
#include "model/providers/JsonKeyLines.h"
#include "model/providers/ProviderDocumentCheck.h"

#include <QJsonDocument>

using namespace kelto;

// Takes one input through JSON parsing, provider decoding, the check for unused parts and a second
// decoding of the encoded provider. Text that is not JSON, or that gives no provider, leaves
// early, but its error position or key is still looked up in `JsonKeyLines`.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        fuzz::check(JsonKeyLines::lineAt(bytes, error.offset) >= 1, "an error's line counts from 1");
        return 0;
    }
    QString reason;
    QString key;
    const JsonKeyLines lines(bytes);
    // For a document whose root is an array, `object()` gives an empty object, so the decoder
    // meets that case too.
    const std::optional<CustomProvider> provider = CustomProvider::decode(document.object(), &reason, &key);
    if (!provider) {
        lines.line(key);
        return 0;
    }
    ProviderDocumentCheck::unusedParts(QStringLiteral("fuzz.json"), document.object(), *provider, lines);
    // Compares decoded values and not bytes, so the encoder may order or space the document
    // differently from the input.
    const std::optional<CustomProvider> again = CustomProvider::decode(provider->encode());
    fuzz::check(again && *again == *provider, "a provider writes back to a document that reads the same");
    return 0;
}
