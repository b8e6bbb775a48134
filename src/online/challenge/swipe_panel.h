#pragma once

#include <string>

#include "core/localisation/phrase.h"
#include "engine/scene/component.h"

namespace vrillo {

struct PointerEvent;

/// A panel that rests at the bottom edge with only its head showing, and is swiped or tapped up.
class SwipePanel : public Component {
public:
    static constexpr float HEAD_HEIGHT = 150;

    bool isShowing = false;

    void animShow() { slide(true); }
    void animHide() { slide(false); }
    virtual void onClickNavButton();

protected:
    explicit SwipePanel(float slideSeconds) : slideSeconds_(slideSeconds) {}

    /// Makes its object the panel, with the button "Head" and the empty "Body" below that.
    void buildFrame(Phrase title);
    /// The panel comes up by this much.
    void setBodyHeight(float height);

    Object head_;
    Object body_;

private:
    void listenToSwipes();
    void slide(bool show);
    void onBeginDrag(const PointerEvent& event);
    void onDrag(const PointerEvent& event);
    void onCancelSwipe();
    float top() const { return object()->anchoredPosition().y; }
    float maxY() const { return HEAD_HEIGHT + body_->height(); }

    float slideSeconds_;
    Object iconDropdown_;
    Tween slide_;
    /// From the pointer that drags it to the panel's top.
    float deltaY_ = 0;
};

}  // namespace vrillo
