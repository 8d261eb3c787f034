/*
 * FormatArgs walks the format text once, copying plain characters. Each conversion reads its
 * flags, width and precision, takes the next argument in order, converts it by the type it holds,
 * then pads it. Digits applies integer precision and Pad applies width. A bad spec raises
 * EFormatError, while surplus arguments are ignored.
 */
#include "core/base/mFormat.h"

#include "core/base/mException.h"

class EFormatError : public EDmsError {
public:
    using EDmsError::EDmsError;
};

namespace {

// Pads only when the width exceeds the text, and longer text is never cut, so "%2d" of 12345 stays
// "12345".
QString Pad(QString text, int width, bool left, QChar fill) {
    if (width > text.size()) {
        const QString padding(width - text.size(), fill);
        text = left ? text + padding : padding + text;
    }
    return text;
}

// With precision 3, "-7" becomes "-007": the sign is taken off, zeros fill the digits up to the
// precision, and the sign goes back in front.
QString Digits(QString digits, int precision) {
    // precision on integers is the minimum number of digits, sign excluded
    bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (precision > digits.size())
        digits.prepend(QString(precision - digits.size(), u'0'));
    return negative ? u'-' + digits : digits;
}

} // namespace

QString FormatArgs(const QString& fmt, const TFmtArgs& args) {
    QString out;
    out.reserve(fmt.size() + 16);
    size_t next = 0;
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        // A lone '%' at the end of the text has no conversion character.
        if (++i >= fmt.size())
            throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
        if (fmt[i] == u'%') {
            out += u'%';
            continue;
        }
        bool left = false, zero = false;
        for (; i < fmt.size() && (fmt[i] == u'-' || fmt[i] == u'0'); ++i)
            (fmt[i] == u'-' ? left : zero) = true;
        int width = 0, precision = -1;
        for (; i < fmt.size() && fmt[i].isDigit(); ++i)
            width = width * 10 + fmt[i].digitValue();
        if (i < fmt.size() && fmt[i] == u'.') {
            precision = 0;
            for (++i; i < fmt.size() && fmt[i].isDigit(); ++i)
                precision = precision * 10 + fmt[i].digitValue();
        }
        if (i >= fmt.size() || next >= args.size())
            throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
        const TFmtArg& a = args[next++];
        const QChar conv = fmt[i];
        QString text;
        // Keeps both a signed and an unsigned view of an integer argument, so 'd' prints the
        // signed value while 'x' prints the bits. For example, qint64 -1 under "%x" gives
        // ffffffffffffffff.
        auto asInt = [&](qint64& s, quint64& u, bool& isSigned) {
            if (auto p = std::get_if<qint64>(&a)) {
                s = *p;
                u = quint64(*p);
                isSigned = true;
                return true;
            }
            if (auto p = std::get_if<quint64>(&a)) {
                u = *p;
                s = qint64(*p);
                isSigned = false;
                return true;
            }
            return false;
        };
        qint64 s = 0;
        quint64 u = 0;
        bool isSigned = true;
        switch (conv.unicode()) {
        case 'd':
        case 'u':
            if (!asInt(s, u, isSigned))
                throw EFormatError(
                    QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
            // 'u' prints a signed argument through its unsigned view, so -1 under "%u" gives
            // 18446744073709551615.
            text = Digits(isSigned && conv == u'd' ? QString::number(s) : QString::number(u), precision);
            break;
        case 'x':
        case 'X':
            if (!asInt(s, u, isSigned))
                throw EFormatError(
                    QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
            text = Digits(QString::number(u, 16), precision);
            if (conv == u'X')
                text = text.toUpper();
            break;
        // 'f' also accepts integers and defaults to two decimals without a precision, so 3 under
        // "%f" gives "3.00".
        case 'f': {
            double v = 0;
            if (auto p = std::get_if<double>(&a))
                v = *p;
            else if (asInt(s, u, isSigned))
                v = isSigned ? double(s) : double(u);
            else
                throw EFormatError(
                    QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
            text = QString::number(v, 'f', precision < 0 ? 2 : precision);
            break;
        }
        // For strings the precision is a maximum length, so "%.3s" of "abcdef" gives "abc".
        case 's':
            if (auto p = std::get_if<QString>(&a))
                text = precision >= 0 ? p->left(precision) : *p;
            else
                throw EFormatError(
                    QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
            break;
        default:
            throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
        }
        // The fill is '0' only with the '0' flag, no '-' and a non-string conversion. So "%05d" of
        // 42 gives "00042", while "%-5d" pads with spaces on the right.
        out += Pad(text, width, left, zero && !left && conv != u's' ? u'0' : u' ');
    }
    return out;
}

QString PacketText(const QByteArray& packet) {
    return QString::fromLatin1(packet.toHex());
}
