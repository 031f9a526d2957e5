#pragma once
// Start-up of the program, shared by `quenlor` and the start-up benchmark:
// the application title and icon, the main window built from its layout,
// the start texts written into the entry fields, the window shown centred
// with the focus in u_led and its text selected.

class QApplication;
class TForm1;

// The application title, style and icon. Call once after QApplication.
void PrepareApplication(QApplication& app);

// Creates Form1 from its layout, writes the six start texts (running the
// change rules of the fields whose text changes) and adds the design tools
// (context menu, keys, analysis window). No pass runs.
TForm1* CreateMainWindow();

// Shows the window centred on its screen, the focus in u_led.
void ShowMainWindow(TForm1& form);
