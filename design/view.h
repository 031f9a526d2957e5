#pragma once
// The view interface: the only way the design calculation reaches the
// window (or a headless stand-in for it).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "design/number_text.h"

enum class TEntryField { u_in, u_led, u_f, i_led, r_sense, Lin };
inline constexpr int kEntryFieldCount = 6;
inline constexpr std::array<TEntryField, kEntryFieldCount> kEntryFields{
    TEntryField::u_in, TEntryField::u_led, TEntryField::u_f,
    TEntryField::i_led, TEntryField::r_sense, TEntryField::Lin};

// In the order in which the recalculation pass writes them.
enum class TResultLabel { r_sense_calc, L_calc, i_led_pp, i_led_real, i_sense_peak, f_rev3201, t_pwm, PWM_duty, T_a, T_b };
inline constexpr int kResultLabelCount = 10;
inline constexpr std::array<TResultLabel, kResultLabelCount> kResultLabels{
    TResultLabel::r_sense_calc, TResultLabel::L_calc,    TResultLabel::i_led_pp, TResultLabel::i_led_real,
    TResultLabel::i_sense_peak, TResultLabel::f_rev3201, TResultLabel::t_pwm,    TResultLabel::PWM_duty,
    TResultLabel::T_a,          TResultLabel::T_b};

enum class TColour { clInfoBk, clFuchsia, clRed, clYellow, clLime, clAqua };

std::string_view EntryFieldName(TEntryField field);
std::string_view ResultLabelName(TResultLabel label);
std::string_view ColourName(TColour colour);
std::optional<TEntryField> EntryFieldByName(std::string_view name);

constexpr int IndexOf(TEntryField field) { return static_cast<int>(field); }
constexpr int IndexOf(TResultLabel label) { return static_cast<int>(label); }

class TDesignView {
public:
    virtual ~TDesignView() = default;

    virtual void ClearMessages() = 0;
    virtual void AddMessage(const std::string& line) = 0;
    virtual std::string EntryText(TEntryField field) const = 0;
    // An equal text does nothing at all; a differing one replaces the text
    // and runs the field's change rule before this returns.
    virtual void WriteEntryText(TEntryField field, const std::string& text) = 0;
    virtual void SetLabelText(TResultLabel label, const std::string& text) = 0;
    virtual void SetEntryColour(TEntryField field, TColour colour) = 0;
    virtual void SetLabelColour(TResultLabel label, TColour colour) = 0;

    // The user's decimal and grouping separators.
    virtual const TNumberFormat& NumberFormat() const = 0;
};
