#pragma once
// A few threads that share one piece of work by bands of the picture: Run(work) calls
// work(band) once for every band, on the calling thread and the workers at once, and
// returns when all are done. Each band touches only its own rows, so the picture comes
// out the same whatever the number of threads. Used only by the window's rasteriser;
// nothing of the game runs on these threads.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vz {

class BandWorkers {
public:
    // `bands` of at least 1; one fewer threads are started (the caller takes band 0).
    explicit BandWorkers(int bands);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Bands() const { return _bands; }
    void Run(const std::function<void(int band)>& work);

    // The bands this machine is worth: its cores, up to a handful.
    static int DefaultBands();

private:
    void Loop(int band);

    int _bands;
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _start;
    std::condition_variable _done;
    const std::function<void(int)>* _work = nullptr;
    unsigned long long _generation = 0;
    int _pending = 0;
    bool _stop = false;
};

} // namespace vz
