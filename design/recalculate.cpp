/*
 * Runs one recalculation pass: TPass checks each input in a fixed order, clamps or replaces values
 * out of range, writes each entry back through the view and shows the results. Every step reads
 * and writes the shared state s, and later checks depend on values set by earlier ones. A
 * write-back goes through view.WriteEntryText, which can run the field's change rule on state and
 * set its colour, so a colour meant to stay is set after the write. L_min is recomputed by
 * CalcLMinNow after steps that change V_in.
 */
#include "design/recalculate.h"

#include "design/entry_rules.h"
#include "design/formulas.h"
#include "design/frequency_limits.h"
#include "design/result_texts.h"

namespace {

using X = long double;  // comparisons of formed sums and quotients

// Built fresh for each call to Recalculate and run once; it holds only references to the caller's
// state and view.
class TPass {
public:
    TPass(TDesignState& state, TDesignView& view)
        : s(state), view(view), format(view.NumberFormat()), isRiv(state.device != 3) {}

    void Run() {
        // Messages are cleared first so the message window lists only this pass's findings, ending
        // with the closing line.
        view.ClearMessages();
        s.V_sense = Formula_V_sense(s);
        s.V_hyst = Formula_V_hyst(s);
        CheckLedVoltage();
        CheckDiodeVoltage();
        CheckLedCurrent();
        CheckSenseResistor();
        CalcLMinNow();
        // The i_led text is written only after the provisional L_min, as CheckLedCurrent requires.
        WriteBack(TEntryField::i_led);
        CheckSupplyMinimum();
        CheckSupplyMaximum();
        CheckHeadroom();
        // SettleSupply must follow the headroom raise, because only then can V_in sit above the
        // device maximum.
        SettleSupply();
        CheckInductance();
        s.I_led_pp = Formula_I_led_pp(s);
        Show(TResultLabel::i_led_pp, s.I_led_pp);
        CheckFrequency();
        ShowResults();
        view.AddMessage(kClosingLine);
    }

private:
    TDesignState& s;
    TDesignView& view;
    const TNumberFormat& format;
    const bool isRiv;  // REV3201 or DUZ3202; otherwise ZUZ3203

    void Say(const char* line) { view.AddMessage(line); }
    void Colour(TEntryField field, TColour colour) { view.SetEntryColour(field, colour); }
    void Colour(TResultLabel label, TColour colour) { view.SetLabelColour(label, colour); }
    void Show(TResultLabel label, double value) { view.SetLabelText(label, ResultText(label, value, format)); }
    // The quantity is read through the field's pointer-to-member, formatted with the given mask
    // and written as the field's text.
    void WriteBack(TEntryField field, TMask mask) {
        view.WriteEntryText(field, FormatNumber(s.*EntryFieldInfo(field).quantity, mask, format));
    }
    void WriteBack(TEntryField field) { WriteBack(field, EntryFieldInfo(field).mask); }
    void CalcLMinNow() {
        CalcLMin(s, [this](TResultLabel label, const std::string& text) { view.SetLabelText(label, text); }, format);
    }

    void CheckLedVoltage() {
        // Each check first resets its colour, so a flag from an earlier pass disappears once the
        // input is acceptable.
        Colour(TEntryField::u_led, TColour::clInfoBk);
        // A zero LED voltage is kept and only flagged; the user is warned but not overruled.
        if (s.V_led == 0) {
            Colour(TEntryField::u_led, TColour::clFuchsia);
            Say("Are you really not driving any LEDs?");
            Say("However, this can be quite handy to check the LED driver current when the LED is short circuited!");
        }
        WriteBack(TEntryField::u_led);
    }

    void CheckDiodeVoltage() {
        Colour(TEntryField::u_f, TColour::clInfoBk);
        // The negated test also catches NaN, because every comparison with NaN is false; zero,
        // negative and NaN all become 0.01.
        if (!(s.V_f > 0)) {
            s.V_f = 0.01;
            Say("Ideal diode? V_f set to 10mV.");
            Colour(TEntryField::u_f, TColour::clFuchsia);
        }
        WriteBack(TEntryField::u_f);
    }

    void CheckLedCurrent() {
        Colour(TEntryField::i_led, TColour::clInfoBk);
        // There is only an upper cap: 1 A for devices 1 and 2, 50 A for device 3.
        const double largest = isRiv ? 1 : 50;
        if (s.I_led > largest) {
            s.I_led = largest;
            Say(isRiv ? "LED current too large! I_led limited to 1A." : "LED current too large! I_led limited to 50A.");
            Colour(TEntryField::i_led, TColour::clFuchsia);
        }
        // The text of i_led is written after the provisional L_min.
    }

