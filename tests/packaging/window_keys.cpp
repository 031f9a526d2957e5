// Prints every key the started window binds through Qt, one a line as Qt
// writes it (Alt+E, F9, Ctrl+Shift+S): shortcuts, action keys and the access
// keys of captions. check_window_keys.sh looks each one up in the manual page.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStringList>

#include <cstdio>

#include "ui/form1.h"
#include "ui/program_start.h"

namespace {

void Add(QStringList& keys, const QKeySequence& key) {
    if (!key.isEmpty()) keys << key.toString(QKeySequence::PortableText);
}

}  // namespace

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PrepareApplication(app);
    TForm1* form = CreateMainWindow();
    ShowMainWindow(*form);
    QApplication::processEvents();

    QStringList keys;
    for (const QShortcut* shortcut : form->findChildren<QShortcut*>())
        for (const QKeySequence& key : shortcut->keys()) Add(keys, key);
    for (const QAction* action : form->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) Add(keys, key);
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        Add(keys, QKeySequence::mnemonic(button->text()));
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) Add(keys, QKeySequence::mnemonic(box->title()));
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy()) Add(keys, QKeySequence::mnemonic(label->text()));

    keys.removeDuplicates();
    keys.sort();
    for (const QString& key : keys) std::printf("%s\n", key.toUtf8().constData());
    delete Form1;
    Form1 = nullptr;
    return 0;
}
