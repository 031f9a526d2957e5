// The recalculation pass on designs that reach each of its findings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/recalculate.h"
#include "tests/design/session_fixture.h"

namespace {

// A script, the findings the pass must report, and control texts to check. Each script line goes
// to RunScript on its own.
struct PassCase {
    const char* name;
    std::vector<const char*> script;
    std::vector<std::string> findings;  // message lines before the closing line
    // "control=text" or "control=text/colour" for entry fields and result labels
    std::vector<std::string> shows;
};

// Searches entry fields first, then result labels, by name, and returns the text with
// "/colourName" when asked. An unknown name returns a text that can never equal an expected entry,
// so a mistyped control fails visibly.
std::string Shown(const TDesignSession& session, const std::string& control, bool withColour) {
    const THeadlessView& view = session.View();
    for (TEntryField f : kEntryFields)
        if (EntryFieldName(f) == control)
            return view.EntryText(f) + (withColour ? "/" + std::string(ColourName(view.EntryColour(f))) : "");
    for (TResultLabel l : kResultLabels)
        if (ResultLabelName(l) == control)
            return view.LabelText(l) + (withColour ? "/" + std::string(ColourName(view.LabelColour(l))) : "");
    return "no control " + control;
}

// The name is everything before the first '='. Colour is compared only when the expected text
// contains "/cl". The comparison is rebuilt as "control=shown", so a failure prints both full
// strings side by side.
void ExpectShows(const TDesignSession& session, const std::vector<std::string>& shows) {
    for (const std::string& expected : shows) {
        const auto eq = expected.find('=');
        const std::string control = expected.substr(0, eq);
        const bool withColour = expected.find("/cl") != std::string::npos;
        EXPECT_EQ(control + "=" + Shown(session, control, withColour), expected);
    }
}

class PassTest : public testing::TestWithParam<PassCase> {};

// The findings are compared as a whole list in order, and the last message line must always be the
// closing line, whatever was corrected.
TEST_P(PassTest, ReportsCorrectsAndShows) {
    const PassCase& c = GetParam();
    TDesignSession session;
    for (const char* line : c.script) RunScript(session, {line});
    EXPECT_EQ(Findings(session), c.findings);
    EXPECT_EQ(session.View().Messages().back(), kClosingLine);
    ExpectShows(session, c.shows);
}

// The two finding lines expected when V_led is 0.
const char* const kLedsOff[] = {"Are you really not driving any LEDs?",
                                "However, this can be quite handy to check the LED driver current when the LED is "
                                "short circuited!"};

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PassTest,
    testing::Values(
        PassCase{"NoChange",
                 {"enter u_led"},
                 {},
                 {"u_in=12.00/clInfoBk", "u_led=6.80/clInfoBk", "u_f=0.60/clInfoBk", "i_led=0.700/clInfoBk",
                  "r_sense=0.280/clInfoBk", "Lin=47.000/clInfoBk", "r_sense_calc=0.282 Ohm/clYellow",
                  "L_calc=23.690 \u00b5H/clYellow", "i_led_pp=0.1250 A/clAqua", "i_led_real=0.705 A/clLime",
                  "i_sense_peak=0.768 A/clAqua", "f_rev3201=500 kHz/clLime", "t_pwm=2.0 \u00b5s/clLime",
                  "PWM_duty=61 %/clLime", "T_a=7.5 \u00b5s/clLime", "T_b=4.8 \u00b5s/clLime"}},
        PassCase{"Zuz3203", {"device 3"}, {}, {"r_sense_calc=0.278 Ohm", "L_calc=15.954 \u00b5H", "f_rev3201=513 kHz"}},
        PassCase{"LedVoltageZero",
                 {"paste u_led 0", "leave u_led"},
                 {kLedsOff[0], kLedsOff[1]},
                 {"u_led=0.00/clFuchsia", "L_calc=6.015 \u00b5H", "f_rev3201=127 kHz", "PWM_duty=6 %"}},
        PassCase{"DiodeZero",
                 {"paste u_f 0", "leave u_f"},
                 {"Ideal diode? V_f set to 10mV."},
                 {"u_f=0.01/clFuchsia", "f_rev3201=484 kHz"}},
        PassCase{"CurrentTwoRev3201",
                 {"paste i_led 2", "leave i_led"},
                 {"LED current too large! I_led limited to 1A.", "Large difference (>15%) to calculated R_sense value!",
                  "Calculated R_sense value used."},
                 {"i_led=1.000/clFuchsia", "r_sense=0.198/clFuchsia", "r_sense_calc=0.198 Ohm", "f_rev3201=350 kHz"}},
        PassCase{"CurrentSixtyZuz3203",
                 {"device 3", "paste i_led 60", "leave i_led"},
                 {"LED current too large! I_led limited to 50A.", "Large difference (>15%) to calculated R_sense value!",
                  "Calculated R_sense value used.", "Large difference (>100x) between L and proposed value!",
                  "Calculated L_min value used.", "f_zuz3203 must be < 1.5MHz (+15% is accepted for testing!)"},
                 {"r_sense=0.004/clFuchsia", "Lin=0.210/clFuchsia", "f_rev3201=1,539 kHz/clFuchsia",
                  "i_sense_peak=53.000 A", "i_led_pp=8.7500 A"}},
        PassCase{"SenseZero",
                 {"paste r_sense 0", "leave r_sense"},
                 {"Calculated R_sense value used."},
                 {"r_sense=0.282/clFuchsia", "f_rev3201=504 kHz"}},
        PassCase{"SenseWithin15Percent", {"paste r_sense 0.32", "leave r_sense"}, {}, {"r_sense=0.320/clInfoBk"}},
        PassCase{"SenseJustWithin", {"paste r_sense 0.24", "leave r_sense"}, {}, {"r_sense=0.240/clInfoBk"}},
        PassCase{"SenseTooLarge",
                 {"paste r_sense 0.33", "leave r_sense"},
                 {"Large difference (>15%) to calculated R_sense value!", "Calculated R_sense value used."},
                 {"r_sense=0.282/clFuchsia"}},
        PassCase{"SenseTooSmall",
                 {"paste r_sense 0.239", "leave r_sense"},
                 {"Large difference (>15%) to calculated R_sense value!", "Calculated R_sense value used."},
                 {"r_sense=0.282/clFuchsia"}},
        PassCase{"SupplyAboveRev3201",
                 {"paste u_in 25", "leave u_in"},
                 {"For REV3201 V_in must be <= 20V!"},
                 {"u_in=20.00/clFuchsia", "L_calc=38.425 \u00b5H", "f_rev3201=811 kHz"}},
        PassCase{"SupplyBelowZuz3203",
                 {"device 3", "paste u_in 3", "leave u_in"},
                 {"V_in must be >= 4.5V!", "V_in must be >= V_led_total + V_sense + V_ds_mosfet!",
                  "0.5V headroom margin has been added."},
                 {"u_in=7.52/clFuchsia"}},
        PassCase{"SupplyBelowRev3201",
                 {"paste u_in 3", "leave u_in"},
                 {"V_in must be >= 6V!", "V_in must be >= V_led_total + V_sense + V_switch (LX).",
                  "0.5V headroom margin has been added."},
                 {"u_in=7.72/clFuchsia", "L_calc=3.870 \u00b5H"}},
        PassCase{"HeadroomRepeats",
                 {"paste u_in 3", "leave u_in", "enter u_in", "enter u_in"},
                 {"V_in must be >= V_led_total + V_sense + V_switch (LX).", "0.5V headroom margin has been added."},
                 {"u_in=7.72/clFuchsia", "L_calc=3.906 \u00b5H"}},
        PassCase{"LedAboveDuz3202Supply",
                 {"device 2", "paste u_led 36.8", "leave u_led"},
                 {"V_in must be >= V_led_total + V_sense + V_switch (LX).", "0.5V headroom margin has been added.",
                  "For DUZ3202 V_in must be <= 37V!", "Please reduce V_led!"},
                 {"u_in=37.70/clRed"}},
        PassCase{"LedNearZuz3203Supply",
                 {"device 3", "paste u_led 41", "leave u_led"},
                 {"V_in must be >= V_led_total + V_sense + V_ds_mosfet!", "0.5V headroom margin has been added."},
                 {"u_in=41.72/clFuchsia"}},
        PassCase{"LedAboveZuz3203Supply",
                 {"device 3", "paste u_led 41.5", "leave u_led"},
                 {"V_in must be >= V_led_total + V_sense + V_ds_mosfet!", "0.5V headroom margin has been added.",
                  "For ZUZ3203 V_in must be <= 42V!", "Please reduce V_led!"},
                 {"u_in=42.22/clRed"}},
        PassCase{"LedAboveRev3201SupplyByEnter",
                 {"paste u_led 25", "enter u_led"},
                 {"V_in must be >= V_led_total + V_sense + V_switch (LX).", "0.5V headroom margin has been added.",
                  "For REV3201 V_in must be <= 20V!", "Please reduce V_led!"},
                 {"u_led=25.00/clInfoBk", "u_in=25.93/clRed"}},
        PassCase{"InductanceTiny",
                 {"paste Lin 0.05", "leave Lin"},
                 {"Large difference (>100x) between L and proposed value!", "Calculated L_min value used."},
                 {"Lin=23.690/clFuchsia", "f_rev3201=992 kHz/clLime"}},
        PassCase{"InductanceHuge",
                 {"paste Lin 5000", "leave Lin"},
                 {"Large difference (>100x) between L and proposed value!", "Calculated L_min value used."},
                 {"Lin=23.690/clFuchsia", "f_rev3201=992 kHz/clLime"}},
        PassCase{"FrequencySlightlyHigh",
                 {"paste Lin 21", "leave Lin"},
                 {"f_riv320o must be < 1MHz (+15% is accepted for testing!)"},
                 {"Lin=21.000/clFuchsia", "f_rev3201=1,120 kHz/clFuchsia"}},
        PassCase{"FrequencyFarTooHigh",
                 {"paste Lin 5", "leave Lin"},
                 {"f_riv320o must be < 1MHz (+15% is accepted for testing!)!", "Inductance calculated for 1.15MHz used."},
                 {"Lin=20.847/clFuchsia", "f_rev3201=1,128 kHz/clFuchsia", "t_pwm=0.9 \u00b5s"}},
        PassCase{"FrequencyFarTooHighThenAgain",
                 {"paste Lin 5", "leave Lin", "enter Lin"},
                 {"f_riv320o must be < 1MHz (+15% is accepted for testing!)"},
                 {"Lin=20.847/clFuchsia"}},
        PassCase{"Zuz3203FrequencyFarTooHigh",
                 {"device 3", "paste Lin 10", "leave Lin"},
                 {"f_zuz3203 must be < 1.5MHz (+15% is accepted for testing!)!",
                  "Inductance calculated for 1.725MHz used."},
                 {"Lin=14.040/clFuchsia", "f_rev3201=1,718 kHz/clFuchsia"}},
        PassCase{"Zuz3203FrequencySlightlyHigh",
                 {"device 3", "paste Lin 14", "leave Lin"},
                 {"f_zuz3203 must be < 1.5MHz (+15% is accepted for testing!)"},
                 {"f_rev3201=1,723 kHz/clFuchsia"}},
        PassCase{"FrequencyAudible",
                 {"paste Lin 2000", "leave Lin"},
                 {"f_rev3201 must be > 20kHz", "(outside audible range; >= 15kHz is accepted for testing)!"},
                 {"Lin=1567.329/clFuchsia", "f_rev3201=15 kHz/clFuchsia", "t_pwm=66.7 \u00b5s", "T_a=251.1 \u00b5s",
                  "T_b=158.4 \u00b5s"}},
        PassCase{"FrequencyAudibleThenAgain",
                 {"paste Lin 2000", "leave Lin", "enter Lin"},
                 {},
                 {"Lin=1567.329/clInfoBk", "f_rev3201=15 kHz/clFuchsia"}},
        PassCase{"FrequencyLow", {"paste Lin 1500", "leave Lin"}, {}, {"f_rev3201=16 kHz/clFuchsia"}},
        PassCase{"MinimumInductanceRaised",
                 {"device 3", "paste i_led 50", "paste u_in 5", "paste u_led 1", "paste r_sense 0.004",
                  "paste Lin 0.1", "leave Lin"},
                 {"L has been set to 0.1\u00b5H."},
                 {"L_calc=0.100 \u00b5H/clFuchsia", "Lin=0.100", "f_rev3201=1,329 kHz"}},
        PassCase{"InductanceAboveLimitByEnter",
                 {"paste Lin 150000", "paste u_led 0.1", "enter Lin"},
                 {"Large difference (>100x) between L and proposed value!", "Calculated L_min value used."},
                 {"u_led=0.10"}},
        PassCase{"EmptiedCurrentByEnter", {"type i_led ", "enter i_led"},
                 {"Large difference (>15%) to calculated R_sense value!", "Calculated R_sense value used.",
                  "Large difference (>100x) between L and proposed value!", "Calculated L_min value used.",
                  // L_min cut to three decimals puts the frequency a hair above 1 MHz.
                  "f_riv320o must be < 1MHz (+15% is accepted for testing!)"},
                 {"i_led=0.001/clInfoBk", "r_sense=197.500/clFuchsia"}}),
    [](const auto& info) { return info.param.name; });

