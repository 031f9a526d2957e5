// The change and exit rules of the entry fields, through a headless session.

#include <gtest/gtest.h>

#include "design/entry_rules.h"
#include "tests/design/session_fixture.h"

namespace {

using F = TEntryField;
using C = TColour;

// A new session shows the start texts in every field, all in clInfoBk. R_sense already holds 0.28,
// the L_calc label is already filled in, and exactly two messages have been written.
TEST(StartState, ShowsTheLayoutAfterTheStartTexts) {
    TDesignSession session;
    const THeadlessView& view = session.View();
    // Indexed by IndexOf(field), so this order must match that index, not the loop order of
    // kEntryFields.
    const char* texts[] = {"12.00", "6.80", "0.60", "0.700", "0.280", "47.000"};
    for (F field : kEntryFields) {
        EXPECT_EQ(view.EntryText(field), texts[IndexOf(field)]);
        EXPECT_EQ(view.EntryColour(field), C::clInfoBk);
    }
    EXPECT_EQ(session.State().R_sense, 0.28);
    EXPECT_EQ(view.LabelText(TResultLabel::L_calc), "23.690 \u00b5H");
    EXPECT_EQ(view.Messages().size(), 2u);
}

// With a decimal comma and a group dot, all six start texts are written again in that format. The
// state values stay the same, which shows the format touches only the text.
TEST(StartState, CommaLocaleRewritesAllSixFields) {
    TDesignSession session(TNumberFormat{",", "."});
    const char* texts[] = {"12,00", "6,80", "0,60", "0,700", "0,280", "47,000"};
    for (F field : kEntryFields) EXPECT_EQ(session.View().EntryText(field), texts[IndexOf(field)]);
    const TDesignState& s = session.State();
    EXPECT_EQ(s.V_in, 12.0);
    EXPECT_EQ(s.V_led, 6.8);
    EXPECT_EQ(s.V_f, 0.6);
    EXPECT_EQ(s.L, 47.0);
    EXPECT_EQ(s.R_sense, 0.28);
    EXPECT_EQ(s.I_led, 0.7);
    EXPECT_EQ(session.View().LabelText(TResultLabel::f_rev3201), "500 kHz");  // layout caption until a pass
}

// One typed or pasted line with the field's text, bound value and colour that must follow. The
// message count must stay at two, which shows no pass ran.
struct ChangeCase {
    const char* name;
    const char* script;        // one line
    F field;
    const char* text;          // the field's text afterwards
    double value;              // the bound quantity afterwards
    C colour;                  // the field's colour afterwards
};

class ChangeRuleTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRuleTest, FollowsTheText) {
    const ChangeCase& c = GetParam();
    TDesignSession session;
    RunScript(session, {c.script});
    EXPECT_EQ(session.View().EntryText(c.field), c.text);
    // EntryFieldInfo gives a pointer to the state member bound to the field, so one check covers
    // all six quantities.
    EXPECT_EQ(session.State().*EntryFieldInfo(c.field).quantity, c.value);
    EXPECT_EQ(session.View().EntryColour(c.field), c.colour);
    // Two is the message count of a new session; a third line would mean typing started a
    // recalculation pass.
    EXPECT_EQ(session.View().Messages().size(), 2u) << "typing runs no pass";
}

