#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

/// Damages valid samples the way files and messages get damaged: flipped bits, bytes gained and lost, two samples
/// spliced, a cut anywhere, and in the JSON that a text holds or ends with, numbers, kinds and sizes swapped. The same
/// seed gives the same damage.
class Mutator {
public:
    explicit Mutator(std::vector<std::string> samples, std::uint32_t seed = 20261230)
        : samples(std::move(samples)), random(seed) {}

    /// How many damaged inputs each reader gets: STRIDEFALL_MUTATIONS, or `fallback` for the suite.
    static int Count(int fallback) {
        const char* set = std::getenv("STRIDEFALL_MUTATIONS");
        return set ? std::max(1, std::atoi(set)) : fallback;
    }

    /// Every cut of the short samples, then `count` random damages. Gives how many inputs `feed` had.
    int Run(int count, const std::function<void(const std::string&)>& feed) {
        int fed = 0;
        for (const std::string& sample : samples)
            if (sample.size() <= shortSample)
                for (std::size_t length = 0; length < sample.size(); ++length, ++fed) feed(sample.substr(0, length));
        for (int i = 0; i < count; ++i, ++fed) feed(Next());
        return fed;
    }

    std::string Next() { return Damaged(false); }
    /// Damage that leaves the JSON well formed, for a reader whose interest lies beyond the parser.
    std::string NextWellFormed() { return Damaged(true); }

private:
    static constexpr std::size_t shortSample = 400;  ///< Bytes. Up to this, every cut is tried.

    std::size_t Below(std::size_t end) {
        return end == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, end - 1)(random);
    }
    char AnyByte() {
        using namespace std::string_view_literals;
        static constexpr std::string_view telling = "\0\"\\{}[],:.-+eE019\x7f\x80\xbf\xc3\xe2\xf0\xff<>=#&;/\n"sv;
        return Below(2) ? telling[Below(telling.size())] : static_cast<char>(Below(256));
    }

    /// One of the samples, damaged once to three times.
    std::string Damaged(bool wellFormed) {
        std::string text = samples[Below(samples.size())];
        for (int times = 1 + static_cast<int>(Below(3)); times > 0; --times) Damage(text, wellFormed);
        return text;
    }

    void Damage(std::string& text, bool wellFormed) {
        const std::size_t at = Below(text.size() + 1);
        const std::size_t json = text.find_first_of("{[");
        switch (wellFormed ? 6 : Below(json != text.npos ? 8 : 6)) {
            case 0:
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:
                for (std::size_t n = 1 + Below(8); n > 0; --n) text.insert(text.begin() + at, AnyByte());
                break;
            case 2:
                text.erase(at, 1 + Below(16));
                break;
            case 3:
                text.insert(at, text.substr(Below(text.size() + 1), 1 + Below(64)));
                break;
            case 4: {
                const std::string& other = samples[Below(samples.size())];
                text = text.substr(0, at) + other.substr(Below(other.size() + 1));
                break;
            }
            case 5:
                text.resize(at);
                break;
            default:
                if (json == text.npos) break;
                try {
                    Json tree = Json::Parse(std::string_view(text).substr(json));
                    SwapSomeValue(tree);
                    text = text.substr(0, json) + tree.Text();
                } catch (const JsonError&) {
                }
        }
    }

    /// Replaces one value anywhere in the tree by another of a telling kind or size.
    void SwapSomeValue(Json& tree) {
        std::vector<Json*> values;
        const std::function<void(Json&)> collect = [&](Json& value) {
            values.push_back(&value);
            if (value.IsArray())
                for (const Json& element : value.AsArray()) collect(const_cast<Json&>(element));
            if (value.IsObject())
                for (const auto& [key, member] : value.AsObject()) collect(const_cast<Json&>(member));
        };
        collect(tree);
        Json& chosen = *values[Below(values.size())];

        Json deep = Json::Array{};
        for (int level = 0; level < 70; ++level) deep = Json::Array{std::move(deep)};
        const Json swaps[]{
            nullptr,
            true,
            0,
            -1,
            INT32_MAX,
            INT64_MIN,
            UINT64_MAX,
            1e308,
            -1e308,
            4.9e-324,
            0.5,
            -2147483648.5,
            99'999.5,
            -100'000,
            100'001,
            3.4e38,
            1e-7,
            -0.0,
            "",
            "12",
            "-1e999",
            "x",
            std::string(70'000, 'A'),
            Json::Array{},
            Json::Members{},
            Json::Array{Json::Members{}, 1, "a"},
            Json::Members{{"", nullptr}},
            std::move(deep),
        };
        if (chosen.IsArray() && !chosen.AsArray().empty() && Below(4) == 0) {
            Json::Array many(2000 + Below(3000), chosen.AsArray().front());
            chosen = std::move(many);
        } else {
            chosen = swaps[Below(std::size(swaps))];
        }
    }

    std::vector<std::string> samples;
    std::mt19937 random;
};

/// Seconds spent since it was made, for the reports of the long runs.
struct Stopwatch {
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
