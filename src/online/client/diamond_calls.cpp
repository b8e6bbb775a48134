/*
 * Sends diamond changes to the backend and takes over the balance it answers with. Changes that
 * fail to get through collect in Remainder, which is stored in the preferences and added to the
 * next call. The backend's balance wins over the local one, both on success and when it refuses
 * for lack of diamonds.
 */
#include <utility>

#include "core/profile/user.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"
#include "online/client/call_records.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/client/sending_queue.h"

namespace vrillo::ParseClient {
namespace {

constexpr const char* KEY_UNSENT_DIAMONDS = "KSBN_update_diamond";

/// The balance changes that the backend has not accepted yet.
struct Remainder {
    int unupdatedDiamonds = Prefs::getInt(KEY_UNSENT_DIAMONDS);

    void store() const {
        Prefs::setInt(KEY_UNSENT_DIAMONDS, unupdatedDiamonds);
        Prefs::save();
    }
};

void onAccepted(const std::string& reply) {
    const std::optional<int> balance = Parse::readResult<Balance>(reply).value_or(Balance{}).diamonds;
    // Without a balance in the reply the local one is left alone.
    if (!balance) return;
    logInfo("updateUserDiamond: diamond from server = {}", *balance);
    if (*balance != User::main().diamonds()) User::main().setDiamonds(*balance);
    state<Remainder>().store();
}

void onRefused(int sent, const std::string& reason, const std::string& body) {
    const auto refusal = Parse::read<DiamondResponseError>(body);
    if (!refusal) {
        logError("reason = {}, error = {}", reason, body);
        // A body that is no readable refusal, such as after a lost connection, puts the amount
        // back for the next call.
        state<Remainder>().unupdatedDiamonds += sent;
        state<Remainder>().store();
    } else if (refusal->code == DiamondResponseError::CODE_NOT_ENOUGH_DIAMOND && refusal->error.current) {
        logInfo("message = {}, diamondsFromServer = {}", refusal->error.message, *refusal->error.current);
        User::main().setDiamonds(*refusal->error.current);
    }
}

}  // namespace

void updateUserDiamond(int amount) {
    if (!User::isSignedIn()) return;
    // With -20 unsent, a change of 50 sends 30. The remainder is set to zero at once, so a second
    // call before the reply does not send it again.
    const int sent = amount + std::exchange(state<Remainder>().unupdatedDiamonds, 0);
    ParseConnection::sendRequest("updateUserDiamond", {uidField(), {"amount", sent}})
        .OnSuccess(onAccepted)
        .OnError([sent](const std::string& reason, const std::string& body) { onRefused(sent, reason, body); });
}

}  // namespace vrillo::ParseClient
