// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/inidocument.h"

#include "record/inicodec.h"

#include <utility>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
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

} // namespace

IniDocument::IniDocument(const QString &section, Qt::CaseSensitivity sectionCase)
    : m_section(section)
    , m_sectionCase(sectionCase)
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
            const QString decoded = root ? QString() : IniCodec::decodeKey(name);
            if (!root && decoded.compare(m_section, m_sectionCase) == 0)
                kind = Block::Kind::Section;
            else if (!root && decoded.startsWith(m_section + QLatin1Char('/'), m_sectionCase))
                kind = Block::Kind::Subsection;
            else
                kind = Block::Kind::Other;
        } else if (kind == Block::Kind::Section && line.equals >= 0) {
            const qsizetype equals = line.equals - line.start;
            const QString key = IniCodec::decodeKey(text.first(equals).trimmed());
            const bool own = limited && budget.isOwnKey(key);
            if (!m_trimmed || own) {
                const QString value = IniCodec::decodeValue(text.sliced(equals + 1));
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
            out += '[' + IniCodec::encodeKey(m_section) + "]\n";
            header = true;
        }
        if (entry.line.isEmpty())
            entry.line =
                IniCodec::encodeKey(entry.key) + '=' + IniCodec::encodeValue(entry.value) + '\n';
        out += entry.line;
    }
}

void IniDocument::addEntry(const QString &key, const QString &value)
{
    m_exact.insert(key, m_entries.size());
    m_index[key.toCaseFolded()].append(m_entries.size());
    m_entries.append({key, value, {}, false});
}

QStringList IniDocument::keys() const
{
    QStringList keys;
    for (const Entry &entry : m_entries) {
        if (!entry.removed)
            keys.append(entry.key);
    }
    return keys;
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