// I_led 0.001 makes L_min large, so an L of 150000 passes the ratio check. After the pass it is
// written with no decimals and in red.
TEST(Pass, SecondPassAfterAHugeInductanceKeepsTheWideMask) {
    // An L above 99999 that the ratio check lets through (a tiny current
    // makes L_min large) is written without decimals.
    TDesignSession session;
    RunScript(session, {"paste i_led 0.001", "paste r_sense 197.5", "paste Lin 15e4", "enter Lin"});
    EXPECT_EQ(session.State().L, 150000.0);
    EXPECT_EQ(session.View().EntryText(TEntryField::Lin), "150000");
    EXPECT_EQ(session.View().EntryColour(TEntryField::Lin), TColour::clRed);
}

// Enter runs the pass without the exit rule, so V_f 5 stays. Leaving the field applies the exit
// rule, which resets a V_f above 2 to 0.7.
TEST(Pass, EnterSkipsTheExitClampOfTheDiode) {
    TDesignSession session;
    RunScript(session, {"paste u_f 5", "enter u_f"});
    EXPECT_EQ(session.State().V_f, 5.0);
    EXPECT_EQ(session.View().EntryText(TEntryField::u_f), "5.00");
    RunScript(session, {"leave u_f"});
    EXPECT_EQ(session.State().V_f, 0.7);
}

// After a pass, each quantity equals its field's rounded text: 9.126 becomes 9.13, 0.3333 becomes
// 0.333 and 33.3333 becomes 33.333.
TEST(Pass, EveryFieldShowsItsQuantityAfterAPass) {
    TDesignSession session;
    RunScript(session, {"paste u_in 9.126", "paste i_led 0.3333", "paste Lin 33.3333", "enter u_in"});
    const TDesignState& s = session.State();
    EXPECT_EQ(s.V_in, 9.13);
    EXPECT_EQ(s.I_led, 0.333);
    EXPECT_EQ(s.L, 33.333);
}

TEST(Pass, EarlySupplyOfZeroDoesNotTrap) {
    // V_in + V_f - V_switch is exactly 0 in the provisional L_min.
    TDesignSession session;
    // V_f is set to 0.21 first, so a supply of 0 gives a zero term. The pass must still finish,
    // with the headroom supply of 7.72 and the closing line.
    RunScript(session, {"paste u_f 0.21", "leave u_f", "paste u_in 0", "enter u_in"});
    EXPECT_EQ(session.View().EntryText(TEntryField::u_in), "7.72");
    EXPECT_EQ(session.View().Messages().back(), kClosingLine);
}

}  // namespace
