/*
 * Keeps the running tally of an autoplay run and renders it as readable text or JSON. The bot
 * pushes in the clock, the wallet, the unsaved-change count, purchases and spins, while hits,
 * deaths and new buildings arrive through game events. Hits and deaths go to the last record in
 * the room list, and only while that room is open, that is, between its start and its win. Coins
 * are worked out from running totals and snapshots taken when the room opened, so a record's coins
 * are settled only when the next room starts or the run finishes. Finish therefore has to come
 * before either report is taken.
 */
#include "app/autoplay/AutoplaySummary.h"

#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/SceneLoader.h"
#include "game/village/BuildingGameEvents.h"
#include "game/player/PlayerController.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace vz {

namespace {
// The kind of trap behind the hit the heroine has just taken (or, at a death, her last one).
std::string DealerKind() {
    // Without a heroine, or with no kind recorded, the event is still counted, under "unknown", so
    // the per-kind counts add up to the room's totals.
    const PlayerController* heroine = PlayerController::Instance.Get();
    const std::string_view kind = heroine ? heroine->LastDamageKind() : std::string_view();
    return kind.empty() ? std::string("unknown") : std::string(kind);
}

// The member pointer picks which per-room map is added up, so hits and deaths share one loop.
std::map<std::string, int> Total(const std::vector<RoomRecord>& rooms, std::map<std::string, int> RoomRecord::*by) {
    std::map<std::string, int> total;
    for (const RoomRecord& r : rooms)
        for (const auto& [kind, n] : r.*by) total[kind] += n;
    return total;
}

// Entries come in the map's key order: counts of 2 for "a" and 1 for "b" give "a 2, b 1".
std::string Listed(const std::map<std::string, int>& by) {
    if (by.empty()) return "none";
    std::string out;
    for (const auto& [kind, n] : by) out += fmt::format("{}{} {}", out.empty() ? "" : ", ", kind, n);
    return out;
}
} // namespace

// The connections are declared last in the class, so every counter has its starting value before a
// handler can run. The handlers are bound to this object's address, which is why the class cannot
// be copied.
AutoplaySummary::AutoplaySummary(BotSkill skill)
    : _skill(skill), _onHit(InGameEvents::PlayerTakeDamage.Connect<&AutoplaySummary::OnHit>(this)),
      _onDie(InGameEvents::PlayerDie.Connect<&AutoplaySummary::OnDie>(this)),
      _onBuilt(BuildingGameEvents::BuildingBuildedNew.Connect<&AutoplaySummary::OnBuilt>(this)) {}

// A milestone visit's building is built while the visit is on (the flag goes with it).
void AutoplaySummary::OnBuilt(int, Vec3, Vec3) {
    // Milestone buildings are counted in both totals, so the second is a part of the first.
    ++_buildings;
    if (GameConfiguration::GoToVilage()) ++_milestoneBuildings;
}

// The last room's record ends (the next room begins, or the run ends): its coins, and
// whether all it wrote, the payout after its win among it, reached the disk.
void AutoplaySummary::CloseCoins() {
    if (_rooms.empty()) return;
    // Shop spending is added back and wheel winnings are taken out. With a wallet going from 100
    // to 250, 80 spent and 50 won at the wheel during the room, the room brought 150 + 80 - 50 =
    // 180.
    _rooms.back().coins = _wallet - _walletAtOpen + (_spent - _spentAtOpen) - (_wheelCoins - _wheelAtOpen);
    // This only ever lowers the flag: a room found unsaved at its win stays so, even if a later
    // write succeeds.
    if (_unsaved > 0) _rooms.back().saved = false;
}

void AutoplaySummary::Unsaved(int changes) { _unsaved = changes; }

int AutoplaySummary::RoomsUnsaved() const {
    int n = 0;
    for (const RoomRecord& r : _rooms) n += r.won && !r.saved;
    return n;
}

