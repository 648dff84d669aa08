// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: arbitrary bytes as the settings file of the record store and of every
// function that reads a record value, in this process, thousands of inputs a second.
#include "recordrun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    exerciseRecord(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
