/*
 * Holds the stage tables of four chapters, fifteen rows each, written out as constants and
 * returned as a new vector on each call. The columns are filled by position and four of the five
 * are floats, so two swapped values compile without complaint. Within each chapter the rewards and
 * the hit-point multiplier rise by a fixed step per stage, while the attack-power multiplier is
 * 1.0 in every row.
 */
#include "game/content/StageLists.h"

namespace game {

// Columns: stage file, EXP, gold, hit-point multiplier, attack-power multiplier.

std::vector<EditorStageData> StageLists::Chapter1() {
    // Each stage adds 10 EXP, 5 gold and 0.10 to the hit-point multiplier: stage 15 has 30 + 14 *
    // 10 = 170 EXP, 20 + 14 * 5 = 90 gold and 2.40.
    return {
        {"Chapter1_Stage1", 30.0f, 20.0f, 1.00f, 1.0f},
        {"Chapter1_Stage2", 40.0f, 25.0f, 1.10f, 1.0f},
        {"Chapter1_Stage3", 50.0f, 30.0f, 1.20f, 1.0f},
        {"Chapter1_Stage4", 60.0f, 35.0f, 1.30f, 1.0f},
        {"Chapter1_Stage5", 70.0f, 40.0f, 1.40f, 1.0f},
        {"Chapter1_Stage6", 80.0f, 45.0f, 1.50f, 1.0f},
        {"Chapter1_Stage7", 90.0f, 50.0f, 1.60f, 1.0f},
        {"Chapter1_Stage8", 100.0f, 55.0f, 1.70f, 1.0f},
        {"Chapter1_Stage9", 110.0f, 60.0f, 1.80f, 1.0f},
        {"Chapter1_Stage10", 120.0f, 65.0f, 1.90f, 1.0f},
        {"Chapter1_Stage11", 130.0f, 70.0f, 2.00f, 1.0f},
        {"Chapter1_Stage12", 140.0f, 75.0f, 2.10f, 1.0f},
        {"Chapter1_Stage13", 150.0f, 80.0f, 2.20f, 1.0f},
        {"Chapter1_Stage14", 160.0f, 85.0f, 2.30f, 1.0f},
        {"Chapter1_Stage15", 170.0f, 90.0f, 2.40f, 1.0f},
    };
}

// Steps of 12 EXP, 6 gold and 0.12. The chapter starts below the end of the first: its stage 1 has
// the multiplier 1.50 of Chapter1_Stage6, and its stage 15 reaches 1.50 + 14 * 0.12 = 3.18.
std::vector<EditorStageData> StageLists::Chapter2() {
    return {
        {"Chapter2_Stage1", 60.0f, 40.0f, 1.50f, 1.0f},
        {"Chapter2_Stage2", 72.0f, 46.0f, 1.62f, 1.0f},
        {"Chapter2_Stage3", 84.0f, 52.0f, 1.74f, 1.0f},
        {"Chapter2_Stage4", 96.0f, 58.0f, 1.86f, 1.0f},
        {"Chapter2_Stage5", 108.0f, 64.0f, 1.98f, 1.0f},
        {"Chapter2_Stage6", 120.0f, 70.0f, 2.10f, 1.0f},
        {"Chapter2_Stage7", 132.0f, 76.0f, 2.22f, 1.0f},
        {"Chapter2_Stage8", 144.0f, 82.0f, 2.34f, 1.0f},
        {"Chapter2_Stage9", 156.0f, 88.0f, 2.46f, 1.0f},
        {"Chapter2_Stage10", 168.0f, 94.0f, 2.58f, 1.0f},
        {"Chapter2_Stage11", 180.0f, 100.0f, 2.70f, 1.0f},
        {"Chapter2_Stage12", 192.0f, 106.0f, 2.82f, 1.0f},
        {"Chapter2_Stage13", 204.0f, 112.0f, 2.94f, 1.0f},
        {"Chapter2_Stage14", 216.0f, 118.0f, 3.06f, 1.0f},
        {"Chapter2_Stage15", 228.0f, 124.0f, 3.18f, 1.0f},
    };
}

// Steps of 15 EXP, 8 gold and 0.15, ending at 310 EXP, 172 gold and 4.10, the highest multiplier
// of the four lists.
std::vector<EditorStageData> StageLists::Chapter3() {
    return {
        {"Chapter3_Stage1", 100.0f, 60.0f, 2.00f, 1.0f},
        {"Chapter3_Stage2", 115.0f, 68.0f, 2.15f, 1.0f},
        {"Chapter3_Stage3", 130.0f, 76.0f, 2.30f, 1.0f},
        {"Chapter3_Stage4", 145.0f, 84.0f, 2.45f, 1.0f},
        {"Chapter3_Stage5", 160.0f, 92.0f, 2.60f, 1.0f},
        {"Chapter3_Stage6", 175.0f, 100.0f, 2.75f, 1.0f},
        {"Chapter3_Stage7", 190.0f, 108.0f, 2.90f, 1.0f},
        {"Chapter3_Stage8", 205.0f, 116.0f, 3.05f, 1.0f},
        {"Chapter3_Stage9", 220.0f, 124.0f, 3.20f, 1.0f},
        {"Chapter3_Stage10", 235.0f, 132.0f, 3.35f, 1.0f},
        {"Chapter3_Stage11", 250.0f, 140.0f, 3.50f, 1.0f},
        {"Chapter3_Stage12", 265.0f, 148.0f, 3.65f, 1.0f},
        {"Chapter3_Stage13", 280.0f, 156.0f, 3.80f, 1.0f},
        {"Chapter3_Stage14", 295.0f, 164.0f, 3.95f, 1.0f},
        {"Chapter3_Stage15", 310.0f, 172.0f, 4.10f, 1.0f},
    };
}

// Uses the first chapter's hit-point multipliers, with 10 more EXP at each stage and far more
// gold: it starts at 150 and adds 25 per stage, so stage 15 gives 150 + 14 * 25 = 500.
std::vector<EditorStageData> StageLists::GoldDungeon() {
    return {
        {"GoldDungeon_Stage1", 40.0f, 150.0f, 1.00f, 1.0f},
        {"GoldDungeon_Stage2", 50.0f, 175.0f, 1.10f, 1.0f},
        {"GoldDungeon_Stage3", 60.0f, 200.0f, 1.20f, 1.0f},
        {"GoldDungeon_Stage4", 70.0f, 225.0f, 1.30f, 1.0f},
        {"GoldDungeon_Stage5", 80.0f, 250.0f, 1.40f, 1.0f},
        {"GoldDungeon_Stage6", 90.0f, 275.0f, 1.50f, 1.0f},
        {"GoldDungeon_Stage7", 100.0f, 300.0f, 1.60f, 1.0f},
        {"GoldDungeon_Stage8", 110.0f, 325.0f, 1.70f, 1.0f},
        {"GoldDungeon_Stage9", 120.0f, 350.0f, 1.80f, 1.0f},
        {"GoldDungeon_Stage10", 130.0f, 375.0f, 1.90f, 1.0f},
        {"GoldDungeon_Stage11", 140.0f, 400.0f, 2.00f, 1.0f},
        {"GoldDungeon_Stage12", 150.0f, 425.0f, 2.10f, 1.0f},
        {"GoldDungeon_Stage13", 160.0f, 450.0f, 2.20f, 1.0f},
        {"GoldDungeon_Stage14", 170.0f, 475.0f, 2.30f, 1.0f},
        {"GoldDungeon_Stage15", 180.0f, 500.0f, 2.40f, 1.0f},
    };
}

}  // namespace game
