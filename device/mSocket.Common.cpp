/*
 * Names the shared enums and maps model bytes to models and display names through one table. It
 * also decodes fixed-size meter records and fills in default device IDs. Every name lookup goes
 * through NameIn, which gives empty text outside a table's range. Records copy their bytes into
 * Raw, and the cholesterol loader widens its short form to the long layout, so every accessor
 * reads the same offsets.
 */
#include "device/mSocket.Common.h"

#include "core/base/mException.h"
#include "core/base/mProgram.h"

#include <QUuid>

namespace {

// Negative values or values past the table give an empty string; for example, NameIn(TagNames, 3)
// is "".
template <size_t N> QString NameIn(const char* const (&names)[N], int value) {
    return value >= 0 && size_t(value) < N ? QString::fromLatin1(names[value]) : QString();
}

const char* const ScenarioNames[] = {"psNone",
                                     "psRead",
                                     "psWrite",
                                     "psReadDvcInfo",
                                     "psReadMeasurements",
                                     "psReadDvcPreference",
                                     "psWriteID",
                                     "psWriteDate",
                                     "psWriteDvcPreference"};
const char* const ChipsetNames[] = {"dcNone",      "dcCP210x",   "dcFelica",    "dcSIC4310",
                                    "dcBluetooth", "dcProlific", "dcSimpleTCP", "dcMockCustomComport"};
const char* const TagNames[] = {"ntNone", "ntFelica", "ntSIC4310"};
const char* const StepNames[] = {"ssnNone",     "ssnSearchingHOST", "ssnSearchedDvc", "ssnSendingID",
                                 "ssnSendData", "ssnReceived",      "ssnWritingID",   "ssnWritingDate",
                                 "ssnUpdated",  "ssnEnd_Comm"};
const char* const TestKindNames[] = {"ctkNone", "ctkMulti", "ctkTC", "ctkTG", "ctkHDL", "ctkBG"};
const char* const CaterizeNames[] = {"dcGOD", "dcGDH", "dcHbA1c", "dcBG"};

struct TModelRow {
    TDeviceModel Model;
    quint8 Byte;
    const char* Product;
};

// Wire bytes of the models that a meter can report, with the names shown to the user.
const TModelRow ModelTable[] = {
    {TDeviceModel::M01, 0x20, "Veltra BG One"},
    {TDeviceModel::M02, 0x11, "Veltra Glu 11"},
    {TDeviceModel::M03, 0x12, "Veltra Glu 12"},
    {TDeviceModel::M04, 0x14, "Veltra Glu 14 NFC"},
    {TDeviceModel::M05, 0x15, "Veltra Glu 15"},
    {TDeviceModel::M06, 0x16, "Veltra Glu 16 NFC"},
    {TDeviceModel::M07, 0x17, "Veltra Glu 17 NFC"},
    {TDeviceModel::M08, 0x21, "Veltra Glu 21"},
    {TDeviceModel::M09, 0x24, "Veltra Glu 24 NFC"},
    {TDeviceModel::M10, 0x25, "Veltra Glu 25"},
    {TDeviceModel::M11, 0x26, "Veltra Glu 26 NFC"},
    {TDeviceModel::M12, 0x27, "Veltra Glu 27 Alarm"},
    {TDeviceModel::M13, 0x30, "Veltra GDH 30"},
    {TDeviceModel::M14, 0x31, "Veltra GDH 31 NFC"},
    {TDeviceModel::M16, 0x51, "Veltra Touch 51"},
    {TDeviceModel::M17, 0x52, "Veltra Touch 52"},
    {TDeviceModel::M18, 0x5A, ""},
    {TDeviceModel::M19, 0x60, "Veltra Glu 60"},
    {TDeviceModel::M20, 0x61, "Veltra Glu 61"},
    {TDeviceModel::M21, 0x50, "Veltra Lipid 50"},
    {TDeviceModel::M23, 0x40, "Veltra A1c 40"},
    {TDeviceModel::M24, 0x41, ""},
};

// Linear scan: the first row with the byte wins, and an unknown byte gives nullptr.
const TModelRow* RowOfByte(quint8 modelByte) {
    for (const TModelRow& row : ModelTable)
        if (row.Byte == modelByte)
            return &row;
    return nullptr;
}

} // namespace

QString NameOf(TPacketScenario value) {
    return NameIn(ScenarioNames, value);
}
QString NameOf(TDvcChipset value) {
    return NameIn(ChipsetNames, value);
}
QString NameOf(TNFCTag value) {
    return NameIn(TagNames, value);
}
// Built from the enumerator's integer, not from the table: a value of 7 reads "M07".
QString NameOf(TDeviceModel value) {
    if (value == TDeviceModel::mdNone)
        return QStringLiteral("mdNone");
    return QStringLiteral("M%1").arg(int(value), 2, 10, QLatin1Char('0'));
}
QString NameOf(TSerialStepName value) {
    return NameIn(StepNames, value);
}
QString NameOf(TCholesterolTestKind value) {
    return NameIn(TestKindNames, value);
}
QString NameOf(TDeviceCaterize value) {
    return NameIn(CaterizeNames, value);
}
// Drops the "ssn", so ssnSendData reads "SendData".
QString StepText(TSerialStepName value) {
    return NameOf(value).mid(3);
}

