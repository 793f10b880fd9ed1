#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"

namespace {

using game::Grade;
using game::PerkData;
using game::PerkManager;
using Perk = std::shared_ptr<const PerkData>;

Perk MakePerk(const std::string& name, Grade grade, const std::string& id = "") {
    auto perk = std::make_shared<PerkData>();
    perk->id = id;
    perk->name = name;
    perk->grade = grade;
    return perk;
}

/// A perk service with a catalogue built by each test, the attack-up filler `exempt` and a
/// seeded random source; the swipe only takes the filler's numbers.
class PerkRollTest : public testing::Test {
protected:
    PerkRollTest() {
        engine::Random::Seed(20270102);
        engine::SceneObject& swipeObject = world.CreateObject("Swipe");
        swipeObject.SetActive(false);
        perks = world.CreateObject("PerkManager").AddComponent<PerkManager>();
        perks->swipe = swipeObject.AddComponent<game::Swipe>();
        perks->attackPowerUpdata = exempt;
    }

    /// `perGrade` perks of each of the four grades, named by grade and number.
    void FillCatalogue(int perGrade) {
        for (int grade = 0; grade < 4; ++grade) {
            for (int i = 0; i < perGrade; ++i) {
                perks->data.push_back(MakePerk("g" + std::to_string(grade) + "-" + std::to_string(i),
                                               static_cast<Grade>(grade)));
            }
        }
    }

    std::vector<Perk> Offer() const { return perks->PickThreeRespectingHistory(); }

    engine::World world;
    PerkManager* perks = nullptr;
    Perk exempt = MakePerk("Attack up", Grade::Normal, "공격력증가");
};

TEST_F(PerkRollTest, OffersAreThreeDistinctUntakenPerksUntilTheCatalogueRunsDryThenTheFiller) {
    FillCatalogue(2);
    perks->data.insert(perks->data.begin() + 3, nullptr);  // an empty slot is never offered
    perks->data.push_back(exempt);                           // nor counted as a catalogue perk
    std::set<Perk> taken;
    int offers = 0;
    for (; taken.size() < 8; ++offers) {
        const std::vector<Perk> cards = Offer();
        ASSERT_EQ(cards.size(), 3u);
        for (const Perk& card : cards) {
            ASSERT_NE(card, nullptr);
            EXPECT_FALSE(taken.contains(card)) << card->name << " was taken before";
        }
        const std::size_t untaken = 8 - taken.size();
        if (untaken >= 3) {
            EXPECT_EQ(std::set<Perk>(cards.begin(), cards.end()).size(), 3u) << "offer " << offers;
        }
        // The player takes the first card that is not the filler, else the filler.
        Perk choice = cards.front();
        for (const Perk& card : cards) {
            if (card != exempt) {
                choice = card;
                break;
            }
        }
        perks->OnSelectPerk(choice);
        if (choice != exempt) {
            taken.insert(choice);
        }
    }
    EXPECT_EQ(Offer(), (std::vector<Perk>{exempt, exempt, exempt}));
    EXPECT_FLOAT_EQ(perks->swipe->attackPower, 10.0f + 5.0f * static_cast<float>(offers - 8))
        << "every filler choice adds its 5 again";

    perks->ResetSelectedPerks();
    const std::vector<Perk> again = Offer();
    EXPECT_EQ(std::set<Perk>(again.begin(), again.end()).size(), 3u) << "the history is empty again";
}

TEST_F(PerkRollTest, WithOneUntakenPerkEachCardIsDrawnOnItsOwnByGrade) {
    const Perk rare = MakePerk("Only rare", Grade::Rare);
    perks->data = {rare};
    int rareCards = 0;
    int cards = 0;
    for (int offer = 0; offer < 2000; ++offer) {
        for (const Perk& card : Offer()) {
            ASSERT_TRUE(card == rare || card == exempt);
            rareCards += card == rare ? 1 : 0;
            ++cards;
        }
    }
    // Rare for a Rare roll, the filler for a Normal one, either for the six rarer rolls in 101.
    const double expected = (25.0 + 6.0 / 2.0) / 101.0;
    EXPECT_NEAR(static_cast<double>(rareCards) / cards, expected, 0.015);
}

TEST_F(PerkRollTest, CardGradesFollowTheWeights) {
    FillCatalogue(10);
    struct Case {
        std::array<float, 4> weights;
        std::array<double, 4> share;
    };
    // Each share within one percentage point, over 30 000 cards (about four standard deviations
    // of the commonest grade).
    const Case cases[] = {
        {{70.0f, 25.0f, 5.0f, 1.0f}, {70.0 / 101, 25.0 / 101, 5.0 / 101, 1.0 / 101}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0, 0.0, 0.0, 0.0}},
        {{-3.0f, -1.0f, -7.0f, -2.0f}, {1.0, 0.0, 0.0, 0.0}},
        {{-50.0f, 1.0f, 0.0f, 3.0f}, {0.0, 0.25, 0.0, 0.75}},
    };
    for (const Case& c : cases) {
        perks->weightNormal = c.weights[0];
        perks->weightRare = c.weights[1];
        perks->weightLegendary = c.weights[2];
        perks->weightMythic = c.weights[3];
        std::map<Grade, int> counts;
        int total = 0;
        for (int offer = 0; offer < 10000; ++offer) {
            for (const Perk& card : Offer()) {
                ++counts[card->grade];
                ++total;
            }
        }
        for (int grade = 0; grade < 4; ++grade) {
            EXPECT_NEAR(static_cast<double>(counts[static_cast<Grade>(grade)]) / total, c.share[grade], 0.01)
                << "grade " << grade << " with weights " << testing::PrintToString(c.weights);
        }
    }
}

TEST_F(PerkRollTest, ARolledGradeWithNoPerkLeftFallsBackToAnyPerk) {
    // Only two Mythic perks and one Normal: a Mythic-only roll still fills three distinct cards.
    perks->weightNormal = 0.0f;
    perks->weightRare = 0.0f;
    perks->weightLegendary = 0.0f;
    perks->data = {MakePerk("m1", Grade::Mythic), MakePerk("m2", Grade::Mythic), MakePerk("n1", Grade::Normal)};
    perks->attackPowerUpdata = nullptr;
    for (int offer = 0; offer < 50; ++offer) {
        const std::vector<Perk> cards = Offer();
        EXPECT_EQ(std::set<Perk>(cards.begin(), cards.end()).size(), 3u);
        EXPECT_EQ(cards.back()->name, "n1") << "both Mythic perks go first";
    }
    perks->data.clear();
    EXPECT_EQ(Offer(), (std::vector<Perk>{nullptr, nullptr, nullptr})) << "nothing left and no filler";
}

}  // namespace
