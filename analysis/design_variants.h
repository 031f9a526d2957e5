#pragma once
// A design input with one field's text replaced by variants: each variant
// gives exactly what entering the input with that text gives. The actions
// before the varied field are the same for every variant, so they run once
// and each variant carries on from a copy of their result.

#include <string_view>

#include "analysis/design_input.h"

class TDesignVariants {
public:
    // input.values[variedIndex] is ignored; variedIndex indexes kDesignOptions.
    TDesignVariants(const TDesignInput& input, std::size_t variedIndex);

    TEntryField Field() const { return kDesignOptions[varied_].field; }

    // Pastes text into the varied field, leaves it, then enters the options
    // after it; returns the design as the window shows it.
    const TDesignSession& Vary(std::string_view text);
    // The varied quantity as the field's exit rule committed it.
    double Committed() const { return committed_; }

private:
    const TDesignInput& input_;
    std::size_t varied_;
    TDesignSession before_;  // after the actions before the varied field
    TDesignSession current_;
    double committed_ = 0;
};