// Only an exact full name such as "ntSIC4310" matches; any other text, the empty one included,
// gives ntNone.
TNFCTag NFCTagFromText(const QString& text) {
    for (TNFCTag tag : {ntNone, ntFelica, ntSIC4310})
        if (NameOf(tag) == text)
            return tag;
    return ntNone;
}

TDeviceModel ModelFromByte(quint8 modelByte) {
    const TModelRow* row = RowOfByte(modelByte);
    return row ? row->Model : TDeviceModel::mdNone;
}

// A model that has no row gives 0, and no row uses 0 as its byte.
quint8 ByteOfModel(TDeviceModel model) {
    for (const TModelRow& row : ModelTable)
        if (row.Model == model)
            return row.Byte;
    return 0;
}

QString ProductNameOf(quint8 modelByte) {
    const TModelRow* row = RowOfByte(modelByte);
    return row ? QString::fromLatin1(row->Product) : QString();
}

// Message 0x10 is told apart by subCode, and 0x20 and 0x21 map to the same step; any other pair
// gives ssnNone.
TSerialStepName StepNameOf(quint8 message, quint8 subCode) {
    if (message == 0x10) {
        switch (subCode) {
        case 0x10:
            return ssnUpdated;
        case 0x30:
            return ssnSearchingHOST;
        case 0x70:
            return ssnEnd_Comm;
        default:
            return ssnNone;
        }
    }
    if (message == 0x20 || message == 0x21)
        return ssnSendData;
    if (message == 0x30)
        return ssnSendingID;
    return ssnNone;
}

// Reads the first four bytes and throws when fewer arrive.
TPacketHeader TPacketHeader::Load(const TBytes& bytes) {
    if (bytes.size() < Size)
        throw EDmsError(QStringLiteral("ABytes Length is shoter then TPacketHeader"));
    return TPacketHeader{quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2]), quint8(bytes[3])};
}

