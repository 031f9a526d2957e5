#include "ui/analysis_settings_panel.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/analysis_defaults.h"
#include "ui/window_view.h"

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Where each setting goes: the ranges' two ends side by side, then the
// other settings two to a row.
struct TCell {
    int row, column;
};

TCell CellOf(int k) {
    if (k < 6) return {k / 2, k % 2};
    return {3 + (k - 6) / 2, (k - 6) % 2};
}

}  // namespace

TAnalysisSettingsPanel::TAnalysisSettingsPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Note(QStringLiteral("Applied when a field is left or Enter is pressed. An empty end of a range "
                                          "stands for the value shown in it."),
                           this));
    const TNumberFormat format = LocaleNumberFormat();
    settingsGrid_ = new QGridLayout;
    const TSettingTexts defaults = DefaultSettingTexts(WindowAnalysisDefaults(TDesignState{}), format);
    for (int k = 0; k < kSettingFieldCount; ++k)
        AddField(SettingFieldInfo(static_cast<TSettingField>(k)), QString::fromStdString(defaults[k]));
    layout->addLayout(settingsGrid_);
    const TSettingFieldInfo& delay = SettingFieldInfo(TSettingField::Delay);
    layout->addWidget(Note(QStringLiteral("Comparator delay: ") + Text(delay.note), this));
    Field(TSettingField::Delay)->setToolTip(Text(delay.note));

    auto* heading = new QLabel(QStringLiteral("Rating margins of the parts to buy"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    marginsGrid_ = new QGridLayout;
    const TMarginTexts marginDefaults = MarginTexts(TRatingMargins{}, format);
    for (int k = 0; k < kMarginFieldCount; ++k)
        AddField(MarginFieldInfo(static_cast<TMarginField>(k)), QString::fromStdString(marginDefaults[k]));
    layout->addLayout(marginsGrid_);
    // The panel may be as narrow as one field to a row needs; it shows two
    // to a row from the width they need (a minimum of its own keeps the
    // layout from holding it at the two-column width).
    Arrange(1);
    const int oneColumnWidth = layout->totalMinimumSize().width();
    Arrange(2);
    twoColumnsWidth_ = layout->totalMinimumSize().width();
    setMinimumWidth(oneColumnWidth);
    appliedSettings_ = defaults;
    appliedMargins_ = marginDefaults;
}

TAnalysisSettingsPanel::~TAnalysisSettingsPanel() {
    // ~QWidget hides the fields, and one that loses the focus then would
    // finish its edit into members already gone.
    for (const TField& field : fields_) field.edit->disconnect(this);
}

void TAnalysisSettingsPanel::AddField(const TSettingFieldInfo& info, const QString& text) {
    const QString name = Text(info.name), unit = Text(info.unit);
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QStringLiteral("setting ") + name);
    edit->setAccessibleName(name + QStringLiteral(" (") + unit + QStringLiteral(")"));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // Never narrower than its placeholder ("nominal", "20.00").
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("nominal0")) + 12);
    auto* label = new QLabel(name, this);
    label->setBuddy(edit);
    auto* refusal = new QLabel(this);
    refusal->setObjectName(QStringLiteral("refusal ") + name);
    refusal->setWordWrap(true);
    refusal->setTextFormat(Qt::PlainText);
    refusal->hide();
    connect(edit, &QLineEdit::editingFinished, this, [this] { Finished(); });
    fields_.push_back({label, edit, new QLabel(unit, this), refusal});
}

