#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The cable frame's check byte: the XOR of the command (message) code and every byte after it up
// to the check byte. The host's frames and the virtual meter's replies are closed by this one rule.
quint8 FrameChecksum(QByteArrayView codeAndData);
