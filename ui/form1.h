#pragma once
// The main window: the circuit picture with the entry fields and result
// labels over it, the device buttons, the message window and the End
// button, and the 22 event handlers that connect them to the design.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "ui/circuit_picture.h"
#include "ui/client_scroll_area.h"
#include "ui/device_button.h"
#include "ui/end_button.h"
#include "ui/entry_edit.h"
#include "ui/fitted_label.h"
#include "ui/message_memo.h"
#include "design/view.h"
#include "ui/window_view.h"

class TForm1 final : public QWidget {
public:
    // Builds every control from the layout and binds the handlers; runs none.
    TForm1();

    TEntryEdit* Entry(TEntryField field) const { return entries_[IndexOf(field)]; }
    TFittedLabel* Result(TResultLabel label) const { return results_[IndexOf(label)]; }
    TDeviceButton* DeviceButton(int device) const { return devices_[device - 1]; }
    TDesignView& View() { return view_; }

    // The client area of the layout, 497 x 684, which holds every control.
    QWidget* ClientArea() const { return client_; }
    // What a scroll bar takes from the window where the client area scrolls.
    int ScrollBarExtent() const { return scrollArea_->ScrollBarExtent(); }

    // Tells listener after every recalculation pass that a handler ran
    // (leaving a field, Enter, a device pick), never on a keystroke.
    void OnPassRan(std::function<void()> listener) { passListeners_.push_back(std::move(listener)); }

    // The controls that the handlers and the view reach by name.
    TCircuitPicture* Image1;
    TEntryEdit *u_in, *u_led, *u_f, *i_led, *r_sense, *Lin;
    TDeviceButton *RadioButton1, *RadioButton2, *RadioButton3;
    TEndButton* EndeButton;
    TMessageMemo* Memo1;

    // Entry fields: change, exit, key press.
    void u_inChange();
    void u_inExit();
    void u_inKeyPress(QChar key);
    void u_ledChange();
    void u_ledExit();
    void u_ledKeyPress(QChar key);
    void u_fChange();
    void u_fExit();
    void u_fKeyPress(QChar key);
    void i_ledChange();
    void i_ledExit();
    void i_ledKeyPress(QChar key);
    void r_senseChange();
    void r_senseExit();
    void r_senseKeyPress(QChar key);
    void LinChange();
    void LinExit();
    void LinKeyPress(QChar key);
    // Buttons.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void EndeButtonClick();

private:
    void CreateControls();
    void SetTabOrder();
    void BindHandlers();
    TDeviceButton* NeighbourOf(TDeviceButton* from, int step) const;
    void PassRan();

    QWidget* client_;
    TClientScrollArea* scrollArea_;
    std::array<TEntryEdit*, kEntryFieldCount> entries_{};
    std::array<TFittedLabel*, kResultLabelCount> results_{};
    std::array<TDeviceButton*, 3> devices_{};
    TWindowView view_;
    std::vector<std::function<void()>> passListeners_;
};

// The one main window of the program.
extern TForm1* Form1;
