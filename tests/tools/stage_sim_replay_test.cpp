// A short game replayed from an input file and a fixed list of random numbers, checked line by
// line against a trace worked out by hand.
#include <gtest/gtest.h>

#include "tests/tools/sim_runner.h"

namespace {

// "テスト" in Shift-JIS, as a stage author's editor saves it.
const std::string kTitleSjis = "\x83\x65\x83\x58\x83\x67";

TEST(StageSimReplay, FollowsTheRulesTickByTick) {
    SimFixture sim;
    // One plain block at [3][17] (x 80..119, y 320..339).
    const auto map = sim.writeMap("stage.dat", {{{3, 17}, 1}}, kTitleSjis, "x\"y");
    // Each tick of flight draws twice: x drift (mod 2), then y drift (mod 2).
    const auto random = sim.writeFile("random.txt", "13 8\n4\t6   21\n3\n");
    const auto input = sim.writeFile("input.txt",
                                     "# wait on the bar, launch, mirror, explode\n"
                                     "0 move 5\n"
                                     "1 move 100\n"
                                     "1 down right\n"
                                     "1 second\n"
                                     "\n"
                                     "2 up right\n"
                                     "2 down left\n"
                                     "4 second\n"
                                     "4 down right\n"
                                     "4 up right\n"
                                     "4 move 10\n"
                                     "5 down middle\n"
                                     "5 down left\n"
                                     "6 move 5\n");

    const SimRun run = sim.run({map, "--ticks", "5", "--random", random, "--input", input,
                                "--trace", sim.path("trace.jsonl")});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const std::vector<std::string> expected = {
        // Slot 1. The move carries the resting ball to x 100 (slot 0 never applies). The right
        // press at rest hides the banner; the second does nothing while TIME is stopped.
        // Tick: probes at (95|105, 366) and (100, 361|371) all look at [3][19], empty. No
        // move, no draw. The resting ball touches the bar (py 366 within 367-7..373+7): dy
        // stays 0, the ends (100-17-8 = 75, 100+17+8 = 125) are out of reach, combo 0 -> 1.
        R"({"tick":1,"ball_x":[100,100,0,0,0,0,0],"ball_y":[366,366,0,0,0,0,0],"ball_dx":0,)"
        R"("ball_dy":0,"ball_flash":0,"speed":9,"slow_timer":0,"bar_x":100,"bar_y":370,)"
        R"("bar_w":35,"bar_timer":0,"score":0,"combo":1,"time_left":150,"hp":3,"playing":false,)"
        R"("all_broken":false,"died":0,"banner_1":"『テスト』","banner_2":"by x\"y",)"
        R"("score_l2":"","end_clear_l":"","start_enabled":false,"next_enabled":false,)"
        R"("timer1":true,"timer3":false,"show_result_calls":0,"hide_banner":true,)"
        R"("stage_title":"テスト","stage_author":"x\"y","cues":[]})",
        // Slot 2. The right release at rest shows the banner again; the left press launches:
        // dx +1, dy -1, TIME starts, the banner empties.
        // Probes: a [(104)/40+1][366/20+1] = [3][19], b [3][19], c [3][(352)/20+1] = [3][18],
        // d [3][19]: all empty. Move: x = 100 + 9 - 13%2 = 108; y = 366 - 9 - 8%2 - 1 = 356,
        // going up: 356 - 356/50 = 349. Walls: 103..122, top 335: nothing. Bar: py = 340,
        // 340 + 7 is not below 367: no touch.
        R"({"tick":2,"ball_x":[108,108,100,0,0,0,0],"ball_y":[349,349,366,0,0,0,0],)"
        R"("ball_dx":1,"ball_dy":-1,"ball_flash":0,"speed":9,"slow_timer":0,"bar_x":100,)"
        R"("bar_y":370,"bar_w":35,"bar_timer":0,"score":0,"combo":1,"time_left":150,"hp":3,)"
        R"("playing":true,"all_broken":false,"died":0,"banner_1":"","banner_2":"",)"
        R"("score_l2":"","end_clear_l":"","start_enabled":false,"next_enabled":false,)"
        R"("timer1":true,"timer3":true,"show_result_calls":0,"hide_banner":false,)"
        R"("stage_title":"テスト","stage_author":"x\"y","cues":["launch"]})",
        // Slot 3. Probes: a [(112)/40+1][349/20+1] = [3][18], b [(122)/40+1] = [4][18]: empty;
        // c [108/40+1][(335)/20+1] = [3][17]: the block. Hit: combo 1 -> 2, removed, 1 point
        // x 2 = 2, "+2"; dy -> +1. d [3][(363)/20+1] = [3][19]: empty.
        // Move: x = 108 + 9 - 4%2 = 117; y = 349 + 9 - 6%2 - 1 = 357, going down:
        // 357 + 357/50 = 364. Bar at 100: px = 126, py = 373 overlaps (126+7 > 65,
        // 126-7 < 135, 373+7 > 367, 373-7 < 373): dy -> -1. Left end: 119 < 75 fails. Right
        // end: 119 < 135 and 133 > 125 but dx is +1: no turn. combo -> 1. Heard: the combo
        // step, the break, the bar.
        R"({"tick":3,"ball_x":[117,117,108,100,0,0,0],"ball_y":[364,364,349,366,0,0,0],)"
        R"("ball_dx":1,"ball_dy":-1,"ball_flash":0,"speed":9,"slow_timer":0,"bar_x":100,)"
        R"("bar_y":370,"bar_w":35,"bar_timer":0,"score":2,"combo":1,"time_left":150,"hp":3,)"
        R"("playing":true,"all_broken":false,"died":0,"banner_1":"","banner_2":"",)"
        R"("score_l2":"+2","end_clear_l":"","start_enabled":false,"next_enabled":false,)"
        R"("timer1":true,"timer3":true,"show_result_calls":0,"hide_banner":false,)"
        R"("stage_title":"テスト","stage_author":"x\"y",)"
        R"("cues":["combo:2","block-break:1","bar"]})",
        // Slot 4. The second: TIME 149. The right press mirrors: dx -1, flash 1, TIME 144,
        // "<TIME -5>". The right release in play does nothing. The move puts the bar at 10.
        // Scan: no breakable block left, the break effect still runs: all_broken, no clear.
        // Probes: a [(103)/40+1][364/20+1] = [3][19], b [(113)/40+1] = [3][19],
        // c [3][(350)/20+1] = [3][18], d [3][(360)/20+1] = [3][19]: empty.
        // Move: x = 117 - 9 - 21%2 = 107; y = 364 - 9 - 3%2 - 1 = 353, going up:
        // 353 - 353/50 = 346. Walls: 93..103, top 332: nothing. Clamp: 10 - 35 < 0, bar at
        // 35. Bar: py = 337, no touch. Trail: the flash counter steps six times, 1 -> 7.
        R"({"tick":4,"ball_x":[107,107,117,108,100,0,0],"ball_y":[346,346,364,349,366,0,0],)"
        R"("ball_dx":-1,"ball_dy":-1,"ball_flash":7,"speed":9,"slow_timer":0,"bar_x":35,)"
        R"("bar_y":370,"bar_w":35,"bar_timer":0,"score":2,"combo":1,"time_left":144,"hp":3,)"
        R"("playing":true,"all_broken":true,"died":0,"banner_1":"","banner_2":"",)"
        R"("score_l2":"<TIME -5>","end_clear_l":"","start_enabled":false,)"
        R"("next_enabled":false,"timer1":true,"timer3":true,"show_result_calls":0,)"
        R"("hide_banner":false,"stage_title":"テスト","stage_author":"x\"y",)"
        R"("cues":["mirror"]})",
        // Slot 5. The middle press does nothing. The left press with Hp 3 explodes the ball in
        // [107/40+1][346/20+1] = [3][18]: 10 x combo 1 = 10 points (score 12), no neighbour
        // holds a block; TIME stops, Hp 2, "<-1 Hp>", ball and bar at rest (200, 366), bar
        // half-width 40. died stays 0.
        // Tick: probes at (195|205, 366), (200, 361|371) look at [5][19] and [6][19]: empty.
        // No move, no draw. The resting ball touches the bar: combo 1. The flash steps six
        // more times, 7 -> 13. A resting ball's touch of the bar is not heard.
        R"({"tick":5,"ball_x":[200,200,107,117,108,100,0],)"
        R"("ball_y":[366,366,346,364,349,366,0],"ball_dx":0,"ball_dy":0,"ball_flash":13,)"
        R"("speed":9,"slow_timer":0,"bar_x":200,"bar_y":370,"bar_w":40,"bar_timer":0,)"
        R"("score":12,"combo":1,"time_left":144,"hp":2,"playing":false,"all_broken":true,)"
        R"("died":0,"banner_1":"","banner_2":"","score_l2":"<-1 Hp>","end_clear_l":"",)"
        R"("start_enabled":false,"next_enabled":false,"timer1":true,"timer3":false,)"
        R"("show_result_calls":0,"hide_banner":false,"stage_title":"テスト",)"
        R"("stage_author":"x\"y","cues":["explode"]})",
    };

    const auto lines = sim.readLines("trace.jsonl");
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "slot " << i + 1;
    }
    EXPECT_EQ(run.out, "ticks=5 score=12 hp=2 time_left=144 outcome=running\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
