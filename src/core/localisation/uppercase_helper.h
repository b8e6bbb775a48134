#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vrillo {

/// Sets the letter case of the `Text` of its object.
class UppercaseHelper : public Component {
public:
    enum class Method {
        /// All in lower case.
        None,
        FirstLetter,
        /// The first letter of each word.
        FirstLetterFull,
        All
    };

    explicit UppercaseHelper(Method method = Method::All) : method(method) {}

    Method method;

    /// By the rules of the current culture.
    static std::string convert(std::string_view text, Method method);

    void updateUI();
    static void updateAllObjects();

    void onStart() override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<UppercaseHelper>(*this); }

private:
    Routine updateNextFrame();
};

}  // namespace vrillo
