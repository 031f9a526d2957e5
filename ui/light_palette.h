#pragma once
// The main window's own colours: the light face that its layout was drawn
// for, whatever the desktop's theme. On a dark desktop the window does not
// follow the theme, since its captions stand on the picture's white and
// its result labels on fixed bright colours; a dark theme's light text
// would vanish there. Set on the main window only, so that other windows
// may still follow the desktop.

#include <QPalette>

QPalette LightWindowPalette();
