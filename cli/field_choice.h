#pragma once
// Naming an entry field in a subcommand: by its design option (vin) or by
// its field name (u_in).

#include <optional>
#include <string_view>

#include "options.h"

// Index into kDesignOptions, or nullopt for an unknown name.
std::optional<std::size_t> DesignOptionByName(std::string_view name);
