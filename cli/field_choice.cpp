/*
 * Either spelling of a field gives the same index; the first match wins.
 */
#include "field_choice.h"

std::optional<std::size_t> DesignOptionByName(std::string_view name) {
    for (std::size_t k = 0; k < kDesignOptions.size(); ++k)
        if (name == kDesignOptions[k].option || name == EntryFieldName(kDesignOptions[k].field)) return k;
    return std::nullopt;
}
