#include "platform/sdk/HttpProbe.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Simulation.h"
#include "platform/sdk/SdkDispatcher.h"

#include <curl/curl.h>

#include <cmath>
#include <thread>

namespace vz::sdk {

struct HttpProbe::Worker {
    std::thread thread;
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
};

namespace {

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

int CheckAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

} // namespace

HttpProbe& HttpProbe::Instance() {
    static HttpProbe probe;
    return probe;
}

HttpProbe::HttpProbe() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpProbe::~HttpProbe() { CancelAll(); }

ProbeResult HttpProbe::Get(const std::string& address, long timeoutMs, const std::atomic<bool>& abort) {
    CURL* curl = curl_easy_init();
    if (!curl) return {false, "the HTTP client could not start"};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "vezer-probe");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
    ProbeResult result;
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.ok = status > 0 && status < 400;
        if (!result.ok) result.error = "HTTP status " + std::to_string(status);
    }
    curl_easy_cleanup(curl);
    return result;
}

void HttpProbe::Request(const std::string& address, double timeoutSeconds, Done done) {
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) {
        Log::Warning("A probe time-out of {} s is not allowed; using {} s", timeoutSeconds, kDefaultTimeoutSeconds);
        timeoutSeconds = kDefaultTimeoutSeconds;
    }
    auto answer = [&done](ProbeResult r) {
        SdkDispatcher::Post([done = std::move(done), r = std::move(r)] {
            if (done) done(r);
        });
    };
    if (address.empty()) {
        answer(Simulation::Online() ? ProbeResult{true, {}} : ProbeResult{false, "no connection (simulated)"});
        return;
    }
    if (!Simulation::Online()) {
        answer({false, "the network is not reachable"});
        return;
    }
    const std::string scheme = Device::SchemeOf(address);
    if (scheme != "http" && scheme != "https") {
        answer({false, "the probe address is not an http or https address"});
        return;
    }
    JoinFinished();
    auto worker = std::make_unique<Worker>();
    Worker& w = *worker;
    const long timeoutMs = static_cast<long>(std::ceil(timeoutSeconds * 1000.0));
    w.thread = std::thread([&w, address, timeoutMs, done = std::move(done)]() mutable {
        ProbeResult r = Get(address, timeoutMs, w.abort);
        if (!w.abort.load()) {
            SdkDispatcher::Post([done = std::move(done), r = std::move(r)] {
                if (done) done(r);
            });
        }
        w.finished.store(true);
    });
    std::lock_guard lock(_mutex);
    _workers.push_back(std::move(worker));
}

void HttpProbe::JoinFinished() {
    std::vector<std::unique_ptr<Worker>> done;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _workers.begin(); it != _workers.end();) {
            if ((*it)->finished.load()) {
                done.push_back(std::move(*it));
                it = _workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : done)
        if (w->thread.joinable()) w->thread.join();
}

void HttpProbe::CancelAll() {
    std::vector<std::unique_ptr<Worker>> workers;
    {
        std::lock_guard lock(_mutex);
        workers.swap(_workers);
    }
    for (auto& w : workers) w->abort.store(true);
    for (auto& w : workers)
        if (w->thread.joinable()) w->thread.join();
}

int HttpProbe::RunningRequests() {
    JoinFinished();
    std::lock_guard lock(_mutex);
    return static_cast<int>(_workers.size());
}

} // namespace vz::sdk
