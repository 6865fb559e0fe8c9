#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace lookwell {

// A store on loopback that serves each object at its own pace and ignores signatures. It counts
// the GETs of every key, and those that came while an earlier GET of the key was still connected.
// Thread-safe.
class SlowStore {
 public:
  struct Object {
    std::string bytes;
    // Of the body; 0 sends it at once.
    int bytesPerSecond = 0;
    // After this many bytes of the body it stands still until the client hangs up.
    std::optional<std::size_t> stallAfter;
    // After this many bytes of the body it hangs up.
    std::optional<std::size_t> cutAfter;
    // Sent with the bytes, as an error page when it is not 200.
    int status = 200;
    // The Content-Length says this many bytes more than are sent.
    std::size_t missingBytes = 0;
    // Sent a moment after the body, past what the Content-Length counts, on a connection that is
    // then kept open for the next request.
    std::string excess;
    // Answers with a redirect to the very address asked.
    bool redirectsToItself = false;
  };

  // Makes a store whose port refuses every connection until Listen: the host is there, but nobody
  // listens on the port.
  struct Refusing {};

  SlowStore() : SlowStore(Refusing{}) { Listen(); }

  explicit SlowStore(Refusing) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }

  ~SlowStore() {
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    if (acceptor.joinable()) acceptor.join();
    {
      const std::scoped_lock lock(mutex);
      for (const Connection& connection : connections) {
        if (connection.socket >= 0) shutdown(connection.socket, SHUT_RDWR);
      }
    }
    for (std::thread& server : servers) server.join();
    close(listener);
    for (const Connection& connection : connections) {
      if (connection.socket >= 0) close(connection.socket);
    }
  }

  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port); }

  void Listen() {
    listen(listener, 16);
    acceptor = std::thread([this] { Accept(); });
  }

  // While set, it reads each request and hangs up without a word.
  std::atomic<bool> hangsUp = false;
  // While set with hangsUp, every other connection is reset once its request has come, before it
  // is read.
  std::atomic<bool> resetsEveryOther = false;
  // What keys that were not put get; a bare 404 when not set.
  void PutOtherwise(std::optional<Object> object) {
    const std::scoped_lock lock(mutex);
    otherwise = std::move(object);
  }

  void Put(const std::string& key, Object object) {
    const std::scoped_lock lock(mutex);
    objects[key] = std::move(object);
  }

  int Gets(const std::string& key) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count(connections, key, &Connection::key));
  }
  // GETs of any key.
  int AllGets() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(connections, [](const Connection& c) { return !c.key.empty(); }));
  }
  // GETs that arrived while the client still held an earlier one of the same key open.
  int Overlaps() const { return overlaps; }
  // Bytes of bodies sent so far, to all clients.
  std::size_t BodyBytesSent() const { return bodyBytesSent; }

  // Bytes that do not shrink in a zip file, the same on every run.
  static std::string Noise(std::size_t size) {
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }

 private:
  struct Connection {
    int socket;
    std::string key;
  };

  void Accept() {
    while (!stopping) {
      const int client = accept(listener, nullptr, nullptr);
      if (client < 0) return;
      const std::scoped_lock lock(mutex);
      const std::size_t index = connections.size();
      connections.push_back({client, ""});
      servers.emplace_back([this, client, index] { Serve(client, index); });
    }
  }

  void Serve(int client, std::size_t index) {
    if (hangsUp && resetsEveryOther && index % 2 == 0) {
      // A reset that overtakes the client's own connecting would be told as a refused port.
      pollfd request{.fd = client, .events = POLLIN};
      poll(&request, 1, 5000);
      const linger reset{.l_onoff = 1, .l_linger = 0};
      setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      {
        const std::scoped_lock lock(mutex);
        connections[index].socket = -1;
      }
      close(client);
      return;
    }
    std::string request;
    while (ServeOne(client, index, request)) {
    }
    shutdown(client, SHUT_WR);
  }

  // Whether the connection stays open for the next request, which may have begun in `request`.
  bool ServeOne(int client, std::size_t index, std::string& request) {
    char buffer[4096];
    while (request.find("\r\n\r\n") == request.npos) {
      const auto count = recv(client, buffer, sizeof buffer, 0);
      if (count <= 0) return false;
      request.append(buffer, count);
    }
    const std::size_t headEnd = request.find("\r\n\r\n") + 4;
    const std::string head = request.substr(0, headEnd);
    request.erase(0, headEnd);
    // "GET /bucket/key?signature HTTP/1.1"
    const auto target = head.substr(4, head.find(' ', 4) - 4);
    const auto path = target.substr(0, target.find('?'));
    const std::string key = path.substr(path.find('/', 1) + 1);

    std::optional<Object> object;
    {
      const std::scoped_lock lock(mutex);
      for (const Connection& earlier : connections) {
        if (earlier.key == key && IsConnected(earlier.socket)) ++overlaps;
      }
      connections[index].key = key;
      if (const auto found = objects.find(key); found != objects.end()) {
        object = found->second;
      } else {
        object = otherwise;
      }
    }
    if (hangsUp) {
      // The end of the stream below is all that the client hears.
    } else if (object && object->redirectsToItself) {
      Send(client, "HTTP/1.1 301 Moved Permanently\r\nLocation: " + target +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (object && !object->excess.empty()) {
      Send(client, "HTTP/1.1 " + std::to_string(object->status) + " Answer\r\nContent-Length: " +
                       std::to_string(object->bytes.size()) + "\r\n\r\n" + object->bytes);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return Send(client, object->excess);
    } else if (object) {
      Send(client, "HTTP/1.1 " + std::to_string(object->status) + " Answer\r\nContent-Length: " +
                       std::to_string(object->bytes.size() + object->missingBytes) +
                       "\r\nConnection: close\r\n\r\n");
      SendBody(client, *object);
    } else {
      Send(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
    return false;
  }

  void SendBody(int client, const Object& object) {
    // Twenty times a second, or once a byte when fewer are sent.
    const auto tick = std::chrono::milliseconds(1'000 / std::clamp(object.bytesPerSecond, 1, 20));
    const std::size_t perTick =
        object.bytesPerSecond > 0 ? std::max(1, object.bytesPerSecond / 20) : object.bytes.size();
    const std::size_t end = std::min({object.bytes.size(), object.stallAfter.value_or(SIZE_MAX),
                                      object.cutAfter.value_or(SIZE_MAX)});
    for (std::size_t sent = 0; sent < end && !stopping;) {
      const std::size_t count = std::min(perTick, end - sent);
      if (!Send(client, object.bytes.substr(sent, count))) return;
      sent += count;
      bodyBytesSent += count;
      if (object.bytesPerSecond > 0) std::this_thread::sleep_for(tick);
    }
    if (object.stallAfter) {
      // Until the client hangs up, or the store closes.
      char ignored[256];
      while (!stopping && recv(client, ignored, sizeof ignored, 0) > 0) {
      }
    }
  }

  bool Send(int client, const std::string& bytes) {
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }

  // Whether the client has not hung up on this socket.
  static bool IsConnected(int socket) {
    pollfd poll_fd{.fd = socket, .events = POLLRDHUP};
    return poll(&poll_fd, 1, 0) == 0;
  }

  mutable std::mutex mutex;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::atomic<int> overlaps = 0;
  std::atomic<std::size_t> bodyBytesSent = 0;
  std::map<std::string, Object> objects;
  std::optional<Object> otherwise;
  std::vector<Connection> connections;
  std::thread acceptor;
  std::vector<std::thread> servers;
};

}  // namespace lookwell
