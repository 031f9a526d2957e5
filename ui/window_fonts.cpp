#include "ui/window_fonts.h"

#include <QFontDatabase>

namespace {

constexpr const char* kStandIn = "Liberation Sans";

// The first of the wanted families that is installed, else the stand-in.
// Looked up in the list of installed families rather than with hasFamily(),
// which asks fontconfig to resolve each missing name as an alias: that
// took a third of the start-up time.
QString FirstInstalled(const QStringList& installed, std::initializer_list<const char*> wanted) {
    for (const char* family : wanted)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) return QString::fromLatin1(family);
    return QString::fromLatin1(kStandIn);
}

// Asking the font database is slow; each face is resolved once.
const TFaceChoice& InstalledFace(TFontFace face) {
    static const QStringList installed = QFontDatabase::families();
    static const TFaceChoice faces[] = {ChooseFace(TFontFace::WindowFont, installed),
                                        ChooseFace(TFontFace::Arial, installed),
                                        ChooseFace(TFontFace::ArialRounded, installed)};
    return faces[static_cast<int>(face)];
}

}  // namespace

TFaceChoice ChooseFace(TFontFace face, const QStringList& installed) {
    switch (face) {
        case TFontFace::Arial:
            // Liberation Sans has Arial's advance widths, so captions keep their sizes.
            return {FirstInstalled(installed, {"Arial"}), false};
        case TFontFace::ArialRounded: {
            // A face of its own, heavy at regular weight; the stand-in is
            // made bold to come near it.
            const QString family = FirstInstalled(installed, {"Arial Rounded MT Bold"});
            return {family, family == QLatin1String(kStandIn)};
        }
        case TFontFace::WindowFont: break;
    }
    return {FirstInstalled(installed, {"MS Sans Serif"}), false};
}

QFont WindowFont(const TFontSpec& choice) {
    const TFaceChoice& face = InstalledFace(choice.face);
    QFont font(face.family);
    font.setPixelSize(choice.pixelSize);
    font.setBold(choice.bold || face.boldStandIn);
    font.setItalic(choice.italic);
    // Hinting is left to Qt: it drops it on scaled screens, so that text
    // scales with the window as one and captions keep their relative widths.
    return font;
}
