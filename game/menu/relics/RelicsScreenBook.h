#pragma once
// The relic book: a paged book with one slot per relic. Which relics are found follows from
// room progress (the rooms completed, the shuffled replay's position and its passes), so the
// book is filled anew at every opening; only "NumberOfUnlockedRelics" is its own, the number
// of finds already announced with a glow. Tapping a relic opens an information bubble.
#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/relics/RelicForBook.h"
#include "game/shared/CustomScreen.h"

#include <string>
#include <vector>

class RelicsScreenBook final : public vz::Behaviour {
    VZ_TYPE(RelicsScreenBook, vz::Behaviour)
public:
    static inline vz::Ref<RelicsScreenBook> Instance;
    static void Describe(vz::Schema<RelicsScreenBook>& s) {
        s.Field("_colorsForText", &RelicsScreenBook::_colorsForText)
            .Field("_relics", &RelicsScreenBook::_relics)
            .Field("_pagesCanvasGroup", &RelicsScreenBook::_pagesCanvasGroup)
            .Field("_nextButton", &RelicsScreenBook::_nextButton)
            .Field("_previousButton", &RelicsScreenBook::_previousButton)
            .Field("_relicInfoCustomScreen", &RelicsScreenBook::_relicInfoCustomScreen)
            .Field("_relicInfoText", &RelicsScreenBook::_relicInfoText)
            .Field("_relicInfoImage", &RelicsScreenBook::_relicInfoImage)
            .Field("_speedBubbleShow", &RelicsScreenBook::_speedBubbleShow)
            .Field("_relicButtonAnimators", &RelicsScreenBook::_relicButtonAnimators)
            .Method("ShowRelicsScreenBook", &RelicsScreenBook::ShowRelicsScreenBook)
            .Method("HideRelicsScreenBook", &RelicsScreenBook::HideRelicsScreenBook)
            .Method("OnCloseButtonClick", &RelicsScreenBook::OnCloseButtonClick)
            .Method("OnNextPageButtonClick", &RelicsScreenBook::OnNextPageButtonClick)
            .Method("OnPreviousPageButtonClick", &RelicsScreenBook::OnPreviousPageButtonClick)
            .Method("OnCloseRelicInfoButtonClick", &RelicsScreenBook::OnCloseRelicInfoButtonClick);
    }

    void ShowRelicsScreenBook();
    void HideRelicsScreenBook();
    void OnCloseButtonClick();
    void OnNextPageButtonClick();
    void OnPreviousPageButtonClick();
    void InitPage();
    void OnCloseRelicInfoButtonClick();
    void RelicsInfoHide();
    void SetRelicInfoAndShow(vz::Image* relicImage, const std::string& relicName, vz::Vec3 startPosition, vz::Vec3 endPosition);
    void ActivatePage(int pageNumber);
    void DeactivatePage(int pageNumber);
    void ClearAllRelics();
    void InitRelics();

    // A relic button was pressed: opens the bubble, or swaps an open one for this relic.
    void RelicButtonPressed(vz::Image* relicImage, const std::string& relicName, vz::Vec3 startPosition, vz::Vec3 endPosition);

    bool InfoBubbleShow() const { return _infoBubbleShow; }
    bool InfoButtonCliced() const { return _infoButtonCliced; }
    int CurrentPageNumber() const { return _currentPageNumber; }
    const std::vector<RelicForBook>& Relics() const { return _relics; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    RelicForBook* SlotOf(Enumerations::RelicType kind);
    void SetCounter(RelicForBook& slot, int passes);
    void SetPageButton(vz::Button* button, bool shown);
    bool HasPages();
    vz::Sequence ShowRelicButtons();
    vz::Sequence HideRelicButtons();
    vz::Sequence ReportWhenVisible();
    vz::Sequence ShowBubble(vz::Vec3 start, vz::Vec3 end);
    vz::Sequence HideBubble();
    vz::Sequence SwapBubble(vz::Image* relicImage, std::string relicName, vz::Vec3 start, vz::Vec3 end);

    std::vector<vz::Color> _colorsForText;
    std::vector<RelicForBook> _relics;
    std::vector<vz::Ref<vz::CanvasGroup>> _pagesCanvasGroup;
    vz::Ref<vz::Button> _nextButton;
    vz::Ref<vz::Button> _previousButton;
    vz::Ref<CustomScreen> _relicInfoCustomScreen;
    vz::Ref<vz::Text> _relicInfoText;
    vz::Ref<vz::Image> _relicInfoImage;
    float _speedBubbleShow = 4.f;
    std::vector<vz::Ref<vz::Animator>> _relicButtonAnimators;

    vz::Ref<CustomScreen> _customScreen;
    int _currentPageNumber = 0;
    vz::ObjectRef _infoBubbleGO;
    vz::Vec3 _endBubblePositionForHide{0.f};
    bool _infoBubbleShow = false;
    bool _infoButtonCliced = false;
    // Each new stagger or bubble move ends the one before it.
    int _staggerRun = 0;
    int _bubbleRun = 0;
};
