/*
 * Keeps labels in step with the current language. A change of language, phrase or values leads to
 * `UpdateLocalization`, which looks up the translation and hands it to the virtual
 * `UpdateTranslation`. Labels write it with `show`, which also handles the fallbacks, font size,
 * letter case and layout. `VarrelLocalizedText` then refits an expanding button or a running text
 * after a short delay.
 */
#include "core/localisation/localized_text.h"

#include "core/localisation/uppercase_helper.h"
#include "core/localisation/varrel_localization.h"
#include "core/ui/widgets/button_fitters.h"
#include "core/ui/widgets/running_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

/// Seconds for the layout to settle around a new text.
constexpr float REFIT_DELAY = 0.1F;

}  // namespace

void VarrelLocalizedBehaviour::setPhraseName(Phrase phrase) {
    if (phrase == phraseName_) return;
    phraseName_ = phrase;
    UpdateLocalization();
}

void VarrelLocalizedBehaviour::UpdateLocalization() {
    UpdateTranslation(VarrelLocalization::GetTranslationText(phraseName_));
}

void VarrelLocalizedBehaviour::onEnable() {
    VarrelLocalization::OnLocalizationChanged().connect(this, [this] { UpdateLocalization(); });
    // Changes made while the object was disabled were not heard, so the text is refreshed now.
    UpdateLocalization();
}

void VarrelLocalizedBehaviour::onDisable() {
    VarrelLocalization::OnLocalizationChanged().disconnect(this);
}

// Tries the translation, then `FallbackText`, then the result of `tr`. Without any of these and
// without a phrase, the text stays as it is.
void LocalizedLabel::show(const std::string& translation, const std::vector<std::string>& values) {
    const auto text = sibling<Text>();
    if (!translation.empty()) {
        text->setText(formatPhrase(translation, values));
        if (deltaSize != 0) resize(*text);
    } else if (!FallbackText.empty()) {
        // Written as it stands: placeholders such as {0} are not filled in here.
        text->setText(FallbackText);
    } else if (PhraseName() != Phrase()) {
        text->setText(formatPhrase(tr(PhraseName()), values));
    }
    // The new text has replaced the old one, so the letter case must be applied again, and before
    // the layout is measured.
    if (const auto letterCase = sibling<UppercaseHelper>()) letterCase->updateUI();
    if (object()->getInParents<HorizontalLayout>()) rebuildLayout(object());
}

void LocalizedLabel::resize(Text& text) {
    TextStyle style = text.style();
    // Sizes are worked out from the first one noted, so repeated updates do not add up: 40 with a
    // delta of -4 gives 36 in Russian each time, and 40 again in another language.
    if (!orginalSize_) orginalSize_ = style.size;
    style.size = *orginalSize_ + (VarrelLocalization::CurrentLanguage() == "RU" ? deltaSize : 0);
    text.setStyle(style);
}

void VarrelLocalizedText::UpdateTranslation(const std::string& translation) {
    show(translation, {});
    // Waits because both helpers depend on the size that the layout gives to the new text.
    if (sibling<ExpandableButton>() || sibling<RunningText>()) tween().delay(REFIT_DELAY, [this] { refit(); });
}

void VarrelLocalizedText::refit() {
    if (const auto button = sibling<ExpandableButton>())
        button->startRoutine(button->checkExpanding("UpdateTranslation"));
    // Waits a second time, so the overlap is checked about 0.2 seconds after the text changed,
    // when the button has begun to adapt.
    if (const auto marquee = sibling<RunningText>())
        Tweener(marquee).delay(REFIT_DELAY, [marquee] { marquee->checkOverlap(); });
}

void LocalizedMappingText::updateValues(std::vector<std::string> values) {
    values_ = std::move(values);
    // Refreshes directly, since `setPhraseName` does nothing for an unchanged phrase.
    UpdateLocalization();
}

void LocalizedMappingText::updateAllObjects() {
    for (const auto& text : findComponents<LocalizedMappingText>()) text->UpdateLocalization();
}

}  // namespace vrillo
