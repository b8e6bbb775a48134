#pragma once

#include <string>
#include <string_view>

namespace vrillo {

namespace TraceLog {

/// Whether the game runs on a development host, which makes no calls to the phone side. The desktop is a device.
bool& isEditor();
/// Logs only on a development host.
void Log(std::string_view message);

}  // namespace TraceLog

/// Calls to the phone side by method name. Each first logs its text. A query that cannot be made gives its default.
namespace AndroidJava {

void AndroidJavascript(std::string_view method, std::string_view logText);
void AndroidJavascriptTwo(std::string_view method, std::string argument, std::string_view logText);
void AndroidJavascriptThree(std::string_view method, std::string first, std::string second, std::string_view logText);
bool AndroidJavascriptValue(std::string_view method, std::string_view logText, bool fallback);
std::string AndroidJavascriptValue(std::string_view method, std::string_view logText, std::string fallback);
/// A text literal would otherwise choose the true/false form.
void AndroidJavascriptValue(std::string_view method, std::string_view logText, const char* fallback) = delete;

}  // namespace AndroidJava

}  // namespace vrillo
