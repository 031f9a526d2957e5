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
    auto* grid = new QGridLayout;
    const TSettingTexts defaults = DefaultSettingTexts(WindowAnalysisDefaults(TDesignState{}), format);
    for (int k = 0; k < kSettingFieldCount; ++k) {
        const TCell cell = CellOf(k);
        const TSettingFieldInfo& info = SettingFieldInfo(static_cast<TSettingField>(k));
        settings_[k] = AddField(grid, cell.row, cell.column, info, QString::fromStdString(defaults[k])).edit;
    }
    layout->addLayout(grid);
    const TSettingFieldInfo& delay = SettingFieldInfo(TSettingField::Delay);
    layout->addWidget(Note(QStringLiteral("Comparator delay: ") + Text(delay.note), this));
    Field(TSettingField::Delay)->setToolTip(Text(delay.note));

    auto* heading = new QLabel(QStringLiteral("Rating margins of the parts to buy"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* marginGrid = new QGridLayout;
    const TMarginTexts marginDefaults = MarginTexts(TRatingMargins{}, format);
    for (int k = 0; k < kMarginFieldCount; ++k)
        margins_[k] = AddField(marginGrid, k / 2, k % 2, MarginFieldInfo(static_cast<TMarginField>(k)),
                               QString::fromStdString(marginDefaults[k]))
                          .edit;
    layout->addLayout(marginGrid);
    appliedSettings_ = defaults;
    appliedMargins_ = marginDefaults;
}

TAnalysisSettingsPanel::~TAnalysisSettingsPanel() {
    // ~QWidget hides the fields, and one that loses the focus then would
    // finish its edit into members already gone.
    for (const TField& field : fields_) field.edit->disconnect(this);
}

TAnalysisSettingsPanel::TField TAnalysisSettingsPanel::AddField(QGridLayout* grid, int row, int column,
                                                                const TSettingFieldInfo& info, const QString& text) {
    const QString name = Text(info.name), unit = Text(info.unit);
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QStringLiteral("setting ") + name);
    edit->setAccessibleName(name + QStringLiteral(" (") + unit + QStringLiteral(")"));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    auto* label = new QLabel(name, this);
    label->setBuddy(edit);
    auto* refusal = new QLabel(this);
    refusal->setObjectName(QStringLiteral("refusal ") + name);
    refusal->setWordWrap(true);
    refusal->setTextFormat(Qt::PlainText);
    refusal->hide();
    // Each field takes two grid rows: the field, and under it why it is refused.
    const int at = column * 4;
    grid->addWidget(label, row * 2, at, Qt::AlignRight);
    grid->addWidget(edit, row * 2, at + 1);
    grid->addWidget(new QLabel(unit, this), row * 2, at + 2);
    grid->addWidget(refusal, row * 2 + 1, at + 1, 1, 2);
    grid->setColumnMinimumWidth(at + 3, 24);
    grid->setColumnStretch(8, 1);
    connect(edit, &QLineEdit::editingFinished, this, [this] { Finished(); });
    fields_.push_back({edit, refusal});
    return fields_.back();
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
    for (int k = 0; k < kSettingFieldCount; ++k) texts[k] = settings_[k]->text().trimmed().toStdString();
    return texts;
}

TMarginTexts TAnalysisSettingsPanel::Margins() const {
    TMarginTexts texts;
    for (int k = 0; k < kMarginFieldCount; ++k) texts[k] = margins_[k]->text().trimmed().toStdString();
    return texts;
}

void TAnalysisSettingsPanel::ShowDefaultsFor(const TAnalysisSettings& defaults) {
    const TNumberFormat format = LocaleNumberFormat();
    for (int k = 0; k < kSettingFieldCount; ++k)
        settings_[k]->setPlaceholderText(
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
