/*
 * Fills the relic book from player progress, turns its pages and moves its information bubble.
 * Opening the book first fills the slots, then shows the screen and starts the button stagger;
 * closing it puts the slots back to their unfound look. The animations are sequences that run over
 * many frames, and each kind has a run counter: a new one raises the counter, and the older one
 * stops when it sees that its number is out of date. The bubble also has two flags that decide
 * whether a press opens it, swaps it or is dropped.
 */
#include "game/menu/relics/RelicsScreenBook.h"

#include "engine/core/Math.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/ScreenManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>

namespace {
// The bubble starts at this scale and shrinks back to it; HideBubble ends on exact equality with
// it, so both must use the same value.
constexpr float kBubbleHiddenScale = 0.001f;
constexpr float kButtonStagger = 0.025f;

void SwitchImage(vz::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}
} // namespace

void RelicsScreenBook::OnCreated() {
    if (!Instance) Instance = this;
}

void RelicsScreenBook::OnBeforeFirstFrame() {
    _customScreen = GetComponent<CustomScreen>();
    if (CustomScreen* bubble = _relicInfoCustomScreen.Get()) _infoBubbleGO = &bubble->Object();
    // The test is negated so that a speed that is not a number is caught along with zero and
    // negative ones.
    if (!(_speedBubbleShow > 0.f))
        vz::Log::Warning("{}: a bubble speed of {} would never arrive; the bubble opens and closes at once", Object().PathName(),
                         _speedBubbleShow);
    Start(HideRelicButtons());
    ClearAllRelics();
    InitPage();
}

// ---- filling

RelicForBook* RelicsScreenBook::SlotOf(Enumerations::RelicType kind) {
    // The first slot of a kind wins. A second slot with the same kind gets its glow in InitRelics,
    // but no fill, model or counter.
    for (RelicForBook& slot : _relics)
        if (slot.RelicType == kind) return &slot;
    return nullptr;   // a relic kind without a slot is simply not shown
}

// This is the state InitRelics builds on: it switches found relics on but does not switch the
// others off. Clearing also ends the glow of the last opening.
void RelicsScreenBook::ClearAllRelics() {
    for (RelicForBook& slot : _relics) {
        if (vz::SceneObject* model = slot.Relics.Get()) model->SetActive(false);
        SwitchImage(slot.EmptyImage.Get(), true);
        SwitchImage(slot.FillImage.Get(), false);
        SwitchImage(slot.GlowImage.Get(), false);
        if (vz::Text* counter = slot.NumberOfCollectedRelic.Get()) counter->SetEnabled(false);
    }
}

// Sets the number and colour but does not enable the text, so a relic that the normal-order loop
// in InitRelics has not reached keeps its counter hidden.
void RelicsScreenBook::SetCounter(RelicForBook& slot, int passes) {
    vz::Text* counter = slot.NumberOfCollectedRelic.Get();
    if (!counter) return;
    counter->SetText(std::to_string(passes));
    if (!_colorsForText.empty()) {
        const int last = static_cast<int>(_colorsForText.size()) - 1;
        // Pass 1 takes the first colour and passes beyond the list keep the last: with three
        // colours, 5 passes give index 2. A count of 0 also falls back to the first.
        counter->SetColor(_colorsForText[static_cast<std::size_t>(std::clamp(passes - 1, 0, last))]);
    }
}

