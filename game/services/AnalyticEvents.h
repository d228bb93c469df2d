/*
 * Holds the event and parameter names as compile-time text, ready to pass to
 * AnalyticsManager::LogEvent. The text is handed on unchanged, so editing a value here makes it a
 * different event or parameter for whoever receives it.
 */
#pragma once
// The names of the game's analytics events (E_) and their parameters (P_).
#include <string_view>

// Each identifier repeats its text after the prefix, so keep the two in step when adding one.
class AnalyticEvents {
public:
    static constexpr std::string_view E_device_quality = "device_quality";
    static constexpr std::string_view P_quality_mode = "quality_mode";
    static constexpr std::string_view E_battle_chapter_start = "battle_chapter_start";
    static constexpr std::string_view E_battle_chapter_win = "battle_chapter_win";
    static constexpr std::string_view E_battle_chapter_fail = "battle_chapter_fail";
    static constexpr std::string_view P_battle_fail_reason = "battle_fail_reason";
    static constexpr std::string_view E_battle_room_fail = "battle_room_fail";
    static constexpr std::string_view P_battle_room_fail_reason = "battle_room_fail_reason";
    static constexpr std::string_view E_onboarding_tos = "onboarding_tos";
    static constexpr std::string_view E_battle_room_start = "battle_room_start";
    static constexpr std::string_view E_battle_room_win = "battle_room_win";
    static constexpr std::string_view E_battle_die = "battle_die";
    static constexpr std::string_view E_battle_retry_defeat_screen = "battle_retry_defeat_screen";
    static constexpr std::string_view E_home_in_hud = "home_in_hud";
    static constexpr std::string_view E_retry_in_hud = "retry_in_hud";
    static constexpr std::string_view E_battle_continue_victory_screen = "battle_continue_victory_screen";
    static constexpr std::string_view E_progress_in_menu = "progress_in_menu";
    // None of the P_ names matches a user property, so in the short LogEvent forms such a
    // parameter is added as a seventh entry and replaces nothing.
    static constexpr std::string_view P_progress_chapter_number = "progress_chapter_number";
    static constexpr std::string_view P_shuffle_progress_chapter_number = "shuffle_progress_chapter_number";
    static constexpr std::string_view E_on_application_pause = "on_application_pause";
    // The same text is also the first user property's name. One names an event and the other a
    // parameter, so they do not collide.
    static constexpr std::string_view E_game_screen = "game_screen";
    static constexpr std::string_view P_screen_name = "screen_name";
};
