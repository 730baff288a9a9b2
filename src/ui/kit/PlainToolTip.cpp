/*
 * Passes ordinary text through unchanged and escapes what Qt might take for markup, with pre-wrap
 * keeping its spaces and line breaks.
 */
#include "ui/kit/PlainToolTip.h"

#include <QTextDocument>

namespace kelto {

QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace kelto