// Every loop is bounded by the list it reads (the room list, the shuffled order), so a
// progress count that keeps growing in the replay never reads past them.
void RelicsScreenBook::InitRelics() {
    ScenesInGames* sequencing = NeededInstance<ScenesInGames>(*this);
    if (!sequencing) return;
    const auto& rooms = sequencing->ScenesSingleGame();
    const auto& order = sequencing->ShuffledScenesToPlay();
    const bool shuffled = sequencing->ShuffledScenesOn();
    const int roomCount = static_cast<int>(rooms.size());
    const int slotCount = static_cast<int>(_relics.size());
    const int orderCount = static_cast<int>(order.size());
    const int passes = PlayerData::NumberOfTimesAllChaptersPassed();
    // The shuffled order holds indexes into the room list, so both the position and the index
    // found there are checked; either one out of range gives null.
    auto roomAt = [&](int position) -> const ScenesForSingleGame* {
        if (position < 0 || position >= orderCount) return nullptr;
        const int index = order[static_cast<std::size_t>(position)];
        return index >= 0 && index < roomCount ? &rooms[static_cast<std::size_t>(index)] : nullptr;
    };

    // Found in the normal order.
    const int progress = PlayerData::ProgressRoom();
    // Progress 3 fills the relics of rooms 0, 1 and 2.
    for (int i = 0; i < slotCount && i < roomCount && i <= progress - 1; ++i) {
        RelicForBook* slot = SlotOf(rooms[static_cast<std::size_t>(i)].ProgresBarImage);
        if (!slot) continue;
        SwitchImage(slot->EmptyImage.Get(), false);
        SwitchImage(slot->FillImage.Get(), true);
        if (vz::SceneObject* model = slot->Relics.Get()) model->SetActive(true);
        if (vz::Text* counter = slot->NumberOfCollectedRelic.Get()) {
            counter->SetEnabled(true);
            // In shuffled play each found relic starts one below the pass count, and the next step
            // raises those already met in this pass. With passes at 2, a relic not yet met again
            // reads 1 and a met one reads 2.
            counter->SetText(shuffled ? std::to_string(passes - 1) : "1");
        }
    }

    // Met again in the current shuffled pass.
    const int shuffledRoom = PlayerData::CurrentShuffledRoom();
    if (shuffled) {
        for (int i = 0; i < slotCount && i < orderCount && i <= shuffledRoom - 1; ++i)
            if (const ScenesForSingleGame* room = roomAt(i))
                if (RelicForBook* slot = SlotOf(room->ProgresBarImage)) SetCounter(*slot, passes);
        // Rooms left out of the shuffled order can't be met in it, so from position 12 on their
        // relics are raised to the pass count as well.
        if (shuffledRoom >= 12)
            for (int r = 0; r < roomCount; ++r)
                if (std::find(order.begin(), order.end(), r) == order.end())
                    if (RelicForBook* slot = SlotOf(rooms[static_cast<std::size_t>(r)].ProgresBarImage)) SetCounter(*slot, passes);
    }

    // New finds glow once: the stored count moves up to the current position, one step per
    // position however many slots share its relic.
    const int bound = shuffled ? std::min(shuffledRoom, orderCount) : std::min(PlayerData::CurrentRoom(), roomCount);
    for (int n = std::max(0, PlayerData::NumberOfUnlockedRelics()); n < bound; ++n) {
        const ScenesForSingleGame* room = shuffled ? roomAt(n) : &rooms[static_cast<std::size_t>(n)];
        if (room)
            for (RelicForBook& slot : _relics)
                if (slot.RelicType == room->ProgresBarImage) SwitchImage(slot.GlowImage.Get(), true);
        // The count moves on even when the position has no room or slot; otherwise the same
        // position would be tried again at every opening.
        PlayerData::SetNumberOfUnlockedRelics(n + 1);
    }

    // The record is read back from the images and counters, so it tells what the slots show and
    // not what progress says they should.
    if (vz::Transcript::Enabled()) {
        std::string found, glowing;
        for (const RelicForBook& slot : _relics) {
            vz::Image* fill = slot.FillImage.Get();
            vz::Image* glow = slot.GlowImage.Get();
            vz::Text* counter = slot.NumberOfCollectedRelic.Get();
            if (fill && fill->Enabled())
                found += (found.empty() ? "" : " ") + std::string(vz::EnumName(slot.RelicType)) + "x" + (counter ? counter->GetText() : "?");
            if (glow && glow->Enabled()) glowing += (glowing.empty() ? "" : " ") + std::string(vz::EnumName(slot.RelicType));
        }
        vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"relics_found", found}, {"relics_new", glowing}});
    }
}

// ---- opening and closing

void RelicsScreenBook::ShowRelicsScreenBook() {
    // Filling comes before showing, so the book appears with its relics in place.
    InitRelics();
    // The screen manager knows the book by its object's name, so renaming the object breaks this
    // call. Without a manager the book shows its own screen directly.
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->ShowScreen(Object().Name());
    else if (CustomScreen* own = _customScreen.Get()) own->Show();
    Start(ShowRelicButtons());
    Start(ReportWhenVisible());
}

void RelicsScreenBook::HideRelicsScreenBook() {
    ClearAllRelics();
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->HideScreen(Object().Name());
    else if (CustomScreen* own = _customScreen.Get()) own->Hide();
}

// This is the full way to close. HideRelicsScreenBook alone clears the slots and hides the screen,
// but leaves the buttons' state and the bubble as they are.
void RelicsScreenBook::OnCloseButtonClick() {
    Start(HideRelicButtons());
    RelicsInfoHide();
    HideRelicsScreenBook();
}

vz::Sequence RelicsScreenBook::ReportWhenVisible() {
    auto visible = [this] {
        CustomScreen* own = _customScreen.Get();
        vz::CanvasGroup* group = own ? own->GetCanvasGroup() : nullptr;
        // A book without a screen or canvas group counts as visible at once; otherwise the wait
        // would have no end and the event would not be logged.
        return !group || group->Alpha() != 0.f;
    };
    co_await vz::Until(visible);
    AnalyticsManager::LogEvent("game_screen", "screen_name", "relics_screen");
}

