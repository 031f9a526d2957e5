/*
 * Reads the report's margin and title options and writes margins back out as arguments.
 * kMarginOptions ties each option name to a member of TRatingMargins. ReadMarginOption and
 * MarginArguments both walk that table, so the arguments written use the same names the reader
 * accepts.
 */
#include "cli/report_options.h"

#include "cli/shortest_number.h"
#include "design/number_text.h"
#include "design/quoted_text.h"
#include "design/utf8.h"

const std::array<TMarginOption, 4> kMarginOptions{{
    {{"--margin-resistor-power", "a value"}, &TRatingMargins::resistorPower},
    {{"--margin-saturation", "a value"}, &TRatingMargins::saturationCurrent},
    {{"--margin-diode-voltage", "a value"}, &TRatingMargins::diodeVoltage},
    {{"--margin-diode-current", "a value"}, &TRatingMargins::diodeCurrent},
}};

namespace {

// Linear search over the table. nullptr means the name is no margin option.
const TMarginOption* MarginOptionByName(std::string_view name) {
    for (const TMarginOption& option : kMarginOptions)
        if (name == option.syntax.name) return &option;
    return nullptr;
}

// C0 and C1 controls, and the line and paragraph separators, in well-formed UTF-8.
bool HasControlCharacter(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
        // Works on bytes: below 0x20 and 0x7f are C0 controls and DEL. C1 controls U+0080 to
        // U+009F are encoded as 0xC2 followed by 0x80 to 0x9F.
        if (c < 0x20 || c == 0x7f || (c == 0xc2 && next >= 0x80 && next <= 0x9f)) return true;
    }
    // U+2028 and U+2029 lie outside the control ranges, so they are searched for as whole
    // three-byte sequences.
    return text.find("\u2028") != std::string_view::npos || text.find("\u2029") != std::string_view::npos;
}

}  // namespace

bool IsMarginOption(std::string_view name) { return MarginOptionByName(name) != nullptr; }

std::optional<std::string> ReadMarginOption(const TGivenOption& given, TRatingMargins& margins) {
    const TMarginOption* option = MarginOptionByName(given.name);
    if (!option) return std::nullopt;
    // Margins are always read with ".", whatever the decimal separator option says.
    const TParsedNumber parsed = ParseNumber(given.value, ".");
    if (!parsed.ok) return std::string(option->syntax.name) + " " + QuotedText(given.value) + " is not a number";
    // The value alone, on the defaults, in the words of the margins together.
    TRatingMargins alone;
    alone.*option->margin = parsed.value;
    if (auto problem = MarginsProblem(alone)) return *problem + ", not " + QuotedText(given.value);
    margins.*option->margin = parsed.value;
    return std::nullopt;
}

std::optional<std::string> ReadTitleOption(const TGivenOption& given, std::string& title) {
    const std::string& value = given.value;
    if (!IsValidUtf8(value)) return "the value of --title is not valid UTF-8";
    if (HasControlCharacter(value)) return "the title " + QuotedText(value) + " is not one line of text";
    if (CodePointCount(value) > kTitleMaxChars)
        return "the title " + QuotedText(value) + " is longer than the " + std::to_string(kTitleMaxChars) +
               " characters a title takes";
    title = value;
    return std::nullopt;
}

std::vector<std::string> MarginArguments(const TRatingMargins& margins) {
    std::vector<std::string> args;
    for (const TMarginOption& option : kMarginOptions)
        args.insert(args.end(), {std::string(option.syntax.name), ShortestNumberText(margins.*option.margin)});
    return args;
}
