#pragma once
// Just enough JSON to look into the output of the subcommands: every value
// keeps its exact source text, so a part can be compared byte for byte
// with what `quenlor-cli --json` prints.

#include <map>
#include <memory>
#include <string>
#include <vector>

struct TJson {
    enum class TKind { Null, Bool, Number, String, Array, Object } kind = TKind::Null;
    std::string source;  // the value's text as written
    std::string text;    // a string's value, unescaped (\" \\ \n \t and \u00XX)
    std::vector<TJson> items;
    std::map<std::string, TJson> members;

    const TJson& operator[](const std::string& key) const { return members.at(key); }
    const TJson& operator[](std::size_t i) const { return items.at(i); }
};

// Throws std::runtime_error on malformed input or trailing text.
TJson ReadJson(const std::string& text);
