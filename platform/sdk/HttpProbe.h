#pragma once
// The reachability probe: one plain GET to the probe address with a time-out, answered on
// the main thread. Success is an HTTP answer below 400 within the time-out; anything else
// (no route, refused, timed out, an error status) is a failure with its reason.
//
// Without a probe address the answer comes from the simulated connection
// (vz::Simulation::Online(), which a headless run's script switches), at the next frame.
// With one, the device must be online (the same flag) before a request is made at all;
// each request then runs on its own worker thread (libcurl), and every worker is stopped
// and joined by CancelAll() and when the process ends.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vz::sdk {

struct ProbeResult {
    bool ok = false;
    std::string error;   // why it failed
};

class HttpProbe {
public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    using Done = std::function<void(const ProbeResult&)>;

    static HttpProbe& Instance();
    ~HttpProbe();

    // Main thread. A time-out that is not a positive number uses the default (logged).
    void Request(const std::string& address, double timeoutSeconds, Done done);
    // Aborts the requests under way and joins their workers; their answers are dropped.
    void CancelAll();
    int RunningRequests();

private:
    HttpProbe();
    struct Worker;
    void JoinFinished();
    static ProbeResult Get(const std::string& address, long timeoutMs, const std::atomic<bool>& abort);

    std::mutex _mutex;
    std::vector<std::unique_ptr<Worker>> _workers;
};

} // namespace vz::sdk
