/*
 * Checks the rules a headless design session must keep after each step and returns the first
 * broken rule as a message, or an empty string. BrokenSessionRule applies the checks that hold
 * after every step. It then runs CheckEdited when the step typed or pasted into a field, or
 * CheckAfterPass when it ran a pass, as told by the TStepContext that session_fuzz fills.
 * NonFiniteShownTexts is separate and lists every text containing the dash, for strict mode.
 */
#include "tests/fuzz/session_invariants.h"

#include <array>
#include <cctype>
#include <cmath>

#include "design/entry_rules.h"
#include "design/recalculate.h"
#include "design/result_texts.h"
#include "design/state_fields.h"
#include "design/utf8.h"

namespace {

// The quantity that each result label shows, in label order.
constexpr std::array<double TDesignState::*, kResultLabelCount> kLabelQuantities{
    &TDesignState::R_sense_calc, &TDesignState::L_min,  &TDesignState::I_led_pp, &TDesignState::I_led_real,
    &TDesignState::I_sense_peak, &TDesignState::f_sw,   &TDesignState::T_sw,     &TDesignState::duty,
    &TDesignState::T_r,          &TDesignState::T_f,
};

bool HasNonFiniteWord(const std::string& text) {
    std::string lower;
    // Casting to unsigned char keeps tolower defined for UTF-8 bytes. The search ignores case and
    // finds the letters anywhere, including inside a longer word.
    for (unsigned char c : text) lower += static_cast<char>(std::tolower(c));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

std::string Named(std::string_view name, const std::string& text) { return std::string(name) + "='" + text + "'"; }

std::string CheckShownTexts(const TDesignSession& session) {
    const THeadlessView& view = session.View();
    for (TEntryField field : kEntryFields)
        if (HasNonFiniteWord(view.EntryText(field)))
            return "entry field shows a non-finite word: " + Named(EntryFieldName(field), view.EntryText(field));
    for (TResultLabel label : kResultLabels)
        if (HasNonFiniteWord(view.LabelText(label)))
            return "result label shows a non-finite word: " + Named(ResultLabelName(label), view.LabelText(label));
    for (const std::string& line : view.Messages())
        if (HasNonFiniteWord(line)) return "message shows a non-finite word: '" + line + "'";
    return {};
}

std::string CheckDevice(const TDesignState& s) {
    if (s.device < 1 || s.device > kDeviceCount) return "device " + std::to_string(s.device) + " is not 1..3";
    const TDeviceProfile& row = ProfileOf(s.device);
    // The comparison uses exact ==, so the device values must be the row's values unchanged.
    if (s.V_in_min != row.V_in_min || s.V_in_max != row.V_in_max || s.f_max != row.f_max ||
        s.V_sense_high != row.V_sense_high || s.V_sense_low != row.V_sense_low || s.R_switch != row.R_switch)
        return std::string("the device values are not the row of ") + row.name;
    return {};
}

// Every entry text is a number or empty: the change rule empties the rest.
std::string CheckEntryTextsParse(const TDesignSession& session) {
    const THeadlessView& view = session.View();
    for (TEntryField field : kEntryFields) {
        const std::string& text = view.EntryText(field);
        // An empty text is allowed; any other text must be a number under the view's current
        // separator.
        if (!text.empty() && !ParseNumber(text, view.NumberFormat().decimalSeparator).ok)
            return "entry field holds a text that is not a number: " + Named(EntryFieldName(field), text);
    }
    return {};
}

// After typing or pasting: the text fits the field, and the quantity is
// the text's value (0 for an empty text) with the change rule's correction.
std::string CheckEdited(const TDesignSession& session, TEntryField field) {
    const TEntryFieldInfo& info = EntryFieldInfo(field);
    const std::string& text = session.View().EntryText(field);
    // Length is counted in code points, so a two-byte separator counts as one character.
    if (CodePointCount(text) > static_cast<std::size_t>(info.maxLength))
        return "the text is longer than the field allows: " + Named(EntryFieldName(field), text);
    const TParsedNumber parsed = ParseNumber(text, session.View().NumberFormat().decimalSeparator);
    // A text that does not parse counts as 0, like an empty one.
    double want = parsed.ok ? parsed.value : 0.0;
    // For u_led or u_f, "-5" expects 0. For i_led, "0" expects 0.001. For Lin, "-1" expects 1.0.
    // Other fields expect the parsed value, negatives included.
    switch (field) {
        case TEntryField::u_led:
        case TEntryField::u_f:
            if (want < 0) want = 0;
            break;
        case TEntryField::i_led:
            if (want < 0.001) want = 0.001;
            break;
        case TEntryField::Lin:
            if (want < 0) want = 1.0;
            break;
        default: break;
    }
    const double got = session.State().*info.quantity;
    // The comparison is exact, with 0 and -0 equal; a NaN quantity never matches.
    if (got != want)
        return "after an edit the quantity " + std::to_string(got) + " is not the value of " +
               Named(EntryFieldName(field), text);
    return {};
}

// After a pass: each entry field shows its quantity in the field's mask
// (Lin also in the mask "0" above 99999), each label its quantity.
std::string CheckAfterPass(const TDesignSession& session) {
    const THeadlessView& view = session.View();
    const TDesignState& s = session.State();
    const TNumberFormat& format = view.NumberFormat();
    if (view.Messages().empty() || view.Messages().back() != kClosingLine)
        return "the message window does not end with the closing line";
    for (TEntryField field : kEntryFields) {
        const TEntryFieldInfo& info = EntryFieldInfo(field);
        const double quantity = s.*info.quantity;
        const std::string& text = view.EntryText(field);
        // Above 99999, Lin may show either mask: 123456 passes as its text in the field's mask or
        // in Fixed0.
        const bool shows = text == FormatNumber(quantity, info.mask, format) ||
                           (field == TEntryField::Lin && quantity > 99999 && text == FormatNumber(quantity, TMask::Fixed0, format));
        if (!shows)
            return "after a pass the entry field does not show its quantity " + FormatNumber(quantity, info.mask, format) +
                   ": " + Named(EntryFieldName(field), text);
    }
    for (TResultLabel label : kResultLabels) {
        // kLabelQuantities lists the quantities in label order, so IndexOf(label) picks the
        // label's quantity.
        const std::string want = ResultText(label, s.*kLabelQuantities[IndexOf(label)], format);
        if (view.LabelText(label) != want)
            return "after a pass the label does not show its quantity " + want + ": " +
                   Named(ResultLabelName(label), view.LabelText(label));
    }
    return {};
}

}  // namespace

std::string BrokenSessionRule(const TDesignSession& session, const TStepContext& step) {
    const TDesignState& s = session.State();
    // All three checks run before the loop; the first nonempty message, in this order, wins.
    for (const auto& check : {CheckShownTexts(session), CheckDevice(s), CheckEntryTextsParse(session)})
        if (!check.empty()) return check;
    // The negated >= makes a NaN I_led break the rule as well.
    if (!(s.I_led >= 0.001)) return "I_led " + std::to_string(s.I_led) + " is below 0.001";
    // Once a pass has run in the session, every later step, edits included, must leave the closing
    // line last.
    if (step.anyPassRan && (session.View().Messages().empty() || session.View().Messages().back() != kClosingLine))
        return "the message window does not end with the closing line";
    // In session_fuzz a step sets edited only for type and paste, and passRan only for leave,
    // enter or a device line that changes the device, so at most one of these two checks runs.
    if (step.edited) return CheckEdited(session, *step.edited);
    if (step.passRan) return CheckAfterPass(session);
    return {};
}

std::string NonFiniteShownTexts(const TDesignSession& session) {
    const THeadlessView& view = session.View();
    std::string found;
    auto note = [&](std::string_view name, const std::string& text) {
        // A text counts when it contains kNotANumberText anywhere.
        if (text.find(kNotANumberText) == std::string::npos) return;
        if (!found.empty()) found += ", ";
        found += Named(name, text);
    };
    // Every entry field and label is checked, and the names are joined by ", ", so the result is
    // empty only when none shows the dash.
    for (TEntryField field : kEntryFields) note(EntryFieldName(field), view.EntryText(field));
    for (TResultLabel label : kResultLabels) note(ResultLabelName(label), view.LabelText(label));
    return found;
}
