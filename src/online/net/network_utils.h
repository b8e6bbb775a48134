#pragma once

#include <string>

/// A reachability test. Both calls block until the request has ended.
namespace vrillo::NetworkUtils {

/// The page's first 80 characters, filled up with zeros; empty on any failure.
std::string GetHtmlFromUri(const std::string& address);
/// The page begins with the marker of a web page, which a captive portal's answer would lack.
bool isHostAvaiable(const std::string& address);

}  // namespace vrillo::NetworkUtils
