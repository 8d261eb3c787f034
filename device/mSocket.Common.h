#pragma once

#include "device/mTypes.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <initializer_list>

enum TPacketScenario : quint8 {
    psNone,
    psRead,
    psWrite,
    psReadDvcInfo,
    psReadMeasurements,
    psReadDvcPreference,
    psWriteID,
    psWriteDate,
    psWriteDvcPreference
};

enum TDvcChipset : quint8 {
    dcNone,
    dcCP210x,
    dcFelica,
    dcSIC4310,
    dcBluetooth,
    dcProlific,
    dcSimpleTCP,
    dcMockCustomComport
};

enum TNFCTag : quint8 { ntNone, ntFelica, ntSIC4310 };

// The model names carry no prefix, so they stay inside their type.
enum class TDeviceModel : quint8 {
    mdNone,
    M01,
    M02,
    M03,
    M04,
    M05,
    M06,
    M07,
    M08,
    M09,
    M10,
    M11,
    M12,
    M13,
    M14,
    M15,
    M16,
    M17,
    M18,
    M19,
    M20,
    M21,
    M22,
    M23,
    M24,
    M25,
    M26
};

enum TSerialStepName : quint8 {
    ssnNone,
    ssnSearchingHOST,
    ssnSearchedDvc,
    ssnSendingID,
    ssnSendData,
    ssnReceived,
    ssnWritingID,
    ssnWritingDate,
    ssnUpdated,
    ssnEnd_Comm
};

enum TCholesterolTestKind : quint8 { ctkNone, ctkMulti, ctkTC, ctkTG, ctkHDL, ctkBG };

enum TDeviceIDGenerateKind : quint8 { digkGUID, digkDeviceModel, digkFactory, digkCustorm };

enum TDeviceCaterize : quint8 { dcGOD, dcGDH, dcHbA1c, dcBG };

QString NameOf(TPacketScenario value);
QString NameOf(TDvcChipset value);
QString NameOf(TNFCTag value);
QString NameOf(TDeviceModel value);
QString NameOf(TSerialStepName value);
QString NameOf(TCholesterolTestKind value);
QString NameOf(TDeviceCaterize value);
// Step labels of the frame log: the name without its "ssn".
QString StepText(TSerialStepName value);
// "ntFelica" -> ntFelica; anything else ntNone.
TNFCTag NFCTagFromText(const QString& text);

// A constant set of models.
class TDeviceModels {
public:
    constexpr TDeviceModels() = default;
    constexpr TDeviceModels(std::initializer_list<TDeviceModel> models) {
        for (TDeviceModel m : models)
            FMask |= Bit(m);
    }
    static constexpr TDeviceModels Range(TDeviceModel first, TDeviceModel last) {
        TDeviceModels set;
        for (int m = int(first); m <= int(last); ++m)
            set.FMask |= Bit(TDeviceModel(m));
        return set;
    }
    constexpr TDeviceModels operator+(TDeviceModels other) const {
        TDeviceModels set;
        set.FMask = FMask | other.FMask;
        return set;
    }
    constexpr bool Contains(TDeviceModel m) const { return (FMask & Bit(m)) != 0; }

private:
    static constexpr quint32 Bit(TDeviceModel m) { return quint32(1) << int(m); }
    quint32 FMask = 0;
};

using TDM = TDeviceModel;
inline constexpr TDeviceModels AllModels = TDeviceModels::Range(TDM::M01, TDM::M26);
inline constexpr TDeviceModels GlucoseMeterModels = TDeviceModels::Range(TDM::M01, TDM::M20);
inline constexpr TDeviceModels SerialModels =
    TDeviceModels::Range(TDM::M01, TDM::M15) + TDeviceModels::Range(TDM::M19, TDM::M26);
inline constexpr TDeviceModels SerialGlucoseModels =
    TDeviceModels::Range(TDM::M01, TDM::M15) + TDeviceModels{TDM::M19, TDM::M20};
inline constexpr TDeviceModels NfcModels =
    TDeviceModels{TDM::M04, TDM::M06, TDM::M07, TDM::M09, TDM::M11, TDM::M12} +
    TDeviceModels::Range(TDM::M14, TDM::M18);