vz::Sequence RelicsScreenBook::ShowRelicButtons() {
    // Showing and hiding share this counter, so closing the book stops buttons still waiting to
    // appear, and opening it stops a hide in progress.
    const int run = ++_staggerRun;
    for (std::size_t i = 0; i < _relicButtonAnimators.size(); ++i) {
        float countdown = kButtonStagger;
        // The wait is counted in whole frames and the remainder is not carried over: at 60 frames
        // a second each button takes two frames, about 0.033 seconds. A long frame still shows
        // only one button.
        while (countdown > 0.f) {
            co_await vz::NextFrame();
            if (run != _staggerRun) co_return;
            countdown -= vz::Time::DeltaTime();
        }
        if (vz::Animator* a = _relicButtonAnimators[i].Get()) a->SetBool("ShowRelicButton", true);
    }
}

vz::Sequence RelicsScreenBook::HideRelicButtons() {
    const int run = ++_staggerRun;
    for (std::size_t i = 0; i < _relicButtonAnimators.size(); ++i) {
        if (vz::Animator* a = _relicButtonAnimators[i].Get()) a->SetBool("ShowRelicButton", false);
        // Hiding goes one button per frame, without the stagger time.
        co_await vz::NextFrame();
        if (run != _staggerRun) co_return;
    }
}

// ---- pages

bool RelicsScreenBook::HasPages() {
    // Callers stop when this is false. InitPage depends on it, since with no pages the upper bound
    // of its clamp would be -1, below the lower one.
    if (!_pagesCanvasGroup.empty()) return true;
    vz::WarnOncePerScene(*this, "no pages", "The relic book {} has no pages", Object().PathName());
    SetPageButton(_nextButton.Get(), false);
    SetPageButton(_previousButton.Get(), false);
    return false;
}

void RelicsScreenBook::SetPageButton(vz::Button* button, bool shown) {
    if (!button) return;
    // The page handlers read Interactable to tell whether a button is already shown, so both
    // states must change together.
    button->SetInteractable(shown);
    button->Object().SetActive(shown);
}

void RelicsScreenBook::ActivatePage(int pageNumber) {
    // Numbers outside the list are ignored, which lets the page handlers ask for the neighbour of
    // the first or last page without a check.
    if (pageNumber < 0 || pageNumber >= static_cast<int>(_pagesCanvasGroup.size())) return;
    if (vz::CanvasGroup* page = _pagesCanvasGroup[static_cast<std::size_t>(pageNumber)].Get()) {
        page->SetAlpha(1.f);
        page->SetInteractable(true);
        page->SetBlocksRaycasts(true);
    }
}

void RelicsScreenBook::DeactivatePage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= static_cast<int>(_pagesCanvasGroup.size())) return;
    if (vz::CanvasGroup* page = _pagesCanvasGroup[static_cast<std::size_t>(pageNumber)].Get()) {
        page->SetAlpha(0.f);
        page->SetInteractable(false);
        page->SetBlocksRaycasts(false);
    }
}

void RelicsScreenBook::InitPage() {
    if (!HasPages()) return;
    _currentPageNumber = std::clamp(_currentPageNumber, 0, static_cast<int>(_pagesCanvasGroup.size()) - 1);
    ActivatePage(_currentPageNumber);
    SetPageButton(_previousButton.Get(), false);
}

void RelicsScreenBook::OnNextPageButtonClick() {
    if (!HasPages()) return;
    const int last = static_cast<int>(_pagesCanvasGroup.size()) - 1;
    if (_currentPageNumber < last) ++_currentPageNumber;
    // With a single page this asks for page -1 and does nothing; pressed on the last of several,
    // it hides a page that is already hidden.
    DeactivatePage(_currentPageNumber - 1);
    ActivatePage(_currentPageNumber);
    if (_currentPageNumber == last) SetPageButton(_nextButton.Get(), false);
    vz::Button* previous = _previousButton.Get();
    if (_currentPageNumber > 0 && previous && !previous->Interactable()) SetPageButton(previous, true);
}

void RelicsScreenBook::OnPreviousPageButtonClick() {
    if (!HasPages()) return;
    const int last = static_cast<int>(_pagesCanvasGroup.size()) - 1;
    if (_currentPageNumber > 0) --_currentPageNumber;
    DeactivatePage(_currentPageNumber + 1);
    ActivatePage(_currentPageNumber);
    vz::Button* next = _nextButton.Get();
    if (_currentPageNumber < last && next && !next->Interactable()) SetPageButton(next, true);
    if (_currentPageNumber == 0) SetPageButton(_previousButton.Get(), false);
}

// ---- the information bubble

