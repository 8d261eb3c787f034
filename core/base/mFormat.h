#pragma once

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

// One argument of a format text; the conversions of the format text decide how it is printed.
using TFmtArg = std::variant<qint64, quint64, double, QString>;
using TFmtArgs = std::vector<TFmtArg>;

namespace dms_detail {
template <class A> TFmtArg ToFmtArg(const A& a) {
    if constexpr (std::is_same_v<A, bool>)
        return TFmtArg(qint64(a ? 1 : 0));
    else if constexpr (std::is_integral_v<A> && std::is_signed_v<A>)
        return TFmtArg(qint64(a));
    else if constexpr (std::is_integral_v<A>)
        return TFmtArg(quint64(a));
    else if constexpr (std::is_enum_v<A>)
        return TFmtArg(qint64(a));
    else if constexpr (std::is_floating_point_v<A>)
        return TFmtArg(double(a));
    else
        return TFmtArg(QString(a));
}
} // namespace dms_detail

template <class... A> TFmtArgs FmtArgs(const A&... a) {
    return TFmtArgs{dms_detail::ToFmtArg(a)...};
}

// printf-like formatting with the conversions d, u, x, X, f, s and %%, flags '-' and '0',
// width and precision; "%.3d" pads to three digits, "%-13s" pads on the right, "%.2x" is
// two lower-case hex digits. A missing or mistyped argument raises EFormatError.
QString FormatArgs(const QString& fmt, const TFmtArgs& args);

template <class... A> QString Format(const QString& fmt, const A&... a) {
    return FormatArgs(fmt, FmtArgs(a...));
}

// Two lower-case hex digits per byte, no separators.
QString PacketText(const QByteArray& packet);
