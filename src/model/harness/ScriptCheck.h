#pragma once

#include "model/pages/NotchPage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelto {

class Defaults;
class PageEditing;

// What a script's "expect" step compares: the card, the stored pages, the
// page on show, the page editor and the settings, read at one moment.
struct ScriptCheckSubject {
    bool open = false;  // pinned or hovered
    QString currentPage;
    QList<NotchPage> pages;
    const PageEditing& editing;
    const Defaults& defaults;
};

enum class ScriptCheckResult { Pass, Fail, Unknown };

// Checks one expectation: `args` are the words after "expect" (the check
// word first), `numbers` the step's numbers, truncated toward zero before
// they are compared. A check word that is not known, or whose words or
// numbers do not fit it, is Unknown.
ScriptCheckResult scriptCheck(const QStringList& args, const QList<double>& numbers,
                              const ScriptCheckSubject& subject);

// The state a failed check reports: " (open=… editing=… page=… pages=…)".
QString scriptCheckSummary(const ScriptCheckSubject& subject);

}  // namespace kelto