void AutoplaySummary::RoomStarted(int index, std::string chapter, bool shuffled, double now, int wallet) {
    // A negative value means no room has started yet, so only the first room sets the run's
    // starting wallet.
    if (_startWallet < 0) _startWallet = wallet;
    // Set before the previous room is closed below, so that its coins include whatever was paid up
    // to this moment.
    _wallet = wallet;
    // A room already won is no longer open, so playing the same index again gets a new record.
    if (_open && !_rooms.empty() && _rooms.back().index == index) return;   // a retry
    CloseCoins();
    RoomRecord r;
    r.index = index;
    r.chapter = std::move(chapter);
    r.shuffled = shuffled;
    _rooms.push_back(std::move(r));
    _open = true;
    _openedAt = now;
    // These snapshots must follow CloseCoins, which still needs the previous room's values.
    _walletAtOpen = wallet;
    _spentAtOpen = _spent;
    _wheelAtOpen = _wheelCoins;
}

void AutoplaySummary::OnHit(int) {
    if (_rooms.empty() || !_open) return;
    ++_rooms.back().hits;
    ++_rooms.back().hitsBy[DealerKind()];
}

void AutoplaySummary::OnDie() {
    if (_rooms.empty() || !_open) return;
    RoomRecord& r = _rooms.back();
    ++r.deaths;
    ++r.deathsBy[DealerKind()];
    const SceneLoader* loader = SceneLoader::Instance.Get();
    // The scene being played: the loader counts on past it as it loads it.
    const auto scene = static_cast<std::size_t>(std::max(loader ? loader->SceneNumberToTryAgain() : 0, 0));
    // The list grows only as far as the scene died in: a first death in scene 2 gives 0, 0, 1.
    if (r.deathsByScene.size() <= scene) r.deathsByScene.resize(scene + 1, 0);
    ++r.deathsByScene[scene];
}

std::map<std::string, int> AutoplaySummary::HitsBy() const { return Total(_rooms, &RoomRecord::hitsBy); }
std::map<std::string, int> AutoplaySummary::DeathsBy() const { return Total(_rooms, &RoomRecord::deathsBy); }

void AutoplaySummary::RoomWon() {
    // The win closes the room, so a second call while the screen stays up counts nothing.
    if (_rooms.empty() || !_open) return;
    RoomRecord& r = _rooms.back();
    r.won = true;
    // A provisional answer from the latest reported count, which the caller must refresh first;
    // closing the record can still turn it to false.
    r.saved = _unsaved == 0;   // the room's advance was written as the screen opened
    r.seconds = _now - _openedAt;
    _open = false;
    ++_roomsWon;
}

void AutoplaySummary::Finish(double simulatedSeconds, double wallSeconds, int adsWatched, bool shuffledReplayOn, bool gaveUp) {
    CloseCoins();
    // A won room keeps the time taken at its win; only one still being played is timed up to the
    // end.
    if (_open && !_rooms.empty()) _rooms.back().seconds = _now - _openedAt;
    _simulated = simulatedSeconds;
    _wall = wallSeconds;
    _adsWatched = adsWatched;
    _shuffledReplayOn = shuffledReplayOn;
    _gaveUp = gaveUp;
}

