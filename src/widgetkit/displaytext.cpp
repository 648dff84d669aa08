// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/displaytext.h"

#include <QFontMetrics>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Wider than the widest window of the game in its smallest font.
constexpr qsizetype longestShown = 200;
constexpr QChar ellipsis(0x2026);
constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

// The last character boundary at or before `at`; `text` reaches at least one code unit past
// it. A single character longer than all of it is cut between code points.
qsizetype boundaryBefore(const QString &text, qsizetype at)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(at);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    const qsizetype cut = characters.position();
    if (cut > 0)
        return cut;
    return at - (text.at(at - 1).isHighSurrogate() ? 1 : 0);
}

// The first character boundary after the start of `text`, which is a tail cut from a longer
// text and may begin inside a character.
qsizetype boundaryAfterStart(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(1);
    if (!characters.isAtBoundary())
        characters.toNextBoundary();
    const qsizetype cut = characters.position();
    if (cut > 0 && cut < text.size())
        return cut;
    return text.at(1).isLowSurrogate() ? 2 : 1;
}

// The boundary finder reads all it is given, so it only ever gets the pieces kept.
QString endCut(const QString &text, qsizetype longest = longestShown)
{
    if (text.size() <= longest)
        return text;
    const QString head = text.left(longest + 1);
    return head.left(boundaryBefore(head, longest)) + ellipsis;
}

QString middleCut(const QString &text)
{
    if (text.size() <= longestShown)
        return text;
    constexpr qsizetype headLength = longestShown / 2;
    constexpr qsizetype tailLength = longestShown - headLength - 1;
    const QString head = text.left(headLength + 1);
    const QString tail = text.right(tailLength + 1);
    return head.left(boundaryBefore(head, headLength)) + ellipsis +
           tail.mid(boundaryAfterStart(tail));
}

// What a text layout would break a line at; a tab or any other character stays as written.
bool breaksLine(QChar c)
{
    return c.direction() == QChar::DirB || c == QChar::LineSeparator || c == u'\v' || c == u'\f';
}

QString asOneLine(QString text)
{
    for (QChar &c : text) {
        if (breaksLine(c))
            c = QLatin1Char(' ');
    }
    return text;
}

bool turnsDirection(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Within an isolate of its own, a text takes its direction from its first letter, and
// whatever it opens ends with it. An end of isolate that it did not open would end the
// isolate early, so it is left out; one that it opened and left open is added.
QString setApart(const QString &text)
{
    if (!turnsDirection(text))
        return text;
    QString apart(1, QChar(firstStrongIsolate));
    int open = 0;
    for (const QChar c : text) {
        if (c.direction() == QChar::DirLRI || c.direction() == QChar::DirRLI ||
            c.direction() == QChar::DirFSI) {
            ++open;
        } else if (c.direction() == QChar::DirPDI) {
            if (open == 0)
                continue;
            --open;
        }
        apart += c;
    }
    return apart + QString(open + 1, QChar(popDirectionalIsolate));
}

} // namespace

QString displayText(const QString &text)
{
    return setApart(asOneLine(endCut(text)));
}

QString displayText(const QString &text, qsizetype longest)
{
    return setApart(asOneLine(endCut(text, std::min(longest, longestShown))));
}

QString displayText(const QString &text, const QFontMetrics &metrics, int width)
{
    return setApart(metrics.elidedText(asOneLine(endCut(text)), Qt::ElideRight, width));
}

QString displayPath(const QString &text)
{
    return setApart(asOneLine(middleCut(text)));
}

QString windowTitleText(const QString &caption)
{
    return QString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString mnemonicFree(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
