#pragma once
// A room scene's own bounds of its coin cap (the coin manager's are used in a scene
// without one): cap = a random integer in [min, max).
#include "engine/scene/Behaviour.h"

class CoinsOnScene final : public vz::Behaviour {
    VZ_TYPE(CoinsOnScene, vz::Behaviour)
public:
    static void Describe(vz::Schema<CoinsOnScene>& s) {
        s.Field("_minCoinsOnScene", &CoinsOnScene::_minCoinsOnScene).Field("_maxCoinsOnScene", &CoinsOnScene::_maxCoinsOnScene);
    }
    int MinCoinsOnScene() const { return _minCoinsOnScene; }
    int MaxCoinsOnScene() const { return _maxCoinsOnScene; }

private:
    int _minCoinsOnScene = 10;
    int _maxCoinsOnScene = 16;
};
