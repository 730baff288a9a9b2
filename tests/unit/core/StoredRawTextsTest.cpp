/*
 * Pins the texts under which the enumerations are stored, and checks that the labels shown for
 * them have an English translation. For the first part a template turns each enumeration into one
 * table row of plain string lists: what is pinned here, what the code writes, what it reads back,
 * which near misses it accepts and which cases it offers. The test function then only compares
 * those lists, without knowing the type behind them. For the second part the labels are collected
 * straight from the tables of the enumerations and looked up in the catalogue. Both parts name
 * their enumerations by hand, so a new one has to be added to each.
 */
#include "model/alerts/NotchAlertTint.h"
#include "model/archives/ArchiveAgent.h"
#include "model/batteries/CompanionBatteryKind.h"
#include "model/chat/ChatMode.h"
#include "model/chat/NotchChatLine.h"
#include "model/clipboard/ClipboardCardSize.h"
#include "model/notchview/BubbleSize.h"
#include "model/notchview/GlassTint.h"
#include "model/notchview/NotchDesign.h"
#include "model/pages/NotchAppearance.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/SideWidth.h"
#include "model/pages/WidgetSize.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchPresentation.h"
#include "model/providers/ProviderCatalog.h"
#include "model/settings/SettingsPage.h"
#include "model/shelf/FileAction.h"
#include "model/shelf/ShelfTileSize.h"
#include "model/shell/AgentWindowPreference.h"
#include "model/shell/AppLanguage.h"
#include "model/shell/MotionPreference.h"
#include "model/shell/RezirBackground.h"
#include "model/shell/StartSection.h"
#include "model/shell/SwipeSensitivity.h"
#include "model/shell/UpdateChannel.h"
#include "model/tasks/AgentTask.h"
#include "model/timer/FocusTimer.h"
#include "model/usage/ProviderAccent.h"
#include "support/Catalogues.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <initializer_list>
#include <optional>
#include <utility>

using namespace kelto;

namespace {

// The texts settings files, scripts, notifications and peers hold: each
// case's raw text, written out here so that a slip in a table fails. Retired
// cases are still read but no longer offered.
template <RawEnumeration T>
void addPinnedRow(const char* enumeration, std::initializer_list<std::pair<T, const char*>> cases,
                  const QStringList& retired = {}) {
    // The calls that depend on T happen here, while the rows are built, because the test function
    // itself cannot be a template. Only string lists leave this function, which lets enumerations
    // of different types share one table.
    QStringList pinned;
    QStringList written;
    QStringList readBack;
    QStringList strayReadings;
    for (const auto& [value, raw] : cases) {
        const QString text = QString::fromUtf8(raw);
        pinned << text;
        written << toRaw(value);
        // The optional is compared as a whole, so an empty result counts as a mismatch and is
        // never dereferenced. A failure puts the placeholder in the position of its case, so the
        // later comparison with the pinned texts points at the case that broke.
        readBack << (fromRaw<T>(text) == std::optional<T>(value) ? text : QStringLiteral("(not read back)"));
        // Raw texts match exactly: no other letter case, no blanks.
        for (const QString& stray : QStringList{text.toUpper(), text + u' ', u' ' + text})
            if (stray != text && fromRaw<T>(stray))
                strayReadings << stray;
    }
    // The order is the one allCases returns, and string lists compare position by position. The
    // cases of a row must therefore be listed in that same order, not only be complete.
    QStringList offered;
    for (const T value : allCases<T>())
        offered << toRaw(value);
    // Retired texts leave only this list. They stay among the pinned ones, so writing and reading
    // them is still checked.
    QStringList expectedOffered = pinned;
    for (const QString& raw : retired)
        expectedOffered.removeAll(raw);
    // The values must follow the order of the addColumn calls. All six columns have the same type,
    // so Qt Test would not notice two of them being swapped.
    QTest::newRow(enumeration) << pinned << written << readBack << strayReadings << offered << expectedOffered;
}

// The German source texts of the labels in the tables.
template <RawEnumeration T>
QStringList labelsOf() {
    // A case may have no label, which the table shows as a null pointer. Such cases are skipped
    // before the text is converted.
    QStringList labels;
    for (const RawCase<T>& entry : RawCases<T>::table)
        if (entry.label)
            labels << QString::fromUtf8(entry.label);
    return labels;
}

// The fold over the comma operator appends the labels type by type, from left to right. A label
// used by two enumerations appears twice in the result, which does no harm to a lookup.
template <RawEnumeration... T>
QStringList labelsOfAll() {
    QStringList labels;
    (labels.append(labelsOf<T>()), ...);
    return labels;
}

}  // namespace

