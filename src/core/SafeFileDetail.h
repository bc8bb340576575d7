#pragma once

#include "core/SafeFile.h"

#include <QByteArray>
#include <QByteArrayView>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

// What the safe reader and the safe writer share; not for callers of SafeFile.h.
namespace brisella::detail {

inline constexpr qsizetype kTempRandomLength = 10;

// The temporary name a save of the file `leaf` tries first: the writer's pattern, its ten
// characters drawn from the name. A reader that finds the file missing can then tell, with
// one look, whether a save of that very file is under way (on a share that replaces a file
// in two steps, the name is briefly missing in the middle of a save).
QByteArray savingTempName(QByteArrayView leaf);

#ifdef Q_OS_UNIX

// A descriptor closed on every way out.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now, reporting whether the close succeeded (a network file may report a
    // failed write only here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

enum class Where { Missing, Regular, Other, OutOfFolder, Error };

// Where the name of the folder leads, following links only while they stay in the folder.
struct Target
{
    Fd folder;
    QByteArray leaf; // the name in the folder that the name finally stands for
    Where where = Where::Error;
    struct stat st
    {};
};

void resolve(const QString &path, Target &target);

// The whole of a regular file opened as fd, whose size was size when it was looked at: read
// in one buffer of that size, and on to its end should it have grown, but never past maxBytes.
FileReadResult readOpenedFile(int fd, qint64 size, qint64 maxBytes);
// The same into bytes, whose room is used again (a pass over many files reads them all
// into one buffer); bytes is left empty unless the file was read.
FileReadStatus readOpenedFileInto(int fd, qint64 size, qint64 maxBytes, QByteArray &bytes);

#endif

} // namespace brisella::detail
