// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Two meanings look alike when a learner could not tell, on one board, which of two words each
// belongs to: synonyms such as 大的 and 巨大的, or 拒绝 and 拒绝接受. The deal keeps such lines off
// the same board (see Dealing), so that a long library needs no curating of its synonyms.
namespace glossimo {

// The senses of a meaning as they are compared: split at ；;，,、 and /, each without its
// bracketed parts (hints and part-of-speech marks such as （问题） or （名词）) and without
// anything but Chinese characters. Senses left empty are dropped.
QStringList ComparedSenses(const QString& meaning);

// True when the two meanings look alike: a sense of one equals a sense of the other, or holds
// a sense of two or more characters of the other whole, or the two share a run of two Chinese
// characters of which neither is a grammatical particle (的 地 得 了 着 过 之 一 个 某). Meanings
// without Chinese never look alike.
bool MeaningsLookAlike(const QString& a, const QString& b);

}  // namespace glossimo
