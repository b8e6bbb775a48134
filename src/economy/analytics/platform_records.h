#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Records and hooks for a phone's purchases, avatars, reviews and notifications. The game has none of these.

namespace vrillo {

class User;

struct NonComsumableProduct {
    std::string productId;
    std::string title;
    std::string description;
    std::string localizedPrice;
};

struct ListNonConsumableProducts {
    std::vector<NonComsumableProduct> products;
};

struct AvatarUIData {
    static std::optional<AvatarUIData> fromUser(const User& /*user*/) { return std::nullopt; }

    std::string url;
    std::string folder;
    std::string filename;
    std::string alternativeImagePath;
    bool fromGoogle = false;
};

struct NativeReviewRequest {
    static void RequestReview() {}
};

class NotificationHelper : public Component {};

class MyAppStart : public Component {
public:
    static constexpr const char* uniqueUserId = "sample-user";
};

}  // namespace vrillo
