#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole-file reads and writes for setting up and checking files byte for byte.

// The file's bytes; "<missing>" when it cannot be read, so that a file that is not there
// never passes for an empty one.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates or replaces the file with exactly these bytes.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A golden file of tests/fixtures: the exact bytes a data file of the program holds.
inline QByteArray fixtureBytes(const QString &name)
{
    return readBytes(QStringLiteral(BRISELLA_FIXTURES_DIR "/") + name);
}
