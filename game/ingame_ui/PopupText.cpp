/*
 * Sets a message and fires the animator trigger that plays it, leaving a transcript record when
 * the transcript is on.
 */
#include "game/ingame_ui/PopupText.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "platform/Transcript.h"

void PopupText::Describe(vz::Schema<PopupText>& s) {
    s.Field("_textPopupText", &PopupText::_textPopupText).Method("SetAndShowPopupText", &PopupText::SetAndShowPopupText);
}

void PopupText::OnCreated() { _animator = GetComponent<vz::Animator>(); }

void PopupText::SetAndShowPopupText(const std::string& text) {
    if (vz::Text* t = _textPopupText.Get()) t->SetText(text);
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ShowPopupText");
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"popup_text", text}, {"object", Object().PathName()}});
}

const std::string& PopupText::ShownText() const {
    // A static string outlives the call, so the returned reference stays valid even when there is
    // no text element.
    static const std::string kNone;
    const vz::Text* t = _textPopupText.Get();
    return t ? t->GetText() : kNone;
}
