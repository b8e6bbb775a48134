#pragma once

#include "core/ui/widgets/text_shrink_director.h"
#include "engine/scene/component.h"

namespace vrillo {

class User;

/// Shows a player's name in the `Text` of its object, cut to a number of characters.
class UserInfoGroupDirector : public Component {
public:
    explicit UserInfoGroupDirector(int characters = 20) : characters_(characters) {}

    void setUser(const User& user);

private:
    int characters_;
    Handle<TextShrinkDirector> displayNameDirector_;
};

}  // namespace vrillo
