#include "services/recipe_diff.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstring>

namespace corvalen {

namespace {

// The name bytes a record stores, up to the first NUL, padded with NULs: comparing these
// compares stored names, without building a record or a string per recipe.
using NameKey = std::array<char, kNameSize>;

NameKey nameKey(const Recipe& recipe) {
    NameKey key{};
    const QString& name = recipe.name();
    const qsizetype length = std::min<qsizetype>(name.size(), kNameSize);
    for (qsizetype i = 0; i < length; ++i) {
        const char c = static_cast<char>(name.at(i).unicode() & 0xFF);
        if (c == '\0') {
            break;
        }
        key[std::size_t(i)] = c;
    }
    return key;
}

// A recipe's place in the matching order: by a hash of its stored name (cheaper to compare than
// the names), then by the name, then by position.
struct NameEntry {
    std::size_t hash;
    int index;
};

struct NameOrder {
    std::vector<NameKey> keys;
    std::vector<NameEntry> entries;

    explicit NameOrder(const std::vector<Recipe>& list) {
        keys.reserve(list.size());
        entries.reserve(list.size());
        for (const Recipe& r : list) {
            keys.push_back(nameKey(r));
            entries.push_back({qHashBits(keys.back().data(), kNameSize), int(entries.size())});
        }
        std::sort(entries.begin(), entries.end(), [this](const NameEntry& x, const NameEntry& y) {
            if (x.hash != y.hash) {
                return x.hash < y.hash;
            }
            const int c = compareNames(x, *this, y);
            return c != 0 ? c < 0 : x.index < y.index;
        });
    }

    int compareNames(const NameEntry& x, const NameOrder& other, const NameEntry& y) const {
        return std::memcmp(keys[std::size_t(x.index)].data(), other.keys[std::size_t(y.index)].data(),
                           kNameSize);
    }
};

// For each recipe of A, the position of its match in B, or -1: the n-th occurrence of a
// stored name in A matches the n-th in B.
std::vector<int> matchByName(const std::vector<Recipe>& a, const std::vector<Recipe>& b) {
    const NameOrder orderA(a);
    const NameOrder orderB(b);
    std::vector<int> match(a.size(), -1);
    auto i = orderA.entries.begin();
    auto j = orderB.entries.begin();
    while (i != orderA.entries.end() && j != orderB.entries.end()) {
        const int c = i->hash != j->hash ? (i->hash < j->hash ? -1 : 1) : orderA.compareNames(*i, orderB, *j);
        if (c < 0) {
            ++i;
        } else if (c > 0) {
            ++j;
        } else {
            // Both runs of one name are in position order, so pairs form n-th to n-th.
            match[std::size_t(i->index)] = j->index;
            ++i;
            ++j;
        }
    }
    return match;
}

// Marks the members of one longest strictly increasing subsequence of `values`.
std::vector<bool> longestIncreasing(const std::vector<int>& values) {
    std::vector<int> tails; // index into values of the smallest tail per length
    std::vector<int> previous(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&values](int t, int v) { return values[std::size_t(t)] < v; });
        if (at != tails.begin()) {
            previous[i] = *(at - 1);
        }
        if (at == tails.end()) {
            tails.push_back(int(i));
        } else {
            *at = int(i);
        }
    }
    std::vector<bool> member(values.size(), false);
    for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = previous[std::size_t(k)]) {
        member[std::size_t(k)] = true;
    }
    return member;
}

quint8 byteOf(const Recipe& r, int i) {
    return static_cast<quint8>(r.settings().at(i));
}

// The stored settings: bytes 0-6 (byte 7's place holds the record's checksum).
constexpr int kStoredSettings = 7;

bool sameStoredSettings(const Recipe& a, const Recipe& b) {
    return std::memcmp(a.settings().constData(), b.settings().constData(), kStoredSettings) == 0;
}

} // namespace

QString diffFieldKey(DiffField f) {
    switch (f) {
    case DiffField::Temperature:
        return QStringLiteral("temperature");
    case DiffField::Intensity:
        return QStringLiteral("intensity");
    case DiffField::TimerStart:
        return QStringLiteral("timerStart");
    case DiffField::TimerEnd:
        return QStringLiteral("timerEnd");
    case DiffField::TimerDuration:
        return QStringLiteral("timer");
    case DiffField::OtherBytes:
        return QStringLiteral("otherBytes");
    }
    return {};
}

