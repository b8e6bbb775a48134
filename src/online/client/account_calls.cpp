/*
 * Signs a player up with the backend and keeps the account's details there up to date. signup()
 * completes the parameters and sends them; PendingSignup then takes the reply to an error, a new
 * account or an existing one, asking the player first if local progress would be lost. A new
 * account receives the local data, while an existing one replaces it. The later updates go through
 * the sending queue, and listeners hear of a login only after the main user has been filled in.
 */
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/dialogs/dialog_util.h"
#include "core/profile/user.h"
#include "core/settings/builtin_settings.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "online/client/auth_listener.h"
#include "online/client/call_records.h"
#include "online/client/facebook_helper.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/client/sending_queue.h"
#include "online/net/region_helper.h"

namespace vrillo::ParseClient {
namespace {

using ParseConnection::sendRequest;

constexpr const char* KEY_LAST_COUNTRY = "last_updated_country_code";

// emplace() leaves an existing key alone and reports it, so a caller's own "username" or
// "diamonds" raises an exception instead of silently winning over the computed value.
void addParam(UserParams& params, const std::string& key, std::string value) {
    if (!params.emplace(key, std::move(value)).second) throw std::invalid_argument("signup sets this itself: " + key);
}

void addAccountParams(UserParams& params) {
    // The email identifies the account if there is one, otherwise the provider pair does: "p" and
    // "42" give "p42". Username and password both derive from this, so changing how it is built
    // would make returning players look like new ones.
    const std::string identity =
        params.contains("email") ? params["email"] : params["providerId"] + params["providerUid"];
    addParam(params, "username", Utils::Md5Sum("ostrel_u_" + identity));
    addParam(params, "password", Utils::Md5Sum(builtinSettings().passwordPrefix + identity));
    addParam(params, "diamonds", std::to_string(User::main().diamonds()));
    if (const std::string country = RegionHelper::getCountryCode(); !country.empty())
        addParam(params, "country", country);
}

/// A sign-up that has been sent, and the roads that its reply can take.
struct PendingSignup {
    // Includes what addAccountParams() added; loadAccount() passes the whole set on to
    // updateUserInfo().
    UserParams params;
    Callback callback;

    // For an existing account with local data the callback runs twice: at once with
    // CODE_USER_EXISTED, then with the player's decision. Callers must not take the first code as
    // the end of the sign-up.
    void onReply(const std::string& reply) const {
        const auto result = Parse::readResult<Signup>(reply);
        if (!result || result->user.objectId.empty()) return callback(CODE_PARSE_CLOUD_ERROR);
        if (result->code != CODE_USER_EXISTED) return createAccount(result->user);

        logInfo("signup: username existed: ");
        // There is nothing to lose on this device, so the account is loaded without asking.
        if (!hasLocalData()) return loadAccount(result->user, CODE_PARSE_CLOUD_SUCCESS);
        callback(CODE_USER_EXISTED);
        askToReplaceLocalData(result->user);
    }

    // The closure holds copies of the sign-up and the account, because the player may answer long
    // after the reply handler has returned. The flag is shared through a pointer since each of the
    // three handlers has its own copy of the closure.
    void askToReplaceLocalData(const Parse::ParseUser& account) const {
        // The back key closes the box without a button, which counts as "No".
        const auto decide = [signup = *this, account, decided = std::make_shared<bool>(false)](bool accepted) {
            // Only the first answer counts: a dismissal that follows a press of "Yes" must not
            // report a denial as well.
            if (std::exchange(*decided, true)) return;
            if (accepted) return signup.loadAccount(account, CODE_ACCEPTED_LOGIN);
            signup.callback(CODE_DENIED_LOGIN);
        };
        DialogUtil::showDialog2Buttons(
            "Warning",
            "This account already exists, your local data will be replaced by account data. Do you want to continue?",
            "No", "Yes")
            .setOnButton1Click([decide] { decide(false); })
            .setOnButton2Click([decide] { decide(true); })
            .setOnDismissed([decide] { decide(false); });
    }

    // The main user is replaced first, because the calls after it work on that user;
    // updateUserInfo() reads its id when its request is built.
    void loadAccount(const Parse::ParseUser& account, int code) const {
        account.castToMainUser();
        updateUserRecordsFromServerToLocal();
        callback(code);
        AuthListener::notifyOnLoggedIn();
        updateUserInfo(params);
    }

