#pragma once
// The view interface of the design calculation carried out on the real
// controls of the main window.

#include "design/view.h"

class TForm1;

class TWindowView final : public TDesignView {
public:
    explicit TWindowView(TForm1& form);

    void ClearMessages() override;
    void AddMessage(const std::string& line) override;
    std::string EntryText(TEntryField field) const override;
    void WriteEntryText(TEntryField field, const std::string& text) override;
    void SetLabelText(TResultLabel label, const std::string& text) override;
    void SetEntryColour(TEntryField field, TColour colour) override;
    void SetLabelColour(TResultLabel label, TColour colour) override;
    const TNumberFormat& NumberFormat() const override { return format_; }

private:
    TForm1& form_;
    TNumberFormat format_;
};

// The separators of the user's locale (QLocale's default).
TNumberFormat LocaleNumberFormat();
