#pragma once

#include "platform/FileOperations.h"

#include <QImage>
#include <QStringList>

namespace kelto {

// Reads the lines of text in a picture with Tesseract, with the language models in the order asked for.
class TextRecognizer {
public:
    // Lines the recogniser is less sure of than this (0-100) are taken for noise.
    static constexpr float leastConfidence = 30.0f;

    // The installed models for language tags ("de", "en-GB", "zh-Hans", …) in their order, each once; English
    // (or else any installed model) when none of the tags has one.
    static QStringList modelsFor(const QStringList& languageTags, const QStringList& installed);
    // The models Tesseract finds in its data folder.
    static QStringList installedModels();

    // The recognised lines, joined with line feeds, in `text`; NoText when there are none.
    static FileOperations::Outcome recognize(const QImage& image, const QStringList& languageTags);
};

}  // namespace kelto
