// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "library/WordLibrary.h"
#include "memory/MemoryStore.h"

namespace glossimo {

// What one round has taught the memory of cards. Each pair dealt counts once, however many
// times a small library dealt it: Again once a mismatch or a hint involved it, Good once it was
// matched without either, and otherwise only seen.
class RoundMemory {
  public:
    // A new round: its lines, none rated yet.
    void Dealt(const QStringList& roundPairs);
    // A mismatch's pair, or a hinted one: Again, whatever comes after.
    void Missed(const WordPair& pair);
    // Matched: Good, unless it is Again already.
    void Matched(const WordPair& pair);

    // For the challenge that starts: `lines` are filed under `library` whatever Take is given
    // (the word book's new words, which the daily review deals), in place of those filed so
    // before.
    void FileUnder(const QStringList& lines, const QString& library);

    // The outcomes to record for the round, in the order dealt, with `library` on each but those
    // filed under a library of their own; the round is then forgotten. A round ended early keeps
    // its ratings: a pair left on the board is rated only if it earned Again, and is otherwise
    // passed as seen.
    std::vector<RoundOutcome> Take(const QString& library);
    bool IsEmpty() const { return cards_.empty(); }

  private:
    enum class Earned { Seen, Good, Again };
    struct Card {
        CardKey key;
        Earned earned = Earned::Seen;
    };
    Card* Find(const WordPair& pair);

    std::vector<Card> cards_;
    QHash<QString, QString> filedUnder_;  // library of a card, by its key's "word/meaning"
};

}  // namespace glossimo
