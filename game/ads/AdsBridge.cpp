/*
 * Installs a clock and a delayed-work function that look up the current runtime on each call, so
 * connecting needs no run yet. Without one the clock reads 0.
 */
#include "game/ads/AdsBridge.h"

#include "engine/async/Delay.h"
#include "engine/scene/Runtime.h"
#include "platform/sdk/SdkTimer.h"

void AdsBridge::Connect() {
    vz::sdk::SdkTimer::Install(
        [] {
            const vz::Runtime* runtime = vz::Runtime::CurrentOrNull();
            return runtime ? runtime->GetTime().realTime : 0.0;
        },
        [](double seconds, vz::sdk::SdkTimer::Work work) {
            // False means nothing was scheduled and `work` will not run.
            if (!vz::Runtime::CurrentOrNull()) return false;
            // A wait that ends without completing drops the work.
            vz::Delay(seconds).Then([work = std::move(work)](const vz::Task<void>& wait) {
                if (wait.IsCompleted()) work();
            });
            return true;
        });
}
