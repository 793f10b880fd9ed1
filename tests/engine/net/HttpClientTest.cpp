/*
 * Runs the HTTP client against a real server on the loopback interface. A test starts a
 * TestServer, gets a request object from the client and polls the client until the request is
 * done, as a frame loop would; the request then reports Success, ProtocolError or ConnectionError
 * together with its text. Handlers run on the server's threads, so what they share with the test
 * is guarded by a mutex. The last test leaves the polling to a World and awaits the request from a
 * routine.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/World.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A real HTTP server on a free loopback port, serving on its own thread for the test's life.
class TestServer {
public:
    // Takes a finished server object so that a TLS server can stand in for the plain one. The
    // routes are registered before the listening thread starts, so no request can arrive while
    // they are still being added.
    explicit TestServer(std::unique_ptr<httplib::Server> server_ = std::make_unique<httplib::Server>())
        : server(std::move(server_)) {
        // One request per connection, so stopping never waits for an idle keep-alive.
        server->set_keep_alive_max_count(1);
        server->Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("[{\"name\":\"닌자\",\"score\":12}]", "application/json");
        });
        server->Post("/scores", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread while the test thread reads these fields through
            // Received().
            std::lock_guard lock(mutex);
            receivedBody = request.body;
            receivedType = request.get_header_value("Content-Type");
            response.set_content("stored", "text/plain");
        });
        server->Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("database down", "text/plain");
        });
        server->Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        server->Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            // Redirects to itself, so only the client's redirect limit ends the request.
            response.set_redirect("/loop");
        });
        server->Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // Holds the reply for up to 5 seconds, far beyond the 0.2 second timeout used by the
            // test, but wakes as soon as the destructor sets stopping. Without that, every test
            // using this route would take the full time to shut down.
            wake.wait_for(lock, std::chrono::seconds(5), [this] { return stopping; });
            response.set_content("late", "text/plain");
        });
        // Binding first lets the system choose a free port and makes it known before the thread
        // starts, so port can be read without the lock.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        // A stop() issued before the listening loop runs could be lost, and the join in the
        // destructor would then wait forever.
        while (!server->is_running()) {
            std::this_thread::yield();
        }
    }

    // The order matters: the flag is set under the lock and the waiting handlers are woken, then
    // the server is stopped, and the thread is joined last, before the members it uses are
    // destroyed.
    ~TestServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        server->stop();
        thread.join();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

    // Returns copies made under the lock, so the caller can compare them without holding it.
    std::pair<std::string, std::string> Received() {
        std::lock_guard lock(mutex);
        return {receivedBody, receivedType};
    }

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    // Started in the constructor body, when the members below already exist, and joined in the
    // destructor before any member goes away.
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by mutex and set once; it is the condition that the /slow handler waits for.
    bool stopping = false;
    std::string receivedBody;
    std::string receivedType;
};

// Polls as the frame loop would, until the request is done; returns the longest single poll.
Clock::duration PollUntilDone(HttpClient& client, const HttpRequest& request) {
    Clock::duration longest{};
    // A request that never finishes ends the loop after 10 seconds, so the checks that follow fail
    // instead of the test run hanging.
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && Clock::now() < giveUp) {
        const auto start = Clock::now();
        client.Poll();
        // Times the Poll call alone, without the yield, because a slow thread switch says nothing
        // about whether Poll blocks.
        longest = std::max(longest, Clock::now() - start);
        std::this_thread::yield();
    }
    return longest;
}

// Finds a port on which nothing listens: the system assigns one, its number is read back, and the
// socket is closed again, so a connection to it is refused.
int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-filled, so the port is 0, which asks bind for any free port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(HttpClientTest, GetReturnsTheResponseText) {
    TestServer server;
    HttpClient client;

    const auto request = client.Get(server.Url("/hello"));
    // Even on the fast loopback interface a request must not count as done before the client has
    // been polled.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::InProgress);
    PollUntilDone(client, *request);

    EXPECT_EQ(request->Result(), HttpResult::Success);
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->ResponseText(), "[{\"name\":\"닌자\",\"score\":12}]");
    EXPECT_EQ(request->Error(), "");
}

TEST(HttpClientTest, PostSendsTheBodyByteForByteWithItsContentType) {
    TestServer server;
    HttpClient client;
    // Multi-byte characters and a long tail of spaces would reveal any re-encoding, trimming or
    // truncation on the way.
    const std::string body = "{\"name\":\"닌자\",\"score\":12}" + std::string(2000, ' ');

    const auto request = client.Post(server.Url("/scores"), body, {{"Content-Type", "application/json"}});
    PollUntilDone(client, *request);

    EXPECT_EQ(request->Result(), HttpResult::Success);
    EXPECT_EQ(request->ResponseText(), "stored");
    EXPECT_EQ(server.Received(), std::make_pair(body, std::string("application/json")));
}

TEST(HttpClientTest, AnErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    TestServer server;
    HttpClient client;

    const auto request = client.Get(server.Url("/broken"));
    PollUntilDone(client, *request);

    // The server did answer, so this is not a connection error: status and body stay readable, and
    // Error() carries the status line.
    EXPECT_EQ(request->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Error(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(request->ResponseText(), "database down");
}

TEST(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
    TestServer server;
    // /moved needs a single redirect and stays within the limit of 3, while /loop uses up any
    // limit.
    HttpClient client(HttpSettings{.maxRedirects = 3});

    const auto moved = client.Get(server.Url("/moved"));
    const auto loop = client.Get(server.Url("/loop"));
    PollUntilDone(client, *moved);
    // Both requests belong to the same client, so the polls above may already have finished this
    // one; the call then returns at once.
    PollUntilDone(client, *loop);

    EXPECT_EQ(moved->Result(), HttpResult::Success);
    EXPECT_EQ(moved->Status(), 200);
    EXPECT_EQ(moved->ResponseText(), "[{\"name\":\"닌자\",\"score\":12}]");
    EXPECT_EQ(loop->Result(), HttpResult::ConnectionError);
    // Looks for one word only, so the test does not depend on the full wording of the message.
    EXPECT_NE(loop->Error().find("redirect"), std::string::npos) << loop->Error();
}

TEST(HttpClientTest, ARefusedConnectionIsAConnectionError) {
    HttpClient client;

    const auto request = client.Get("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/");
    PollUntilDone(client, *request);

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // No response arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    HttpClient client;

    // If the client honoured the file scheme, this would return the content of a local file as if
    // it were a response.
    const auto request = client.Get("file:///etc/hostname");
    PollUntilDone(client, *request);

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->ResponseText(), "");
}

TEST(HttpClientTest, ASlowServerHitsTheTotalTimeoutWhilePollsNeverBlock) {
    TestServer server;
    HttpClient client(HttpSettings{.connectTimeout = 0.2, .totalTimeout = 0.2});

    const auto start = Clock::now();
    const auto request = client.Get(server.Url("/slow"));
    const auto longestPoll = PollUntilDone(client, *request);
    const auto elapsed = Clock::now() - start;

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    // The lower bound sits slightly under 200 ms to allow for timer rounding. The upper bound is
    // far below the handler's 5 seconds, which shows that the timeout ended the request and not
    // the reply.
    EXPECT_GE(elapsed, std::chrono::milliseconds(190));
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
    // A Poll that waited for the server would take close to the whole 200 ms.
    EXPECT_LT(longestPoll, std::chrono::milliseconds(50));
}

// A server whose certificate no authority signed: the client must refuse it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from now for 3600 seconds, so the dates give the client no reason to refuse.
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    // The common name is the address that Url() puts into every request.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, and the certificate is signed with its own key, which makes
    // it self-signed. The signature covers the fields set above, so signing has to come last.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    // The server's TLS context holds its own references to the certificate and the key, so the
    // local ones are released only after the server has been built.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

TEST(HttpClientTest, AnUntrustedCertificateIsAConnectionError) {
    TestServer server(SelfSignedServer());
    HttpClient client;

    const auto request = client.Get(server.Url("/hello", "https"));
    PollUntilDone(client, *request);

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    // The server does have a /hello route, so any text here would mean that the exchange went on
    // despite the certificate.
    EXPECT_EQ(request->ResponseText(), "");
}

TEST(HttpClientTest, DestroyingTheClientAbortsWhatIsStillRunning) {
    TestServer server;
    auto client = std::make_unique<HttpClient>();
    const auto request = client->Get(server.Url("/slow"));
    // Gives the request a chance to get under way, so that the client is destroyed in the middle
    // of it.
    client->Poll();

    // The request object outlives its client. It has to be finished with an error here, or anyone
    // still holding it would see InProgress forever.
    client.reset();

    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
}

// A routine that fetches a URL the way the game's ranking page does.
class Fetcher : public Component {
public:
    explicit Fetcher(std::string url_) : url(std::move(url_)) {}
    void OnFirstFrame() override { StartRoutine(Fetch()); }
    Routine Fetch() {
        // The request is kept in the routine's own frame, so it stays alive across the wait below.
        const auto request = GetWorld().GetSystem<HttpClient>()->Get(url);
        // Suspends only this routine; the world goes on running frames until the request is
        // complete.
        co_await request->Completion();
        text = request->ResponseText();
        // Set last on purpose: the test stops as soon as resultName is no longer empty, and text
        // has to be filled by then.
        resultName = HttpResultName(request->Result());
    }

    std::string url;
    std::string text;
    std::string resultName;
};

TEST(HttpClientTest, ARoutineAwaitsTheRequestWhileFramesRunOn) {
    TestServer server;
    World world;
    // As a system of the world the client needs no manual polling, unlike in the tests above.
    world.AddSystem<HttpClient>();
    Fetcher* fetcher = world.CreateObject("ranking").AddComponent<Fetcher>(server.Url("/hello"));
    long framesWaited = 0;

    const bool done = world.RunUntil([&] {
        ++framesWaited;
        return !fetcher->resultName.empty();
    });

    EXPECT_TRUE(done);
    // Counts how often the condition was checked. More than two checks show that frames went by
    // during the wait, which a blocking fetch would have prevented.
    EXPECT_GT(framesWaited, 2);
    EXPECT_EQ(fetcher->resultName, "Success");
    EXPECT_EQ(fetcher->text, "[{\"name\":\"닌자\",\"score\":12}]");
}

}  // namespace
}  // namespace engine
