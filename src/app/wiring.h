#pragma once

namespace vrillo {

class Host;
struct LaunchOptions;

// Each layer's scenes, resources and upward connections. They run in this order, before any object exists.
void wireCore();
void wireMusic();
void wireGameplay();
void wireEconomy();
void wireOnline();
void wireScreens();
void wireDevtools();
void wirePhoneSide(Host& host);

/// Makes the objects that live from start to end.
void startCore(const LaunchOptions& options);
void startOnline();
void startDevtools();
/// Loads at once what the start-up scene would: profile, settings, catalogue, language.
void loadLocalData();

}  // namespace vrillo