    // Local progress is kept and sent up, the opposite of loadAccount(). The main user gets its
    // new id and is saved before the uploads begin. The at() calls rely on signup() having checked
    // these three keys.
    void createAccount(const Parse::ParseUser& account) const {
        logInfo("signup: new user: ");
        User& user = User::main();
        user.id = account.objectId;
        user.displayName = params.at("displayName");
        user.providerId = params.at("providerId");
        user.providerUid = params.at("providerUid");
        if (params.contains("email")) user.email = params.at("email");
        user.saveUserData();

        updateUserRecordsFromLocalToServer();
        updatePurchasedBallsFromLocalToServer();
        updateAchievementsFromLocalToServer();
        updateUnlockedSongsFromLocalToServer();
        callback(CODE_PARSE_FIRST_LOGIN);
        AuthListener::notifyOnLoggedIn();
    }
};

}  // namespace

void signup(UserParams userParams, Callback callback) {
    // A missing key ends the call with a log line: no request is sent and the callback does not
    // run.
    for (const char* key : {"providerId", "providerUid", "displayName"}) {
        if (!userParams.contains(key)) return logError("signup pamams missing: requires {}", key);
    }
    addAccountParams(userParams);
    logInfo("begin signup: username = {}", userParams["username"]);

    std::vector<CloudField> fields;
    // The fields are copied out before the next line moves the map away.
    for (const auto& [key, value] : userParams) fields.push_back({key, value});
    const PendingSignup pending{std::move(userParams), std::move(callback)};
    sendRequest("signup", std::move(fields))
        .OnSuccess([pending](const std::string& reply) { pending.onReply(reply); })
        .OnError([pending](const std::string& reason, const std::string& error) {
            logInfo("signup: reason = {}, error = {}", reason, error);
            pending.callback(CODE_PARSE_CLOUD_ERROR);
        });
}

void updateUserInfo(UserParams userParams) {
    // The parameters are fixed now, but the user id is read when the queue runs this function.
    enqueue([params = std::move(userParams)] {
        const UserInfoRequest request{User::main().id, params};
        return ParseConnection::sendRequestWithUploadHandler("updateUserInfo", Parse::write(request));
    });
}

void checkToUpdateCountryCode() {
    const std::string country = RegionHelper::getCountryCode();
    if (!User::isSignedIn() || country.empty() || country == Prefs::getString(KEY_LAST_COUNTRY)) return;
    enqueue(
        [country] {
            return sendRequest("updateUserCountry", {uidField(), {"country", country}});
        },
        [country](const std::string& /*reply*/) {
            // Stored only once the backend has replied, so after a failed request the next check
            // sends the country again.
            Prefs::setString(KEY_LAST_COUNTRY, country);
            Prefs::save();
        });
}

void checkToUpdateFacebookId() {
    const User& user = User::main();
    if (!user.isFacebookUser() || !user.facebookId.empty()) return;
    updateUserFacebookId(user.providerUid, [] { User::main().facebookId = FacebookHelper::getFacebookId(); });
}

// The callback runs after a success and after a failure alike, but not when nobody is signed in.
void updateUserFacebookId(const std::string& facebookId, const Action& callback) {
    if (!User::isSignedIn()) return;
    enqueue(
        [facebookId] {
            return sendRequest("updateUserFacebookId", {uidField(), {"facebookId", facebookId}});
        },
        [facebookId, callback](const std::string& /*reply*/) {
            logInfo("update user facebookId success: {}", facebookId);
            // In the profile as well, whose next save would otherwise put the old id back.
            User::main().facebookId = facebookId;
            Prefs::setString(FacebookHelper::KEY_FACEBOOK_ID, facebookId);
            Prefs::save();
            callback();
        },
        [callback](const std::string& /*reason*/, const std::string& /*error*/) { callback(); });
}

// Diamonds or stars count as progress worth asking about before an account replaces them.
bool hasLocalData() {
    return User::main().diamonds() > 0 || User::main().stars() > 0;
}

}  // namespace vrillo::ParseClient
