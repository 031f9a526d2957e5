#pragma once
// The stored layout of the main window: every control with its kind,
// place, caption, font, text colour and hint, in order of creation.

#include <QRect>
#include <span>

enum class TControlKind {
    Picture,       // the circuit picture
    TextLabel,     // on the window background, opaque with the window colour
    CaptionLabel,  // on the picture, transparent (captions and units)
    ResultLabel,   // on the picture, opaque with its result colour
    EntryField,
    MessageWindow,
    DeviceFrame,
    DeviceButton,
    PushButton,
    Bevel,
    StaticText,
};

// The layout's font families, resolved to installed fonts by window_fonts.
enum class TFontFace { WindowFont, Arial, ArialRounded };

struct TFontSpec {
    TFontFace face;
    int pixelSize;  // character height without internal leading, at 96 dpi
    bool bold;
    bool italic;
};

enum class TTextColour { WindowText, Blue, Red, Gray };

struct TControlSpec {
    int number;  // creation order, 1..59
    const char* name;
    TControlKind kind;
    QRect geometry;  // client coordinates at 96 dpi
    const char* caption;
    TFontSpec font;
    TTextColour textColour;
    bool alignRight;
    const char* hint;  // nullptr: no hint
};

inline constexpr int kControlCount = 59;
inline constexpr int kClientWidth = 497;
inline constexpr int kClientHeight = 684;

std::span<const TControlSpec> LayoutControls();

// The caption beside an entry field or result label, as a screen reader
// names the control ("V_in", "L_min").
const char* CaptionBeside(const char* controlName);
