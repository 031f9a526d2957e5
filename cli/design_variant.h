#pragma once
// The design that `quenlor-cli` enters for its design options (device,
// then paste + leave for each given field in the order vled, iled, rsense,
// vin, l, vf), with one field's text replaced by a variant. Each variant
// gives exactly what a fresh start with those options gives: the actions
// before the varied field are the same for every variant, so they run once
// and each variant carries on from a copy of their result.

#include <optional>
#include <string>
#include <string_view>

#include "design_record.h"
#include "options.h"

class TDesignVariants {
public:
    // options.values[variedIndex] is ignored; variedIndex indexes kDesignOptions.
    TDesignVariants(const TCliOptions& options, std::size_t variedIndex);

    TEntryField Field() const { return kDesignOptions[varied_].field; }

    // Pastes text into the varied field and applies its exit rule. Returns
    // true when the design then equals that of the previous variant, so
    // that Finish would give the same result (the caller may reuse it).
    bool Start(std::string_view text);
    // The varied quantity as the exit rule committed it.
    double Committed() const { return committed_; }
    // The recalculation of the leave and the actions after the varied field.
    void Finish();
    // After Finish: the design as the window shows it.
    const TDesignRecord& Design() const { return current_; }

private:
    const TCliOptions& options_;
    std::size_t varied_;
    TDesignRecord before_;   // after the actions before the varied field
    TDesignRecord current_;
    std::optional<TDesignRecord> previousStart_;
    double committed_ = 0;
};

// The design options alone, from a fresh session (no variant).
TDesignRecord EnterDesign(const TCliOptions& options);
