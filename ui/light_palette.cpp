#include "ui/light_palette.h"

namespace {

// The light face of the window's style: black text on light grey, white
// fields, and the system's light tool-tip colour as clInfoBk.
constexpr QRgb kWindowText = 0xff000000;  // clWindowText
constexpr QRgb kFace = 0xffefefef;        // clBtnFace
constexpr QRgb kInfoBackground = 0xffffffdc;  // clInfoBk
constexpr QRgb kDisabledText = 0xffbebebe;
// Selected text stays white on a blue dark enough for it to read at more
// than 4.5:1 (the style's lighter blue gives 3.7:1).
constexpr QRgb kSelection = 0xff26709e;

}  // namespace

QPalette LightWindowPalette() {
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        auto set = [&](QPalette::ColorRole role, QRgb rgba) { palette.setColor(group, role, QColor::fromRgba(rgba)); };
        set(QPalette::WindowText, disabled ? kDisabledText : kWindowText);
        set(QPalette::Text, disabled ? kDisabledText : kWindowText);
        set(QPalette::ButtonText, disabled ? kDisabledText : kWindowText);
        set(QPalette::Window, kFace);
        set(QPalette::Button, kFace);
        set(QPalette::Base, disabled ? kFace : 0xffffffff);
        set(QPalette::AlternateBase, 0xfff7f7f7);
        set(QPalette::Light, 0xffffffff);
        set(QPalette::Midlight, 0xffcacaca);
        set(QPalette::Mid, 0xffb8b8b8);
        set(QPalette::Dark, disabled ? kDisabledText : 0xff9f9f9f);
        set(QPalette::Shadow, disabled ? 0xffb1b1b1 : 0xff767676);
        set(QPalette::BrightText, 0xffffffff);
        set(QPalette::Highlight, disabled ? 0xff919191 : kSelection);
        set(QPalette::HighlightedText, 0xffffffff);
        set(QPalette::Link, 0xff0000ff);
        set(QPalette::LinkVisited, 0xffff00ff);
        set(QPalette::ToolTipBase, kInfoBackground);
        set(QPalette::ToolTipText, kWindowText);
        set(QPalette::PlaceholderText, 0x80000000);
        set(QPalette::NoRole, kWindowText);
    }
    return palette;
}
