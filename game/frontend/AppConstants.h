/*
 * Holds compile-time strings only: one lock key for each level from 1 to 30, and one marker key.
 * There is no state, so the constants can be read without an instance. levelLockKey in
 * FrontendHelpers builds the same texts from a level number, so the two spellings must stay equal:
 * for level 7 both give LEVEL_7_LOCKED.
 */
#pragma once
// The level lock keys and the seeding marker as named constants; the seeding
// and the level pickers use these same texts.
#include "engine/core/Component.h"

namespace game {

class AppConstants : public eng::Component {
public:
    // The CHECK_ prefix belongs to the constant's name and is not part of the key. Numbers carry
    // no padding, so this is LEVEL_1_LOCKED and not LEVEL_01_LOCKED. Changing a text would make
    // lookups miss values saved under the old key.
    static constexpr const char* CHECK_LEVEL_1_LOCKED = "LEVEL_1_LOCKED";
    static constexpr const char* CHECK_LEVEL_2_LOCKED = "LEVEL_2_LOCKED";
    static constexpr const char* CHECK_LEVEL_3_LOCKED = "LEVEL_3_LOCKED";
    static constexpr const char* CHECK_LEVEL_4_LOCKED = "LEVEL_4_LOCKED";
    static constexpr const char* CHECK_LEVEL_5_LOCKED = "LEVEL_5_LOCKED";
    static constexpr const char* CHECK_LEVEL_6_LOCKED = "LEVEL_6_LOCKED";
    static constexpr const char* CHECK_LEVEL_7_LOCKED = "LEVEL_7_LOCKED";
    static constexpr const char* CHECK_LEVEL_8_LOCKED = "LEVEL_8_LOCKED";
    static constexpr const char* CHECK_LEVEL_9_LOCKED = "LEVEL_9_LOCKED";
    static constexpr const char* CHECK_LEVEL_10_LOCKED = "LEVEL_10_LOCKED";
    static constexpr const char* CHECK_LEVEL_11_LOCKED = "LEVEL_11_LOCKED";
    static constexpr const char* CHECK_LEVEL_12_LOCKED = "LEVEL_12_LOCKED";
    static constexpr const char* CHECK_LEVEL_13_LOCKED = "LEVEL_13_LOCKED";
    static constexpr const char* CHECK_LEVEL_14_LOCKED = "LEVEL_14_LOCKED";
    static constexpr const char* CHECK_LEVEL_15_LOCKED = "LEVEL_15_LOCKED";
    static constexpr const char* CHECK_LEVEL_16_LOCKED = "LEVEL_16_LOCKED";
    static constexpr const char* CHECK_LEVEL_17_LOCKED = "LEVEL_17_LOCKED";
    static constexpr const char* CHECK_LEVEL_18_LOCKED = "LEVEL_18_LOCKED";
    static constexpr const char* CHECK_LEVEL_19_LOCKED = "LEVEL_19_LOCKED";
    static constexpr const char* CHECK_LEVEL_20_LOCKED = "LEVEL_20_LOCKED";
    static constexpr const char* CHECK_LEVEL_21_LOCKED = "LEVEL_21_LOCKED";
    static constexpr const char* CHECK_LEVEL_22_LOCKED = "LEVEL_22_LOCKED";
    static constexpr const char* CHECK_LEVEL_23_LOCKED = "LEVEL_23_LOCKED";
    static constexpr const char* CHECK_LEVEL_24_LOCKED = "LEVEL_24_LOCKED";
    static constexpr const char* CHECK_LEVEL_25_LOCKED = "LEVEL_25_LOCKED";
    static constexpr const char* CHECK_LEVEL_26_LOCKED = "LEVEL_26_LOCKED";
    static constexpr const char* CHECK_LEVEL_27_LOCKED = "LEVEL_27_LOCKED";
    static constexpr const char* CHECK_LEVEL_28_LOCKED = "LEVEL_28_LOCKED";
    static constexpr const char* CHECK_LEVEL_29_LOCKED = "LEVEL_29_LOCKED";
    // The list ends here, but levelLockKey has no upper bound and would build a key for level 31
    // too.
    static constexpr const char* CHECK_LEVEL_30_LOCKED = "LEVEL_30_LOCKED";
    // A different key from the "FirstTime" one that writeFirstRunDefaults tests and sets.
    static constexpr const char* IS_FIRST_TIME = "first_time_lock_items";
};

}  // namespace game
