#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/localisation/phrase.h"
#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// Base of what shows a phrase: while it is enabled it follows the current language.
class VarrelLocalizedBehaviour : public Component {
public:
    explicit VarrelLocalizedBehaviour(Phrase phrase = {}) : phraseName_(phrase) {}

    Phrase PhraseName() const { return phraseName_; }
    void setPhraseName(Phrase phrase);
    void UpdateLocalization();

    void onEnable() override;
    void onDisable() override;

protected:
    /// The translation is empty when the language has none.
    virtual void UpdateTranslation(const std::string& translation) = 0;

private:
    Phrase phraseName_;
};

/// Writes its phrase into the `Text` of its object.
class LocalizedLabel : public VarrelLocalizedBehaviour {
public:
    using VarrelLocalizedBehaviour::VarrelLocalizedBehaviour;

    /// Shown when the language lacks the phrase. Left empty, the English text stands in.
    std::string FallbackText;
    /// Added to the font size in Russian.
    float deltaSize = 0;

protected:
    void show(const std::string& translation, const std::vector<std::string>& values);

private:
    void resize(Text& text);

    /// Noted at the first use.
    std::optional<float> orginalSize_;
};

class VarrelLocalizedText : public LocalizedLabel {
public:
    using LocalizedLabel::LocalizedLabel;

    std::unique_ptr<Component> copy() const override { return std::make_unique<VarrelLocalizedText>(*this); }

protected:
    void UpdateTranslation(const std::string& translation) override;

private:
    void refit();
};

/// A localised text with values for {0}, {1} and so on.
class LocalizedMappingText : public LocalizedLabel {
public:
    explicit LocalizedMappingText(Phrase phrase = {}, std::vector<std::string> values = {})
        : LocalizedLabel(phrase), values_(std::move(values)) {}

    void updateValues(std::vector<std::string> values);
    void updatePhraseName(Phrase phrase) { setPhraseName(phrase); }
    static void updateAllObjects();

    std::unique_ptr<Component> copy() const override { return std::make_unique<LocalizedMappingText>(*this); }

protected:
    void UpdateTranslation(const std::string& translation) override { show(translation, values_); }

private:
    std::vector<std::string> values_;
};

}  // namespace vrillo
