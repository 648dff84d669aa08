// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/inidocument.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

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

struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // where in the data, or -1
};

// How the last line stood when the end of the file cut it off, so that whatever is written
// after it starts a line of its own and leaves that line's meaning as it was.
struct OpenEnd {
    bool open = false;
    bool inQuotes = false;
    bool escapePending = false;    // the file ends in a backslash
    bool escapedLineBreak = false; // ... or in a backslash and one line break
};

// One logical line as the INI reader of QSettings splits a file: blanks and whole comment
// lines before it are skipped, quotes carry it over line breaks, a backslash takes the next
// byte with it, and an unquoted ';' ends it.
bool nextLine(QByteArrayView data, qsizetype &pos, Line &line, OpenEnd &end)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    qsizetype equals = -1;
    bool inQuotes = false;
    bool cut = false;
    bool escapePending = false;
    bool escapedLineBreak = false;
    while (i < size && !cut) {
        const char c = data[i++];
        escapePending = escapedLineBreak = false;
        switch (c) {
        case '=':
            if (!inQuotes && equals < 0)
                equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                cut = true;
            }
            break;
        case '\\':
            if (i == size) {
                escapePending = true;
            } else {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                } else {
                    escapedLineBreak = escaped == '\n' || escaped == '\r';
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                cut = true;
            }
            break;
        default:
            break;
        }
    }
    pos = i;
    line = {start, i - start, equals};
    if (line.length > 0)
        end = {!cut, inQuotes, escapePending, escapedLineBreak};
    return line.length > 0;
}

