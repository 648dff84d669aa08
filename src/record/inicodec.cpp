// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/inicodec.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

void chopTrailingBlanks(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == u' ' || text.at(n - 1) == u'\t'))
        --n;
    text.truncate(n);
}

// One item of a value after its escapes are read: the '@' forms of QSettings for texts.
QString itemText(const QString &item)
{
    if (!item.startsWith(u'@'))
        return item;
    if (item.endsWith(u')')) {
        if (item.startsWith(QLatin1StringView("@ByteArray(")))
            return QString::fromUtf8(QStringView(item).sliced(11).chopped(1).toLatin1());
        if (item.startsWith(QLatin1StringView("@String(")))
            return item.sliced(8).chopped(1);
        if (item == QLatin1StringView("@Invalid()"))
            return QString();
    }
    if (item.startsWith(QLatin1StringView("@@")))
        return item.sliced(1);
    // Other types (@Variant, @Rect, ...) only a hand edit puts into the pet's record: they
    // read as typed.
    return item;
}

char escapeLetter(char16_t c)
{
    switch (c) {
    case '\a':
        return 'a';
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    case '\v':
        return 'v';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

char escapedChar(char letter)
{
    switch (letter) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return letter;
    default:
        return 0;
    }
}

// Written as it is (as UTF-8): everything but control characters, quotes, backslashes, the
// halves of a surrogate pair that have no partner, and U+FEFF, which the reader drops as a
// byte order mark where it follows an escape.
qsizetype plainLength(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    if (c < 0x20 || c == '"' || c == '\\' || c == 0xfeff)
        return 0;
    if (QChar::isHighSurrogate(c))
        return at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 0;
    return QChar::isLowSurrogate(c) ? 0 : 1;
}

} // namespace

namespace IniCodec {

QByteArray encodeKey(const QString &key)
{
    QByteArray out;
    out.reserve(key.size());
    // A '/' (a subgroup to QSettings) goes as %2F, not as the backslash QSettings writes: a
    // key ending in one would take the '=' after it into an escape.
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xff) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

QString decodeKey(QByteArrayView raw)
{
    // Most keys are plain words and need no decoding.
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return c != '%' && c != '\\'; }))
        return QString::fromUtf8(raw);
    const QString text = QString::fromUtf8(raw);
    QString key;
    key.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == text.size() - 1) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = text.at(i + 1) == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= text.size()
                                ? QStringView(text).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

QByteArray encodeValue(const QString &value)
{
    // A text with a NUL in it, or one that starts with '@', would read as another type.
    QString text = value;
    if (value.contains(QChar::Null))
        text = QStringLiteral("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(u'@'))
        text.prepend(u'@');

    QByteArray out;
    out.reserve(text.size() + 2);
    bool needsQuotes = false;
    // After a numeric escape a hex digit would be read as part of it.
    bool escapeHexDigit = false;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = text.at(i).unicode();
        if (escapeHexDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            ++i;
            continue;
        }
        escapeHexDigit = false;
        if (qsizetype length = plainLength(text, i)) {
            qsizetype run = i;
            while (run < size && (length = plainLength(text, run))) {
                const char16_t p = text.at(run).unicode();
                needsQuotes = needsQuotes || p == ';' || p == ',' || p == '=';
                run += length;
            }
            out += QStringView(text).sliced(i, run - i).toUtf8();
            i = run;
            continue;
        }
        if (c == 0) {
            out += "\\0";
            escapeHexDigit = true;
        } else if (const char letter = escapeLetter(c)) {
            out += '\\';
            out += letter;
        } else {
            out += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        }
        ++i;
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out.append('"');
    }
    return out;
}

QString decodeValue(QByteArrayView raw)
{
    // Most values have no quotes, escapes, lists or '@' forms: what the loop below would do
    // with them, done at once.
    if (std::none_of(raw.begin(), raw.end(),
                     [](char c) { return c == '\\' || c == '"' || c == ',' || c == '@'; })) {
        qsizetype start = 0;
        while (start < raw.size() && (raw[start] == ' ' || raw[start] == '\t'))
            ++start;
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(raw.sliced(start));
        chopTrailingBlanks(text, 0);
        return text;
    }
    QString current;
    QStringList items;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const qsizetype size = raw.size();
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };

    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= size) {
                chopAtEnd = false;
                break;
            }
            const char letter = raw[i++];
            if (const char plain = escapedChar(letter)) {
                current += QLatin1Char(plain);
            } else if ((letter == 'x' && i < size && hexValue(raw[i]) >= 0) ||
                       isOctalDigit(letter)) {
                const int base = letter == 'x' ? 16 : 8;
                char16_t code = base == 8 ? char16_t(letter - '0') : 0;
                while (i < size && (base == 16 ? hexValue(raw[i]) >= 0 : isOctalDigit(raw[i])))
                    code = char16_t(code * base + hexValue(raw[i++]));
                current += QChar(code);
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
            } else if (letter == 'x') {
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
            } else if ((letter == '\n' || letter == '\r') && i < size &&
                       (raw[i] == '\n' || raw[i] == '\r') && raw[i] != letter) {
                ++i; // an escaped line break of two bytes
            }
            chopLimit = current.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks(current, chopLimit);
            isList = true;
            items.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        qsizetype run = i + 1;
        while (run < size && raw[run] != '\\' && raw[run] != '"' && raw[run] != ',')
            ++run;
        current += utf8(raw.sliced(i, run - i));
        i = run;
    }
    if (chopAtEnd && !quoted)
        chopTrailingBlanks(current, chopLimit);
    if (!isList)
        return itemText(current);
    // A hand-edited "a,b" is a list to QSettings; the record reads it back as typed.
    items.append(current);
    QString joined;
    for (qsizetype n = 0; n < items.size(); ++n) {
        if (n > 0)
            joined += QLatin1Char(',');
        joined += itemText(items.at(n));
    }
    return joined;
}

} // namespace IniCodec
