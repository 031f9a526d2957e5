#include "ui/window_design.h"

#include "design/design_state.h"
#include "ui/form1.h"
#include "ui/window_view.h"

TDesignSnapshot WindowSnapshot(const TForm1& form) {
    TDesignSnapshot s;
    s.device = ProfileOf(DesignState.device).name;
    for (TEntryField f : kEntryFields) s.entryTexts[IndexOf(f)] = form.Entry(f)->text().toStdString();
    for (TResultLabel l : kResultLabels) s.labelTexts[IndexOf(l)] = form.Result(l)->text().toStdString();
    for (const QString& line : form.Memo1->Lines()) s.messages.push_back(line.toStdString());
    return s;
}

TDesignInput WindowDesignInput(const TForm1& form) {
    TDesignInput input;
    input.device = DesignState.device;
    for (std::size_t k = 0; k < kDesignOptions.size(); ++k)
        input.values[k] = form.Entry(kDesignOptions[k].field)->text().toStdString();
    input.format = LocaleNumberFormat();
    return input;
}

void PasteAndLeave(TForm1& form, TEntryField field, const QString& text) {
    TEntryEdit* edit = form.Entry(field);
    // A paste as the user's: the change rule runs unless the text stays as it was.
    edit->selectAll();
    edit->insert(text);
    if (edit->onExit) edit->onExit();  // the field's exit handler: exit rule, pass
}
