#pragma once

#include "core/base/mException.h"

#include <QString>
#include <QStringList>

// Hands a file to the desktop's mail client as the attachment of a new, unsent message, through
// xdg-email (started with an argument list, never through a shell). Shared by the report dialog and
// the export dialog; no widgets.
//
// xdg-email returns once it has passed the message on, but the mail client may read the attachment
// later (some only when the user sends). So an attachment is written into the program's own mail
// folder, one sub-folder per message so that its name stays the one the user sees, and that folder
// is removed when the program ends: nothing is left in the user's folders, and no client finds its
// attachment gone.
class TMailHandOff {
public:
    // xdg-email is on the path.
    static bool Available();
    // A fresh path for an attachment of this file name (no folder) in the program's mail folder; the
    // folder exists. Raises EMailHandOff when no such folder can be made.
    static QString AttachmentPath(const QString& fileName);
    // Starts xdg-email with subject, body and the file attached. When it cannot be started the file
    // is removed and EMailHandOff says why.
    static void Send(const QString& file, const QString& subject, const QString& body);
    // The same with several files attached to the one message (xdg-email takes --attach again for
    // each); when it cannot be started every file is removed.
    static void Send(const QStringList& files, const QString& subject, const QString& body);
    // Removes the mail folder with every attachment in it; done by itself when the program ends.
    static void RemoveAttachments();
    // The program's mail folder; empty before the first attachment.
    static QString Folder();
};

// The mail client could not be reached; the text says why, translated.
class EMailHandOff : public EDmsError {
public:
    using EDmsError::EDmsError;
};
