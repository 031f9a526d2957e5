/*
 * Builds the main window from the layout tables: each TControlSpec becomes a widget inside the
 * fixed-size client area, which sits in a scroll area filling the window. The constructor's order
 * matters. Controls are created and then found again by object name, and the Tab order is set. The
 * first device button is selected through SelectAtCreation before anything is bound, so no click
 * handler runs. Last, the entry fields, device buttons and End button are bound to the form's
 * member handlers.
 */
#include "ui/form1.h"

#include <QFrame>
#include <QGroupBox>
#include <QVBoxLayout>

#include "design/entry_rules.h"
#include "ui/layout_table.h"
#include "ui/light_palette.h"
#include "design/start_state.h"
#include "ui/window_colours.h"
#include "ui/window_fonts.h"

TForm1* Form1 = nullptr;

namespace {

constexpr const char* kCaption = "RIV320o Quenlor - English Version";
constexpr TFontSpec kFormFont{TFontFace::WindowFont, 11, false, false};

// All three text roles are set, so label text, field text and button captions alike take the
// layout's colour.
void SetTextColour(QWidget* widget, TTextColour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(palette);
}

// Makes the bare widget for one layout entry, parented to the client area; the caller then sets
// its name, geometry, font, colour and hint.
QWidget* CreateControl(QWidget* form, const TControlSpec& laid) {
    const QString caption = QString::fromUtf8(laid.caption);
    switch (laid.kind) {
        case TControlKind::Picture:
            return new TCircuitPicture(form, QStringLiteral(":/assets/circuit.svg"));
        case TControlKind::TextLabel:
        case TControlKind::CaptionLabel:
        case TControlKind::ResultLabel: {
            const bool result = laid.kind == TControlKind::ResultLabel;
            // Only result labels get an accessible caption, the one beside them; other labels pass
            // an empty caption, so ShowText leaves their accessible name alone.
            auto* label = new TFittedLabel(form, result ? QString::fromUtf8(CaptionBeside(laid.name)) : QString());
            // Captions and units on the picture are transparent; the others opaque.
            label->setAutoFillBackground(laid.kind != TControlKind::CaptionLabel);
            return label;
        }
        case TControlKind::EntryField: {
            const auto field = EntryFieldByName(laid.name);
            // The field's typing limit comes from the entry rules looked up by its layout name.
            auto* edit = new TEntryEdit(form, EntryFieldInfo(*field).maxLength);
            edit->setText(caption);  // the layout text; no handler is bound yet
            SetBackground(edit, QPalette::Base, TColour::clInfoBk);
            edit->setAccessibleName(QString::fromUtf8(CaptionBeside(laid.name)));
            return edit;
        }
        case TControlKind::MessageWindow: {
            auto* memo = new TMessageMemo(form);
            SetBackground(memo, QPalette::Base, TColour::clInfoBk);
            // The message window starts with the layout's message lines.
            for (std::string_view line : kLayoutMessages)
                memo->AddLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
            memo->setAccessibleName(QStringLiteral("Message window"));
            return memo;
        }
        case TControlKind::DeviceFrame: return new QGroupBox(caption, form);
        case TControlKind::DeviceButton: {
            auto* button = new TDeviceButton(form);
            button->setText(caption);
            return button;
        }
        case TControlKind::PushButton: {
            auto* button = new TEndButton(form);
            button->setText(caption);
            return button;
        }
        case TControlKind::Bevel: {
            auto* bevel = new QFrame(form);
            bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
            return bevel;
        }
        case TControlKind::StaticText: {
            auto* text = new QLabel(caption, form);
            text->setTextFormat(Qt::PlainText);
            text->setAlignment((laid.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            return text;
        }
    }
    return nullptr;
}

}  // namespace

// Members initialise in declaration order: client_ exists before the scroll area that takes it,
// and view_ receives the form before any control is created.
TForm1::TForm1() : client_(new QWidget), scrollArea_(new TClientScrollArea(this, client_)), view_(*this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // A titled window with system menu, minimise and close buttons, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPalette(LightWindowPalette());
    setFont(WindowFont(kFormFont));
    setAutoFillBackground(true);
    // The layout's client area fills the window, inside a scroll area that
    // shows scroll bars only where the screen is too small for the window.
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    client_->setAutoFillBackground(true);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    // With no constraint, the layout does not derive the window's minimum size from the scroll
    // area.
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(scrollArea_);
    // The window is fixed at exactly the client area's size.
    setFixedSize(kClientWidth, kClientHeight);

    CreateControls();
    SetTabOrder();
    RadioButton1->SelectAtCreation();
    BindHandlers();
}

void TForm1::CreateControls() {
    // Creation follows layout order, so a later control is stacked above an earlier one it
    // overlaps.
    for (const TControlSpec& laid : LayoutControls()) {
        QWidget* control = CreateControl(client_, laid);
        control->setObjectName(QString::fromLatin1(laid.name));
        control->setGeometry(laid.geometry);
        control->setFont(WindowFont(laid.font));
        SetTextColour(control, laid.textColour);
        if (laid.hint) {
            control->setToolTip(QString::fromUtf8(laid.hint));
            control->setAccessibleDescription(QString::fromUtf8(laid.hint));
        }
        if (auto* label = dynamic_cast<TFittedLabel*>(control)) label->ShowText(QString::fromUtf8(laid.caption));
        if (auto* button = dynamic_cast<TDeviceButton*>(control)) button->FitCaption();
    }
    for (TEntryField field : kEntryFields)
        entries_[IndexOf(field)] = findChild<TEntryEdit*>(QString::fromLatin1(EntryFieldName(field).data()));
    for (TResultLabel label : kResultLabels) {
        TFittedLabel* control = findChild<TFittedLabel*>(QString::fromLatin1(ResultLabelName(label).data()));
        // A result label's background comes from the label table at that label's index.
        SetBackground(control, QPalette::Window, kLayoutLabels[IndexOf(label)].colour);
        results_[IndexOf(label)] = control;
    }
    Image1 = findChild<TCircuitPicture*>(QStringLiteral("Image1"));
    u_in = Entry(TEntryField::u_in);
    u_led = Entry(TEntryField::u_led);
    u_f = Entry(TEntryField::u_f);
    i_led = Entry(TEntryField::i_led);
    r_sense = Entry(TEntryField::r_sense);
    Lin = Entry(TEntryField::Lin);
    RadioButton1 = findChild<TDeviceButton*>(QStringLiteral("RadioButton1"));
    RadioButton2 = findChild<TDeviceButton*>(QStringLiteral("RadioButton2"));
    RadioButton3 = findChild<TDeviceButton*>(QStringLiteral("RadioButton3"));
    // The order here fixes the device number, with DeviceButton(1) being RadioButton1, and the
    // arrow-key order.
    devices_ = {RadioButton1, RadioButton2, RadioButton3};
    EndeButton = findChild<TEndButton*>(QStringLiteral("EndeButton"));
    Memo1 = findChild<TMessageMemo*>(QStringLiteral("Memo1"));
}

void TForm1::SetTabOrder() {
    // u_f and the message window take the focus only by a click.
    u_f->setFocusPolicy(Qt::ClickFocus);
    const std::array<QWidget*, 11> order{u_led, i_led, r_sense, u_in, Lin, u_f,
                                         RadioButton1, RadioButton2, RadioButton3, Memo1, EndeButton};
    // Each control is linked to the one after it, so Tab runs from u_led through to EndeButton.
    for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

// Wraps around. Step -1 from RadioButton1 gives (0 - 1 + 3) % 3 = 2, which is RadioButton3, and
// step 1 from RadioButton3 gives (2 + 1 + 3) % 3 = 0, which is RadioButton1; the +3 keeps the
// index non-negative. A button not in devices_ gives null, and the button then moves nowhere.
TDeviceButton* TForm1::NeighbourOf(TDeviceButton* from, int step) const {
    for (int k = 0; k < 3; ++k)
        if (devices_[k] == from) return devices_[(k + step + 3) % 3];
    return nullptr;
}

void TForm1::BindHandlers() {
    struct TEntryBinding {
        TEntryEdit* edit;
        void (TForm1::*change)();
        void (TForm1::*exit)();
        void (TForm1::*keyPress)(QChar);
    };
    // Each row pairs one entry field with its change, exit and key-press member handler.
    const std::array<TEntryBinding, kEntryFieldCount> entries{{
        {u_in, &TForm1::u_inChange, &TForm1::u_inExit, &TForm1::u_inKeyPress},
        {u_led, &TForm1::u_ledChange, &TForm1::u_ledExit, &TForm1::u_ledKeyPress},
        {i_led, &TForm1::i_ledChange, &TForm1::i_ledExit, &TForm1::i_ledKeyPress},
        {u_f, &TForm1::u_fChange, &TForm1::u_fExit, &TForm1::u_fKeyPress},
        {Lin, &TForm1::LinChange, &TForm1::LinExit, &TForm1::LinKeyPress},
        {r_sense, &TForm1::r_senseChange, &TForm1::r_senseExit, &TForm1::r_senseKeyPress},
    }};
    for (const TEntryBinding& b : entries) {
        // Each lambda captures its member pointer by value, so it does not depend on the loop's
        // row.
        b.edit->onChange = [this, f = b.change] { (this->*f)(); };
        b.edit->onExit = [this, f = b.exit] { (this->*f)(); };
        b.edit->onKeyPress = [this, f = b.keyPress](QChar key) { (this->*f)(key); };
    }

    RadioButton1->onSelected = [this] { RadioButton1Click(); };
    RadioButton2->onSelected = [this] { RadioButton2Click(); };
    RadioButton3->onSelected = [this] { RadioButton3Click(); };
    for (TDeviceButton* button : devices_) {
        button->neighbour = [this](TDeviceButton* from, int step) { return NeighbourOf(from, step); };
        // E on a device button clicks the End button, which runs EndeButtonClick through the
        // clicked connection below.
        button->onEndKey = [this] { EndeButton->click(); };
    }
    connect(EndeButton, &QPushButton::clicked, this, [this] { EndeButtonClick(); });
}
