// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "flowtext.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace {

bool IsHan(char32_t c)
{
    return QChar::script(c) == QChar::Script_Han;
}

// A letter or number of a word of other letters (Latin, digits), which rows break around,
// not inside.
bool InWord(char32_t c)
{
    return QChar::isLetterOrNumber(c) && !IsHan(c);
}

// The line stops inside a sentence: on a character, or after a pause.
bool StopsInside(const QString &line)
{
    const QString text = line.trimmed();
    return !text.isEmpty() && (text.back().isLetterOrNumber() || QStringView(u"，、；：,;:").contains(text.back()));
}

// The pieces a row may not break inside: a Chinese character each, a run of other letters
// and numbers each, as [first, end) indexes.
struct Piece {
    qsizetype first;
    qsizetype end;
};

std::vector<Piece> Pieces(const QList<uint> &line)
{
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (InWord(line[i]) && i > 0 && InWord(line[i - 1]))
            pieces.back().end = i + 1;
        else if (IsHan(line[i]) || InWord(line[i]))
            pieces.push_back({i, i + 1});
    }
    return pieces;
}

// The most pieces of a last phrase that is kept whole.
constexpr int ShortPhrase = 6;

} // namespace

namespace FlowText {

QString Paragraphs(const QString &text)
{
    QStringList out;
    qsizetype lastText = -1;  // in out
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.at(0).isSpace() && lastText >= 0 && StopsInside(out[lastText])) {
            while (out.size() > lastText + 1)
                out.removeLast();  // the empty lines between
            QString &joined = out[lastText];
            while (joined.endsWith(QLatin1Char(' ')))
                joined.chop(1);
            if (InWord(joined.back().unicode()) && InWord(line.front().unicode()))
                joined += QLatin1Char(' ');
            joined += line;
            continue;
        }
        out << line;
        if (!line.trimmed().isEmpty())
            lastText = out.size() - 1;
    }
    return out.join(QLatin1Char('\n'));
}

QString KeepEnds(const QString &line)
{
    const QList<uint> chars = line.toUcs4();
    const qsizetype n = chars.size();
    std::vector<bool> join(n + 1, false), mayBreak(n + 1, false);

    // Rules and edges: runs of three or more of one sign or dash (not of marks such as ？,
    // which never open a row).
    for (qsizetype first = 0; first < n;) {
        qsizetype end = first + 1;
        while (end < n && chars[end] == chars[first])
            ++end;
        if (end - first >= 3 && (QChar::isSymbol(chars[first]) || QChar::category(chars[first]) == QChar::Punctuation_Dash)) {
            for (qsizetype i = first + 1; i < end - 1; ++i)
                mayBreak[i] = true;
        }
        first = end;
    }

    const std::vector<Piece> pieces = Pieces(chars);
    if (pieces.size() >= 2) {
        // The last phrase: after the last blank that has text before it.
        qsizetype end = n;
        while (end > 0 && QChar::isSpace(chars[end - 1]))
            --end;
        qsizetype phrase = end;
        while (phrase > 0 && !QChar::isSpace(chars[phrase - 1]))
            --phrase;
        qsizetype before = phrase;
        while (before > 0 && QChar::isSpace(chars[before - 1]))
            --before;
        qsizetype inPhrase = 0;
        for (const Piece &piece : pieces)
            inPhrase += piece.first >= phrase;
        if (before > 0 && inPhrase >= 2 && inPhrase <= ShortPhrase) {
            for (qsizetype i = phrase + 1; i < end; ++i)
                join[i] = true;
        } else {
            const Piece &last = pieces.back();
            const Piece &previous = pieces[pieces.size() - 2];
            for (qsizetype i = previous.end; i <= last.first; ++i)
                join[i] = true;
        }
    }

    QString kept;
    kept.reserve(line.size() + 8);
    for (qsizetype i = 0; i < n; ++i) {
        if (join[i])
            kept += QChar(Joiner);
        else if (mayBreak[i])
            kept += QChar(BreakHere);
        kept += QChar::fromUcs4(chars[i]);
    }
    return kept;
}

QString ForAnyWidth(const QString &text)
{
    QStringList lines = Paragraphs(text).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = KeepEnds(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace FlowText
