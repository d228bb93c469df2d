/*
 * Makes the whole owning object persistent as soon as it is created.
 */
#include "game/ads/FyberGameEventsListener.h"

#include "engine/scene/Objects.h"

void FyberGameEventsListener::OnCreated() { vz::Objects::MakePersistent(&Object()); }
