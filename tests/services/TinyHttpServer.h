/*
 * Serves HTTP on the loopback address from one background thread, so that a test controls both the
 * answer and the loss of the connection. Start binds the socket and launches the thread, which
 * accepts one connection at a time, reads the request, counts it, and then replies or keeps the
 * connection open. Stop ends the thread before it closes any socket, and the destructor calls it.
 * The port is remembered after Stop, so Address still names the place that no longer answers.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the probe tests: it answers every request with a
// fixed status (or holds the connection without answering), and stopping it makes the
// address unreachable — a connection lost, without any outside network.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vz::test {

class TinyHttpServer {
public:
    enum class Mode { Answer, Silent };

    explicit TinyHttpServer(int status = 204, Mode mode = Mode::Answer) : _status(status), _mode(mode) {}
    ~TinyHttpServer() { Stop(); }
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    // Listens on `port` (0: any free one); false when the port cannot be had.
    bool Start(std::uint16_t port = 0) {
        Stop();
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_listen < 0) return false;
        // SO_REUSEADDR lets the same port be bound again soon after a Stop, while old connections
        // are still winding down.
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0) {
            ::close(_listen);
            _listen = -1;
            return false;
        }
        // With port 0 the system picks the port, so the real number has to be asked for after
        // bind.
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _stop = false;
        _thread = std::thread([this] { Serve(); });
        return true;
    }

    void Stop() {
        if (!_thread.joinable()) return;
        _stop = true;
        // Joining comes first: the thread may still be polling the listening socket or adding to
        // _held, which has no lock.
        _thread.join();
        ::close(_listen);
        _listen = -1;
        for (int fd : _held) ::close(fd);
        _held.clear();
    }

    std::uint16_t Port() const { return _port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/probe"; }
    int Requests() const { return _requests.load(); }

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            // The short time-out makes the loop look at _stop about every 20 ms even when nobody
            // connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            ReadRequest(fd);
            ++_requests;
            if (_mode == Mode::Silent) {
                _held.push_back(fd);
                continue;
            }
            const std::string reply = "HTTP/1.1 " + std::to_string(_status) + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL matters when the client has already hung up: a plain send could raise
            // SIGPIPE and end the whole test process.
            ssize_t sent = ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            (void)sent;
            ::close(fd);
        }
    }
    static void ReadRequest(int fd) {
        std::string request;
        char buffer[1024];
        // A request may arrive in several pieces, so reading goes on until the blank line that
        // ends the headers. A client that sends nothing for a second, or closes, ends the reading,
        // and the connection is still counted.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) return;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int _status;
    Mode _mode;
    int _listen = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
    std::vector<int> _held;   // silent mode: connections kept open until Stop
};

} // namespace vz::test
