/*
 * Takes one whole frame and raises the event for its kind. An error reply is logged, reported
 * through OnError, and goes no further, and a model outside AllModels throws. Every other frame is
 * logged as a step, dispatched on its message code, then passed to OnData.
 */
#include "device/usb/mComport.CP210xParser.h"

#include "core/base/mException.h"
#include "core/base/mProgram.h"

void TCP210xParser::Parse(const TBytes& frame) {
    const TPacketHeader header = TPacketHeader::Load(frame);
    if (IsErrorReply(header.Header)) {
        const QString text = Format("not LHeader.Header: %d", header.Header);
        Log().Error(text, frame);
        if (OnError)
            OnError(this, ErrorReply, text);
        return;
    }
    if (!AllModels.Contains(ModelFromByte(header.Model)))
        throw EDmsError(Format("This model(%.2x) is not supported", header.Model));
    // A 4-byte frame gets sub-code 0, which matches none of the cases below.
    const quint8 subCode = frame.size() > 4 ? quint8(frame[4]) : 0;
    if (OnStepLog)
        OnStepLog(Format("%-13s", StepText(StepNameOf(header.Message, subCode))), false, frame);

    switch (header.Message) {
    case 0x01:
        // Message 0x01 ends the session only for the lipid analyser's frame: type 0x73, model
        // 0x50, sub-code 0x70.
        if (subCode == 0x70 && header.Header == 0x73 && header.Model == 0x50 && OnEndComm)
            OnEndComm(this);
        break;
    case 0x10:
        if (subCode == 0x10 && OnUpdated)
            OnUpdated(this);
        else if (subCode == 0x30 && OnSearched)
            OnSearched(this, frame);
        else if (subCode == 0x70 && OnEndComm)
            OnEndComm(this);
        break;
    case 0x20:
    case 0x21:
    case 0x22:
    case 0x23:
    case 0x24:
        if (OnMeasureData)
            OnMeasureData(this, frame);
        break;
    case 0x30:
        if (OnSendingID)
            OnSendingID(this, frame);
        break;
    default:
        break;
    }
    if (OnData)
        OnData(this, frame);
}
