// The table of block kinds: what the readers derive from its rows, and codes that are not in it.
#include <gtest/gtest.h>

#include "stages/block_kinds.h"

namespace {

// A map may hold any number; those off the table play like the block that never breaks.
TEST(BlockKindsTest, CodesOffTheTableNeverBreakAndSoundHard) {
    for (int code : {0, -1, kHighestBlockCode + 1, 99}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(blockKind(code), nullptr);
        EXPECT_TRUE(neverBreaks(code));
        EXPECT_FALSE(standsLikeAWall(code)) << "the reach search passes them";
        EXPECT_EQ(blockSound(code), BlockSound::Hard);
    }
}

struct Derived {
    int code;
    bool neverBreaks, standsLikeAWall, isFuse, spreads;
};

class DerivedTest : public ::testing::TestWithParam<Derived> {};

TEST_P(DerivedTest, FollowsTheRow) {
    const Derived& d = GetParam();
    EXPECT_EQ(neverBreaks(d.code), d.neverBreaks);
    EXPECT_EQ(standsLikeAWall(d.code), d.standsLikeAWall);
    EXPECT_EQ(isFuse(d.code), d.isFuse);
    EXPECT_EQ(spreads(d.code), d.spreads);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DerivedTest,
                         ::testing::Values(Derived{1, false, false, false, false},
                                           Derived{2, false, false, false, false},
                                           Derived{kIndestructibleCode, true, true, false, false},
                                           Derived{26, false, true, false, false},  // hardens
                                           Derived{30, false, false, true, false},
                                           Derived{31, false, false, false, true}));

// A new row's sound must fit what its hit does, whatever else the row says.
TEST(BlockKindsTest, EachKindSoundsLikeWhatItsHitDoes) {
    for (const BlockKind& kind : kBlockKinds) {
        SCOPED_TRACE(kind.code);
        const BlockSound sound = kind.sound;
        if (kind.leaves != 0) {
            EXPECT_EQ(sound, BlockSound::Hard);
        } else if (clearsCells(kind.area)) {
            EXPECT_EQ(sound, BlockSound::Bomb);
        } else if (kind.effect == BlockEffect::LightsFuse) {
            EXPECT_EQ(sound, BlockSound::Fuse);
        } else if (kind.effect != BlockEffect::None) {
            EXPECT_TRUE(sound == BlockSound::ItemGood || sound == BlockSound::ItemBad);
            EXPECT_FALSE(kind.message.empty()) << "an item says what it did";
        } else {
            EXPECT_TRUE(sound == BlockSound::Plain || sound == BlockSound::Bonus);
        }
        EXPECT_NE(blockSoundName(sound), "?");
    }
}

}  // namespace