// The bytes that close the file's open last line without changing what it reads as.
QByteArray closingBytes(const OpenEnd &end, QByteArrayView data)
{
    if (!end.open) {
        if (data.isEmpty() || data.endsWith('\n') || data.endsWith('\r'))
            return {};
        return QByteArrayLiteral("\n");
    }
    QByteArray bytes;
    // A blank is what an escape may take: the reader skips an escaped blank, and drops a
    // plain one at the end of an unquoted value.
    if (end.escapePending || (end.escapedLineBreak && !end.inQuotes))
        bytes += ' ';
    if (end.inQuotes)
        bytes += '"';
    bytes += '\n';
    return bytes;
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

IniDocument::IniDocument(const QString &section)
    : m_section(section)
{}

void IniDocument::clear()
{
    m_blocks.clear();
    m_entries.clear();
    m_exact.clear();
    m_index.clear();
    m_trimmed = false;
}

void IniDocument::parse(QByteArrayView bytes, const Budget &budget)
{
    clear();
    const bool limited = budget.outsideBytes >= 0 && budget.isOwnKey;
    QHash<qsizetype, qsizetype> ownBytes; // entry -> length of its line, for own keys
    qsizetype ownTotal = 0;

    auto trim = [&] {
        m_trimmed = true;
        QList<Block> sections;
        for (const Block &block : std::as_const(m_blocks)) {
            if (block.kind == Block::Kind::Section)
                sections.append(block);
        }
        m_blocks = sections;
        ownBytes.clear();
        const QList<Entry> entries = m_entries;
        m_entries.clear();
        m_exact.clear();
        m_index.clear();
        for (const Entry &entry : entries) {
            if (!entry.removed && budget.isOwnKey(entry.key))
                addEntry(entry.key, entry.value);
        }
    };
    auto checkBudget = [&](qsizetype upTo) {
        if (limited && !m_trimmed && upTo - ownTotal > budget.outsideBytes)
            trim();
    };

    const qsizetype size = bytes.size();
    qsizetype pos = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype blockStart = 0;
    Block::Kind kind = Block::Kind::Other;
    OpenEnd end;
    auto closeBlock = [&](qsizetype upTo) {
        if (kind == Block::Kind::Section)
            m_blocks.append({kind, {}, {}});
        else if (!m_trimmed && upTo > blockStart)
            m_blocks.append({kind, bytes.sliced(blockStart, upTo - blockStart).toByteArray(), {}});
    };

    Line line;
    while (nextLine(bytes, pos, line, end)) {
        const QByteArrayView text = bytes.sliced(line.start, line.length);
        if (text.startsWith('[')) {
            closeBlock(line.start);
            blockStart = line.start;
            const qsizetype close = text.indexOf(']');
            const QByteArrayView name =
                (close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).trimmed();
            // "[General]" is the file's root, "[%General]" a section named "General".
            const bool root = name.size() == 7 && qstrnicmp(name.data(), "general", 7) == 0;
            const QString decoded = root ? QString() : decodeKey(name);
            if (!root && decoded == m_section)
                kind = Block::Kind::Section;
            else if (!root && decoded.startsWith(m_section + QLatin1Char('/')))
                kind = Block::Kind::Subsection;
            else
                kind = Block::Kind::Other;
        } else if (kind == Block::Kind::Section && line.equals >= 0) {
            const qsizetype equals = line.equals - line.start;
            const QString key = decodeKey(text.first(equals).trimmed());
            const bool own = limited && budget.isOwnKey(key);
            if (!m_trimmed || own) {
                const QString value = decodeValue(text.sliced(equals + 1));
                qsizetype index = m_exact.value(key, -1);
                if (index >= 0) {
                    // A key given twice: the later line counts, as QSettings reads it.
                    m_entries[index].value = value;
                    m_entries[index].line.clear();
                    ownTotal -= ownBytes.value(index);
                } else {
                    index = m_entries.size();
                    addEntry(key, value);
                }
                if (own) {
                    ownBytes.insert(index, line.length);
                    ownTotal += line.length;
                }
            }
        }
        checkBudget(pos);
    }
    closeBlock(size);
    checkBudget(size);
    if (!m_blocks.isEmpty() && m_blocks.last().kind != Block::Kind::Section)
        m_blocks.last().end = closingBytes(end, bytes);
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    const Block *lastRaw = nullptr; // the block that ends the text so far
    bool sectionDone = false;
    bool blankLineDue = false;
    auto addSection = [&] {
        QByteArray section;
        writeSection(section);
        if (section.isEmpty())
            return false;
        if (lastRaw)
            out += lastRaw->end;
        if (blankLineDue)
            out += '\n';
        out += section;
        lastRaw = nullptr;
        return true;
    };
    for (const Block &block : m_blocks) {
        if (block.kind == Block::Kind::Section) {
            if (!sectionDone)
                blankLineDue = addSection();
            sectionDone = true;
            continue;
        }
        // A blank line between sections, as QSettings writes them.
        if (blankLineDue)
            out += '\n';
        blankLineDue = false;
        out += block.raw;
        lastRaw = &block;
    }
    if (!sectionDone) {
        blankLineDue = !out.isEmpty();
        addSection();
    }
    return out;
}

void IniDocument::writeSection(QByteArray &out) const
{
    bool header = false;
    for (const Entry &entry : m_entries) {
        if (entry.removed)
            continue;
        if (!header) {
            out += '[' + encodeKey(m_section) + "]\n";
            header = true;
        }
        if (entry.line.isEmpty())
            entry.line = encodeKey(entry.key) + '=' + encodeValue(entry.value) + '\n';
        out += entry.line;
    }
}

void IniDocument::addEntry(const QString &key, const QString &value)
{
    m_exact.insert(key, m_entries.size());
    m_index[key.toCaseFolded()].append(m_entries.size());
    m_entries.append({key, value, {}, false});
}

QString IniDocument::value(const QString &key) const
{
    if (const auto exact = m_exact.constFind(key); exact != m_exact.cend())
        return m_entries.at(*exact).value;
    const auto folded = m_index.constFind(key.toCaseFolded());
    return folded == m_index.cend() ? QString() : m_entries.at(folded->first()).value;
}

void IniDocument::setValue(const QString &key, const QString &value)
{
    const QString folded = key.toCaseFolded();
    const auto found = m_index.find(folded);
    if (found == m_index.end()) {
        addEntry(key, value);
        return;
    }
    // The first of the stored spellings takes the new one; the others go.
    QList<qsizetype> &candidates = *found;
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        Entry &other = m_entries[candidates.at(i)];
        other.removed = true;
        m_exact.remove(other.key);
    }
    candidates.resize(1);
    Entry &entry = m_entries[candidates.first()];
    m_exact.remove(entry.key);
    m_exact.insert(key, candidates.first());
    entry.key = key;
    entry.value = value;
    entry.line.clear();
}

void IniDocument::removeSection()
{
    m_entries.clear();
    m_exact.clear();
    m_index.clear();
    m_blocks.removeIf([](const Block &block) { return block.kind != Block::Kind::Other; });
}

QByteArray IniDocument::encodeKey(const QString &key)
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

QString IniDocument::decodeKey(QByteArrayView raw)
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

QByteArray IniDocument::encodeValue(const QString &value)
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

QString IniDocument::decodeValue(QByteArrayView raw)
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
