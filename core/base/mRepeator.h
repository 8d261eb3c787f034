#pragma once

#include "core/base/mException.h"

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <vector>

class ERangeError : public EDmsError {
public:
    explicit ERangeError(int index) : EDmsError(QStringLiteral("List index out of bounds (%1)").arg(index)) {}
};

// An ordered list of distinct steps with a current position. Reading the position when it
// has moved past the end is a range error, so callers check Eof before Next.
template <class T> class TSimpleRepeator {
public:
    void Init(std::initializer_list<T> items) {
        FList.assign(items.begin(), items.end());
        FPosByIdx = 0;
    }
    // The index of the item; an item already present changes nothing and gives Count - 1.
    int Add(const T& item) {
        if (Exists(item))
            return Count() - 1;
        FList.push_back(item);
        return Count() - 1;
    }
    // Removes the item when present; its former index, or -1.
    int Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            FList.erase(FList.begin() + index);
        return index;
    }
    bool Exists(const T& item) const { return IndexOf(item) >= 0; }
    bool TryPosBy(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            FPosByIdx = index;
        return index >= 0;
    }
    // Moves to the item; an item not in the list leaves the position unchanged.
    void SetPosBy(const T& item) { TryPosBy(item); }
    T PosBy() const { return Current(); }
    void SetPosByIdx(int index) {
        if (index < Count())
            FPosByIdx = index;
    }
    int PosByIdx() const { return FPosByIdx; }
    T Current() const {
        if (FPosByIdx < 0 || FPosByIdx >= Count())
            throw ERangeError(FPosByIdx);
        return FList[size_t(FPosByIdx)];
    }
    T Next() {
        if (FPosByIdx < Count())
            ++FPosByIdx;
        return Current();
    }
    bool Eof() const { return FPosByIdx == Count() - 1; }
    int Count() const { return int(FList.size()); }

private:
    int IndexOf(const T& item) const {
        auto it = std::find(FList.begin(), FList.end(), item);
        return it == FList.end() ? -1 : int(it - FList.begin());
    }

    std::vector<T> FList;
    int FPosByIdx = 0;
};
