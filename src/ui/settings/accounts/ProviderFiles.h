#pragma once

#include "model/providers/ProviderDocumentProblem.h"
#include "ui/settings/accounts/AccountsSettingsContext.h"

#include <QWidget>

class QVBoxLayout;

namespace kelto {

class DisclosureButton;

// The last section of the providers page, for the user-defined providers'
// documents: what is wrong in each one (with file and line), buttons that
// open the providers folder and read the documents again, and a folded
// explanation of the format with an example that can be written into the
// folder. Follows every reload of the documents.
class ProviderFiles : public QWidget {
    Q_OBJECT

public:
    explicit ProviderFiles(const AccountsSettingsContext& context, QWidget* parent = nullptr);

    // The problem line of one finding: its text, and the line when it has one.
    static QString problemText(const ProviderDocumentProblem& problem);

private:
    void showProblems();
    QWidget* makeFilesRow();
    QWidget* makeFormat();
    void openFolder();
    void writeExample();

    AccountsSettingsContext m_context;
    QWidget* m_problems;
    QVBoxLayout* m_problemRows;
    DisclosureButton* m_showFormat = nullptr;
};

}  // namespace kelto