// The rows show the change rule's choices. A lone "-" empties the field, but "." and "1e" parse.
// With the default dot separator, "1," empties the field and "1,5" keeps "5". A letter, an
// overflow or a bad supply turns the field red. I_led stays at 0.001 or above, and a negative L
// becomes 1.0. Typing stops at the field's length ("1.2345" keeps "1.23"), and a pasted text is
// cut ("12.3456789" becomes "12.345").
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeRuleTest,
    testing::Values(
        ChangeCase{"MinusEmpties", "type u_led -", F::u_led, "", 0, C::clInfoBk},
        ChangeCase{"LoneSeparator", "type u_led .", F::u_led, ".", 0, C::clInfoBk},
        ChangeCase{"DotFive", "type u_led .5", F::u_led, ".5", 0.5, C::clInfoBk},
        ChangeCase{"OneE", "type u_led 1e", F::u_led, "1e", 1, C::clInfoBk},
        ChangeCase{"OneEMinusThree", "type i_led 1e-3", F::i_led, "1e-3", 0.001, C::clInfoBk},
        ChangeCase{"CommaLosesTheOne", "type u_in 1,", F::u_in, "", 0, C::clRed},
        ChangeCase{"CommaThenDigits", "type u_led 1,5", F::u_led, "5", 5, C::clInfoBk},
        ChangeCase{"Spaces", "paste u_led  12 ", F::u_led, " 12 ", 12, C::clInfoBk},
        ChangeCase{"Overflow", "paste u_in 1e400", F::u_in, "", 0, C::clRed},
        ChangeCase{"LetterEmpties", "type r_sense x", F::r_sense, "", 0, C::clRed},
        ChangeCase{"SupplyLow", "type u_in 5.99", F::u_in, "5.99", 5.99, C::clRed},
        ChangeCase{"SupplyHigh", "type u_in 20.5", F::u_in, "20.5", 20.5, C::clRed},
        ChangeCase{"SupplyAtMax", "type u_in 20", F::u_in, "20", 20, C::clRed},  // "2" on the way is red
        ChangeCase{"SupplyPastedInRange", "paste u_in 6", F::u_in, "6", 6, C::clInfoBk},
        ChangeCase{"SenseZero", "type r_sense 0", F::r_sense, "0", 0, C::clRed},
        ChangeCase{"SenseSmall", "type r_sense 0.05", F::r_sense, "0.05", 0.05, C::clInfoBk},
        ChangeCase{"NegativeInductance", "paste Lin -5", F::Lin, "-5", 1.0, C::clRed},
        ChangeCase{"HugeInductance", "paste Lin 123456", F::Lin, "123456", 123456, C::clRed},
        ChangeCase{"InductanceAtLimit", "type Lin 99999", F::Lin, "99999", 99999, C::clRed},
        ChangeCase{"CurrentZero", "type i_led 0", F::i_led, "0", 0.001, C::clInfoBk},
        ChangeCase{"CurrentAtBound", "type i_led 0.001", F::i_led, "0.001", 0.001, C::clInfoBk},
        ChangeCase{"CurrentBelowBound", "type i_led .0009", F::i_led, ".0009", 0.001, C::clInfoBk},
        ChangeCase{"DiodeNegative", "paste u_f -1", F::u_f, "-1", 0, C::clInfoBk},
        ChangeCase{"MaxLengthBindsTyping", "type u_f 1.2345", F::u_f, "1.23", 1.23, C::clInfoBk},
        ChangeCase{"PasteIsCut", "paste u_in 12.3456789", F::u_in, "12.345", 12.345, C::clInfoBk},
        ChangeCase{"DeleteAll", "type u_led ", F::u_led, "", 0, C::clInfoBk}),
    [](const auto& info) { return info.param.name; });

// Device 3 accepts supplies from 4.5 through 42 inclusive, and 4.4 or 42.5 turn red. Before each
// paste, a good supply and a leave run a pass, because a red field stays red during later edits.
TEST(ChangeRule, SupplyColourDependsOnTheDevice) {
    TDesignSession session;
    RunScript(session, {"device 3"});
    for (const char* text : {"4.5", "42"}) {
        RunScript(session, {"paste u_in 12", "leave u_in"});  // back to clInfoBk through the pass
        session.Paste(F::u_in, text);
        EXPECT_EQ(session.View().EntryColour(F::u_in), C::clInfoBk) << text;
    }
    for (const char* text : {"4.4", "42.5"}) {
        RunScript(session, {"paste u_in 12", "leave u_in"});
        session.Paste(F::u_in, text);
        EXPECT_EQ(session.View().EntryColour(F::u_in), C::clRed) << text;
    }
}

// 25 turns the field red, and the in-range 12 pasted after it does not clear the red, because no
// pass has run.
TEST(ChangeRule, RedSupplyStaysRedWhileCorrected) {
    TDesignSession session;
    RunScript(session, {"paste u_in 25", "paste u_in 12"});
    EXPECT_EQ(session.View().EntryColour(F::u_in), C::clRed);
}