void RelicsScreenBook::RelicButtonPressed(vz::Image* relicImage, const std::string& relicName, vz::Vec3 start, vz::Vec3 end) {
    // The flag is set only while a swap runs, so presses during it are dropped and two swaps
    // cannot overlap.
    if (_infoButtonCliced) return;
    // This becomes true once the bubble has fully grown and false once it has fully shrunk. A
    // press while it first grows restarts it at the new button, and one while it shrinks becomes a
    // swap.
    if (_infoBubbleShow) {
        _infoButtonCliced = true;
        Start(SwapBubble(relicImage, relicName, start, end));
        return;
    }
    SetRelicInfoAndShow(relicImage, relicName, start, end);
}

// The name is taken by value because the sequence outlives the call that started it; a reference
// could point to a string that is gone after the wait.
vz::Sequence RelicsScreenBook::SwapBubble(vz::Image* relicImage, std::string relicName, vz::Vec3 start, vz::Vec3 end) {
    // The picture is held as a reference and asked for again after the wait, not kept as a bare
    // pointer.
    vz::Ref<vz::Image> image = relicImage;
    RelicsInfoHide();
    // The wait is fixed and not tied to the end of the shrinking. If HideBubble is still running,
    // the new ShowBubble ends it before it can hide the bubble's screen.
    co_await vz::Seconds(0.2);
    SetRelicInfoAndShow(image.Get(), relicName, start, end);
    co_await vz::Seconds(0.2);
    _infoButtonCliced = false;
}

void RelicsScreenBook::SetRelicInfoAndShow(vz::Image* relicImage, const std::string& relicName, vz::Vec3 start, vz::Vec3 end) {
    if (vz::Image* picture = _relicInfoImage.Get()) {
        // Without a picture the sprite of the relic before it stays.
        if (relicImage) picture->SetSprite(relicImage->Sprite());
        picture->SetNativeSize();
    }
    if (vz::Text* text = _relicInfoText.Get()) text->SetText(relicName);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"relic_info", relicName}});
    if (CustomScreen* bubble = _relicInfoCustomScreen.Get()) bubble->Show();
    Start(ShowBubble(start, end));
}

void RelicsScreenBook::OnCloseRelicInfoButtonClick() { RelicsInfoHide(); }
void RelicsScreenBook::RelicsInfoHide() { Start(HideBubble()); }

vz::Sequence RelicsScreenBook::ShowBubble(vz::Vec3 start, vz::Vec3 end) {
    const int run = ++_bubbleRun;
    vz::SceneObject* bubble = _infoBubbleGO.Get();
    if (!bubble) co_return;
    // Remembered so that HideBubble takes the bubble back to the button it came from.
    _endBubblePositionForHide = start;
    bubble->SetPosition(start);
    bubble->SetLocalScale(vz::Vec3(kBubbleHiddenScale));
    const vz::Vec3 full(1.f);
    while (true) {
        // The object is fetched anew each frame, since it may be gone after the wait.
        vz::SceneObject* b = _infoBubbleGO.Get();
        if (!b || run != _bubbleRun) co_return;
        // A speed of 0 or less would never arrive: the bubble is there at once.
        const float step = _speedBubbleShow > 0.f ? _speedBubbleShow * vz::Time::DeltaTime() : 1e9f;
        // Position moves 2.8 times as fast as scale: at speed 4 and a frame of 0.02 seconds the
        // scale step is 0.08 and the position step 0.224. The loop ends only when both have
        // arrived exactly.
        b->SetPosition(vz::MoveTowards(b->Position(), end, step * 2.8f));
        b->SetLocalScale(vz::MoveTowards(b->LocalScale(), full, step));
        if (b->Position() == end && b->LocalScale() == full) break;
        co_await vz::NextFrame();
    }
    _infoBubbleShow = true;
}

// Position and scale are not reset first, so a half-open bubble shrinks from where it is.
vz::Sequence RelicsScreenBook::HideBubble() {
    const int run = ++_bubbleRun;
    const vz::Vec3 hidden(kBubbleHiddenScale);
    while (true) {
        vz::SceneObject* b = _infoBubbleGO.Get();
        if (!b || run != _bubbleRun) co_return;
        const float step = _speedBubbleShow > 0.f ? _speedBubbleShow * vz::Time::DeltaTime() : 1e9f;
        b->SetPosition(vz::MoveTowards(b->Position(), _endBubblePositionForHide, step * 2.8f));
        b->SetLocalScale(vz::MoveTowards(b->LocalScale(), hidden, step));
        if (b->Position() == _endBubblePositionForHide && b->LocalScale() == hidden) break;
        co_await vz::NextFrame();
    }
    // The screen is hidden after the shrinking, so the movement stays in sight. A hide overtaken
    // by a new ShowBubble does not get here.
    if (CustomScreen* bubble = _relicInfoCustomScreen.Get()) bubble->Hide();
    _infoBubbleShow = false;
}
