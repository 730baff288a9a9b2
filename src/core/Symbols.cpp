#include "core/Symbols.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelto::Symbols {

namespace {

struct Glyph {
    std::string_view name;
    char32_t codePoint;
};

// Symbol name -> code point in the Material Icons font (the icon's own name
// in the comment). Keep the lines sorted by name: lookups search it by
// halving, and the check below refuses an unsorted table.
constexpr auto kGlyphs = std::to_array<Glyph>({
    {"airplayaudio", 0xe055},  // airplay
    {"airpods", 0xf003},  // earbuds
    {"airpodsmax", 0xf01f},  // headphones
    {"airpodspro", 0xf003},  // earbuds
    {"applewatch", 0xe334},  // watch
    {"archivebox", 0xe149},  // archive
    {"arrow.clockwise", 0xe5d5},  // refresh
    {"arrow.counterclockwise", 0xe042},  // replay
    {"arrow.down", 0xe5db},  // arrow_downward
    {"arrow.down.circle", 0xf181},  // arrow_circle_down
    {"arrow.down.circle.fill", 0xf000},  // download_for_offline
    {"arrow.down.right.and.arrow.up.left", 0xf1cf},  // close_fullscreen
    {"arrow.up.circle.fill", 0xf182},  // arrow_circle_up
    {"arrow.up.forward.app", 0xe89e},  // open_in_new
    {"arrow.up.left.and.arrow.down.right", 0xf1ce},  // open_in_full
    {"arrow.up.right", 0xf1e1},  // north_east
    {"arrow.uturn.backward", 0xe166},  // undo
    {"asterisk", 0xe1eb},  // emergency
    {"backward.fill", 0xe045},  // skip_previous
    {"battery.0percent", 0xebdc},  // battery_0_bar
    {"battery.100percent", 0xe1a4},  // battery_full
    {"battery.100percent.bolt", 0xe1a3},  // battery_charging_full
    {"battery.25percent", 0xebe0},  // battery_2_bar
    {"battery.50percent", 0xebdd},  // battery_3_bar
    {"battery.75percent", 0xebd4},  // battery_5_bar
    {"bell", 0xe7f5},  // notifications_none
    {"bell.badge", 0xe7f7},  // notifications_active
    {"bell.badge.fill", 0xe7f7},  // notifications_active
    {"bell.fill", 0xe7f4},  // notifications
    {"bolt.fill", 0xea0b},  // bolt
    {"bookmark", 0xe867},  // bookmark_border
    {"brain", 0xea4a},  // psychology
    {"bubble.left", 0xe0cb},  // chat_bubble_outline
    {"bubble.left.and.bubble.right", 0xe0bf},  // forum
    {"bubble.left.and.bubble.right.fill", 0xe0bf},  // forum
    {"bubble.left.and.text.bubble.right", 0xe8af},  // question_answer
    {"bubble.left.fill", 0xe0ca},  // chat_bubble
    {"calendar", 0xe935},  // calendar_today
    {"calendar.badge.clock", 0xe878},  // event
    {"calendar.badge.exclamationmark", 0xe615},  // event_busy
    {"calendar.circle", 0xebcc},  // calendar_month
    {"capslock", 0xe318},  // keyboard_capslock
    {"capslock.fill", 0xe318},  // keyboard_capslock
    {"chart.bar.fill", 0xe26b},  // bar_chart
    {"checklist", 0xe6b1},  // checklist
    {"checkmark", 0xe5ca},  // check
    {"checkmark.circle", 0xe92d},  // check_circle_outline
    {"checkmark.circle.fill", 0xe86c},  // check_circle
    {"chevron.down", 0xe5cf},  // expand_more
    {"chevron.left", 0xe5cb},  // chevron_left
    {"chevron.left.forwardslash.chevron.right", 0xe86f},  // code
    {"chevron.right", 0xe5cc},  // chevron_right
    {"chevron.up", 0xe5ce},  // expand_less
    {"circle", 0xe836},  // radio_button_unchecked
    {"circle.circle", 0xe837},  // radio_button_checked
    {"circle.dashed", 0xe917},  // donut_large
    {"circle.dotted", 0xe3a2},  // blur_circular
    {"circle.fill", 0xef4a},  // circle
    {"circle.lefthalf.filled", 0xeb37},  // contrast
    {"clock", 0xe8b5},  // schedule
    {"clock.arrow.circlepath", 0xe889},  // history
    {"clock.fill", 0xe924},  // watch_later
    {"cloud.bolt.rain.fill", 0xebdb},  // thunderstorm
    {"cloud.drizzle.fill", 0xe3ea},  // grain
    {"cloud.fill", 0xe2bd},  // cloud
    {"cloud.fog.fill", 0xe818},  // foggy
    {"cloud.moon.fill", 0xea46},  // nights_stay
    {"cloud.rain.fill", 0xf1ad},  // umbrella
    {"cloud.snow.fill", 0xe810},  // cloudy_snowing
    {"cloud.sun", 0xe3dd},  // filter_drama
    {"cloud.sun.fill", 0xe3dd},  // filter_drama
    {"computermouse", 0xe323},  // mouse
    {"cpu", 0xe322},  // memory
    {"creditcard", 0xe870},  // credit_card
    {"cup.and.saucer", 0xe541},  // local_cafe
    {"cup.and.saucer.fill", 0xe541},  // local_cafe
    {"cursorarrow.motionlines", 0xe762},  // ads_click
    {"doc.on.clipboard", 0xe14f},  // content_paste
    {"doc.on.clipboard.fill", 0xe85d},  // assignment
    {"doc.on.doc", 0xe14d},  // content_copy
    {"doc.richtext", 0xe415},  // picture_as_pdf
    {"dot.radiowaves.left.and.right", 0xe1a7},  // bluetooth
    {"ellipsis", 0xe5d3},  // more_horiz
    {"ellipsis.circle", 0xef64},  // pending
    {"exclamationmark.circle.fill", 0xe000},  // error
    {"exclamationmark.triangle.fill", 0xe002},  // warning
    {"externaldrive.fill", 0xe1db},  // storage
    {"eye.slash", 0xe8f5},  // visibility_off
    {"flag.checkered", 0xf06e},  // sports_score
    {"folder", 0xe2c7},  // folder
    {"forward.fill", 0xe044},  // skip_next
    {"gauge.with.dots.needle.33percent", 0xe9e4},  // speed
    {"gearshape.fill", 0xe8b8},  // settings
    {"globe", 0xe894},  // language
    {"hand.raised", 0xe769},  // front_hand
    {"headphones", 0xf01f},  // headphones
    {"hifispeaker.fill", 0xe32d},  // speaker
    {"homepod.fill", 0xe32e},  // speaker_group
    {"hourglass", 0xe88b},  // hourglass_empty
    {"house.fill", 0xe88a},  // home
    {"info.circle.fill", 0xe88e},  // info
    {"internaldrive", 0xe161},  // save
    {"iphone", 0xe325},  // phone_iphone
    {"key", 0xe73c},  // key
    {"key.fill", 0xe0da},  // vpn_key
    {"keyboard", 0xf028},  // keyboard_alt
    {"keyboard.fill", 0xe312},  // keyboard
    {"laptopcomputer", 0xe31e},  // laptop
    {"link", 0xe157},  // link
    {"location.slash", 0xe0c7},  // location_off
    {"lock", 0xe899},  // lock_outline
    {"lock.shield.fill", 0xe32a},  // security
    {"magnifyingglass", 0xe8b6},  // search
    {"memorychip", 0xe30d},  // developer_board
    {"mic", 0xe02a},  // mic_none
    {"mic.fill", 0xe029},  // mic
    {"minus", 0xe15b},  // remove
    {"minus.circle", 0xe15d},  // remove_circle_outline
    {"moon", 0xef5e},  // nightlight_round
    {"moon.fill", 0xe51c},  // dark_mode
    {"moon.stars.fill", 0xf036},  // mode_night
    {"moonphase.first.quarter", 0xeb37},  // contrast
    {"moonphase.full.moon", 0xe3a6},  // brightness_1
    {"moonphase.last.quarter", 0xeb37},  // contrast
    {"moonphase.new.moon", 0xe836},  // radio_button_unchecked
    {"moonphase.waning.crescent", 0xf03d},  // nightlight
    {"moonphase.waning.gibbous", 0xe79b},  // incomplete_circle
    {"moonphase.waxing.crescent", 0xe3a7},  // brightness_2
    {"moonphase.waxing.gibbous", 0xe79b},  // incomplete_circle
    {"music.note", 0xe405},  // music_note
    {"nosign", 0xe14b},  // block
    {"number", 0xe9ef},  // tag
    {"paintbrush.fill", 0xe3ae},  // brush
    {"paintpalette.fill", 0xe40a},  // palette
    {"pause.fill", 0xe034},  // pause
    {"percent", 0xeb58},  // percent
    {"person.crop.circle.badge.checkmark", 0xe174},  // how_to_reg
    {"person.crop.rectangle", 0xe416},  // portrait
    {"photo", 0xe410},  // photo
    {"photo.on.rectangle", 0xe413},  // photo_library
    {"photo.stack", 0xe43c},  // burst_mode
    {"pin", 0xf10d},  // push_pin
    {"pin.fill", 0xf10d},  // push_pin
    {"pin.slash", 0xe0c7},  // location_off
    {"play.fill", 0xe037},  // play_arrow
    {"plus", 0xe145},  // add
    {"plus.rectangle.on.rectangle", 0xe02e},  // library_add
    {"power", 0xe8ac},  // power_settings_new
    {"powerplug.fill", 0xe63c},  // power
    {"questionmark.circle.fill", 0xe887},  // help
    {"rectangle.grid.2x2", 0xe9b0},  // grid_view
    {"rectangle.split.3x1.fill", 0xe8f3},  // view_week
    {"rectangle.stack", 0xe661},  // auto_awesome_motion
    {"rectangle.stack.fill", 0xe661},  // auto_awesome_motion
    {"rectangle.topthird.inset.filled", 0xe069},  // web_asset
    {"shuffle", 0xe043},  // shuffle
    {"slash.circle", 0xe033},  // not_interested
    {"sparkles", 0xe65f},  // auto_awesome
    {"speaker.fill", 0xe04e},  // volume_mute
    {"speaker.slash", 0xe04f},  // volume_off
    {"speaker.slash.fill", 0xe04f},  // volume_off
    {"speaker.wave.1", 0xe04d},  // volume_down
    {"speaker.wave.1.fill", 0xe04d},  // volume_down
    {"speaker.wave.2", 0xe050},  // volume_up
    {"speaker.wave.2.fill", 0xe050},  // volume_up
    {"speaker.wave.3", 0xe050},  // volume_up
    {"speaker.wave.3.fill", 0xe050},  // volume_up
    {"square.and.arrow.up", 0xe6b8},  // ios_share
    {"square.and.pencil", 0xe745},  // edit_note
    {"square.dashed", 0xe22a},  // border_clear
    {"square.grid.2x2", 0xe9b0},  // grid_view
    {"square.grid.2x2.fill", 0xe9b0},  // grid_view
    {"square.grid.3x2", 0xe8f0},  // view_module
    {"square.grid.3x3", 0xe5c3},  // apps
    {"sun.horizon", 0xe1c6},  // wb_twilight
    {"sun.max.fill", 0xe1ac},  // brightness_high
    {"sun.min.fill", 0xe1ad},  // brightness_low
    {"sunrise", 0xe1c6},  // wb_twilight
    {"sunrise.fill", 0xe1c6},  // wb_twilight
    {"sunset.fill", 0xe1c6},  // wb_twilight
    {"switch.2", 0xe9f6},  // toggle_on
    {"terminal", 0xeb8e},  // terminal
    {"terminal.fill", 0xeb8e},  // terminal
    {"text.alignleft", 0xe236},  // format_align_left
    {"text.viewfinder", 0xe5fa},  // document_scanner
    {"textformat", 0xe262},  // text_fields
    {"timer", 0xe425},  // timer
    {"trash", 0xe92e},  // delete_outline
    {"trash.circle.fill", 0xe92b},  // delete_forever
    {"trash.fill", 0xe872},  // delete
    {"tray", 0xe156},  // inbox
    {"tray.and.arrow.down", 0xe168},  // move_to_inbox
    {"tray.and.arrow.down.fill", 0xe168},  // move_to_inbox
    {"tray.fill", 0xe156},  // inbox
    {"tray.full", 0xe97f},  // all_inbox
    {"tray.full.fill", 0xe97f},  // all_inbox
    {"tv", 0xe333},  // tv
    {"video", 0xe04b},  // videocam
    {"video.fill", 0xe04b},  // videocam
    {"wand.and.stars", 0xe663},  // auto_fix_high
    {"waveform", 0xe1b8},  // graphic_eq
    {"wifi", 0xe63e},  // wifi
    {"xmark", 0xe5cd},  // close
    {"xmark.circle", 0xe888},  // highlight_off
    {"xmark.circle.fill", 0xe5c9},  // cancel
});

static_assert(std::is_sorted(kGlyphs.begin(), kGlyphs.end(),
                             [](const Glyph& a, const Glyph& b) { return a.name < b.name; }),
              "the symbol table must be sorted by name");
static_assert(std::adjacent_find(kGlyphs.begin(), kGlyphs.end(),
                                 [](const Glyph& a, const Glyph& b) { return a.name == b.name; })
                  == kGlyphs.end(),
              "each symbol name appears once");

const Glyph* find(const QString& name) {
    // Names are ASCII, so any other character makes the lookup miss.
    const QByteArray key = name.toLatin1();
    const std::string_view wanted(key.constData(), size_t(key.size()));
    const auto it = std::lower_bound(kGlyphs.begin(), kGlyphs.end(), wanted,
                                     [](const Glyph& glyph, std::string_view n) { return glyph.name < n; });
    if (it == kGlyphs.end() || it->name != wanted)
        return nullptr;
    return &*it;
}

}  // namespace

bool isKnown(const QString& name) {
    return find(name) != nullptr;
}

std::optional<char32_t> codePoint(const QString& name) {
    const Glyph* glyph = find(name);
    if (!glyph)
        return std::nullopt;
    return glyph->codePoint;
}

QStringList knownNames() {
    QStringList names;
    names.reserve(qsizetype(kGlyphs.size()));
    for (const Glyph& glyph : kGlyphs)
        names.append(QString::fromLatin1(glyph.name.data(), qsizetype(glyph.name.size())));
    return names;
}

}  // namespace kelto::Symbols
