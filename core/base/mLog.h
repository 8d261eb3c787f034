/*
 * ILog is the pure logging interface the device code calls. TLog implements its message overloads
 * by formatting each into one line and passing it with a TLogKind to a single protected Write. A
 * sink therefore supplies only Write, and optionally ClearSink. TLogSender lets an error name the
 * class of the object that reported it.
 */
#pragma once

#include "core/base/mFormat.h"
#include "core/base/mGenericClassList.h"

#include <QByteArray>
#include <QString>
#include <memory>

using TBytes = QByteArray;

// Who reported an error: the class name of the sending object.
struct TLogSender {
    // Takes a pointer so a null sender is allowed and named "nil". For a class with virtual
    // methods, typeid of the pointed-to object gives its runtime class rather than the pointer's
    // static type.
    template <class T>
    requires std::is_class_v<T> TLogSender(const T* sender)
        : Name(sender ? ClassNameOf(typeid(*sender)) : QStringLiteral("nil")) {}
    QString Name;
};

// Diagnostic messages: device traffic, session steps, link errors. Packets are logged as
// two lower-case hex digits per byte.
class ILog {
public:
    // Lets a sink held through an ILog pointer be destroyed through its own class.
    virtual ~ILog() = default;

    virtual void Clear() = 0;
    virtual void Enter(const QString& methodName) = 0;
    virtual void Exit(const QString& methodName) = 0;
    // TLog gives BeginUpdate and EndUpdate empty bodies, so a sink derived from it does nothing on
    // them unless it overrides them.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    virtual void Snd(const TBytes& packet) = 0;
    virtual void Snd(const QString& msg, const TBytes& packet) = 0;
    virtual void Snd(const QString& fmt, const TFmtArgs& args, const TBytes& packet) = 0;
    // In the condition forms, true logs under the plain kind and false under Error.
    virtual void Snd(bool condition, const TBytes& packet) = 0;
    virtual void Snd(bool condition, const QString& msg, const TBytes& packet) = 0;
    virtual void Snd(bool condition, const QString& fmt, const TFmtArgs& args, const TBytes& packet) = 0;

    virtual void Rcv(const TBytes& packet) = 0;
    virtual void Rcv(const QString& msg, const TBytes& packet) = 0;
    virtual void Rcv(const QString& fmt, const TFmtArgs& args, const TBytes& packet) = 0;
    virtual void Rcv(bool condition, const TBytes& packet) = 0;
    virtual void Rcv(bool condition, const QString& msg, const TBytes& packet) = 0;
    virtual void Rcv(bool condition, const QString& fmt, const TFmtArgs& args, const TBytes& packet) = 0;

    virtual void Msg(const QString& msg) = 0;
    // Gives a string literal an exact match among the QString and byte-array overloads, and reads
    // it as UTF-8.
    void Msg(const char* msg) { Msg(QString::fromUtf8(msg)); }
    virtual void Msg(const TBytes& packet) = 0;
    virtual void Msg(const QString& msg, const TBytes& packet) = 0;
    virtual void Msg(const QString& fmt, const TFmtArgs& args) = 0;
    virtual void Msg(bool condition, const QString& msg) = 0;
    void Msg(bool condition, const char* msg) { Msg(condition, QString::fromUtf8(msg)); }
    virtual void Msg(const QString& fmt, const TFmtArgs& args, const TBytes& packet) = 0;
    virtual void Msg(bool condition, const QString& fmt, const TFmtArgs& args) = 0;

    virtual void Error(const QString& msg) = 0;
    void Error(const char* msg) { Error(QString::fromUtf8(msg)); }
    virtual void Error(const QString& msg, const TBytes& packet) = 0;
    // TLogSender's constructor is implicit, so a plain object pointer can be passed, as in
    // Error(this, "timeout").
    virtual void Error(const TLogSender& sender, const QString& msg) = 0;
    virtual void Error(const QString& fmt, const TFmtArgs& args) = 0;
    virtual void Error(const QString& fmt, const TFmtArgs& args, const TBytes& packet) = 0;
    virtual void Error(const TLogSender& sender, const QString& msg, const TBytes& packet) = 0;
    virtual void Error(const TLogSender& sender, const QString& fmt, const TFmtArgs& args) = 0;
    virtual void Error(const TLogSender& sender, const QString& fmt, const TFmtArgs& args,
                       const TBytes& packet) = 0;
};

// Message types of a log line, as the sink records them.
enum class TLogKind {
    // TLogFile writes each value as a number into the line, right-aligned in three places.
    Info = 0,
    Error = 2,
    Reminder = 24,
    Note = 26,
    Rcv = 27,
    Snd = 30,
    Enter = 100,
    Exit = 101
};

// Formats every message and hands one line at a time to Write; the forms with a format
// text format first, then take the plain form.
class TLog : public ILog {
public:
    void Clear() override;
    void Enter(const QString& methodName) override;
    void Exit(const QString& methodName) override;
    void BeginUpdate() override {}
    void EndUpdate() override {}

    void Snd(const TBytes& packet) override;
    void Snd(const QString& msg, const TBytes& packet) override;
    void Snd(const QString& fmt, const TFmtArgs& args, const TBytes& packet) override;
    void Snd(bool condition, const TBytes& packet) override;
    void Snd(bool condition, const QString& msg, const TBytes& packet) override;
    void Snd(bool condition, const QString& fmt, const TFmtArgs& args, const TBytes& packet) override;

    void Rcv(const TBytes& packet) override;
    void Rcv(const QString& msg, const TBytes& packet) override;
    void Rcv(const QString& fmt, const TFmtArgs& args, const TBytes& packet) override;
    void Rcv(bool condition, const TBytes& packet) override;
    void Rcv(bool condition, const QString& msg, const TBytes& packet) override;
    void Rcv(bool condition, const QString& fmt, const TFmtArgs& args, const TBytes& packet) override;

    using ILog::Msg;
    // Declaring Msg here would hide ILog's inline char-pointer forms; the using declaration above
    // keeps them callable on a TLog. Error does the same below.
    void Msg(const QString& msg) override;
    void Msg(const TBytes& packet) override;
    void Msg(const QString& msg, const TBytes& packet) override;
    void Msg(const QString& fmt, const TFmtArgs& args) override;
    void Msg(bool condition, const QString& msg) override;
    void Msg(const QString& fmt, const TFmtArgs& args, const TBytes& packet) override;
    void Msg(bool condition, const QString& fmt, const TFmtArgs& args) override;

    using ILog::Error;
    void Error(const QString& msg) override;
    void Error(const QString& msg, const TBytes& packet) override;
    void Error(const TLogSender& sender, const QString& msg) override;
    void Error(const QString& fmt, const TFmtArgs& args) override;
    void Error(const QString& fmt, const TFmtArgs& args, const TBytes& packet) override;
    void Error(const TLogSender& sender, const QString& msg, const TBytes& packet) override;
    void Error(const TLogSender& sender, const QString& fmt, const TFmtArgs& args) override;
    void Error(const TLogSender& sender, const QString& fmt, const TFmtArgs& args,
               const TBytes& packet) override;

protected:
    // Receives one finished line's text and its kind. It is called once per message, or twice for
    // the Error forms that carry a packet.
    virtual void Write(TLogKind kind, const QString& text) = 0;
    // Optional; the default leaves the sink untouched, so Clear has no effect on a sink that does
    // not override it.
    virtual void ClearSink() {}
};
