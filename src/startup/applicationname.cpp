// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/applicationname.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <unistd.h>

namespace {

// The length of the well-formed UTF-8 sequence at the start of bytes, 0 when there is none.
qsizetype utf8SequenceLength(QByteArrayView bytes)
{
    const auto lead = uchar(bytes.front());
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
        // smallest is the lowest code point that needs this many bytes. It lets the final check
        // reject overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80.
        length = 2, point = lead & 0x1f, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, point = lead & 0x0f, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const auto next = uchar(bytes[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        // Each following byte adds six bits: 0xC3 0xA9 starts as 3, and 3 << 6 | 0x29 gives 0xE9.
        point = (point << 6) | (next & 0x3f);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return point < smallest || point > 0x10ffff || surrogate ? 0 : length;
}

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    while (!bytes.isEmpty()) {
        const qsizetype length = utf8SequenceLength(bytes);
        if (length > 0)
            name += QString::fromUtf8(bytes.first(length));
        else
            name += QChar(uchar(bytes.front()));
        // A failed sequence costs one byte, so decoding resumes at the very next one: 0xE9 0xC3
        // 0xA9 gives two characters, the first from Latin-1 and the second from UTF-8.
        bytes = bytes.sliced(length > 0 ? length : 1);
    }
    return name;
}

QByteArray programPath()
{
    // The executable itself, links resolved, as the system names it.
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    // readlink cuts a long path silently and adds no terminating null, so a result that fills the
    // whole buffer counts as cut and the first argument is used instead.
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    if (length > 0 && length < path.size())
        return path.left(length);
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QByteArray() : QFile::encodeName(arguments.first());
}

} // namespace

QString applicationNameOf(QByteArrayView programPath)
{
    const qsizetype slash = programPath.lastIndexOf('/');
    // Without a slash lastIndexOf gives -1, and the slice from 0 keeps the whole path.
    QByteArrayView fileName = programPath.sliced(slash + 1);
    // Leading dots start a hidden name, never an extension.
    qsizetype stemStart = 0;
    while (stemStart < fileName.size() && fileName[stemStart] == '.')
        ++stemStart;
    const qsizetype dot = fileName.lastIndexOf('.');
    // For ".pet" the dot at 0 lies before stemStart 1, so nothing is cut; ".pet.bin" becomes
    // ".pet" and "a.b.c" becomes "a.b".
    if (dot > stemStart)
        fileName = fileName.first(dot);
    const QString name = decodeFileName(fileName);
    return name.isEmpty() ? QStringLiteral("moxikin2") : name;
}

QString applicationName()
{
    return applicationNameOf(programPath());
}
