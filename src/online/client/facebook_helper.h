#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace vrillo {

struct FacebookUser {
    std::string email;
    std::string name;
    std::string id;
};

struct FacebookFriend {
    std::string id;
    std::string name;
};

struct FacebookFriendResponse {
    std::vector<FacebookFriend> data;
};

/// Where a social login plugs in. The game ships with this one, which refuses a login and never answers otherwise.
class SocialLogin {
public:
    using OnLogin = std::function<void(bool success)>;
    using OnProfile = std::function<void(const FacebookUser&)>;
    using OnFriends = std::function<void(const std::vector<FacebookFriend>&)>;

    virtual ~SocialLogin() = default;

    virtual void login(const OnLogin& callback) { callback(false); }
    virtual void fetchProfile(const OnProfile& /*onSuccess*/, const Action& /*onError*/) {}
    virtual void fetchFriends(const OnFriends& /*callback*/) {}
    virtual void inviteFriends() {}
};

namespace FacebookHelper {

inline constexpr const char* KEY_FACEBOOK_ID = "user_facebook_id";

void setSocialLogin(std::shared_ptr<SocialLogin> socialLogin);

void login(const SocialLogin::OnLogin& callback);
bool isLoggedIn();
void fetchFBProfile(const SocialLogin::OnProfile& onSuccess, const Action& onError);
/// Empty when there is none.
std::string getFacebookId();
void getFBFriends(const SocialLogin::OnFriends& callback);
void inviteFriends();

std::vector<std::string> idsOf(const std::vector<FacebookFriend>& friends);

}  // namespace FacebookHelper

}  // namespace vrillo
