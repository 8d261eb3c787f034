/*
 * Declares a block list interface and an implementation backed by a QStringList. Items are hex
 * text addressed by index, and the Fmt variants format through FormatArgs before they store. The
 * whole list is read out as one joined hex string or as its bytes. Callers share lists through
 * IBlockListPtr.
 */
#pragma once

#include "core/base/mFormat.h"
#include "core/base/mLog.h"

#include <QStringList>
#include <memory>

// An ordered list of hex-text items (blocks of a FeliCa frame) with room for 256.
class IBlockList {
public:
    virtual ~IBlockList() = default;
    virtual int Count() const = 0;
    virtual void SetBlocks(int index, const QString& text) = 0;
    virtual void SetBlocksFmt(int index, const QString& fmt, const TFmtArgs& args) = 0;
    virtual void Add(const QString& text) = 0;
    virtual void AddFmt(const QString& fmt, const TFmtArgs& args) = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void InsertFmt(int index, const QString& fmt, const TFmtArgs& args) = 0;
    virtual TBytes ToBytes() const = 0;
    virtual QString ToHexStr() const = 0;
    virtual void Clear() = 0;
};

using IBlockListPtr = std::shared_ptr<IBlockList>;

class TBlockList : public IBlockList {
public:
    // With this value, Add and Insert refuse a 257th item.
    static constexpr int Capacity = 256;

    int Count() const override { return int(FItems.size()); }
    // Raises EDmsError outside 0..Count-1.
    void SetBlocks(int index, const QString& text) override;
    void SetBlocksFmt(int index, const QString& fmt, const TFmtArgs& args) override {
        // Goes through SetBlocks, so it has the same bounds check.
        SetBlocks(index, FormatArgs(fmt, args));
    }
    // Add and Insert raise EDmsError when the list already holds 256 items.
    void Add(const QString& text) override;
    void AddFmt(const QString& fmt, const TFmtArgs& args) override { FItems.append(FormatArgs(fmt, args)); }
    void Insert(int index, const QString& text) override;
    void InsertFmt(int index, const QString& fmt, const TFmtArgs& args) override {
        FItems.insert(qBound(0, index, Count()), FormatArgs(fmt, args));
    }
    TBytes ToBytes() const override;
    // Items are joined with no separator, so "0A" and "FF01" give "0AFF01". An item of odd length
    // shifts the digits of every item after it.
    QString ToHexStr() const override { return FItems.join(QString()); }
    void Clear() override { FItems.clear(); }

private:
    void CheckRoom() const;
    QStringList FItems;
};
