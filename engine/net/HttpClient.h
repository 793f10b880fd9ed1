#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/net/HttpRequest.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Limits every request of a client obeys.
struct HttpSettings {
    /// Seconds to wait for the connection (TLS included); at least 1 ms is always applied.
    double connectTimeout = 10.0;
    /// Seconds for the whole request, response included; at least 1 ms is always applied.
    double totalTimeout = 30.0;
    /// Redirects followed; one more fails the request as a connection error.
    int maxRedirects = 5;
};

/// HTTP and HTTPS requests that never block the frame: starting one returns at once, and each
/// `Poll` moves every transfer on as far as it can without waiting. TLS certificates and host
/// names are always verified; only http and https are spoken, redirects included.
/// As an engine system it polls at the end of every frame:
/// `world.AddSystem<HttpClient>()`, then `GetWorld().GetSystem<HttpClient>()->Get(url)`.
class HttpClient : public EngineSystem {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit HttpClient(HttpSettings settings = {});
    /// Requests still running end as connection errors ("Request aborted").
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string_view url, const Headers& headers = {});
    /// Sends `body` byte for byte; give its type in `headers` ("Content-Type").
    std::shared_ptr<HttpRequest> Post(std::string_view url, std::string_view body, const Headers& headers = {});

    /// Moves every transfer on without blocking; finished requests get their result here.
    void Poll();

    void EndFrame() override { Poll(); }

private:
    struct Transfer;

    std::shared_ptr<HttpRequest> Start(std::string_view url, const std::string_view* body, const Headers& headers);
    void Finish(void* easy, int code);

    HttpSettings settings;
    void* multi;
    std::map<void*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
