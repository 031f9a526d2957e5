// Session copies carry on independently, and script lines parse strictly.

#include <gtest/gtest.h>

#include "tests/design/session_fixture.h"

namespace {

TEST(Session, CopyCarriesOnOnItsOwnState) {
    TDesignSession original;
    RunScript(original, {"paste u_in 25", "leave u_in"});
    TDesignSession copy(original);
    EXPECT_TRUE(copy == original);

    // The copy's writes run change rules on the copy's state only.
    RunScript(copy, {"type r_sense 0"});
    EXPECT_EQ(copy.State().R_sense, 0.0);
    EXPECT_EQ(copy.View().EntryColour(TEntryField::r_sense), TColour::clRed);
    EXPECT_EQ(original.State().R_sense, 0.28);
    EXPECT_EQ(original.View().EntryText(TEntryField::r_sense), "0.280");
    EXPECT_FALSE(copy == original);

    copy = original;
    EXPECT_TRUE(copy == original);
    RunScript(copy, {"enter r_sense"});  // V_in is already limited: no finding
    EXPECT_EQ(copy.View().Messages().size(), 1u);
    EXPECT_EQ(original.View().Messages().size(), 2u);
}

// An edit that leaves the text exactly as it was is no alteration: no
// change rule, so neither the field's colour nor the value behind the text
// changes. The exit rule raises V_in 3 to 7.725, shown as "7.72"; the pass
// limits L and colours the field. A differing text runs the rule.
TEST(Session, EditToTheSameTextIsNoAlteration) {
    struct Case {
        std::vector<const char*> before;
        const char* edit;
        TEntryField field;
        TColour colour;
        double TDesignState::*quantity;
        double value;
    };
    const std::vector<const char*> raised{"paste u_in 3", "leave u_in", "enter u_in"};
    const std::vector<const char*> limited{"leave u_led", "type Lin 1", "leave Lin"};
    const Case cases[] = {
        {raised, "paste u_in 7.72", TEntryField::u_in, TColour::clFuchsia, &TDesignState::V_in, 7.725},
        {raised, "edit u_in 7.72", TEntryField::u_in, TColour::clFuchsia, &TDesignState::V_in, 7.725},
        {raised, "paste u_in 7.73", TEntryField::u_in, TColour::clFuchsia, &TDesignState::V_in, 7.73},
        {limited, "paste Lin 20.847", TEntryField::Lin, TColour::clFuchsia, &TDesignState::L, 20.847},
        {limited, "edit Lin 20.847", TEntryField::Lin, TColour::clFuchsia, &TDesignState::L, 20.847},
        {limited, "paste Lin 20.848", TEntryField::Lin, TColour::clInfoBk, &TDesignState::L, 20.848},
    };
    for (const Case& c : cases) {
        TDesignSession session;
        for (const char* line : c.before) RunScript(session, {line});
        RunScript(session, {c.edit});
        EXPECT_EQ(session.View().EntryColour(c.field), c.colour) << c.edit;
        EXPECT_EQ(session.State().*c.quantity, c.value) << c.edit;
    }
}

TEST(Session, EditIsOneChangeWithoutTheLengthCut) {
    TDesignSession session;
    RunScript(session, {"leave u_led", "type Lin 1000", "leave Lin"});
    ASSERT_EQ(session.View().EntryText(TEntryField::Lin), "1000.000");
    RunScript(session, {"edit Lin 100.000"});  // one character deleted: 7 remain
    EXPECT_EQ(session.View().EntryText(TEntryField::Lin), "100.000");
    EXPECT_EQ(session.State().L, 100.0);
    RunScript(session, {"edit Lin 9x"});  // not a number: emptied
    EXPECT_EQ(session.View().EntryText(TEntryField::Lin), "");
    EXPECT_EQ(session.State().L, 0.0);
}

struct LineCase {
    const char* line;
    const char* error;  // empty: a command; "skip": a skipped line
};

TEST(ScriptLine, ParsesOrNamesTheFault) {
    const LineCase cases[] = {
        {"type u_in 12", ""},           {"type u_in", ""},
        {"paste Lin \\t1\\\\", ""},     {"device ZUZ3203", ""},
        {"edit Lin 1x", ""},            {"edit Lin", ""},
        {"show\r", ""},                 {"", "skip"},
        {"   ", "skip"},                {"  # note", "skip"},
        {"show x", "'show' takes no argument"},
        {"leave u_in 5", "'leave' takes only a field"},
        {"enter", "'enter' needs a field"},
        {"type u_inn 5", "unknown field 'u_inn'"},
        {"device 4", "unknown device '4'"},
        {" show", "unknown command ''"},
        {"Show", "unknown command 'Show'"},
        {"paste u_in \xff", "the line is not valid UTF-8"},
        // A quoted text is cut after 60 characters.
        {"device \u00b5123456789012345678901234567890123456789012345678901234567890",
         "unknown device '\u00b512345678901234567890123456789012345678901234567890123456789\u2026'"},
    };
    for (const LineCase& c : cases) {
        const TScriptLine parsed = ParseScriptLine(c.line);
        if (std::string(c.error) == "skip") {
            EXPECT_TRUE(std::holds_alternative<std::nullopt_t>(parsed)) << c.line;
        } else if (*c.error == '\0') {
            EXPECT_TRUE(std::holds_alternative<TScriptCommand>(parsed)) << c.line;
        } else {
            const auto* error = std::get_if<TScriptError>(&parsed);
            ASSERT_NE(error, nullptr) << c.line;
            EXPECT_EQ(error->message, c.error);
        }
    }
    const auto paste = std::get<TScriptCommand>(ParseScriptLine("paste Lin \\t1\\\\\\x"));
    EXPECT_EQ(paste.text, "\t1\\\\x");
}

TEST(ScriptLine, WrittenLinesParseBack) {
    for (const char* line : {"type u_in 1\\t2\\\\3", "paste Lin ", "edit r_sense 0\\\\x", "leave u_f", "enter i_led",
                             "device 3", "show"}) {
        const auto command = std::get<TScriptCommand>(ParseScriptLine(line));
        EXPECT_EQ(ScriptLineOf(command), line);
    }
    TScriptCommand edit{TScriptVerb::Edit};
    edit.field = TEntryField::Lin;
    edit.text = "\\t\t";  // a backslash before a t, then a tab
    const auto parsed = std::get<TScriptCommand>(ParseScriptLine(ScriptLineOf(edit)));
    EXPECT_EQ(parsed.text, edit.text);
}

}  // namespace
