/*
 * Tightens file permissions with POSIX calls: Restrict changes the process umask for everything
 * made later, and Narrow rewrites the mode of one existing file or folder, logging either the
 * change or the failure.
 */
#include "core/base/mPrivateFiles.h"

#include "core/base/mFormat.h"
#include "core/base/mLog.h"
#include "core/base/mProgram.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

void PrivateFiles::Restrict() {
    ::umask(077);
}

bool PrivateFiles::Narrow(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat does not follow links, so a symbolic link is neither a regular file nor a folder and
    // stays untouched; a mode with no group or other bits also returns false.
    if (path.isEmpty() || ::lstat(name.constData(), &st) != 0 || st.st_uid != ::getuid() ||
        !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) || (st.st_mode & 077) == 0)
        return false;
    // Keeps the owner bits and adds what the kind needs: a file at 0644 gives 0600 | 0600 = 0600,
    // and a folder at 0755 gives 0700.
    const mode_t narrowed = (st.st_mode & 0700) | (S_ISDIR(st.st_mode) ? 0700 : 0600);
    if (::chmod(name.constData(), narrowed) != 0) {
        Log().Error(QStringLiteral("%s could not be made private: %s"),
                    FmtArgs(path, QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    Log().Msg(QStringLiteral("%s was open to other users (%s); now only its owner's (%s)"),
              FmtArgs(path, QString::number(st.st_mode & 0777, 8), QString::number(narrowed & 0777, 8)));
    return true;
}
