#pragma once

#include "model/providers/ProviderRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace kelto::test {

// Writes a user-defined provider's document into the provider folder of the
// current home; the registry reads it at its next reload.
inline void writeProviderDocument(const QString& name, const QByteArray& content) {
    QDir().mkpath(ProviderRegistry::folder());
    QFile file(ProviderRegistry::folder() + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
}

}  // namespace kelto::test
