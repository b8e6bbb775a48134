#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// Cuts a text to its first characters, and appends nothing.
class TextShrinkDirector : public Component {
public:
    explicit TextShrinkDirector(int characters = 0, Handle<Text> text = {}) : numChars(characters), textObject(text) {}

    /// 0 for no limit.
    int numChars;
    Handle<Text> textObject;

    void shrink() const;
};

}  // namespace vrillo
