#pragma once
// Shows or hides a service pop-up (a screen switched by its canvas group) and writes the
// change, when it is one, to the transcript (kind "ui": {"popup": path, "shown": true|false}).
class CustomScreen;

void ShowServicePopup(CustomScreen* popup, bool shown);
