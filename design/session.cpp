#include "session.h"

#include "entry_rules.h"
#include "recalculate.h"
#include "utf8.h"

TDesignSession::TDesignSession(TNumberFormat format) : view_(state_, std::move(format)) {}

void TDesignSession::Type(TEntryField field, std::string_view text) {
    if (text.empty()) {
        view_.WriteEntryText(field, "");
        return;
    }
    const std::size_t maxLength = EntryFieldInfo(field).maxLength;
    bool first = true;
    while (!text.empty()) {
        const std::string_view character = text.substr(0, FirstCodePointLength(text));
        text.remove_prefix(character.size());
        // The first character replaces the selected whole text.
        std::string next = first ? std::string() : view_.EntryText(field);
        first = false;
        if (CodePointCount(next) + 1 > maxLength) continue;
        next += character;
        view_.WriteEntryText(field, next);
    }
}

void TDesignSession::Paste(TEntryField field, std::string_view text) {
    view_.WriteEntryText(field, std::string(CutToCodePoints(text, EntryFieldInfo(field).maxLength)));
}

void TDesignSession::Leave(TEntryField field) {
    ApplyExitRule(state_, view_, field);
    Recalculate(state_, view_);
}

void TDesignSession::Enter(TEntryField) { Recalculate(state_, view_); }

void TDesignSession::PickDevice(std::int32_t device) {
    if (device == state_.device) return;
    SelectDevice(state_, device);
    Recalculate(state_, view_);
}
