/*
 * Decodes a fuzz input into a number format and script lines. A "#script" text is read as it
 * stands; any other input draws a format and then up to kMostActions actions from
 * FuzzedDataProvider. TextFrom builds the typed and pasted texts, replacing each '.' with the
 * session's decimal separator. ScriptText writes a session back as a "#script" header and its
 * lines, the form DecodeSessionInput reads, so a finding can be fed in again.
 */
#include "tests/fuzz/session_input.h"

#include <array>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr std::string_view kScriptMark = "#script";
// Caps only the lines decoded from bytes; a "#script" input keeps all its lines.
constexpr std::size_t kMostActions = 48;

constexpr std::array<std::string_view, 6> kFields{"u_in", "u_led", "u_f", "i_led", "r_sense", "Lin"};

const std::array<TNumberFormat, 3> kFormats{{
    {".", ","},
    {",", "."},
    {"\u066b", "\u066c"},  // two-byte separators
}};

// Texts a user can type or paste that push the rules to their edges. A
// full stop stands for the decimal separator and is replaced by it.
constexpr std::array<std::string_view, 62> kExtremeTexts{
    "1e308", "9e99", "5e-324", "1e-323", "2e-324", "0", "-0", "-1", "-5", "-1e308", "1e499", "1e500",
    "9e499", "1e-499", "1e400", "17e307", "18e307", "9e307", "99999", "123456", "99999.9", "1e5", "1e18",
    "1e17", "1e16", "1e19", "1e20", "1e-3", ".0009", "0.001", ".1", "0.05", "2", "2.01", "20.5", "5.99",
    "4.5", "42", "37", "50", "60", "1000", ".", "-", "+", "1e", "1e-", "e5", " 12 ", "\t1", "1,5",
    "1.2.3", "\u00bd", "\u0661\u0662", "\u00b5", "\u2014", "nan", "inf", "-inf", "1e308 ", "0.0001", "1e-8",
};

// Decodes one text: an extreme one, a number built from parts, or raw
// bytes cut to whole UTF-8 characters.
std::string TextFrom(FuzzedDataProvider& in, std::string_view separator) {
    std::string text;
    // Cases 0 and 1 both pick a listed text, so a third of the draws come from kExtremeTexts.
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1:
            text = kExtremeTexts[in.ConsumeIntegralInRange<std::size_t>(0, kExtremeTexts.size() - 1)];
            break;
        case 2: {  // mantissa digits, separator, exponent near the 500 limit
            if (in.ConsumeBool()) text += '-';
            text += std::to_string(in.ConsumeIntegralInRange(0, 999));
            if (in.ConsumeBool()) text += "." + std::to_string(in.ConsumeIntegralInRange(0, 99));
            // Exponents from -510 to 510 fall on both sides of 500, where the reference parser
            // stops taking exponent digits.
            if (in.ConsumeBool()) text += "e" + std::to_string(in.ConsumeIntegralInRange(-510, 510));
            break;
        }
        case 3: {  // a long paste
            const std::string_view piece = kExtremeTexts[in.ConsumeIntegralInRange<std::size_t>(0, kExtremeTexts.size() - 1)];
            // The piece is repeated 2 to 400 times with nothing between; "42" three times gives
            // "424242".
            const int times = in.ConsumeIntegralInRange(2, 400);
            for (int i = 0; i < times; ++i) text += piece;
            break;
        }
        // A line break would split the text into two script lines, and a backslash would start an
        // escape in the script syntax.
        default: {  // arbitrary bytes, but no line breaks and no backslash escapes
            for (char c : in.ConsumeRandomLengthString(24))
                if (c != '\n' && c != '\r' && c != '\\') text += c;
            break;
        }
    }
    std::string out;
    for (char c : text) {
        // Every '.' is replaced, including one from raw bytes or inside "1.2.3". The comma in
        // "1,5" stays as it is, so with separator ',' that text becomes a decimal number.
        if (c == '.') out += separator;
        else out += c;
    }
    return out;
}

std::vector<std::string> ScriptLines(std::string_view script) {
    std::vector<std::string> lines;
    while (!script.empty()) {
        // The last line may lack a newline, and a final newline adds no empty line: "a\nb\n" gives
        // {"a", "b"}. A '\r' before a newline stays in its line.
        const auto end = script.find('\n');
        lines.emplace_back(script.substr(0, end));
        if (end == std::string_view::npos) break;
        script.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::string ScriptText(const TSessionInput& input, std::size_t upTo) {
    std::string out(kScriptMark);
    // The header names the separator only when it is not '.', since the decoder also accepts
    // "#script" alone.
    if (input.format.decimalSeparator != ".") out += " " + input.format.decimalSeparator;
    out += '\n';
    // The lines are script lines already, escapes and all.
    for (std::size_t i = 0; i <= upTo && i < input.lines.size(); ++i) out += input.lines[i] + '\n';
    return out;
}

TSessionInput DecodeSessionInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TSessionInput session;
    if (bytes.starts_with(kScriptMark)) {
        std::vector<std::string> lines = ScriptLines(bytes);
        // front() exists because the bytes start with the mark and so give at least one line.
        std::string_view header = lines.front();
        if (header.ends_with('\r')) header.remove_suffix(1);
        header.remove_prefix(kScriptMark.size());
        // The format changes only when the rest of the header is a space followed by exactly one
        // of the three separators; "#script;" or "#scripted" keeps the default-constructed format.
        if (header.starts_with(' '))
            for (const TNumberFormat& format : kFormats)
                if (header.substr(1) == format.decimalSeparator) session.format = format;
        // The header is dropped so that lines holds only actions.
        lines.erase(lines.begin());
        session.lines = std::move(lines);
        return session;
    }

    FuzzedDataProvider in(data, size);
    session.format = kFormats[in.ConsumeIntegralInRange<std::size_t>(0, kFormats.size() - 1)];
    while (in.remaining_bytes() > 0 && session.lines.size() < kMostActions) {
        const std::string field(kFields[in.ConsumeIntegralInRange<std::size_t>(0, kFields.size() - 1)]);
        // A field is drawn for every action, even for a device line that does not use it; enter
        // takes two of the six cases.
        switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: session.lines.push_back("type " + field + " " + TextFrom(in, session.format.decimalSeparator)); break;
            case 1: session.lines.push_back("paste " + field + " " + TextFrom(in, session.format.decimalSeparator)); break;
            case 2: session.lines.push_back("leave " + field); break;
            case 3:
            case 4: session.lines.push_back("enter " + field); break;
            default: session.lines.push_back("device " + std::to_string(in.ConsumeIntegralInRange(1, 3))); break;
        }
    }
    return session;
}
