#pragma once
// The rules a session holds by construction, checked after every action.

#include <optional>
#include <string>

#include "design/session.h"

// What one action did, as far as the checks need to know.
struct TStepContext {
    bool passRan = false;      // this action ran the recalculation pass
    bool anyPassRan = false;   // some action so far ran it
    std::optional<TEntryField> edited;  // the field typed or pasted into
};

// The first broken rule, or an empty text when all hold.
std::string BrokenSessionRule(const TDesignSession& session, const TStepContext& step);

// The shown texts (entry fields, result labels, messages) that hold the
// dash of a value that is not finite, as "name=text"; empty when none.
std::string NonFiniteShownTexts(const TDesignSession& session);
