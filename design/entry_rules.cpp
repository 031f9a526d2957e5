/*
 * Holds one table row per entry field and the two rules that read a field's text into its bound
 * quantity of TDesignState. The change rule corrects the quantity at once and sets the live
 * colour; the exit rule clamps further and writes the canonical text back through the view.
 */
#include "design/entry_rules.h"

#include <array>

namespace {

constexpr double kLargestInductance = 99999;  // µH

// The rows must stay in IndexOf order, since EntryFieldInfo picks a row by that index.
constexpr std::array<TEntryFieldInfo, kEntryFieldCount> kFields{{
    {TEntryField::u_in, &TDesignState::V_in, 6, TMask::Fixed2},
    {TEntryField::u_led, &TDesignState::V_led, 5, TMask::Fixed2},
    {TEntryField::u_f, &TDesignState::V_f, 4, TMask::Fixed2},
    {TEntryField::i_led, &TDesignState::I_led, 5, TMask::Fixed3},
    {TEntryField::r_sense, &TDesignState::R_sense, 5, TMask::Fixed3},
    {TEntryField::Lin, &TDesignState::L, 6, TMask::Fixed3},
}};

// Parses the field's text; a text that is not a number counts as 0.
TParsedNumber ReadField(const TDesignView& view, TEntryField field) {
    const TParsedNumber parsed = ParseNumber(view.EntryText(field), view.NumberFormat().decimalSeparator);
    return {parsed.ok, parsed.ok ? parsed.value : 0.0};
}

bool OutsideSupplyRange(const TDesignState& s) {
    const TDeviceProfile& row = ProfileOf(s.device);
    return s.V_in < row.V_in_min || s.V_in > row.V_in_max;
}

}  // namespace

const TEntryFieldInfo& EntryFieldInfo(TEntryField field) { return kFields[IndexOf(field)]; }

std::string CanonicalText(const TDesignState& state, TEntryField field, const TNumberFormat& format) {
    return FormatNumber(state.*EntryFieldInfo(field).quantity, EntryFieldInfo(field).mask, format);
}

void ApplyChangeRule(TDesignState& s, TDesignView& view, TEntryField field) {
    const TParsedNumber parsed = ReadField(view, field);
    s.*EntryFieldInfo(field).quantity = parsed.value;
    // The quantity is already 0 when the text is emptied.
    if (!parsed.ok) view.WriteEntryText(field, "");

    switch (field) {
        case TEntryField::u_in:
            // Only a supply outside the selected device's V_in_min..V_in_max turns the field red.
            if (OutsideSupplyRange(s)) view.SetEntryColour(field, TColour::clRed);
            break;
        case TEntryField::u_led:
            if (s.V_led < 0) s.V_led = 0;
            break;
        case TEntryField::u_f:
            if (s.V_f < 0) s.V_f = 0;
            break;
        case TEntryField::i_led:
            if (s.I_led < 0.001) s.I_led = 0.001;
            break;
        case TEntryField::r_sense:
            view.SetEntryColour(field, s.R_sense > 0 ? TColour::clInfoBk : TColour::clRed);
            break;
        case TEntryField::Lin:
            // The colour is chosen before a negative L becomes 1.0, so a negative entry shows red
            // with L at 1.
            view.SetEntryColour(field, s.L < 0 || s.L >= kLargestInductance ? TColour::clRed : TColour::clInfoBk);
            if (s.L < 0) s.L = 1.0;
            break;
    }
}

void ApplyExitRule(TDesignState& s, TDesignView& view, TEntryField field) {
    s.*EntryFieldInfo(field).quantity = ReadField(view, field).value;
    TMask mask = EntryFieldInfo(field).mask;

    switch (field) {
        case TEntryField::u_in:
        case TEntryField::r_sense:
            break;
        case TEntryField::u_led:
            if (s.V_led < 0) s.V_led = 0;
            // The LED voltage may not exceed the device's highest supply, so 25 V on device 1
            // becomes 20 V.
            if (s.V_led > s.V_in_max) s.V_led = s.V_in_max;
            break;
        case TEntryField::u_f:
            if (s.V_f < 0) s.V_f = 0;
            // Above 2 V the diode voltage goes to 0.7 V, not to the limit.
            if (s.V_f > 2) s.V_f = 0.7;
            break;
        case TEntryField::i_led:
            if (s.I_led < 0.001) s.I_led = 0.001;
            break;
        case TEntryField::Lin:
            if (s.L < 0) s.L = 1.0;
            // An inductance above 99999 µH is held at 99999 and written with the Fixed0 mask
            // instead of the field's own.
            if (s.L > kLargestInductance) {
                s.L = kLargestInductance;
                mask = TMask::Fixed0;
            }
            break;
    }
    view.WriteEntryText(field, FormatNumber(s.*EntryFieldInfo(field).quantity, mask, view.NumberFormat()));
}
