// The long randomized run of the rules: kriblo_rules_soak [EVENTS] [SEED].
#include "rulesoak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

// One seed drives both the game's random numbers and the events, so the same EVENTS and SEED
// repeat the same run; only the timings differ.
int main(int argc, char *argv[])
{
    const std::uint64_t events = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const auto seed = std::uint32_t(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);

    RulesSoak soak(seed);
    EventStream stream(seed);
    const auto start = std::chrono::steady_clock::now();
    // The count is tested first, so no event beyond the limit is drawn; a broken invariant ends
    // the loop early, with the failing event included in the count.
    while (soak.events() < events && soak.apply(stream.next())) {
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("rules soak, seed %u\n", seed);
    std::printf("  events           %llu\n", static_cast<unsigned long long>(soak.events()));
    std::printf("  events/s         %.0f\n", double(soak.events()) / seconds);
    std::printf("  invariants       %llu checked\n", static_cast<unsigned long long>(soak.checks()));
    std::printf("  crashes, foods   %llu, %llu\n", static_cast<unsigned long long>(soak.crashes()),
                static_cast<unsigned long long>(soak.foods()));
    std::printf("  seconds          %.1f\n", seconds);
    // The figures come first, so a failed run still shows how far it got.
    if (!soak.failure().empty()) {
        std::printf("FAILED: %s\n", soak.failure().c_str());
        return 1;
    }
    std::printf("all invariants held\n");
    return 0;
}