inline constexpr TDeviceModels HbA1cModels = TDeviceModels::Range(TDM::M23, TDM::M26);
inline constexpr TDeviceModels CholesterolModels = TDeviceModels{TDM::M21, TDM::M22};
inline constexpr TDeviceModels AlarmModels = TDeviceModels{TDM::M12, TDM::M16, TDM::M17, TDM::M18};
inline constexpr TDeviceModels BGModels = TDeviceModels{TDM::M01};
inline constexpr TDeviceModels GODModels =
    TDeviceModels::Range(TDM::M02, TDM::M12) + TDeviceModels::Range(TDM::M16, TDM::M18);
inline constexpr TDeviceModels GDHModels = TDeviceModels::Range(TDM::M13, TDM::M15);

// Model byte of the wire -> model; bytes not in the table give mdNone.
TDeviceModel ModelFromByte(quint8 modelByte);
// The model byte of a model; 0 for the models that are never recognised from the wire.
quint8 ByteOfModel(TDeviceModel model);
// Name shown to the user for a model byte; empty for bytes without a product of their own.
QString ProductNameOf(quint8 modelByte);

// Label of a received frame for the step log, from its message code and fifth byte.
TSerialStepName StepNameOf(quint8 message, quint8 subCode);

// The first four bytes of every frame a meter sends.
struct TPacketHeader {
    static constexpr int Size = 4;
    static TPacketHeader Load(const TBytes& bytes);
    quint8 Header = 0;
    quint8 Model = 0;
    quint8 Length = 0;
    quint8 Message = 0;
};

// A fixed-layout record read from the raw bytes of a frame; multi-byte fields are read through
// the accessors, which know each field's byte order.
template <int N> struct TRawRecord {
    static constexpr int Size = N;
    std::array<quint8, N> Raw{};

    quint8 Header() const { return Raw[0]; }
    quint8 Model() const { return Raw[1]; }
    quint8 Length() const { return Raw[2]; }
    quint8 Message() const { return Raw[3]; }

protected:
    quint16 Word(int offset) const { return quint16((Raw[offset] << 8) | Raw[offset + 1]); }
    void SetWord(int offset, quint16 w) {
        Raw[offset] = quint8(w >> 8);
        Raw[offset + 1] = quint8(w);
    }
    // Year-2000, month, day, hour and minute at offsets 5-9; invalid when the meter's clock was.
    QDateTime DateAt5() const;
    void CopyFrom(const TBytes& bytes, int minimum, const char* recordName);
};

// One glucose reading of a USB meter (19 bytes).
struct TM13Measure : TRawRecord<19> {
    static TM13Measure Load(const TBytes& bytes);
    quint8 Setting() const { return Raw[4]; }
    QDateTime DateTime() const { return DateAt5(); }
    quint16 Value() const { return Word(10); }
    quint8 Event() const { return Raw[12]; }
    // Tenths of a degree Fahrenheit when the meter is set to show them (setting bit 0x04).
    int Temperature() const;
};

// One HbA1c analyser reading (35 bytes).
struct TM23Measure : TRawRecord<35> {
    static TM23Measure Load(const TBytes& bytes);
    quint8 Setting() const { return Raw[4]; }
    QDateTime DateTime() const { return DateAt5(); }
    quint16 Value() const { return Word(10); }
    quint8 Event() const { return Raw[12]; }
    quint8 DataReference() const { return Raw[13]; }
    quint16 ValueSE() const { return Word(14); }
    QString BarCode() const;
};

// One lipid analyser reading (28 bytes). The short multi-panel form (length byte 23) has no
// glucose field; loading widens it to the long form with glucose 0.
struct TCholesterolMeasure : TRawRecord<28> {
    static constexpr quint8 ShortMultiLength = 23;
    static constexpr int ShortMultiSize = 26; // the whole frame of the short form
    static TCholesterolMeasure Load(const TBytes& bytes);
    TCholesterolTestKind TestKind() const;
    QDateTime DateTime() const { return DateAt5(); }
    quint16 BloodGlucose() const;
    quint16 TotalCholesterol() const;
    quint16 Triglycerides() const;
    quint16 HDLCholesterol() const;
    quint8 Event() const { return Raw[25]; }
};

// New device identities and the no-identity sentinels.
class TDeviceIDGenerator {
public:
    static bool Get(TDeviceIDGenerateKind kind, TDeviceModel model, QString& idCode, QString& id);
    static bool Get(int kind, int model, QString& idCode, QString& id);
};

// Printable serial number of a stored device ID code (ID followed by IDCode).
QString SerialNoFromDeviceIDCode(const QString& deviceIDCode);
