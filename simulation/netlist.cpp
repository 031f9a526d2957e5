#include "simulation/netlist.h"

#include <charconv>

namespace {

// The comparator's sense voltage is amplified so that the switch model's
// step control, which stops within 0.05 V of a threshold, meets it within
// 5e-10 V.
constexpr double kComparatorGain = 1e8;
// The diode is a switch on its own voltage times this gain: it opens
// within 5e-11 V of zero.
constexpr double kDiodeGain = 1e9;
// The delay ramp moves 0.05 V in this fraction of the period.
constexpr double kRampResolution = 1e-7;
constexpr double kRampCapacitance = 1e-9;  // F
// A closed control switch against its 1 kOhm pull-up leaves 1e-9 V.
constexpr double kControlOn = 1e-6, kControlOff = 1e12;  // Ohm
constexpr double kDiodeOn = 1e-6;                          // Ohm
constexpr double kSwitchOff = 1e9;                         // Ohm
// The switch model needs some resistance; an ideal switch gets this.
constexpr double kLeastResistance = 1e-6;                  // Ohm

// Twelve significant digits: exact far beyond the simulation, and readable.
std::string Number(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12).ptr);
}

class TDeck {
public:
    TDeck& operator()(const std::string& line) {
        text_ += line;
        text_ += '\n';
        return *this;
    }
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
};

// The switch and the delay for a comparator output "cmp" (1: on): "gate" follows t_d later.
void WriteDelay(TDeck& deck, double delay_ns, const TNetlistTiming& timing) {
    if (delay_ns == 0) {
        deck("* No delay: the comparator drives the switch.");
        deck("Egate gate 0 cmp 0 1");
        return;
    }
    const double rate = 0.05 / (kRampResolution * timing.period);  // V/s
    const double span = rate * delay_ns * 1e-9;                      // V, the ramp over t_d
    deck("* Delay line: the ramp runs while comparator and switch disagree; the switch");
    deck("* follows when it has run t_d. It then holds, its state kept by feedback.");
    deck("Gramp 0 ramp cmp gate " + Number(rate * kRampCapacitance));
    deck("Cramp ramp 0 " + Number(kRampCapacitance) + " IC=" + Number(span));
    deck("Ehold y ramp gate 0 " + Number(span));
    deck("Slatch hold 0 y 0 latch ON");
    deck(".model latch sw vt=" + Number(span) + " vh=0 ron=" + Number(kControlOn) + " roff=" + Number(kControlOff));
    deck("Rlatch one hold 1k");
    deck("Egate gate 0 one hold 1");
}

