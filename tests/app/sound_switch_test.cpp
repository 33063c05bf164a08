// The sounds of play leave the game after each handler: to the sound player while SOUND is on,
// nowhere while it is off. The switch (its button or the S key) is saved as soon as it changes,
// and switching off lets go of the audio device.
#include <gtest/gtest.h>

#include <QTest>

#include "app/sound_relay.h"
#include "engine/grid_cells.h"
#include "engine/input.h"
#include "engine/sound_switch.h"
#include "engine/tick.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/stage_under_way.h"
#include "tests/support/recording_sound_player.h"

namespace {

const Cues kBounceAndBreak{{CueKind::WallBounce}, {CueKind::BlockBreak, 1, 2}, {CueKind::Clear}};

class SoundSwitch : public testing::Test, public WindowFixture {
  protected:
    void SetUp() override {
        shell.playSounds(SoundRelay(
            sounds, [this](const PlayerSettings& s) { saved.push_back(s); }, game.settings));
    }

    // A handler that reports what happened in play.
    void playSomething() {
        shell.dispatcher().run([](Game& g) {
            for (const Cue& cue : kBounceAndBreak) g.state.cues.push_back(cue);
        });
    }

    RecordingSoundPlayer sounds;
    std::vector<PlayerSettings> saved;
};

}  // namespace

TEST_F(SoundSwitch, CuesReachThePlayerInOrderOnceEach) {
    playSomething();
    EXPECT_EQ(sounds.played, kBounceAndBreak);
    EXPECT_TRUE(game.state.cues.empty());
    shell.dispatcher().run([](Game&) {});
    EXPECT_EQ(sounds.played, kBounceAndBreak);
    EXPECT_TRUE(saved.empty());
}

// A stage played through the window: the launch, the bounces and the breaks reach the player in
// the order the game gave them.
TEST_F(SoundSwitch, APlayedStageGivesItsCuesInOrder) {
    setUpStageUnderWay(game);
    for (int c = 1; c <= 10; ++c) setCell(game.state.block, c, 10, 1);
    for (int i = 0; i < 1000; ++i) random.append(0);  // no drift
    Cues given;
    auto step = [&given](void (*handler)(Game&)) {
        return [&given, handler](Game& g) {
            handler(g);
            given.insert(given.end(), g.state.cues.begin(), g.state.cues.end());
        };
    };
    shell.dispatcher().run(step([](Game& g) { cgMouseDown(g, MouseButton::Left); }));
    for (int tick = 0; tick < 200; ++tick) shell.dispatcher().run(step(Timer1Timer));

    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(given.empty());
    EXPECT_EQ(given.front().kind, CueKind::Launch);
    auto gave = [&given](CueKind kind) {
        return std::any_of(given.begin(), given.end(),
                           [kind](const Cue& c) { return c.kind == kind; });
    };
    EXPECT_TRUE(gave(CueKind::BlockBreak));
    EXPECT_TRUE(gave(CueKind::WallBounce) || gave(CueKind::BarBounce));
    EXPECT_EQ(sounds.played, given);
}

struct Flip {
    const char* how;
    std::function<void(SoundSwitch&)> flip;
};

class SoundSwitchBy : public SoundSwitch, public testing::WithParamInterface<Flip> {};

TEST_P(SoundSwitchBy, OffSilencesAndLetsTheDeviceGoOnOpensItAgain) {
    ASSERT_TRUE(show());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 60'000));
    EXPECT_EQ(form().sound_b.caption, soundCaption(true));

    GetParam().flip(*this);
    EXPECT_EQ(form().sound_b.caption, soundCaption(false));
    EXPECT_EQ(view().widgetOf(form().sound_b).text().toStdString(), soundCaption(false));
    playSomething();
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(game.state.cues.empty());
    EXPECT_EQ(sounds.log, std::vector<std::string>{"release"});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved.back().sound);

    GetParam().flip(*this);
    EXPECT_EQ(form().sound_b.caption, soundCaption(true));
    EXPECT_EQ(sounds.log, (std::vector<std::string>{"release", "open"}));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved.back().sound);
    playSomething();
    EXPECT_EQ(sounds.played, kBounceAndBreak);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonAndKey, SoundSwitchBy,
    testing::Values(Flip{"button",
                         [](SoundSwitch& t) {
                             QTest::mouseClick(&t.view().widgetOf(t.form().sound_b),
                                               Qt::LeftButton);
                         }},
                    Flip{"S", [](SoundSwitch& t) { QTest::keyClick(&t.window(), Qt::Key_S); }}),
    [](const testing::TestParamInfo<Flip>& info) { return std::string(info.param.how); });