    void CheckSenseResistor() {
        s.V_switch = Formula_V_switch(s);
        s.R_sense_calc = Formula_R_sense_calc(s);
        Show(TResultLabel::r_sense_calc, s.R_sense_calc);
        Colour(TEntryField::r_sense, TColour::clInfoBk);

        bool replaced = false;
        // R_sense that is zero, negative or NaN takes the calculated value.
        if (!(s.R_sense > 0)) {
            s.R_sense = s.R_sense_calc;
            Say("Calculated R_sense value used.");
            replaced = true;
        }
        // A ratio outside 0.85 to 1.15 is replaced; for example, 0.12 against 0.1 gives 1.2. After
        // the first replacement the ratio is 1, so the second test does not fire.
        const X ratio = X(s.R_sense) / s.R_sense_calc;
        if (ratio > 1.15L || ratio < 0.85L) {
            s.R_sense = s.R_sense_calc;
            Say("Large difference (>15%) to calculated R_sense value!");
            Say("Calculated R_sense value used.");
            replaced = true;
        }
        WriteBack(TEntryField::r_sense);
        // After the write, whose change rule sets the field's colour.
        if (replaced) Colour(TEntryField::r_sense, TColour::clFuchsia);
    }

    void CheckSupplyMinimum() {
        Colour(TEntryField::u_in, TColour::clInfoBk);
        // Only the 6 V branch reruns CalcLMin here; the 4.5 V branch relies on the reruns in
        // SettleSupply.
        if (isRiv && s.V_in < 6) {
            s.V_in = 6;
            Say("V_in must be >= 6V!");
            Colour(TEntryField::u_in, TColour::clFuchsia);
            CalcLMinNow();
        } else if (!isRiv && s.V_in < 4.5) {
            s.V_in = 4.5;
            Say("V_in must be >= 4.5V!");
            Colour(TEntryField::u_in, TColour::clFuchsia);
        }
    }

    void CheckSupplyMaximum() {
        // The maximum is 20 V for device 1, 37 V for device 2 and 42 V for any other device. Only
        // device 2 skips recomputing L_min at this point.
        switch (s.device) {
            case 1:
                if (s.V_in > 20) LimitSupply(20, "For REV3201 V_in must be <= 20V!", true);
                break;
            case 2:
                if (s.V_in > 37) LimitSupply(37, "For DUZ3202 V_in must be <= 37V!", false);
                break;
            default:
                if (s.V_in > 42) LimitSupply(42, "For ZUZ3203 V_in must be <= 42V!", true);
                break;
        }
    }

    void LimitSupply(double largest, const char* line, bool recalcLMin) {
        s.V_in = largest;
        Say(line);
        Colour(TEntryField::u_in, TColour::clFuchsia);
        if (recalcLMin) CalcLMinNow();
    }

    void CheckHeadroom() {
        // The headroom check can only raise V_in, never lower it, so it can lift V_in above the
        // maximum that was just enforced.
        const X needed = HeadroomSupply(s);
        if (needed > X(s.V_in)) {
            s.V_in = double(needed);
            Say(isRiv ? "V_in must be >= V_led_total + V_sense + V_switch (LX)."
                      : "V_in must be >= V_led_total + V_sense + V_ds_mosfet!");
            Say("0.5V headroom margin has been added.");
            Colour(TEntryField::u_in, TColour::clFuchsia);
        }
    }

    // A V_in still above the device's limit after the headroom raise stays
    // and is flagged. REV3201 is checked before the two-decimal write-back,
    // the other two devices after it.
    void SettleSupply() {
        if (s.device == 1 && s.V_in > 20) FlagSupply("For REV3201 V_in must be <= 20V!");
        // Each device's check sits on its own side of a write-back and CalcLMinNow, so the message
        // and red colour come before or after that write as the comment above describes.
        WriteBack(TEntryField::u_in);
        CalcLMinNow();
        if (s.device == 2 && s.V_in > 37) FlagSupply("For DUZ3202 V_in must be <= 37V!");
        WriteBack(TEntryField::u_in);
        CalcLMinNow();
        if (s.device == 3 && s.V_in > 42) FlagSupply("For ZUZ3203 V_in must be <= 42V!");
        WriteBack(TEntryField::u_in);
        CalcLMinNow();
    }

    // Red marks a value the pass kept but considers out of range; fuchsia marks a value the pass
    // changed.
    void FlagSupply(const char* line) {
        Say(line);
        Say("Please reduce V_led!");
        Colour(TEntryField::u_in, TColour::clRed);
    }

