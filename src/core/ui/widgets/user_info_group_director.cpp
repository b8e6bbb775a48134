/*
 * Shows a user's name through a shrinker that is added at the first call and reused.
 */
#include "core/ui/widgets/user_info_group_director.h"

#include "core/profile/user.h"
#include "engine/ui/text.h"

namespace vrillo {

void UserInfoGroupDirector::setUser(const User& user) {
    if (!displayNameDirector_) displayNameDirector_ = object()->add<TextShrinkDirector>(characters_, sibling<Text>());
    // The full name goes in first, as `shrink` cuts whatever the text holds.
    displayNameDirector_->textObject->setText(user.displayName);
    displayNameDirector_->shrink();
}

}  // namespace vrillo
