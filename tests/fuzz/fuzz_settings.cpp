// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: arbitrary bytes as the settings file, read and shown by the pet window
// and the side windows, with the schedule posting and the care buttons answering.
#include "petwindowrun.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QPA_FONTDIR", MOXIKIN_FONT_DIR, 0);
    // Never destroyed: Qt must outlive every run, and its own statics go first at exit.
    new QApplication(*argc, *argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    showRecordInPetWindow(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
