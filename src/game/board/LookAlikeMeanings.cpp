// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/LookAlikeMeanings.h"

#include <QRegularExpression>
#include <QSet>

namespace glossimo {
namespace {
bool IsChinese(QChar c) {
    return c.script() == QChar::Script_Han;
}

// Characters that join words rather than carry a sense: two meanings sharing 的人 or 一个
// share no sense.
bool IsParticle(QChar c) {
    return QStringView(u"的地得了着过之一个某").contains(c);
}

QString WithoutBrackets(QString sense) {
    static const QRegularExpression brackets(QStringLiteral("（[^（）]*）|\\([^()]*\\)"));
    return sense.remove(brackets);
}

QSet<QString> SenseBigrams(const QStringList& senses) {
    QSet<QString> bigrams;
    for (const QString& sense : senses) {
        for (qsizetype i = 0; i + 1 < sense.size(); ++i) {
            if (!IsParticle(sense[i]) && !IsParticle(sense[i + 1])) bigrams.insert(sense.mid(i, 2));
        }
    }
    return bigrams;
}

// `outer` holds `inner` whole: the same sense, or one of two or more characters within it.
bool Holds(const QString& outer, const QString& inner) {
    return outer == inner || (inner.size() >= 2 && outer.contains(inner));
}
}  // namespace

QStringList ComparedSenses(const QString& meaning) {
    static const QRegularExpression separators(QStringLiteral("[；;，,、/]"));
    QStringList senses;
    for (const QString& part : WithoutBrackets(meaning).split(separators)) {
        QString sense;
        for (const QChar c : part) {
            if (IsChinese(c)) sense.append(c);
        }
        if (!sense.isEmpty()) senses.append(sense);
    }
    return senses;
}

bool MeaningsLookAlike(const QString& a, const QString& b) {
    const QStringList sensesA = ComparedSenses(a);
    const QStringList sensesB = ComparedSenses(b);
    for (const QString& senseA : sensesA) {
        for (const QString& senseB : sensesB) {
            if (Holds(senseA, senseB) || Holds(senseB, senseA)) return true;
        }
    }
    return SenseBigrams(sensesA).intersects(SenseBigrams(sensesB));
}

}  // namespace glossimo
