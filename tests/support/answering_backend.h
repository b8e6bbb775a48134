#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "online/client/parse_connection.h"

namespace vrillo {

/// A transport that answers as the test tells it to, a frame after the call. A call of a function without an answer is
/// held until it is given one, so that the state in between can be looked at.
class AnsweringBackend : public CloudTransport {
public:
    using Handler = std::function<void(const CloudRequest&, const Response&)>;

    /// Takes the place of the shipped transport, until the game quits.
    static std::shared_ptr<AnsweringBackend> install();

    // Each of these holds for the held calls and all later ones.
    void on(const std::string& cloudFunction, Handler handler);
    /// With exactly this text.
    void reply(const std::string& cloudFunction, std::string body);
    /// With an object whose "result" is this JSON text.
    void result(const std::string& cloudFunction, const std::string& json);
    void fail(const std::string& cloudFunction, std::string errorBody = {});
    void hold(const std::string& cloudFunction) { handlers_.erase(cloudFunction); }

    /// The calls so far, as `name key=text key=#number` or `name {body}`; all, or those of one function.
    std::vector<std::string> calls(const std::string& cloudFunction = {}) const;
    std::vector<CloudRequest> requests;

    void send(CloudRequest request, Response response) override;

private:
    struct Pending {
        CloudRequest request;
        Response response;
    };

    static Routine answerEachFrame(std::shared_ptr<AnsweringBackend> backend);

    std::map<std::string, Handler> handlers_;
    std::vector<Pending> pending_;
};

}  // namespace vrillo
