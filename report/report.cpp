/*
 * Each factory builds one TReportBlock of its kind and fills only that kind's fields. PlotBlock
 * and CircuitBlock also set text to the words standing for the picture, which the text renderers
 * print. CircuitWords builds that sentence from display names, the stored entry and result texts,
 * and the entry units.
 */
#include "report/report.h"

#include "report/display_names.h"

TReportBlock Paragraph(std::string text) {
    // Paragraph is the default kind, so the kind is not set.
    TReportBlock b;
    b.text = std::move(text);
    return b;
}

TReportBlock LinesBlock(std::vector<std::string> lines) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Lines;
    b.lines = std::move(lines);
    return b;
}

TReportBlock TableBlock(TReportTable table) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Table;
    b.table = std::move(table);
    return b;
}

TReportBlock PlotBlock(std::shared_ptr<const TPlot> plot) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Plot;
    // The words are read before the pointer is moved; after the move, plot is empty.
    b.text = plot->words;
    b.plot = std::move(plot);
    return b;
}

TReportBlock CircuitBlock(TCircuitValues values) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Circuit;
    // The words are computed before values is moved away.
    b.text = CircuitWords(values);
    b.circuit = std::move(values);
    return b;
}

TReportBlock CommandBlock(std::string command) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Command;
    b.text = std::move(command);
    return b;
}

std::string CircuitWords(const TCircuitValues& v) {
    auto entry = [&v](TEntryField f) {
        // Entries read as name, stored text and unit, for example "V_in 12.00 V". Result labels
        // add no unit, so their stored texts are used as they are.
        return std::string(DisplayName(f)) + " " + v.entryTexts[IndexOf(f)] + " " + std::string(DisplayUnit(f));
    };
    auto label = [&v](TResultLabel l) { return std::string(DisplayName(l)) + " " + v.labelTexts[IndexOf(l)]; };
    return "The " + v.device + " step-down LED driver: the " + entry(TEntryField::u_in) + " feeds the " +
           entry(TEntryField::r_sense) + ", the LED string (" + entry(TEntryField::u_led) + ", " +
           entry(TEntryField::i_led) + ") and the " + entry(TEntryField::Lin) +
           " to the switch; the free-wheeling diode (" + entry(TEntryField::u_f) + ") returns the current. " +
           "Results: " + label(TResultLabel::r_sense_calc) + ", " + label(TResultLabel::L_calc) + ", " +
           label(TResultLabel::f_rev3201) + ", " + label(TResultLabel::t_pwm) + ", " + label(TResultLabel::PWM_duty) +
           ", " + label(TResultLabel::i_led_real) + ", " + label(TResultLabel::i_sense_peak) + ", " +
           label(TResultLabel::i_led_pp) + ", " + label(TResultLabel::T_a) + ", " + label(TResultLabel::T_b) + ".";
}