// Pasting text equal to what is already shown runs no change rule, so even r_sense, which turns
// red on a bad value, keeps its colour.
TEST(ExitRule, EqualTextRunsNothing) {
    TDesignSession session;
    session.Paste(F::r_sense, "0.280");  // equal: no change rule, no colour
    EXPECT_EQ(session.View().EntryColour(F::r_sense), C::clInfoBk);
}

// The texts in script are written straight into the view, one after another, before the exit rule
// runs once.
struct ExitCase {
    const char* name;
    std::vector<const char*> script;
    F field;
    const char* text;
    double value;
    C colour;
};

class ExitRuleTest : public testing::TestWithParam<ExitCase> {};

// The exit rule alone, without the pass that follows in the window.
TEST_P(ExitRuleTest, ClampsAndWritesBack) {
    // A bare state and a headless view in the default number format, so only ApplyExitRule acts,
    // without a session or a pass.
    const ExitCase& c = GetParam();
    TDesignState state;
    THeadlessView view(state, TNumberFormat{});
    // WriteEntryText sets the text without the change rule, so the exit rule sees the raw text.
    for (const char* text : c.script) view.WriteEntryText(c.field, text);
    ApplyExitRule(state, view, c.field);
    EXPECT_EQ(view.EntryText(c.field), c.text);
    EXPECT_EQ(state.*EntryFieldInfo(c.field).quantity, c.value);
    EXPECT_EQ(view.EntryColour(c.field), c.colour);
}

// The exit rule rounds half away from zero to the field's mask, so 12.125 becomes 12.13. An empty
// text gives 0 (red for u_in and r_sense), except I_led, which floors at 0.001. V_led is capped at
// 20 on the default device. Above 2, V_f falls back to 0.70 instead of being clamped. An L above
// 99999 becomes 99999, written without decimals and red, while 99999 as typed keeps "99999.000".
INSTANTIATE_TEST_SUITE_P(
    Table, ExitRuleTest,
    testing::Values(
        ExitCase{"SupplyRounded", {"7.126"}, F::u_in, "7.13", 7.13, C::clInfoBk},
        ExitCase{"HalfAwayFromZero", {"12.125"}, F::u_in, "12.13", 12.13, C::clInfoBk},
        ExitCase{"EmptySupply", {""}, F::u_in, "0.00", 0, C::clRed},
        ExitCase{"EmptyLed", {""}, F::u_led, "0.00", 0, C::clInfoBk},
        ExitCase{"EmptyDiode", {""}, F::u_f, "0.00", 0, C::clInfoBk},
        ExitCase{"EmptyCurrent", {""}, F::i_led, "0.001", 0.001, C::clInfoBk},
        ExitCase{"EmptySense", {""}, F::r_sense, "0.000", 0, C::clRed},
        ExitCase{"EmptyInductance", {""}, F::Lin, "0.000", 0, C::clInfoBk},
        ExitCase{"LedAboveMax", {"25"}, F::u_led, "20.00", 20, C::clInfoBk},
        ExitCase{"DiodeAtTwo", {"2"}, F::u_f, "2.00", 2, C::clInfoBk},
        ExitCase{"DiodeAboveTwo", {"2.01"}, F::u_f, "0.70", 0.7, C::clInfoBk},
        ExitCase{"DiodeNegative", {"-1"}, F::u_f, "0.00", 0, C::clInfoBk},
        ExitCase{"CurrentZero", {"0"}, F::i_led, "0.001", 0.001, C::clInfoBk},
        ExitCase{"NegativeInductance", {"-5"}, F::Lin, "1.000", 1.0, C::clInfoBk},
        ExitCase{"HugeInductance", {"123456"}, F::Lin, "99999", 99999, C::clRed},
        ExitCase{"InductanceAtLimit", {"99999"}, F::Lin, "99999.000", 99999, C::clRed}),
    [](const auto& info) { return info.param.name; });

// On device 3 the V_led cap lies above 25, so leaving the field keeps 25.00, where the default
// device would cut it to 20.
TEST(ExitRule, LedLimitFollowsTheDevice) {
    TDesignSession session;
    RunScript(session, {"device 3", "paste u_led 25", "leave u_led"});
    EXPECT_EQ(session.View().EntryText(F::u_led), "25.00");
}

}  // namespace
