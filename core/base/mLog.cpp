/*
 * Builds one text per message and hands it with its kind to the sink's Write. A malformed format
 * text throws EFormatError from FormatArgs before Write is reached, so nothing half-written
 * appears.
 */
#include "core/base/mLog.h"

// Delegates to ClearSink, which by default does nothing; TLogFile truncates its file there.
void TLog::Clear() {
    ClearSink();
}
void TLog::Enter(const QString& methodName) {
    Write(TLogKind::Enter, methodName);
}
void TLog::Exit(const QString& methodName) {
    Write(TLogKind::Exit, methodName);
}

void TLog::Snd(const TBytes& packet) {
    Write(TLogKind::Snd, QStringLiteral("[snd]") + PacketText(packet));
}
void TLog::Snd(const QString& msg, const TBytes& packet) {
    Write(TLogKind::Snd, QStringLiteral("[snd.%1]%2").arg(msg, PacketText(packet)));
}
void TLog::Snd(const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Snd(FormatArgs(fmt, args), packet);
}
// A false condition writes the same text under the Error kind instead of Snd, so a failed send
// stands out and still shows its packet.
void TLog::Snd(bool condition, const TBytes& packet) {
    Write(condition ? TLogKind::Snd : TLogKind::Error, QStringLiteral("[snd]") + PacketText(packet));
}
void TLog::Snd(bool condition, const QString& msg, const TBytes& packet) {
    Write(condition ? TLogKind::Snd : TLogKind::Error,
          QStringLiteral("[snd.%1]%2").arg(msg, PacketText(packet)));
}
void TLog::Snd(bool condition, const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Snd(condition, FormatArgs(fmt, args), packet);
}

void TLog::Rcv(const TBytes& packet) {
    Write(TLogKind::Rcv, QStringLiteral("[rcv]") + PacketText(packet));
}
void TLog::Rcv(const QString& msg, const TBytes& packet) {
    // For example, the label "ack" with bytes 06 01 gives "[rcv.ack]0601".
    Write(TLogKind::Rcv, QStringLiteral("[rcv.%1]%2").arg(msg, PacketText(packet)));
}
void TLog::Rcv(const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Rcv(FormatArgs(fmt, args), packet);
}
void TLog::Rcv(bool condition, const TBytes& packet) {
    Write(condition ? TLogKind::Rcv : TLogKind::Error, QStringLiteral("[rcv]") + PacketText(packet));
}
void TLog::Rcv(bool condition, const QString& msg, const TBytes& packet) {
    Write(condition ? TLogKind::Rcv : TLogKind::Error,
          QStringLiteral("[rcv.%1]%2").arg(msg, PacketText(packet)));
}
void TLog::Rcv(bool condition, const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Rcv(condition, FormatArgs(fmt, args), packet);
}

void TLog::Msg(const QString& msg) {
    Write(TLogKind::Info, msg);
}
// A bare packet gets no bracketed prefix, only its hex.
void TLog::Msg(const TBytes& packet) {
    Write(TLogKind::Info, PacketText(packet));
}
void TLog::Msg(const QString& msg, const TBytes& packet) {
    Write(TLogKind::Info, QStringLiteral("[%1]%2").arg(msg, PacketText(packet)));
}
void TLog::Msg(const QString& fmt, const TFmtArgs& args) {
    Msg(FormatArgs(fmt, args));
}
// Here the condition picks between two informational kinds, Note when true and Reminder when
// false. Unlike Snd and Rcv, nothing becomes an Error.
void TLog::Msg(bool condition, const QString& msg) {
    Write(condition ? TLogKind::Note : TLogKind::Reminder, msg);
}
void TLog::Msg(const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Msg(FormatArgs(fmt, args), packet);
}
void TLog::Msg(bool condition, const QString& fmt, const TFmtArgs& args) {
    Msg(condition, FormatArgs(fmt, args));
}

void TLog::Error(const QString& msg) {
    Write(TLogKind::Error, msg);
}
// The message and its packet go out as two separate Error lines, with the packet's hex on the
// second.
void TLog::Error(const QString& msg, const TBytes& packet) {
    Write(TLogKind::Error, msg);
    Write(TLogKind::Error, PacketText(packet));
}
// The sender's class name comes first in angle brackets, for example "<TvmMain> timeout". A null
// sender gives "<nil>".
void TLog::Error(const TLogSender& sender, const QString& msg) {
    Write(TLogKind::Error, QStringLiteral("<%1> %2").arg(sender.Name, msg));
}
void TLog::Error(const QString& fmt, const TFmtArgs& args) {
    Error(FormatArgs(fmt, args));
}
void TLog::Error(const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Error(FormatArgs(fmt, args), packet);
}
void TLog::Error(const TLogSender& sender, const QString& msg, const TBytes& packet) {
    // Reuses the sender form for the first line, then adds the packet's hex as a second Error
    // line.
    Error(sender, msg);
    Write(TLogKind::Error, PacketText(packet));
}
void TLog::Error(const TLogSender& sender, const QString& fmt, const TFmtArgs& args) {
    Error(sender, FormatArgs(fmt, args));
}
void TLog::Error(const TLogSender& sender, const QString& fmt, const TFmtArgs& args, const TBytes& packet) {
    Error(sender, FormatArgs(fmt, args), packet);
}
