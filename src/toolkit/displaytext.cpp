// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/displaytext.h"

#include <QTextBoundaryFinder>

namespace {
// Wider than the widest window of the game in its smallest font.
constexpr qsizetype longestShown = 200;
} // namespace

QString displayText(const QString &text)
{
    if (text.size() <= longestShown)
        return text;
    // The boundary finder reads all it is given, so it gets the head alone.
    const QString head = text.left(longestShown + 1);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, head);
    characters.setPosition(longestShown);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    qsizetype cut = characters.position();
    if (cut <= 0)
        cut = longestShown - (head.at(longestShown - 1).isHighSurrogate() ? 1 : 0);
    return head.left(cut) + QChar(0x2026);
}
