#pragma once
// A design as the window shows it (design state, entry texts and colours,
// result labels, message lines) that can be copied and carried on. The
// design library's session cannot be copied, so tools that enter many
// variants of one design replay the common beginning once in a session,
// copy it into a record and carry on from copies of that.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "design_state.h"
#include "session.h"
#include "view.h"

class TRecordView final : public TDesignView {
public:
    TRecordView(TDesignState& state, const TDesignSession& session);
    TRecordView(TDesignState& state, const TRecordView& other);
    TRecordView(const TRecordView&) = delete;
    TRecordView& operator=(const TRecordView&) = delete;
    // Takes over the other view's texts, colours and lines (not its state).
    void CopyFrom(const TRecordView& other);

    void ClearMessages() override { messages_.clear(); }
    void AddMessage(const std::string& line) override { messages_.push_back(line); }
    std::string EntryText(TEntryField field) const override { return entryTexts_[IndexOf(field)]; }
    // An equal text does nothing; a differing one runs the field's change rule.
    void WriteEntryText(TEntryField field, const std::string& text) override;
    void SetLabelText(TResultLabel label, const std::string& text) override { labelTexts_[IndexOf(label)] = text; }
    void SetEntryColour(TEntryField field, TColour colour) override { entryColours_[IndexOf(field)] = colour; }
    void SetLabelColour(TResultLabel label, TColour colour) override { labelColours_[IndexOf(label)] = colour; }
    const TNumberFormat& NumberFormat() const override { return format_; }

    const std::string& Entry(TEntryField field) const { return entryTexts_[IndexOf(field)]; }
    TColour EntryColour(TEntryField field) const { return entryColours_[IndexOf(field)]; }
    const std::string& LabelText(TResultLabel label) const { return labelTexts_[IndexOf(label)]; }
    TColour LabelColour(TResultLabel label) const { return labelColours_[IndexOf(label)]; }
    const std::vector<std::string>& Messages() const { return messages_; }

    bool operator==(const TRecordView& other) const;

private:
    TDesignState& state_;
    TNumberFormat format_;
    std::array<std::string, kEntryFieldCount> entryTexts_;
    std::array<TColour, kEntryFieldCount> entryColours_{};
    std::array<std::string, kResultLabelCount> labelTexts_;
    std::array<TColour, kResultLabelCount> labelColours_{};
    std::vector<std::string> messages_;
};

class TDesignRecord {
public:
    explicit TDesignRecord(const TDesignSession& session);
    TDesignRecord(const TDesignRecord& other);
    TDesignRecord& operator=(const TDesignRecord& other);

    // The user's actions, as the session carries them out.
    void Paste(TEntryField field, std::string_view text);
    void ApplyExit(TEntryField field);  // the exit rule alone
    void Recalculate();
    void Leave(TEntryField field) {
        ApplyExit(field);
        Recalculate();
    }

    const TDesignState& State() const { return state_; }
    const TRecordView& View() const { return view_; }
    // Same state (bit for bit), texts, colours and lines.
    bool operator==(const TDesignRecord& other) const;

private:
    TDesignState state_;
    TRecordView view_;
};
