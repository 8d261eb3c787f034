#pragma once

// The C functions of the NFC reader library, as the program looks them up by name. Every
// function returns a status, 0 for success, except DE_InitPort, which returns the port number
// it opened. A reply length is passed in holding the room of the reply buffer and comes back
// holding the number of bytes the library wrote (never more than the room).
#ifdef __cplusplus
extern "C" {
#endif

typedef int (*TDE_InitPort)(int port, int baud);
typedef int (*TDE_ClosePort)(int port);
typedef int (*TDE_Polling)(int port, int sendLength, const unsigned char* send, int* replyLength,
                           unsigned char* reply, int timeoutMs);
typedef int (*TDEA_Read)(int port, int blockNo, int* replyLength, unsigned char* reply);
typedef int (*TDEA_Write)(int port, int blockNo, int length, const unsigned char* data);
typedef int (*TDEA_AntiSelLevel)(int port, int* replyLength, unsigned char* reply);
typedef int (*TDEA_Idle_Req)(int port, int* replyLength, unsigned char* reply);
typedef int (*TDE_RFOff)(int port);
typedef int (*TDE_RFOn)(int port);
typedef int (*TDE_BuzzerOn)(int port);
typedef int (*TDE_BuzzerOff)(int port);
typedef int (*TDE_GetVersion)(int port, int* replyLength, unsigned char* reply);
// Writes a zero-terminated text of at most 256 bytes (terminator included) into buffer.
typedef int (*TGetErrMsg)(int code, char* buffer);

#ifdef __cplusplus
}
#endif