QList<DiffField> diffFields(const Recipe& a, const Recipe& b) {
    QList<DiffField> fields;
    if (sameStoredSettings(a, b)) {
        return fields;
    }
    const quint8 controlA = byteOf(a, 3);
    const quint8 controlB = byteOf(b, 3);
    const ControlInfo infoA = ControlInfo::fromByte(controlA);
    const ControlInfo infoB = ControlInfo::fromByte(controlB);
    const auto changed = std::uint8_t(controlA ^ controlB); // the control bits that differ
    // A field whose bytes differ but read the same is told as "other bytes".
    bool other = byteOf(a, 0) != byteOf(b, 0) || byteOf(a, 1) != byteOf(b, 1) || (changed & 0x10) != 0;
    auto field = [&](bool bytesDiffer, bool valuesDiffer, DiffField f) {
        if (valuesDiffer) {
            fields << f;
        } else if (bytesDiffer) {
            other = true;
        }
    };
    field(byteOf(a, 2) != byteOf(b, 2) || fieldOf(changed, kRolloverField) != 0,
          a.temperature() != b.temperature(), DiffField::Temperature);
    field(fieldOf(changed, kIntensityField) != 0, infoA.intensity != infoB.intensity, DiffField::Intensity);
    field(fieldOf(changed, kTimerStartField) != 0, infoA.timerStart != infoB.timerStart,
          DiffField::TimerStart);
    field(fieldOf(changed, kTimerEndField) != 0, infoA.timerEnd != infoB.timerEnd, DiffField::TimerEnd);
    field(byteOf(a, 4) != byteOf(b, 4) || byteOf(a, 5) != byteOf(b, 5) || byteOf(a, 6) != byteOf(b, 6),
          a.timer() != b.timer(), DiffField::TimerDuration);
    if (other) {
        fields << DiffField::OtherBytes;
    }
    return fields;
}

bool RecipeDiff::isEmpty() const {
    return added.isEmpty() && removed.isEmpty() && changed.isEmpty() && moved.isEmpty();
}

RecipeDiff RecipeDiff::compare(const std::vector<Recipe>& a, const std::vector<Recipe>& b) {
    RecipeDiff diff;
    const std::vector<int> match = matchByName(a, b);
    std::vector<bool> matchedInB(b.size(), false);
    std::vector<int> targets; // B positions of the matched recipes, in A's order
    targets.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (match[i] < 0) {
            diff.removed.append({a[i].name(), int(i)});
        } else {
            matchedInB[std::size_t(match[i])] = true;
            targets.push_back(match[i]);
        }
    }
    const std::vector<bool> inOrder = longestIncreasing(targets);
    std::size_t k = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int j = match[i];
        if (j < 0) {
            continue;
        }
        const Recipe& other = b[std::size_t(j)];
        if (!sameStoredSettings(a[i], other)) {
            diff.changed.append({a[i].name(), int(i), j, diffFields(a[i], other)});
        } else if (!inOrder[k]) {
            diff.moved.append({a[i].name(), int(i), j});
        }
        ++k;
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (!matchedInB[j]) {
            diff.added.append({b[j].name(), int(j)});
        }
    }
    return diff;
}

std::vector<Recipe> mergeRecipes(const std::vector<Recipe>& a, const std::vector<Recipe>& b, bool theirs) {
    const std::vector<int> match = matchByName(a, b);
    std::vector<bool> matchedInB(b.size(), false);
    std::vector<Recipe> merged;
    merged.reserve(a.size() + b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int j = match[i];
        if (j < 0) {
            merged.push_back(a[i]);
            continue;
        }
        matchedInB[std::size_t(j)] = true;
        const Recipe& other = b[std::size_t(j)];
        if (theirs && !sameStoredSettings(a[i], other)) {
            merged.push_back(other.copyWith(a[i].name()));
        } else {
            merged.push_back(a[i]);
        }
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (!matchedInB[j]) {
            merged.push_back(b[j]);
        }
    }
    return merged;
}

} // namespace corvalen
