// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/deck/KvtmlReader.h"

#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace glossimo {
namespace {
// fromRawData does not copy: the bytes must outlive the QByteArray and any reader built on it.
QByteArray View(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

struct Identifier {
    QString id;
    QString locale;
};

// Which translation ids hold the word and the meaning.
struct Sides {
    QString word;
    QString meaning;
    bool englishKnown = false;
};

Sides ChooseSides(const std::vector<Identifier>& identifiers) {
    // With fewer than two identifiers, translations "0" and "1" are assumed.
    Sides sides{"0", "1", false};
    if (identifiers.size() < 2) return sides;
    sides.word = identifiers[0].id;
    sides.meaning = identifiers[1].id;
    for (size_t i = 0; i < identifiers.size(); ++i) {
        // Case is ignored, so "EN" and "en_GB" match. With identifiers [de, en_GB], the word is
        // identifier 1 and the meaning identifier 0; with English third, the meaning is identifier
        // 0.
        if (!identifiers[i].locale.toLower().startsWith(QLatin1String("en"))) continue;
        sides.word = identifiers[i].id;
        sides.meaning = identifiers[i == 0 ? 1 : 0].id;
        sides.englishKnown = true;
        break;
    }
    return sides;
}

class KvtmlParser {
  public:
    explicit KvtmlParser(std::string_view bytes) : xml_(View(bytes)) {}

    KvtmlEntries Parse() {
        // Only the root, the identifier list and the entry list are entered: the lesson
        // containers hold "entry" elements too, but as references without text.
        while (!xml_.atEnd() && !xml_.hasError()) {
            if (xml_.readNext() != QXmlStreamReader::StartElement) continue;
            const auto name = xml_.name();
            if (name == QLatin1String("identifier")) {
                ReadIdentifier();
            } else if (name == QLatin1String("entry")) {
                ReadEntry();
            } else if (name != QLatin1String("kvtml") && name != QLatin1String("identifiers") &&
                       name != QLatin1String("entries")) {
                // Lessons and any other element are skipped whole, their "entry" references
                // included.
                xml_.skipCurrentElement();
            }
        }
        return Finish();
    }

  private:
    struct Entry {
        int line = 0;
        std::map<QString, QString> texts;  // translation id -> text
    };

    void ReadIdentifier() {
        Identifier identifier{xml_.attributes().value(QLatin1String("id")).toString(), {}};
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("locale")) {
                // The locale is trimmed so that surrounding whitespace does not stop the "en"
                // prefix from matching.
                identifier.locale = xml_.readElementText().trimmed();
            } else {
                xml_.skipCurrentElement();
            }
        }
        identifiers_.push_back(identifier);
    }

    void ReadEntry() {
        // The pair's line is the XML line of the entry's start tag.
        Entry entry{static_cast<int>(xml_.lineNumber()), {}};
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("translation")) {
                xml_.skipCurrentElement();
                continue;
            }
            const QString id = xml_.attributes().value(QLatin1String("id")).toString();
            // A repeated translation id keeps the last text.
            entry.texts[id] = ReadTranslationText();
        }
        // An entry cut short by an XML error is dropped.
        if (!xml_.hasError()) entries_.push_back(std::move(entry));
    }

    QString ReadTranslationText() {
        QString text;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("text")) {
                // Text directly in <text> is kept; child elements inside it are dropped.
                text = xml_.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                xml_.skipCurrentElement();
            }
        }
        return text;
    }

    KvtmlEntries Finish() const {
        const Sides sides = ChooseSides(identifiers_);
        KvtmlEntries result{{}, sides.englishKnown};
        for (const Entry& entry : entries_) {
            const auto word = entry.texts.find(sides.word);
            const auto meaning = entry.texts.find(sides.meaning);
            // Every entry gives a pair: a missing word leaves `first` empty, and a missing meaning
            // leaves hasSecond false.
            SourcePair pair{entry.line, {}, {}, meaning != entry.texts.end()};
            if (word != entry.texts.end()) pair.first = word->second;
            if (pair.hasSecond) pair.second = meaning->second;
            result.pairs.push_back(std::move(pair));
        }
        return result;
    }

    QXmlStreamReader xml_;
    std::vector<Identifier> identifiers_;
    std::vector<Entry> entries_;
};
}  // namespace

bool LooksLikeKvtml(std::string_view fileBytes) {
    // Only the first 4096 bytes are looked at, so a root element that starts later, after a long
    // prolog, reads as no KVTML.
    QXmlStreamReader xml(View(fileBytes.substr(0, 4096)));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("kvtml");
        // Bytes that break as XML before any element, including a prefix that ends first, count as
        // no KVTML.
        if (xml.hasError()) return false;
    }
    return false;
}

KvtmlEntries ReadKvtml(std::string_view fileBytes) {
    return KvtmlParser(fileBytes).Parse();
}

}  // namespace glossimo
