#include "model/shell/Prefs.h"

#include "core/Defaults.h"

#include <QMetaObject>

#include <utility>

namespace kelto::Prefs {

namespace {

// The side places beside the notch, in their fixed order.
const QStringList sidePlaces = {
    QStringLiteral("closedLeft"), QStringLiteral("closedRight"),     QStringLiteral("openLeft"),
    QStringLiteral("openRight"),  QStringLiteral("openLeftInner"), QStringLiteral("openRightInner"),
};

const QStringList fixedResettableKeys = {
    QStringLiteral("keltoShowStatusItem"),
    QStringLiteral("notchShowGear"),
    QStringLiteral("notchShadow"),
    QStringLiteral("notchActivityOverride"),
    QStringLiteral("notchSideWidth"),
    QStringLiteral("notchSideEntry"),
    QStringLiteral("notchPassThrough"),
    QStringLiteral("notchMediaKeyHUD"),
    QStringLiteral("notchAudioOutputHUD"),
    QStringLiteral("notchMotion"),
    QStringLiteral("notchOpenDelay"),
    QStringLiteral("notchHaptics"),
    QStringLiteral("notchHideFromCapture"),
    QStringLiteral("notchStartSection"),
    QStringLiteral("notchLastSection"),
    QStringLiteral("notchShelfFirst"),
    QStringLiteral("notchSwipe"),
    QStringLiteral("notchSwipeSensitivity"),
    QStringLiteral("notchCommandDigits"),
    QStringLiteral("notchWindowScroll"),
    QStringLiteral("notchAgentWindow"),
    QStringLiteral("notchOpenInterval"),
    QStringLiteral("notchRestingInterval"),
    QStringLiteral("notchShelfCapacity"),
    QStringLiteral("notchShelfCopiedImages"),
    QStringLiteral("notchClipboardLimit"),
    QStringLiteral("notchClipboardRetentionDays"),
    QStringLiteral("notchClipboardExcludedApps"),
    QStringLiteral("notchClipboardCardSize"),
    QStringLiteral("notchShelfTileSize"),
    QStringLiteral("notchMirrorNotifications"),
    QStringLiteral("notchMirrorHidePreview"),
    QStringLiteral("notchBubbleSize"),
    QStringLiteral("notchHotKey"),
    QStringLiteral("notchAppearance"),
    QStringLiteral("notchDesign"),
    QStringLiteral("notchGlassTint"),
    QStringLiteral("notchPresentation"),
    QStringLiteral("notchPlacement"),
    QStringLiteral("notchScreenID"),
    QStringLiteral("notchTriggerSpan"),
    QStringLiteral("notchTriggerDepth"),
    QStringLiteral("notchLive.power"),
    QStringLiteral("notchLive.capsLock"),
    QStringLiteral("tormelRezirBackground"),
};

QStringList keysForEachPlace(const QString& prefix, const QStringList& places) {
    QStringList keys;
    for (const QString& place : places)
        keys.append(prefix + place);
    return keys;
}

QStringList buildResettableKeys() {
    QStringList keys = fixedResettableKeys;
    keys += keysForEachPlace(QStringLiteral("notchSlot."), sidePlaces);
    keys += keysForEachPlace(QStringLiteral("notchSlotAuto."), sidePlaces);
    keys += keysForEachPlace(QStringLiteral("notchSlotLarge."),
                             {QStringLiteral("openLeft"), QStringLiteral("openRight")});
    return keys;
}

const QString copiedImagesKey = QStringLiteral("notchShelfCopiedImages");
const QString copiedImagesMigratedKey = QStringLiteral("notchCopiedImagesOffShelf");

}  // namespace

QVariantMap registeredDefaults() {
    return {
        {QStringLiteral("keltoShowStatusItem"), true},
        {QStringLiteral("notchShowGear"), true},
        {QStringLiteral("notchShadow"), true},
        {QStringLiteral("notchActivityOverride"), true},
        {QStringLiteral("notchSideWidth"), QStringLiteral("normal")},
        {QStringLiteral("notchSideEntry"), true},
        {QStringLiteral("notchPassThrough"), true},
        {QStringLiteral("notchMediaKeyHUD"), false},
        {QStringLiteral("notchAudioOutputHUD"), true},
        {QStringLiteral("notchLive.power"), true},
        {QStringLiteral("notchLive.capsLock"), true},
        {QStringLiteral("tormelRezirBackground"), QStringLiteral("white")},
        {QStringLiteral("notchMotion"), QStringLiteral("system")},
        {QStringLiteral("notchOpenDelay"), 0.12},
        {QStringLiteral("notchHaptics"), true},
        {QStringLiteral("notchHideFromCapture"), false},
        {QStringLiteral("notchStartSection"), QStringLiteral("automatic")},
        {QStringLiteral("notchShelfFirst"), false},
        {QStringLiteral("notchSwipe"), true},
        {QStringLiteral("notchSwipeSensitivity"), QStringLiteral("medium")},
        {QStringLiteral("notchCommandDigits"), true},
        {QStringLiteral("notchWindowScroll"), true},
        {QStringLiteral("notchAgentWindow"), QStringLiteral("urgent")},
        {QStringLiteral("notchOpenInterval"), 45.0},
        {QStringLiteral("notchRestingInterval"), 300.0},
        {QStringLiteral("notchShelfCapacity"), qint64(10)},
        {QStringLiteral("notchShelfCopiedImages"), false},
        {QStringLiteral("notchClipboardLimit"), qint64(60)},
        {QStringLiteral("notchClipboardRetentionDays"), qint64(0)},
        {QStringLiteral("notchClipboardCardSize"), QStringLiteral("normal")},
        {QStringLiteral("notchDesign"), QStringLiteral("black")},
        {QStringLiteral("notchGlassTint"), QStringLiteral("none")},
        // Only these three places may be filled automatically by default.
        {QStringLiteral("notchSlotAuto.closedLeft"), true},
        {QStringLiteral("notchSlotAuto.openLeft"), true},
        {QStringLiteral("notchSlotAuto.openRight"), true},
    };
}

void registerDefaults(Defaults& defaults) {
    defaults.registerDefaults(registeredDefaults());
}

const QStringList& resettableKeys() {
    static const QStringList keys = buildResettableKeys();
    return keys;
}

void reset(Defaults& defaults, std::function<void()> restoreStandardPages) {
    for (const QString& key : resettableKeys())
        defaults.remove(key);
    if (restoreStandardPages)
        QMetaObject::invokeMethod(&defaults, std::move(restoreStandardPages), Qt::QueuedConnection);
}

void migrateCopiedImagesOffShelf(Defaults& defaults) {
    if (defaults.boolean(copiedImagesMigratedKey))
        return;
    defaults.remove(copiedImagesKey);
    defaults.set(copiedImagesMigratedKey, true);
}

}  // namespace kelto::Prefs
