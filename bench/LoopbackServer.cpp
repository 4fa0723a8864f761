// A small HTTP/1.0-style server on 127.0.0.1 for the benchmarks: the update answer for a POST to
// the check path, a large setup file and its signature file for GET and HEAD. Every connection
// gets one answer and is closed. Prints "ready" once it listens; ends on SIGTERM.
//
//   LoopbackServer PORT SETUP_BYTES
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view kCheckPath = "/resources/upcheck.php";
constexpr std::string_view kSetupPath = "/updates/downloads/setup.bin";
constexpr std::string_view kSignaturePath = "/updates/downloads/setup.bin.minisig";
constexpr std::string_view kAnswer = "4.0.0.0\r\nsetup.bin\r\nBenchmark\r\n\r\n";
constexpr std::string_view kSignature = "untrusted comment: benchmark\r\n";
constexpr std::size_t kMaxHeader = 16 * 1024;

std::vector<char> setupBytes;

bool sendAll(int socket, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

void answer(int socket, int status, std::string_view type, const char* body, std::size_t size,
            bool withBody)
{
    std::string head =
        "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
        "\r\nContent-Type: " + std::string(type) + "\r\nContent-Length: " + std::to_string(size) +
        "\r\nConnection: close\r\n\r\n";
    if (sendAll(socket, head.data(), head.size()) && withBody)
        sendAll(socket, body, size);
}

std::size_t contentLength(std::string_view head)
{
    constexpr std::string_view name = "\r\ncontent-length:";
    std::string lower(head);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = lower.find(name);
    return at == std::string::npos ? 0
                                   : std::strtoul(lower.c_str() + at + name.size(), nullptr, 10);
}

void serve(int socket)
{
    std::string request;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos && request.size() < kMaxHeader) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        request.append(buffer, std::size_t(got));
        headEnd = request.find("\r\n\r\n");
    }
    if (headEnd != std::string::npos) {
        const std::string_view head(request.data(), headEnd);
        std::size_t bodyLeft = contentLength(head);
        bodyLeft -= std::min(bodyLeft, request.size() - headEnd - 4);
        while (bodyLeft > 0) {
            const ssize_t got = ::recv(socket, buffer, std::min(sizeof buffer, bodyLeft), 0);
            if (got <= 0)
                break;
            bodyLeft -= std::size_t(got);
        }
        const std::size_t methodEnd = head.find(' ');
        const std::string_view method = head.substr(0, methodEnd);
        const std::string_view rest = head.substr(methodEnd + 1);
        const std::string_view path = rest.substr(0, rest.find(' '));
        const bool withBody = method != "HEAD";
        if (method == "POST" && path == kCheckPath)
            answer(socket, 200, "text/html", kAnswer.data(), kAnswer.size(), true);
        else if (path == kSetupPath)
            answer(socket, 200, "application/octet-stream", setupBytes.data(), setupBytes.size(),
                   withBody);
        else if (path == kSignaturePath)
            answer(socket, 200, "text/plain", kSignature.data(), kSignature.size(), withBody);
        else
            answer(socket, 404, "text/plain", "", 0, withBody);
    }
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PORT SETUP_BYTES\n", argv[0]);
        return 2;
    }
    setupBytes.resize(std::strtoul(argv[2], nullptr, 10));
    for (std::size_t i = 0; i < setupBytes.size(); ++i)
        setupBytes[i] = char(i * 2654435761u >> 24);

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(std::atoi(argv[1])));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 64) != 0) {
        std::perror("LoopbackServer");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        const int socket = ::accept(listener, nullptr, nullptr);
        if (socket < 0)
            continue;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::thread(serve, socket).detach();
    }
}
