/*
 * Holds the main window's layout as constant data built at compile time: 59 control records in
 * creation order, then a table of screen-reader captions. LayoutControls hands out the records as
 * a read-only span and CaptionBeside looks names up in the caption table; neither keeps any state.
 * The result labels' captions and the entry fields' texts are not written here but taken from the
 * start design's tables through LaidCaption and LaidText, so the window first shows the start
 * design's values and follows any change to those tables. Coordinates and font sizes are at 96
 * dpi.
 */
#include "ui/layout_table.h"

#include <array>
#include <cstring>

#include "design/start_state.h"

namespace {

// The result captions and entry texts as laid out are the start design's,
// kept with the design calculation.
constexpr const char* LaidCaption(TResultLabel label) { return kLayoutLabels[IndexOf(label)].caption.data(); }
// Both helpers index the start state's tables by IndexOf and return a pointer into them, not a
// copy, so every result label and entry field named in kControls needs an entry there.
constexpr const char* LaidText(TEntryField field) { return kLayoutEntryTexts[IndexOf(field)].data(); }

// Used only by the device frame and its three buttons. In each TFontSpec the two flags after the
// size are bold, then italic.
constexpr TFontSpec kWindowFont{TFontFace::WindowFont, 11, false, false};
// Only the three static texts at the window's top right use this size.
constexpr TFontSpec kArial11{TFontFace::Arial, 11, false, false};
// The common font: the picture, the bevel, most caption labels, every result label and entry
// field, and the message window.
constexpr TFontSpec kArial13{TFontFace::Arial, 13, false, false};
// The message window's heading, the two notes above the picture and the End button.
constexpr TFontSpec kArial15{TFontFace::Arial, 15, false, false};
// Only control 32, drawn in grey.
constexpr TFontSpec kArial15Bold{TFontFace::Arial, 15, true, false};
// Only control 28, a caption label on the picture drawn larger than its neighbours.
constexpr TFontSpec kArial16Bold{TFontFace::Arial, 16, true, false};
// Only the window's title, control 2, in blue.
constexpr TFontSpec kRounded32{TFontFace::ArialRounded, 32, false, false};
// Only control 29, in red.
constexpr TFontSpec kRounded21Italic{TFontFace::ArialRounded, 21, false, true};

using K = TControlKind;
using C = TTextColour;

// Caption of control 29; the same text with a scheme in front is that control's hint.
constexpr const char* kWebAddress = "www.dodidu.example";

// clang-format off
constexpr std::array<TControlSpec, kControlCount> kControls{{
    {1, "Image1", K::Picture, {32, 168, 438, 401}, "", kArial13, C::WindowText, false, nullptr},
    {2, "Label1", K::TextLabel, {16, 8, 270, 37}, "RIV320o Quenlor", kRounded32, C::Blue, false, nullptr},
    {3, "Bevel1", K::Bevel, {16, 604, 465, 73}, "", kArial13, C::WindowText, false, nullptr},
    {4, "info_fenster", K::TextLabel, {16, 580, 116, 17}, "Message window:", kArial15, C::WindowText, false, nullptr},
    {5, "Label6", K::CaptionLabel, {316, 363, 63, 16}, "f_riv320o:", kArial13, C::WindowText, false, nullptr},
    {6, "f_rev3201", K::ResultLabel, {382, 362, 48, 16}, LaidCaption(TResultLabel::f_rev3201), kArial13, C::WindowText, false,
     "switching frequency of RIV320o (20kHz...1MHz/1.5MHz)"},
    {7, "Label10", K::CaptionLabel, {35, 207, 30, 16}, "V_in:", kArial13, C::WindowText, false, nullptr},
    {8, "Label11", K::CaptionLabel, {380, 208, 23, 16}, "V_f:", kArial13, C::WindowText, false, nullptr},
    {9, "Label12", K::CaptionLabel, {440, 208, 9, 16}, "V", kArial13, C::WindowText, false, nullptr},
    {10, "Label13", K::CaptionLabel, {352, 218, 9, 16}, "V", kArial13, C::WindowText, false, nullptr},
    {11, "Label14", K::CaptionLabel, {312, 413, 67, 16}, "T_riv320o:", kArial13, C::WindowText, false, nullptr},
    {12, "t_pwm", K::ResultLabel, {382, 413, 36, 16}, LaidCaption(TResultLabel::t_pwm), kArial13, C::WindowText, false,
     "cycle time of switching frequency"},
    {13, "Label16", K::CaptionLabel, {237, 217, 69, 16}, "V_led_total:", kArial13, C::WindowText, false, nullptr},
    {14, "Label17", K::CaptionLabel, {226, 282, 31, 16}, "I_led:", kArial13, C::WindowText, false, nullptr},
    {15, "Label18", K::CaptionLabel, {307, 283, 9, 16}, "A", kArial13, C::WindowText, false, nullptr},
    {16, "Label21", K::CaptionLabel, {353, 266, 11, 16}, "L:", kArial13, C::WindowText, false, nullptr},
    {17, "Label23", K::CaptionLabel, {175, 281, 28, 16}, "Ohm", kArial13, C::WindowText, false, nullptr},
    {18, "Label24", K::CaptionLabel, {120, 260, 55, 16}, "R_sense:", kArial13, C::WindowText, false, nullptr},
    {19, "Label25", K::CaptionLabel, {120, 304, 86, 16}, "R_sense_calc:", kArial13, C::WindowText, false, nullptr},
    {20, "r_sense_calc", K::ResultLabel, {121, 321, 64, 16}, LaidCaption(TResultLabel::r_sense_calc), kArial13, C::WindowText, false,
     "calculated current sense resistor - use a similar value for R_sense!"},
    {21, "Label30", K::CaptionLabel, {251, 337, 52, 16}, "I_led_pp:", kArial13, C::WindowText, false, nullptr},
    {22, "Label33", K::CaptionLabel, {353, 516, 21, 16}, "T_f:", kArial13, C::WindowText, false, nullptr},
    {23, "i_led_pp", K::ResultLabel, {306, 338, 52, 16}, LaidCaption(TResultLabel::i_led_pp), kArial13, C::WindowText, false,
     "actual LED ripple current (independent on L)"},
    {24, "Label15", K::CaptionLabel, {219, 322, 84, 16}, "I_sense_peak:", kArial13, C::WindowText, false, nullptr},
    {25, "i_sense_peak", K::ResultLabel, {306, 322, 45, 16}, LaidCaption(TResultLabel::i_sense_peak), kArial13, C::WindowText, false,
     "actual LED peak current (also in the inductor, the LX output of REV3201/DUZ3202 or the external MOSFET "
     "controlled by ZUZ3203 and the free-wheeling diode)"},
    {26, "Label29", K::CaptionLabel, {217, 304, 39, 16}, "actual:", kArial13, C::WindowText, false, nullptr},
    {27, "i_led_real", K::ResultLabel, {259, 304, 45, 16}, LaidCaption(TResultLabel::i_led_real), kArial13, C::WindowText, false,
     "actual average LED current"},
    {28, "Label39", K::CaptionLabel, {335, 541, 119, 19}, "REV3201/02/[03]", kArial16Bold, C::WindowText, false, nullptr},
    {29, "Label42", K::TextLabel, {273, 50, 219, 24}, kWebAddress, kRounded21Italic, C::Red, false,
     "http://www.dodidu.example"},
    {30, "Label2", K::CaptionLabel, {328, 287, 39, 16}, "L_min:", kArial13, C::WindowText, false, nullptr},
    {31, "L_calc", K::ResultLabel, {370, 287, 59, 16}, LaidCaption(TResultLabel::L_calc), kArial13, C::WindowText, false,
     "minimum inductance calculated from given parameters for maximum switching frequency"},
    {32, "Label31", K::TextLabel, {340, 87, 144, 18}, "No liability assumed!", kArial15Bold, C::Gray, false, nullptr},
    {33, "Label8", K::CaptionLabel, {111, 208, 9, 16}, "V", kArial13, C::WindowText, false, nullptr},
    {34, "Label4", K::TextLabel, {32, 143, 426, 17}, "Ideal components assumed, Dither feature not taken into account.",
     kArial15, C::WindowText, false, nullptr},
    {35, "PWM_duty", K::ResultLabel, {382, 380, 30, 16}, LaidCaption(TResultLabel::PWM_duty), kArial13, C::WindowText, false,
     "duty cycle of switching frequency (pin LX of REV3201/DUZ3202 or pin DRV of ZUZ3203 active)"},
    {36, "duty_txt", K::CaptionLabel, {313, 380, 66, 16}, "Duty cycle:", kArial13, C::WindowText, false, nullptr},
    {37, "T_a", K::ResultLabel, {314, 516, 36, 16}, LaidCaption(TResultLabel::T_a), kArial13, C::WindowText, false,
     "rise time during PWM dimming"},
    {38, "Label5", K::CaptionLabel, {296, 542, 35, 16}, "Dodidu", kArial13, C::WindowText, false, nullptr},
    {39, "Label3", K::CaptionLabel, {361, 337, 81, 16}, "(approx. \u00b19%)", kArial13, C::WindowText, false, nullptr},
    {40, "Label7", K::TextLabel, {32, 127, 408, 17}, "Minimized REV3201/DUZ3202 circuit shown, ZUZ3203 is similar.",
     kArial15, C::WindowText, false, nullptr},
    {41, "Label19", K::CaptionLabel, {289, 516, 22, 16}, "T_r:", kArial13, C::WindowText, false, nullptr},
    {42, "T_b", K::ResultLabel, {377, 516, 36, 16}, LaidCaption(TResultLabel::T_b), kArial13, C::WindowText, false,
     "fall time during PWM dimming"},
    {43, "Label20", K::CaptionLabel, {432, 512, 4, 16}, "t", kArial13, C::WindowText, false, nullptr},
    {44, "Label22", K::CaptionLabel, {434, 266, 16, 16}, "\u00b5H", kArial13, C::WindowText, false, nullptr},
    {45, "RadioGroup1", K::DeviceFrame, {16, 48, 249, 73}, "Select Device:", kWindowFont, C::WindowText, false,
     "select wanted device"},
    {46, "EndeButton", K::PushButton, {376, 572, 105, 25}, "&End", kArial15, C::WindowText, false,
     "finish the program!"},
    {47, "StaticText1", K::StaticText, {450, 16, 39, 18}, "\u00a9 2011", kArial11, C::WindowText, false, nullptr},
    {48, "StaticText3", K::StaticText, {355, 16, 76, 18}, "Dodidu", kArial11, C::WindowText, true, nullptr},
    {49, "StaticText4", K::StaticText, {383, 32, 102, 18}, "V1.0.6 - 24JAN2011", kArial11, C::WindowText, true, nullptr},
    {50, "Memo1", K::MessageWindow, {24, 612, 449, 57}, "", kArial13, C::Blue, false,
     "message window - you can copy the text using cut&paste!"},
    {51, "u_in", K::EntryField, {67, 204, 41, 24}, LaidText(TEntryField::u_in), kArial13, C::WindowText, false,
     "supply voltage of RIV320o LED driver"},
    {52, "u_led", K::EntryField, {309, 214, 41, 24}, LaidText(TEntryField::u_led), kArial13, C::WindowText, false,
     "total LED voltage - sum of all LED voltage drops!"},
    {53, "i_led", K::EntryField, {259, 279, 47, 24}, LaidText(TEntryField::i_led), kArial13, C::WindowText, false,
     "wanted average LED current"},
    {54, "u_f", K::EntryField, {405, 205, 33, 24}, LaidText(TEntryField::u_f), kArial13, C::WindowText, false,
     "diode voltage drop (0.01V to 2V) - fast recovery diode required"},
    {55, "Lin", K::EntryField, {367, 263, 66, 24}, LaidText(TEntryField::Lin), kArial13, C::WindowText, false,
     "selected inductance (larger L results in lower switching frequency)"},
    {56, "r_sense", K::EntryField, {119, 278, 55, 24}, LaidText(TEntryField::r_sense), kArial13, C::WindowText, false,
     "selected current sense resistor value - use a low inductance version!"},
    {57, "RadioButton1", K::DeviceButton, {24, 66, 233, 15}, "REV3201 (1A LED Driver, 6V-20V, 1MHz)", kWindowFont,
     C::WindowText, false, nullptr},
    {58, "RadioButton2", K::DeviceButton, {24, 82, 233, 15}, "DUZ3202 (1A LED Driver, 6V-37V, 1MHz)", kWindowFont,
     C::WindowText, false, nullptr},
    {59, "RadioButton3", K::DeviceButton, {24, 98, 238, 15}, "ZUZ3203 (LED Controller, 4.5V-42V, 1.5MHz)",
     kWindowFont, C::WindowText, false, nullptr},
}};
// clang-format on

struct TCaptionBeside {
    // Matched against TControlSpec::name by exact, case-sensitive comparison.
    const char* control;
    // The caption as spoken, without the colon of the on-screen caption label: "V_in:" becomes
    // "V_in".
    const char* caption;
};

// Covers the six entry fields and the ten result labels of kControls and nothing else. A spoken
// caption may differ from the on-screen one: i_led_real's on-screen caption is just "actual:", so
// its entry reads "I_led actual", and T_a is named "T_r" because that is the label standing beside
// it. The declared size must equal the count of entries: more do not compile, and fewer would
// leave pairs with null pointers for strcmp to read.
constexpr std::array<TCaptionBeside, 16> kCaptionsBeside{{
    {"u_in", "V_in"},
    {"u_led", "V_led_total"},
    {"u_f", "V_f"},
    {"i_led", "I_led"},
    {"r_sense", "R_sense"},
    {"Lin", "L"},
    {"r_sense_calc", "R_sense_calc"},
    {"L_calc", "L_min"},
    {"i_led_pp", "I_led_pp"},
    {"i_led_real", "I_led actual"},
    {"i_sense_peak", "I_sense_peak"},
    {"f_rev3201", "f_riv320o"},
    {"t_pwm", "T_riv320o"},
    {"PWM_duty", "Duty cycle"},
    {"T_a", "T_r"},
    {"T_b", "T_f"},
}};

}  // namespace

// The span views the array itself; element k holds the control numbered k + 1, and the span stays
// valid for the whole run.
std::span<const TControlSpec> LayoutControls() { return kControls; }

// A linear search by strcmp over the 16 pairs; the first match wins. A name not in the table, such
// as "Label17" or "EndeButton", gives an empty string rather than nullptr. controlName must not be
// null. Example: "Lin" gives "L".
const char* CaptionBeside(const char* controlName) {
    for (const TCaptionBeside& entry : kCaptionsBeside)
        if (std::strcmp(entry.control, controlName) == 0) return entry.caption;
    return "";
}
