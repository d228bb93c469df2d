#pragma once
// The native dialogs, reached through the native plug-in. Nothing in the game opens one
// yet; the service holds the native implementation for when something does.
#include "game/services/IDialogBoxService.h"

#include <memory>

class IDialogBox {
public:
    virtual ~IDialogBox() = default;
};

class DialogBoxNativeImpl final : public IDialogBox {};

class DialogBoxService final : public IDialogBoxService {
public:
    DialogBoxService() : _dialogBox(std::make_unique<DialogBoxNativeImpl>()) {}
    const IDialogBox& DialogBox() const { return *_dialogBox; }

private:
    std::unique_ptr<IDialogBox> _dialogBox;
};
