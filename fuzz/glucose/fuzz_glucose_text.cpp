// Typed glucose texts: each either converts or raises the conversion error; whatever converts
// survives the way back to mmol/L and returns close to where it started.
#include "glucose/m.Measurements.Glucose.Common.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const TFormatSettings fmt{separator};
        try {
            const int mgdL = TmmolL::ToMgdLInt(text, fmt);
            const int again = TmmolL::ToMgdLInt(TmgdL::ToMmolL(mgdL, separator), fmt);
            if (std::llabs(qint64(again) - mgdL) > 18)
                std::abort();
        } catch (const EConvertError&) {
        }
        try {
            const int mgdL = TmgdL::Value(text);
            if (TmgdL::Value(TmgdL::Value(mgdL)) != mgdL)
                std::abort();
            TmgdL::ToMmolLStr(mgdL, separator);
        } catch (const EConvertError&) {
        }
    }
    TmmolL::ToMgdLStr(QStringLiteral("Lo"));
    return 0;
}
