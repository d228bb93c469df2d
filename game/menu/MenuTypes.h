/*
 * Declares the one call that registers the menu's types and analytics hooks.
 */
#pragma once
void RegisterMenuTypes();
