#pragma once
// Configuration assets: designer-made data objects that ship with the game (ad
// configurations, reward givers, catalogue entries, quality presets …). Each asset type
// derives from Asset, is registered like a behaviour, and declares its fields with
// Describe. Assets are made once when the content is loaded and live for the whole run.
#include "engine/core/TypeInfo.h"

#include <string>

namespace vz {

class Asset {
    VZ_TYPE(Asset, void)
public:
    virtual ~Asset() = default;
    const std::string& AssetName() const { return _assetName; }
    const TypeInfo& Type() const { return *_type; }

private:
    friend class Content;
    std::string _assetName;
    const TypeInfo* _type = nullptr;
};

} // namespace vz
