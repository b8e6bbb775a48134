#pragma once

#include "engine/ui/button.h"

namespace vrillo {

/// A button that flips between on and off.
class Toggle : public Button {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    /// Each is optional, and active only in its state.
    Object shownWhenOn;
    Object shownWhenOff;
    Signal<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setOn(bool on, Notify notify = Notify::Yes);

    void onCreate() override { show(); }

protected:
    void onClicked() override { setOn(!on_); }

private:
    void show() const;

    bool on_;
};

}  // namespace vrillo
