/*
 * Holds scene names as constants, so that code such as ProjectContext, which loads kMain, need not
 * repeat the literals.
 */
#pragma once

namespace lookwell::SceneNames {

constexpr char kBoot[] = "Boot";
constexpr char kMain[] = "Main";
constexpr char kNormalLevel[] = "NormalLevel";
constexpr char kDailyChallenge[] = "DailyChallengeScene";
constexpr char kDailyLevel[] = "Day";
constexpr char kBonusLevel[] = "2";
constexpr char kZoomItLevel[] = "ZoomIt";

}  // namespace lookwell::SceneNames
