#pragma once
// A view without a window: it keeps texts, colours and message lines in
// memory with the same write semantics as the window's entry fields.

#include <array>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/view.h"

class THeadlessView final : public TDesignView {
public:
    // Built as the window is after start-up: layout captions and colours,
    // the two start lines in the message window, and the start texts
    // written into the entry fields (running their change rules on state).
    THeadlessView(TDesignState& state, TNumberFormat format);
    // A copy of what other shows, whose writes run change rules on state.
    THeadlessView(TDesignState& state, const THeadlessView& other);
    THeadlessView(const THeadlessView&) = delete;
    THeadlessView& operator=(const THeadlessView&) = delete;

    // Takes over other's texts, colours, lines and separators (not its state).
    void CopyShowing(const THeadlessView& other);
    bool SameShowing(const THeadlessView& other) const;

    void ClearMessages() override { messages_.clear(); }
    void AddMessage(const std::string& line) override { messages_.push_back(line); }
    std::string EntryText(TEntryField field) const override { return entryTexts_[IndexOf(field)]; }
    void WriteEntryText(TEntryField field, const std::string& text) override;
    void SetLabelText(TResultLabel label, const std::string& text) override { labelTexts_[IndexOf(label)] = text; }
    void SetEntryColour(TEntryField field, TColour colour) override { entryColours_[IndexOf(field)] = colour; }
    void SetLabelColour(TResultLabel label, TColour colour) override { labelColours_[IndexOf(label)] = colour; }
    const TNumberFormat& NumberFormat() const override { return format_; }

    const std::string& CurrentEntryText(TEntryField field) const { return entryTexts_[IndexOf(field)]; }
    TColour EntryColour(TEntryField field) const { return entryColours_[IndexOf(field)]; }
    const std::string& LabelText(TResultLabel label) const { return labelTexts_[IndexOf(label)]; }
    TColour LabelColour(TResultLabel label) const { return labelColours_[IndexOf(label)]; }
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    TDesignState& state_;
    TNumberFormat format_;
    std::array<std::string, kEntryFieldCount> entryTexts_;
    std::array<TColour, kEntryFieldCount> entryColours_;
    std::array<std::string, kResultLabelCount> labelTexts_;
    std::array<TColour, kResultLabelCount> labelColours_;
    std::vector<std::string> messages_;
};
