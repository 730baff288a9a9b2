/*
 * Builds a page of two sections, a centred presentation and a form of details. Both take their
 * values from version() and build(), which put a dash in place of an empty string, so the two
 * sections cannot disagree. The texts are read once in the constructor and not refreshed, so the
 * application's version and desktop file name must be set before the page is made.
 */
#include "ui/settings/about/AboutSettingsPage.h"

#include "core/BuildName.h"
#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/common/FormSection.h"
#include "ui/shell/KeltoMark.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int kMarkSize = 128;
constexpr int kDescriptionWidth = 380;
// Stands in for a missing value, so that no row or line ends in a blank.
const QString kAboutNone = QStringLiteral("–");

// Makes a centred label in the given style, its font worked out with the parent widget. Plain text
// keeps characters such as < from being read as markup.
QLabel* aboutText(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(style.font(*parent));
    return label;
}

// Returns the label it was given, so it can be wrapped around aboutText in one expression.
QLabel* aboutSecondary(QLabel* label) {
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

}  // namespace

AboutSettingsPage::AboutSettingsPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePresentation());
    layout->addWidget(makeDetails());
    layout->addStretch(1);
}

QString AboutSettingsPage::version() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? kAboutNone : version;
}

QString AboutSettingsPage::build() {
    const QString name = buildName();
    return name.isEmpty() ? kAboutNone : name;
}

QString AboutSettingsPage::applicationId() {
    const QString id = QGuiApplication::desktopFileName();
    return id.isEmpty() ? kAboutNone : id;
}

QWidget* AboutSettingsPage::makePresentation() {
    auto* section = new FormSection(QString(), QString(), this);
    QWidget* box = section->box();
    auto* column = new QVBoxLayout;
    section->setRows(column);
    column->setSpacing(Spacing::large);
    column->setContentsMargins(Spacing::xxLarge, Spacing::xxLarge, Spacing::xxLarge, Spacing::xxLarge);

    auto* mark = new QLabel(box);
    // The size is in logical pixels: at a pixel ratio of 2 the icon is asked for 256 device pixels
    // and shown at 128. An icon may deliver less, and the fixed size with centring then keeps the
    // mark in the middle.
    mark->setPixmap(KeltoMark::icon().pixmap(QSize(kMarkSize, kMarkSize), devicePixelRatioF()));
    mark->setFixedSize(kMarkSize, kMarkSize);
    mark->setAlignment(Qt::AlignCenter);
    mark->setToolTip(L("Rix"));
    // A label with only a picture has no text to read out, so its name is given here.
    mark->setAccessibleName(L("Rix, keltos Figur"));
    column->addWidget(mark, 0, Qt::AlignHCenter);

    column->addWidget(aboutText(QStringLiteral("kelto"), TextRole::title2.withWeight(QFont::DemiBold), box));
    column->addWidget(aboutSecondary(aboutText(L("mit Rix"), TextRole::callout, box)));
    // The placeholders take the version, then the build. Digits of equal width come from the text
    // style.
    QLabel* versionLine =
        aboutSecondary(aboutText(L("Version %@ (%@)", version(), build()), TextRole::callout.withMonospacedDigits(), box));
    versionLine->setObjectName(QStringLiteral("versionLine"));
    versionLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(versionLine);

    QLabel* description = aboutSecondary(aboutText(L("Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex "
                                                 "und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und "
                                                 "ein Chat."),
                                               TextRole::callout, box));
    // The text wraps at 380 pixels at the latest, and earlier on a narrower page.
    description->setWordWrap(true);
    description->setMaximumWidth(kDescriptionWidth);
    // Centred by stretches, not by alignment: an aligned label is laid out at
    // its one-line width and loses the lines it wraps onto.
    auto* centred = new QHBoxLayout;
    // The label grows first, up to its maximum width, and the stretches share the rest: of 500
    // pixels the label takes 380 and each side 60.
    centred->addStretch(0);
    centred->addWidget(description, 1);
    centred->addStretch(0);
    column->addSpacing(Spacing::small);
    column->addLayout(centred);
    return section;
}

// The values can be selected, so a bug report can quote them.
QWidget* AboutSettingsPage::makeDetails() {
    auto* section = new FormSection(L("Details"), QString(), this);
    QWidget* box = section->box();
    auto* form = new QFormLayout;
    section->setRows(form);
    // Captures the two pointers by value and serves only while this function runs; the form makes
    // the title's own label from the string.
    const auto addRow = [box, form](const QString& title, const QString& value) {
        auto* label = new QLabel(value, box);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Here the keyboard can select too, unlike in the version line above.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setAccessibleName(title);
        form->addRow(title, label);
    };
    addRow(L("Version"), version());
    addRow(L("Build"), build());
    // Comes from Qt as it is, without the dash for an empty value.
    addRow(L("System"), QSysInfo::prettyProductName());
    addRow(L("Anwendungs-ID"), applicationId());
    return section;
}

}  // namespace kelto
