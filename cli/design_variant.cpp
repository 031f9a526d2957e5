/*
 * Builds the design for the design options, either in one go or for many values of one field.
 * TDesignVariants enters the fields before the varied one only once, into before_, and each Enter
 * restarts from a copy of it. stages_ keeps, for each checkpoint, the design of the previous
 * variant, so a checkpoint that comes out equal ends Enter early.
 */
#include "design_variant.h"

#include "entry_rules.h"

namespace {

TDesignSession EnterBefore(const TCliOptions& options, std::size_t end) {
    TDesignSession session(options.format);
    if (options.device) session.PickDevice(*options.device);
    for (std::size_t k = 0; k < end; ++k) {
        if (!options.values[k]) continue;
        session.Paste(kDesignOptions[k].field, *options.values[k]);
        session.Leave(kDesignOptions[k].field);
    }
    return session;
}

}  // namespace

TDesignSession EnterDesign(const TCliOptions& options) { return EnterBefore(options, kDesignOptions.size()); }

TDesignVariants::TDesignVariants(const TCliOptions& options, std::size_t variedIndex)
    : options_(options), varied_(variedIndex), before_(EnterBefore(options, variedIndex)), current_(before_) {}

bool TDesignVariants::Enter(std::string_view text) {
    current_ = before_;
    current_.Paste(Field(), text);
    current_.ApplyExit(Field());
    committed_ = current_.State().*EntryFieldInfo(Field()).quantity;
    std::size_t stage = 0;
    // Stage 0 falls right after the varied field's exit rule, before recalculating. Each later
    // given field adds a stage just before its paste, and fields that were not given add none, so
    // the stage numbers line up across variants.
    if (SameAsBefore(stage++)) return true;
    current_.Recalculate();
    for (std::size_t k = varied_ + 1; k < kDesignOptions.size(); ++k) {
        if (!options_.values[k]) continue;
        if (SameAsBefore(stage++)) return true;
        current_.Paste(kDesignOptions[k].field, *options_.values[k]);
        current_.Leave(kDesignOptions[k].field);
    }
    return false;
}

bool TDesignVariants::SameAsBefore(std::size_t stage) {
    if (stages_.size() <= stage) stages_.resize(stage + 1);
    std::optional<TDesignSession>& kept = stages_[stage];
    if (kept && *kept == current_) return true;
    if (kept) *kept = current_;
    else kept.emplace(current_);
    return false;
}