// Holds one test that runs per enumeration and one that looks at the labels of many enumerations
// together.
class StoredRawTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Adds one row per enumeration, so a slip in one does not hide the results of the others. A
    // case that allCases offers but that is not listed here makes the offered list longer than
    // expected and fails its row. After adding a case, add it here too, at the same position.
    void everyCaseKeepsItsRawText_data() {
        QTest::addColumn<QStringList>("pinned");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("readBack");
        QTest::addColumn<QStringList>("strayReadings");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("expectedOffered");
        using enum NotchSlot;
        // The type argument is spelled out because it cannot be deduced from nested braces. The
        // enumerators stand without a prefix thanks to the using enum line above. The other rows
        // keep their prefixes: bringing in GlassTint the same way, for example, would declare None
        // twice in this scope.
        addPinnedRow<NotchSlot>(
            "NotchSlot",
            {{None, "none"},           {AgentBars, "agentBars"},     {AgentRings, "agentRings"},
             {PrimaryPercent, "primaryPercent"}, {PrimaryRing, "primaryRing"}, {AgentReset, "agentReset"},
             {Sessions, "sessions"},   {Chat, "chat"},               {Clock, "clock"},
             {Date, "date"},           {WeekNumber, "weekNumber"},   {WorldClock, "worldClock"},
             {Countdown, "countdown"}, {Timer, "timer"},             {DayProgress, "dayProgress"},
             {YearProgress, "yearProgress"}, {Weather, "weather"},   {SunTimes, "sunTimes"},
             {MoonPhase, "moonPhase"}, {NextEvent, "nextEvent"},     {Reminders, "reminders"},
             {Bookmark, "bookmark"},   {Spotify, "spotify"},         {CustomText, "customText"},
             {Battery, "battery"},     {Cpu, "cpu"},                 {Memory, "memory"},
             {Disk, "disk"},           {Network, "network"},         {Volume, "volume"},
             {Uptime, "uptime"},       {InputSource, "inputSource"}, {CapsLock, "capsLock"},
             {Privacy, "privacy"},     {Shelf, "shelf"},             {Clipboard, "clipboard"},
             {HighAlert, "highAlert"}});
        // A text has to be unique only within its own enumeration, since the reader is told the
        // type. "agents" stands here and again for NotchWidget and SettingsPage.
        addPinnedRow<NotchSlotGroup>("NotchSlotGroup", {{NotchSlotGroup::Agents, "agents"},
                                                        {NotchSlotGroup::Time, "time"},
                                                        {NotchSlotGroup::Day, "day"},
                                                        {NotchSlotGroup::Mac, "mac"}});
        // Nine of these texts, such as "timer", "weather" and "battery", also occur in the
        // NotchSlot row. They belong to separate types, so changing one of them in one table
        // leaves the other as it is, and each row guards its own.
        addPinnedRow<NotchWidget>("NotchWidget", {{NotchWidget::Timer, "timer"},
                                                  {NotchWidget::Music, "music"},
                                                  {NotchWidget::Agents, "agents"},
                                                  {NotchWidget::Shelf, "shelf"},
                                                  {NotchWidget::Clipboard, "clipboard"},
                                                  {NotchWidget::Calendar, "calendar"},
                                                  {NotchWidget::Weather, "weather"},
                                                  {NotchWidget::HighAlert, "highAlert"},
                                                  {NotchWidget::Chat, "chat"},
                                                  {NotchWidget::Sessions, "sessions"},
                                                  {NotchWidget::Notes, "notes"},
                                                  {NotchWidget::Reminders, "reminders"},
                                                  {NotchWidget::System, "system"},
                                                  {NotchWidget::Controls, "controls"},
                                                  {NotchWidget::Battery, "battery"},
                                                  {NotchWidget::Notifications, "notifications"}});
        // For a text with inner capitals the near misses look like this: "closedLeft" is tried as
        // "CLOSEDLEFT", with a blank after it and with a blank before it. Any of the three that
        // yields a value lands in the list of stray readings and fails the row.
        addPinnedRow<NotchSlotPlace>("NotchSlotPlace", {{NotchSlotPlace::ClosedLeft, "closedLeft"},
                                                        {NotchSlotPlace::ClosedRight, "closedRight"},
                                                        {NotchSlotPlace::OpenLeft, "openLeft"},
                                                        {NotchSlotPlace::OpenRight, "openRight"},
                                                        {NotchSlotPlace::OpenLeftInner, "openLeftInner"},
                                                        {NotchSlotPlace::OpenRightInner, "openRightInner"}});
        // The sequence is that of allCases. Sorting these lines by name or by apparent size would
        // break the comparison of the offered cases.
        addPinnedRow<WidgetSize>("WidgetSize", {{WidgetSize::Icon, "icon"},
                                                {WidgetSize::HalfSmall, "halfSmall"},
                                                {WidgetSize::TallHalf, "tallHalf"},
                                                {WidgetSize::Small, "small"},
                                                {WidgetSize::Large, "large"},
                                                {WidgetSize::LargeMedium, "largeMedium"},
                                                {WidgetSize::WideLarge, "wideLarge"}});
        // "wide" is the beginning of "wider", so reading has to compare whole texts. If "wider"
        // were read as Wide, the fourth entry read back would become the placeholder and the row
        // would fail.
        addPinnedRow<SideWidth>("SideWidth", {{SideWidth::Narrow, "narrow"},
                                              {SideWidth::Normal, "normal"},
                                              {SideWidth::Wide, "wide"},
                                              {SideWidth::Wider, "wider"}});
        addPinnedRow<NotchAppearance>("NotchAppearance", {{NotchAppearance::System, "system"},
                                                          {NotchAppearance::Light, "light"},
                                                          {NotchAppearance::Dark, "dark"}});
        // Swapping BottomLeft and Bottom here alone would leave the written and read-back lists in
        // step with the pinned one, since all three follow this list. Only the offered list, which
        // comes from allCases, would then differ, at its fourth entry.
        addPinnedRow<NotchPlacement>("NotchPlacement", {{NotchPlacement::Left, "left"},
                                                        {NotchPlacement::Center, "center"},
                                                        {NotchPlacement::Right, "right"},
                                                        {NotchPlacement::BottomLeft, "bottomLeft"},
                                                        {NotchPlacement::Bottom, "bottom"},
                                                        {NotchPlacement::BottomRight, "bottomRight"},
                                                        {NotchPlacement::SideLeft, "sideLeft"},
                                                        {NotchPlacement::SideRight, "sideRight"}});
        addPinnedRow<NotchPresentation>("NotchPresentation", {{NotchPresentation::Automatic, "automatic"},
                                                              {NotchPresentation::Notch, "notch"},
                                                              {NotchPresentation::Island, "island"}});
        // The side edges are stored as "leading" and "trailing", while NotchPlacement stores
        // "sideLeft" and "sideRight". A text of one does not read as a case of the other.
        addPinnedRow<NotchEdge>("NotchEdge", {{NotchEdge::Top, "top"},
                                              {NotchEdge::Bottom, "bottom"},
                                              {NotchEdge::Leading, "leading"},
                                              {NotchEdge::Trailing, "trailing"}});
        // The stored texts do not follow the enumerator names here: Smoke is stored as "glass" and
        // ClearSmoke as "clearGlass". Deriving the text from the name would make settings already
        // saved unreadable. "clearGlass" is also retired, so five texts must be written and read
        // back, but only "black", "liquidGlass", "liquidFade" and "glass" may be offered.
        addPinnedRow<NotchDesign>("NotchDesign", {{NotchDesign::Black, "black"},
                                                  {NotchDesign::LiquidGlass, "liquidGlass"},
                                                  {NotchDesign::LiquidFade, "liquidFade"},
                                                  {NotchDesign::Smoke, "glass"},
                                                  {NotchDesign::ClearSmoke, "clearGlass"}},
                                 {"clearGlass"});
        // "none" is a case like the others. Reading it must give an optional that holds None,
        // which is not the same as the empty optional returned for an unknown text.
        addPinnedRow<GlassTint>("GlassTint", {{GlassTint::None, "none"},
                                              {GlassTint::Blue, "blue"},
                                              {GlassTint::Violet, "violet"},
                                              {GlassTint::Pink, "pink"},
                                              {GlassTint::Orange, "orange"},
                                              {GlassTint::Green, "green"}});
        addPinnedRow<BubbleSize>("BubbleSize",
                                 {{BubbleSize::Small, "small"}, {BubbleSize::Medium, "medium"}, {BubbleSize::Large, "large"}});
        // Orange, green and blue also occur in GlassTint, but there blue comes first. Each row
        // keeps the order of its own type.
        addPinnedRow<NotchAlertTint>("NotchAlertTint", {{NotchAlertTint::White, "white"},
                                                        {NotchAlertTint::Orange, "orange"},
                                                        {NotchAlertTint::Green, "green"},
                                                        {NotchAlertTint::Blue, "blue"},
                                                        {NotchAlertTint::Red, "red"}});
        // These are language tags, in which letter case carries no meaning by the standard.
        // Reading is stricter: "pt-BR" must be accepted and "PT-BR" refused. Portuguese is pinned
        // with its region and the two Chinese cases with their script, so shortening one of these
        // texts fails the row.
        addPinnedRow<AppLanguage>("AppLanguage", {{AppLanguage::English, "en"},
                                                  {AppLanguage::German, "de"},
                                                  {AppLanguage::French, "fr"},
                                                  {AppLanguage::Spanish, "es"},
                                                  {AppLanguage::Italian, "it"},
                                                  {AppLanguage::Portuguese, "pt-BR"},
                                                  {AppLanguage::Dutch, "nl"},
                                                  {AppLanguage::Polish, "pl"},
                                                  {AppLanguage::Japanese, "ja"},
                                                  {AppLanguage::Korean, "ko"},
                                                  {AppLanguage::SimplifiedChinese, "zh-Hans"},
                                                  {AppLanguage::TraditionalChinese, "zh-Hant"}});
        addPinnedRow<RezirBackground>("RezirBackground", {{RezirBackground::White, "white"},
                                                          {RezirBackground::Black, "black"},
                                                          {RezirBackground::Pink, "pink"},
                                                          {RezirBackground::Red, "red"},
                                                          {RezirBackground::Blue, "blue"},
                                                          {RezirBackground::Yellow, "yellow"}});
        addPinnedRow<MotionPreference>("MotionPreference",
                                       {{MotionPreference::System, "system"}, {MotionPreference::Reduced, "reduced"}});
        addPinnedRow<StartSection>("StartSection",
                                   {{StartSection::Automatic, "automatic"}, {StartSection::Last, "last"}});
        // The text "medium" is shared with BubbleSize, again without any link between the two
        // types.
        addPinnedRow<SwipeSensitivity>("SwipeSensitivity", {{SwipeSensitivity::Low, "low"},
                                                            {SwipeSensitivity::Medium, "medium"},
                                                            {SwipeSensitivity::High, "high"}});
        addPinnedRow<AgentWindowPreference>("AgentWindowPreference",
                                            {{AgentWindowPreference::Urgent, "urgent"},
                                             {AgentWindowPreference::FiveHours, "fiveHours"},
                                             {AgentWindowPreference::Week, "week"}});
        addPinnedRow<UpdateChannel>("UpdateChannel",
                                    {{UpdateChannel::Preview, "preview"}, {UpdateChannel::Public, "public"}});
        // The page is stored as "batteries", in the plural, while the slot and the widget are
        // stored as "battery". The texts cannot be exchanged between these enumerations.
        addPinnedRow<SettingsPage>("SettingsPage", {{SettingsPage::Accounts, "accounts"},
                                                    {SettingsPage::General, "general"},
                                                    {SettingsPage::Language, "language"},
                                                    {SettingsPage::Appearance, "appearance"},
                                                    {SettingsPage::Notch, "notch"},
                                                    {SettingsPage::Sides, "sides"},
                                                    {SettingsPage::Sections, "sections"},
                                                    {SettingsPage::Notifications, "notifications"},
                                                    {SettingsPage::Keyboard, "keyboard"},
                                                    {SettingsPage::Agents, "agents"},
                                                    {SettingsPage::Chat, "chat"},
                                                    {SettingsPage::Shelf, "shelf"},
                                                    {SettingsPage::Clipboard, "clipboard"},
                                                    {SettingsPage::Batteries, "batteries"},
                                                    {SettingsPage::Access, "access"},
                                                    {SettingsPage::About, "about"}});
        // The enumeration is nested, so the row name carries the outer name too. That name only
        // identifies the row in the test output and takes no part in the comparisons.
        addPinnedRow<FocusTimer::Phase>("FocusTimer::Phase",
                                        {{FocusTimer::Phase::Focus, "focus"}, {FocusTimer::Phase::Rest, "rest"}});
        // Spelling counts to the letter: "cancelled" has a double l, and a table entry with a
        // single one would fail both as written and as read back.
        addPinnedRow<AgentTask::State>("AgentTask::State", {{AgentTask::State::Queued, "queued"},
                                                            {AgentTask::State::Running, "running"},
                                                            {AgentTask::State::WaitingForInput, "waitingForInput"},
                                                            {AgentTask::State::Completed, "completed"},
                                                            {AgentTask::State::Failed, "failed"},
                                                            {AgentTask::State::Cancelled, "cancelled"}});
        addPinnedRow<ArchiveAgent>("ArchiveAgent", {{ArchiveAgent::Claude, "claude"}, {ArchiveAgent::Codex, "codex"}});
        addPinnedRow<ProviderAccent>("ProviderAccent", {{ProviderAccent::Claude, "claude"},
                                                        {ProviderAccent::Codex, "codex"},
                                                        {ProviderAccent::Grok, "grok"},
                                                        {ProviderAccent::Neutral, "neutral"}});
        using ProviderCatalog::Capability;
        // The short name comes from the using declaration above, which is allowed inside a
        // function because ProviderCatalog is a namespace and not a class.
        addPinnedRow<Capability>("Capability",
                                 {{Capability::SignIn, "signIn"},
                                  {Capability::Usage, "usage"},
                                  {Capability::Chat, "chat"},
                                  {Capability::Sessions, "sessions"}});
        // "iphone" and "airpods" are stored without an inner capital, matching the enumerators and
        // not the usual spelling of the products.
        addPinnedRow<CompanionBatteryKind>("CompanionBatteryKind", {{CompanionBatteryKind::Iphone, "iphone"},
                                                                    {CompanionBatteryKind::Watch, "watch"},
                                                                    {CompanionBatteryKind::Airpods, "airpods"},
                                                                    {CompanionBatteryKind::Headphones, "headphones"},
                                                                    {CompanionBatteryKind::Keyboard, "keyboard"},
                                                                    {CompanionBatteryKind::Mouse, "mouse"},
                                                                    {CompanionBatteryKind::Accessory, "accessory"}});
        addPinnedRow<FileAction>("FileAction",
                                 {{FileAction::Jpeg, "jpeg"},
                                  {FileAction::Png, "png"},
                                  {FileAction::Heic, "heic"},
                                  {FileAction::Shrink, "shrink"},
                                  {FileAction::StripLocation, "stripLocation"},
                                  {FileAction::Cutout, "cutout"},
                                  {FileAction::RecognizeText, "recognizeText"},
                                  {FileAction::Pdf, "pdf"},
                                  {FileAction::Zip, "zip"}});
        addPinnedRow<ShelfTileSize>("ShelfTileSize",
                                    {{ShelfTileSize::Normal, "normal"}, {ShelfTileSize::Large, "large"}});
        // The texts equal those of ShelfTileSize, yet the types are separate, so each needs a row
        // of its own.
        addPinnedRow<ClipboardCardSize>("ClipboardCardSize",
                                        {{ClipboardCardSize::Normal, "normal"}, {ClipboardCardSize::Large, "large"}});
        addPinnedRow<ChatMode>("ChatMode", {{ChatMode::Chat, "chat"}, {ChatMode::Code, "code"}});
        // The role is stored as "agent", in the singular, unlike the "agents" of the groups,
        // widgets and pages above.
        addPinnedRow<NotchChatLine::Role>("NotchChatLine::Role", {{NotchChatLine::Role::User, "user"},
                                                                  {NotchChatLine::Role::Agent, "agent"},
                                                                  {NotchChatLine::Role::Error, "error"}});
    }

    // Runs once per row. A failed comparison leaves the function at once, so the later ones are
    // not reached for that row, while the remaining rows still run.
    void everyCaseKeepsItsRawText() {
        QFETCH(QStringList, pinned);
        QFETCH(QStringList, written);
        QFETCH(QStringList, readBack);
        QFETCH(QStringList, strayReadings);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, expectedOffered);
        // Writing is checked first. If a table held "closed-left" for ClosedLeft, this line would
        // show that text beside the pinned "closedLeft".
        QCOMPARE(written, pinned);
        QCOMPARE(readBack, pinned);
        // The expected list is empty, so a failure names the text that was wrongly accepted.
        QCOMPARE(strayReadings, QStringList());
        QCOMPARE(offered, expectedOffered);
    }

    // The labels in the tables are marked for the catalogue update, which
    // keeps only the texts it finds: each must still be translated.
    void everyLabelIsInTheEnglishCatalogue() {
        // Only the enumerations named here have their labels checked. Some of those pinned above,
        // such as AppLanguage and NotchEdge, are not among them. One that gains labels to be
        // translated has to be added to this list.
        const QStringList labels =
            labelsOfAll<NotchSlot, NotchSlotGroup, NotchWidget, NotchSlotPlace, WidgetSize, SideWidth, NotchAppearance, NotchPlacement,
                        NotchDesign, GlassTint, BubbleSize, RezirBackground, MotionPreference, StartSection,
                        SwipeSensitivity, AgentWindowPreference, SettingsPage, FocusTimer::Phase, AgentTask::State,
                        ProviderCatalog::Capability, FileAction, ShelfTileSize, ClipboardCardSize, ChatMode>();
        // Without this line an empty list would let the test pass, since the loop below would have
        // nothing to look up.
        QVERIFY(!labels.isEmpty());
        // The keys are the German source texts, so a label is found only if it matches its
        // catalogue entry exactly. Rewording a label in a table therefore calls for a catalogue
        // update as well.
        const QHash<QString, QString> english = test::catalogueTranslations(QStringLiteral("en"));
        QStringList missing;
        for (const QString& label : labels)
            if (!english.contains(label))
                missing << label;
        // The missing labels are gathered first and reported together, so one run shows the whole
        // list.
        QVERIFY2(missing.isEmpty(), qPrintable("run scripts/update-translations and translate: " + missing.join(" | ")));
    }
};

KELTO_TEST(StoredRawTextsTest)
#include "StoredRawTextsTest.moc"
