#pragma once
// What the autoplay run did, room by room: which room and chapter, how often the heroine
// was hit and died (and by which kind of trap: the dealer's type, a projectile's hit its
// trap's), the coins the room brought and the seconds it took; which skill played, the rooms won,
// the advertisements watched, the simulated and the wall time. Readable text for a person
// and JSON for tools. A room counts as won only when its progress reached the store: one
// won on the screen while the store could not save is told apart, with a warning. The
// buildings the village gained are counted, those of the milestone visits apart.
#include "app/autoplay/BotSkill.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace vz {

struct RoomRecord {
    int index = 0;
    std::string chapter;
    bool shuffled = false;    // played in the shuffled replay
    bool won = false;         // its level-completed screen came up
    bool saved = true;        // and everything written until it closed reached the store
    int deaths = 0;
    int hits = 0;
    std::map<std::string, int> deathsBy;   // by the kind of trap that dealt the last hit
    std::map<std::string, int> hitsBy;     // by the kind of trap that dealt it
    std::vector<int> deathsByScene;        // by the room's scene she died in (0 the first)
    int coins = 0;
    double seconds = 0;
};

// A pet or skin the bot bought in the shop.
struct Purchase {
    std::string kind;   // "pet" or "skin"
    std::string name;   // as its button reads
    int price = 0;
};

// A spin of the wheel of fortune the bot took, and what it paid.
struct Spin {
    std::string kind;   // "free" or "ad"
    std::string paid;   // "250 coins", "a pet", "a skin"
    int coins = 0;      // the coins it paid (0 for a pet or skin)
};

// What the player owns at the end: the skins and pets (their kinds, in catalogue order), the
// chosen ones ("" for none), and what the bot bought, in order.
struct CollectionRecord {
    std::vector<std::string> skins;
    std::vector<std::string> pets;
    std::string skin;
    std::string pet;
    std::vector<Purchase> bought;
};

class AutoplaySummary {
public:
    explicit AutoplaySummary(BotSkill skill = BotSkill::Perfect);
    AutoplaySummary(const AutoplaySummary&) = delete;
    AutoplaySummary& operator=(const AutoplaySummary&) = delete;

    // A room's first scene is being played (a retry of the open room keeps its record).
    void RoomStarted(int index, std::string chapter, bool shuffled, double now, int wallet);
    // The open room is won (its level-completed screen came up).
    void RoomWon();
    // Called every frame the bot looks, to keep the open room's coins up to date.
    void Wallet(int wallet) { _wallet = wallet; }
    // Coins spent in the shop: the rooms' coins and the run's count what was earned.
    void Spent(int coins) { _spent += coins; }
    // A spin of the wheel paid: its coins are the wheel's, not the open room's.
    void Spun(Spin spin) {
        _wheelCoins += spin.coins;
        _spins.push_back(std::move(spin));
    }
    const std::vector<Spin>& Spins() const { return _spins; }
    // Called every frame the bot looks: how many changes the store holds that have not
    // reached the disk (IPreferences::UnsavedChanges).
    void Unsaved(int changes);
    // The game time now, for the seconds a room takes.
    void Now(double now) { _now = now; }
    void Finish(double simulatedSeconds, double wallSeconds, int adsWatched, bool shuffledReplayOn, bool gaveUp);
    void Collection(CollectionRecord collection) { _collection = std::move(collection); }
    const CollectionRecord& Owned() const { return _collection; }

    // Rooms whose level-completed screen came up, saved or not (how far the bot has played).
    int RoomsWon() const { return _roomsWon; }
    // Buildings built in the village during the run, and those of them built on a
    // milestone visit's offer.
    int Buildings() const { return _buildings; }
    int MilestoneBuildings() const { return _milestoneBuildings; }
    // Rooms won on the screen whose progress did not reach the store.
    int RoomsUnsaved() const;
    bool RoomOpen() const { return _open; }
    const std::vector<RoomRecord>& Rooms() const { return _rooms; }
    BotSkill Skill() const { return _skill; }
    // Over every room played.
    std::map<std::string, int> HitsBy() const;
    std::map<std::string, int> DeathsBy() const;

    std::string Text() const;
    std::string Json() const;

private:
    void OnHit(int livesBefore);
    void OnDie();
    void OnBuilt(int index, Vec3 position, Vec3 rotation);
    void CloseCoins();

    std::vector<RoomRecord> _rooms;
    BotSkill _skill;
    bool _open = false;
    double _openedAt = 0;
    double _now = 0;
    int _walletAtOpen = 0;
    int _wallet = 0;
    int _spent = 0;              // spent in the shop since the run began
    int _spentAtOpen = 0;        // … and when the open room began
    int _wheelCoins = 0;         // won at the wheel since the run began
    int _wheelAtOpen = 0;        // … and when the open room began
    std::vector<Spin> _spins;
    int _unsaved = 0;
    int _roomsWon = 0;
    int _startWallet = -1;
    int _adsWatched = 0;
    double _simulated = 0;
    double _wall = 0;
    bool _shuffledReplayOn = false;
    bool _gaveUp = false;
    int _buildings = 0;
    int _milestoneBuildings = 0;
    CollectionRecord _collection;
    Connection _onHit;
    Connection _onDie;
    Connection _onBuilt;
};

} // namespace vz
