/*
 * Declares the one call that registers the core behaviour types.
 */
#pragma once
void RegisterCoreTypes();
