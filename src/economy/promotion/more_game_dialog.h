#pragma once

#include <filesystem>
#include <string>

#include "core/dialogs/back_press_handler.h"
#include "engine/base/files.h"

namespace vrillo {

class Button;
class Image;

/// One promoted app in the more-games panel.
class ItemNoreDialog : public Component {
public:
    /// Hidden until its picture has loaded.
    Handle<Image> imgBackground;
    Handle<Button> btnClickAds;
    std::string comApk;

    /// A picture that cannot be loaded is not reported. Later calls change only the package id.
    void Init(std::string packageId, std::string pictureAddress);
    void OnClickAds() const;

private:
    Routine loadPicture(std::string address);

    bool isInit_ = false;
};

/// The panel that lists the promoted apps of the built-in configuration.
class MoreGameDialog : public Component, public BackPressListener {
public:
    /// Active while the panel is seen.
    Object backdrop;
    Object panel;
    /// The parent of the rows.
    Object content;
    std::filesystem::path pictureFolder = builtinDir() / "files";

    static bool hasPromotedApps();
    void Show();
    void Hide();
    static void OnClick(const std::string& comApk);

    bool onBackPress() override;

private:
    void buildRows();

    bool isInit_ = false;
};

Handle<ItemNoreDialog> addPromotedAppRow(Object content);

/// Adds the button "MoreGames", and its panel to the same scene; nothing when no app is promoted.
Handle<MoreGameDialog> addMoreGames(Object parent, const Placement& place);

}  // namespace vrillo
