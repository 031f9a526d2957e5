#pragma once
// The design that `quenlor-cli` enters for its design options (device,
// then paste + leave for each given field in the order vled, iled, rsense,
// vin, l, vf), with one field's text replaced by a variant. Each variant
// gives exactly what a fresh start with those options gives: the actions
// before the varied field are the same for every variant, so they run once
// and each variant carries on from a copy of their result. The design that
// follows from a design does not depend on anything else, so a variant
// whose design at some stage equals that of the previous variant ends the
// same way, and the rest of its work is skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"
#include "options.h"

class TDesignVariants {
public:
    // options.values[variedIndex] is ignored; variedIndex indexes kDesignOptions.
    TDesignVariants(const TCliOptions& options, std::size_t variedIndex);

    TEntryField Field() const { return kDesignOptions[varied_].field; }

    // Enters text into the varied field: paste, leave, then the actions
    // after the varied field. Returns true when the design comes out equal
    // to that of the previous variant, which is then known without the
    // rest of the work: Design() is not brought up to date, and the caller
    // reuses what it made of the previous design.
    bool Enter(std::string_view text);
    // The varied quantity as the exit rule committed it.
    double Committed() const { return committed_; }
    // After Enter returned false: the design as the window shows it.
    const TDesignSession& Design() const { return current_; }

private:
    // Whether the design at this stage of Enter equals that of the variant
    // before at the same stage; keeps it for the next variant if not.
    bool SameAsBefore(std::size_t stage);

    const TCliOptions& options_;
    std::size_t varied_;
    TDesignSession before_;  // after the actions before the varied field
    TDesignSession current_;
    // By stage: the design of an earlier variant whose result was that of
    // the previous variant (so an equal design gives that result again).
    std::vector<std::optional<TDesignSession>> stages_;
    double committed_ = 0;
};

// The design options alone, from a fresh session (no variant).
TDesignSession EnterDesign(const TCliOptions& options);
