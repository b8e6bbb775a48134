/*
 * Passes the social calls on to the SocialLogin held in the app state. The login flag and the
 * player's id come from Prefs instead, so they can be read without asking the provider. Until
 * setSocialLogin replaces it, the provider is the plain base class, whose fetches never call back.
 */
#include "online/client/facebook_helper.h"

#include <utility>

#include "economy/adverts/android_java.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"

namespace vrillo::FacebookHelper {
namespace {

struct Provider {
    std::shared_ptr<SocialLogin> login = std::make_shared<SocialLogin>();
};

SocialLogin& provider() {
    return *state<Provider>().login;
}

}  // namespace

void setSocialLogin(std::shared_ptr<SocialLogin> socialLogin) {
    // The pointer must not be null, because provider() dereferences it unchecked on the next call.
    // The previous provider is released here unless someone else still holds it.
    state<Provider>().login = std::move(socialLogin);
}

void login(const SocialLogin::OnLogin& callback) {
    provider().login(callback);
}

bool isLoggedIn() {
    return Prefs::getInt("prefs_logged_in_fb") == 1;
}

void fetchFBProfile(const SocialLogin::OnProfile& onSuccess, const Action& onError) {
    provider().fetchProfile(onSuccess, onError);
}

std::string getFacebookId() {
    return Prefs::getString(KEY_FACEBOOK_ID);
}

void getFBFriends(const SocialLogin::OnFriends& callback) {
    provider().fetchFriends(callback);
}

void inviteFriends() {
    if (TraceLog::isEditor()) logInfo("click Invite friend in editor");
    provider().inviteFriends();
}

std::vector<std::string> idsOf(const std::vector<FacebookFriend>& friends) {
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    for (const FacebookFriend& person : friends) ids.push_back(person.id);
    return ids;
}

}  // namespace vrillo::FacebookHelper
