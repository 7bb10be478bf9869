#pragma once

#include <array>
#include <cstdlib>
#include <optional>

/// The system's load averages over the last 1, 5 and 15 minutes: how many threads ran or waited to run, on average.
/// Nothing when the system does not say.
inline std::optional<std::array<double, 3>> loadAverages()
{
    std::array<double, 3> values{};
    if (getloadavg(values.data(), int(values.size())) != int(values.size()))
        return std::nullopt;
    return values;
}