void TAnalysisSettingsPanel::Arrange(int columns) {
    columns_ = columns;
    auto place = [](QGridLayout* grid, const TField& f, TCell cell) {
        for (QWidget* w : {static_cast<QWidget*>(f.label), static_cast<QWidget*>(f.edit), static_cast<QWidget*>(f.unit),
                           static_cast<QWidget*>(f.refusal)})
            grid->removeWidget(w);
        // Each field takes two grid rows: the field, and under it why it is refused.
        const int at = cell.column * 4;
        grid->addWidget(f.label, cell.row * 2, at, Qt::AlignRight);
        grid->addWidget(f.edit, cell.row * 2, at + 1);
        grid->addWidget(f.unit, cell.row * 2, at + 2);
        grid->addWidget(f.refusal, cell.row * 2 + 1, at + 1, 1, 2);
    };
    for (int k = 0; k < kSettingFieldCount; ++k)
        place(settingsGrid_, fields_[k], columns == 2 ? CellOf(k) : TCell{k, 0});
    for (int k = 0; k < kMarginFieldCount; ++k)
        place(marginsGrid_, fields_[kSettingFieldCount + k], columns == 2 ? TCell{k / 2, k % 2} : TCell{k, 0});
    for (QGridLayout* grid : {settingsGrid_, marginsGrid_}) {
        // What width is left goes after the last column in use.
        grid->setColumnMinimumWidth(3, columns == 2 ? 16 : 0);
        grid->setColumnStretch(3, columns == 2 ? 0 : 1);
        grid->setColumnStretch(8, columns == 2 ? 1 : 0);
    }
}

void TAnalysisSettingsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Two fields to a row where they fit, else one: a window beside the
    // main window on a common screen shows its settings whole.
    // (The need is taken anew while two to a row: fonts are final only once shown.)
    if (columns_ == 2) twoColumnsWidth_ = layout()->totalMinimumSize().width();
    const int columns = width() >= twoColumnsWidth_ ? 2 : 1;
    if (columns != columns_) Arrange(columns);
}

void TAnalysisSettingsPanel::Finished() {
    const TSettingTexts settings = Texts();
    const TMarginTexts margins = Margins();
    if (settings != appliedSettings_) {
        appliedSettings_ = settings;
        if (onSettingsChanged) onSettingsChanged();
    }
    if (margins != appliedMargins_) {
        appliedMargins_ = margins;
        if (onMarginsChanged) onMarginsChanged();
    }
}

TSettingTexts TAnalysisSettingsPanel::Texts() const {
    TSettingTexts texts;
    for (int k = 0; k < kSettingFieldCount; ++k) texts[k] = fields_[k].edit->text().trimmed().toStdString();
    return texts;
}

TMarginTexts TAnalysisSettingsPanel::Margins() const {
    TMarginTexts texts;
    for (int k = 0; k < kMarginFieldCount; ++k) texts[k] = fields_[kSettingFieldCount + k].edit->text().trimmed().toStdString();
    return texts;
}

void TAnalysisSettingsPanel::ShowDefaultsFor(const TAnalysisSettings& defaults) {
    const TNumberFormat format = LocaleNumberFormat();
    for (int k = 0; k < kSettingFieldCount; ++k)
        fields_[k].edit->setPlaceholderText(
            QString::fromStdString(SettingPlaceholder(static_cast<TSettingField>(k), defaults, format)));
}

void TAnalysisSettingsPanel::Mark(const TField& field, const QString& why) {
    // Not by colour alone: a warning sign in the field and the sentence under it.
    const bool refused = !why.isEmpty();
    QAction* sign = field.edit->findChild<QAction*>(QStringLiteral("refused sign"));
    if (refused && !sign) {
        sign = field.edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
        sign->setObjectName(QStringLiteral("refused sign"));
    }
    if (sign) sign->setVisible(refused);
    field.refusal->setText(why);
    field.refusal->setVisible(refused);
    QPalette palette = field.refusal->palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    palette.setColor(QPalette::WindowText, dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20));
    field.refusal->setPalette(palette);
    field.edit->setAccessibleDescription(refused ? QStringLiteral("Refused: ") + why : QString());
}

void TAnalysisSettingsPanel::MarkRefused(std::optional<TSettingField> refused, const QString& why) {
    for (int k = 0; k < kSettingFieldCount; ++k)
        Mark(fields_[k], refused && IndexOf(*refused) == k ? why : QString());
}

void TAnalysisSettingsPanel::MarkMarginRefused(std::optional<TMarginField> refused, const QString& why) {
    for (int k = 0; k < kMarginFieldCount; ++k)
        Mark(fields_[kSettingFieldCount + k], refused && static_cast<int>(*refused) == k ? why : QString());
}

QString TAnalysisSettingsPanel::RefusalOf(const QLineEdit* field) const {
    for (const TField& f : fields_)
        if (f.edit == field) return f.refusal->isVisibleTo(this) ? f.refusal->text() : QString();
    return {};
}
