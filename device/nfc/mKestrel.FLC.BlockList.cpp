/*
 * Add and Insert check for room before the list grows, SetBlocks rejects an index outside the
 * current items, and ToBytes converts the joined hex text of every item.
 */
#include "device/nfc/mKestrel.FLC.BlockList.h"

#include "core/base/mException.h"
#include "device/mTypes.h"

void TBlockList::CheckRoom() const {
    if (Count() >= Capacity)
        throw EDmsError(Format("The count of items can not be exceeded %d", Capacity));
}

void TBlockList::SetBlocks(int index, const QString& text) {
    if (index < 0 || index >= Count())
        throw EDmsError(Format("List index out of bounds (%d)", index));
    FItems[index] = text;
}

void TBlockList::Add(const QString& text) {
    CheckRoom();
    FItems.append(text);
}

void TBlockList::Insert(int index, const QString& text) {
    CheckRoom();
    // An out-of-range position is clamped. On five items, index -3 inserts first and index 9
    // appends at position 5.
    FItems.insert(qBound(0, index, Count()), text);
}

TBytes TBlockList::ToBytes() const {
    return HexToBytes(ToHexStr());
}
