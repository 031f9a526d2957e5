/*
 * Runs the options before the varied one once, then has Vary replay each text from a copy of that
 * session: paste, exit rule, read the committed quantity, recalculate, then re-enter every later
 * option that has a value.
 */
#include "analysis/design_variants.h"

#include "design/entry_rules.h"

namespace {

TDesignInput Before(const TDesignInput& input, std::size_t end) {
    TDesignInput before = input;
    // Clears the varied option and every later one, so EnterDesign stops before the varied field.
    for (std::size_t k = end; k < kDesignOptions.size(); ++k) before.values[k].reset();
    return before;
}

}  // namespace

TDesignVariants::TDesignVariants(const TDesignInput& input, std::size_t variedIndex)
    : input_(input), varied_(variedIndex), before_(EnterDesign(Before(input, variedIndex))), current_(before_) {}

const TDesignSession& TDesignVariants::Vary(std::string_view text) {
    current_ = before_;
    current_.Paste(Field(), text);
    current_.ApplyExit(Field());
    committed_ = current_.State().*EntryFieldInfo(Field()).quantity;
    current_.Recalculate();
    for (std::size_t k = varied_ + 1; k < kDesignOptions.size(); ++k) {
        if (!input_.values[k]) continue;
        current_.Paste(kDesignOptions[k].field, *input_.values[k]);
        current_.Leave(kDesignOptions[k].field);
    }
    return current_;
}
