/*
 * Runs the server binary as a child process and ties its life to a C++ object. A port is chosen
 * first and passed on the command line; the constructor then tries to connect until it succeeds,
 * the child ends or ten seconds pass. The child's pid links the steps: the spawn fills it in, the
 * wait watches it and the destructor signals it. Objects cannot be copied, because two owners
 * would signal and reap the same child.
 */
#pragma once

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/io/TempFolder.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the child the
// test's own environment.
extern char** environ;

/// The local ranking service as its own process on a free loopback port, with its database in
/// a folder of its own (or one given, to see what a restart keeps). Ready once constructed:
/// the constructor polls a connect until the server accepts. Stopped with the object.
class RankServerProcess {
public:
    explicit RankServerProcess(std::filesystem::path database = {}) : port(FreePort()) {
        if (database.empty()) {
            database = folder.Path() / "rankings.db";
        }
        const std::string binary = std::string(SLASHFALL_BINARY_DIR) + "/tools/rankserver/rankserver";
        std::vector<std::string> args = {binary, "--port", std::to_string(port), "--db", database.string()};
        // argv points into the strings of args, so args must be complete before this and stay
        // unchanged until the spawn; growing it could move the strings. The list has to end with a
        // null pointer.
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output is discarded, while standard error still reaches the test's output.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns an error number directly instead of setting errno. A child that
        // fails before running the program may instead exit with 127, which the wait below
        // notices.
        const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            throw std::runtime_error("cannot start " + binary);
        }
        WaitUntilAccepting();
    }
    // Waiting after the signal reaps the child and makes sure it has ended before the object is
    // gone, so a second server can then open the same database.
    ~RankServerProcess() {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    RankServerProcess(const RankServerProcess&) = delete;
    RankServerProcess& operator=(const RankServerProcess&) = delete;

    int Port() const { return port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ranking"; }

    /// A loopback port that nothing listens on right now.
    static int FreePort() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Binding to port 0 lets the system choose a free port, and getsockname then reads the
        // choice back into address.
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(socket);
            throw std::runtime_error("no free loopback port");
        }
        ::close(socket);
        return ntohs(address.sin_port);
    }

    // Port and address are stored in network byte order, as the socket calls expect. Port 0 is
    // useful for bind alone.
    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

private:
    void WaitUntilAccepting() const {
        // The steady clock keeps the limit at ten seconds even if the system time is changed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // With WNOHANG the call returns 0 while the child runs and its pid once it has ended,
            // so a failed start is reported at once and not after the full wait.
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                throw std::runtime_error("the ranking service ended at start-up");
            }
            // Every try takes a new socket, because a socket's state is unspecified after a failed
            // connect.
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = Loopback(port);
            const bool accepted = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(socket);
            if (accepted) {
                return;
            }
            std::this_thread::yield();
        }
        throw std::runtime_error("the ranking service did not start listening");
    }

    // Members are destroyed after the destructor's body, so the server has ended by the time its
    // folder goes.
    TempFolder folder;
    int port;
    pid_t pid = 0;
};
