// The reachability probe of the page: the same answers as the desktop's (platform/sdk/
// HttpProbe.h), its GET made by the browser's fetch. A page may only read the answers of its
// own server, so an answer from any other is taken as it comes: reached (an opaque answer)
// or not (a network error, or the time-out).
#include "platform/sdk/HttpProbe.h"

#include "app/web/Browser.h"
#include "platform/sdk/ProbeRules.h"
#include "platform/sdk/SdkDispatcher.h"

#include <emscripten.h>

#include <cmath>
#include <map>

namespace vz::sdk {

namespace {
// A request under way, known by the id the browser answers with.
struct ProbeCall {
    int id = 0;
    HttpProbe::Done done;
    bool finished = false;
};
std::map<int, ProbeCall*> g_running;
int g_nextProbe = 1;
} // namespace

struct HttpProbe::Worker : ProbeCall {};

void AnswerProbe(int id, bool ok, const std::string& error) {
    auto it = g_running.find(id);
    if (it == g_running.end()) return;   // cancelled
    ProbeCall& call = *it->second;
    g_running.erase(it);
    call.finished = true;
    SdkDispatcher::Post([done = std::move(call.done), r = ProbeResult{ok, ok ? std::string() : error}] {
        if (done) done(r);
    });
}

HttpProbe& HttpProbe::Instance() {
    static HttpProbe probe;
    return probe;
}

HttpProbe::HttpProbe() = default;
HttpProbe::~HttpProbe() { CancelAll(); }

void HttpProbe::Request(const std::string& address, double timeoutSeconds, Done done) {
    if (auto answer = AnswerWithoutRequest(address, timeoutSeconds)) {
        SdkDispatcher::Post([done = std::move(done), r = std::move(*answer)] {
            if (done) done(r);
        });
        return;
    }
    auto worker = std::make_unique<Worker>();
    worker->id = g_nextProbe++;
    worker->done = std::move(done);
    const int id = worker->id;
    JoinFinished();
    g_running[id] = worker.get();
    _workers.push_back(std::move(worker));
    browser::ProbeStart(id, address, static_cast<int>(std::ceil(timeoutSeconds * 1000.0)));
}

void HttpProbe::JoinFinished() {
    std::erase_if(_workers, [](const std::unique_ptr<Worker>& w) { return w->finished; });
}

void HttpProbe::CancelAll() {
    for (auto& w : _workers)
        if (g_running.erase(w->id)) browser::ProbeCancel(w->id);
    _workers.clear();
}

int HttpProbe::RunningRequests() {
    JoinFinished();
    return static_cast<int>(_workers.size());
}

} // namespace vz::sdk

// The browser's answer to probe `id` (a cancelled probe's answer finds no request).
extern "C" EMSCRIPTEN_KEEPALIVE void vz_web_probe_done(int id, int ok, const char* error) {
    vz::sdk::AnswerProbe(id, ok != 0, error ? error : "");
}
