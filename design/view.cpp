/*
 * Maps the field, label and colour enums to their names through tables indexed by enum value, and
 * finds a field by its name.
 */
#include "design/view.h"

namespace {
// In TEntryField order, not start-write order, because the enum's value indexes this table.
constexpr std::array<std::string_view, kEntryFieldCount> kEntryNames{"u_in", "u_led", "u_f", "i_led", "r_sense", "Lin"};
constexpr std::array<std::string_view, kResultLabelCount> kLabelNames{
    "r_sense_calc", "L_calc", "i_led_pp", "i_led_real", "i_sense_peak", "f_rev3201", "t_pwm", "PWM_duty", "T_a", "T_b"};
constexpr std::array<std::string_view, 6> kColourNames{"clInfoBk", "clFuchsia", "clRed", "clYellow", "clLime", "clAqua"};
}  // namespace

std::string_view EntryFieldName(TEntryField field) { return kEntryNames[IndexOf(field)]; }
std::string_view ResultLabelName(TResultLabel label) { return kLabelNames[IndexOf(label)]; }
std::string_view ColourName(TColour colour) { return kColourNames[static_cast<int>(colour)]; }

// Scans linearly and compares case-sensitively; an unknown name gives nullopt.
std::optional<TEntryField> EntryFieldByName(std::string_view name) {
    for (TEntryField field : kEntryFields)
        if (EntryFieldName(field) == name) return field;
    return std::nullopt;
}
