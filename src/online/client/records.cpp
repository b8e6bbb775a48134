/*
 * Copies account data between the backend's record and the local User. Only castToMainUser changes
 * the player and saves; the other conversions return a partial copy and store nothing.
 */
#include "online/client/records.h"

#include "core/profile/user.h"
#include "gameplay/ball/ball_helper.h"
#include "music/files/song_helper.h"

namespace vrillo::Parse {

void ParseUser::castToMainUser() const {
    User& user = User::main();
    user.id = objectId;
    user.displayName = displayName;
    user.providerId = providerId;
    user.providerUid = providerUid;
    user.email = email;
    user.isAdmin = isAdmin;
    BallHelper::setActiveInLocal(purchasedBalls);
    SongHelper::unlockAdSongsInLocal(unlockedSongs);
    user.country = country;
    user.setDiamonds(diamonds);
    user.facebookId = facebookId;
    // Comes last, so that the save covers the fields set above.
    user.saveUserData();
}

// Fills only the identity fields and leaves the rest at User's defaults.
User ParseUser::castToUser() const {
    User user;
    user.id = objectId;
    user.displayName = displayName;
    user.providerId = providerId;
    user.providerUid = providerUid;
    return user;
}

ParseUser ParseUser::fromMainUser() {
    const User& user = User::main();
    ParseUser record;
    record.objectId = user.id;
    record.displayName = user.displayName;
    record.providerId = user.providerId;
    record.providerUid = user.providerUid;
    record.country = user.country;
    return record;
}

bool ParseUser::isMainUser() const {
    // Without the first test, a record with no id would match a player who has none either.
    return !objectId.empty() && objectId == User::main().id;
}

}  // namespace vrillo::Parse