std::string Deck(const TCircuitParts& p, double delay_ns, int periods, int stepsPerPeriod, bool batch) {
    const TNetlistTiming timing = NetlistTiming(p, delay_ns, periods, stepsPerPeriod);
    const TCircuitPrediction predicted = PredictCircuit(p, delay_ns);
    const double iLow = p.V_sense_low / p.R_sense;
    const double rSwitch = p.R_switch > 0 ? p.R_switch : kLeastResistance;

    TDeck deck;
    deck("* RIV320o Quenlor: hysteretic step-down LED driver, comparator delay " + Number(delay_ns) + " ns");
    deck("* V_in " + Number(p.V_in) + " V, V_led " + Number(p.V_led) + " V, V_f " + Number(p.V_f) + " V, R_sense " +
         Number(p.R_sense) + " Ohm, L " + Number(p.L) + " uH, R_switch " + Number(p.R_switch) + " Ohm,");
    deck("* comparator thresholds " + Number(p.V_sense_high) + " V and " + Number(p.V_sense_low) +
         " V of sense voltage.");
    deck("Vin in 0 DC " + Number(p.V_in));
    deck("Rsense in a " + Number(p.R_sense));
    deck("Vled a b DC " + Number(p.V_led));
    deck("* Starts just below the lower threshold current with the switch on.");
    deck("L1 b sw " + Number(p.L) + "u IC=" + Number(iLow * (1 - 1e-3)));
    deck("Sswitch sw 0 gate 0 power_switch");
    deck(".model power_switch sw vt=0.5 vh=0 ron=" + Number(rSwitch) + " roff=" + Number(kSwitchOff));
    deck("* Free-wheeling diode: V_f and an ideal diode, a switch on its own voltage.");
    deck("Vf sw d DC " + Number(p.V_f));
    deck("Sdiode d in diode_sense 0 ideal_diode");
    deck("Ediode diode_sense 0 d in " + Number(kDiodeGain));
    deck(".model ideal_diode sw vt=0 vh=0 ron=" + Number(kDiodeOn) + " roff=" + Number(kControlOff));
    deck("* Comparator on the sense voltage: cmp is 1 (switch on) until V_sense_high,");
    deck("* then 0 until V_sense_low; the hysteresis is fed back while cmp is 0.");
    deck("Vone one 0 DC 1");
    deck("Ehyst xh 0 one cmp " + Number(kComparatorGain * (p.V_sense_high - p.V_sense_low)));
    deck("Esense x xh in a " + Number(kComparatorGain));
    deck("Scomparator cmp 0 x 0 comparator");
    deck(".model comparator sw vt=" + Number(kComparatorGain * p.V_sense_high) + " vh=0 ron=" + Number(kControlOn) +
         " roff=" + Number(kControlOff));
    deck("Rcomparator one cmp 1k");
    WriteDelay(deck, delay_ns, timing);
    deck(".save i(L1) v(gate)");
    deck(".tran " + Number(timing.maxStep) + " " + Number(timing.stop) + " 0 " + Number(timing.maxStep) + " uic");

    if (batch) {
        deck(".control");
        deck("run");
        if (predicted.regulates) {
            // Whole periods between upward crossings of the mid current.
            const std::string mid = Number((predicted.I_peak + predicted.I_valley) / 2);
            const std::string range = " from=$&t_first to=$&t_last";
            deck("meas tran t_first when i(L1)=" + mid + " rise=" + std::to_string(kSettleCrossings + 1));
            deck("meas tran t_last when i(L1)=" + mid + " rise=" + std::to_string(kSettleCrossings + 1 + periods));
            deck("meas tran i_peak max i(L1)" + range);
            deck("meas tran i_valley min i(L1)" + range);
            deck("meas tran i_avg avg i(L1)" + range);
            deck("meas tran t_on integ v(gate)" + range);
            deck("let f_sw_kHz = " + std::to_string(periods) + " / (t_last - t_first) / 1000");
            deck("let duty_percent = 100 * t_on / (t_last - t_first)");
            deck("let i_pp = i_peak - i_valley");
            deck("print f_sw_kHz duty_percent i_peak i_valley i_pp i_avg");
        } else {
            deck("* The current does not reach the upper threshold: the switch never opens.");
            deck("meas tran i_end find i(L1) at=" + Number(timing.stop));
        }
        deck(".endc");
    }
    deck(".end");
    return std::move(deck).Text();
}

}  // namespace

TNetlistTiming NetlistTiming(const TCircuitParts& p, double delay_ns, int periods, int stepsPerPeriod) {
    const TCircuitPrediction predicted = PredictCircuit(p, delay_ns);
    TNetlistTiming timing;
    // µs to s; without switching the on segment's time constant sets the scale.
    timing.period = (predicted.regulates ? predicted.T_on + predicted.T_off : p.L / (p.R_sense + p.R_switch)) * 1e-6;
    timing.stop = (periods + kSettleCrossings + 1) * timing.period;
    timing.maxStep = timing.period / stepsPerPeriod;
    return timing;
}

std::string CircuitNetlist(const TCircuitParts& parts, double delay_ns, int periods, int stepsPerPeriod) {
    return Deck(parts, delay_ns, periods, stepsPerPeriod, false);
}

std::string BatchNetlist(const TCircuitParts& parts, double delay_ns, int periods) {
    return Deck(parts, delay_ns, periods, kStepsPerPeriod, true);
}
