// GetVestralNumber on a short name and on a 32,767-character name, beside a
// loop that only adds up the bytes of the same buffer: the floor for one
// pass over the name.

#include "core/numerology.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kLongNameLength = 32767;

// Capitals, lower case and other bytes (digits, punctuation, UTF-8 lead and
// continuation bytes) in a fixed pseudo-random mix.
const std::string &LongName()
{
    static const std::string name = [] {
        std::mt19937 generator(20240601u);
        std::uniform_int_distribution<int> kind(0, 2);
        std::uniform_int_distribution<int> letter(0, 25);
        std::uniform_int_distribution<int> other(0, 255);
        std::string text;
        text.reserve(kLongNameLength);
        while (text.size() < kLongNameLength) {
            switch (kind(generator)) {
            case 0:
                text.push_back(char('A' + letter(generator)));
                break;
            case 1:
                text.push_back(char('a' + letter(generator)));
                break;
            default:
                text.push_back(char(other(generator)));
                break;
            }
        }
        return text;
    }();
    return name;
}

// Only the const overload of DoNotOptimize is used: with gcc 12 the
// read-write overload of Google Benchmark 1.7 can drop the store of the
// value it hides and leave the loop reading a stale pointer. The "memory"
// clobber of each call already makes every pass reread the buffer.

void VestralNumberShortName(benchmark::State &state)
{
    const std::string_view name = "JOHN";
    const std::string_view day = "15";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::GetVestralNumber(name, day));
}
BENCHMARK(VestralNumberShortName);

void VestralNumberLongName(benchmark::State &state)
{
    const std::string_view name = LongName();
    const std::string_view day = "15";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::GetVestralNumber(name, day));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(name.size()));
}
BENCHMARK(VestralNumberLongName);

// The floor: one plain pass that adds up every byte of the same buffer.
void ByteSumFloorLongName(benchmark::State &state)
{
    const std::string &name = LongName();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const char ch : name)
            sum += static_cast<unsigned char>(ch);
        const std::uint64_t result = sum;
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(name.size()));
}
BENCHMARK(ByteSumFloorLongName);

} // namespace

BENCHMARK_MAIN();
