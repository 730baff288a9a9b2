/*
 * Reads and sets monitor brightness over DDC/CI through libddcutil. Each call lists the displays
 * afresh, matches or names them by I2C bus number, and opens one at a time, so neither a list nor
 * a handle outlives the call. Levels go in and out as fractions of the display's own maximum.
 */
#include "platform/linux/DdcClient.h"

#include <ddcutil_c_api.h>
#include <ddcutil_status_codes.h>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr DDCA_Vcp_Feature_Code kBrightness = 0x10;
const QString kPrefix = QLatin1String(ddcDisplayPrefix) + QStringLiteral("i2c-");

struct Levels {
    int current = 0;
    int maximum = 0;
};

// An open display, closed when it goes.
class OpenDisplay {
public:
    explicit OpenDisplay(DDCA_Display_Ref ref) {
        // The handle is null after a failed open, and the other methods test only that.
        if (ddca_open_display2(ref, false, &m_handle) != DDCRC_OK)
            m_handle = nullptr;
    }
    ~OpenDisplay() {
        if (m_handle)
            ddca_close_display(m_handle);
    }
    OpenDisplay(const OpenDisplay&) = delete;
    OpenDisplay& operator=(const OpenDisplay&) = delete;

    std::optional<Levels> brightness() const {
        DDCA_Non_Table_Vcp_Value value{};
        if (!m_handle || ddca_get_non_table_vcp_value(m_handle, kBrightness, &value) != DDCRC_OK)
            return std::nullopt;
        // Each level arrives as two bytes, high byte first: mh 0x01 and ml 0x2C make 256 + 44 =
        // 300.
        const Levels levels{.current = value.sh << 8 | value.sl, .maximum = value.mh << 8 | value.ml};
        // A maximum of zero counts as no reading, because firstBrightness divides by it.
        return levels.maximum > 0 ? std::optional(levels) : std::nullopt;
    }
    bool setBrightness(int value) const {
        return m_handle &&
               ddca_set_non_table_vcp_value(m_handle, kBrightness, uint8_t(value >> 8), uint8_t(value & 0xFF)) ==
                   DDCRC_OK;
    }

private:
    DDCA_Display_Handle m_handle = nullptr;
};

// The displays that answer DDC/CI, in the library's order, freed when it goes.
class DisplayList {
public:
    DisplayList() {
        if (ddca_get_display_info_list2(false, &m_list) != DDCRC_OK)
            m_list = nullptr;
    }
    ~DisplayList() {
        if (m_list)
            ddca_free_display_info_list(m_list);
    }
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    int count() const { return m_list ? m_list->ct : 0; }
    const DDCA_Display_Info& at(int index) const { return m_list->info[index]; }

private:
    DDCA_Display_Info_List* m_list = nullptr;
};

// Displays on an I2C bus only: the bus number names one across reads.
QString nameOf(const DDCA_Display_Info& info) {
    // The empty name of a display on another connection makes firstBrightness skip it.
    return info.path.io_mode == DDCA_IO_I2C ? kPrefix + QString::number(info.path.path.i2c_busno) : QString();
}

class DdcutilClient final : public DdcClient {
public:
    std::optional<Reading> firstBrightness() override {
        const DisplayList displays;
        for (int index = 0; index < displays.count(); ++index) {
            const QString name = nameOf(displays.at(index));
            if (name.isEmpty())
                continue;
            // Declared after the list that holds its reference, so the display is closed before
            // the list is freed.
            const OpenDisplay display(displays.at(index).dref);
            // A display that cannot be opened or read is passed over for the next one.
            if (const std::optional<Levels> levels = display.brightness())
                return Reading{name, float(levels->current) / float(levels->maximum)};
        }
        return std::nullopt;
    }

    // The level is written in the display's own scale, read just before.
    bool setBrightness(const QString& name, float level) override {
        const DisplayList displays;
        for (int index = 0; index < displays.count(); ++index) {
            if (nameOf(displays.at(index)) != name)
                continue;
            const OpenDisplay display(displays.at(index).dref);
            // Without a maximum the fraction cannot be scaled, so a failed read ends the call with
            // nothing written.
            const std::optional<Levels> levels = display.brightness();
            if (!levels)
                return false;
            // Clamping before scaling keeps the result between 0 and the maximum: with a maximum
            // of 75, level 0.5 gives 37.5, rounded to 38, and level 1.7 gives 75.
            const double clamped = std::clamp(double(level), 0.0, 1.0);
            return display.setBrightness(int(std::lround(clamped * levels->maximum)));
        }
        return false;
    }
};

}  // namespace

}  // namespace kelto

extern "C" Q_DECL_EXPORT kelto::DdcClient* keltoMakeDdcClient() {
    return new kelto::DdcutilClient;
}