template <int N> QDateTime TRawRecord<N>::DateAt5() const {
    // The year byte counts from 2000. An invalid date or time gives a null QDateTime instead of
    // throwing.
    const QDate date(2000 + Raw[5], Raw[6], Raw[7]);
    const QTime time(Raw[8], Raw[9]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

// Throws below minimum. It copies at most N bytes, so extra input is ignored, and a shorter input
// leaves the rest of Raw as it was.
template <int N> void TRawRecord<N>::CopyFrom(const TBytes& bytes, int minimum, const char* recordName) {
    if (bytes.size() < minimum)
        throw EDmsError(QStringLiteral("ABytes Length is shoter then %1").arg(QLatin1String(recordName)));
    const int count = std::min<int>(N, int(bytes.size()));
    for (int i = 0; i < count; ++i)
        Raw[i] = quint8(bytes[i]);
}

template struct TRawRecord<19>;
template struct TRawRecord<35>;
template struct TRawRecord<28>;

TM13Measure TM13Measure::Load(const TBytes& bytes) {
    TM13Measure m;
    m.CopyFrom(bytes, Size, "TM13Measure");
    return m;
}

// With bit 0x04 of Setting set, a raw value of 250 gives 250 × 18 + 320 = 4820; with the bit
// clear, it stays 250.
int TM13Measure::Temperature() const {
    // stored little-endian, unlike every other word of the frame
    const int raw = qint16(quint16(Raw[15] | (Raw[16] << 8)));
    // (raw x 1.8 + 32) x 10 in whole numbers, so no rounding can creep in
    return (Setting() & 0x04) ? raw * 18 + 320 : raw;
}

TM23Measure TM23Measure::Load(const TBytes& bytes) {
    TM23Measure m;
    m.CopyFrom(bytes, Size, "TM23Measure");
    return m;
}

QString TM23Measure::BarCode() const {
    // 16 bytes from offset 19, read as Latin-1, with surrounding blanks trimmed.
    return QString::fromLatin1(reinterpret_cast<const char*>(Raw.data()) + 19, 16).trimmed();
}

TCholesterolMeasure TCholesterolMeasure::Load(const TBytes& bytes) {
    TCholesterolMeasure m;
    // The short form is told by its length byte, or by its size where the meter's length byte
    // counts something else.
    const bool shortForm = bytes.size() >= 4 && quint8(bytes[3]) == 0x21 &&
                           (quint8(bytes[2]) == ShortMultiLength || bytes.size() == ShortMultiSize);
    if (!shortForm) {
        m.CopyFrom(bytes, Size, "TCholesterolMeasure");
        return m;
    }
    // The short form is the long one without the two glucose bytes at offset 10: put them back
    // as zero so every later field, the event byte included, sits where the long form has it.
    m.CopyFrom(bytes.left(10), 10, "TCholesterolMeasure");
    // The short form must hold Size - 2 bytes. Byte i from 10 on moves to Raw[i + 2], so short
    // byte 10 lands at Raw[12].
    if (bytes.size() < Size - 2)
        throw EDmsError(QStringLiteral("ABytes Length is shoter then TCholesterolMeasure"));
    for (int i = 10; i < Size - 2; ++i)
        m.Raw[i + 2] = quint8(bytes[i]);
    // Glucose reads 0 for a short-form multi test.
    m.SetWord(10, 0);
    return m;
}

TCholesterolTestKind TCholesterolMeasure::TestKind() const {
    switch (Message()) {
    case 0x20:
        return ctkBG;
    case 0x21:
        return ctkMulti;
    case 0x22:
        return ctkTC;
    case 0x23:
        return ctkTG;
    case 0x24:
        return ctkHDL;
    default:
        return ctkNone;
    }
}

// A multi test keeps glucose at word 10, total cholesterol at 12, triglycerides at 14 and HDL at
// 16. A single test keeps its one value at 10, and the other accessors give 0.
quint16 TCholesterolMeasure::BloodGlucose() const {
    const TCholesterolTestKind k = TestKind();
    return k == ctkBG || k == ctkMulti ? Word(10) : 0;
}

quint16 TCholesterolMeasure::TotalCholesterol() const {
    const TCholesterolTestKind k = TestKind();
    return k == ctkMulti ? Word(12) : k == ctkTC ? Word(10) : 0;
}

quint16 TCholesterolMeasure::Triglycerides() const {
    const TCholesterolTestKind k = TestKind();
    return k == ctkMulti ? Word(14) : k == ctkTG ? Word(10) : 0;
}

quint16 TCholesterolMeasure::HDLCholesterol() const {
    const TCholesterolTestKind k = TestKind();
    return k == ctkMulti ? Word(16) : k == ctkHDL ? Word(10) : 0;
}

// Fills id and idCode by kind. A model in none of the checked sets leaves both outputs untouched.
// The result is false only when an exception reached the catch.
bool TDeviceIDGenerator::Get(TDeviceIDGenerateKind kind, TDeviceModel model, QString& idCode, QString& id) {
    try {
        const QString glucoseID(6, u'A'), glucoseCode(32, u'A');
        const QString a1cID(6, u'F'), a1cCode(32, u'F');
        switch (kind) {
        case digkGUID: {
            const QUuid guid = QUuid::createUuid();
            // A null GUID returns true and changes neither output.
            if (guid.isNull())
                return true;
            if (NfcModels.Contains(model))
                id = QStringLiteral("0B0C0E");
            else if (SerialGlucoseModels.Contains(model))
                id = QStringLiteral("0B0C0F");
            else if (HbA1cModels.Contains(model))
                id = QStringLiteral("0B0C10");
            else if (CholesterolModels.Contains(model))
                id = QStringLiteral("0B0C11");
            // The Id128 form: 32 upper-case hex digits without braces or dashes.
            idCode = QString::fromLatin1(guid.toByteArray(QUuid::Id128)).toUpper();
            break;
        }
        case digkDeviceModel:
            if (SerialGlucoseModels.Contains(model)) {
                id = glucoseID;
                idCode = glucoseCode;
            } else if (HbA1cModels.Contains(model)) {
                id = a1cID;
                idCode = a1cCode;
            }
            break;
        case digkFactory:
            if (GlucoseMeterModels.Contains(model) || CholesterolModels.Contains(model)) {
                id = glucoseID;
                idCode = glucoseCode;
            } else if (HbA1cModels.Contains(model)) {
                id = a1cID;
                idCode = a1cCode;
            }
            break;
        case digkCustorm:
            break;
        }
        return true;
    } catch (const std::exception& e) {
        Log().Error(QStringLiteral("TDeviceIDGenerator.Get: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
}

bool TDeviceIDGenerator::Get(int kind, int model, QString& idCode, QString& id) {
    // Out-of-range integers are refused before the casts, so no invalid enumerator reaches the
    // typed overload.
    if (kind < digkGUID || kind > digkCustorm || model < 0 || model > int(TDeviceModel::M26))
        return false;
    return Get(TDeviceIDGenerateKind(kind), TDeviceModel(model), idCode, id);
}

// The first 6 characters are the ID and the next 24 the body. The body is converted from hex only
// for "0B0C0E", the ID the GUID generator gives NFC models; otherwise it is returned as is.
QString SerialNoFromDeviceIDCode(const QString& deviceIDCode) {
    const QString id = deviceIDCode.left(6);
    const QString body = deviceIDCode.mid(6, 24);
    return id == QStringLiteral("0B0C0E") ? HexToAnsi(body) : body;
}