    void CheckInductance() {
        Colour(TEntryField::Lin, TColour::clInfoBk);
        Colour(TResultLabel::L_calc, TColour::clYellow);
        // L_min is floored at 0.1 µH before it is compared with L, so the ratio below never
        // divides by anything smaller.
        if (s.L_min < 0.1L) {
            s.L_min = 0.1;
            Say("L has been set to 0.1\u00b5H.");
            Colour(TResultLabel::L_calc, TColour::clFuchsia);
        }
        const X ratio = X(s.L) / s.L_min;
        // L is replaced when it is below 0.1 µH or more than 100 times off. For example, L_min 10
        // with L 2000 gives a ratio of 200, so L becomes 10.
        const bool replaced = s.L < 0.1L || ratio > 100 || ratio < 0.01L;
        if (replaced) {
            s.L = s.L_min;
            Say("Large difference (>100x) between L and proposed value!");
            Say("Calculated L_min value used.");
        }
        Show(TResultLabel::L_calc, s.L_min);
        // Above 99999 the inductance is written with no decimals, otherwise with three.
        WriteBack(TEntryField::Lin, s.L > 99999 ? TMask::Fixed0 : TMask::Fixed3);
        if (replaced) Colour(TEntryField::Lin, TColour::clFuchsia);
    }

    void CheckFrequency() {
        s.f_sw = Formula_f_sw(s);
        const double f_sw = s.f_sw;  // both groups of checks see this value
        Colour(TResultLabel::f_rev3201, TColour::clLime);
        const double testLimit = FrequencyTestLimit(s.device);
        // f_sw is in kHz, matching the label's suffix. Above the test limit L is cut; between the
        // nominal limit (1000 or 1500) and the test limit the value is only flagged.
        if (isRiv && f_sw > testLimit) {
            ReduceInductance("f_riv320o must be < 1MHz (+15% is accepted for testing!)!",
                             "Inductance calculated for 1.15MHz used.");
        } else if (isRiv && f_sw > 1000) {
            FlagFrequency("f_riv320o must be < 1MHz (+15% is accepted for testing!)");
        } else if (!isRiv && f_sw > testLimit) {
            ReduceInductance("f_zuz3203 must be < 1.5MHz (+15% is accepted for testing!)!",
                             "Inductance calculated for 1.725MHz used.");
        } else if (!isRiv && f_sw > 1500) {
            FlagFrequency("f_zuz3203 must be < 1.5MHz (+15% is accepted for testing!)");
        }
        // The low-frequency check runs independently of the high checks and uses the f_sw copied
        // before any change to L.
        if (f_sw < kLowestFrequency) {
            s.L = Formula_L_15kHz(s);
            Say("f_rev3201 must be > 20kHz");
            Say("(outside audible range; >= 15kHz is accepted for testing)!");
            WriteBack(TEntryField::Lin, TMask::Fixed3);
            Colour(TEntryField::Lin, TColour::clFuchsia);
        }
        if (f_sw < kAudibleFrequency) Colour(TResultLabel::f_rev3201, TColour::clFuchsia);
    }

    void ReduceInductance(const char* line1, const char* line2) {
        // The new inductance is 0.88 × L_min, computed in long double; for example, L_min 10 µH
        // gives L 8.8 µH.
        s.L = double(0.88L * s.L_min);
        Say(line1);
        Say(line2);
        FlagInductance();
    }

    void FlagFrequency(const char* line) {
        Say(line);
        FlagInductance();
    }

    // Rewrites Lin with the three-decimal mask, then colours it, so the colour stays.
    void FlagInductance() {
        WriteBack(TEntryField::Lin, TMask::Fixed3);
        Colour(TEntryField::Lin, TColour::clFuchsia);
        Colour(TResultLabel::f_rev3201, TColour::clFuchsia);
    }

    void ShowResults() {
        s.I_led_real = Formula_I_led_real(s);
        Show(TResultLabel::i_led_real, s.I_led_real);
        s.I_sense_peak = Formula_I_sense_peak(s);
        Show(TResultLabel::i_sense_peak, s.I_sense_peak);
        // f_sw is recomputed here so the shown frequency and the values derived from it reflect
        // any inductance replaced above.
        s.f_sw = Formula_f_sw(s);
        Show(TResultLabel::f_rev3201, s.f_sw);
        s.T_sw = Formula_T_sw(s);
        Show(TResultLabel::t_pwm, s.T_sw);
        s.T_r = Formula_T_r(s);
        s.T_f = Formula_T_f(s);
        s.duty = Formula_duty(s);
        Show(TResultLabel::PWM_duty, s.duty);
        // T_r and T_f are computed before duty and shown on the T_a and T_b labels.
        Show(TResultLabel::T_a, s.T_r);
        Show(TResultLabel::T_b, s.T_f);
    }
};

}  // namespace

// A new TPass per call, so no member state carries over from one pass to the next.
void Recalculate(TDesignState& state, TDesignView& view) { TPass(state, view).Run(); }
