/*
 * Sends a reachability GET through a libcurl opened at run time and turns the outcome into a
 * ProbeResult. Request first lets AnswerWithoutRequest settle the matter; otherwise it starts a
 * Worker whose thread runs Get and posts the result to the SdkDispatcher. The worker list is
 * shared under _mutex, while two atomics per worker carry the abort order in and the finished mark
 * out. Finished threads are joined by the next Request or RunningRequests, the rest by CancelAll.
 */
#include "platform/sdk/HttpProbe.h"

#include "platform/sdk/ProbeRules.h"
#include "platform/sdk/SdkDispatcher.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cmath>
#include <thread>

namespace vz::sdk {

// Held by pointer so its address stays fixed while the list grows or shrinks: the thread keeps a
// reference to it until it ends.
struct HttpProbe::Worker {
    std::thread thread;
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
};

namespace {

// libcurl takes a returned count smaller than what it delivered as a write error, so the full size
// is claimed.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return makes libcurl give up the transfer, so easyPerform comes back early with an
// error code.
int CheckAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// libcurl is opened with the first probe, not with the program: it brings some thirty
// libraries of its own (TLS, Kerberos, LDAP …), whose loading took longer than the whole
// rest of a headless start-up.
struct Curl {
    std::string error;   // empty when the library is there
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
};

template <class F> bool Bind(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    return slot != nullptr;
}

// On failure some of the pointers may still be null, so a caller has to look at error before using
// them. The library handle is not closed, which keeps the bound functions valid.
Curl OpenCurl() {
    Curl c;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        c.error = std::string("the HTTP library cannot be loaded: ") + (why ? why : "libcurl.so.4");
        return c;
    }
    if (!Bind(library, "curl_global_init", c.globalInit) || !Bind(library, "curl_easy_init", c.easyInit) ||
        !Bind(library, "curl_easy_setopt", c.easySetopt) || !Bind(library, "curl_easy_perform", c.easyPerform) ||
        !Bind(library, "curl_easy_strerror", c.easyStrerror) || !Bind(library, "curl_easy_getinfo", c.easyGetinfo) ||
        !Bind(library, "curl_easy_cleanup", c.easyCleanup)) {
        c.error = "the HTTP library lacks a function the probe needs";
        return c;
    }
    if (c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) c.error = "the HTTP library could not start";
    return c;
}

// Opened once, on the main thread (the first Request), before any worker uses it.
const Curl& TheCurl() {
    // A failed opening is kept too: later probes report the same error without another attempt.
    static const Curl curl = OpenCurl();
    return curl;
}

} // namespace

HttpProbe& HttpProbe::Instance() {
    static HttpProbe probe;
    return probe;
}

HttpProbe::HttpProbe() = default;

HttpProbe::~HttpProbe() { CancelAll(); }

ProbeResult HttpProbe::Get(const std::string& address, long timeoutMs, const std::atomic<bool>& abort) {
    const Curl& c = TheCurl();
    if (!c.error.empty()) return {false, c.error};
    CURL* curl = c.easyInit();
    if (!curl) return {false, "the HTTP client could not start"};
    c.easySetopt(curl, CURLOPT_URL, address.c_str());
    c.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    c.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which does not suit worker threads.
    c.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    c.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    c.easySetopt(curl, CURLOPT_USERAGENT, "vezer-probe");
    c.easySetopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    // The progress callback is off by default; without this line CheckAbort would not be called.
    c.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    c.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    c.easySetopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
    ProbeResult result;
    const CURLcode code = c.easyPerform(curl);
    if (code != CURLE_OK) {
        result.error = c.easyStrerror(code);
    } else {
        long status = 0;
        c.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed, so a 302 counts as reachable, as does a 204; a 404 fails
        // with "HTTP status 404".
        result.ok = status > 0 && status < 400;
        if (!result.ok) result.error = "HTTP status " + std::to_string(status);
    }
    c.easyCleanup(curl);
    return result;
}

void HttpProbe::Request(const std::string& address, double timeoutSeconds, Done done) {
    if (auto answer = AnswerWithoutRequest(address, timeoutSeconds)) {
        SdkDispatcher::Post([done = std::move(done), r = std::move(*answer)] {
            if (done) done(r);
        });
        return;
    }
    TheCurl();   // a real request: the library is opened here, on the main thread
    JoinFinished();
    auto worker = std::make_unique<Worker>();
    Worker& w = *worker;
    // Rounded up because libcurl reads 0 as no time-out: 0.0004 s becomes 1 ms, where truncation
    // would give 0.
    const long timeoutMs = static_cast<long>(std::ceil(timeoutSeconds * 1000.0));
    w.thread = std::thread([&w, address, timeoutMs, done = std::move(done)]() mutable {
        ProbeResult r = Get(address, timeoutMs, w.abort);
        // Read again after Get, so a request seen as cancelled here posts nothing, even if it had
        // succeeded.
        if (!w.abort.load()) {
            SdkDispatcher::Post([done = std::move(done), r = std::move(r)] {
                if (done) done(r);
            });
        }
        // Set last, so that JoinFinished has next to nothing to wait for when it joins this
        // thread.
        w.finished.store(true);
    });
    std::lock_guard lock(_mutex);
    _workers.push_back(std::move(worker));
}

// Moves the finished workers out under the lock and joins them after releasing it. The join must
// come before a Worker is destroyed, since destroying a joinable std::thread ends the process.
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
    // All are told to stop before the first join, so they wind down together and the wait is about
    // that of the slowest, not the sum.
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
