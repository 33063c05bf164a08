#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "sim/autopilot_proof.h"
#include "sim/human_player.h"

// How hard a stage feels is told by many modelled people rather than one: slower and quicker
// eyes, steadier and shakier hands, people who launch from the middle and people who launch
// from an edge. The draw that makes them has a fixed seed, so every report of the stages is
// played by the same people.
inline constexpr int kPopulationSize = 12;
inline constexpr int kPopulationSeeds = 3;  // seeds 1..3 for each member
inline constexpr std::uint32_t kPopulationSeed = 2712;

// Member 1 is the usual person: a person at HumanOptions' defaults.
inline constexpr int kUsualMember = 1;

// The members in order, member 1 the usual person and every other drawn from `seed`, each
// habit once: the eye 8 to 18 ticks late, an aim error of σ 8 to 22 px, a hand of 16 to 32 px
// a tick, 1 to 3 block bounces foreseen, a favourite launch point anywhere on the field and a
// scatter of 0 to 32 px either way around it, and a seed of the person's own draws. The same
// seed draws the same people on every machine.
std::vector<HumanOptions> drawPopulation(int size = kPopulationSize,
                                         std::uint32_t seed = kPopulationSeed);

// One member's run of a stage; members are counted from 1.
struct MemberRun {
    int member = 0;
    SeedRun run;
};

// Every member plays the map under seeds 1..seeds, member after member, each run for at most
// maxTicks ticks. A stop request ends the play early, the runs so far returned; progress, when
// given, hears the ticks played over the whole population (a finished run counting maxTicks)
// after every second of play. Throws GameError when the map cannot be loaded.
std::vector<MemberRun> playPopulation(const std::filesystem::path& mapFile, int seeds, int maxTicks,
                                      const StopCheck& stop = {},
                                      const std::function<void(int ticks)>& progress = {});

// The share of the runs that cleared the stage, 0 when there were none.
double clearRate(const std::vector<MemberRun>& runs);
