#pragma once
// The settings of the design analysis window: the ranges, tolerances and
// model settings of the analysis and the margins of the ratings to buy,
// one field each with its unit. A refused setting marks its own field and
// says why beside it; the others stay as they are.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "report/setting_texts.h"

class QLabel;
class QLineEdit;

class TAnalysisSettingsPanel final : public QWidget {
public:
    explicit TAnalysisSettingsPanel(QWidget* parent);
    ~TAnalysisSettingsPanel() override;

    TSettingTexts Texts() const;
    TMarginTexts Margins() const;
    // The placeholders of the empty range ends: what they stand for.
    void ShowDefaultsFor(const TAnalysisSettings& defaults);
    // Marks the refused field (nullopt: none) with why beside it and clears
    // every other mark.
    void MarkRefused(std::optional<TSettingField> field, const QString& why);
    void MarkMarginRefused(std::optional<TMarginField> field, const QString& why);

    QLineEdit* Field(TSettingField field) const { return fields_[IndexOf(field)].edit; }
    QLineEdit* Field(TMarginField field) const { return fields_[kSettingFieldCount + static_cast<int>(field)].edit; }
    // The sentence beside a field, empty where the field is not refused.
    QString RefusalOf(const QLineEdit* field) const;

    // A field was left, or Enter pressed in it, with a changed text.
    std::function<void()> onSettingsChanged;
    std::function<void()> onMarginsChanged;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TField {
        QLabel* label;
        QLineEdit* edit;
        QLabel* unit;
        QLabel* refusal;
    };
    void AddField(const TSettingFieldInfo& info, const QString& text);
    // The fields two to a row (a range's ends side by side) or one.
    void Arrange(int columns);
    void Mark(const TField& field, const QString& why);
    void Finished();

    std::vector<TField> fields_;  // the settings in order, then the margins
    class QGridLayout *settingsGrid_ = nullptr, *marginsGrid_ = nullptr;
    int columns_ = 0;
    int twoColumnsWidth_ = 0;  // the narrowest the panel shows two fields to a row
    TSettingTexts appliedSettings_;
    TMarginTexts appliedMargins_;
};
