/*
 * Gives the ranking tests local HTTP endpoints on loopback ports picked by the system, so that
 * parallel runs do not collide. One class answers properly and records what it was asked, the
 * other breaks connections below the HTTP level. Each runs its accept loop on its own thread from
 * constructor to destructor, and Url() is usable as soon as the constructor returns. In the
 * recording class a mutex covers all that the handlers share with the test; in the other an atomic
 * flag ends the loop and the join comes before cleanup.
 */
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/rankserver/RankServerProcess.h"

/// A ranking service stand-in in the test's process: it answers GETs with `listText` (and
/// `getStatus`) and POSTs with "ok", and remembers every request in the order it came.
class RecordingServer {
public:
    struct Request {
        std::string method;
        std::string contentType;
        std::string body;
        std::string query;
    };

    RecordingServer() {
        // One request per connection, so stopping never waits for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        // Holding the lock for the whole handler keeps status and text from one Answer call
        // together in a response.
        server.Get("/ranking", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            Remember(request);
            response.status = getStatus;
            response.set_content(listText, "application/json");
        });
        server.Post("/ranking", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            Remember(request);
            response.set_content("ok", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known here and only the listening
        // happens in the background.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the loop runs; a test may send its first request, or destroy the server,
        // straight after construction.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~RecordingServer() {
        server.stop();
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ranking"; }
    void Answer(std::string text, int status = 200) {
        std::lock_guard lock(mutex);
        listText = std::move(text);
        getStatus = status;
    }
    // Returns a copy, so the test can inspect it unlocked while further requests are appended.
    std::vector<Request> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }

private:
    // The caller must hold the mutex. Parameters come sorted by key, so "?b=2&a=1" is kept as
    // "a=1;b=2;".
    void Remember(const httplib::Request& request) {
        std::string query;
        for (const auto& [key, value] : request.params) {
            query += key + "=" + value + ";";
        }
        requests.push_back({request.method, request.get_header_value("Content-Type"), request.body, query});
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string listText = "[]";
    int getStatus = 200;
    std::vector<Request> requests;
};

/// A listener that misbehaves at the socket: it resets every connection once the request has
/// arrived, or accepts and never answers (until it is destroyed).
class FaultServer {
public:
    enum class Mode { Reset, Stall };

    explicit FaultServer(Mode mode) : mode(mode) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = RankServerProcess::Loopback(0);
        socklen_t length = sizeof address;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 8);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~FaultServer() {
        // The loop wakes from its poll at least every 20 ms to see this flag, though a connection
        // being reset may first wait up to 2 s for its request. The stalled sockets are touched
        // only after the join, which is why they need no lock.
        stopping = true;
        thread.join();
        for (const int held : stalled) {
            ::close(held);
        }
        ::close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ranking"; }

private:
    void Serve() {
        while (!stopping) {
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            if (mode == Mode::Stall) {
                // Kept open and unanswered, so the client gets neither data nor an end of stream
                // and has to rely on its own timeout.
                stalled.push_back(connection);
                continue;
            }
            char request[4096];
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 2000) > 0) {
                static_cast<void>(::read(connection, request, sizeof request));
            }
            const linger abort{1, 0};  // closing with a zero linger sends a reset
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            ::close(connection);
        }
    }

    Mode mode;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::vector<int> stalled;
    std::thread thread;
};