std::string AutoplaySummary::Text() const {
    const int won = _roomsWon - RoomsUnsaved();
    std::string out = fmt::format("autoplay: {} room{} won{} (skill {})\n", won, won == 1 ? "" : "s",
                                  _gaveUp ? " — gave up (simulated time ran out)" : "", BotSkillName(_skill));
    out += "  room  chapter  replay  result   deaths  hits  coins  seconds\n";
    for (const RoomRecord& r : _rooms)
        out += fmt::format("  {:>4}  {:<7}  {:<6}  {:<7}  {:>6}  {:>4}  {:>5}  {:>7.1f}\n", r.index, r.chapter,
                           r.shuffled ? "yes" : "no", !r.won ? "open" : r.saved ? "won" : "unsaved", r.deaths, r.hits, r.coins,
                           r.seconds);
    // The same sum as for a single room, taken over the whole run; 0 if no room ever started.
    const int coins = _startWallet < 0 ? 0 : _wallet - _startWallet + _spent - _wheelCoins;
    out += fmt::format("  hits by trap: {}; deaths by trap: {}\n", Listed(HitsBy()), Listed(DeathsBy()));
    out += fmt::format("  coins {}, ads watched {}, shuffled replay {}\n", coins, _adsWatched, _shuffledReplayOn ? "on" : "off");
    out += fmt::format("  village: {} building{} built ({} on milestone visits)\n", _buildings, _buildings == 1 ? "" : "s", _milestoneBuildings);
    auto listed = [](const std::vector<std::string>& kinds, const std::string& chosen) {
        std::string line = kinds.empty() ? std::string("none") : fmt::format("{}", fmt::join(kinds, ", "));
        return chosen.empty() ? line : line + " (" + chosen + " chosen)";
    };
    out += fmt::format("  owns skins {}; pets {}\n", listed(_collection.skins, _collection.skin), listed(_collection.pets, _collection.pet));
    for (const Purchase& p : _collection.bought) out += fmt::format("  bought the {} {} for {} coins\n", p.kind, p.name, p.price);
    int free = 0;
    std::vector<std::string> paid;
    for (const Spin& spin : _spins) {
        // The comparison adds 1 for a free spin; the remaining spins are reported as taken for
        // ads.
        free += spin.kind == "free";
        paid.push_back(spin.paid);
    }
    if (_spins.empty()) out += "  wheel: no spins\n";
    else
        out += fmt::format("  wheel: {} spin{} ({} free, {} for ads) paid {}\n", _spins.size(), _spins.size() == 1 ? "" : "s", free,
                           _spins.size() - static_cast<std::size_t>(free), fmt::join(paid, ", "));
    out += fmt::format("  {:.1f} s simulated in {:.2f} s wall ({:.0f}x real time)\n", _simulated, _wall,
                       _wall > 0 ? _simulated / _wall : 0.0);
    // Changes still pending at the end bring up the warning even when no won room was affected.
    if (const int unsaved = RoomsUnsaved(); unsaved > 0 || _unsaved > 0)
        out += fmt::format("  warning: the progress could not be saved ({} room{} won on the screen but not in the store, {} change{} "
                           "unsaved at the end; the log tells why)\n",
                           unsaved, unsaved == 1 ? "" : "s", _unsaved, _unsaved == 1 ? "" : "s");
    return out;
}

std::string AutoplaySummary::Json() const {
    // The ordered variant writes the keys in the order they are added here, not alphabetically.
    nlohmann::ordered_json j;
    j["skill"] = std::string(BotSkillName(_skill));
    // Counts saved wins only, as the text does, so it can be lower than the number of room entries
    // marked won.
    j["rooms_won"] = _roomsWon - RoomsUnsaved();
    auto rooms = nlohmann::ordered_json::array();
    for (const RoomRecord& r : _rooms)
        rooms.push_back({{"index", r.index}, {"chapter", r.chapter}, {"shuffled", r.shuffled}, {"won", r.won}, {"saved", r.saved},
                         {"deaths", r.deaths}, {"hits", r.hits}, {"deaths_by", r.deathsBy}, {"hits_by", r.hitsBy},
                         {"deaths_by_scene", r.deathsByScene},
                         {"coins", r.coins}, {"seconds", r.seconds}});
    j["rooms"] = std::move(rooms);
    j["hits_by_trap"] = HitsBy();
    j["deaths_by_trap"] = DeathsBy();
    j["coins"] = _startWallet < 0 ? 0 : _wallet - _startWallet + _spent - _wheelCoins;
    j["ads_watched"] = _adsWatched;
    j["shuffled_replay"] = _shuffledReplayOn;
    j["buildings"] = _buildings;
    j["milestone_buildings"] = _milestoneBuildings;
    j["gave_up"] = _gaveUp;
    j["unsaved_changes"] = _unsaved;
    auto bought = nlohmann::ordered_json::array();
    for (const Purchase& p : _collection.bought) bought.push_back({{"kind", p.kind}, {"name", p.name}, {"price", p.price}});
    j["collection"] = {{"skins", _collection.skins}, {"pets", _collection.pets}, {"skin", _collection.skin}, {"pet", _collection.pet},
                       {"bought", std::move(bought)}};
    auto spins = nlohmann::ordered_json::array();
    for (const Spin& spin : _spins) spins.push_back({{"kind", spin.kind}, {"paid", spin.paid}, {"coins", spin.coins}});
    j["wheel"] = {{"spins", _spins.size()}, {"coins", _wheelCoins}, {"paid", std::move(spins)}};
    j["simulated_seconds"] = _simulated;
    j["wall_seconds"] = _wall;
    return j.dump(2) + "\n";
}

} // namespace vz
