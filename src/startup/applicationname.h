// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The application name names the settings file, and so the pet: the executable's file name
// without its folder and extension. It is taken from the bytes the system holds, so a folder
// whose name is not UTF-8 does not matter, and a file name that is not UTF-8 still names one
// pet, the same at every start.
QString applicationName();

// The name for an executable at programPath, given as the bytes of the path. Never empty: a
// name that is all extension, such as ".pet", is kept whole. Bytes that are no UTF-8 are
// taken as Latin-1, the encoding such names most often come from.
QString applicationNameOf(QByteArrayView programPath);
