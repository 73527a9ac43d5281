#include "engine/PairChance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace perumoa {
namespace {

using Index = std::size_t;

// The chance of each counted horse to finish in the first three, in O(n²): first, second (after
// any a), and third (after any a then b): s_i · Σ_{a≠b, both ≠ i} s_a s_b / ((1 − s_a)(1 − s_a − s_b)).
void ModelTopThree(const std::vector<double>& s, std::vector<double>& top)
{
    const Index n = s.size();
    std::vector<double> afterFirst(n, 0.0); // Σ_a≠i s_a/(1−s_a), the second-place factor
    std::vector<double> touching(n, 0.0);   // Σ of w over the ordered pairs that hold i
    double sumFirst = 0.0;
    for (Index a = 0; a < n; ++a)
        sumFirst += s[a] / (1.0 - s[a]);
    double all = 0.0;
    for (Index a = 0; a < n; ++a)
        for (Index b = 0; b < n; ++b) {
            if (a == b)
                continue;
            const double rest = 1.0 - s[a] - s[b];
            const double w = rest > 0.0 ? s[a] * s[b] / ((1.0 - s[a]) * rest) : 0.0;
            all += w;
            touching[a] += w;
            touching[b] += w;
        }
    for (Index i = 0; i < n; ++i) {
        afterFirst[i] = sumFirst - s[i] / (1.0 - s[i]);
        top[i] = s[i] * (1.0 + afterFirst[i] + (all - touching[i]));
    }
}

// s ← s·target/model, Σs = 1, until the model's chances are the targets.
std::vector<double> FitStrengths(const std::vector<double>& target)
{
    const Index n = target.size();
    std::vector<double> s(target);
    for (double& x : s)
        x /= 3.0;
    std::vector<double> model(n, 0.0);
    constexpr int MaxRounds = 100000; // the fit settles in a few dozen; this only bounds the loop
    for (int round = 0; round < MaxRounds; ++round) {
        ModelTopThree(s, model);
        double worst = 0.0;
        for (Index i = 0; i < n; ++i)
            worst = std::max(worst, std::abs(model[i] - target[i]));
        if (worst < ChanceFitTolerance)
            break;
        double sum = 0.0;
        for (Index i = 0; i < n; ++i) {
            s[i] *= target[i] / model[i];
            sum += s[i];
        }
        for (double& x : s)
            x /= sum;
    }
    return s;
}

} // namespace

double PairChances::Of(int a, int b) const
{
    if (!Has(a) || !Has(b) || a == b)
        return 0.0;
    return Pair[static_cast<Index>(a)][static_cast<Index>(b)];
}

std::array<double, MaxRunners + 1> TopThreeTargets(const RaceCard& card)
{
    std::array<double, MaxRunners + 1> chance{};
    const int runners = std::clamp<int>(card.RunnerCount, 0, MaxRunners);
    double sum = 0.0;
    int counted = 0;
    for (int h = 1; h <= runners; ++h) {
        const RunnerEntry& r = card.Runners[static_cast<Index>(h)];
        if (r.OddsLow > 0.0 && r.OddsHigh > 0.0) {
            chance[static_cast<Index>(h)] = 2.0 / (r.OddsLow + r.OddsHigh);
            sum += chance[static_cast<Index>(h)];
            ++counted;
        }
    }
    if (counted < 3)
        return {};
    for (double& c : chance)
        c = counted == 3 ? (c > 0.0 ? 1.0 : 0.0) : 3.0 * c / sum;
    // Hold every chance above the cap at it and scale the free ones to the rest of 3, until none
    // of them rises above the cap in turn.
    std::array<bool, MaxRunners + 1> held{};
    for (bool changed = counted > 3; changed;) {
        changed = false;
        double heldSum = 0.0;
        double freeSum = 0.0;
        for (Index h = 1; h <= MaxRunners; ++h) {
            if (chance[h] > TopThreeChanceCap && !held[h]) {
                held[h] = true;
                changed = true;
            }
            if (held[h])
                heldSum += TopThreeChanceCap;
            else
                freeSum += chance[h];
        }
        if (!changed)
            break;
        for (Index h = 1; h <= MaxRunners; ++h)
            chance[h] = held[h] ? TopThreeChanceCap : chance[h] * (3.0 - heldSum) / freeSum;
    }
    return chance;
}

PairChances ComputePairChances(const RaceCard& card)
{
    PairChances out;
    out.TopThree = TopThreeTargets(card);
    std::vector<int> horses;
    std::vector<double> target;
    for (int h = 1; h <= MaxRunners; ++h)
        if (out.TopThree[static_cast<Index>(h)] > 0.0) {
            horses.push_back(h);
            target.push_back(out.TopThree[static_cast<Index>(h)]);
        }
    out.Counted = static_cast<int>(horses.size());
    if (out.Counted < 3)
        return out;
    const Index n = horses.size();
    const std::vector<double> s = FitStrengths(target);
    // Every ordered first three a, b, c adds its chance to the three pairs it holds.
    std::vector<double> pair(n * n, 0.0);
    for (Index a = 0; a < n; ++a)
        for (Index b = 0; b < n; ++b) {
            if (a == b)
                continue;
            const double ab = s[a] * s[b] / (1.0 - s[a]);
            const double rest = 1.0 - s[a] - s[b];
            if (rest <= 0.0)
                continue;
            for (Index c = 0; c < n; ++c) {
                if (c == a || c == b)
                    continue;
                const double abc = ab * s[c] / rest;
                pair[a * n + b] += abc;
                pair[a * n + c] += abc;
                pair[b * n + c] += abc;
            }
        }
    for (Index i = 0; i < n; ++i) {
        const auto hi = static_cast<Index>(horses[i]);
        out.Strength[hi] = s[i];
        for (Index j = 0; j < n; ++j) {
            if (i == j)
                continue;
            const auto hj = static_cast<Index>(horses[j]);
            out.Pair[hi][hj] = pair[i * n + j] + pair[j * n + i];
        }
    }
    return out;
}

} // namespace perumoa
