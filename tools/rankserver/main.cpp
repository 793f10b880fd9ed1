// The local ranking service for tests and play at home:
//   rankserver [--host 127.0.0.1] [--port 8080] [--db rankings.db] [--path /ranking]
// It answers the game's POST and GET on one path and keeps the best score per name in SQLite.
// It listens on loopback unless told otherwise; it has no logins, so keep it there.
#include <httplib.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/rankserver/RankService.h"
#include "tools/rankserver/RankStore.h"

namespace {

// The values used for flags that are not given; a flag given twice keeps its last value.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "rankings.db";
    std::string path = "/ranking";
};

// The HTTP library turns away a longer body before the handler runs.
constexpr std::size_t kMaxBodyBytes = 4096;

// Returns the exit code for a bad command line, so main can return the call itself; failures after
// the parsing give 1 instead.
int Usage(const std::string& problem) {
    std::cerr << "rankserver: " << problem << "\n"
              << "usage: rankserver [--host ADDRESS] [--port N] [--db FILE] [--path /PATH]\n";
    return 2;
}

// The one place where a service reply becomes an HTTP response, which keeps RankService free of
// the HTTP library.
void Answer(const rankserver::RankService::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Arguments go in pairs: the loop steps to a flag and the inner ++i takes its value. A lone
    // last argument is reported as lacking a value before its name is checked.
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return Usage("missing value after " + std::string(flag));
        }
        const std::string value = argv[++i];
        if (flag == "--host") {
            options.host = value;
        } else if (flag == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            // `end` must reach the terminator, so "80a" is refused; an empty value parses as 0 and
            // fails the range test. The range is tested on the long, before the cast to int.
            if (*end != '\0' || port < 1 || port > 65535) {
                return Usage("bad port " + value);
            }
            options.port = static_cast<int>(port);
        } else if (flag == "--db") {
            options.db = value;
        } else if (flag == "--path") {
            // The value becomes the route to match against request paths, and those begin with a
            // slash.
            if (!value.starts_with('/')) {
                return Usage("the path must start with /");
            }
            options.path = value;
        } else {
            return Usage("unknown option " + std::string(flag) + " " + value);
        }
    }
    try {
        // The order of these three matters: the service refers to the store and the handlers to
        // the service, so the server must be destroyed first and the store last.
        rankserver::RankStore store(options.db);
        rankserver::RankService service(store);
        httplib::Server server;
        server.set_payload_max_length(kMaxBodyBytes);
        server.Post(options.path, [&service](const httplib::Request& request, httplib::Response& response) {
            Answer(service.Post(request.body), response);
        });
        server.Get(options.path, [&service](const httplib::Request&, httplib::Response& response) {
            Answer(service.Get(), response);
        });
        // Binding apart from listening lets a port that is taken end the program with 1 before the
        // "listening" line is printed. That line is flushed, so a script can wait for it.
        if (!server.bind_to_port(options.host, options.port)) {
            std::cerr << "rankserver: cannot listen on " << options.host << ":" << options.port << "\n";
            return 1;
        }
        std::cout << "rankserver: listening on http://" << options.host << ":" << options.port << options.path
                  << std::endl;
        // Blocks here and serves requests until the server stops.
        server.listen_after_bind();
    } catch (const std::exception& error) {
        std::cerr << "rankserver: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
