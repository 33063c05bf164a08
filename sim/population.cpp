/*
 * Draws a fixed cast of modelled people from a seed and plays a map with each of them under
 * several seeds. One generator runs through the whole cast, so a person depends on every draw made
 * before. playPopulation gathers the runs in member order, and clearRate reduces them to one
 * share.
 */
#include "sim/population.h"

#include <cmath>
#include <random>

namespace {

// Draws made with plain arithmetic on the generator's numbers, which the standard fixes, rather
// than the library's distributions, which it leaves to each library.
class HabitDraw {
  public:
    explicit HabitDraw(std::uint32_t seed) : generator_(seed) {}

    int whole(int low, int high) {
        // The remainder brings one generator number into the span: whole(8, 18) has 11 values, so
        // 25 gives 25 % 11 = 3, hence 11.
        return low + static_cast<int>(generator_() % static_cast<std::uint32_t>(high - low + 1));
    }
    // To a tenth of a pixel, as a person would be described.
    double tenths(double low, double high) {
        // Dividing by the largest 32-bit number lets both low and high come up.
        const double unit = static_cast<double>(generator_()) / 4294967295.0;
        return std::round((low + (high - low) * unit) * 10) / 10;
    }
    std::uint32_t seed() { return static_cast<std::uint32_t>(generator_()); }

  private:
    std::mt19937 generator_;
};

}  // namespace

std::vector<HumanOptions> drawPopulation(int size, std::uint32_t seed) {
    HabitDraw draw(seed);
    std::vector<HumanOptions> people;
    for (int member = 1; member <= size; ++member) {
        if (member == kUsualMember) {
            // Takes nothing from the generator, so the first drawn member starts at the seed's
            // first number.
            people.push_back(HumanOptions{});
            continue;
        }
        HumanOptions person;
        // Each drawn person uses seven numbers in this order. Adding, dropping or moving a draw
        // changes the later habits and everyone after.
        person.reaction_ticks = draw.whole(8, 18);
        person.aim_error = draw.tenths(8, 22);
        person.hand_speed = draw.whole(16, 32);
        person.bounces_foreseen = draw.whole(1, 3);
        person.launch_x = draw.whole(kLaunchLeftmost, kLaunchRightmost);
        person.launch_scatter = draw.whole(0, 32);
        person.own_seed = draw.seed();
        people.push_back(person);
    }
    return people;
}

std::vector<MemberRun> playPopulation(const std::filesystem::path& mapFile, int seeds, int maxTicks,
                                      const StopCheck& stop,
                                      const std::function<void(int ticks)>& progress) {
    const std::vector<HumanOptions> people = drawPopulation();
    std::vector<MemberRun> runs;
    for (size_t i = 0; i < people.size(); ++i) {
        for (int seed = 1; seed <= seeds; ++seed) {
            if (stop && stop()) return runs;
            // With maxTicks 1000 and two runs finished, the third reports from 2000 on, however
            // early the others ended.
            const int before = static_cast<int>(runs.size()) * maxTicks;
            std::function<void(int)> heard;
            if (progress) heard = [&](int ticks) { progress(before + ticks); };
            const SeedRun run = playAsHuman(mapFile, seed, people[i], maxTicks, stop, heard);
            // A stop during the run may have cut it short, so that run is dropped rather than
            // counted as a result.
            if (stop && stop()) return runs;
            runs.push_back({static_cast<int>(i) + 1, run});
        }
    }
    return runs;
}

double clearRate(const std::vector<MemberRun>& runs) {
    if (runs.empty()) return 0;
    int cleared = 0;
    for (const MemberRun& member : runs) cleared += member.run.outcome == Outcome::Clear;
    return static_cast<double>(cleared) / static_cast<double>(runs.size());
}
