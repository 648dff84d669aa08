// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFontMetrics;

// A text of the record as a window shows it: one longer than any window can show is cut
// short at a character boundary and ends in an ellipsis. The record keeps it whole; only
// what reaches the screen (and the window system, which refuses titles of megabytes) is cut.
// Line breaks show as blanks, so that a request never hides below its label's edge, and a text that
// writes right to left or turns the writing direction is set apart, so that it cannot turn the
// words around it. Whoever shows it shows it as plain text, never as markup.
QString displayText(const QString &text);
// The same, cut after at most `longest` characters, for a place that shows short texts only.
QString displayText(const QString &text, qsizetype longest);
// The same, cut further where needed to fit `width` pixels in that font.
QString displayText(const QString &text, const QFontMetrics &metrics, int width);

// A path, or a sentence that holds one, as a message shows it: one too long to read loses
// its middle, so that where it starts and how it ends (the file's name, the reason) show.
QString displayPath(const QString &text);

// A window caption as QWidget::setWindowTitle takes it, which would read a "[*]" of the
// pet's name as the mark of unsaved changes and drop it.
QString windowTitleText(const QString &caption);
// A text as a menu item or a frame's title takes it, where "&" marks a shortcut key.
QString mnemonicFree(const QString &text);
