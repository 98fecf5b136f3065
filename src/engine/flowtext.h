// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QString>

// A plain text set for a window of a fixed width (lines broken at a column, one empty line
// after each) made ready for a view of any width that breaks its lines itself: Chinese may
// break between any two characters, so the view's own breaks could leave a character alone
// on a row, and the text's breaks mid-sentence would break each line twice.
namespace FlowText {

// The word joiner: no row breaks on either side of it, and it draws nothing.
inline constexpr char16_t Joiner = u'\u2060';
// The zero-width space: a row may break there, and it draws nothing.
inline constexpr char16_t BreakHere = u'\u200B';

// Each paragraph on one line: a line that opens with no indent continues the text line
// before it (the empty lines between them dropped) where that one stops inside a sentence,
// on a character or after a pause (，、；：); a line that ends a sentence or a heading or a
// rule, and an indented line, stand as they are.
QString Paragraphs(const QString &text);

// `line` with joiners where a row must not break: its last piece keeps at least two
// characters (a Chinese character each, a word or number of other letters each), or
// the whole of a short last phrase set apart by a space; a rule or an edge of repeated
// signs or dashes (=====, ━━━, -----) may break between them, as the text's other pieces
// do, but not before its last two.
QString KeepEnds(const QString &line);

// The text as a view that breaks its lines shows it best: its paragraphs, each line's
// ends kept together.
QString ForAnyWidth(const QString &text);

} // namespace FlowText
