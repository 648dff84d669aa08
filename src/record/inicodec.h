// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The escapes of the INI form that QSettings reads and writes: a key or a value as it stands in
// the file (a key before its '=', a value after it), and back. What is written here reads the
// same to QSettings, and what QSettings wrote reads here as it meant it.
namespace IniCodec {

QByteArray encodeValue(const QString &value);
QString decodeValue(QByteArrayView raw);
QByteArray encodeKey(const QString &key);
QString decodeKey(QByteArrayView raw);

} // namespace IniCodec
