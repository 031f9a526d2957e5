#pragma once
// The one JSON writer of quenlor-cli: compact text on one line, commas
// and colons placed by the writer. Numbers are the shortest text that reads
// back to the same double; values that are not finite are the strings
// "inf", "-inf" and "nan".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/shortest_number.h"

class TJsonWriter {
public:
    explicit TJsonWriter(std::string& out) : out_(out) {}

    TJsonWriter& BeginObject() { return Open('{'); }
    TJsonWriter& EndObject() { return Close('}'); }
    TJsonWriter& BeginArray() { return Open('['); }
    TJsonWriter& EndArray() { return Close(']'); }
    // The key of the next value in an object.
    TJsonWriter& Key(std::string_view name);

    TJsonWriter& Number(double value);
    // A number already written as Number writes it.
    TJsonWriter& NumberText(std::string_view text);
    TJsonWriter& Integer(std::int64_t value);
    TJsonWriter& Unsigned(std::uint64_t value);
    TJsonWriter& String(std::string_view text);
    TJsonWriter& Bool(bool value);
    TJsonWriter& Null();

private:
    TJsonWriter& Open(char bracket);
    TJsonWriter& Close(char bracket);
    void BeforeValue();

    std::string& out_;
    std::vector<bool> empty_;  // per open object or array: nothing in it yet
    bool afterKey_ = false;
};

// A JSON string literal, escaped.
void AppendJsonString(std::string& out, std::string_view text);
