/*
 * Sends calls by method name to the phone side through one private function, which logs first,
 * stops there on a development host and otherwise forwards to Platform. The public forms differ in
 * how many text arguments they pack and in whether they want an answer. Those that do go through
 * query, which checks the type of the answer before using it.
 */
#include "economy/adverts/android_java.h"

#include <initializer_list>
#include <utility>

#include "core/util/device.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/platform/platform.h"

namespace vrillo {
namespace {

// The flag starts as Device reports it, and isEditor() hands out a reference, so an assignment
// through it changes how later calls behave.
struct HostKind {
    bool isEditor = Device::isEditor();
};

CallResult call(std::string_view method, std::initializer_list<std::string> arguments, std::string_view logText) {
    writeLog(LogLevel::Info, logText);
    // The log line is already written here, so a development host still shows which calls would
    // have been made.
    if (TraceLog::isEditor()) return {};
    if (!Platform::connected()) logError("Activity currentActivity not Exists!!");
    return Platform::call(method, arguments);
}

template <class T>
T query(std::string_view method, std::string_view logText, T fallback) {
    const CallResult result = call(method, {}, logText);
    // The type of the fallback decides which answer counts: with a bool fallback, a text answer is
    // dropped and the fallback returned.
    return std::holds_alternative<T>(result) ? std::get<T>(result) : fallback;
}

}  // namespace

bool& TraceLog::isEditor() {
    return state<HostKind>().isEditor;
}

void TraceLog::Log(std::string_view message) {
    if (isEditor()) writeLog(LogLevel::Info, message);
}

void AndroidJava::AndroidJavascript(std::string_view method, std::string_view logText) {
    call(method, {}, logText);
}

void AndroidJava::AndroidJavascriptTwo(std::string_view method, std::string argument, std::string_view logText) {
    call(method, {std::move(argument)}, logText);
}

void AndroidJava::AndroidJavascriptThree(std::string_view method, std::string first, std::string second,
                                         std::string_view logText) {
    call(method, {std::move(first), std::move(second)}, logText);
}

bool AndroidJava::AndroidJavascriptValue(std::string_view method, std::string_view logText, bool fallback) {
    return query(method, logText, fallback);
}

std::string AndroidJava::AndroidJavascriptValue(std::string_view method, std::string_view logText,
                                                std::string fallback) {
    return query(method, logText, std::move(fallback));
}

}  // namespace vrillo
